// The Censi-Bouvard furnished-letting report on the demo study's producer
// rows (the simulation's golden dump), with rows replaced per case.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/censi_bouvard_report.h"
#include "reports/current/realestate/register.h"
#include "reports/current/realestate/rental_study_fixture.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;

const char kGoldenCB[] = "tests/reports/current/realestate/golden/";

// Every chapter ticked, the divider too.
const char kToutesOptions[] = "IMPSIMNLMP,1,O,O,O,O,O,O,O,O,O,O";

// The demo study's rows without its option row and without the rows that
// `sans` names by their code, or their code and first number ("CODE|n").
Lignes LignesAnnecy(const Lignes& sans = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) +
                  "/tests/simulations/furnished/golden/censi_bouvard_annecy.txt");
  Lignes r;
  for (std::string l; std::getline(f, l);) {
    const size_t a = l.find('|'), b = l.find('|', a + 1);
    const std::string code = l.substr(0, a), numero = l.substr(a + 1, b - a - 1);
    const std::string cle = code + "|" + std::to_string(numero.empty() ? 0 : std::stoi(numero));
    const auto nomme = [&](const std::string& x) { return x == code || x == cle; };
    if (code != "IWTYPIMP" && std::none_of(sans.begin(), sans.end(), nomme)) r.push_back(l);
  }
  return r;
}

class CensiBouvardReport : public testing::RentalStudyHarness {
 protected:
  void SetUp() override {
    RentalStudyHarness::SetUp();
    FixeDevise("euros");
  }
  // The study printed with `options`, the rows of the codes `sans` replaced
  // by `extra`.
  void LanceEtude(const std::string& options, const Lignes& extra = {}, const Lignes& sans = {}) {
    Recommence();
    Charge(testing::kFoyerDupont);
    Lignes lignes = LignesAnnecy(sans);
    lignes.push_back("IWTYPIMP|||" + options);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SimnLmp_V2>("IMPSIMNLMP");
  }
  // One chapter alone (its option field, 3 to 9).
  void LanceChapitre(int champ, const Lignes& extra = {}, const Lignes& sans = {}) {
    std::string options = "IMPSIMNLMP,1,N";
    for (int c = 3; c <= 9; ++c) options += c == champ ? ",O" : ",N";
    LanceEtude(options, extra, sans);
  }
  int NombrePages() const { return static_cast<int>(canevas.PageCount()); }
  bool Signet(const std::string& s) const {
    return std::find(signets.begin(), signets.end(), s) != signets.end();
  }
};

// The demo study, every chapter, as the wizard prints it: the class its
// print code names, its pages and RTF against goldens (read against the
// rows before they were accepted: the parameters are rows 1 to 28, the
// flows total 13 x 8 100, the loan's 21 yearly rows sum to 43 620 of
// interest, the reduction is 2 689 in study years 2 to 10, the budget's
// and effort's totals are the column sums).
TEST_F(CensiBouvardReport, TheDemoStudyPrintsEveryChapter) {
  ReinitialiseClassesImpression();
  RegisterRealEstateReports();
  Charge(testing::kFoyerDupont);
  Lignes lignes = LignesAnnecy();
  lignes.push_back(std::string("IWTYPIMP|||") + kToutesOptions);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMNLMP"), "Timp_SimnLmp_V2");
  testing::CompareAvecGolden(std::string(kGoldenCB) + "censi_bouvard_annecy.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGoldenCB) + "censi_bouvard_annecy.rtf", Rtf());
  EcritPdf("realestate_censi_bouvard_annecy");
  ReinitialiseClassesImpression();
}

TEST_F(CensiBouvardReport, ChaptersOpenWithTheirTitlesAndOutlineEntries) {
  LanceEtude(kToutesOptions);
  for (const char* s :
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPSIMNLMP;1",
        "Paramètres de l'étude;IMPSIMNLMP;2", "Paramètres de l'étude;IMPSIMNLMP;3",
        "Paramètres de l'étude;IMPSIMNLMP;4", "Evolution du résultat d'exploitation;IMPSIMNLMP;5",
        "Evolution de la fiscalité ;IMPSIMNLMP;6", "Evolution du budget ;IMPSIMNLMP;7",
        "Bilan de l'étude;IMPSIMNLMP;8", "Effort d'épargne;IMPSIMNLMP;9"})
    EXPECT_TRUE(Signet(s)) << s;
  // The demo study has no life-insurance comparison.
  EXPECT_FALSE(Signet("Comparatif avec l'assurance-vie;IMPSIMNLMP;10"));
  const Lignes titres = {
      "Titre|SIMULATION LOUEUR EN MEUBLE ; Paramètres de l'étude;DIVUVA",
      "Titre|SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA",
      "Titre|SIMULATION LOUEUR EN MEUBLE ; Evolution de la fiscalité ;DIVUVA",
      "Titre|SIMULATION IMMOBILIERE ; Effort d'épargne ;DIVUVA"};
  for (const std::string& t : titres)
    EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), t), trace.elements.end()) << t;
}

