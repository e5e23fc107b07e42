/*
 * Runs the fund routines against database records. A test inserts a client, a profession, rights
 * and sometimes periods or children, calls a routine with the profession key, then reloads the
 * PROFCLI record and checks the items the routine wrote. The item readers take no key, so the
 * record must be loaded before they are used. The amounts follow the same fund rules as the pure
 * calculations; what matters here is which rows are picked and what is stored.
 */
#include <gtest/gtest.h>

#include "calc/pensions/complementary_schemes.h"
#include "calc/pensions/fund_dossier.h"
#include "calc/pensions/supplementary_schemes.h"
#include "foundation/database/items/profcli.h"
#include "pension_fixture.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClientFonds = "AB0000011";
// Client, eight blanks where the company would be, then the profession: the 9 + 8 + 5 layout the
// routines expect.
const std::string kCleFonds = kClientFonds + std::string(8, ' ') + "10001";

// A woman of 60 at the work date (15 June 2024), retiring at r.
class FundRoutines : public DossierTest {
 protected:
  void Personne(int r, const std::string& situation = "C") {
    // Born on 1 January 1964, so the years projected are r - 60.
    AjouteClient({.code = kClientFonds, .naissance = "19640101", .situation = situation,
                  .civilite = "2", .ageRetraite = static_cast<int16_t>(r),
                  .mariage = "19940101"});
  }
};

TEST_F(FundRoutines, DoctorsCountClassOneAndTwoRowsOfTheirFund) {
  Personne(65);
  AjouteProfession({.client = kClientFonds, .profession = "10001", .enActivite = "N"});
  // The only row that should count: 100 x 70.05 = 7005. The three others differ from it by class,
  // fund or client.
  AjouteDroits(kClientFonds, "MEDECINS", "1", 100);
  AjouteDroits(kClientFonds, "MEDECINS", "3", 500);
  AjouteDroits(kClientFonds, "MEDECSUP", "1", 900);  // another fund
  AjouteDroits("AB0000012", "MEDECINS", "1", 700);  // the partner's

  CalculeRetraiteComplMedecins(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_FLOAT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), 7005);
  EXPECT_FLOAT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 1), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 60);
}

TEST_F(FundRoutines, DentistsKeepTheCappedYearlyPointsAndCountTheHouseholdsChildren) {
  Personne(62);
  AjouteProfession({.client = kClientFonds, .profession = "10001", .points1 = 1200});
  // The client's own child and the common one count, the partner's does not, which makes two
  // children.
  AjouteEnfantDe("AB0000011", "001", "20000101");
  AjouteEnfantDe("AB0000013", "002", "20020101");  // common child
  AjouteEnfantDe("AB0000012", "003", "20040101");  // the partner's

  CalculeRetraiteComplDentistes(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  // The routine writes the cap back into the record, replacing the 1200 entered.
  EXPECT_FLOAT_EQ(ReelItemHF("PROFCLI", items::profcli::PointsAnnuels, 0), 900);
  const float fut = ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 1);
  EXPECT_NEAR(fut, 2 * 900 * 29.34, 0.01);
  // two children lower the full-rate age to 63: one year short
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::DecoteCompl1), 0.05 * fut, 0.01);
}

TEST_F(FundRoutines, NotariesReadFromTheirSecondFundCodeAndNeedTenYears) {
  Personne(65);
  AjouteProfession({.client = kClientFonds, .profession = "10001", .enActivite = "N"});
  AjouteDroits(kClientFonds, "NOTAIRES", "2", 1000);  // sorts before the start: not read
  AjouteDroits(kClientFonds, "NOTAIRES02", "2", 100);
  AjouteDroits(kClientFonds, "NOTAIRES02", "3", 1000);
  // Eleven years of activity, above the ten needed for the acquired points to count.
  AjoutePeriode(kClientFonds, "10001", "20000101", "20101231");

  CalculeRetraiteComplNotaires(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), 1688 + 863, 0.01);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 50);

  HRaz("PERIOCLI");
  // The key needs the start date as well, since a profession can have several periods. Moving the
  // end date to 2008 leaves nine years, so the second run must replace the 2551 stored by the
  // first with zero.
  LitEnregistrementExact("PERIOCLI", "CODCLISOCPER",
                         kClientFonds + std::string(8, ' ') + "1000120000101");
  EcritTexteItemHF("PERIOCLI", 4, "20081231");
  HModifie("PERIOCLI");
  CalculeRetraiteComplNotaires(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), 0);
}

