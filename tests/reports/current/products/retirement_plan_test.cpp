// The Madelin and PERP studies: the person's activity and the margins, the
// law text's two pages, the tax-effect table and chart, the account and
// annuity tables with their sentences, and the reinvestment chapters with
// the annuities realigned on the retirement age.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/madelin_report.h"
#include "reports/current/products/perp_report.h"
#include "reports/current/products/register.h"
#include "reports/current/products/retirement_plan_fixture.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

// Jean DUPONT retires at 62; his own periods say he is a craftsman; the
// other persons' periods feed the activity scan's table.
const char kFoyerPlans[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
    14 = 1
    20 = 62
    67 = M. DUPONT Jean
records PERIOCLI
  record
    1 = DU0000011
    2 = 07000
    3 = 19990101
    5 = N
  record
    1 = DU0000011
    2 = 08000
    3 = 20050101
    5 = O
  record
    1 = AB0000011
    2 = 06000
    3 = 20010101
    5 = O
  record
    1 = AB0000011
    2 = 11000
    3 = 20050101
    5 = O
  record
    1 = AB0000011
    2 = 09000
    3 = 20100101
    5 = O
  record
    1 = AC0000011
    2 = 06000
    3 = 20010101
    5 = O
  record
    1 = AD0000011
    2 = 08000
    3 = 20010101
    5 = N
  record
    1 = AD0000011
    2 = 08000
    3 = 20020101
    5 = O
    10 = SOC00001
  record
    1 = AE0000012
    2 = 08000
    3 = 20010101
    5 = O
  record
    1 = AF0000011
    2 = 10000
    3 = 20010101
    5 = O
records PROFES
  record
    1 = 08
    2 = 000
    3 = Artisan
records MADELIN
  record
    1 = DU0000011
    9 = 0.045 0 0 0 0 0
)";

class RetirementPlans : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    Charge(kFoyerPlans);
    TraceRapportCourante->paragraphe = [this](const std::string& t) { paragraphes.push_back(t); };
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  // One chapter of a study (its flag field), on the rows of a producer's
  // dump; the person studied is named by the identity row.
  template <class Etude>
  void Chapitre(int champ, std::vector<std::string> dump, const std::string& personne = "DU0000011") {
    Recommence();
    paragraphes.clear();
    const bool perp = std::is_same_v<Etude, Timp_SimPERP_V2>;
    const std::string code = perp ? "IMPPERP" : "IMPMADEL";
    std::string flags = code + ",1,N";
    for (int c = 3; c <= 9; ++c) flags += c == champ ? ",O" : ",N";
    dump.insert(dump.begin(), "IWNUMCLI|||" + personne);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    Imprime<Etude>(code, flags);
  }
  std::vector<std::vector<std::string>> Donnees() const { return testing::RangeesDonnees(trace); }
  std::vector<std::string> Libelles() const { return testing::LibellesParametres(trace); }
  std::string ValeurParametre(const std::string& libelle) const {
    return testing::ValeurParametreTrace(trace, libelle);
  }
  bool Dit(const std::string& debut) const {
    return std::any_of(paragraphes.begin(), paragraphes.end(),
                       [&](const std::string& p) { return p.rfind(debut, 0) == 0; });
  }
  std::vector<std::string> paragraphes;
};

TEST_F(RetirementPlans, ActivityScanKeepsTheFirstOwnCurrentSelfEmployedPeriod) {
  struct Cas {
    const char* personne;
    const char* code;
  } cas[] = {
      {"DU0000011", "08000"},  // a former period, then the current one
      {"AB0000011", "09000"},  // current 06000 and 11000 are skipped
      {"AC0000011", ""},       // no current period coded 07 to 10
      {"AD0000011", ""},       // only a company period is current
      {"AE0000011", ""},       // the partner's current period is not this person's
      {"AF0000011", "10000"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.personne);
    EXPECT_EQ(CodeActiviteMadelin(c.personne), c.code);
  }
}

