#include "reports/current/products/capital_exit_variants.h"

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/products/retirement_plan_variants.h"

namespace velmora {

// The table of differences of the two twins.
struct VarianteSortieCapital {
  bool primeUnique;
  const char* classe;
  const char* codeParametres;
  const char* codeAnnees;
  const char* libelleVersement;
  const char* libelleFrais;
  size_t colonnesSommees;
  int largeurNote;
};

namespace {

const VarianteSortieCapital kSortieCapitalPP = {false, "Timp_SortCapPP_V2", "IWPARAMPPCT",
                                                "IWEVOL1PPCT", "Cotisation annuelle",
                                                "Frais sur cotisations annuelles", 4, 154};
const VarianteSortieCapital kSortieCapitalPU = {true, "Timp_SortCapPU_V2", "IWPARAMPUCT",
                                                "IWEVOL1PUCT", "Capital à souscrire",
                                                "Frais d'entrée", 2, 110};

}  // namespace

RapportSortieCapital::RapportSortieCapital(bool primeUnique, const std::string& codeDocument,
                                           const std::string& cleDossier,
                                           const std::string& codeClient,
                                           std::vector<std::string>* signets, RichTextBlock* rich,
                                           Trtf_parseur* rtf, ReportCanvas* canevas)
    : RapportProduit(*DescriptionRapportProduitDeClasse(primeUnique ? kSortieCapitalPU.classe
                                                                    : kSortieCapitalPP.classe),
                     codeDocument, cleDossier, codeClient, signets, rich, rtf, canevas),
      v_(primeUnique ? kSortieCapitalPU : kSortieCapitalPP) {
  Methodes["ImprimeEvolutionCompte"] = [this] { ImprimeEvolutionCompte(); };
}

void RapportSortieCapital::ImprimeEvolutionCompte() {
  Tsimpression s(this);
  OuvreChapitreProduit(s, "SIMULATION ASSURANCE-VIE ; Evolution du compte ;DIVUVA",
                       "Evolution du compte;" + CodeDocument + ";2");
  const bool pu = v_.primeUnique;
  auto p = [&](int n) { return LitLigneProduit(CleInterfa, v_.codeParametres, n); };
  auto taux = [](const LigneProduit& l) { return ValeurTaux(l.cellules[1]); };
  std::vector<LigneParametre> lignes;
  const std::string designation = TextePlan(p(1).cellules[1]);
  if (!designation.empty()) lignes.push_back({"Désignation de l'étude", ":", designation});
  lignes.push_back({"Durée des versements", ": ", ValeurDuree(p(2))});
  // Only the text "0" leaves these lines out: "0.00" keeps them, empty.
  const LigneProduit versement = p(4);
  if (TextePlan(versement.cellules[1]) != "0")
    lignes.push_back({v_.libelleVersement, ": ", ValeurMontant(versement)});
  const LigneProduit capital = p(5);
  if (TextePlan(capital.cellules[1]) != "0")
    lignes.push_back({"Capital terme souhaité", ": ", ValeurMontant(capital)});
  if (!pu) {
    const LigneProduit precomptes = p(9);
    if (FormateReel(0, 4, NombrePlan(precomptes.cellules[1]) * 100) != "0.0000")
      lignes.push_back({"Frais précomptés", ": ", taux(precomptes)});
  }
  lignes.push_back({v_.libelleFrais, ": ", taux(p(6))});
  if (!pu) lignes.push_back({"Indexation des cotisations", ": ", taux(p(7))});
  lignes.push_back({"Hypothèse rendement annuel net moyen", ": ", ValeurRendement(p(8))});
  lignes.push_back({"Inflation annuelle sur la période", ": ", taux(p(3))});
  if (!pu)
    lignes.push_back(
        {"Type de fiscalité", ": ", LibelleOptionFiscale(OptionFiscaleEtude(CleInterfa))});

  s.FixePlacement(1);
  AjouteRangee(s, "TB/60,5,80/g,c,g", {" "});
  EcritLignesParametres(s, "LB/60,5,80/g,c,g", lignes);
  const std::string contrat = TextePlan(p(20).cellules[1]) == "O"
                                  ? "pour un contrat en unités de compte"
                                  : "pour un contrat libellé en " + DonneLibelleDevise(true);
  s.AppliqueStyle("TEXTE2");
  LignesVides(*this, 3);
  ParagraphePlanRetraite(s, std::string(kPhraseBases) + contrat + " :");
  LignesVides(*this, 2);
  AjouteRangee(s, "FB/60,5,80/g,c,g", {" "});
  if (pu) NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(*this, 2);

  s.NouveauTableau();
  s.FixePlacement(3);
  const std::string devise = "en " + DonneLibelleDevise(true);
  SqueletteTable t =
      pu ? SquelettePlan("22,22,22,22,22", 5, {"THG", "THG", "THG", "THG"},
                         {{"Age", "Intérêts", "Intérêts", "Epargne", "Epargne"},
                          {" ", " ", devise, "en", devise},
                          {" ", " ", "constants", "compte", "constants"}},
                         "c,d,d,d,d", "c,d,d,d,d")
         : SquelettePlan("22,22,22,22,22,22,22", 7, {"THG", "THG", "THG", "THG"},
                         {{"Age", "Cotisation", "Cotisation", "Frais", "Cotisation", "Epargne",
                           "Epargne"},
                          {" ", devise, "brute", "sur", "nette", "en", devise},
                          {" ", "constants", "réelle", "cotisation", "réelle", "compte",
                           "constants"}},
                         "c,d,d,d,d,d,d", "c,d,d,d,d,d,d");
  t.premiereL2 = !pu;
  OuvreTableAnnuelle(s, t);
  const size_t colonnes = pu ? 5 : 7;
  std::vector<double> totaux(v_.colonnesSommees, 0);
  const std::vector<LigneProduit> annees = LignesProduit(CleInterfa, v_.codeAnnees);
  for (size_t i = 0; i < annees.size(); ++i) {
    const CellulesProduit& c = annees[i].cellules;
    std::vector<std::string> cellules{TextePlan(c[0])};
    for (size_t n = 1; n < colonnes; ++n) cellules.push_back(MontantPlan(c[n]));
    for (size_t n = 0; n < totaux.size(); ++n) totaux[n] += NombrePlan(c[n + 1]);
    LigneTableAnnuelle(s, t, i, cellules);
  }
  std::vector<std::string> fin{" "};
  for (double total : totaux) fin.push_back(FormateMontant(total));
  while (fin.size() < colonnes) fin.push_back(" ");
  FermeTableAnnuelle(s, t, fin);
  EcritNoteMontants(s, v_.largeurNote);
  FermeChapitre();
}

}  // namespace velmora