TEST_F(CensiBouvardReport, TheParametersChapterTakesThreePagesWhateverTheirRows) {
  LanceChapitre(3, {}, {"IWSIMNLMPEMP", "IWSIMNLMPDBL", "IWSIMNLMPFLU"});
  // The financing and flows pages, with no row, say nothing: left out.
  EXPECT_EQ(NombrePages(), 1);
  EXPECT_FALSE(Contient("Flux prévisionnels"));
  EXPECT_FALSE(Contient("Financement"));
}

TEST_F(CensiBouvardReport, ParameterLinesFollowTheirRows) {
  const Lignes sans = {"IWSIMNLMPPAR", "IWSIMNLMPFLU"};
  LanceChapitre(3,
                {"IWSIMNLMPPAR|00001||010000011,Etude",
                 "IWSIMNLMPPAR|00002||010000011,C,libre,(qualifiant)",
                 "IWSIMNLMPPAR|00006||010000011,20200901",
                 "IWSIMNLMPPAR|00007||010000011,0",
                 "IWSIMNLMPPAR|00008||010000011,0.015",
                 "IWSIMNLMPPAR|00009||010000011,0",
                 "IWSIMNLMPPAR|00016||010000011,TTC",
                 "IWSIMNLMPPAR|00021||010000011,0",
                 "IWSIMNLMPPAR|00025||010000011,228000",
                 "IWSIMNLMPFLU|00001||010000011,1000,300,200",
                 "IWSIMNLMPFLU|00002||010000011,1000,300,200,100"},
                sans);
  const auto lignes = Cellules("LB/");
  const auto ligne = [&](const std::string& libelle) {
    for (const auto& c : lignes)
      if (!c.empty() && c[0] == libelle) return c;
    return std::vector<std::string>{};
  };
  EXPECT_EQ(ligne("Type de simulation"), (std::vector<std::string>{"Type de simulation", ":", " (qualifiant)"}));
  EXPECT_EQ(ligne("Date d'acquisition"), (std::vector<std::string>{"Date d'acquisition", ":", "01-09-2020"}));
  EXPECT_TRUE(ligne("Date d'achèvement des travaux").empty());
  EXPECT_EQ(ligne("Evolution annuelle des biens")[2], " 1,50 %");
  EXPECT_TRUE(ligne("Evolution annuelle des revenus").empty());
  EXPECT_TRUE(ligne("Valeur du terrain").empty());
  // The rule and the investment print on their own.
  EXPECT_EQ(std::count_if(lignes.begin(), lignes.end(),
                          [](const auto& c) { return c.size() > 2 && c[2] == "_____________"; }),
            1);
  EXPECT_EQ(ligne("Montant investissement TTC")[2], "228 000 €");
  // Each row's total takes every charge off, a fourth one too; the years
  // run from the acquisition's.
  const auto flux = Bandes("20,25,25,25,25/c,d,d,d,d");
  ASSERT_EQ(flux.size(), 2u);
  EXPECT_EQ(flux[0], (std::vector<std::string>{"2020", "1 000", "300", "200", "500"}));
  EXPECT_EQ(flux[1][0], "2021");
  EXPECT_EQ(flux[1][4], "400");
  const auto totaux = Cellules("FMG/20,25");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{" ", "2 000", "600", "400", "900"}));
}

// A loan's header row: kind, date, amount, months, rate, contract, -, yield,
// first and periodic payments, deferral, holiday, -, unit-linked, kind of
// payments.
std::string EnteteEmprunt(int n, const std::string& montant, const std::string& initial,
                          const std::string& periodique) {
  return "IWSIMNLMPEMP|" + std::to_string(n) + "||010000011,emprunt amortissable,20200901," + montant +
         ",240,1.5,versement unique,0,2," + initial + "," + periodique + ",0,0,1,N,1";
}
// A yearly row of loan n: year, interest, capital, still due, payments.
std::string AnneeEmprunt(int n, int annee, const std::string& interets, const std::string& versements) {
  return "IWSIMNLMPEMP|" + std::to_string(n) + "|" + std::to_string(annee - 2019) + "|010000011," +
         std::to_string(annee) + "," + interets + ",1000,50000," + versements + ",0,0";
}