TEST_F(RetirementPlans, ProfessionSentenceElidesBeforeAVowel) {
  struct Cas {
    const char* civilite;
    const char* nom;
    const char* profession;
    const char* phrase;
  } cas[] = {
      {"1", "DUPONT", "Artisan   ",
       "Monsieur Jean DUPONT, vous exercez actuellement en qualité d'artisan."},
      {"2", "DUPONT", "Commerçant",
       "Madame Jean DUPONT, vous exercez actuellement en qualité de commerçant."},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PhraseProfessionMadelin(c.civilite, "  Jean ", c.nom, c.profession), c.phrase);
}

TEST_F(RetirementPlans, MarginsChapterNamesTheActivityAndCumulatesTheContributions) {
  struct Cas {
    const char* retraite;
    const char* prevoyance;
    bool ligne;
  } cas[] = {{"0.7", "0.7", false}, {"0.8", "0.8", true}, {"", "", false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.retraite) + "+" + c.prevoyance);
    std::vector<std::string> dump = {"IWTOTMADELI1|1||Retraite,1000,9000,8000",
                                     "IWTOTMADELI1|2||Prévoyance,0,2000,2000"};
    if (*c.retraite) dump.push_back(std::string("IWRETMADELI1|4||x,") + c.retraite);
    if (*c.prevoyance) dump.push_back(std::string("IWPREMADELI1|3||x,") + c.prevoyance);
    Chapitre<Timp_SimMad_V2>(4, dump);
    EXPECT_TRUE(Dit("Monsieur Jean DUPONT, vous exercez actuellement en qualité d'artisan."));
    EXPECT_EQ(Dit("Le cumul de vos cotisations 'Madelin' actuelles s'élève à : 2 euros"), c.ligne);
    // Label, legal limit, current contributions, margin.
    EXPECT_EQ(Donnees(), (std::vector<std::vector<std::string>>{
                             {"Retraite", "9 000", "1 000", "8 000"},
                             {"Prévoyance", "2 000", "", "2 000"}}));
    EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), "MONTANT|120;"),
              trace.elements.end());
  }
}

TEST_F(RetirementPlans, MarginsChapterWithoutACurrentActivityNamesNoProfession) {
  Chapitre<Timp_SimMad_V2>(4, {}, "DU0000012");
  EXPECT_FALSE(Dit("Monsieur")) << (paragraphes.empty() ? "" : paragraphes[0]);
  EXPECT_TRUE(Donnees().empty());
  EXPECT_EQ(trace.RangeesDeStyle("FBG").size(), 1u);
}

TEST_F(RetirementPlans, LawTextPrintsTwoPagesWithTheSameOutlineEntry) {
  Chapitre<Timp_SimMad_V2>(3, {});
  EXPECT_EQ(std::count(signets.begin(), signets.end(), "Texte de loi;IMPMADEL;2"), 2);
  int pages = 0;
  for (const auto& page : canevas.Pages()) pages += page.items.empty() ? 0 : 1;
  EXPECT_EQ(pages, 2);
  EXPECT_EQ(TexteLoiMadelin().front(),
            "Extrait  de  la  loi  n°  94-126  du  11  février  1994  relative  à");
}

TEST_F(RetirementPlans, TheMadelinStudyHasNoPepChapter) {
  Recommence();
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump({"IWNUMCLI|||DU0000011",
                                         "IWREINV_PEP1|1||2024,45,450,1000,100,10,110"},
                                        &erreur))
      << erreur;
  Imprime<Timp_SimMad_V2>("IMPMADEL", "IMPMADEL,1,N,N,N,N,N,N,N,N,O");
  for (const std::string& e : trace.elements) EXPECT_NE(e.rfind("Titre|", 0), 0u) << e;
  EXPECT_TRUE(Donnees().empty());
}

