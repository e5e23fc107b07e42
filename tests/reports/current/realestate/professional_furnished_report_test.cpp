// The furnished-letting study report on BERNARD's demo study (the rows its
// producer writes, as the simulation's golden dump holds them), with rows
// replaced or added per case.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/professional_furnished_report.h"
#include "reports/current/realestate/register.h"
#include "reports/current/realestate/rental_study_fixture.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using Lignes = std::vector<std::string>;
using Rangees = std::vector<std::vector<std::string>>;

const char kTousChapitres[] = "IMPSIMLMP,1,O,O,O,O,O,O,O,O";

// The demo study's rows, without its option row and without the rows
// whose code, or code and first number ("CODE|n"), `sans` names.
Lignes LignesBernard(const Lignes& sans = {}) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/lmp_bernard.txt");
  Lignes r;
  for (std::string l; std::getline(f, l);) {
    const std::string cle = testing::CleDump(l);
    bool garde = l.rfind("IWTYPIMP|", 0) != 0;
    for (const std::string& s : sans) garde = garde && s != cle && s != cle.substr(0, cle.find('|'));
    if (garde) r.push_back(l);
  }
  return r;
}

class ProfessionalFurnishedReport : public testing::RentalStudyHarness {
 protected:
  void SetUp() override {
    testing::RentalStudyHarness::SetUp();
    FixeDevise("euros");
  }
  // The demo's rows, `extra` in place of the demo's rows of their code and
  // first number, and those `sans` names left out, printed with `options`.
  void LanceLMP(const std::string& options, const Lignes& extra = {}, Lignes sans = {}) {
    Recommence();
    Charge(testing::kFoyerDupont);
    for (const std::string& l : extra) sans.push_back(testing::CleDump(l));
    Lignes lignes = LignesBernard(sans);
    lignes.push_back("IWTYPIMP|||" + options);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SimLmp_V2>("IMPSIMLMP");
  }
  // The "Titre" elements in drawing order.
  Lignes Titres() const {
    Lignes r;
    for (const std::string& e : trace.elements)
      if (e.rfind("Titre|", 0) == 0) r.push_back(e.substr(6));
    return r;
  }
  // The first cell of each band row of a table, by its data widths.
  Lignes Annees(const std::string& largeurs) const {
    Lignes r;
    for (const auto& c : Bandes(largeurs)) r.push_back(c.at(0));
    return r;
  }
  // The cells of a parameter line, by its label.
  std::vector<std::string> Parametre(const std::string& libelle) const {
    for (const auto& c : Cellules("LB/60,5,60/g,c,g"))
      if (!c.empty() && c[0] == libelle) return c;
    return {};
  }
};

constexpr char kFlux[] = "20,25,25,25/c,d,d,d";
constexpr char kFiscaliteActuelle[] = "15,15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d,d";
constexpr char kResultat[] = "15,18,18,18,18,18,18,18,18/c,d,d,d,d,d,d,d,d";
constexpr char kTresorerie[] = "20,20,20,20,25,20,25/c,d,d,d,d,d,d";

TEST_F(ProfessionalFurnishedReport, TheCompletionDateMovesTheParametersTablesButNotTheYearlyChapters) {
  const Lignes fisc = {"IWSIMLMPFISC|00001||010000031,2.5,40000,3000,0,0,0,3000,6880,9880",
                       "IWSIMLMPFISC|00002||010000031,2.5,41000,3100,0,0,0,3100,7052,10152"};
  struct Cas {
    const char* achevement;
    const char* premiere;
    bool ligneTravaux;
  };
  for (const Cas& k : {Cas{"20180101", "2018", true}, Cas{"0", "2016", false}}) {
    Lignes extra = fisc;
    extra.push_back(std::string("IWSIMLMPPARA|00007||010000031,") + k.achevement);
    LanceLMP("IMPSIMLMP,1,N,O,O,N,N,N,N,N", extra);
    EXPECT_EQ(Annees(kFlux).front(), k.premiere) << k.achevement;
    EXPECT_EQ(Annees(kFiscaliteActuelle), (Lignes{k.premiere, std::to_string(std::stoi(k.premiere) + 1)}));
    EXPECT_EQ(!Parametre("Date d'achèvement des travaux").empty(), k.ligneTravaux) << k.achevement;
    // The operating result starts at the acquisition, works or not.
    EXPECT_EQ(Annees(kResultat).front(), "2016") << k.achevement;
  }
}

