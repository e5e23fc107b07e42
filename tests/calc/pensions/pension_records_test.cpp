// The general, traders' and salaried schemes on small dossiers: the PROFCLI
// items they write.
#include <gtest/gtest.h>

#include "calc/dossier_fixture.h"
#include "calc/pensions/general_pension.h"
#include "calc/pensions/salaried_complementary.h"
#include "calc/pensions/traders_pension.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/auxilmed.h"
#include "foundation/database/items/caissret.h"
#include "foundation/database/items/periocli.h"
#include "foundation/database/items/plafsecu.h"
#include "foundation/database/items/profcli.h"
#include "foundation/database/items/retcosal.h"
#include "foundation/database/items/salcli.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteRevenu;

const std::string kVide(8, ' ');

class RegimesTest : public testing::DossierTest {};

void AjoutePeriode(const std::string& code, const std::string& profession,
                   const std::string& debut, const std::string& fin, const std::string& enCours = "N") {
  HRaz("PERIOCLI");
  EcritTexteItemHF("PERIOCLI", items::periocli::Client, code);
  EcritTexteItemHF("PERIOCLI", items::periocli::Profession, profession);
  EcritTexteItemHF("PERIOCLI", items::periocli::Debut, debut);
  EcritTexteItemHF("PERIOCLI", items::periocli::Fin, fin);
  EcritTexteItemHF("PERIOCLI", items::periocli::EnCours, enCours);
  EcritTexteItemHF("PERIOCLI", items::periocli::Societe, kVide);
  HAjoute("PERIOCLI");
}

void AjouteSalaireReleve(const std::string& code, const std::string& profession, int annee,
                   float salaire, int trimestres, const std::string& auPlafond = "N") {
  HRaz("SALCLI");
  EcritTexteItemHF("SALCLI", 1, code);
  EcritTexteItemHF("SALCLI", 2, profession);
  EcritTexteItemHF("SALCLI", items::salcli::Annee, std::to_string(annee));
  EcritReelItemHF("SALCLI", items::salcli::Salaire, salaire);
  EcritTexteItemHF("SALCLI", items::salcli::AuPlafond, auPlafond);
  EcritTexteItemHF("SALCLI", 10, kVide);
  SetItemByte("SALCLI", items::salcli::Trimestres, static_cast<uint8_t>(trimestres));
  HAjoute("SALCLI");
}

void AjoutePlafondReleve(const std::string& annee, float plafond, float coefficient) {
  HRaz("PLAFSECU");
  EcritTexteItemHF("PLAFSECU", items::plafsecu::Annee, annee);
  EcritReelItemHF("PLAFSECU", items::plafsecu::PlafondAnnuel, plafond);
  EcritReelItemHF("PLAFSECU", items::plafsecu::CoefRevalorisation, coefficient);
  HAjoute("PLAFSECU");
}

// A profession record; it stays in the buffer as the next routine finds it.
void AjouteProfessionReleve(const std::string& code, const std::string& profession,
                      float acquiseGenerale = 0, const std::string& enActivite = "O",
                      float pointsAnnuels = 0) {
  HRaz("PROFCLI");
  EcritTexteItemHF("PROFCLI", items::profcli::Client, code);
  EcritTexteItemHF("PROFCLI", items::profcli::Profession, profession);
  EcritTexteItemHF("PROFCLI", items::profcli::EnActivite, enActivite);
  EcritTexteItemHF("PROFCLI", items::profcli::Societe, kVide);
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteBase, acquiseGenerale, 0);
  EcritReelItemHF("PROFCLI", items::profcli::PointsAnnuels, pointsAnnuels, 0);
  HAjoute("PROFCLI");
}

void AjoutePoints(const std::string& code, const std::string& table, float points) {
  HRaz("AUXILMED");
  EcritTexteItemHF("AUXILMED", items::auxilmed::Client, code);
  EcritTexteItemHF("AUXILMED", items::auxilmed::Caisse, table);
  EcritReelItemHF("AUXILMED", items::auxilmed::Points, points);
  EcritTexteItemHF("AUXILMED", 9, kVide);
  HAjoute("AUXILMED");
}

std::string Cle(const std::string& code, const std::string& profession) {
  return code + kVide + profession;
}

