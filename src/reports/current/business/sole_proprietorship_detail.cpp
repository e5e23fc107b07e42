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
    FermeTableauEI(s, w, LigneMontantsEI(UniqueEI(code)));
    if (!suite) return;
    s.AppliqueStyle("TEXTE2");
    NouvelleLigne();
  };

  // The first table counts its rows before banding them, spacers aside;
  // the two others band a row before counting it.
  int k = 0;
  OuvreTableauEI(s, kBandeEI, TransmissionGratuite ? "Donation du fonds" : "Cession du fonds");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("1"))) {
    if (EspaceEI(c[1])) {
      AjouteRangee(s, (v_.bandes ? kFineEI : "(L)(K)(R9C#BLANC#)()(RTF_NOIR)/") + w, {" "});
      continue;
    }
    ++k;
    if (c[1] == "Désignation")
      AjouteRangee(s, LigneEI(k) + "80,60/g,c", {c[1], RogneEI(c[2])});
    else
      AjouteRangee(s, LigneEI(k) + w, LigneMontantsEI(c));
  }
  fin("IWSIMCEEIV4", true);

  k = 0;
  OuvreTableauEI(s, kBandeEI, "Cession / transfert de l'immobilier professionnel");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("2"))) {
    if (c[1].find('#') != std::string::npos) {
      // A sub-heading across the table, not counted in the bands.
      const std::string fine = std::string(v_.bandes ? kFineEI : kLigneEI) + kBandeEI;
      AjouteRangee(s, fine, {" "});
      AjouteRangee(s, LigneEI(k) + kBandeEI, {c[1].substr(1)});
      AjouteRangee(s, fine, {" "});
    } else {
      AjouteRangee(s, LigneEI(k++) + w, LigneMontantsEI(c));
    }
  }
  fin("IWSIMCEEIV5", true);

  k = 0;
  OuvreTableauEI(s, kBandeEI, "Imposition des revenus et des plus-values");
  for (const CellulesAffaires& c : GroupeEI(kLigneGeneralitesEI + std::string("6"))) {
    if (EspaceEI(c[1]))
      AjouteRangee(s, (v_.bandes ? kFineEI : kLigneEI) + w, {" "});
    else
      AjouteRangee(s, LigneEI(k++) + w, LigneMontantsEI(c));
  }
  fin("IWSIMCEEIV7", false);
  FermeChapitre();
}

}  // namespace velmora
