#include "calc/finance/loan_schedule.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct Echeancier : ::testing::Test {
  void SetUp() override { AlloueTableauAmortissement(); }
  void TearDown() override { LibereTableauAmortissement(); }
  const LigneAmortissement& Ligne(int p) const { return (*TableauAmortissement)[p]; }
};

LoanTerms Emprunt(const char* type, float montant, float taux, int duree,
                  const char* periodicite = "32001", int enEcheances = 1) {
  LoanTerms e;
  e.TypeEmprunt = type;
  e.Libelle = "  Résidence principale  ";
  e.DateDebut = "20200115";
  e.Montant = montant;
  e.Taux = taux;
  e.Duree = static_cast<int16_t>(duree);
  e.DureeEnEcheances = static_cast<int16_t>(enEcheances);
  e.Periodicite = periodicite;
  return e;
}

TEST(IndemniteRemboursementAnticipe, SixMonthsInterestNeverAbove3PercentOfTheCapital) {
  struct Cas { double capital, taux, attendu; };
  const Cas cas[] = {
      {70000, 2, 700},      // 70 000 x 2 % / 2
      {100000, 8, 3000},    // six months would be 4 000: 3 % of the capital
      {10000, 6, 300},      // both limits meet
      {50000, 0, 0},        // a loan without interest owes no charge
      {0, 2, 0},            // nothing repaid
  };
  for (const Cas& c : cas)
    EXPECT_NEAR(IndemniteRemboursementAnticipe(c.capital, c.taux), c.attendu, 1e-9)
        << c.capital << " at " << c.taux << " %";
}

TEST_F(Echeancier, MonthlyAmortisingLoan) {
  LoanTerms e = Emprunt("54001", 120000, 3, 240);
  e.TauxAssurance = 0.36f;
  const PositionEmprunt r = CalculeEcheancier(e, "20200115");
  const double i = 120000 * 0.0025 / (1 - std::pow(1.0025, -240));
  EXPECT_NEAR(i, 665.52, 0.005);
  EXPECT_NEAR(r.AnnuiteAnnuelle, 12 * i, 1e-6);
  EXPECT_FLOAT_EQ(Ligne(1).Interets, 300.0f);
  EXPECT_NEAR(Ligne(1).Capital, i - 300, 0.001);
  EXPECT_FLOAT_EQ(Ligne(1).Assurance, 36.0f);  // 120 000 x 0.36 % / 12
  EXPECT_NEAR(Ligne(1).Echeance, i + 36, 0.001);
  EXPECT_NEAR(Ligne(240).CapitalRestant, 0, 0.5);
  EXPECT_EQ(Ligne(241).Echeance, 0.0f);
  EXPECT_EQ(Ligne(0).Interets, 0.0f);
  EXPECT_TRUE(r.Messages.empty());
}