TEST_F(RetirementPlans, TaxEffectTableAndChartOfEachStudy) {
  const std::vector<std::string> madelin = {"IWTABMADELI1|1||1500,0.30,4000,3550,450,1050",
                                            "IWTABMADELI1|2||3000,0,4000,3100,900,2100"};
  Chapitre<Timp_SimMad_V2>(5, madelin);
  EXPECT_EQ(Donnees(), (std::vector<std::vector<std::string>>{
                           {"1 500", "30,00", "4 000", "3 550", "450", "1 050"},
                           {"3 000", "", "4 000", "3 100", "900", "2 100"}}));
  ASSERT_EQ(trace.scripts.size(), 1u);
  const std::vector<std::string>& g = trace.scripts[0];
  const std::vector<std::string> points = {"#VALEURS=#1 450", "#ETIQUETTES=1 500",
                                           "#VALEURS=#1 900", "#ETIQUETTES=3 000"};
  for (const std::string& p : points)
    EXPECT_NE(std::find(g.begin(), g.end(), p), g.end()) << p;
  EXPECT_NE(std::find(g.begin(), g.end(), "#POLICES=FONT=Times New Roman"), g.end());

  // The PERP prints the first two cells as amounts too.
  Chapitre<Timp_SimPERP_V2>(5, {"IWTABPERP1|1||1500,30,4000,3550,450,1050"});
  EXPECT_EQ(Donnees(), (std::vector<std::vector<std::string>>{
                           {"1 500", "30", "4 000", "3 550", "450", "1 050"}}));

  // No rows: headings, bands and closing rows, a chart without a value.
  Chapitre<Timp_SimMad_V2>(5, {});
  EXPECT_TRUE(Donnees().empty());
  EXPECT_EQ(trace.RangeesDeStyle("THG").size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("TBAN6").size(), 1u);
  ASSERT_EQ(trace.scripts.size(), 1u);
  for (const std::string& l : trace.scripts[0]) EXPECT_EQ(l.rfind("#VALEURS", 0), std::string::npos);
}

TEST_F(RetirementPlans, ChartLabelsAreCleanedAndCut) {
  // A label can neither start a command of its own nor run past the line.
  Chapitre<Timp_SimMad_V2>(5, {"IWTABMADELI1|1||12345678901234567890123456789012345,0.3,0,0,5,0",
                               "IWTABMADELI1|2||1\r\nFIN=!,0.3,0,0,5,0"});
  for (const std::string& l : trace.scripts.at(0)) {
    if (l.rfind("#ETIQUETTES=", 0) == 0) {
      EXPECT_LE(l.size(), 42u) << l;
    }
  }
  EXPECT_EQ(std::count(trace.scripts[0].begin(), trace.scripts[0].end(), "FIN=!"), 1);
}

