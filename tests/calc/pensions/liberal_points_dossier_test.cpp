#include <gtest/gtest.h>

#include "calc/pensions/liberal_points.h"
#include "calc/pensions/pension_profile.h"
#include "pension_fixture.h"

namespace velmora {
namespace {

using namespace velmora::testing;

const std::string kClientLiberal = "AB0000011";

class LiberalPointsDossier : public DossierTest {};

TEST_F(LiberalPointsDossier, ReferenceIncomeCountsTheFundsRubricsNotLeftOut) {
  AjouteRevenu(kClientLiberal, "40014", "001", 200000);
  AjouteRevenu(kClientLiberal, "40015", "002", 100000);
  AjouteRevenu(kClientLiberal, "40017", "003", 50000, "V");  // left out
  AjouteRevenu(kClientLiberal, "40001", "004", 70000);        // a salary
  AjouteRevenu("AB0000012", "40014", "005", 90000);   // the partner's
  // 300 000 with 100 000 extra: capped at 351 936
  EXPECT_NEAR(PointsComplOfficiersMinisteriels(kClientLiberal, 100000, 0), 910.99, 0.01);
  // doctors and auxiliaries: 40015 and 40017 only for the auxiliaries
  EXPECT_NEAR(PointsComplMedecins(kClientLiberal, 0, 0), 10, 1e-4);
  EXPECT_NEAR(PointsComplAuxiliairesMedicaux(kClientLiberal, 0, 0), 8 + (100000 - 25246) * 0.03 / 243,
              1e-3);
  // an override income replaces the rows; the extra income is added to it
  EXPECT_EQ(PointsComplArchitectes(kClientLiberal, 6580, 20000), 72);
  EXPECT_EQ(PointsComplVeterinaires(kClientLiberal, 0, 20000), 3);
  EXPECT_EQ(PointsComplExpertsComptables(kClientLiberal, 0, 20000), 180);
}

TEST_F(LiberalPointsDossier, CompanyPartnersProfileGivesTheIncome) {
  RProfilRetraite profil;
  profil.Origine = "PE";
  profil.Revenu40014 = 1000;
  profil.Revenu40015 = 2000;
  profil.Revenu40017 = 4000;
  const char* const rubriques[] = {"40014", "40015", "40017"};
  const char* const champs[] = {"40015", "40017"};
  AjouteRevenu(kClientLiberal, "40014", "001", 99999);
  EXPECT_EQ(RevenuReferencePoints(kClientLiberal, rubriques, champs, 10, 0, &profil), 6010);
  profil.Origine = "SY";
  EXPECT_EQ(RevenuReferencePoints(kClientLiberal, rubriques, champs, 10, 0, &profil), 100009);
}

TEST_F(LiberalPointsDossier, CeilingIsTheLastRecordsWhateverTheYear) {
  AjoutePlafond("2023", 43992);
  AjoutePlafond("2024", 46368);
  EXPECT_EQ(DernierPlafondAnnuel(), 46368);
  EXPECT_NEAR(PointsComplDentistes(kClientLiberal, 0, 46368 + 4615), 6 + 0.97, 1e-4);
  EXPECT_NEAR(PointsComplArtisans(kClientLiberal, 0, 20000), 1400 / 19.394, 1e-3);
  EXPECT_EQ(PointsComplIndustriels(kClientLiberal, 0, 20000), PointsComplArtisans(kClientLiberal, 0, 20000));
}

TEST_F(LiberalPointsDossier, LawyersUseTheClassOfTheProfessionRecordLoaded) {
  AjouteProfession({.client = kClientLiberal, .profession = "10001", .classe = "2"});
  LitProfession(kClientLiberal, "10001");
  EXPECT_NEAR(PointsComplAvocats(kClientLiberal, 0, 42507), 42507 * 0.054 / 11.1654, 1e-3);
}

TEST_F(LiberalPointsDossier, BasicPointsOfACareerPeriod) {
  AjoutePlafond("2024", 46368);
  AjoutePeriode(kClientLiberal, "10001", "20000101", "20030101");
  const std::string cle = kClientLiberal + std::string(8, ' ') + "10001" + "20000101";
  EXPECT_EQ(PointsBaseProfLiberales(cle, 0, 30000), 1200);
  EXPECT_EQ(PointsBaseProfLiberales(kClientLiberal + std::string(8, ' ') + "1000119990101", 0, 30000), 0);
  // a running period ends at the work date (15 June 2024): 9 years from 2015
  // and the five whole months of 2024
  AjoutePeriode(kClientLiberal, "10002", "20150101", "", "O");
  const std::string cle2 = kClientLiberal + std::string(8, ' ') + "10002" + "20150101";
  EXPECT_NEAR(PointsBaseProfLiberales(cle2, 0, 20000), (9 + 5 / 12.0) * 20000 * 525 / 46368.0, 0.01);
}

}  // namespace
}  // namespace velmora