TEST_F(ProfessionalFurnishedReport, TheParametersTableShowsEachValueInItsForm) {
  LanceLMP("IMPSIMLMP,1,N,O,N,N,N,N,N,N");
  const Rangees attendu = {
      {"Désignation de l'étude", ":", " LMNP meublés Lyon 3e"},
      {"Type de simulation", ":", " Loueur Meublé Non Professionnel"},
      {"Durée de l'étude", ":", " 20 ans"},
      {"Date d'acquisition", ":", "01-01-2016"},
      {"Date d'achèvement des travaux", ":", "01-01-2016"},
      {"Evolution annuelle des biens", ":", " 1,50 %"},
      {"Valeur du terrain", ":", " 60 000 €"},
      {"Valeur de l'immobilier HT", ":", " 240 000 €, amortissable sur 30 ans"},
      {"Valeur des meubles meublants HT", ":", " 20 000 €, amortissable sur 7 ans"},
      {"Frais d'acquisition", ":", " 12 000 €"},
      {"Valeur globale du bien", ":", " 300 000 €"}};
  EXPECT_EQ(Cellules("LB/60,5,60/g,c,g"), attendu);
}

TEST_F(ProfessionalFurnishedReport, TheKindOfLettingByItsLetter) {
  struct Cas {
    const char* lettre;
    const char* valeur;
  };
  for (const Cas& k : {Cas{"0", " Non désigné"}, Cas{"B", " Loueur Meublé Non Professionnel"}, Cas{"C", ""}}) {
    LanceLMP("IMPSIMLMP,1,N,O,N,N,N,N,N,N",
             {std::string("IWSIMLMPPARA|00002||010000031,") + k.lettre + ",label"});
    EXPECT_EQ(Parametre("Type de simulation"), (Lignes{"Type de simulation", ":", k.valeur})) << k.lettre;
  }
}

TEST_F(ProfessionalFurnishedReport, ARowsTotalIsRentsLessCharges) {
  LanceLMP("IMPSIMLMP,1,N,O,N,N,N,N,N,N",
           {"IWSIMLMPFLUX|00001||010000031,10000,4000", "IWSIMLMPFLUX|00002||010000031,10000.6,4000"});
  const Rangees bandes = Bandes(kFlux);
  ASSERT_EQ(bandes.size(), 21u);
  EXPECT_EQ(bandes[0], (Lignes{"2016", "10 000", "4 000", "6 000"}));
  // A decimal cell counts at its value, in the row and in the totals.
  EXPECT_EQ(bandes[1], (Lignes{"2017", "10 001", "4 000", "6 001"}));
  const Rangees total = Cellules("FMG/" + std::string(kFlux));
  ASSERT_EQ(total.size(), 1u);
  // 19 x 26 000 + 20 000.6; 21 x 4 000; 19 x 22 000 + 12 000.6.
  EXPECT_EQ(total[0], (Lignes{" ", "514 001", "84 000", "430 001"}));
}

