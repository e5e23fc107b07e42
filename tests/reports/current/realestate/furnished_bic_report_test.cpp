// The furnished-letting study report ("IMPSIMNBIC") on the demo study's
// producer rows (the furnished simulation's golden dump), with rows dropped
// or added per case: the goldens of the whole study, then the rules a reader
// checks by hand (loan tables, page breaks, the summary, the balance's pie).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/furnished_bic_report.h"
#include "reports/current/realestate/furnished_bic_fixture.h"
#include "reports/current/realestate/register.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

using Lignes = testing::LignesEtudeBIC;
using testing::LignesDemoEtudeBIC;

const char kGoldens[] = "tests/reports/current/realestate/golden/";

class FurnishedBicReport : public testing::HarnaisEtudeBIC<Timp_SimnBIC_V2> {
 protected:
  void SetUp() override {
    testing::HarnaisEtudeBIC<Timp_SimnBIC_V2>::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::HarnaisEtudeBIC<Timp_SimnBIC_V2>::TearDown();
  }

  // Whether the pages' texts, joined line after line, hold `texte` (given
  // in the program's encoding): a sentence wrapped over lines is found.
  bool Contient(const std::string& texte) const {
    std::istringstream p(Pages());
    std::string joint;
    for (std::string l; std::getline(p, l);)
      if (l.find("| ") != std::string::npos) {
        std::string t = l.substr(l.find("| ") + 2);
        while (!t.empty() && t.back() == ' ') t.pop_back();
        joint += t + " ";
      }
    return joint.find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
  // Each page's text, from 1.
  std::vector<std::string> TextesPages() const {
    std::vector<std::string> r{""};
    std::istringstream p(Pages());
    for (std::string l; std::getline(p, l);) {
      if (l.rfind("== page ", 0) == 0)
        r.emplace_back();
      else if (r.size() > 1)
        r.back() += l + "\n";
    }
    return r;
  }
};

constexpr const char* kLargeursTresorerie = "24,24,24,24,24,25,24,24,24/c,c,c,c,c,c,c,c,c";
constexpr const char* kLargeursEmprunt = "30,30,30,30/c,c,c,c";

// The options of the parameters chapter alone, and of one other chapter.
constexpr const char* kParametres = "N,O,N,N,N,N,N";
constexpr const char* kLargeursEconomie = "24,24,24,24,24,24,24,24,24,24/c,c,c,c,c,c,c,c,c,c";

std::string Seul(int champ) {
  std::string r;
  for (int c = 2; c <= 8; ++c) r += std::string(c == 2 ? "" : ",") + (c == champ ? "O" : "N");
  return r;
}

// A loan of the study: its header row with the given payments into the
// backing contract (cells 9 and 10) and the years' payments (cell 5).
Lignes Emprunt(int numero, const std::string& adossement, const std::vector<std::string>& versements) {
  const std::string n = std::to_string(numero);
  Lignes r = {"IWSIMNBICEMP|" + n + "||010000011,emprunt in fine,20250401,100000,120,3," + adossement +
              ",0,0,1,O,3",
              "IWSIMNBICDBL|" + n + "|1|010000011,20250401,40",
              "IWSIMNBICDBL|" + n + "|2|010000011,20260101,60"};
  for (size_t i = 0; i < versements.size(); ++i)
    r.push_back("IWSIMNBICEMP|" + n + "|" + std::to_string(i + 1) + "|010000011," + std::to_string(2025 + i) +
                ",3000,0,100000," + versements[i] + ",0,0");
  return r;
}

// Each golden was read against the rows before it was accepted: every
// parameter line shows its row's value, each yearly row is one table row in
// order from 2025, the loan's schedule is its 21 yearly rows, the balance's
// lines and totals are the balance rows' (153 600 against 236 005).
TEST_F(FurnishedBicReport, TheDemoStudyPrintsAsTheWizardPrintsIt) {
  RegisterRealEstateReports();
  Charge(testing::kFoyerDupont);
  Lignes lignes = LignesDemoEtudeBIC();
  lignes.push_back("IWTYPIMP|||IMPSIMNBIC,1,O,O,O,O,O,O,O,O,O,O,");
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSIMNBIC"), "Timp_SimnBIC_V2");
  testing::CompareAvecGolden(std::string(kGoldens) + "furnished_bic_demo.pages.txt", Pages());
  testing::CompareAvecGolden(std::string(kGoldens) + "furnished_bic_demo.rtf", Rtf());
  EcritPdf("realestate_furnished_bic_demo");
}

TEST_F(FurnishedBicReport, TheChaptersPrintInTheDividersOrderWithTheirOutlineNumbers) {
  Lance("O,O,O,O,O,O,O", {"IWEVOL2VLIB|||2025,1000,1.00,2.00,1.50,0,0,1000,50",
                          "IWPARAMVLIB|20||010000011,N,N,N", "IWPARAMVLIB|2||010000011,15",
                          "IWPARAMVLIB|7||010000011,12000,2.5,2.1,1"});
  // The outline's entries of the study, a chapter's continued pages
  // repeating its own.
  Lignes sections;
  for (const std::string& s : signets)
    if (s.find(";IMPSIMNBIC;") != std::string::npos &&
        (sections.empty() || sections.back() != s.substr(s.rfind(';') + 1)))
      sections.push_back(s.substr(s.rfind(';') + 1));
  EXPECT_EQ(sections, (Lignes{"1", "2", "3", "4", "5", "6", "7"}));
  // The divider, the parameters' pages (the bases and their flows on two,
  // the loan, the current taxation: no earlier BIC, the household letting
  // nothing else), the three landscape chapters on two pages each, the
  // balance with its chart on one (the study gives no value at term: nothing
  // said of keeping the property), the comparison.
  const std::vector<bool> paysages = Paysages();
  ASSERT_EQ(paysages.size(), 13u);
  for (size_t i = 0; i < paysages.size(); ++i) EXPECT_EQ(paysages[i], i >= 5 && i <= 10) << "page " << i + 1;
}

TEST_F(FurnishedBicReport, TheParameterLinesFollowTheirRows) {
  struct Cas {
    Lignes extra;
    std::vector<Lignes> presentes;  // label and value of parameter lines
    Lignes absentes;                // labels
  };
  const Cas cas[] = {
      {{"IWSIMNBICPAR|2||010000011,B,", "IWSIMNBICPAR|16||010000011,HT", "IWSIMNBICPAR|32||010000011,N"},
       {{"Type de simulation", " L.M.N.P. "},
        {"Valeur de l'immobilier HT", "150 000 €"},
        {"Adhésion à un Centre de Gestion Agrée", "Non"}},
       {}},
      {{"IWSIMNBICPAR|2||010000011,A,Loueur,avec récupération de TVA", "IWSIMNBICPAR|24||010000011,0,1",
        "IWSIMNBICPAR|25||010000011,0", "IWSIMNBICPAR|32||010000011,X"},
       {{"Type de simulation", " Loueur Meublé Professionnel avec récupération de TVA"},
        {"Adhésion à un Centre de Gestion Agrée", "Non"}},
       {"Frais de 1er Etablissement TTC", "Montant investissement TTC"}},
      {{"IWSIMNBICPAR|2||010000011,Z,,Autre", "IWSIMNBICPAR|8||010000011,0.015",
        "IWSIMNBICPAR|27||010000011,36000", "IWSIMNBICPAR|28||010000011,20210601"},
       {{"Type de simulation", " Autre"},
        {"Evolution annuelle des biens", " 1,50 %"},
        {"Montant de la TVA remboursée", "36 000 €"},
        {"Date du remboursement", "01-06-2021"}},
       {"Evolution annuelle des revenus"}},
  };
  for (const Cas& c : cas) {
    Lance(kParametres, c.extra);
    std::vector<Lignes> lues;
    for (const auto& l : Cellules("LB/60,5,")) lues.push_back({l[0], l[2]});
    for (const Lignes& p : c.presentes)
      EXPECT_NE(std::find(lues.begin(), lues.end(), p), lues.end()) << p[0] << " " << p[1];
    for (const std::string& a : c.absentes)
      for (const Lignes& l : lues) EXPECT_NE(l[0], a);
  }
}

TEST_F(FurnishedBicReport, ThePaymentScheduleFollowsItsMarkRow) {
  struct Cas {
    Lignes extra;
    size_t annees;
    std::string total;
  };
  const Cas cas[] = {
      {{}, 0, ""},
      {{"IWSIMLMPPAV0|||010000011"}, 0, ""},
      {{"IWSIMLMPPAV0|||010000011", "IWSIMLMPPARV|1||2024,50000.4", "IWSIMLMPPARV|2||2025,50000.4"}, 2,
       "100 001"},
  };
  for (const Cas& c : cas) {
    Lance(kParametres, c.extra);
    EXPECT_EQ(Cellules("L1/20,25/").size(), c.annees);
    const auto totaux = Cellules("FMG/20,25/");
    EXPECT_EQ(totaux.size(), c.extra.empty() ? 0u : 1u);
    if (!totaux.empty()) {
      EXPECT_EQ(totaux[0][1], c.total);
    }
  }
}

TEST_F(FurnishedBicReport, TheYearlyTablesStartAtTheAcquisitionYearWhateverIsPrinted) {
  Lance(Seul(6), {"IWSIMNBICPAR|6||010000011,20310915"});
  const auto annees = Bandes(kLargeursTresorerie);
  ASSERT_EQ(annees.size(), 17u);
  EXPECT_EQ(annees.front()[0], "2031");
  EXPECT_EQ(annees.back()[0], "2047");
}

TEST_F(FurnishedBicReport, ThePaymentTotalChoosesTheLoanTablesColumns) {
  struct Cas {
    std::vector<std::string> versements;
    size_t colonnes;
  };
  const Cas cas[] = {{{"250.2", "250.2"}, 4}, {{"250.3", "250.3"}, 7}};
  for (const Cas& c : cas) {
    Lance(kParametres, Emprunt(1, "contrat,0,2,0,0", c.versements), {"IWSIMNBICEMP", "IWSIMNBICDBL"});
    const auto totaux = Cellules("FMG/" + std::string(c.colonnes == 4 ? "30," : "25,"));
    ASSERT_EQ(totaux.size(), 1u) << c.colonnes;
    EXPECT_EQ(totaux[0].size(), c.colonnes);
    // The interest's total is a whole number, its thousands apart.
    EXPECT_EQ(totaux[0][1], "6 000");
  }
}

TEST_F(FurnishedBicReport, EachLoanAfterTheFirstOpensAContinuedPage) {
  Lignes extra = Emprunt(1, "contrat,0,2,0,0", {"0"});
  const Lignes troisieme = Emprunt(3, "contrat,0,2,0,0", {"0", "0"});
  extra.insert(extra.end(), troisieme.begin(), troisieme.end());
  Lance(kParametres, extra, {"IWSIMNBICEMP", "IWSIMNBICDBL"});
  const std::vector<std::string> pages = TextesPages();
  // Divider, bases, loan 1, loan 3, current taxation (no earlier BIC).
  ASSERT_EQ(pages.size(), 6u);
  EXPECT_NE(pages[3].find("Financement"), std::string::npos);
  EXPECT_NE(pages[4].find("(suite)"), std::string::npos);
  EXPECT_NE(pages[4].find("Financement"), std::string::npos);
  // Two releases: 40 % and 60 % of 100 000.
  EXPECT_NE(pages[4].find(Cp1252ToUtf8("déblocage n° 2  le 01/01/2026 pour 60 000 €  (60 %)")), std::string::npos);
  // Loan 3's table holds its own two years; the band count runs on.
  const auto annees = Bandes(kLargeursEmprunt);
  ASSERT_EQ(annees.size(), 3u);
  EXPECT_EQ(annees[2][0], "2026");
  size_t l2 = 0;
  for (const auto& x : trace.rangees) l2 += x.descripteur == std::string("L2/") + kLargeursEmprunt;
  EXPECT_EQ(l2, 1u);
}

TEST_F(FurnishedBicReport, TheBackingContractsSentenceFollowsItsAmounts) {
  struct Cas {
    const char* adossement;
    bool phrase;
  };
  const Cas cas[] = {{"contrat mixte,0,2.5,100,10", false},
                     {"contrat mixte,0,2.5,101,0", true},
                     {"contrat mixte,0,2.5,0,11", true}};
  for (const Cas& c : cas) {
    Lance(kParametres, Emprunt(1, c.adossement, {"0"}), {"IWSIMNBICEMP", "IWSIMNBICDBL"});
    EXPECT_EQ(Contient("un adossement est prévu sous la forme d'un contrat à contrat mixte, en unité de "
                       "compte, nécessitant des versements mixtes"),
              c.phrase)
        << c.adossement << "\n"
        << Pages();
  }
}

TEST_F(FurnishedBicReport, TheCashSummarySaysWhatTheInvestorPutIn) {
  struct Cas {
    Lignes extra;
    Lignes attendu;  // label and amount of each line, the separator left out
  };
  const Cas cas[] = {
      {{"IWSIMNBICPAR|29||010000011,20000", "IWSIMNBICPAR|30||010000011,0", "IWSIMNBICPAR|27||010000011,15000",
        "IWSIMNBICPAR|31||010000011,0", "IWSIMNBICTRE|1||010000011,0,0,0,0,0,0,-5000.4,0"},
       {"Apports financiers", " 20 000 €", "Remboursement TVA", " -15 000 €", "Trésorerie immobilisée",
        " 5 000 €", "Montant total investi", " 10 000 €"}},
      {{"IWSIMNBICPAR|29||010000011,1000", "IWSIMNBICPAR|30||010000011,0", "IWSIMNBICPAR|27||010000011,0",
        "IWSIMNBICPAR|31||010000011,0", "IWSIMNBICTRE|1||010000011,0,0,0,0,0,0,3000,0"},
       {"Apports financiers", " 1 000 €", "Trésorerie immobilisée", " -3 000 €", "Gains perçus", " 2 000 €"}},
      // Nothing put in, lent or paid: no summary, whatever the refund.
      {{"IWSIMNBICPAR|29||010000011,0", "IWSIMNBICPAR|30||010000011,0", "IWSIMNBICPAR|27||010000011,15000",
        "IWSIMNBICPAR|31||010000011,0", "IWSIMNBICTRE|1||010000011,0,0,0,0,0,0,-5000,0"},
       {}},
  };
  for (const Cas& c : cas) {
    Lance(Seul(6), c.extra, {"IWSIMNBICTRE"});
    Lignes lu;
    for (const auto& l : Cellules("LB/30,60,5,20"))
      if (l[1] != "") lu.insert(lu.end(), {l[1], l[3]});
    EXPECT_EQ(lu, c.attendu);
  }
}

TEST_F(FurnishedBicReport, TheBalancesPieSharesTheFinancing) {
  Lance(Seul(7), {"IWSIMLMPBILR|1||Loyers perçus,80000", "IWSIMLMPBILR|2||Remboursement TVA,20000",
                  "IWSIMLMPBILD|1||Prix,120000"},
        {"IWSIMLMPBILR", "IWSIMLMPBILD"});
  ASSERT_EQ(trace.scripts.size(), 1u);
  Lignes tranches;
  for (const std::string& l : trace.scripts[0])
    if (l.rfind("#AJOUTEC=", 0) == 0) tranches.push_back(l.substr(0, l.rfind('+')));
  EXPECT_EQ(tranches, (Lignes{"#AJOUTEC=20000+L'investisseur (16,67 %) ", "#AJOUTEC=80000+Le locataire (66,67 %) ",
                              "#AJOUTEC=20000+Remboursement TVA (16,67 %) "}));
  const auto totaux = Cellules("FMG/40,30,10,10,40,30");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[1][0], "Financement personnel");
  EXPECT_EQ(totaux[1][1], "20 000");
}