// Reads the record of the key back from the store.
void RelitProfession(const std::string& cle) {
  ASSERT_TRUE(LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", cle));
}

float Item(int item, int i = 0) { return ReelItemHF("PROFCLI", item, i); }

TEST_F(RegimesTest, TrimestresValidesCountsDatesAndSalariedYears) {
  AjouteClient({.code = "AB0000011", .naissance = "19600101", .ageRetraite = 64});
  AjoutePeriode("AB0000011", "05000", "20100415", "20121110");  // 3, 4, 4
  AjoutePeriode("AB0000011", "06000", "20120101", "20120331");  // 1 more in 2012: capped
  AjoutePeriode("AB0000011", "03000", "20130101", "20141231");
  AjouteSalaireReleve("AB0000011", "03000", 2013, 20000, 4);
  AjouteSalaireReleve("AB0000011", "03000", 2014, 20000, 2);
  AjouteSalaireReleve("AB0000011", "03000", 2015, 20000, 4);  // after the period
  AjoutePeriode("AB0000011", "05000", "20220701", "20221231", "O");  // runs until 2024
  AjoutePeriode("AB0000012", "05000", "20000101", "20201231");      // the partner's

  HLitRecherche("PERIOCLI", "CODCLISOCPER", "AB0000011");
  const std::vector<uint8_t> avant(TamponHF("PERIOCLI"), TamponHF("PERIOCLI") + BufferSize("PERIOCLI"));
  EXPECT_EQ(TrimestresValides("AB0000011", kVide), 11 + 6 + 10);
  EXPECT_EQ(std::vector<uint8_t>(TamponHF("PERIOCLI"), TamponHF("PERIOCLI") + BufferSize("PERIOCLI")),
            avant);
  EXPECT_EQ(TrimestresValides("AB0000013", kVide), 0);
}

TEST_F(RegimesTest, GeneralSchemeOfAWholeSalariedCareer) {
  AjouteClient({.code = "AB0000011", .naissance = "19600101", .ageRetraite = 65});
  AjoutePlafondReleve("2000", 30000, 1);  // every year takes the last record
  AjoutePeriode("AB0000011", "03000", "19900101", "20001231", "O");
  for (int annee = 1990; annee <= 2025; ++annee) AjouteSalaireReleve("AB0000011", "03000", annee, 20000, 4);
  AjouteProfessionReleve("AB0000011", "03000");

  CalculeRetraiteRegimeGeneral(Cle("AB0000011", "03000"));
  RelitProfession(Cle("AB0000011", "03000"));
  // 36 years of 20 000, one of them to come; 25 best years; 144 quarters of
  // the 167 required: 2 years before the full rate at 5 %.
  const double moyen = 20000, part = 36 / 41.75;
  const double acquise = moyen * (1 - 1.0 / 36) / 2 * part;
  const double future = moyen / 36 / 2 * part;
  EXPECT_NEAR(Item(items::profcli::RetraiteBase, 0), acquise, 0.01);
  EXPECT_NEAR(Item(items::profcli::RetraiteBase, 1), future, 0.01);
  EXPECT_NEAR(Item(items::profcli::DecoteBase), (acquise + future) * 0.1, 0.01);
  EXPECT_FLOAT_EQ(Item(items::profcli::MajorationBase), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 51);
}

// Born in 1956, leaving at 68 with 49 years where 41.5 are required: the
// 24 quarters past the legal age of 62 each add 1.25 %, though the
// full-rate age of 67 has passed.
TEST_F(RegimesTest, GeneralSchemeIncreaseRunsPastTheFullRateAge) {
  AjouteClient({.code = "AB0000011", .naissance = "19560101", .ageRetraite = 68});
  AjoutePlafondReleve("2000", 30000, 1);
  AjoutePeriode("AB0000011", "03000", "19750101", "20231231");
  // Salaries that keep the pension above the year's minimum.
  for (int annee = 1975; annee <= 2023; ++annee) AjouteSalaireReleve("AB0000011", "03000", annee, 24000, 4);
  AjouteProfessionReleve("AB0000011", "03000");

  CalculeRetraiteRegimeGeneral(Cle("AB0000011", "03000"));
  RelitProfession(Cle("AB0000011", "03000"));
  const double pension = 24000 / 2.0;  // 50 % of the average salary, a full career
  EXPECT_NEAR(Item(items::profcli::RetraiteBase, 0), pension, 0.01);
  EXPECT_FLOAT_EQ(Item(items::profcli::DecoteBase), 0);
  EXPECT_NEAR(Item(items::profcli::MajorationBase), pension * 24 * 0.0125, 0.01);
}

// A trader born in April 1965 whose whole career is five projected years at
// the ceiling, leaving at 64 in 2029: prorated on the 171 quarters his
// generation needs after the 2026 suspension (not 169), under half the
// ceiling his pension starts with (the last one published, not 2023's).
TEST_F(RegimesTest, GeneralSchemeProratesOnTheGenerationsDurationUnderItsYearsCeiling) {
  AjouteClient({.code = "AB0000011", .naissance = "19650410", .ageRetraite = 64});
  AjoutePlafondReleve("2025", 47100, 1);
  AjoutePlafondReleve("2026", 48060, 1);
  AjouteProfessionReleve("AB0000011", "11000");
  std::vector<SalaireProjete> annees;
  for (int annee = 2025; annee <= 2029; ++annee) annees.push_back({annee, 0, true});

  const MontantsRetraite m = EstimeRetraiteRegimeGeneral(Cle("AB0000011", "11000"), annees);
  ASSERT_TRUE(m.calcule);
  const double moyen = (47100 + 4 * 48060) / 5.0;
  const double pension = moyen / 2 * 5 / 42.75;  // 2 799.30, under 5 x 24 030 / 42.75
  EXPECT_NEAR(m.acquise + m.future, pension, 0.01);
  // Leaving three years before the full-rate age of 67: 15 %.
  EXPECT_NEAR(m.decote, pension * 0.15, 0.01);
}

// A trader born in 1958 with 40 years at 10 000 leaves at 67 in 2025:
// 5 000 x 160 / 167 = 4 790.42 rises to the year's minimum, raised for his
// contributed years, 10 723.88 x 160 / 167 = 10 274.38; with 25 years (100
// quarters, under 120) only the plain minimum 8 972.30 x 100 / 167; with an
// other pension of 8 000 stored, up to the ceiling of all pensions,
// 1 394.86 x 12 - 8 000.
TEST_F(RegimesTest, GeneralSchemeRaisesAFullRatePensionToItsYearsMinimum) {
  struct Cas {
    const char* code;
    int annees;
    float autre;
    double attendu;
  } const cas[] = {
      {"AB0000011", 40, 0, 10723.88 * 160 / 167},
      {"AB0000021", 25, 0, 8972.30 * 100 / 167},
      {"AB0000031", 40, 8000, 1394.86 * 12 - 8000},
  };
  AjoutePlafondReleve("2000", 30000, 1);
  for (const auto& c : cas) {
    SCOPED_TRACE(c.code);
    AjouteClient({.code = c.code, .naissance = "19580301", .ageRetraite = 67});
    AjouteProfessionReleve(c.code, "11000");
    if (c.autre > 0) {
      AjouteProfessionReleve(c.code, "11500");
      EcritReelItemHF("PROFCLI", items::profcli::RetraiteCompl1, c.autre, 0);
      HModifie("PROFCLI");
    }
    std::vector<SalaireProjete> annees;
    for (int annee = 2024 - c.annees + 1; annee <= 2024; ++annee) annees.push_back({annee, 10000, false});
    const MontantsRetraite m = EstimeRetraiteRegimeGeneral(Cle(c.code, "11000"), annees);
    ASSERT_TRUE(m.calcule);
    EXPECT_NEAR(m.acquise + m.future, c.attendu, 0.01);
    EXPECT_EQ(m.decote, 0);
  }
}

// With incomes above the ceilings, the pension stops at half the start
// year's ceiling, prorated.
TEST_F(RegimesTest, GeneralSchemeCapIsHalfTheStartYearsCeiling) {
  AjouteClient({.code = "AB0000011", .naissance = "19650410", .ageRetraite = 64});
  AjoutePlafondReleve("2029", 50000, 2);  // revalued twice: above the ceiling
  AjouteProfessionReleve("AB0000011", "11000");
  std::vector<SalaireProjete> annees;
  for (int annee = 2025; annee <= 2028; ++annee) annees.push_back({annee, 0, true});

  const MontantsRetraite m = EstimeRetraiteRegimeGeneral(Cle("AB0000011", "11000"), annees);
  EXPECT_NEAR(m.acquise + m.future, 4 * 25000 / 42.75, 0.01);
}

// A craftsman whose career the dossier holds only as a period running since
// 2020, no income of its years: each year up to his pension on 1 October
// 2030 (65, his planned age, on 1 January of that year) counts at today's
// profit of 20 000, under every ceiling. Eleven whole years of 20 000, five
// of them acquired (2020 to 2024), six to come; half the mean, prorated on
// 11 of the 170 quarters required of a birth in the last quarter of 1964.
TEST_F(RegimesTest, SelfEmployedCareerCountsTodaysIncomeEachYearOfItsPeriods) {
  AjouteClient({.code = "AB0000011", .naissance = "19641001", .ageRetraite = 65});
  AjoutePlafondReleve("2024", 46368, 1);
  AjoutePeriode("AB0000011", "12001", "20200101", "", "O");
  AjouteRevenu("AB0000011", "40014", "001", 20000);
  AjouteProfessionReleve("AB0000011", "12001");
  CalculeRetraiteRegimeGeneral(Cle("AB0000011", "12001"));
  RelitProfession(Cle("AB0000011", "12001"));
  const double part = 20000 / 2.0 * 11 / 42.5;
  EXPECT_NEAR(Item(items::profcli::RetraiteBase, 0), part * 5 / 11, 0.01);
  EXPECT_NEAR(Item(items::profcli::RetraiteBase, 1), part * 6 / 11, 0.01);
  // Retiring at 65, two years before the full rate: 8 quarters at 1.25 %.
  EXPECT_NEAR(Item(items::profcli::DecoteBase), part * 0.1, 0.01);

  // Without an income nothing is counted; a salaried period keeps its own
  // salary rows.
  AjouteClient({.code = "AB0000021", .naissance = "19640101", .ageRetraite = 65});
  AjoutePeriode("AB0000021", "12001", "20200101", "", "O");
  AjouteProfessionReleve("AB0000021", "12001");
  CalculeRetraiteRegimeGeneral(Cle("AB0000021", "12001"));
  RelitProfession(Cle("AB0000021", "12001"));
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteBase, 0), 0);
  AjouteRevenu("AB0000021", "40001", "001", 20000);
  AjoutePeriode("AB0000021", "03000", "20200101", "", "O");
  AjouteProfessionReleve("AB0000021", "03000");
  CalculeRetraiteRegimeGeneral(Cle("AB0000021", "03000"));
  RelitProfession(Cle("AB0000021", "03000"));
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteBase, 0), 0);
}

