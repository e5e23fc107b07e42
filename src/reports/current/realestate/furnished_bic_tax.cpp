#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "document/style/editions.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/common/yearly_table_headings.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {
namespace {

using E = EtapesEtudeBIC;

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

constexpr const char* kLargeursResultat =
    "11,15,19,15,15,15,15,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c";

const std::vector<std::vector<std::string>> kEnteteResultat = {
    {"Année", "Résultat", "Amort.|Déficits", "BIC", "Amort.|Déficits", "Recettes", "Intérêts",
     "Amortis-", "Résultat", "Résultat", "Amorts|Déficits", "BIC", "Amorts|Déficits"},
    {" ", "de", "en report", "imposables", "de l'année", "- dépenses", "et assur.", "sements",
     "annuel de", "de", "en report", "imposables", "de l'année"},
    {" ", "l'année", "restant", " ", "à", " ", "sur", " ", "l'opérat°", "l'année", "restant", " ", "à"},
    {" ", " ", "à imputer", " ", "à reporter", " ", "emprunt", " ", " ", " ", "à imputer", " ",
     "à reporter"}};

// The result table's total row: only the results, the taxable BIC and the
// investment's columns are summed; -1 leaves a cell blank.
const int kTotauxResultat[] = {-1, 1, -1, -1, 4, -1, -1, 7, 8, 9, -1, 11, -1, -1, 14, -1, -1};

// The household's own furnished letting before the investment: the first
// six cells of the result rows, the heading's columns 2 to 5, 94 mm.
constexpr int kDernierCelluleActuelle = 6;
constexpr int kLargeurActuelle = 94;

}  // namespace

bool CorpsEtudeBIC::SautPaysageAvant(Tsimpression& s, int lignes) {
  if (r_.PositionY() + static_cast<float>(lignes * r_.Canevas->LineHeight()) <= r_.BasDesGraphes()) return false;
  MentionFinChapitre(&r_, 275);
  s.SautPage(true, true, 10, 15);
  return true;
}

void CorpsEtudeBIC::NotePaysage(Tsimpression& s, int largeur) {
  // The note's empty line, its text and the line after it.
  SautPaysageAvant(s, 3);
  E::NoteMontants(s, largeur);
}

void CorpsEtudeBIC::ImprimeRemarquesPaysage(Tsimpression& s, const std::vector<std::string>& textes,
                                              const std::vector<int>& sauts) {
  s.AppliqueStyle("TEXTE2");
  // Remarks that would run into the footer go on a landscape page of their
  // own under the chapter's title.
  const float largeur = static_cast<float>(r_.LargeurPage) - r_.MargeGauche - r_.MargeDroite;
  int lignes = 0;
  for (size_t i = 0; i < textes.size(); ++i) {
    int n = 1;
    while (!s.ExtraitLigne(textes[i], largeur, n + 1).empty()) ++n;
    lignes += n + sauts[i];
  }
  if (SautPaysageAvant(s, lignes)) s.AppliqueStyle("TEXTE2");
  for (size_t i = 0; i < textes.size(); ++i) {
    s.EcritTexte(textes[i], 0, "", 0);
    for (int k = 0; k < sauts[i]; ++k) NouvelleLigne();
  }
}

void CorpsEtudeBIC::ImprimeEconomieImpot() {
  Tsimpression s(&r_);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Economie d'impôt;DIVUVA", "Economie d'impôt;", 3,
                     v_.limiteEconomie);
  s.Paysage = true;
  s.AppliqueStyle("TEXTE2");
  for (int i = 0; i < v_.lignesSousTitrePaysage; ++i) NouvelleLigne();
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneResultatNBIC);
  if (!lignes.empty()) {
    s.NouveauTableau();
    s.FixePlacement(3);
    s.Paysage = true;
    AjouteRangee(s, v_.enteteEconomie, {" "});
    for (const std::vector<std::string>& r : kEnteteEconomie) AjouteRangee(s, v_.enteteEconomie, r);
    AjouteRangee(s, v_.enteteEconomie, {" "});
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    // A letting whose result is nil leaves the household's tax as it is:
    // its 0 is a figure the client reads, not a blank. The household's own
    // taxable income, not known under a marginal rate, stays blank.
    const TableauAnnuelBIC t{kLargeursEconomie, 1, 9, -1, 2};
    std::vector<std::string> totaux = {""};
    for (double x : RangeesAnnuelles(s, lignes, t)) {
      const std::string total = FormateMontant(x);
      totaux.push_back(SupprimeBlancs(total, 3).empty() ? "0" : total);
    }
    // The household's taxable income is a level each year, not a flow of the
    // investment: its column has no total.
    totaux[1] = " ";
    for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + t.largeurs, {" "});
    AjouteRangee(s, "FMG/" + t.largeurs, totaux);
    AjouteRangee(s, "FBG/" + t.largeurs, {" "});
    s.Paysage = false;
    NotePaysage(s, 240);
    EcritNoteSommesExactes(r_, s);
    ImprimeRemarquesPaysage(s, kRemarquesEconomie, std::vector<int>(kRemarquesEconomie.size(), 1));
  }
  s.Paysage = false;
  r_.FermeChapitre();
}