// The rate sentence prints its decimal comma, and the flows the rate takes
// that the cash table does not show are said under it, year by year: the
// Annecy study's own funds, its VAT refund and the capital repaid at the
// end; a year with none of them is not named. No rate, no such sentence.
TEST_F(FurnishedBicReport, TheRateSaysWhatItCompoundsBesidesTheCashFlows) {
  Lignes annees = {"IWSIMLMPBILF|1||2020,20000,0,0", "IWSIMLMPBILF|2||2021,44000,36000,0"};
  for (int a = 2022; a <= 2031; ++a)
    annees.push_back("IWSIMLMPBILF|" + std::to_string(a - 2019) + "||" + std::to_string(a) + ",0,0,0");
  annees.push_back("IWSIMLMPBILF|13||2032,0,0,87254");
  const std::string flux =
      "Ce taux est celui auquel les sommes investies chaque année de 2020 à 2032 atteignent fin 2032 la "
      "valeur du bien au terme (247 902 €) : les apports (20 000 € en 2020, 44 000 € en 2021) et les "
      "capitaux restants dus (87 254 € en 2032), moins le flux de trésorerie annuel et le remboursement "
      "de TVA (36 000 € en 2021).";
  struct Cas {
    const char* taux;
    bool phrase;
  };
  for (const Cas& c : {Cas{"Le taux de rendement interne est de : 8.35%.", true}, Cas{"", false}}) {
    Lignes extra = annees;
    extra.push_back("IWSIMLMPBIL2|1||247 902");
    extra.push_back(std::string("IWSIMLMPBILA|4||") + c.taux);
    Lance(Seul(7), extra, {"IWSIMLMPBILA", "IWSIMLMPBIL2", "IWSIMLMPBILF"});
    EXPECT_EQ(Contient("Le taux de rendement interne est de : 8,35%."), c.phrase);
    EXPECT_FALSE(Contient("8.35"));
    EXPECT_EQ(Contient(flux), c.phrase);
  }
}