TEST_F(CensiBouvardReport, TheScheduleTakesTheContractsColumnsAbove500OfPayments) {
  struct Cas {
    const char* versements;
    size_t colonnes;
  };
  for (const Cas& c : {Cas{"500", 4}, Cas{"501", 7}}) {
    LanceChapitre(3, {EnteteEmprunt(1, "200000", "0", "0"), AnneeEmprunt(1, 2020, "12345", c.versements)},
                  {"IWSIMNLMPEMP"});
    const auto totaux = Cellules("FMG/");
    ASSERT_FALSE(totaux.empty()) << c.versements;
    EXPECT_EQ(totaux.back().size(), c.colonnes) << c.versements;
    // The interest total grouped as the yearly cell above it.
    EXPECT_EQ(totaux.back()[1], "12 345");
    const auto annees = Cellules(c.colonnes == 7 ? "L1/25," : "L1/30,");
    ASSERT_EQ(annees.size(), 1u) << c.versements;
    EXPECT_EQ(annees[0][1], "12 345");
  }
}

TEST_F(CensiBouvardReport, TheContractSentenceNeedsMoreThan100Or10OfPayments) {
  struct Cas {
    const char* initial;
    const char* periodique;
    bool phrase;
  };
  for (const Cas& c : {Cas{"100", "10", false}, Cas{"101", "0", true}, Cas{"0", "11", true}}) {
    LanceChapitre(3, {EnteteEmprunt(1, "200000", c.initial, c.periodique)}, {"IWSIMNLMPEMP"});
    EXPECT_EQ(Contient("un adossement est prévu"), c.phrase) << c.initial << " " << c.periodique;
  }
}

TEST_F(CensiBouvardReport, ReleasesAreShareOfTheirLoanAndAllListed) {
  Lignes extra = {EnteteEmprunt(1, "200000", "0", "0")};
  for (int j = 1; j <= 6; ++j)
    extra.push_back("IWSIMNLMPDBL|00001|0000" + std::to_string(j) + "|010000011,2020090" +
                    std::to_string(j) + "," + (j == 1 ? "30" : "14"));
  LanceChapitre(3, extra, {"IWSIMNLMPEMP", "IWSIMNLMPDBL"});
  EXPECT_TRUE(Contient("         - déblocage n° 1  le 01/09/2020 pour 60 000 €  (30 %)"));
  EXPECT_TRUE(Contient("- déblocage n° 6  le 06/09/2020 pour 28 000 €  (14 %)"));
  // One release: released at once.
  LanceChapitre(3, {EnteteEmprunt(1, "200000", "0", "0"), "IWSIMNLMPDBL|00001|00001|010000011,20200901,100"},
                {"IWSIMNLMPEMP", "IWSIMNLMPDBL"});
  EXPECT_TRUE(Contient("L'emprunt est débloqué en totalité le 01/09/2020"));
}

TEST_F(CensiBouvardReport, OnlyTheFirstThreeLoansAreDescribed) {
  Lignes extra;
  for (int n = 1; n <= 4; ++n) extra.push_back(EnteteEmprunt(n, std::to_string(n * 10000), "0", "0"));
  LanceChapitre(3, extra, {"IWSIMNLMPEMP", "IWSIMNLMPDBL"});
  EXPECT_TRUE(Contient("d'un montant de 30 000 €"));
  EXPECT_FALSE(Contient("d'un montant de 40 000 €"));
  // Without yearly rows each schedule is its headings and a total of 0.
  const auto totaux = Cellules("FMG/30,");
  ASSERT_EQ(totaux.size(), 3u);
  EXPECT_EQ(totaux[0], (std::vector<std::string>{" ", "0", "", " "}));
  EXPECT_TRUE(Bandes("30,30,30,30/c,d,d,d").empty());
}

TEST_F(CensiBouvardReport, TheTaxationShowsTheYearlyReduction) {
  LanceChapitre(5);
  const auto annees = Bandes("11,9,16,10,16,14,14,16,10,16,14,14,15,16/c,d,d,d,d,d,d,d,d,d,d,d,d,d");
  ASSERT_EQ(annees.size(), 13u);
  EXPECT_EQ(annees[0][0], "2020");
  EXPECT_EQ(annees[1][0], "2021");
  // The rate of 30 with two decimals; the reduction of 2 688.89 whole.
  EXPECT_EQ(annees[1][8], "30,00");
  for (size_t u = 0; u < annees.size(); ++u) EXPECT_EQ(annees[u][9], u >= 1 && u <= 9 ? "2 689" : "") << u;
  const auto totaux = Cellules("FMG/11,");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0][9], "24 201");  // 9 x 2 688.89, the cells as written
  EXPECT_EQ(totaux[0][3], "");
}