// The insurance rate is a yearly percentage of the amount borrowed: each
// instalment carries the year's premium divided by the instalments of a year.
// 200 000 at 0.30 %: 600 a year, so 150 a quarter and 600 a year; an in-fine
// loan of 100 000 at 3 % and 0.40 %: 400 of insurance a year besides the
// 3 000 of interest.
TEST_F(Echeancier, InsuranceIsTheYearlyPremiumSharedOverTheYearsInstalments) {
  struct Cas {
    const char* type;
    float montant, taux, assurance;
    int duree;
    const char* periodicite;
    const char* reference;  // start 15 January 2020
    float parEcheance;      // insurance of one instalment
    double payee;           // insurance paid at the reference date
  };
  const Cas cas[] = {
      // 2 years: 8 quarters x 150.
      {"54001", 200000, 4, 0.30f, 40, "32002", "20220115", 150, 1200},
      // 3 years: 3 x 600.
      {"54001", 200000, 4, 0.30f, 15, "32003", "20230115", 600, 1800},
      {"54002", 100000, 3, 0.40f, 10, "32003", "20250115", 400, 2000},
      // In fine, quarterly: 100 000 x 0.40 % / 4 = 100 a quarter; 1 year: 400.
      {"54002", 100000, 3, 0.40f, 40, "32002", "20210115", 100, 400},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.type) + " " + c.periodicite);
    LoanTerms e = Emprunt(c.type, c.montant, c.taux, c.duree, c.periodicite);
    e.TauxAssurance = c.assurance;
    const PositionEmprunt r = CalculeEcheancier(e, c.reference);
    const int n = c.duree;
    EXPECT_FLOAT_EQ(Ligne(1).Assurance, c.parEcheance);
    EXPECT_FLOAT_EQ(Ligne(n).Assurance, c.parEcheance);
    // In fine, Capital is the capital owed, not a repayment.
    const float rembourse = std::string(c.type) == "54001" ? Ligne(1).Capital : 0.0f;
    EXPECT_NEAR(Ligne(1).Echeance - rembourse - Ligne(1).Interets, c.parEcheance, 0.01);
    EXPECT_NEAR(r.AssurancePayee, c.payee, 0.01);
  }
  // The yearly in-fine instalment: 3 000 of interest and 400 of insurance.
  LoanTerms e = Emprunt("54002", 100000, 3, 10, "32003");
  e.TauxAssurance = 0.40f;
  CalculeEcheancier(e, "20200115");
  EXPECT_FLOAT_EQ(Ligne(1).Echeance, 3400);
}

// The schedule against the annuity formula: instalment K r / (1 - (1 + r)^-n)
// and capital owed after p periods K (1 + r)^p - I ((1 + r)^p - 1) / r.
TEST_F(Echeancier, AgreesWithTheAnnuityFormula) {
  struct Cas { float taux; const char* periodicite; int m; int annees; };
  const Cas cas[] = {
      {0.5f, "32001", 12, 10}, {1.0f, "32001", 12, 25}, {3.0f, "32001", 12, 20},
      {4.75f, "32002", 4, 15}, {7.0f, "32002", 4, 5},   {2.5f, "32003", 1, 30},
      {12.0f, "32003", 1, 8},  {3.9f, "99999", 12, 7},  {6.2f, "32001", 12, 41},
  };
  const double k = 250000;
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.taux) + " " + c.periodicite + " " + std::to_string(c.annees));
    LoanTerms e = Emprunt("54001", static_cast<float>(k), c.taux, c.annees, c.periodicite, 0);
    const PositionEmprunt r = CalculeEcheancier(e, "20200115");
    const int n = c.annees * c.m;
    const double j = c.taux / 100.0 / c.m;
    const double i = k * j / (1 - std::pow(1 + j, -n));
    EXPECT_NEAR(r.AnnuiteAnnuelle, c.m * i, 1e-6 * i);
    double somme = 0;
    for (int p = 1; p <= n; ++p) {
      const double restant = k * std::pow(1 + j, p) - i * (std::pow(1 + j, p) - 1) / j;
      ASSERT_NEAR(Ligne(p).CapitalRestant, restant, 2e-5 * k) << p;
      ASSERT_NEAR(Ligne(p).Interets + Ligne(p).Capital, i, 1e-5 * i) << p;
      somme += Ligne(p).Capital;
    }
    EXPECT_NEAR(somme, k, 1e-4 * k);
    EXPECT_EQ(Ligne(n + 1).Echeance, 0.0f);
  }
}

// One single-precision step at the exact value: what rounding the exact
// figure to a single may cost. A millionth of a euro where it is near 0.
double PasSimple(long double exact) {
  const float f = static_cast<float>(std::fabs(exact));
  return std::max(1e-6, static_cast<double>(std::nextafter(f, INFINITY) - f));
}

