// The detail of the sale or donation of a sole proprietorship: the business,
// its real estate and the taxation, three banded tables.
#include <string>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/sole_proprietorship_rows.h"
#include "foundation/text/conversions.h"
#include "reports/current/business/sole_proprietorship_report.h"

namespace velmora {

namespace {

constexpr const char kBandeEI[] = "140/c";
constexpr const char kColonnesEI[] = "80,20,20,20/g,d,d,d";

bool EspaceEI(const std::string& t) { return SupprimeBlancs(t, 2) == "ESPACE"; }

std::vector<std::string> LigneMontantsEI(const CellulesAffaires& c) {
  return {c[1], MontantEI(c[2]), MontantEI(c[3]), MontantEI(c[4])};
}

void BandeTitreEI(Tsimpression& s, const std::string& titre) {
  s.NouveauTableau();
  s.FixePlacement(3);
  BandeTitreAffaires(s, kBandeEI, titre);
}

}  // namespace

void CorpsCessionEI::ImprimeDetailCession() {
  const std::string w = kColonnesEI;
  const std::string genre = MetEnMinuscules(TexteEI(kLigneTitreTransmissionEI, "Vente"));
  Tsimpression s(&r_);
  OuvreChapitreEI(s, "Détail de la " + genre, "Détail de la " + genre, 8);
  s.ComposeStyle(std::string(v_.police) + ",CENTRE", "");
  NouvelleLigne();
  NouvelleLigne();

  const auto fin = [&](const char* code, bool suite) {
    for (const char* f : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, f + w, {" "});
    AjouteRangee(s, "FMG/" + w, LigneMontantsEI(UniqueEI(code)));
    AjouteRangee(s, "FBG/" + w, {});
    if (!suite) return;
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
  };

  BandeTitreEI(s, TransmissionGratuite ? "Donation du fonds" : "Cession du fonds");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("1"))) {
    if (EspaceEI(c[1]))
      AjouteRangee(s, "(L)(K)(R9C#BLANC#)()(RTF_NOIR)/" + w, {" "});
    else if (c[1] == "Désignation")
      AjouteRangee(s, std::string(kLigneEI) + "80,60/g,c",
                   {c[1], RogneEI(c[2])});
    else
      AjouteRangee(s, kLigneEI + w, LigneMontantsEI(c));
  }
  fin("IWSIMCEEIV4", true);

  BandeTitreEI(s, "Cession / transfert de l'immobilier professionnel");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("2"))) {
    if (c[1].find('#') != std::string::npos) {
      const std::string w1 = std::string(kLigneEI) + "140/c";
      AjouteRangee(s, w1, {" "});
      AjouteRangee(s, w1, {c[1].substr(1)});
      AjouteRangee(s, w1, {" "});
    } else {
      AjouteRangee(s, kLigneEI + w, LigneMontantsEI(c));
    }
  }
  fin("IWSIMCEEIV5", true);

  BandeTitreEI(s, "Imposition des revenus et des plus-values");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("6")))
    AjouteRangee(s, kLigneEI + w,
                 EspaceEI(c[1]) ? std::vector<std::string>{" "} : LigneMontantsEI(c));
  fin("IWSIMCEEIV7", false);
  FermeChapitre();
}

}  // namespace velmora
