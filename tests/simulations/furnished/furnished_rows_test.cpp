#include "simulations/furnished/furnished_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "foundation/print_jobs/rows/furnished_rows.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/print_rows_support.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

constexpr const char* kJobNBIC = "20261214230000";
const std::string kCleMartinLignesNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011001";
const std::string kCleEtudeLignesNBIC = std::string("SIMNLM00") + std::string(8, ' ') + "010000011007";

class LignesNBICTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ChargeEchantillonImpot();
    ReinitialiseSimNBIC();
  }
  void TearDown() override {
    ReinitialiseSimNBIC();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  // A study of MARTIN's dossier (007 unless said): the lines given, then
  // loan 1 when given.
  void Stocke(const std::string& lignes, const std::string& emprunt = "",
              const std::string& sequence = "007") {
    std::string t = Fiche("SIMNLM00", "010000011", sequence, lignes);
    if (!emprunt.empty()) t += Fiche("SIMNLM01", "010000011", sequence, emprunt);
    Charge(t);
  }
  static std::vector<std::string> Lignes() { return testing::LignesInterfa(kJobNBIC); }
  static std::vector<std::string> DeCode(const std::string& code) {
    std::vector<std::string> r;
    for (const std::string& l : Lignes())
      if (l.rfind(code + "|", 0) == 0) r.push_back(l);
    return r;
  }
};

// The sample's LMNP study of MARTIN, every row the print writes.
TEST_F(LignesNBICTest, TheSampleStudyMatchesItsGoldenDump) {
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleMartinLignesNBIC, kJobNBIC);
  std::string ecrit;
  for (const std::string& l : Lignes()) ecrit += l + "\n";
  testing::CompareAuGolden(
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/nbic_martin.txt", ecrit);
  const auto entete = DeCode("IWTYPIMP");
  ASSERT_EQ(entete.size(), 1u);
  EXPECT_EQ(entete[0], "IWTYPIMP|||IMPSIMNBIC,1,O,O,O,O,O,O,O,O,O,O,");
  // The average effort once, with the computation's figure.
  EXPECT_EQ(DeCode(kLigneEffortMoyenNBIC).size(), 1u);
  EXPECT_FALSE(SimNBICChargee);
}

TEST_F(LignesNBICTest, YearlySeriesFollowTheDuration) {
  struct Cas {
    int duree;
    size_t flux, activite, impot, tresorerie;
  };
  for (const Cas c : {Cas{0, 1, 0, 1, 2}, Cas{3, 4, 3, 4, 5}}) {
    const std::string sequence = "01" + std::to_string(c.duree);
    Stocke("  @97 = int16: " + std::to_string(c.duree) +
               "\n  @95 = text(1): B\n  @99 = text(8): 20250101\n  @108 = text(8): 20250101\n"
               "  @117 = single: 100000\n  @129 = single: 5000\n  @765 = single: 1\n"
               "  @1165 = single: 40000\n  @3573 = text(1): 2\n",
           "", sequence);
    testing::ScriptedHostForTest hote("");
    PrepareImpSimNBIC(kCleEtudeLignesNBIC.substr(0, 25) + sequence, kJobNBIC);
    EXPECT_EQ(DeCode(kLigneFluxNBIC).size(), c.flux) << c.duree;
    EXPECT_EQ(DeCode(kLigneActiviteBICNBIC).size(), c.activite) << c.duree;
    EXPECT_EQ(DeCode(kLigneFiscaliteNBIC).size(), c.flux) << c.duree;
    EXPECT_EQ(DeCode(kLigneImpotNBIC).size(), c.impot) << c.duree;
    EXPECT_EQ(DeCode(kLigneResultatNBIC).size(), c.impot) << c.duree;
    EXPECT_EQ(DeCode(kLigneTresorerieNBIC).size(), c.tresorerie) << c.duree;
    EXPECT_EQ(DeCode(kLigneEffortNBIC).size(), c.tresorerie) << c.duree;
    EXPECT_EQ(DeCode(kLigneEffortMoyenNBIC).size(), 1u) << c.duree;
  }
}