TEST_F(RetirementPlans, AccountTableTotalsAndParameterLines) {
  Chapitre<Timp_SimMad_V2>(6, {"IWPARAMMADE1|1||5000,0.04,0.02,0.035,20,0,0.00004,0.006,0.015",
                               "IWEVOLCPTMA1|1||45,5000,4800,5000,4800,30,1500,3500,4850",
                               "IWEVOLCPTMA1|2||46,5100,4896,5000,4800,30,1500,3500,9900"});
  const std::vector<std::string> l = Libelles();
  EXPECT_EQ(std::count(l.begin(), l.end(), "Frais précomptés"), 0);  // 0.00004 at 4 decimals
  EXPECT_EQ(ValeurParametre("Frais de gestion annuels"), "0,60 %");
  EXPECT_EQ(ValeurParametre("Durée des versements"), "20 ans");
  EXPECT_EQ(ValeurParametre("Cotisation Madelin souhaitée"), "5 000 €");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  // Sums of cells 1, 3, 6, 7; the savings of the last year, not a sum.
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" ", "10 100", " ", "10 000", " ", " ",
                                                       "3 000", "7 000", "9 900"}));
  EXPECT_TRUE(Dit("Pour l'année en cours, l'économie d'impôt sur le revenu réalisée étant de "
                  "1 500 euros, le montant réel de la cotisation Madelin n'est plus que de "
                  "3 500 euros."));

  // The PERP: first payment line, and its yield alone: the plan bears no
  // yearly levies and its account grows at that yield, whatever net yield
  // the row carries.
  struct Cas {
    const char* brut;
    const char* net;
    const char* ligne;
  } cas[] = {{"0.036", "0.0355", "3,60 %"}, {"0.035", "0.025", "3,50 %"}};
  for (const Cas& c : cas) {
    Chapitre<Timp_SimPERP_V2>(
        6, {std::string("IWPARAMPERP1|1||5000,0.04,0.02,") + c.brut +
                ",20,0,0.0001,0,0.015,0,1200," + c.net});
    EXPECT_EQ(ValeurParametre("Hypothèse rendement annuel moyen"), c.ligne);
    EXPECT_EQ(ValeurParametre("Montant du premier arrérage"), "1 200 €");
    EXPECT_EQ(ValeurParametre("Frais précomptés"), "0,01 %");
    EXPECT_EQ(ValeurParametre("Frais de gestion annuels"), "<absent>");
    EXPECT_EQ(signets.back(), "Evolution du PERP;IMPPERP;5");
  }
}

TEST_F(RetirementPlans, AccountTableTotalsRoundToTheNearestEuro) {
  // Cells in cents: 882.40 + 865.40 = 1 747.80 of savings prints 1 748,
  // not 1 747 cut; the constant premiums and the costs likewise.
  Chapitre<Timp_SimMad_V2>(6, {"IWPARAMMADE1|1||3000,0.03,0,0.03,2,0,0,0,0.02",
                               "IWEVOLCPTMA1|1||56,3000,2910,2941.18,2852.94,30,882.40,2058.60,2997",
                               "IWEVOLCPTMA1|2||57,3000,2910,2883.51,2797.01,30,865.40,2018.11,6085"});
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" ", "6 000", " ", "5 825", " ", " ",
                                                       "1 748", "4 077", "6 085"}));
}

TEST_F(RetirementPlans, ParameterLinesNeverLeaveALabelBare) {
  // Zero fees and indexation print 0; a first annuity not yet known has no
  // line at all.
  struct Cas {
    bool perp;
    const char* ligne;
  } cas[] = {{false, "IWPARAMMADE1|1||3000,0,0,0.03,8,0,0,0,0.02"},
             {true, "IWPARAMPERP1|1||3000,0,0,0.03,8,0,0,0,0.02,0,0,0.025"}};
  for (const Cas& c : cas) {
    if (c.perp)
      Chapitre<Timp_SimPERP_V2>(6, {c.ligne});
    else
      Chapitre<Timp_SimMad_V2>(6, {c.ligne});
    EXPECT_EQ(ValeurParametre("Indexation des cotisations"), "0,00 %") << c.ligne;
    EXPECT_EQ(ValeurParametre("Frais sur cotisations annuelles"), "0,00 %") << c.ligne;
    EXPECT_EQ(ValeurParametre("Montant du premier arrérage"), "<absent>") << c.ligne;
    EXPECT_EQ(ValeurParametre("Hypothèse rendement annuel moyen").substr(0, 6), "3,00 %");
  }
}