// Each fund's routine on the same retired career: a woman of 60 retiring at
// 65, no longer in the profession, with 100 points of class 1 in the fund.
// The acquired pension is 100 times the fund's point value; the reference
// age is the fund's (60 for a man, else 65, where the fund says so).
TEST_F(FundRoutines, EachFundsRoutinePaysItsPointValueAtItsReferenceAge) {
  using Routine = void (*)(const std::string&);
  struct Cas {
    Routine routine;
    const char* caisse;
    bool supplementaire;
    double pension;  // 100 points
    int ageRegime;
  };
  // The pension column is 100 x the point value, 20.64 giving 2064, except for the midwives'
  // supplementary fund, where these points pay nothing. The woman leaves at 65, so no fund
  // projects a future part.
  const Cas cas[] = {
      {CalculeRetraiteComplAuxiliairesMedicaux, "AUXILMED", false, 2064, 65},
      {CalculeRetraiteComplVeterinaires, "VETERINA", false, 3779.9, 60},
      {CalculeRetraiteComplArchitectes, "ARCHITEC", false, 277, 60},
      {CalculeRetraiteComplOfficiersMinisteriels, "OFFMINIS", false, 311.63, 65},
      {CalculeRetraiteComplAgentsGeneraux, "AGENGENE", false, 38.29, 65},
      {CalculeRetraiteComplComptables, "EXPCOMPT", false, 126.72, 65},
      {CalculeRetraiteComplAvocats, "CAVOCATS", false, 98.15, 50},
      {CalculeRetraiteSuppSagesFemmes, "SAGEFSUP", true, 0, 65},
      {CalculeRetraiteSuppAuxiliairesMedicaux, "AUXILSUP", true, 160, 65},
      {CalculeRetraiteSuppPharmaciens, "PHARMSUP", true, 36.84, 60},
      {CalculeRetraiteSuppMusiciens, "COMPMUSI", true, 57.6, 65},
      {CalculeRetraiteSuppDramatiques, "COMPDRAM", true, 39.8, 65},
  };
  int n = 10;
  for (const Cas& c : cas) {
    // A client of its own for each row keeps the rights of one fund away from the next. The
    // counter must stay at two digits for the code to keep its nine characters: AB0000101,
    // AB0000111 and so on.
    const std::string client = "AB0000" + std::to_string(n++) + "1";
    AjouteClient({.code = client, .naissance = "19640101", .situation = "C", .civilite = "2",
                  .ageRetraite = 65, .mariage = "19940101"});
    AjouteProfession({.client = client, .profession = "10001", .enActivite = "N"});
    AjouteDroits(client, c.caisse, "1", 100);
    c.routine(client + std::string(8, ' ') + "10001");
    ASSERT_TRUE(LitProfession(client, "10001")) << c.caisse;
    // Supplementary funds store their result in a different item from complementary ones.
    const int item = c.supplementaire ? items::profcli::RetraiteSupp : items::profcli::RetraiteCompl1;
    EXPECT_NEAR(ReelItemHF("PROFCLI", item, 0), c.pension, 0.01) << c.caisse;
    EXPECT_EQ(ReelItemHF("PROFCLI", item, 1), 0) << c.caisse;  // nothing more to come
    EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), c.ageRegime) << c.caisse;
  }
}

TEST_F(FundRoutines, ARetirementAgeAlreadyPassedLeavesZerosAndThatAge) {
  Personne(58);
  AjouteProfession({.client = kClientFonds, .profession = "10001", .points1 = 10, .pointsSupp = 10});
  AjouteDroits(kClientFonds, "ARTISTES", "", 100);
  LitProfession(kClientFonds, "10001");
  // Non-zero amounts are planted first, so the zeros found later prove that the routines overwrote
  // them.
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 123, 0);
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 456, 0);
  HModifie("PROFCLI");

  CalculeRetraiteComplArtistes(kCleFonds);
  CalculeRetraiteSuppArtistes(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), 0);
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 0), 0);
  // The departure age of 58 is stored, not the artists' usual 65.
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 58);
}

