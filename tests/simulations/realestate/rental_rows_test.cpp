/*
 * Checks the rows that printing a rental study writes under a job key. A study comes from the
 * fixture's data or from record text given to Charge; the header, parameter and taxation writers
 * run on its key, and LignesInterfa reads the rows back for comparison with golden files, exact
 * texts or row counts. The tests share one job key, so a test that prints more than once deletes
 * the job's rows in between. The global work areas and the print calculations are shared state as
 * well, set up and reset around each test.
 */
#include "simulations/realestate/rental_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/conversions.h"
#include "common/scripted_host_support.h"
#include "simulations/realestate/rental_fixture.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

// Fourteen characters, the full length of a job key here: the ten-character "2026121412" used
// further down prints nothing.
constexpr const char* kJob = "20261214120000";

class LignesEtudeLocativeTest : public testing::EtudesLocativesTest {
 protected:
  // The base fixture comes first, then the work areas, then the tax sample. The last call drops
  // print calculations kept from an earlier test, which would otherwise feed their figures into
  // this one.
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillonImpot();
    ReinitialiseCalculsImpression();
  }
  // Undoes SetUp in reverse: the print calculations go before the work areas are freed, and the
  // base fixture closes last.
  void TearDown() override {
    ReinitialiseCalculsImpression();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  // The wizard's three entries for one study, as its data collection calls them.
  static void Imprime(const std::string& cle, const std::string& job = kJob) {
    // The three calls take the same study key and job, so their rows end up together under one
    // job, as LignesInterfa reads them.
    EcritEnteteImpSimAcquisImmoRF(cle, 1, job, "OOOOOOOO");
    EcritParametresSimAcquisImmoRF(cle, job);
    EcritFiscaliteSimAcquisImmoRF(cle, job);
  }
  // Empty cells are kept, so positions stay true to the row: "a,,b" gives three cells, "a," gives
  // two, and an empty text gives one empty cell.
  static std::vector<std::string> Decoupe(const std::string& texte, char separateur) {
    std::vector<std::string> cellules(1);
    for (char ch : texte) {
      if (ch == separateur)
        cellules.emplace_back();
      else
        cellules.back() += ch;
    }
    return cellules;
  }
  // Each row ends with a line break, the last one included, so a golden file must end with one
  // too. No rows at all give an empty text.
  static std::string Joint(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + "\n";
    return t;
  }
};

// The oldest study: a title with a comma, works in year 1, rents, two tax
// years and two loans of its ten.
const char* const kEtudeAncienne = R"(record
  1 = VELMIR00
  3 = 010000013
  4 = 001
  13 = E
  @9 = text(8): "        "
  @32 = text(60): Studio Lyon, ancien
  @93 = text(1): K
  @95 = int16: 4
  @97 = text(8): 20010101
  @106 = text(8): 20010101
  @115 = single: 100000
  @119 = single: 8000
  @123 = single: 5000
  @223 = single: 6000
  @227 = single: 6000
  @231 = single: 6000
  @323 = single: 800
  @635 = single: 100000
  @649 = single: 2
  @653 = single: 2
  @849 = single: 45000
  @853 = single: 46000
  @2339 = single: 5100
  @2439 = text(1): 2
  @2445 = text(1): O
# An amortising loan of 80 000 in 180 monthly instalments (15 years) at
# 5.5 %, deferred 12 months.
record
  1 = VELMIR01
  3 = 010000013
  4 = 001
  13 = E
  @9 = text(8): "        "
  @32 = text(1): 2
  @34 = single: 80000
  @38 = text(8): 20010101
  @47 = int16: 180
  @49 = single: 5.5
  @2455 = text(1): 1
  @2465 = single: 2.5
  @2469 = single: 3.75
  @2623 = int16: 12
record
  1 = VELMIR02
  3 = 010000013
  4 = 001
  13 = E
  @9 = text(8): "        "
  @32 = text(1): 1
)";