TEST_F(RetirementPlans, RevaluationSentenceOfEachStudy) {
  struct Cas {
    bool perp;
    const char* base;
    const char* code;
    const char* phrase;  // empty: none
  } cas[] = {
      {false, "0.03", "4",
       "Les rentes calculées à partir du taux technique à 1,50 % seront revalorisées de la "
       "différence entre 3,00 % et 1,50 %, soit 1,50 %."},
      {false, "0.015", "4", ""},
      {false, "0.01", "4", ""},  // Madelin prints only a positive difference
      {false, "0.05", "7", ""},  // Madelin codes stop at 6
      {true, "0.05", "7",
       "Les rentes calculées à partir du taux technique à 3,00 % seront revalorisées de la "
       "différence entre 5,00 % et 3 %, soit 2,00 %."},
      {true, "0.02", "8",
       "Les rentes calculées à partir du taux technique à 3,50 % seront revalorisées de la "
       "différence entre 2,00 % et 3,50 %, soit -1,50 %."},
      {true, "0.02", "1", ""},
      {true, "0.02", "9", ""},
      {true, "0.02", "", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.perp ? "PERP " : "Madelin ") + c.base + " " + c.code);
    const std::string ligne = std::string(c.perp ? "IWEVOLRENPE1" : "IWEVOLRENMA1") +
                              "|1||63,4000,4000,3900,600,3300,3300," + c.base + ",2," + c.code;
    if (c.perp)
      Chapitre<Timp_SimPERP_V2>(7, {ligne});
    else
      Chapitre<Timp_SimMad_V2>(7, {ligne});
    EXPECT_EQ(Dit("Les rentes calculées"), *c.phrase != 0);
    if (*c.phrase) {
      EXPECT_TRUE(Dit(c.phrase)) << paragraphes.front();
    }
    EXPECT_EQ(ValeurParametre("Réversibilité"), "Rente réversible à 60 %");
  }
  Chapitre<Timp_SimMad_V2>(7, {"IWEVOLRENMA1|1||63,4000,4000,3900,600,3300,3300,0.02,0,4"});
  EXPECT_EQ(ValeurParametre("Réversibilité"), "Rente ");
  EXPECT_EQ(ValeurParametre("Montant du premier arrérage"), "3 900 €  (euros constants)");
}

TEST_F(RetirementPlans, CapitalReinvestmentSentences) {
  struct Cas {
    bool perp;
    std::vector<std::string> dump;
    const char* memoire;
    const char* contrat;
  } cas[] = {
      {false,
       {"IWREINVMADE1|1||45,450,455,0,455,5000.4,5000.4",
        "IWREINVMADE1|2||46,450,920,0,920,5000,4999.9",
        "IWREINVMAD11|||0.03,0.025,N"},
       "Pour mémoire, le total des cotisations réellement versées s'élève à 10 000 €.",
       " en euros, avec au terme une sortie en capital. Les frais de cotisation sont de 3,00 % "
       "et le rendement annuel net moyen est de 2,50 %."},
      {true,
       {"IWREINVPERP1|1||45,450,455,0,455,5000,4900", "IWREINPET1|||0.03,0.025,O"},
       "Pour mémoire, le total des cotisations réellement versées s'élève à 5 000 euros, soit "
       "4 900 euros constants.",
       " en unités de compte, avec au terme une sortie en capital. Les frais de cotisation sont "
       "de 3,00 % et le rendement annuel net moyen est de 2,50 %."},
      {true, {}, "Pour mémoire, le total des cotisations réellement versées s'élève à .",
       " en euros, avec au terme une sortie en capital. Les frais de cotisation sont de 0,00 % "
       "et le rendement annuel net moyen est de 0,00 %."},
  };
  for (const Cas& c : cas) {
    if (c.perp)
      Chapitre<Timp_SimPERP_V2>(8, c.dump);
    else
      Chapitre<Timp_SimMad_V2>(8, c.dump);
    EXPECT_TRUE(Dit(c.memoire)) << paragraphes.at(0);
    EXPECT_TRUE(Dit(std::string("Les économies d'impôt générées par les cotisations sont "
                                "réinvesties en fin d'année sur un contrat d'assurance-vie") +
                    c.contrat))
        << paragraphes.at(1);
  }
}