TEST_F(ProfessionalFurnishedReport, LoanParagraphsByTheirBackingAndDeferral) {
  struct Cas {
    const char* cellules;  // cells 1 to 12
    const char* attendu;
  };
  const Cas cas[] = {
      {"emprunt amortissable,20160101,250000,15,2.5,versements combinés,3,2.5,5000,1200,0,",
       "Un emprunt amortissable d'un montant de 250 000 € sera souscrit le 01-01-2016, pour une durée de 15 "
       "ans, au taux annuel de 2,50 %. De plus, un adossement est prévu sous la forme d'un contrat à "
       "versements combinés. En prenant comme hypothèse 3,00 % de frais d'entrée, et 2,50 % de rendement "
       "annuel, il sera nécessaire d'effectuer un premier versement de 5 000 €, puis 14 versements annuels "
       "de 1 200 €."},
      {"emprunt in fine,20160101,100000,10,3,versement unique,2,3,20000,0,12,",
       "Un emprunt in fine d'un montant de 100 000 € sera souscrit le 01-01-2016, pour une durée de 10 ans, "
       "au taux annuel de 3,00 %, avec un différé d'amortissement de 12 mois.De plus, un adossement est "
       "prévu sous la forme d'un contrat à versement unique. En prenant comme hypothèse 2,00 % de frais "
       "d'entrée, et 3,00 % de rendement annuel, il sera nécessaire d'effectuer un versement initial de "
       "20 000 €."},
      {"emprunt amortissable,20160101,50000,12,2,versements successifs,0,2,0,900,0,6",
       "Un emprunt amortissable d'un montant de 50 000 € sera souscrit le 01-01-2016, pour une durée de 12 "
       "ans, au taux annuel de 2,00 %, avec une franchise de remboursement de 6 mois.De plus, un adossement "
       "est prévu sous la forme d'un contrat à versements successifs. En prenant comme hypothèse  de frais "
       "d'entrée, et 2,00 % de rendement annuel, il sera nécessaire d'effectuer 12 versements annuels de "
       "900 €."}};
  for (const Cas& k : cas) {
    LanceLMP("IMPSIMLMP,1,N,O,N,N,N,N,N,N", {std::string("IWSIMLMPEMPR|00002||010000031,") + k.cellules});
    Timp_SimLmp_V2 rapport("IMPSIMLMP", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    EXPECT_EQ(rapport.ParagraphesEmprunts(), Lignes{k.attendu});
    EXPECT_TRUE(Contient("Un emprunt")) << k.cellules;
  }
}

TEST_F(ProfessionalFurnishedReport, OnlyTheFirstThreeLoansAreWrittenAndTheirSchedulesAreSkipped) {
  Lignes extra;
  for (int n = 1; n <= 4; ++n)
    extra.push_back("IWSIMLMPEMPR|0000" + std::to_string(n) + "||010000031,emprunt amortissable,20160101," +
                    std::to_string(n) + "0000,15,2.5, ,0,0,0,0,0");
  extra.push_back("IWSIMLMPEMPR|00001|00001|010000031,2016,100,200");
  LanceLMP("IMPSIMLMP,1,N,O,N,N,N,N,N,N", extra);
  Timp_SimLmp_V2 rapport("IMPSIMLMP", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
  const Lignes p = rapport.ParagraphesEmprunts();
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NE(p[2].find("30 000 €"), std::string::npos);
  EXPECT_TRUE(Contient("d'un montant de 30 000 €"));
  EXPECT_FALSE(Contient("d'un montant de 40 000 €"));
}

TEST_F(ProfessionalFurnishedReport, TheOperatingResultSumsFlowsButNotTheBalancesStillToCharge) {
  LanceLMP("IMPSIMLMP,1,N,N,O,N,N,N,N,N");
  ASSERT_EQ(Bandes(kResultat).size(), 21u);
  const Rangees total = Cellules("FMG/" + std::string(kResultat));
  ASSERT_EQ(total.size(), 1u);
  // Profits with the investment: the 20 years' column of the demo.
  EXPECT_EQ(total[0], (Lignes{"", "", "", "", "", "216 234", "7 107", "", ""}));
}

TEST_F(ProfessionalFurnishedReport, ANonProfessionalLettingCarriesItsDeficitsTenYears) {
  // Only the deferred depreciation of a non-professional letting is carried
  // without limit (CGI 39 C II); its operating deficits lapse after ten
  // years (CGI 156 I 1 ter). A professional's carry on without limit.
  struct Cas {
    const char* lettre;
    bool dixAns;
  };
  for (const Cas& k : {Cas{"B", true}, Cas{"A", false}}) {
    LanceLMP("IMPSIMLMP,1,N,N,O,N,N,N,N,N",
             {std::string("IWSIMLMPPARA|00002||010000031,") + k.lettre + ",label"});
    EXPECT_EQ(ContientTexteJoint("Les déficits issus du résultat d'exploitation sont reportables pendant 10 ans"),
              k.dixAns)
        << k.lettre;
    EXPECT_EQ(ContientTexteJoint("Les déficits à imputer sont reportables sans limite de durée."), !k.dixAns)
        << k.lettre;
  }
}

TEST_F(ProfessionalFurnishedReport, TheTaxationShowsPartsAndRatesAsRates) {
  LanceLMP("IMPSIMLMP,1,N,N,N,O,N,N,N,N",
           {"IWSIMLMPIMPO|00001||010000031,2.50,41000,30.00,0,1200,5000,46000,41.00,0,1500,6200,-1200"});
  const Rangees b = Bandes("10,8,17,9,13,16,16,17,9,13,16,16,18/c,d,d,d,d,d,d,d,d,d,d,d,d");
  ASSERT_EQ(b.size(), 21u);
  EXPECT_EQ(b[0], (Lignes{"2016", "2,5", "41 000", "30", "", "1 200", "5 000", "46 000", "41", "",
                          "1 500", "6 200", "-1 200"}));
  // The total leaves the parts and rates empty; the closing row keeps the
  // body's columns.
  const Rangees total = Cellules("FMG/10,8,17,9,13,16,16,17,9,13,16,16,18/");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0][1], "");
  EXPECT_EQ(total[0][3], "");
  // -1 200 and the demo's 2018 to 2036, a non-professional letting: the
  // income tax at 30 % and the levies on capital income, 17.2 % to the 2024
  // incomes and 18.6 % from 2025's (2018: 3 732.90 x 47.2 % = 1 762; 2031 to
  // 2036: 14 000 x 48.6 % = 6 804), 100 920 as its rows print them.
  EXPECT_EQ(total[0][12], "-102 120");
  ASSERT_FALSE(trace.rangees.empty());
  EXPECT_EQ(trace.rangees[trace.rangees.size() - 1].descripteur, "FBG");
  EXPECT_TRUE(PagesContiennent("Remarques : "));
}

