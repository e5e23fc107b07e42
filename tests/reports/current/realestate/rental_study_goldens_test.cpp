// The demo rental-investment studies printed as the wizard prints them (print
// code, dispatch table, registered class) from their producers' rows: the
// page dump and the RTF against goldens, the PDF left in
// test_output/reports/. Each golden was read against the rows before it was
// accepted: every parameter line shows its row's value, each yearly row is
// one table row in order from the acquisition year, the flow totals are the
// column sums (13 x 9 000, 13 x 6 900), the loan's sentence and its release
// are the description and release rows', and its schedule is the 21 yearly
// rows of the loan.
#include <gtest/gtest.h>

#include <string>

#include "foundation/text/wording.h"
#include "reports/current/realestate/register.h"
#include "reports/current/realestate/rental_study_fixture.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenEtudes[] = "tests/reports/current/realestate/golden/";

class RentalStudyGoldens : public testing::RentalStudyHarness {
 protected:
  void SetUp() override {
    testing::RentalStudyHarness::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
    RegisterRealEstateReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    testing::RentalStudyHarness::TearDown();
  }

  void Verifie(const std::string& dump, const std::string& code, const std::string& classe,
               const std::string& nom) {
    Charge(testing::kFoyerDupont);
    std::vector<std::string> lignes = testing::LignesEtudeDemo(dump);
    lignes.push_back("IWTYPIMP|||" + code + ",1,O,O,O,O,O,O,O,O");
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    EXPECT_EQ(ImprimeParCode(code), classe);
    testing::CompareAvecGolden(std::string(kGoldenEtudes) + nom + ".pages.txt", Pages());
    testing::CompareAvecGolden(std::string(kGoldenEtudes) + nom + ".rtf", Rtf());
    EcritPdf("realestate_" + nom);
  }
};

TEST_F(RentalStudyGoldens, LandIncomeStudy) {
  Verifie("pinel_study_rf.txt", "IMPVELMORRF", "Timp_SimAcquisImmoRF_V2", "rental_study_rf");
}

TEST_F(RentalStudyGoldens, RegimeStudy) {
  Verifie("pinel_study_g52.txt", "IMPVELMOR", "Timp_SimAcquisImmoNv_V2", "rental_study_g52");
}

}  // namespace
}  // namespace velmora