TEST_F(CensiBouvardReport, TheOperatingResultLeavesTheDeficitsToSetOffWithoutTotal) {
  LanceChapitre(4);
  const auto totaux = Cellules("FMG/15,18");
  ASSERT_EQ(totaux.size(), 1u);
  // The profits of 2021 to 2032; 2020's loss stands in the deficits'
  // column, which has no total.
  EXPECT_EQ(totaux[0][1], "58 396");
  EXPECT_EQ(totaux[0][4], "");
  EXPECT_TRUE(Contient("Remarques : "));
  // No row: the title alone.
  LanceChapitre(4, {}, {"IWSIMNLMPRES"});
  EXPECT_FALSE(Contient("Remarques : "));
}

// The lines of a chart script that begin with `debut`, without it.
Lignes LignesScript(const std::vector<std::string>& script, const std::string& debut) {
  Lignes r;
  for (const std::string& l : script)
    if (l.rfind(debut, 0) == 0) r.push_back(l.substr(debut.size()));
  return r;
}

// The flows' values as the chart script carries them.
Lignes ValeursGraphe(const std::vector<std::string>& script) { return LignesScript(script, "#VALEURS="); }

TEST_F(CensiBouvardReport, TheBudgetChartsEachFlowAndTheirRunningSum) {
  LanceChapitre(6,
                {"IWSIMNLMPPAR|00005||010000011,2", "IWSIMNLMPTRE|00001||010000011,0,0,0,0,0,0,1000",
                 "IWSIMNLMPTRE|00002||010000011,0,0,0,0,0,0,-500",
                 "IWSIMNLMPTRE|00003||010000011,0,0,0,0,0,0,2000",
                 "IWSIMNLMPTRE|00004||010000011,0,0,0,0,0,0,7"},
                {"IWSIMNLMPTRE", "IWSIMNLMPPAR|5"});
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(ValeursGraphe(trace.scripts[0]),
            (Lignes{"#1 1000", "#2 1000", "#1 -500", "#2 500", "#1 2000", "#2 2500"}));
  // A study of 0 years charts one pair; a year without a row counts 0.
  LanceChapitre(6, {"IWSIMNLMPPAR|00005||010000011,0"}, {"IWSIMNLMPPAR|5"});
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(ValeursGraphe(trace.scripts[0]).size(), 2u);
}

TEST_F(CensiBouvardReport, TheBudgetChartMovesToAPageOfItsOwnBelow170Mm) {
  EXPECT_FALSE(Timp_SimnLmp_V2::GrapheBudgetNouvellePage(170));
  EXPECT_TRUE(Timp_SimnLmp_V2::GrapheBudgetNouvellePage(171));
  // The demo study's 14 years leave room under the table; 28 do not.
  LanceChapitre(6);
  EXPECT_EQ(NombrePages(), 1);
  EXPECT_FALSE(Signet("Evolution du budget;IMPSIMNLMP;2"));
  Lignes annees;
  for (int n = 1; n <= 28; ++n)
    annees.push_back("IWSIMNLMPTRE|" + std::to_string(n) + "||010000011,9900,-1500,-300,0,-11581,0,-3481");
  LanceChapitre(6, annees, {"IWSIMNLMPTRE"});
  EXPECT_TRUE(Signet("Evolution du budget;IMPSIMNLMP;2"));
  ASSERT_EQ(trace.scripts.size(), 1u);
}

// A pie's slices without their colours.
Lignes Tranches(const std::vector<std::string>& script) {
  Lignes r = LignesScript(script, "#AJOUTEC=");
  for (std::string& l : r) l.erase(l.rfind('+'));
  return r;
}

TEST_F(CensiBouvardReport, TheBalanceChartsWhoFinancesTheOperation) {
  const Lignes sans = {"IWSIMNLMPBIR", "IWSIMNLMPBID"};
  LanceChapitre(7, {"IWSIMNLMPBIR|00001||Loyers perçus,90000", "IWSIMNLMPBID|00001||Capital,120000"}, sans);
  ASSERT_EQ(trace.scripts.size(), 1u);
  EXPECT_EQ(Tranches(trace.scripts[0]),
            (Lignes{"30000+L'investisseur (25,00 %) ", "90000+Le locataire (75,00 %) "}));
  EXPECT_TRUE(Contient("Financement de l'opération"));
  LanceChapitre(7, {"IWSIMNLMPBIR|00001||Loyers perçus,150000", "IWSIMNLMPBID|00001||Capital,120000"}, sans);
  ASSERT_EQ(trace.scripts.size(), 2u);
  EXPECT_TRUE(Contient("Répartition des recettes"));
  EXPECT_TRUE(Contient("Répartition des dépenses"));
}