// Keeping the property: the value at term said whole, its revaluation's
// comma with it; a study that gives no value says nothing of keeping it.
TEST_F(FurnishedBicReport, KeepingThePropertySaysTheValueTheStudyAssumes) {
  struct Cas {
    const char* valeur;  // row 1, as the producer writes it
    const char* attendu;  // "" for no paragraph at all
  };
  const Cas cas[] = {
      {"En tenant compte d'une revalorisation annuelle de 1 %, le bien possédé est évalué au terme de "
       "l'étude à 247 902 euros.",
       "En tenant compte d'une revalorisation annuelle de 1 %, le bien possédé est évalué au terme de "
       "l'étude à 247 902 euros."},
      {"Au terme de l'étude vous posséderez un bien évalué à 202 000 euros.",
       "Au terme de l'étude vous posséderez un bien évalué à 202 000 euros."},
      {"", ""},
  };
  for (const Cas& c : cas) {
    Lance(Seul(7), {"IWSIMLMPBILR|1||Loyers perçus,1000", "IWSIMLMPBILD|1||Charges,100",
                    std::string("IWSIMLMPBILA|1||") + c.valeur, "IWSIMLMPBIL2|1||0"},
          {"IWSIMLMPBILR", "IWSIMLMPBILD", "IWSIMLMPBILA", "IWSIMLMPBIL2"});
    EXPECT_EQ(Contient("Hypothèse 1 - Conservation du bien au terme de l'étude."), *c.attendu != 0)
        << c.valeur;
    if (*c.attendu) {
      EXPECT_TRUE(Contient(c.attendu)) << c.valeur;
    }
    EXPECT_FALSE(Contient("évalué à  euros")) << c.valeur;
  }
}