TEST_F(RetirementPlans, AnnuityReinvestmentShowsTheFirstAnnuityAtTheRetirementAge) {
  // Years 2024 to 2069, ages 45 to 90; row k carries the k-th annuity year.
  std::vector<std::string> dump = {"IWREINV_AVR1|||10000,2.5,N"};
  for (int k = 1; k <= 46; ++k)
    dump.push_back("IWREINV_AV1|" + std::to_string(k) + "||" + std::to_string(2023 + k) + "," +
                   std::to_string(44 + k) + ",450," + std::to_string(1000 * k) + "," +
                   std::to_string(100 * k) + "," + std::to_string(10 * k) + "," +
                   std::to_string(110 * k));
  Chapitre<Timp_SimMad_V2>(9, dump);
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 46u);
  // Year, age, reinvested, savings, contract, Madelin, both, running total.
  EXPECT_EQ(d[0], (std::vector<std::string>{"2024", "45", "450", "1 000", "", "", "", ""}));
  EXPECT_EQ(d[17], (std::vector<std::string>{"2041", "62", "450", "18 000", "10", "100", "110",
                                             "110"}));
  EXPECT_EQ(d[18], (std::vector<std::string>{"2042", "63", "450", "", "20", "200", "220", "330"}));
  EXPECT_EQ(d[45][1], "90");
  EXPECT_EQ(d[45][6], "3 190");
  EXPECT_TRUE(Dit("Pour mémoire, le total des cotisations réellement versées s'élève à 10 000 €."));
  // The Madelin contract's own fee, and the currency wording.
  EXPECT_TRUE(Dit("Les économies d'impôt générées par les cotisations sont réinvesties en fin "
                  "d'année sur un contrat d'assurance-vie en euros. Au terme, celui-ci sera "
                  "transformé en rente viagère. Les frais de cotisation sont de 4,50 % et le "
                  "rendement annuel net moyen est de 2,50 %."))
      << paragraphes.at(1);
}

TEST_F(RetirementPlans, PerpAnnuityReinvestmentTakesTheUnitLinkedFlagOfTheContract) {
  const std::string phrase =
      "Les économies d'impôt générées par les cotisations sont réinvesties en fin d'année sur "
      "un contrat d'assurance-vie en unités de compte. Au terme, celui-ci sera transformé en "
      "rente viagère. Les frais de cotisation sont de 2,00 % et le rendement annuel net moyen "
      "est de 3,10 %.";
  Chapitre<Timp_SimPERP_V2>(9, {"IWREINPET1|||0.03,0.025,O", "IWREINPEAVR1|||8000,3.1,N",
                                "IWPERPTAUX1|||0.02"});
  EXPECT_TRUE(Dit(phrase)) << paragraphes.at(1);
  EXPECT_TRUE(Dit("Pour mémoire, le total des cotisations réellement versées s'élève à 8 000 €."));
  // No summary row: the fee row is not read.
  Chapitre<Timp_SimPERP_V2>(9, {"IWPERPTAUX1|||0.02"});
  EXPECT_TRUE(Dit("Pour mémoire, le total des cotisations réellement versées s'élève à ."));
  EXPECT_TRUE(Dit("Les économies d'impôt générées par les cotisations sont réinvesties en fin "
                  "d'année sur un contrat d'assurance-vie en euros. Au terme, celui-ci sera "
                  "transformé en rente viagère. Les frais de cotisation sont de 0,00 % et le "
                  "rendement annuel net moyen est de 0,00 %."));
}