TEST_F(ProfessionalFurnishedReport, TheBudgetChartsEveryYearOfTheStudyAndTheirRunningSum) {
  LanceLMP("IMPSIMLMP,1,N,N,N,N,O,N,N,N");
  EXPECT_EQ(Bandes(kTresorerie).size(), 22u);
  ASSERT_EQ(trace.scripts.size(), 1u);
  Lignes serie1, serie2;
  for (const std::string& l : trace.scripts[0]) {
    if (l.rfind("#VALEURS=#1 ", 0) == 0) serie1.push_back(l.substr(12));
    if (l.rfind("#VALEURS=#2 ", 0) == 0) serie2.push_back(l.substr(12));
  }
  ASSERT_EQ(serie1.size(), 21u);
  ASSERT_EQ(serie2.size(), 21u);
  EXPECT_EQ((Lignes{serie1[0], serie1[1], serie1[2]}), (Lignes{"-80192", "1808", "1808"}));
  // The running sum adds the exact yearly cash (-80 191,60 + 1 808,40 ...),
  // rounded once.
  EXPECT_EQ((Lignes{serie2[0], serie2[1], serie2[2]}), (Lignes{"-80192", "-78383", "-76575"}));
  EXPECT_EQ(trace.scripts[0].front(), "INIT=!");
  EXPECT_EQ(trace.scripts[0][1], "#PARAMETRES=IMPRIMESANSVOIR=1");
}

TEST_F(ProfessionalFurnishedReport, BalanceChartsByWhoPaysForTheOperation) {
  struct Cas {
    Lignes recettes, depenses;
    Lignes titres;
    std::string premiereTranche;
  };
  const Cas cas[] = {
      {{"IWSIMLMPBILR|00001||Loyers perçus,120000"},
       {"IWSIMLMPBILD|00001||Charges,150000"},
       {"Financement de l'opération"},
       "#AJOUTEC=30000+L'investisseur (20,00 %) "},
      {{"IWSIMLMPBILR|00001||Loyers perçus,150000"},
       {"IWSIMLMPBILD|00001||Charges,120000"},
       {"Répartition des recettes", "Répartition des dépenses"},
       "#AJOUTEC=150000+Le locataire (100,00 %) "}};
  for (const Cas& k : cas) {
    Lignes extra = k.recettes;
    extra.insert(extra.end(), k.depenses.begin(), k.depenses.end());
    LanceLMP("IMPSIMLMP,1,N,N,N,N,N,O,N,N", extra, {"IWSIMLMPBILR", "IWSIMLMPBILD"});
    ASSERT_EQ(trace.scripts.size(), k.titres.size()) << k.titres[0];
    for (const std::string& t : k.titres) EXPECT_TRUE(Contient(t)) << t;
    const Lignes& s = trace.scripts[0];
    const std::string tranche = s[17].substr(0, s[17].rfind('+'));
    EXPECT_EQ(tranche, k.premiereTranche);
    // The table keeps the row's own label.
    EXPECT_TRUE(Contient("Loyers perçus"));
  }
}