TEST_F(FurnishedBicReport, ASaleAtTermPrintsOnlyWithAValueAtTerm) {
  // Without a value at term there is nothing to sell: no sale at 0 €.
  struct Cas {
    const char* valeur;  // the sale's first row, as the producer writes it
    bool vente;
  };
  for (const Cas& c : {Cas{"247 902", true}, Cas{"", false}}) {
    Lance(Seul(7),
          {"IWSIMLMPBILR|1||Loyers perçus,1000", "IWSIMLMPBILD|1||Charges,100",
           std::string("IWSIMLMPBIL2|1||") + c.valeur, "IWSIMLMPBIL2|3||-47 515",
           std::string("IWSIMLMPBIL2|5||") + (c.vente ? "200 387" : "-47 515")},
          {"IWSIMLMPBILR", "IWSIMLMPBILD", "IWSIMLMPBIL2"});
    EXPECT_EQ(Contient("Hypothèse 2 - Cession du bien au terme de l'étude."), c.vente) << c.valeur;
    EXPECT_EQ(Contient("Solde de cession"), c.vente) << c.valeur;
    EXPECT_EQ(Contient("Valeur de cession"), c.vente) << c.valeur;
  }
}

TEST_F(FurnishedBicReport, ANilTaxSavingPrintsAsZero) {
  // A letting whose result is nil every year: its result, impact and gains
  // are 0, not blanks; a household's taxable income the study does not
  // know (tax at the marginal rate) stays blank.
  struct Cas {
    const char* revenu;
    const char* attendu;
  };
  for (const Cas& c : {Cas{"105480.00", "105 480"}, Cas{"0", ""}}) {
    Lance(Seul(4), {std::string("IWSIMNBICRES|1||010000011,") + c.revenu + ",0,0.00,0,0,0,0,0,0"},
          {"IWSIMNBICRES"});
    const auto b = Bandes(kLargeursEconomie);
    ASSERT_EQ(b.size(), 1u) << c.revenu;
    EXPECT_EQ(b[0], (Lignes{"2025", c.attendu, "0", "0", "0", "0", "0", "0", "0", "0"})) << c.revenu;
    const auto totaux = Cellules("FMG/24,");
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], (Lignes{"", " ", "0", "0", "0", "0", "0", "0", "0", "0"})) << c.revenu;
  }
}

