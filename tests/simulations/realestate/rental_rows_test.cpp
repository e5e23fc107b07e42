#include "simulations/realestate/rental_rows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "common/scripted_host_support.h"
#include "simulations/realestate/rental_fixture.h"
#include "simulations/realestate/rental_print_job.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

constexpr const char* kJob = "20261214120000";

class LignesEtudeLocativeTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    for (const char* f : {"PRODUITS", "CLIENT", "CLIPART", "BARIMPOT", "PARAMIR", "IMPOTS", "ENFANT"})
      ChargeEchantillon(f);
    ReinitialiseCalculsImpression();
  }
  void TearDown() override {
    ReinitialiseCalculsImpression();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  // The wizard's three entries for one study, as its data collection calls them.
  static void Imprime(const std::string& cle, const std::string& job = kJob) {
    EcritEnteteImpSimAcquisImmoRF(cle, 1, job, "OOOOOOOO");
    EcritParametresSimAcquisImmoRF(cle, job);
    EcritFiscaliteSimAcquisImmoRF(cle, job);
  }
  static std::string Joint(const std::vector<std::string>& lignes) {
    std::string t;
    for (const std::string& l : lignes) t += l + "\n";
    return t;
  }
};

TEST_F(LignesEtudeLocativeTest, TheDemoStudyMatchesItsGoldenDump) {
  Imprime(testing::kCleMartin);
  const std::string ecrit = Joint(testing::LignesInterfa(kJob));
  const std::string chemin =
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/pinel_study_rf.txt";
  if (std::getenv("VELMORA_REGENERATE_GOLDEN")) {
    std::ofstream(chemin, std::ios::binary) << ecrit;
    GTEST_SKIP() << "golden file written";
  }
  std::ifstream f(chemin, std::ios::binary);
  ASSERT_TRUE(f) << chemin;
  const std::string attendu{std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  EXPECT_EQ(ecrit, attendu);
}

TEST_F(LignesEtudeLocativeTest, TheDemoStudyWritesEveryYearOfEachTable) {
  Imprime(testing::kCleMartin);
  std::map<std::string, int> lignes;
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

TEST_F(LignesEtudeLocativeTest, PrintingTwiceGivesTheSameRows) {
  Imprime(testing::kCleMartin);
  const auto premiere = testing::LignesInterfa(kJob);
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
  const Cas cas[] = {
      {"unknown sequence", testing::CleEtude("010000013", "002"), kJob, true},
      {"a prefix of the study key", testing::kCleMartin.substr(0, 20), kJob, false},
      {"empty key", "", kJob, false},
      {"short job key", testing::kCleMartin, "2026121412", false},
  };
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote("");
    Imprime(c.cle, c.job);
    EXPECT_TRUE(testing::LignesInterfa(c.job).empty()) << c.nom;
    const std::vector<std::string> attendu =
        c.message ? std::vector<std::string>{"ERREUR,La simulation VELMOR00        010000013002 est "
                                             "introuvable."}
                  : std::vector<std::string>{};
    EXPECT_EQ(hote.Commands(), attendu) << c.nom;
  }
}

}  // namespace
}  // namespace velmora
