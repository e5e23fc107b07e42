#include "reports/current/wealth_review/yield_report.h"

#include <array>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/rubrique.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/decimal_comma.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "reports/common/review_variants.h"
#include "reports/current/wealth_review/review_tables.h"

namespace velmora {

namespace {

const char kLargeurs[] = "/42,20,20,20,20,20,30";

// How the open dossier holds its common goods, read from its person 1 (never
// from whatever CLIENT record another report left in the buffer).
std::string LibelleCommun() {
  const std::string cle = CopyFrom(CodeDossierCourant, 1, 8) + "1";
  HLitRecherche("CLIENT", "CODCLI", cle);
  if (HEnDehors() || TexteCleHF("CLIENT", "CODCLI") != cle) return "Commun  ";
  return TexteItemHF("CLIENT", items::client::Regime) == "30005" ||
                 TexteItemHF("CLIENT", items::client::SituationFamille) == "P"
             ? "Indivision"
             : "Commun  ";
}

// An amount field as the producer wrote it; "0" prints nothing.
std::string Montant(const std::string& champ) {
  const std::string t = SupprimeBlancs(champ, 3);
  if (t == "0") return "";
  return SepareMilliers(FormateReel(1, 0, MontantEnDevise(MontantCellule(t))));
}

std::string Rendement(const std::string& champ) {
  const std::string t = SupprimeBlancs(champ, 3);
  if (t.empty() || t == "0.00" || t == "0") return "";
  return VirguleDecimale(t) + " %";
}

}  // namespace

void Timp_rend_V2::ImprimeChapitres(const std::string& flags) {
  DescriptionIntercalaire intercalaire;
  intercalaire.titreRapport = "Rendement";
  intercalaire.titreChapitre = "Rendement";
  intercalaire.libelleSignet = "Entête de chapitre.";
  ExecuteChapitres(LitDrapeaux(flags), intercalaire,
                   {{3, "Rendement des biens", [this] { ImprimeRendementBiens(); },
                     TestDrapeau::Oui, {}, [this] { return RendementADire(CleInterfa); }}},
                   [](const Drapeaux& d) { return UnDrapeauOui(d, 2, 3); });
}

bool RendementADire(const std::string& cleInterfa) {
  return !LignesTravail(cleInterfa, kLigneRendement).empty();
}

void Timp_rend_V2::ImprimeRendementBiens() { CorpsRendementBiens(*this, kRendementActuel); }

void CorpsRendementBiens(LayoutReport& r, const VarianteRendement& v) {
  const std::string corps = std::string("/g,d,d,d,d,d,") + v.alignementProprietaire;
  // The owner's heading sits as its column's names do.
  const std::string entete = std::string("/g,c,c,c,c,c,") + v.alignementProprietaire;
  auto Ligne = [&](const char* style, const std::string& alignements = {}) {
    return std::string(style) + kLargeurs + (alignements.empty() ? corps : alignements);
  };
  std::array<std::string, 2> noms;
  LitNomsConjoints(CodeDossierCourant, noms);
  const std::string commun = LibelleCommun();

  Tsimpression s(&r);
  OuvertureChapitre o{"LE PATRIMOINE;Rendement des biens;DIVUVA", "Rendement des biens ", 2};
  o.mentionAvantEntete = true;
  o.placeSignet = PlaceSignet::AvantTitre;
  r.OuvreChapitre(s, o);

  const std::vector<LigneTravail> lignes = LignesTravail(r.CleInterfa, kLigneRendement);
  if (!lignes.empty()) {
    s.AppliqueStyle("TEXTE2");
    r.NouvelleLigne();
    s.FixePlacement(3);
    AjouteRangee(s, Ligne("THG2", entete), {" "});
    AjouteRangee(s, Ligne("TMG", entete),
                 {"Désignation du bien", "Valeur du", "Revenus", "Charges", "Revenus", "Rend.",
                  v.titreProprietaire});
    AjouteRangee(s, "TMG", {"", "bien", "annuels", "annuelles", "annuels", "avant", ""});
    AjouteRangee(s, "TMG", {"", "", v.titreBrut, "", "nets", "impôt", ""});
    AjouteRangee(s, "TBG", {" "});
    if (BandeDessinee(v.bandesTalmoSeulement))
      AjouteRangee(s, Ligne("TBGC", entete), {" "});
    AjouteRangee(s, "TBAN6", {" "});
  }
  for (size_t i = 0; i < lignes.size(); ++i) {
    const LigneTravail& l = lignes[i];
    if (i == 0 || l.numero1 != lignes[i - 1].numero1) {
      // The family is the rubric code's first two digits.
      HLitRecherche("RUBRIQUE", "CODRUBR", CopyFrom(FormateEntier(l.numero2, 5), 1, 2));
      const std::string libelle =
          HEnDehors() ? "" : TexteItemHF("RUBRIQUE", items::rubrique::Libelle);
      AjouteRangee(s, Ligne("LV6"), {" "});
      AjouteRangee(s, Ligne("SST1"), {SupprimeBlancs(libelle, 3), "", "", "", "", "", ""});
    }
    CellulesLigne c;
    DecoupeListeVirgule(SupprimeBlancs(l.texte, 3), std::span<std::string>(c), kCellulesLigne);
    const int proprietaire = CharAt(c[0], 9) - '0';
    const std::string& nom = proprietaire == 2   ? noms[1]
                             : proprietaire == 3 ? commun
                                                 : noms[0];
    AjouteRangee(s, Ligne("L1"),
                 {SupprimeBlancs(c[1], 3), Montant(c[2]), Montant(c[3]), Montant(c[4]),
                  Montant(c[5]), Rendement(c[6]), nom});
  }
  if (!lignes.empty()) {
    for (const char* style : {"EFH", "EFHC", "FHG", "FMG"})
      if (style != std::string("EFHC") || BandeDessinee(v.bandesTalmoSeulement))
        AjouteRangee(s, Ligne(style), {""});
    AjouteRangee(s, Ligne("FBG"), {" "});
    ImprimeElementTrace(s, "MONTANT", "172");
  }
  r.FermeChapitre();
}

}  // namespace velmora