TEST_F(FurnishedBicReport, EveryReceiptAndExpensePrintsAndEightAreCharted) {
  Lignes extra;
  for (int i = 1; i <= 35; ++i) extra.push_back("IWSIMLMPBILD|" + std::to_string(i) + "||Dépense " + std::to_string(i) + ",100");
  for (int i = 1; i <= 9; ++i)
    extra.push_back("IWSIMLMPBILR|" + std::to_string(i) + "||Recette " + std::to_string(i) + ",1000");
  Lance(Seul(7), extra, {"IWSIMLMPBILR", "IWSIMLMPBILD"});
  EXPECT_EQ(Cellules("(L)").size(), 35u);
  ASSERT_EQ(trace.scripts.size(), 1u);
  size_t tranches = 0;
  for (const std::string& l : trace.scripts[0]) tranches += l.rfind("#AJOUTEC=", 0) == 0;
  EXPECT_EQ(tranches, 8u);
}

TEST_F(FurnishedBicReport, ALongTableGoesOnOnALandscapePage) {
  Lignes extra;
  for (int i = 1; i <= 45; ++i)
    extra.push_back("IWSIMNBICIMP|" + std::to_string(i) + "||010000011,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16");
  Lance(Seul(5), extra, {"IWSIMNBICIMP"});
  const std::vector<bool> paysages = Paysages();
  ASSERT_GE(paysages.size(), 3u);
  for (size_t i = 1; i < paysages.size(); ++i) EXPECT_TRUE(paysages[i]) << "page " << i + 1;
  EXPECT_NE(TextesPages()[3].find("(suite)"), std::string::npos);
  // The totals are those of the summed columns only.
  const auto totaux = Cellules("FMG/11,");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0], (Lignes{" ", "45", " ", " ", "180", " ", " ", "315", "360", "405", " ", "495", " ", " ",
                               "630", " ", " "}));
  EXPECT_EQ(Bandes("11,15,19,15,15,15,15,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c")
                .back()[0],
            "2069");
}