// Its complementary pension: no points stored, none a year; each year of
// the period buys the points of today's profit of 60 000 at the scheme's
// rates, 7 % to the ceiling and 8 % above, at 2023's price of 19,394.
TEST_F(RegimesTest, SelfEmployedCareerBuysItsComplementaryPointsEachYear) {
  AjouteClient({.code = "AB0000011", .naissance = "19641001", .ageRetraite = 65});
  AjoutePlafondReleve("2024", 46368, 1);
  AjoutePeriode("AB0000011", "12001", "20200101", "", "O");
  AjouteRevenu("AB0000011", "40014", "001", 60000);
  AjouteProfessionReleve("AB0000011", "12001");
  CalculeRetraiteComplArtisans(Cle("AB0000011", "12001"));
  RelitProfession(Cle("AB0000011", "12001"));
  const double parAn = (46368 * 0.07 + (60000 - 46368) * 0.08) / 19.394;
  // Four years held before 2024 (2020 to 2023), six to come (59 to 65),
  // at the value of 2025, the last published, for a pension of 2030.
  EXPECT_NEAR(Item(items::profcli::RetraiteCompl1, 0), 4 * parAn * 1.335, 0.01);
  EXPECT_NEAR(Item(items::profcli::RetraiteCompl1, 1), 6 * parAn * 1.335, 0.01);
}