TEST_F(RetirementPlans, RealignmentKeepsNoSlotPastNinetyAndKeepsRowsPastTheCapacity) {
  auto ligne = [](int age, int rente) {
    return LigneProduitDeTexte("2024," + std::to_string(age) + ",100,500," +
                                   std::to_string(rente) + ",1," + std::to_string(rente + 1),
                               0);
  };
  // Retirement age 0: every row shows the annuity of its own rank; the row
  // of 91 has no slot, so its annuities are empty and the total repeats.
  std::vector<LigneProduit> lignes = {ligne(89, 10), ligne(90, 20), ligne(91, 30), ligne(92, 40)};
  std::vector<LigneReinvestissementRente> r = RealigneRentesReinvesties(lignes, 0, 99);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].epargne, "");
  EXPECT_EQ(r[1].rentePlan, "20");
  EXPECT_EQ(r[1].cumul, "32");
  EXPECT_EQ(r[2].rentePlan, "");
  EXPECT_EQ(r[2].rentesTotal, "");
  EXPECT_EQ(r[2].cumul, "32");
  EXPECT_TRUE(trace.anomalies.empty());

  // A retirement age above every row: savings everywhere, no annuity.
  r = RealigneRentesReinvesties(lignes, 95, 99);
  for (const auto& l : r) {
    EXPECT_EQ(l.epargne, "500");
    EXPECT_EQ(l.cumul, "");
  }

  // More rows than the producer's slots: all kept, and said.
  lignes.clear();
  for (int i = 0; i < 101; ++i) lignes.push_back(ligne(40 + i % 50, i + 1));
  r = RealigneRentesReinvesties(lignes, 40, 99);
  EXPECT_EQ(r.size(), 101u);
  EXPECT_EQ(r[100].rentePlan, "101");
  EXPECT_EQ(trace.anomalies.size(), 1u);
}

TEST_F(RetirementPlans, DeductionCeilingsListTheWrittenRowsUnderThePersonsName) {
  Chapitre<Timp_SimPERP_V2>(4, {"IWRESPERP1|1||Revenus,40000", "IWRESPERP1|2||Plafond,4000",
                                "IWRESPERP1|4||Cotisations,1000", "IWRESPERP1|5||Disponible,3000",
                                "IWRESPERP1|6||Report,0"});
  EXPECT_EQ(Donnees(), (std::vector<std::vector<std::string>>{{"Revenus", "40 000"},
                                                              {"Plafond", "4 000"},
                                                              {"Cotisations", "1 000"},
                                                              {"Disponible", "3 000"},
                                                              {"Report", ""}}));
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "Titre|SIMULATION PERP ; Plafond global de déduction   ( M. DUPONT Jean );"
                      "DIVUVA"),
            trace.elements.end());
  // A person without a record: blanks between the parentheses.
  Chapitre<Timp_SimPERP_V2>(4, {"IWRESPERP2|3||Dépassement,500"}, "DU0000012");
  EXPECT_EQ(Donnees(), (std::vector<std::vector<std::string>>{{"Dépassement", "500"}}));
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "Titre|SIMULATION PERP ; Plafond global de déduction   (  );DIVUVA"),
            trace.elements.end());
}

TEST_F(RetirementPlans, TheWizardPrintsBothStudiesByTheirPrintCodes) {
  ReinitialiseClassesImpression();
  RegisterProductReports();
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(
      {"IWNUMCLI|||DU0000011", "IWRESPERP1|1||Revenus,40000",
       "IWEVOLCPTMA1|1||45,5000,4800,5000,4800,30,1500,3500,4850",
       "IWEVOLCPTPE1|1||45,5000,4800,5000,4800,30,1500,3500,4850"},
      &erreur))
      << erreur;
  EXPECT_EQ(ImprimeParCode("IMPPERP", "IMPPERP,1,O,N,O,N,O,N,N,N"), "Timp_SimPERP_V2");
  EXPECT_EQ(ImprimeParCode("IMPMADEL", "IMPMADEL,1,O,O,N,N,O,N,N,N"), "Timp_SimMad_V2");
  EXPECT_EQ(CodeDossierCourant, "DU0000011");
  const std::string pdf = EcritPdf("products_retirement_plans");
  const std::string texte = Utf8ToCp1252(testing::RunCommand("pdftotext '" + pdf + "' -"));
  for (const char* attendu : {"Plafond global de déduction", "Évolution du compte Madelin",
                              "Évolution du PERP", "Texte de loi"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu;
}

}  // namespace
}  // namespace velmora