TEST_F(CensiBouvardReport, TheBalanceSentencesFollowTheResultRow) {
  struct Cas {
    std::string ligne;
    std::vector<const char*> presents, absents;
  };
  const Cas cas[] = {
      {"IWSIMNLMPBIL|00001||-143592,247902,1.5,8.30",
       {"Le coût de l'opération sur la période s'élève à 143 592 €.", "Cependant, ",
        "en tenant compte d'une revalorisation annuelle de 1,50 %, le bien possédé est évalué au terme "
        "de l'étude à 247 902 €.",
        "Le taux de rendement interne est de : 8,30 %."},
       {"Le gain"}},
      {"IWSIMNLMPBIL|00001||1000,247902,0,100",
       {"Le gain de l'opération sur la période s'élève à 1 000 €.", "De plus, ",
        "au terme de l'étude vous possédez un bien évalué à 247 902 €."},
       {"Le taux de rendement interne"}},
  };
  for (const Cas& c : cas) {
    LanceChapitre(7, {c.ligne}, {"IWSIMNLMPBIL"});
    for (const char* t : c.presents) EXPECT_TRUE(Contient(t)) << t;
    for (const char* t : c.absents) EXPECT_FALSE(Contient(t)) << t;
  }
  // No receipt and no expense: the title alone.
  LanceChapitre(7, {}, {"IWSIMNLMPBIR", "IWSIMNLMPBID"});
  EXPECT_FALSE(Contient("de l'opération sur la période"));
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(CensiBouvardReport, TheSavingEffortGroupsItsYearsLikeItsAmounts) {
  LanceChapitre(8);
  const auto annees = Bandes("18,24,24,26,24,24/c,d,d,d,d,d");
  ASSERT_EQ(annees.size(), 14u);
  EXPECT_EQ(annees[0][0], "2 020");
  // The 14 yearly efforts over the 144 months of the study, the 14th only
  // receiving the 2032 tax.
  EXPECT_TRUE(Contient("Effort d'épargne mensuel moyen : 324 €"));
  const auto totaux = Cellules("FMG/18,");
  ASSERT_EQ(totaux.size(), 1u);
  // The 13 tax years: 2020 before completion, neither rent nor charges, ten
  // months let and charged in 2021 (8 250 - 1 250 - 250 = 6 750), then
  // 11 x 8 100.
  EXPECT_EQ(totaux[0][1], "95 850");
}

// The comparison contract's rows as the free-payments study writes them.
Lignes Comparaison() {
  return {"IWPARAMVLIB|00001||010000011,Contrat",
          "IWPARAMVLIB|00002||010000011,3",
          "IWPARAMVLIB|00007||010000011,12000,2.5,2.1,1",
          "IWPARAMVLIB|00020||010000011,O,N,O",
          "IWEVOL2VLIB|00001||2020,5000,1,2,1.8,0,0,5050,60",
          "IWEVOL2VLIB|00002||2021,0,0,2,1.8,0,0,5141,61",
          "IWEVOL2VLIB|00003||2022,0,0,2,1.8,1000,950,4233,62"};
}

TEST_F(CensiBouvardReport, TheComparisonPrintsOnlyWithTheContractsRows) {
  LanceChapitre(9);
  EXPECT_FALSE(Signet("Comparatif avec l'assurance-vie;IMPSIMNLMP;10"));
  LanceChapitre(9, Comparaison());
  EXPECT_TRUE(Signet("Comparatif avec l'assurance-vie;IMPSIMNLMP;10"));
  EXPECT_TRUE(Contient("Simulation établie pour un contrat en unités de compte."));
  EXPECT_TRUE(Contient("Avec option abattement 4 600/9 200 euros sur plus-value."));
  EXPECT_TRUE(Contient("Le taux de rentabilité interne est de 2,500 %."));
  const auto annees = Bandes("15,10,25,20,20,20,20,20,20/c,c,d,d,d,d,d,d,d");
  ASSERT_EQ(annees.size(), 3u);
  // A year without payment or withdrawal leaves those columns blank.
  EXPECT_EQ(annees[1], (std::vector<std::string>{"2021", "61", " ", " ", "2,00", "1,80", " ", " ", "5 141"}));
}

}  // namespace
}  // namespace velmora
