#include <gtest/gtest.h>

#include "calc/pensions/basic_schemes.h"
#include "calc/pensions/fund_dossier.h"
#include "foundation/database/items/profcli.h"
#include "pension_fixture.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClient = "AB0000011";
const std::string kCle = kClient + std::string(8, ' ') + "10001";

// A man of 60 at the work date (15 June 2024).
class BasicSchemeRoutines : public DossierTest {
 protected:
  void Personne(int r) {
    AjouteClient({.code = kClient, .naissance = "19640101", .civilite = "1",
                  .ageRetraite = static_cast<int16_t>(r)});
  }
};

TEST_F(BasicSchemeRoutines, CivilServantsTakeTheLastSalaryAndTheFundsYears) {
  Personne(65);
  AjouteProfes("10001", "8", "", "");
  AjouteProfession({.client = kClient, .profession = "10001", .enActivite = "N"});
  AjoutePeriode(kClient, "10001", "19900101", "20000101");
  AjouteSalaire(kClient, "10001", 1998, 20000);
  AjouteSalaire(kClient, "10001", 1999, 24000);
  AjouteDroits(kClient, "FONCTION01", "", 30);  // years of service held by the fund
  CalculeRetraiteBaseFonctionnaires(kCle);
  ASSERT_TRUE(LitProfession(kClient, "10001"));
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 24000 * 0.01807 * 30, 0.01);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 67);  // full-rate age of 1964
}

TEST_F(BasicSchemeRoutines, APassedRetirementAgeStillWritesZerosAndTheReferenceAge) {
  Personne(59);
  AjouteProfes("10001", "1", "", "");
  AjouteProfession({.client = kClient, .profession = "10001", .pointsBase = 500});
  AjoutePeriode(kClient, "10001", "19900101", "", "O");
  AjouteDroits(kClient, "PROFLIB", "", 1000);
  LitProfession(kClient, "10001");
  EcritPaireProfcli(items::profcli::RetraiteBase, 11, 22);
  HModifie("PROFCLI");
  CalculeRetraiteBaseProfLib(kCle);
  ASSERT_TRUE(LitProfession(kClient, "10001"));
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 65);
}

TEST_F(BasicSchemeRoutines, ProratedSchemeSkipsPeriodsOfUnknownProfessions) {
  Personne(62);
  AjouteProfession({.client = kClient, .profession = "10001", .enActivite = "N"});
  AjoutePeriode(kClient, "10001", "20000101", "20091231");
  CalculeRetraiteBaseProratisee(kCle);  // 10001 is not in PROFES
  ASSERT_TRUE(LitProfession(kClient, "10001"));
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 60);

  AjouteProfes("10001", "3", "", "");
  CalculeRetraiteBaseProratisee(kCle);
  ASSERT_TRUE(LitProfession(kClient, "10001"));
  // ten years, short career: 10 / 15 of the short-career pension
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 10 / 15.0 * 3709.08, 0.01);
}

// A liberal profession whose basic rights the dossier does not hold, while
// its complementary fund counts 20 years of practice: the career runs from
// 1 January 2004 to the work date (15 June 2024) at today's profit of
// 60 000, then five years to 65. The points of each period (CSS L642-1):
// to 2015, 525 at 85 % of the ceiling and 25 more to 5 ceilings; from
// 2015, 525 at the ceiling and 25 more to 5 ceilings; the point at 2024's
// 0,6399.
TEST_F(BasicSchemeRoutines, LiberalCareerFromTheFundsYearsWhenNoBasicRightIsStored) {
  Personne(65);
  AjouteProfes("10001", "1", "", "");
  AjouteProfession({.client = kClient, .profession = "10001"});
  AjouteDroits(kClient, "AUXILMED01", "", 300, 20);
  AjoutePlafond("2024", 46368);
  AjouteRevenu(kClient, "40016", "001", 60000);
  CalculeRetraiteBaseProfLib(kCle);
  ASSERT_TRUE(LitProfession(kClient, "10001"));
  const double p = 46368;
  const double avant2015 = (60000 - 0.85 * p) / (4.15 * p / 25) + 525;
  const double depuis2015 = 60000 / (5 * p / 25) + 525;
  const double acquis = 11 * avant2015 + 113 / 12.0 * depuis2015;  // 9 years 5 months
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), acquis * 0.6399, 0.05);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 1), 5 * depuis2015 * 0.6399,
              0.05);
  // 100 quarters (2004 to 2029) of 1964's 172, two years before the full
  // rate: 8 quarters at 1.25 %.
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::DecoteBase),
              (acquis + 5 * depuis2015) * 0.6399 * 0.1, 0.05);

  // A profession no longer practised keeps what the dossier holds: nothing.
  AjouteClient({.code = "AB0000021", .naissance = "19640101", .civilite = "1", .ageRetraite = 65});
  AjouteProfession({.client = "AB0000021", .profession = "10001", .enActivite = "N"});
  AjouteDroits("AB0000021", "AUXILMED01", "", 300, 20);
  AjouteRevenu("AB0000021", "40016", "001", 60000);
  CalculeRetraiteBaseProfLib("AB0000021" + std::string(8, ' ') + "10001");
  ASSERT_TRUE(LitProfession("AB0000021", "10001"));
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteBase, 0), 0);
}

TEST_F(BasicSchemeRoutines, NoProfessionRecordWritesNothing) {
  Personne(65);
  AjouteProfes("10001", "5", "", "");
  AjoutePeriode(kClient, "10001", "20000101", "20091231");
  CalculeRetraiteBaseExploitants(kCle);
  EXPECT_FALSE(LitProfession(kClient, "10001"));
}

}  // namespace
}  // namespace velmora
