#include <string>
#include <vector>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

constexpr const char* kX =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)"
    "(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)"
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR)(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/24,24,24,24,24,24,24,24,24,"
    "24/c,c,c,c,c,c,c,c,c,c";
constexpr const char* kLargeursEconomie = "24,24,24,24,24,24,24,24,24,24/c,c,c,c,c,c,c,c,c,c";

const std::vector<std::vector<std::string>> kEnteteEconomie = {
    {"Année", "Revenue Net", "Résultat", "Résultat", "Impact de", "Réduction", "Réduction", "Gain (-) ou",
     "Gain (-) ou", "Gain (-) ou"},
    {"fiscale", "imposable", "imposable", "imposable", "l'investissement", "d'impôt", "d'impôt",
     "supplément (+)", "supplément (+)", "supplément (+)"},
    {"", "actuel", "actuel", "avec", "sur le revenu", "potentielle", "retenue", "d'impôt simple",
     "prélèvements", "fiscal"},
    {"", "", "", "investissement", "Net imposable", "", "", "", "sociaux", ""}};

const std::vector<std::string> kRemarquesEconomie = {
    "Remarques : ",
    "Ce tableau détermine l'impact de l'opération sur le plan fiscal, en affichant les catégories "
    "modifiées (revenu net imposable, réduction d'impôt, et prélèvements sociaux).",
    "Pour mémoire : ",
    "   - Le revenu net imposable correspond à la somme de tous les revenus déclarés auxquels sont "
    "déduits les abattements et les déductions de revenus (pensions alimentaires,...).",
    "     Il permet de calculer l'impôt au barème.",
    "   - Les réductions d'impôt sont les sommes déduites de l'impôt au barème. Si le total des "
    "réductions est supérieur à l'impôt au barème + les impôts forfaitaires,",
    "     le supplément n'est pas remboursé.",
    "   - Les prélèvements sociaux incluent la CSG (déductible + non déductible), la CRDS, et la "
    "contribution additionnelle."};

constexpr const char* kG =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1DG)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1D)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR)/11,94,64,94/c,c,c,c,c";
constexpr const char* kH =
    "(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1G)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1D)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),"
    "(T)(K)(R9C#BLANC#)(1D)(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),(T)(K)(R9C#BLANC#)()(RTF_COULEUR),/11,15,33,"
    "17,29,16,16,16,16,15,33,17,29/c,c,c,c,c,c,c,c,c,c,c,c,c";
constexpr const char* kS =
    "(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BG)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1BD)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)"
    "(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)(RTF_COULEUR),(T)(K)(R9C#BLANC#)(1B)"
    "(RTF_COULEUR),/11,15,33,17,29,16,16,16,16,15,33,17,29/c,c,c,c,c,c,c,c,c,c,c,c,c";
constexpr const char* kLargeursResultat =
    "11,15,19,15,15,15,15,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";

const std::vector<std::vector<std::string>> kEnteteResultat = {
    {"Année", "Résultat", "Amort.|Déficits", "BIC", "Amort.|Déficits", "Recettes", "Intérêts",
     "Amortis-", "Résultat", "Résultat", "Amorts|Déficits", "BIC", "Amorts|Déficits"},
    {" ", "de", "en report", "imposables", "de l'année", "- dépenses", "et assur.", "séments",
     "annuel de", "de", "en report", "imposables", "de l'année"},
    {" ", "l'année", "restant", " ", "à", " ", "sur", " ", "l'opérat°", "l'année", "restant", " ", "à"},
    {" ", " ", "à imputer", " ", "à reporter", " ", "emprunt", " ", " ", " ", "à imputer", " ",
     "à reporter"}};

// The result table's total row: only the results, the taxable BIC and the
// investment's columns are summed; -1 leaves a cell blank.
const int kTotauxResultat[] = {-1, 1, -1, -1, 4, -1, -1, 7, 8, 9, -1, 11, -1, -1, 14, -1, -1};

}  // namespace