// A household with no furnished letting of its own has no current
// situation: the result table leaves its four heading columns (six data
// columns) out, its totals with them; one figure there keeps them all.
TEST_F(FurnishedBicReport, ResultTableLeavesOutAnEmptyCurrentSituation) {
  struct Cas {
    const char* nom;
    const char* actuelle;
    std::vector<std::string> groupes;
    std::string largeurs;
    Lignes totaux;
  };
  const Cas cas[] = {
      {"none", "0,0,0,0,0,0",
       {" ", "Investissement réalisé", "Situation future"},
       "11,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c",
       {" ", "14", "16", "18", " ", "22", " ", " ", "28", " ", " "}},
      {"a deficit carried", "0,0,0,0,0,5",
       {" ", "Situation actuelle", "Investissement réalisé", "Situation future"},
       "11,15,19,15,15,15,15,16,16,16,16,15,19,15,15,15,15/c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c,c",
       {" ", "", " ", " ", "", " ", " ", "14", "16", "18", " ", "22", " ", " ", "28", " ", " "}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    Lignes extra;
    for (int i = 1; i <= 2; ++i)
      extra.push_back("IWSIMNBICIMP|" + std::to_string(i) + "||010000011," + c.actuelle +
                      ",7,8,9,10,11,12,13,14,15,16");
    Lance(Seul(5), extra, {"IWSIMNBICIMP"});
    bool groupes = false;
    for (const auto& r : trace.rangees)
      if (r.cellules.size() > 1 && r.cellules[1] != " " && r.descripteur.find("1DG") != std::string::npos) {
        groupes = true;
        EXPECT_EQ(r.cellules, c.groupes);
      }
    EXPECT_TRUE(groupes);
    EXPECT_EQ(Bandes(c.largeurs).size(), 2u);
    const auto totaux = Cellules("FMG/11,");
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], c.totaux);
  }
}