TEST_F(LignesEtudeLocativeTest, EachGenerationMatchesItsGoldenDump) {
  struct Cas {
    const char* fichier;
    std::function<void()> imprime;
  };
  // The key is fields 1, @9, 3 and 4 of the record above run together: VELMIR00, eight blanks,
  // 010000013 and 001. Dropping a blank would shift the number and the sequence.
  const std::string ancienne = "VELMIR00        010000013001";
  Charge(kEtudeAncienne);
  // A fatal assertion inside a helper returns from that helper only; this check stops the test as
  // well, before it prints a study that did not load.
  ASSERT_FALSE(HasFatalFailure());
  const Cas cas[] = {
      {"pinel_study_rf.txt", [] { Imprime(testing::kCleMartin); }},
      {"pinel_study_g52.txt",
       [] {
         EcritEnteteImpSimAcquisImmoNv(testing::kCleMartin, 1, kJob, "OOOOOOOO");
         EcritParametresSimAcquisImmoNv(testing::kCleMartin, kJob);
       }},
      // Its taxation chapter apart: the report tests read the first dump as
      // the parameters chapter alone.
      {"pinel_study_g52_taxation.txt", [] { EcritFiscaliteSimAcquisImmoNv(testing::kCleMartin, kJob); }},
      {"oldest_study.txt",
       [&ancienne] {
         GenereEnteteSimAcquisImmo(ancienne, 1, kJob, "OOOOOOO");
         GenereParametresSimAcquisImmo(ancienne, kJob);
         EcritFiscaliteSimAcquisImmo(ancienne, kJob);
       }},
  };
  for (const Cas& c : cas) {
    // The cases share one job key. Without this, each dump would also hold the rows of the cases
    // before it.
    SupprimeLignesInterfa(kJob);
    c.imprime();
    const std::string ecrit = Joint(testing::LignesInterfa(kJob));
    // The path is built from the source directory, so the comparison does not depend on the
    // directory the tests are started from.
    testing::CompareAuGolden(
        std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/" + c.fichier, ecrit);
  }
}

// The oldest study's loan row gives the duration in years, as its sentence
// reads it: 180 monthly instalments are 15 years; the deferral stays in
// months.
TEST_F(LignesEtudeLocativeTest, TheOldestStudysLoanRowGivesItsDurationInYears) {
  Charge(kEtudeAncienne);
  ASSERT_FALSE(HasFatalFailure());
  SupprimeLignesInterfa(kJob);
  GenereParametresSimAcquisImmo("VELMIR00        010000013001", kJob);
  std::string ligne;
  // A row reads table, five-digit number, an empty cell, then the values separated by commas. If
  // no row matches, ligne stays empty and the comparison below fails.
  for (const std::string& l : testing::LignesInterfa(kJob))
    if (l.rfind("IWVELMIREMPR|00001||", 0) == 0) ligne = l;
  EXPECT_EQ(ligne,
            "IWVELMIREMPR|00001||010000013,emprunt amortissable,20010101,80000,15,5.5,"
            "versement unique,2.5,3.75,0,0,12");
}

TEST_F(LignesEtudeLocativeTest, TheDemoStudyWritesEveryYearOfEachTable) {
  Imprime(testing::kCleMartin);
  std::map<std::string, int> lignes;
  // Counts rows by the table name before the first bar. Asking the map for a name it lacks gives
  // 0, which is how the absence of a table is checked below.
  for (const std::string& l : testing::LignesInterfa(kJob)) ++lignes[l.substr(0, l.find('|'))];
  // DUREE 12: 13 study years, 14 rows of cash flows.
  EXPECT_EQ(lignes["IWVELMORFFON"], 13);
  EXPECT_EQ(lignes["IWVELMORIMPO"], 13);
  EXPECT_EQ(lignes["IWVELMORTRES"], 14);
  EXPECT_EQ(lignes["IWVELMOREFFM"], 1);
  EXPECT_EQ(lignes["IWVELMORBILA"], 1);
  EXPECT_EQ(lignes["IWVELMOROPT"], 1);
  EXPECT_EQ(lignes["IWPARAMVLIB"], 0);  // no side account without a yield
  // One loan: its row, then one row per calendar year it runs.
  EXPECT_EQ(lignes["IWVELMOREMPR"], 1 + 21);
}

TEST_F(LignesEtudeLocativeTest, ParameterRowsFollowTheRegime) {
  // One study variant: the record lines that set it apart, the number of the parameter row to look
  // at, and the text that row must hold.
  struct Cas {
    const char* nom;
    const char* lignes;
    int numero;
    const char* texte;  // null: no such row
  };
  const Cas cas[] = {
      {"Pinel over 12 years", "  @95 = text(1): U\n  @3396 = text(1): 3\n", 2,
       "010000013,U,U - Pinel / Denormandie avec engagement de location de 12 ans"},
      {"Pinel with another commitment", "  @95 = text(1): U\n  @3396 = text(1): 0\n", 2,
       "010000013,U,U - Pinel / Denormandie"},
      {"Loc'Avantages without intermediation", "  @95 = text(1): Z\n  @3414 = text(1): 1\n  @3422 = text(1): 2\n",
       23, "Sans intermédiation locative - Loc'Avantages 2 - 35%"},
      {"Loc'Avantages 3 needs intermediation", "  @95 = text(1): Z\n  @3414 = text(1): 1\n  @3422 = text(1): 3\n",
       23, ""},
      {"bare ownership: the IFI saving of this job", "  @95 = text(1): B\n  @3416 = byte: 10\n", 22,
       "010000013,0.00"},
      {"no IFI row for another regime", "  @95 = text(1): U\n", 22, nullptr},
  };
  // Incremented before use, so the cases take sequences 101 to 106. Three digits fit the key, and
  // no case overwrites the study of another.
  int sequence = 100;
  for (const Cas& c : cas) {
    const std::string numero = std::to_string(++sequence);
    // The cases share a ten-year study starting on 20240101; the lines of the case are appended to
    // it and set the regime and its options.
    Charge(Fiche("VELMOR00", "010000013", numero,
                 std::string("  @97 = int16: 10\n  @99 = text(8): 20240101\n  @108 = text(8): 20240101\n") +
                     c.lignes));
    SupprimeLignesInterfa(kJob);
    Imprime(testing::CleEtude("010000013", numero));
    // The number is padded to five digits, so row 2 is looked up as "IWVELMORPARA|00002||" and
    // cannot be confused with row 22 or 23.
    const std::string debut = "IWVELMORPARA|" + FormateEntier(c.numero, 5) + "||";
    std::string trouve;
    // Presence is tracked apart from the text because a row may exist and be empty, as for
    // Loc'Avantages 3; an empty trouve alone would not tell that from a missing row.
    bool present = false;
    for (const std::string& l : testing::LignesInterfa(kJob))
      if (l.rfind(debut, 0) == 0) {
        present = true;
        trouve = l.substr(debut.size());
      }
    EXPECT_EQ(present, c.texte != nullptr) << c.nom;
    if (c.texte != nullptr) {
      EXPECT_EQ(trouve, c.texte) << c.nom;
    }
  }
}

TEST_F(LignesEtudeLocativeTest, PrintingTwiceGivesTheSameRows) {
  Imprime(testing::kCleMartin);
  const auto premiere = testing::LignesInterfa(kJob);
  // The first rows must go before the second print, or the job would hold both sets. The
  // comparison then shows whether the first print left state behind that alters the second.
  SupprimeLignesInterfa(kJob);
  Imprime(testing::kCleMartin);
  EXPECT_EQ(testing::LignesInterfa(kJob), premiere);
}

TEST_F(LignesEtudeLocativeTest, AKeyThatIsNotAStoredStudyPrintsNothing) {
  struct Cas {
    const char* nom;
    std::string cle, job;
    bool message;
  };
  // Only a complete key that matches no stored study earns a message. The full key is 28
  // characters long, so the 20-character prefix stops inside the number 010000013; that one, the
  // empty key and the short job key are passed over in silence.
  const Cas cas[] = {
      {"unknown sequence", testing::CleEtude("010000013", "009"), kJob, true},
      {"a prefix of the study key", testing::kCleMartin.substr(0, 20), kJob, false},
      {"empty key", "", kJob, false},
      {"short job key", testing::kCleMartin, "2026121412", false},
  };
  for (const Cas& c : cas) {
    // A new host for each case, so the commands compared below come from that case alone.
    testing::ScriptedHostForTest hote("");
    Imprime(c.cle, c.job);
    EXPECT_TRUE(testing::LignesInterfa(c.job).empty()) << c.nom;
    // The whole command list is compared: exactly one error for the unknown study, and no command
    // at all for the other keys.
    const std::vector<std::string> attendu =
        c.message ? std::vector<std::string>{"ERREUR,La simulation VELMOR00        010000013009 est "
                                             "introuvable."}
                  : std::vector<std::string>{};
    EXPECT_EQ(hote.Commands(), attendu) << c.nom;
  }
}


// The side account: the first year's outlay is paid into the contract, the
// later surpluses drawn out net; a study without a yield writes no account.
TEST_F(LignesEtudeLocativeTest, SideAccountTakesTheOutlaysAndPaysTheSurpluses) {
  // A two-year study bought for 10000 with rents of 6000 in both years, and a side account at 2
  // and 3 percent.
  Charge(Fiche("VELMOR00", "010000013", "120",
               "  @95 = text(1): A\n  @97 = int16: 2\n  @99 = text(8): 20240101\n"
               "  @108 = text(8): 20240101\n  @117 = single: 10000\n  @249 = single: 6000\n"
               "  @253 = single: 6000\n  @2971 = text(1): 1\n  @2987 = single: 2\n  @2991 = single: 3\n"));
  Imprime(testing::CleEtude("010000013", "120"));
  std::vector<std::vector<std::string>> annees;
  std::vector<std::string> parametres;
  for (const std::string& l : testing::LignesInterfa(kJob)) {
    // The yearly values follow the last bar of the row; splitting them on commas gives the columns
    // indexed below.
    if (l.rfind("IWEVOL2VLIB|", 0) == 0) annees.push_back(Decoupe(l.substr(l.rfind('|') + 1), ','));
    if (l.rfind("IWPARAMVLIB|", 0) == 0) parametres.push_back(l);
  }
  ASSERT_EQ(annees.size(), 4u);  // DUREE + 2 years
  ASSERT_EQ(parametres.size(), 4u);
  EXPECT_EQ(parametres[1], "IWPARAMVLIB|00002||010000013,4");
  EXPECT_EQ(annees[0][0], "2024");
  EXPECT_EQ(annees[0][1], "10000");  // the purchase paid in
  EXPECT_EQ(annees[0][2], "2.00");
  EXPECT_EQ(annees[0][6], "0");
  EXPECT_EQ(annees[3][1], "1032");  // the last year's tax paid in
  // The two middle years, 2025 and 2026, bring a surplus: nothing is paid in, and the gross
  // withdrawal in column 5 must be at least the net one in column 6.
  for (int i : {1, 2}) {
    EXPECT_EQ(annees[static_cast<size_t>(i)][1], "0") << i;
    EXPECT_GT(std::stod(annees[static_cast<size_t>(i)][6]), 0) << i;  // net withdrawal
    EXPECT_GE(std::stod(annees[static_cast<size_t>(i)][5]), std::stod(annees[static_cast<size_t>(i)][6])) << i;
  }

  // The rows of the first study share the job key and would make the check below fail if they
  // stayed.
  SupprimeLignesInterfa(kJob);
  Imprime(testing::kCleMartin);
  for (const std::string& l : testing::LignesInterfa(kJob)) EXPECT_NE(l.rfind("IWPARAMVLIB", 0), 0u) << l;
}

}  // namespace
}  // namespace velmora