TEST_F(RegimesTest, GeneralSchemePastThePlannedAgeWritesZeros) {
  AjouteClient({.code = "AB0000011", .naissance = "19500101", .ageRetraite = 62});
  AjoutePeriode("AB0000011", "03000", "19700101", "20121231");
  AjouteSalaireReleve("AB0000011", "03000", 2000, 20000, 4);
  AjouteProfessionReleve("AB0000011", "03000", 5000);
  CalculeRetraiteRegimeGeneral(Cle("AB0000011", "03000"));
  RelitProfession(Cle("AB0000011", "03000"));
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteBase, 0), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 51);
  // No record of the key: nothing is created.
  CalculeRetraiteRegimeGeneral(Cle("AB0000011", "09000"));
  EXPECT_FALSE(LitEnregistrementExact("PROFCLI", "CODCLISOCPROF", Cle("AB0000011", "09000")));
}

TEST_F(RegimesTest, TraderBasicAddsToTheGeneralSchemeUnderTheCeiling) {
  AjouteClient({.code = "AB0000011", .naissance = "19600101", .ageRetraite = 65});
  AjoutePoints("AB0000011", "INDUSTRI01", 1000);
  AjoutePoints("AB0000011", "ARTISANS01", 50);  // another scheme's table
  AjouteProfessionReleve("AB0000011", "11000", 10000);  // the general scheme's amount
  // The pension starts in 2025: half that year's ceiling, not the last one's.
  AjoutePlafondReleve("2025", 47100, 1);
  AjoutePlafondReleve("2026", 48060, 1);

  CalculeRetraiteIndustriels(Cle("AB0000011", "11000"));
  RelitProfession(Cle("AB0000011", "11000"));
  // 13 669.49 cut to 13 550, on top of the 10 000.
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteBase, 0), 23550);
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteBase, 1), 0);
  // No quarter held, two years before the full rate: 0.2.
  EXPECT_NEAR(Item(items::profcli::DecoteBase), 13550 * 0.2, 0.01);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 51);
}

