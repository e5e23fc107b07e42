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

TEST_F(BasicSchemeRoutines, NoProfessionRecordWritesNothing) {
  Personne(65);
  AjouteProfes("10001", "5", "", "");
  AjoutePeriode(kClient, "10001", "20000101", "20091231");
  CalculeRetraiteBaseExploitants(kCle);
  EXPECT_FALSE(LitProfession(kClient, "10001"));
}

}  // namespace
}  // namespace velmora