// 450 000 at 5.1 % over 30 years: every row against the closed-form
// schedule, K (1 + j)^p - I ((1 + j)^p - 1) / j owed after p periods and a
// principal of (I - K j) (1 + j)^(p - 1), at the rate the record holds.
TEST_F(Echeancier, EveryRowOfA30YearLoanIsWithinOneSingleStepOfTheExactSchedule) {
  const LoanTerms e = Emprunt("54001", 450000, 5.1f, 30, "32001", 0);
  const PositionEmprunt r = CalculeEcheancier(e, "20500115");
  const long double k = 450000;
  const long double j = static_cast<long double>(5.1f) / 100 / 12;
  const int n = 360;
  const long double i = k * j / (1 - std::pow(1 + j, -n));
  long double totalInterets = 0, totalCapital = 0;
  double interetsLignes = 0, capitalLignes = 0;
  for (int p = 1; p <= n; ++p) {
    const long double croissance = std::pow(1 + j, p);
    const long double restant = k * croissance - i * (croissance - 1) / j;
    const long double principal = (i - k * j) * std::pow(1 + j, p - 1);
    ASSERT_LE(std::fabs(Ligne(p).CapitalRestant - restant), PasSimple(restant)) << p;
    ASSERT_LE(std::fabs(Ligne(p).Capital - principal), PasSimple(principal)) << p;
    ASSERT_LE(std::fabs(Ligne(p).Interets - (i - principal)), PasSimple(i - principal)) << p;
    totalInterets += i - principal;
    totalCapital += principal;
    interetsLignes += Ligne(p).Interets;
    capitalLignes += Ligne(p).Capital;
  }
  // The row the drift once took to 303 508.41.
  EXPECT_NEAR(Ligne(183).CapitalRestant, 303508.21, 0.02);
  EXPECT_NEAR(interetsLignes, static_cast<double>(totalInterets), 0.005);
  EXPECT_NEAR(capitalLignes, static_cast<double>(totalCapital), 0.005);
  EXPECT_NEAR(r.InteretsPayes, static_cast<double>(totalInterets), 0.005);
  EXPECT_NEAR(r.AnnuiteAnnuelle, static_cast<double>(12 * i), 1e-6);
  EXPECT_GE(r.CapitalRestant, 0);
}

uint64_t Empreinte(const void* octets, size_t taille) {
  uint64_t h = 14695981039346656037ull;  // FNV-1a
  const auto* b = static_cast<const unsigned char*>(octets);
  for (size_t n = 0; n < taille; ++n) h = (h ^ b[n]) * 1099511628211ull;
  return h;
}

// A 15-year loan at 3 %: what the studies stored before the rows ran in
// double comes out byte for byte (the instalment and insurance of every
// row, the first row whole, the yearly instalment and the insurance paid).
// The capital owed of the later rows moves to the nearest single.
TEST_F(Echeancier, AShortLoanKeepsItsInstalmentsAndFirstRowByteForByte) {
  LoanTerms e = Emprunt("54001", 200000, 3, 15, "32001", 0);
  e.TauxAssurance = 0.3f;
  const PositionEmprunt r = CalculeEcheancier(e, "20270520");
  std::vector<float> colonnes;
  for (const LigneAmortissement& l : *TableauAmortissement) {
    colonnes.push_back(l.Echeance);
    colonnes.push_back(l.Assurance);
  }
  EXPECT_EQ(Empreinte(colonnes.data(), colonnes.size() * sizeof(float)), 0x13246f5c4a225565ull);
  EXPECT_EQ(Empreinte(&Ligne(1), sizeof(LigneAmortissement)), 0x20fb2af2236110eaull);
  const double position[2] = {r.AnnuiteAnnuelle, r.AssurancePayee};
  EXPECT_EQ(Empreinte(position, sizeof position), 0xb190b01334c6d579ull);
  // Row 2 owes 198 235.4705: the nearest single, where the old rows were a step above.
  EXPECT_EQ(Ligne(2).CapitalRestant, 198235.46875f);
}

TEST_F(Echeancier, RateZeroRepaysEqualParts) {
  const PositionEmprunt r = CalculeEcheancier(Emprunt("54001", 12000, 0, 24), "20210115");
  for (int p = 1; p <= 24; ++p) {
    EXPECT_FLOAT_EQ(Ligne(p).Capital, 500.0f) << p;
    EXPECT_EQ(Ligne(p).Interets, 0.0f) << p;
  }
  EXPECT_DOUBLE_EQ(r.AnnuiteAnnuelle, 6000);
  EXPECT_NEAR(r.CapitalRestant, 6000, 0.01);  // 12 instalments paid
}