TEST_F(RegimesTest, TraderComplementarySurvivorAndEarlyDeparture) {
  AjouteClient({.code = "AB0000011", .naissance = "19600101", .situation = "M",
                .ageRetraite = 65, .mariage = "19850101"});
  AjouteClient({.code = "AB0000012", .naissance = "19640101", .situation = "M",
                .civilite = "2"});
  AjoutePoints("AB0000011", "INDUSTRI02", 60);
  AjoutePoints("AB0000011", "INDUSTRI03", 40);
  AjouteProfessionReleve("AB0000011", "11000", 0, "O", 50);

  CalculeRetraiteComplIndustriels(Cle("AB0000011", "11000"));
  RelitProfession(Cle("AB0000011", "11000"));
  // 100 points and a year's 50 at the value of 2025, when he retires.
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 0), 133.5);
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 1), 66.75);
  // Two years before the full rate: 8 % (no quarter held: the years bound it).
  EXPECT_NEAR(Item(items::profcli::DecoteCompl1), 200.25 * 0.08, 1e-3);
  // A wife of 60 is below his full-rate age of 67: nothing now.
  EXPECT_FLOAT_EQ(Item(items::profcli::ReversionCompl1, 0), 0);
  EXPECT_NEAR(Item(items::profcli::ReversionCompl1, 1), 200.25 * 0.6, 1e-3);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 55);

  // Planned at 59: the trader's complementary pension is nil.
  AjouteClient({.code = "AB0000021", .naissance = "19700101", .ageRetraite = 59});
  AjoutePoints("AB0000021", "INDUSTRI02", 60);
  AjouteProfessionReleve("AB0000021", "11000", 0, "O", 50);
  CalculeRetraiteComplIndustriels(Cle("AB0000021", "11000"));
  RelitProfession(Cle("AB0000021", "11000"));
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 0), 0);
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 1), 0);
  EXPECT_FLOAT_EQ(Item(items::profcli::DecoteCompl1), 0);
}

TEST_F(RegimesTest, CraftsmanComplementaryReductionFromTheTables) {
  AjouteClient({.code = "AB0000011", .naissance = "19610101", .ageRetraite = 64});
  AjoutePeriode("AB0000011", "12000", "19850101", "20241231");  // 160 of 168 quarters
  AjoutePoints("AB0000011", "ARTISANS02", 100);
  AjouteProfessionReleve("AB0000011", "12000", 0, "N");
  CalculeRetraiteComplArtisans(Cle("AB0000011", "12000"));
  RelitProfession(Cle("AB0000011", "12000"));
  // 100 points at the value of 2025, when he retires.
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 0), 133.5);
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl1, 1), 0);
  // 3 years before the full rate (0.12), 8 quarters short (0.08).
  EXPECT_NEAR(Item(items::profcli::DecoteCompl1), 133.5 * 0.08, 1e-4);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 55);
}

void AjouteCaisse(const std::string& caisse, float valeur, float reference) {
  HRaz("CAISSRET");
  EcritTexteItemHF("CAISSRET", items::caissret::Caisse, caisse);
  EcritReelItemHF("CAISSRET", items::caissret::ValeurPoint, valeur);
  EcritReelItemHF("CAISSRET", items::caissret::SalaireReference, reference);
  HAjoute("CAISSRET");
}