void Timp_SimnBIC_V2::ImprimeRemarquesPaysage(Tsimpression& s, const std::vector<std::string>& textes,
                                              const std::vector<int>& sauts) {
  s.AppliqueStyle("TEXTE2");
  // Remarks that would run into the footer go on a landscape page of their
  // own under the chapter's title.
  const float largeur = static_cast<float>(LargeurPage) - MargeGauche - MargeDroite;
  int lignes = 0;
  for (size_t i = 0; i < textes.size(); ++i) {
    int n = 1;
    while (!s.ExtraitLigne(textes[i], largeur, n + 1).empty()) ++n;
    lignes += n + sauts[i];
  }
  if (PositionY() + static_cast<float>(lignes * Canevas->LineHeight()) > BasDesGraphes()) {
    MentionFinChapitre(this, 275);
    s.SautPage(true, true, 10, 15);
    s.AppliqueStyle("TEXTE2");
  }
  EcritParagraphes(s, textes, sauts);
}

void Timp_SimnBIC_V2::ImprimeEconomieImpot() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Economie d'impôt;DIVUVA", "Economie d'impôt;", 3, 150);
  s.Paysage = true;
  s.AppliqueStyle("TEXTE2");
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneResultatNBIC);
  if (!lignes.empty()) {
    s.NouveauTableau();
    s.FixePlacement(3);
    s.Paysage = true;
    AjouteRangee(s, kX, {" "});
    for (const std::vector<std::string>& r : kEnteteEconomie) AjouteRangee(s, kX, r);
    AjouteRangee(s, kX, {" "});
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    const TableauAnnuelBIC t{kLargeursEconomie, 1, 9};
    std::vector<std::string> totaux = {""};
    for (double x : RangeesAnnuelles(s, lignes, t)) totaux.push_back(FormateMontant(x));
    for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + t.largeurs, {" "});
    AjouteRangee(s, "FMG/" + t.largeurs, totaux);
    AjouteRangee(s, "FBG/" + t.largeurs, {" "});
    s.Paysage = false;
    NoteMontants(s, 240);
    ImprimeRemarquesPaysage(s, kRemarquesEconomie, std::vector<int>(kRemarquesEconomie.size(), 1));
  }
  s.Paysage = false;
  FermeChapitre();
}

void Timp_SimnBIC_V2::ImprimeResultatBIC() {
  Tsimpression s(this);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution des flux fiscaux ;DIVUVA",
               "Résultat et BIC imposable ;", 4, 150);
  s.Paysage = true;
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneImpotNBIC);
  if (!lignes.empty()) {
    AjouteRangee(s, kG, {" "});
    AjouteRangee(s, kG, {" ", "Situation actuelle", "Investissement réalisé", "Situation future"});
    AjouteRangee(s, kG, {" "});
    for (const std::vector<std::string>& r : kEnteteResultat) AjouteRangee(s, kH, r);
    AjouteRangee(s, kS, {" "});
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    const TableauAnnuelBIC t{kLargeursResultat, 1, 16};
    const std::vector<double> sommes = RangeesAnnuelles(s, lignes, t);
    std::vector<std::string> totaux;
    for (int c : kTotauxResultat)
      totaux.push_back(c < 0 ? " " : FormateMontant(sommes[static_cast<size_t>(c - 1)]));
    for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + t.largeurs, {" "});
    AjouteRangee(s, "FMG/" + t.largeurs, totaux);
    AjouteRangee(s, "FBG", {});
    s.Paysage = false;
    NoteMontants(s, 263);
    ImprimeRemarquesPaysage(
        s,
        {"Remarques : ", "Les déficits sont déductibles des revenus (BIC).",
         "Les déficits imputables sur le revenu global sont déductibles de l'ensemble des revenus du "
         "contribuable.",
         std::string("Les déficits à imputer font l'objet de deux types de report. Les déficits issus du "
                     "résultat d'exploitation ") +
             "sont reportables pendant 10 ans, tandis que ceux issus des amortissements sont reportables "
             "sans limitation de " +
             "durée. Ces déficits diminuent lorsqu'ils sont perdus (cas des déficits reportables 10 ans), "
             "ou lorsque l'exercice " +
             "est bénéficiaire."},
        {2, 1, 1, 1});
  }
  s.Paysage = false;
  FermeChapitre();
}

}  // namespace velmora