TEST_F(Echeancier, QuarterlyDeferralGivesInterestOnlyRowsFirst) {
  LoanTerms e = Emprunt("54001", 100000, 4, 40, "32002");
  e.Differe = 12;
  e.DatesDeblocage[0] = "20200115";
  e.PartsDeblocage[0] = 100;
  e.AssuranceEcheance = 25;
  CalculeEcheancier(e, "20200115");
  for (int p = 1; p <= 4; ++p) {
    EXPECT_FLOAT_EQ(Ligne(p).Interets, 1000.0f) << p;
    EXPECT_FLOAT_EQ(Ligne(p).CapitalRestant, 100000.0f) << p;
    EXPECT_FLOAT_EQ(Ligne(p).Assurance, 25.0f) << p;
    EXPECT_FLOAT_EQ(Ligne(p).Echeance, 1025.0f) << p;
    EXPECT_EQ(Ligne(p).Capital, 0.0f) << p;
  }
  const double j = 0.01;
  const double i = 100000 * j / (1 - std::pow(1 + j, -40));
  EXPECT_FLOAT_EQ(Ligne(5).Interets, 1000.0f);
  EXPECT_NEAR(Ligne(5).Capital, i - 1000, 0.001);
  EXPECT_NEAR(Ligne(44).CapitalRestant, 0, 0.1);
  EXPECT_EQ(Ligne(45).Echeance, 0.0f);
}

TEST_F(Echeancier, DeferralWithoutReleasesBearsInterestOnTheWholeAmount) {
  LoanTerms e = Emprunt("54001", 60000, 5, 120);
  e.Differe = 12;
  const PositionEmprunt r = CalculeEcheancier(e, "20200715");
  for (int p = 1; p <= 12; ++p) {
    EXPECT_FLOAT_EQ(Ligne(p).Interets, 250.0f) << p;
    EXPECT_FLOAT_EQ(Ligne(p).CapitalRestant, 60000.0f) << p;
  }
  EXPECT_GT(Ligne(13).Capital, 0.0f);
  EXPECT_NEAR(r.InteretsPayes, 6 * 250, 0.01);
  EXPECT_DOUBLE_EQ(r.CapitalRestant, 60000);
}

TEST_F(Echeancier, FranchiseAddsTheInterestToTheCapital) {
  LoanTerms e = Emprunt("54001", 100000, 4, 120);
  e.DateDebut = "20200101";
  e.Franchise = 6;
  e.DatesDeblocage[0] = "20200115";
  e.PartsDeblocage[0] = 50;
  e.DatesDeblocage[1] = "20200315";
  e.PartsDeblocage[1] = 50;
  const PositionEmprunt r = CalculeEcheancier(e, "20200101");
  int d = 1;
  double capitalise = 0;
  while (Ligne(d).Interets == 0 && Ligne(d).CapitalRestant > 0) {
    EXPECT_LE(Ligne(d).CapitalRestant, 100000 + 2000.0f) << d;
    ++d;
  }
  ASSERT_GT(d, 2);
  // The last deferral row holds the whole amount plus the interest added.
  capitalise = Ligne(d - 1).CapitalRestant - 100000.0;
  EXPECT_GT(capitalise, 0);
  EXPECT_LT(capitalise, 100000 * 0.04 / 12 * 6);
  const double k = 100000 + capitalise;
  const double j = 0.04 / 12;
  const double i = k * j / (1 - std::pow(1 + j, -120));
  EXPECT_NEAR(Ligne(d).Interets, k * j, 0.01);
  EXPECT_NEAR(r.AnnuiteAnnuelle, 12 * i, 0.1);
  EXPECT_NEAR(Ligne(d + 119).CapitalRestant, 0, 0.5);
  // Before the end of the franchise the whole capital is owed.
  EXPECT_NEAR(r.CapitalRestant, k, 0.01);
}