TEST_F(ProfessionalFurnishedReport, ResultSentencesOfTheDemoStudy) {
  LanceLMP("IMPSIMLMP,1,N,N,N,N,N,O,N,N");
  // The profits from 2018 bear the income tax and the levies on capital
  // income, 100 920 in all: 21 x 26 000 = 546 000 of rents against 100 920 +
  // 84 000 of charges + 250 000 + 52 874 of interest + 82 000 of own funds,
  // a cost of 23 794.
  EXPECT_TRUE(Contient("Le coût de l'opération sur la période s'élève à 23 794 €."));
  EXPECT_TRUE(Contient("Cependant, en tenant compte d'une revalorisation annuelle de 1,50 %, le bien"));
  EXPECT_TRUE(Contient("404 057 €."));
  // The value at term stands at the study's term, 20 years after the
  // purchase: the later rows' flows come back to it.
  EXPECT_TRUE(Contient("Le taux de rendement interne est de : 9,07 %."));
  LanceLMP("IMPSIMLMP,1,N,N,N,N,N,O,N,N", {"IWSIMLMPBILA|00001||419,404057,1.5,8.59"});
  EXPECT_TRUE(Contient("Le gain de l'opération sur la période s'élève à 419 €."));
  EXPECT_TRUE(Contient("De plus, en tenant compte d'une revalorisation annuelle de 1,50 %, le bien"));
  EXPECT_TRUE(Contient("Le taux de rendement interne est de : 8,59 %."));
  LanceLMP("IMPSIMLMP,1,N,N,N,N,N,O,N,N", {"IWSIMLMPBILA|00001||-5000,300000,0,120"});
  EXPECT_TRUE(Contient("Le coût de l'opération sur la période s'élève à 5 000 €."));
  EXPECT_TRUE(Contient("Cependant, au terme de l'étude vous possédez un bien évalué à 300 000 €."));
  EXPECT_FALSE(Contient("Le taux de rendement interne"));
}

TEST_F(ProfessionalFurnishedReport, TheComparisonPrintsOnlyWithTheContractsYears) {
  LanceLMP(kTousChapitres);
  for (const std::string& t : Titres()) EXPECT_EQ(t.find("Comparatif"), std::string::npos) << t;
  LanceLMP(kTousChapitres,
           {"IWPARAMVLIB|00001||010000031,Contrat LMP", "IWPARAMVLIB|00002||010000031,3",
            "IWPARAMVLIB|00007||010000031,12500,2.345,1.9,1", "IWPARAMVLIB|00020||010000031,N,N,O",
            "IWEVOL2VLIB|00001||1,10000,2,3,2.5,0,0,10094,50",
            "IWEVOL2VLIB|00002||2,0,0,3,2.5,2000,1900,8397,51"});
  ASSERT_FALSE(Titres().empty());
  EXPECT_EQ(Titres().back(), "SIMULATION LOUEUR EN MEUBLE ; Comparatif avec l'assurance-vie ;DIVUVA");
  EXPECT_TRUE(Contient("Simulation établie pour un contrat libellé en €."));
  EXPECT_TRUE(Contient("Avec option abattement 4 600/9 200 euros sur plus-value."));
  EXPECT_TRUE(Contient("Le taux de rentabilité interne est de 2,345 %."));
  const Rangees b = Bandes("15,10,25,20,20,20,20,20,20/c,c,d,d,d,d,d,d,d");
  ASSERT_EQ(b.size(), 2u);
  // No payment: payment and costs blank; no withdrawal: both blank.
  EXPECT_EQ(b[0], (Lignes{"1", "50", "10 000", "2,00", "3,00", "2,50", " ", " ", "10 094"}));
  EXPECT_EQ(b[1], (Lignes{"2", "51", " ", " ", "3,00", "2,50", "2 000", "1 900", "8 397"}));
}

// The demo study as the wizard prints it: class chosen by the print code,
// pages and RTF against goldens. Read against the rows before accepting:
// every parameter line is its row's, the 21 flow rows 26 000 / 4 000 /
// 22 000 from 2016 with totals 546 000 / 84 000 / 462 000, the loan's
// sentence, the yearly tables row by row, the balance's five expenses and
// one receipt with 546 000 against 569 794 and the cost of 23 794.
TEST_F(ProfessionalFurnishedReport, DemoStudyGoldens) {
  ReinitialiseClassesImpression();
  RegisterRealEstateReports();
  Recommence();
  Charge(testing::kFoyerDupont);
  Lignes lignes = LignesBernard();
  lignes.push_back(std::string("IWTYPIMP|||") + kTousChapitres);
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMLMP"), "Timp_SimLmp_V2");
  const char kGolden[] = "tests/reports/current/realestate/golden/";
  testing::CompareAvecGolden(std::string(kGolden) + "lmp_bernard.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGolden) + "lmp_bernard.rtf", Rtf());
  EcritPdf("realestate_lmp_bernard");
  ReinitialiseClassesImpression();
}

}  // namespace
}  // namespace velmora