TEST_F(LignesNBICTest, EmptyTablesWriteNoRows) {
  Stocke("  @97 = int16: 5\n  @95 = text(1): B\n  @99 = text(8): 20250101\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_TRUE(DeCode(kLigneFluxNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneFiscaliteNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneDeficitsBICNBIC).empty());
  EXPECT_TRUE(DeCode(kLigneEmpruntNBIC).empty());
  // A comparison yield of 0: no life-insurance account.
  EXPECT_TRUE(DeCode("IWPARAMVLIB").empty());
  EXPECT_TRUE(DeCode("IWEVOL2VLIB").empty());
}

// 24 instalments from March 2025 run over three calendar years.
TEST_F(LignesNBICTest, ALoanIsSummedByCalendarYear) {
  Stocke("  @97 = int16: 5\n  @95 = text(1): B\n  @99 = text(8): 20250201\n",
         "  @32 = text(1): 2\n  @34 = single: 24000\n  @38 = text(8): 20250201\n"
         "  @47 = int16: 24\n  @49 = single: 0\n  @57 = text(8): 20250201\n  @102 = int16: 100\n"
         "  @114 = text(1): 1\n  @118 = single: 999\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  const auto emprunts = DeCode(kLigneEmpruntNBIC);
  ASSERT_EQ(emprunts.size(), 4u);
  // An amortising loan shows no premium whatever its record holds.
  EXPECT_EQ(emprunts[0],
            "IWSIMNBICEMP|00001||010000011,emprunt amortissable,20250201,24000,24,0,versement "
            "unique,0,0,0,0,0,0,,,1");
  EXPECT_EQ(emprunts[1], "IWSIMNBICEMP|00001|00001|010000011,2025,0,10000,14000,0,0,0");
  EXPECT_EQ(emprunts[2], "IWSIMNBICEMP|00001|00002|010000011,2026,0,12000,2000,0,0,0");
  EXPECT_EQ(emprunts[3], "IWSIMNBICEMP|00001|00003|010000011,2027,0,2000,0,0,0,0");
  EXPECT_EQ(DeCode(kLigneDeblocageNBIC),
            std::vector<std::string>{"IWSIMNBICDBL|00001|00001|010000011,20250201,100"});
}

TEST_F(LignesNBICTest, AMissingStudyOnlyEmptiesTheJobAndSaysSo) {
  EcritLigneInterfa(kJobNBIC, "IWTYPIMP", 0, 0, "ANCIEN,1,O,");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_TRUE(Lignes().empty());
  const auto lignes = hote.Lines();
  const auto erreurs = std::count_if(lignes.begin(), lignes.end(), [](const std::string& l) {
    return l.find("ERREUR,La simulation") != std::string::npos;
  });
  EXPECT_EQ(erreurs, 1);
}

TEST_F(LignesNBICTest, AComparisonYieldWritesTheLifeInsuranceAccount) {
  Stocke("  @97 = int16: 3\n  @95 = text(1): B\n  @99 = text(8): 20250101\n"
         "  @117 = single: 100000\n  @129 = single: 5000\n  @133 = single: 5000\n"
         "  @137 = single: 5000\n  @141 = single: 5000\n  @3573 = text(1): 1\n"
         "  @3579 = text(1): N\n  @3581 = text(1): N\n  @3587 = single: 2\n");
  testing::ScriptedHostForTest hote("");
  PrepareImpSimNBIC(kCleEtudeLignesNBIC, kJobNBIC);
  EXPECT_EQ(DeCode("IWPARAMVLIB").size(), 4u);
  EXPECT_EQ(DeCode("IWEVOL2VLIB").size(), 5u);  // D + 2 years
}

TEST(LibellesNBIC, LoanAndContractKinds) {
  EXPECT_EQ(LibelleEmpruntNBIC("2"), "emprunt amortissable");
  EXPECT_EQ(LibelleEmpruntNBIC("3"), "emprunt in fine");
  EXPECT_EQ(LibelleEmpruntNBIC("4"), "emprunt personnalisé");
  EXPECT_EQ(LibelleEmpruntNBIC("9"), "non désigné");
  EXPECT_EQ(LibelleContratNBIC("2"), "versements successifs");
  EXPECT_EQ(LibelleContratNBIC("3"), "versements combinés");
  EXPECT_EQ(LibelleContratNBIC(""), " ");
}

}  // namespace
}  // namespace velmora