TEST_F(Echeancier, PositionAtTheReferenceDate) {
  struct Cas { const char* type; const char* reference; double restant; bool interets; };
  const Cas cas[] = {
      {"54001", "20200201", 100000, false},  // before the first instalment
      {"54001", "20400115", 0, true},        // after the last one
      {"54001", "20990101", 0, true},
      {"54002", "20200201", 100000, false},
      {"54002", "20291215", 100000, true},   // the last instalment repays it
      {"54002", "20300115", 0, true},
      {"54002", "20400115", 0, true},
  };
  for (const auto& c : cas) {
    const PositionEmprunt r = CalculeEcheancier(Emprunt(c.type, 100000, 3, 120), c.reference);
    EXPECT_NEAR(r.CapitalRestant, c.restant, 0.5) << c.type << " " << c.reference;
    EXPECT_GE(r.CapitalRestant, 0) << c.type << " " << c.reference;
    EXPECT_EQ(r.InteretsPayes > 0, c.interets) << c.type << " " << c.reference;
  }
  // Ten years of an in-fine loan at 3 %: 120 x 250 of interest.
  const PositionEmprunt r = CalculeEcheancier(Emprunt("54002", 100000, 3, 120), "20400115");
  EXPECT_NEAR(r.InteretsPayes, 30000, 0.01);
  EXPECT_DOUBLE_EQ(r.AnnuiteAnnuelle, 3000);
}

TEST_F(Echeancier, InFineAtRateZeroKeepsTheCapitalOwedUntilTheTerm) {
  const PositionEmprunt r = CalculeEcheancier(Emprunt("54002", 80000, 0, 60), "20220115");
  for (int p = 1; p <= 60; ++p) {
    EXPECT_FLOAT_EQ(Ligne(p).Capital, 80000.0f) << p;
    EXPECT_FLOAT_EQ(Ligne(p).CapitalRestant, 80000.0f) << p;
    EXPECT_EQ(Ligne(p).Interets, 0.0f) << p;
  }
  EXPECT_EQ(Ligne(61).CapitalRestant, 0.0f);
  EXPECT_DOUBLE_EQ(r.CapitalRestant, 80000);
  EXPECT_DOUBLE_EQ(r.AnnuiteAnnuelle, 0);
  EXPECT_DOUBLE_EQ(CalculeEcheancier(Emprunt("54002", 80000, 0, 60), "20250115").CapitalRestant, 0);
}

TEST_F(Echeancier, EnteredLoanReturnsTheEnteredFigures) {
  LoanTerms e = Emprunt("54999", 100000, 3, 120);
  e.EcheanceSaisie = 12000;
  e.CapitalRestantSaisi = 54000;
  e.InteretsSaisis = 1500;
  const PositionEmprunt r = CalculeEcheancier(e, "20250101");
  EXPECT_DOUBLE_EQ(r.AnnuiteAnnuelle, 12000);
  EXPECT_DOUBLE_EQ(r.CapitalRestant, 54000);
  EXPECT_DOUBLE_EQ(r.InteretsPayes, 1500);
  EXPECT_DOUBLE_EQ(r.AssurancePayee, 0);
  for (int p = 0; p <= DerniereLigneAmortissement; ++p) EXPECT_EQ(Ligne(p).Echeance, 0.0f);
}

TEST_F(Echeancier, UnknownTypeLeavesEverythingAtZero) {
  CalculeEcheancier(Emprunt("54001", 1000, 3, 12), "20200115");
  const PositionEmprunt r = CalculeEcheancier(Emprunt("54003", 1000, 3, 12), "20210115");
  EXPECT_EQ(r.AnnuiteAnnuelle, 0);
  EXPECT_EQ(r.CapitalRestant, 0);
  EXPECT_EQ(Ligne(1).Echeance, 0.0f);
}