void AjoutePointsCaisse(const std::string& code, const std::string& caisse, float points) {
  HRaz("RETCOSAL");
  EcritTexteItemHF("RETCOSAL", 1, code);
  EcritTexteItemHF("RETCOSAL", items::retcosal::Caisse, caisse);
  EcritReelItemHF("RETCOSAL", items::retcosal::Points, points);
  EcritTexteItemHF("RETCOSAL", 9, kVide);
  HAjoute("RETCOSAL");
}

// An executive on the older three-rate form, with funds 00010 and 01000.
void CadreAnciensTaux(const std::string& code) {
  AjouteClient({.code = code, .naissance = "19600101", .ageRetraite = 65});
  ASSERT_TRUE(LitEnregistrementExact("CLIENT", "CODCLI", code));
  EcritReelItemHF("CLIENT", 48, 0.06f, 0);
  EcritReelItemHF("CLIENT", 48, 0.16f, 1);
  EcritReelItemHF("CLIENT", 48, 0.16f, 2);
  const FichierHF* f = TrouveFichierHF("CLIENT");
  uint8_t* caisses = f->tampon + f->items[49].offset;
  WriteRecordText(caisses, 5, "00010");
  WriteRecordText(caisses + 6, 5, "01000");
  HModifie("CLIENT");
}

TEST_F(RegimesTest, SalariedExecutiveTranchesAndMinimumPoints) {
  AjoutePlafondReleve("2024", 40000, 1);
  AjouteCaisse("00010", 1.2f, 15);
  AjouteCaisse("01000", 0.4f, 5);
  struct Cas { const char* code; float salaire; double future1, future2; };
  const Cas cas[] = {
      {"AB0000011", 100000, 40000 * 0.06 / 15 * 1.2, 60000 * 0.16 / 5 * 0.4},
      {"AB0000021", 42000, 40000 * 0.06 / 15 * 1.2, 0.16 * 750 * 0.4},  // minimum points
  };
  for (const auto& c : cas) {
    CadreAnciensTaux(c.code);
    AjouteRevenu(c.code, "40001", "001", c.salaire);
    AjoutePointsCaisse(c.code, "00010", 1000);
    AjoutePointsCaisse(c.code, "01000", 5000);
    AjouteProfessionReleve(c.code, "03000");

    CalculeRetraiteComplSalaries(Cle(c.code, "03000"));
    RelitProfession(Cle(c.code, "03000"));
    EXPECT_NEAR(Item(items::profcli::RetraiteCompl1, 0), 1200, 1e-3) << c.code;
    EXPECT_NEAR(Item(items::profcli::RetraiteCompl1, 1), c.future1, 1e-3) << c.code;
    EXPECT_NEAR(Item(items::profcli::RetraiteCompl2, 0), 2000, 1e-3) << c.code;
    EXPECT_NEAR(Item(items::profcli::RetraiteCompl2, 1), c.future2, 1e-3) << c.code;
    // Two years before the full rate: 0.08.
    EXPECT_NEAR(Item(items::profcli::DecoteCompl1), (1200 + c.future1) * 0.08, 1e-2) << c.code;
    EXPECT_NEAR(Item(items::profcli::DecoteCompl2), (2000 + c.future2) * 0.08, 1e-2) << c.code;
    EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 60) << c.code;
  }
}

TEST_F(RegimesTest, SalariedPastThePlannedAgeKeepsTheAgeAndClears) {
  AjoutePlafondReleve("2024", 40000, 1);
  AjouteClient({.code = "AB0000011", .naissance = "19500101", .ageRetraite = 62});
  AjouteProfessionReleve("AB0000011", "03000");
  EcritReelItemHF("PROFCLI", items::profcli::RetraiteCompl2, 500, 0);
  HModifie("PROFCLI");
  CalculeRetraiteComplSalaries(Cle("AB0000011", "03000"));
  RelitProfession(Cle("AB0000011", "03000"));
  EXPECT_FLOAT_EQ(Item(items::profcli::RetraiteCompl2, 0), 0);
  EXPECT_EQ(ItemInt16("PROFCLI", items::profcli::AgeRegime), 62);
}

}  // namespace
}  // namespace velmora
