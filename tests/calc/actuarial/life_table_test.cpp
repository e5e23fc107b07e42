#include "calc/actuarial/life_table.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace velmora {
namespace {

struct TableLivree : ::testing::Test {
  void SetUp() override {
    ReinitialiseTableMortalite();
    ChargeTableMortalite();
  }
  void TearDown() override { ReinitialiseTableMortalite(); }
};

TEST_F(TableLivree, HoldsTheStatedRowsAndAgeLimit) {
  EXPECT_EQ(AgeMaximumTable, 120);
  struct Cas { int annee; int age; int32_t survivants; };
  const Cas cas[] = {
      {1900, 96, 100000}, {1900, 97, 80356}, {1900, 117, 1}, {1900, 118, 0},
      {1940, 56, 100000}, {1940, 55, 0},     {1940, 120, 1}, {1950, 65, 95696},
      {1960, 36, 100000}, {1960, 65, 95488}, {1960, 75, 91187}, {1960, 120, 17},
      {1980, 16, 100000}, {1980, 110, 5440}, {1996, 1, 99738}, {2005, 1, 99745},
      {2005, 120, 516},   {1995, 1, 100000}, {1901, 95, 100000},
  };
  for (const auto& c : cas)
    EXPECT_EQ(TableMortalite[c.annee - 1900][c.age - 1], c.survivants)
        << c.annee << " " << c.age;
  for (int annee = 1900; annee <= 2005; ++annee)
    for (int age = 121; age <= 130; ++age)
      EXPECT_EQ(TableMortalite[annee - 1900][age - 1], 0);
}

TEST_F(TableLivree, StoredCountsNeverIncreaseAlongAGeneration) {
  for (int annee = 1900; annee <= 2005; ++annee) {
    int32_t precedent = 100000;
    for (int age = 1; age <= 120; ++age) {
      const int32_t v = TableMortalite[annee - 1900][age - 1];
      if (v == 0) continue;
      EXPECT_LE(v, precedent) << annee << " " << age;
      precedent = v;
    }
  }
}

TEST_F(TableLivree, RapportSurvieOfTheStatedRows) {
  struct Cas { int annee; int k; int x; double attendu; };
  const Cas cas[] = {
      {1960, 10, 65, 91187.0 / 95488.0},
      {1960, 0, 65, 1.0},
      {1890, 1, 96, 80356.0 / 100000.0},  // read as 1900
      {2010, 64, 1, 96454.0 / 99745.0},   // read as 2005
      {1960, 56, 65, 0.0},                // age 121: above the table
      {1960, 60, 70, 0.0},
      {2005, 0, -3, 1.0},                 // ages below 1 read as 1
  };
  for (const auto& c : cas)
    EXPECT_NEAR(RapportSurvie(c.annee, c.k, c.x), c.attendu, 1e-12)
        << c.annee << " " << c.k << " " << c.x;
  EXPECT_NEAR(RapportSurvie(1960, 10, 65), 0.95496, 0.00001);
}

TEST_F(TableLivree, RapportSurvieBelowTheFirstStoredAgeIsZeroNotADivisionByZero) {
  // Born 1960: nothing is stored below 36.
  EXPECT_EQ(RapportSurvie(1960, 10, 30), 0.0);
  EXPECT_EQ(RapportSurvie(1960, 1, 35), 0.0);
  EXPECT_EQ(RapportSurvie(1900, 20, 90), 0.0);
}

TEST(ConvertitCodeTauxTechnique, MapsOlderCodesToTheCurrentNumbering) {
  struct Cas { int code; int drapeau; int attendu; };
  const Cas cas[] = {{7, 0, 3}, {7, 1, 7}, {1, 0, 1},  {2, 0, 6}, {3, 0, 6},
                     {4, 0, 6}, {5, 0, 5}, {6, 0, 4},  {8, 0, 2}, {9, 0, 9},
                     {0, 0, 0}, {-2, 0, -2}, {8, 2, 8}};
  for (const auto& c : cas)
    EXPECT_EQ(ConvertitCodeTauxTechnique(c.code, c.drapeau), c.attendu)
        << c.code << " " << c.drapeau;
}

// ---- Computations on a complete table ------------------------------------
//
// A made-up table of the right shape (a smooth decreasing curve ending at 1
// on the generation's last age), so that the sums can be checked against the
// textbook formulas. It is a test fixture, not survivor data.

int32_t SurvivantsFictifs(int annee, int age) {
  const int premier = annee <= 1995 ? 1996 - annee : 1;
  const int dernier = DernierAgeGeneration(annee);
  if (age < premier || age > dernier) return 0;
  const double s = static_cast<double>(dernier - age) / (dernier - premier);
  return std::max<int32_t>(1, static_cast<int32_t>(std::lround(100000 * s * s)));
}

std::string TexteTableFictive() {
  std::string texte = "# fixture\n";
  for (int annee = 1900; annee <= 2005; ++annee) {
    texte += std::to_string(annee);
    for (int age = 1; age <= 120; ++age)
      if (const int32_t v = SurvivantsFictifs(annee, age))
        texte += " " + std::to_string(age) + ":" + std::to_string(v);
    texte += "\n";
  }
  return texte;
}

struct TableComplete : ::testing::Test {
  void SetUp() override {
    ASSERT_TRUE(DefinitDonneesTableMortalite(TexteTableFictive()));
    ChargeTableMortalite();
  }
  void TearDown() override { ReinitialiseTableMortalite(); }