void CorpsEtudeBIC::ImprimeResultatBIC() {
  Tsimpression s(&r_);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Evolution des flux fiscaux ;DIVUVA",
               "Evolution des flux fiscaux ;", 4, v_.limiteResultat);
  s.Paysage = true;
  if (v_.lignesSousTitrePaysage > 0) {
    s.AppliqueStyle("TEXTE2");
    for (int i = 0; i < v_.lignesSousTitrePaysage; ++i) NouvelleLigne();
  }
  const std::vector<ChampsOptions> lignes = LitFamille(kLigneImpotNBIC);
  if (!lignes.empty()) {
    // A household with no furnished letting of its own has no current
    // situation: its columns are left out rather than printed blank.
    const bool actuelle = std::any_of(lignes.begin(), lignes.end(), [](const ChampsOptions& l) {
      for (int c = 1; c <= kDernierCelluleActuelle; ++c)
        if (!SupprimeBlancs(E::MontantCellule(l[static_cast<size_t>(c)]), 3).empty()) return true;
      return false;
    });
    std::string groupes = v_.groupesResultat, entete = v_.enteteResultat, fin = v_.finEnteteResultat;
    std::vector<std::string> titresGroupes = {" ", "Situation actuelle", "Investissement réalisé", "Situation future"};
    std::vector<std::vector<std::string>> titres = kEnteteResultat;
    TableauAnnuelBIC t{kLargeursResultat, 1, 16};
    if (!actuelle) {
      // The investment's block takes the borders the current one had.
      groupes = ColonnesDescripteur(groupes).Bord(2, "1DG").Retire(1, 1).Texte();
      entete = ColonnesDescripteur(entete).Bord(5, "1G").Retire(1, 4).Texte();
      fin = ColonnesDescripteur(fin).Bord(5, "1BG").Retire(1, 4).Texte();
      titresGroupes.erase(titresGroupes.begin() + 1);
      for (std::vector<std::string>& r : titres) r.erase(r.begin() + 1, r.begin() + 5);
      t = {ColonnesDescripteur(kLargeursResultat).Retire(1, kDernierCelluleActuelle).Texte(),
           kDernierCelluleActuelle + 1, 16};
    }
    AjouteRangee(s, groupes, {" "});
    AjouteRangee(s, groupes, titresGroupes);
    AjouteRangee(s, groupes, {" "});
    for (const std::vector<std::string>& r : titres) AjouteRangee(s, entete, r);
    AjouteRangee(s, fin, {" "});
    s.AjouteLigne("TBGC", kSeparateurBandes);
    s.AjouteLigne("TBAN6", "");
    const std::vector<double> sommes = RangeesAnnuelles(s, lignes, t);
    std::vector<std::string> totaux;
    for (size_t i = 0; i < std::size(kTotauxResultat); ++i) {
      const int c = kTotauxResultat[i];
      if (i > 0 && static_cast<int>(i) < t.premiereCellule) continue;
      totaux.push_back(c < 0 ? " " : FormateMontant(sommes[static_cast<size_t>(c - t.premiereCellule)]));
    }
    for (const char* style : {"EFH/", "EFHC/", "FHG/"}) AjouteRangee(s, style + t.largeurs, {" "});
    AjouteRangee(s, "FMG/" + t.largeurs, totaux);
    if (v_.finResultatAvecLargeurs)
      AjouteRangee(s, "FBG/" + t.largeurs, {" "});
    else
      AjouteRangee(s, "FBG", {});
    s.Paysage = false;
    NotePaysage(s, actuelle ? 263 : 263 - kLargeurActuelle);
    EcritNoteSommesExactes(r_, s);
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
  r_.FermeChapitre();
}

}  // namespace velmora