TEST_F(Echeancier, DurationsBeyondTheBlockAreRefusedWithAMessage) {
  struct Cas { int duree; int enEcheances; int differe; };
  const Cas cas[] = {
      {501, 1, 0},  // instalments
      {42, 0, 0},   // 504 monthly instalments
      {480, 1, 150},
  };
  for (const auto& c : cas) {
    CalculeEcheancier(Emprunt("54001", 1000, 3, 12), "20200115");
    LoanTerms e = Emprunt("54001", 100000, 3, c.duree, "32001", c.enEcheances);
    e.Differe = static_cast<int16_t>(c.differe);
    const PositionEmprunt r = CalculeEcheancier(e, "20300115");
    EXPECT_FALSE(r.Calcule) << c.duree;
    ASSERT_EQ(r.Messages.size(), 1u) << c.duree;
    EXPECT_EQ(r.Messages[0].rfind("Erreur,Erreur détectée sur l'emprunt \"Résidence principale\".", 0), 0u)
        << r.Messages[0];
    EXPECT_EQ(r.AnnuiteAnnuelle, 0);
    for (int p = 0; p <= DerniereLigneAmortissement; ++p)
      ASSERT_EQ(Ligne(p).Echeance, 0.0f) << c.duree << " " << p;
  }
  // 500 instalments after 100 deferral rows fill the block exactly.
  LoanTerms e = Emprunt("54001", 100000, 3, 500);
  e.Differe = 100;
  const PositionEmprunt r = CalculeEcheancier(e, "20300115");
  EXPECT_TRUE(r.Calcule);
  EXPECT_GT(Ligne(600).Echeance, 0.0f);
  EXPECT_NEAR(Ligne(600).CapitalRestant, 0, 1);
}

TEST_F(Echeancier, AZeroDurationIsOneInstalmentAtRateZero) {
  const PositionEmprunt r = CalculeEcheancier(Emprunt("54001", 5000, 3, 0), "20200115");
  EXPECT_TRUE(r.Calcule);
  EXPECT_FLOAT_EQ(Ligne(1).Capital, 5000.0f);
  EXPECT_EQ(Ligne(1).Interets, 0.0f);
  EXPECT_DOUBLE_EQ(r.AnnuiteAnnuelle, 60000);
}

TEST_F(Echeancier, LongDeferralFromALateReleaseIsDroppedWithTheMessage) {
  LoanTerms e = Emprunt("54001", 100000, 3, 301);
  e.DatesDeblocage[0] = "20200115";
  e.PartsDeblocage[0] = 50;
  e.DatesDeblocage[1] = "20250115";  // 60 months after the start
  e.PartsDeblocage[1] = 50;
  const PositionEmprunt r = CalculeEcheancier(e, "20200115");
  ASSERT_EQ(r.Messages.size(), 1u);
  EXPECT_EQ(r.Messages[0],
            "Erreur,Erreur détectée sur l'emprunt \"Résidence principale\". La durée de "
            "l'emprunt et celle du différé sont supérieurs à 360. Les données sont remises à 0");
  // No deferral: the schedule starts at row 1 on the whole amount.
  EXPECT_NEAR(Ligne(1).Interets, 250, 0.001);
  EXPECT_NEAR(Ligne(301).CapitalRestant, 0, 0.5);
}

TEST_F(Echeancier, LateReleaseLengthensTheDeferral) {
  LoanTerms e = Emprunt("54001", 100000, 6, 120);
  e.DateDebut = "20200101";
  e.DatesDeblocage[0] = "20200101";
  e.PartsDeblocage[0] = 40;
  e.DatesDeblocage[1] = "20200601";
  e.PartsDeblocage[1] = 60;
  CalculeEcheancier(e, "20200101");
  // Interest on the released part only, then on the whole once released.
  EXPECT_FLOAT_EQ(Ligne(1).Interets, 200.0f);
  EXPECT_FLOAT_EQ(Ligne(1).CapitalRestant, 40000.0f);
  int d = 1;
  while (Ligne(d).Capital == 0) ++d;
  EXPECT_FLOAT_EQ(Ligne(d - 1).Interets, 500.0f);
  EXPECT_FLOAT_EQ(Ligne(d - 1).CapitalRestant, 100000.0f);
  EXPECT_GE(d - 1, 5);
}

}  // namespace
}  // namespace velmora