  static double Survie(int annee, int k, int x) {
    if (x + k > 120) return 0;
    return static_cast<double>(SurvivantsFictifs(annee, x + k)) /
           SurvivantsFictifs(annee, x);
  }
  static double UneTete(int annee, int x, double taux) {
    double s = 0;
    for (int k = 1; k <= 120; ++k) s += Survie(annee, k, x) * std::pow(1 + taux, -k);
    return s;
  }
  static double DeuxTetes(int a1, int x1, int a2, int x2, double taux) {
    double s = 0;
    for (int k = 1; k <= 120; ++k)
      s += Survie(a1, k, x1) * Survie(a2, k, x2) * std::pow(1 + taux, -k);
    return s;
  }
};

TEST_F(TableComplete, NoGenerationIsIncomplete) {
  EXPECT_TRUE(GenerationsIncompletes().empty());
}

TEST_F(TableComplete, CoefConversionRenteFollowsTheAnnuityFormula) {
  struct Cas { int reversion; int frequence; int codeTaux; int age; int annee; int ecart; };
  const Cas cas[] = {
      {0, 1, 1, 65, 1960, 0},  {0, 3, 4, 65, 1960, 0},  {60, 3, 4, 65, 1960, 3},
      {100, 3, 4, 65, 1960, 3}, {0, 2, 8, 70, 1940, 0}, {60, 1, 7, 62, 1950, -2},
      {0, 9, 0, 80, 1930, 0},  {100, 2, 9, 60, 1975, 5},
  };
  for (const auto& c : cas) {
    const int m = c.frequence == 2 ? 4 : c.frequence == 3 ? 12 : 1;
    const double taux = (c.codeTaux >= 2 && c.codeTaux <= 8 ? (c.codeTaux - 1) * 50 : 0) / 10000.0;
    const double g = (m - 1) / (2.0 * m);
    const double a = UneTete(c.annee, c.age, taux);
    double facteur = g + a;
    if (c.reversion) {
      const double part = c.reversion == 60 ? 0.6 : 1.0;
      facteur += part * (UneTete(c.annee + c.ecart, c.age - c.ecart, taux) -
                         DeuxTetes(c.annee, c.age, c.annee + c.ecart, c.age - c.ecart, taux));
    }
    EXPECT_NEAR(CoefConversionRente(c.reversion, c.frequence, c.codeTaux, c.age, c.annee,
                                    c.ecart),
                1 / (facteur * 1.03), 1e-9)
        << c.reversion << " " << c.frequence << " " << c.codeTaux << " " << c.age;
  }
}

TEST_F(TableComplete, CoefConversionRenteGivesZeroWhereNothingCanBePriced) {
  EXPECT_EQ(CoefConversionRente(50, 1, 4, 65, 1960, 0), 0.0);  // unknown reversion
  // Born 1960, aged 30: before the table's first year for that generation.
  EXPECT_EQ(CoefConversionRente(0, 3, 4, 30, 1960, 0), 0.0);
  EXPECT_EQ(CoefConversionRente(0, 1, 4, 121, 1960, 0), 0.0);
}

TEST_F(TableComplete, ReversionIsWorthLessThanTheSingleLife) {
  const double seule = CoefConversionRente(0, 3, 4, 65, 1960, 0);
  const double soixante = CoefConversionRente(60, 3, 4, 65, 1960, 3);
  const double cent = CoefConversionRente(100, 3, 4, 65, 1960, 3);
  EXPECT_GT(seule, soixante);
  EXPECT_GT(soixante, cent);
  EXPECT_GT(cent, 0);
}

TEST(TableMortaliteTexte, RefusesMalformedLines) {
  const char* const cas[] = {"1899 5:100\n", "2006 1:99000\n", "1960 36=100000\n",
                             "1960 121:5\n", "1960 50:100001\n", "abc\n", "1960 50:-1\n"};
  for (const char* texte : cas) {
    TTableMortalite t{};
    std::string erreur;
    EXPECT_FALSE(LitTableMortalite(texte, t, &erreur)) << texte;
    EXPECT_NE(erreur.find("ligne 1"), std::string::npos) << texte;
  }
  EXPECT_FALSE(DefinitDonneesTableMortalite("1960 x\n"));
  TTableMortalite t{};
  EXPECT_TRUE(LitTableMortalite("# note\n\n1960 36:100000 37:99990 # tail\r\n", t, nullptr));
  EXPECT_EQ(t[60][36], 99990);
}

// ---- Cases that wait for the full table ------------------------------------
//
// The coefficients below need every survivor count of the 1960 generation
// from age 65 (and of 1963 from 62 for the reversions); the table built into
// the program holds only the rows that were supplied. These cases run as soon
// as the full table replaces resources/life_table.txt.

TEST_F(TableLivree, CoefficientsOfTheFullTable) {
  const auto manquantes = GenerationsIncompletes();
  const bool manque1960 = std::count(manquantes.begin(), manquantes.end(), 1960) > 0;
  const bool manque1963 = std::count(manquantes.begin(), manquantes.end(), 1963) > 0;
  if (manque1960 || manque1963)
    GTEST_SKIP() << "the life table lacks the survivor counts of the 1960 and 1963 "
                    "generations (" << manquantes.size() << " generations incomplete)";
  if (TableMortaliteIllustrative())
    GTEST_SKIP() << "the life table built in is the illustrative one, not the regulatory table";
  EXPECT_NEAR(CoefConversionRente(0, 1, 1, 65, 1960, 0), 0.034072, 0.000001);
  EXPECT_NEAR(CoefConversionRente(0, 3, 4, 65, 1960, 0), 0.042080, 0.000001);
  EXPECT_NEAR(CoefConversionRente(60, 3, 4, 65, 1960, 3), 0.037617, 0.000001);
  EXPECT_NEAR(CoefConversionRente(100, 3, 4, 65, 1960, 3), 0.035133, 0.000001);
}

// Until the regulatory table is installed, the illustrative one fills every
// generation, so that annuities are priced (as illustrations).
TEST_F(TableLivree, TheIllustrativeTablePricesEveryGeneration) {
  if (!TableMortaliteIllustrative()) GTEST_SKIP() << "the regulatory table is installed";
  EXPECT_TRUE(GenerationsIncompletes().empty());
  struct Cas { int annee; int age; double bas, haut; };
  const Cas cas[] = {
      {1960, 65, 0.03, 0.04},   // yearly, 0 %: a life expectancy of 25 to 33 years
      {1940, 85, 0.09, 0.20},
      {2000, 62, 0.025, 0.05},
  };
  for (const Cas& c : cas) {
    const double coef = CoefConversionRente(0, 1, 1, c.age, c.annee, 0);
    EXPECT_GT(coef, c.bas) << c.annee << " " << c.age;
    EXPECT_LT(coef, c.haut) << c.annee << " " << c.age;
  }
  // Older, shorter lives buy more annuity per unit of capital.
  EXPECT_GT(CoefConversionRente(0, 1, 1, 75, 1950, 0), CoefConversionRente(0, 1, 1, 65, 1960, 0));
}

TEST(TableMortaliteTexte, OnlyAMarkedTableIsIllustrative) {
  ASSERT_TRUE(DefinitDonneesTableMortalite("# ILLUSTRATIVE\n1960 36:100000\n"));
  EXPECT_TRUE(TableMortaliteIllustrative());
  ASSERT_TRUE(DefinitDonneesTableMortalite("# not ILLUSTRATIVE\n1960 36:100000\n"));
  EXPECT_FALSE(TableMortaliteIllustrative());
  ReinitialiseTableMortalite();
}

TEST_F(TableLivree, AnIncompleteGenerationPricesNoAnnuity) {
  const auto manquantes = GenerationsIncompletes();
  if (std::count(manquantes.begin(), manquantes.end(), 1960) == 0)
    GTEST_SKIP() << "the 1960 generation is complete";
  EXPECT_EQ(CoefConversionRente(0, 1, 1, 65, 1960, 0), 0.0);
}

}  // namespace
}  // namespace velmora