TEST_F(FundRoutines, FarmersLeaveTheReferenceAgeAsItWas) {
  Personne(60);  // not strictly later
  AjouteProfession({.client = kClientFonds, .profession = "10001"});
  LitProfession(kClientFonds, "10001");
  // An arbitrary mark: finding 77 afterwards shows that a refused calculation for the farmers does
  // not touch this item, unlike the artists' above.
  SetItemInt16("PROFCLI", items::profcli::AgeRegime, 77);
  HModifie("PROFCLI");
  CalculeRetraiteComplExploitants(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 77);
}

TEST_F(FundRoutines, ArtistsSupplementaryReferenceAgeIsZero) {
  Personne(62);
  AjouteProfession({.client = kClientFonds, .profession = "10001", .enActivite = "o",
                    .pointsSupp = 1000});
  // The points are chosen so that at 0.2335 each they pay 1000. The future adds 2 x 1000 x 0.2335
  // = 467, and 0.185 of the 1467 is about 271.40.
  AjouteDroits(kClientFonds, "ARTISSUP", "", static_cast<float>(1000 / 0.2335));
  CalculeRetraiteSuppArtistes(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 0), 1000, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteSupp, 1), 2 * 233.5, 0.01);  // "o" counts
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::DecoteSupp), 0.185 * 1467, 0.02);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 0);
}

TEST_F(FundRoutines, SurvivorsPensionsOfAMarriedClientShareWithOtherMarriages) {
  // Status M and a spouse record make this client a couple, where the other tests use C. Married
  // on 15 June 1994, she reaches 30 full years exactly at the work date.
  AjouteClient({.code = kClientFonds, .naissance = "19640101", .situation = "M", .civilite = "2",
                .ageRetraite = 65, .mariage = "19940615"});
  AjouteClient({.code = "AB0000012", .naissance = "19600101", .civilite = "1"});
  AjouteProfession({.client = kClientFonds, .profession = "10001", .enActivite = "N"});
  AjouteDroits(kClientFonds, "DENTISUP", "", 1000);
  CalculeRetraiteSuppDentistes(kCleFonds);
  ASSERT_TRUE(LitProfession(kClientFonds, "10001"));
  // acquired rights capped; married 30 years, no other marriage: whole shares
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::ReversionSupp, 0), 0.6 * 10051.3125, 0.01);
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::ReversionSupp, 1), 0.6 * 10051.3125, 0.01);
}

TEST_F(FundRoutines, NoProfessionRecordWritesNothing) {
  Personne(65);
  AjouteDroits(kClientFonds, "MEDECINS", "1", 100);
  CalculeRetraiteComplMedecins(kCleFonds);
  CalculeRetraiteSuppMedecins(kCleFonds);
  // The routines update an existing profession record and must not create one, even when rights
  // are present.
  EXPECT_FALSE(LitProfession(kClientFonds, "10001"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

using namespace velmora::testing;

class PharmacistsRoutine : public DossierTest {};

TEST_F(PharmacistsRoutine, CountsTheYearsOfPeriodsUpToTheWorkDateAndTheClasses) {
  AjouteClient({.code = "AB0000011", .naissance = "19640101", .civilite = "1",
                .ageRetraite = 65});
  AjouteProfession({.client = "AB0000011", .profession = "10001", .enActivite = "N"});
  // The period is still running, so it is counted up to the work date of 15 June 2024.
  AjoutePeriode("AB0000011", "10001", "20140615", "", "O");  // ten years and a day
  AjouteDroits("AB0000011", "PHARMACI", "2", 0, 5);
  CalculeRetraiteComplPharmaciens("AB0000011" + std::string(8, ' ') + "10001");
  ASSERT_TRUE(LitProfession("AB0000011", "10001"));
  // Both end dates count, so the duration is slightly over ten years; taking it from the shared
  // helper avoids rounding it to 10. The class part is 2 x 52.33 x 5 = 523.30.
  const double annees = CalculeDureeAnnees("20140615", "20240615", 0) * 282.04670658682635;
  EXPECT_NEAR(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, 0), annees + 2 * 52.33 * 5, 0.02);
  // The years and the classes are stored together in the first item, and the second stays at zero.
  EXPECT_EQ(ReelItemHF("PROFCLI", items::profcli::RetraiteCompl2, 0), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 60);
}

}  // namespace
}  // namespace velmora
