#include "reports/current/products/capital_exit_variants.h"

#include "document/style/style_printing.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/current/products/retirement_plan_variants.h"
#include "wizard/report_class_list.h"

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

const VarianteSortieCapital kSortieCapitalPP = {false, classe::Timp_SortCapPP_V2, "IWPARAMPPCT",
                                                "IWEVOL1PPCT", "Cotisation annuelle",
                                                "Frais sur cotisations annuelles", 4, 154};
const VarianteSortieCapital kSortieCapitalPU = {true, classe::Timp_SortCapPU_V2, "IWPARAMPUCT",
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
      v_(primeUnique ? kSortieCapitalPU : kSortieCapitalPP) {}

void RapportSortieCapital::ImprimeEvolutionCompte() {
  ImprimeEvolutionSortieCapital(*this, v_.primeUnique, false);
}

void ImprimeEvolutionSortieCapital(LayoutReport& r, bool pu, bool ancienne) {
  const VarianteSortieCapital& v = pu ? kSortieCapitalPU : kSortieCapitalPP;
  const std::string& cle = r.CleInterfa;
  Tsimpression s(&r);
  OuvreChapitreAssuranceVie(r, s, "Evolution du compte", "Evolution du compte;" + r.CodeDocument + ";2");
  auto p = [&](int n) { return LitLigneProduit(cle, v.codeParametres, n); };
  auto taux = [](const LigneProduit& l) { return ValeurTaux(l.cellules[1]); };
  std::vector<LigneParametre> lignes;
  const std::string designation = TextePlan(p(1).cellules[1]);
  if (!designation.empty()) lignes.push_back({"Désignation de l'étude", ":", designation});
  // A single premium is paid once: its duration is the study's.
  lignes.push_back({pu ? "Durée de l'étude" : "Durée des versements", ": ", ValeurDuree(p(2))});
  // Only the text "0" leaves these lines out: "0.00" keeps them, empty.
  const LigneProduit versement = p(4);
  if (TextePlan(versement.cellules[1]) != "0")
    lignes.push_back({v.libelleVersement, ": ", ValeurMontant(versement)});
  const LigneProduit capital = p(5);
  if (TextePlan(capital.cellules[1]) != "0")
    lignes.push_back({"Capital terme souhaité", ": ", ValeurMontant(capital)});
  if (!pu) {
    const LigneProduit precomptes = p(9);
    if (FormateReel(0, 4, NombrePlan(precomptes.cellules[1]) * 100) != "0.0000")
      lignes.push_back({"Frais précomptés", ": ", taux(precomptes)});
  }
  lignes.push_back({v.libelleFrais, ": ", taux(p(6))});
  if (!pu)
    AjouteLigneRemplie(lignes, {"Indexation des cotisations", ": ", ValeurTauxStocke(p(7).cellules[1])});
  // The older single-premium study reads the yield alone (row 7), without
  // its net of social levies.
  lignes.push_back(
      {"Hypothèse rendement annuel net moyen", ": ", ValeurRendement(p(pu && ancienne ? 7 : 8))});
  lignes.push_back({"Inflation annuelle sur la période", ": ", taux(p(3))});
  if (!pu)
    lignes.push_back({"Type de fiscalité", ": ", LibelleOptionFiscale(OptionFiscaleEtude(cle))});

  s.FixePlacement(1);
  AjouteRangee(s, "TB/60,5,80/g,c,g", {" "});
  EcritLignesParametres(s, "LB/60,5,80/g,c,g", lignes);
  // The older layout also names a contract "de type DSK".
  const LigneProduit contrat = p(20);
  const std::string phrase =
      ancienne ? FinPhraseContrat(contrat)
               : (TextePlan(contrat.cellules[1]) == "O"
                      ? std::string("pour un contrat en unités de compte")
                      : "pour un contrat libellé en " + DonneLibelleDevise(true)) +
                     " :";
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 3);
  ParagraphePlanRetraite(s, std::string(kPhraseBases) + phrase);
  LignesVides(r, 2);
  AjouteRangee(s, "FB/60,5,80/g,c,g", {" "});
  if (pu) r.NouvelleLigne();
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);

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
  // The older periodic study starts its stripes on "L1" and keeps the
  // coloured bands for the Talmo edition; its single-premium twin draws them
  // in every edition.
  t.premiereL2 = !pu && !ancienne;
  t.bandesTalmoSeules = ancienne && !pu;
  OuvreTableAnnuelle(s, t);
  const size_t colonnes = pu ? 5 : 7;
  std::vector<double> totaux(v.colonnesSommees, 0);
  const std::vector<LigneProduit> annees = LignesProduit(cle, v.codeAnnees);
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
  if (ancienne)
    EcritNoteMontantsAncienne(r, s, v.largeurNote);
  else
    EcritNoteMontants(s, v.largeurNote);
  // The income tax on the interest falls due when the capital is paid out,
  // by the rules and the option of that year: the table stops before it.
  s.AppliqueStyle("TEXTE2");
  LignesVides(r, 2);
  s.EcritTexte("L'épargne au terme est indiquée avant l'impôt sur le revenu dû sur ses intérêts au "
               "dénouement du contrat.",
               0, "", 0);
  r.NouvelleLigne();
  r.FermeChapitre();
}

}  // namespace velmora