// A total is the exact sum rounded once: one figure in every table that
// adds the same amounts, whatever each row rounds to.
TEST_F(FurnishedBicReport, TotalsAreTheExactSumsRoundedOnce) {
  Lance(Seul(4), {"IWSIMNBICRES|1||010000011,0.4,0.4,0,0,0,0,0,0,0", "IWSIMNBICRES|2||010000011,0.4,0.4,0,0,0,0,0,0,0",
                  "IWSIMNBICRES|3||010000011,0.4,0.4,0,0,0,0,0,0,0"},
        {"IWSIMNBICRES"});
  const auto totaux = Cellules("FMG/24,");
  ASSERT_EQ(totaux.size(), 1u);
  // The household's current taxable income is a level each year: no total.
  EXPECT_EQ(totaux[0][1], " ");
  // 0.4 three times prints 0 three times and totals 1.2: 1, as the note under the table says.
  EXPECT_EQ(totaux[0][2], "1");
}

TEST_F(FurnishedBicReport, TheComparisonSaysItsContractAndItsRates) {
  struct Cas {
    const char* contrat;
    const char* resultat;
    Lignes presents, absents;
  };
  const Cas cas[] = {
      {"O,O,O", "12000,2.5,0.000,1",
       {"pour un contrat en unités de compte de type DSK.", "Le taux de rentabilité interne est de 2,500 %."},
       {"Avec option abattement", "serait alors"}},
      {"N,N,O", "12000,0.00,2.1,2",
       {"Avec option abattement 4 600/9 200 euros sur plus-value.",
        "le montant net d'impôts serait de : 12 000 euros."},
       {"Le taux de rentabilité interne"}},
  };
  for (const Cas& c : cas) {
    Lance(Seul(8), {"IWEVOL2VLIB|||2025,0,1.00,2.00,1.50,0,0,1000,50",
                    std::string("IWPARAMVLIB|20||010000011,") + c.contrat, "IWPARAMVLIB|2||010000011,15",
                    std::string("IWPARAMVLIB|7||010000011,") + c.resultat});
    for (const std::string& t : c.presents) EXPECT_TRUE(Contient(t)) << t << "\n" << Pages();
    for (const std::string& t : c.absents) EXPECT_FALSE(Contient(t)) << t;
    // A year without a payment leaves the payment and fee cells blank.
    const auto annees = Cellules("L1/15,");
    ASSERT_EQ(annees.size(), 1u);
    EXPECT_EQ(annees[0][2], " ");
    EXPECT_EQ(annees[0][3], " ");
  }
}

// Every row code the report reads is one a producer of the study's job
// writes: the report reads its rows through the shared constants only, and
// each constant it uses appears in a producer's source.
TEST(FurnishedBicRows, EveryCodeTheReportReadsIsOneTheProducersWrite) {
  namespace fs = std::filesystem;
  const fs::path racine = fs::path(VELMORA_SOURCE_DIR) / "src";
  const auto lit = [](const fs::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  std::string producteurs;
  for (const char* dossier : {"simulations/furnished", "simulations/products"})
    for (const auto& e : fs::directory_iterator(racine / dossier))
      if (e.path().extension() == ".cpp") producteurs += lit(e.path());
  const std::regex constante("kLigne[A-Za-z]+");
  std::set<std::string> lues;
  for (const auto& e : fs::directory_iterator(racine / "reports/current/realestate")) {
    if (e.path().filename().string().rfind("furnished_bic_", 0) != 0) continue;
    const std::string source = lit(e.path());
    EXPECT_EQ(source.find("\"IW"), std::string::npos) << e.path() << " names a row code of its own";
    for (std::sregex_iterator i(source.begin(), source.end(), constante), fin; i != fin; ++i) lues.insert(i->str());
  }
  EXPECT_GE(lues.size(), 15u);
  for (const std::string& c : lues) EXPECT_NE(producteurs.find(c), std::string::npos) << c;
}

}  // namespace
}  // namespace velmora
