#include "calc/pensions/general_pension.h"

#include <gtest/gtest.h>

#include "foundation/text/dates.h"

namespace velmora {
namespace {

TEST(AgeTauxPlein, ReadsOnlyTheBirthYear) {
  struct Cas { const char* naissance; int attendu; };
  const Cas cas[] = {
      {"19510630", 65}, {"19510701", 65}, {"1951", 65}, {"19520101", 66},
      {"19531231", 66}, {"1953", 66},     {"19540101", 67}, {"1975", 67},
      {"", 65},
  };
  for (const auto& c : cas) EXPECT_EQ(AgeTauxPlein(c.naissance), c.attendu) << c.naissance;
}

// CSS art. L. 161-17-3 as the pension reform of 2023 (law 2023-270, art. 10)
// wrote it: 167 quarters for 1958-1960, 168 for January to August 1961, 169
// from September 1961 to 1962, 170 for 1963, 171 for 1964, 172 from 1965
// (the 2014 law had 168 to 1963, 169 to 1966, 170 to 1969, 171 to 1972),
// for the pensions taking effect before 1 September 2026.
TEST(TrimestresRequis, FollowsTheScaleByBirthYear) {
  struct Cas { const char* naissance; int attendu; };
  const Cas cas[] = {
      {"1930", 150},     {"1933", 150},     {"1934", 151},     {"1942", 159},
      {"1943", 160},     {"1948", 160},     {"1949", 161},     {"1952", 164},
      {"1953", 165},     {"1954", 165},     {"1955", 166},     {"1957", 166},
      {"1958", 167},     {"1960", 167},     {"1961", 168},     {"19610831", 168},
      {"19610901", 169}, {"19611231", 169}, {"1962", 169},     {"1963", 170},
      {"19631231", 170}, {"1964", 171},     {"1965", 172},     {"1966", 172},
      {"1969", 172},     {"1972", 172},     {"1973", 172},     {"2000", 172},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TrimestresRequis(c.naissance, "20260831"), c.attendu) << c.naissance;
    EXPECT_EQ(TrimestresRequis(c.naissance, "2026"), c.attendu) << c.naissance;  // 1 January
  }
}

// The social security finance law for 2026 (art. 105) for the pensions
// taking effect from 1 September 2026: 170 quarters for 1963 to March 1965,
// 171 for April to December 1965, 172 from 1966; the generations before
// 1963 keep their quarters.
TEST(TrimestresRequis, PensionsFromSeptember2026FollowTheLawFor2026) {
  struct Cas { const char* naissance; int attendu; };
  const Cas cas[] = {
      {"1960", 167},     {"19610831", 168}, {"19610901", 169}, {"1962", 169},
      {"19630101", 170}, {"19641231", 170}, {"1964", 170},     {"19650331", 170},
      {"19650401", 171}, {"19651231", 171}, {"19660101", 172}, {"1969", 172},
      {"1980", 172},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(TrimestresRequis(c.naissance, "20260901"), c.attendu) << c.naissance;
    EXPECT_EQ(TrimestresRequis(c.naissance, "2030"), c.attendu) << c.naissance;
  }
}

// The best years by generation only: 17 for 1940 whatever the year.
TEST(NombreMeilleuresAnnees, ByGenerationWhateverTheYear) {
  struct Cas { const char* naissance; const char* annee; int attendu; };
  const Cas cas[] = {
      {"1930", "1990", 10}, {"1933", "2024", 10}, {"1934", "1990", 11},
      {"1940", "1990", 17}, {"1940", "1995", 17}, {"1940", "2024", 17},
      {"1947", "2010", 24}, {"1948", "1980", 25}, {"1975", "2040", 25},
  };
  for (const auto& c : cas)
    EXPECT_EQ(NombreMeilleuresAnnees(c.naissance, c.annee), c.attendu)
        << c.naissance << " " << c.annee;
}

TEST(NombreMeilleuresAnnees, EmptyYearsAreTheWorkYear) {
  DateSimulation = "19950630";
  EXPECT_EQ(NombreMeilleuresAnnees("1940", ""), 17);
  EXPECT_EQ(NombreMeilleuresAnnees("", ""), 25);     // born in the work year
  EXPECT_EQ(TrimestresRequis("", ""), 172);
  ReinitialiseDateSimulation();
}

// The full-rate age moves by months for the births of July 1951 to 1954.
TEST(AgeTauxPleinMois, ByBirthDate) {
  struct Cas { const char* naissance; int ans, mois; };
  const Cas cas[] = {
      {"19400101", 65, 0}, {"19510630", 65, 0}, {"19510701", 65, 4}, {"19511231", 65, 4},
      {"19520101", 65, 9}, {"19521231", 65, 9}, {"19530101", 66, 2}, {"19540101", 66, 7},
      {"19541231", 66, 7}, {"19550101", 67, 0}, {"19800615", 67, 0}, {"1952", 65, 9},
      {"1951", 65, 0},
  };
  for (const auto& c : cas)
    EXPECT_EQ(AgeTauxPleinMois(c.naissance), c.ans * 12 + c.mois) << c.naissance;
}

// The legal age by birth date and the pension's date: the 2010 reform's
// steps to 62 from 1955; the 2023 reform's three months a generation from
// September 1961 to 64 from 1968 (law 2023-270, art. 10); for the pensions
// from 1 September 2026, the law for 2026 (art. 105): 62 y 9 m from 1963 to
// March 1965, 63 y for April to December 1965, then three months a year to
// 64 from 1969.
TEST(AgeLegalMois, ByBirthDateAndPensionDate) {
  struct Cas { const char* naissance; int ans, mois; int ans2026, mois2026; };
  const Cas cas[] = {
      {"19510630", 60, 0, 60, 0}, {"19510701", 60, 4, 60, 4}, {"19520101", 60, 9, 60, 9},
      {"19530101", 61, 2, 61, 2}, {"19540101", 61, 7, 61, 7}, {"19541231", 61, 7, 61, 7},
      {"19550101", 62, 0, 62, 0}, {"19610831", 62, 0, 62, 0}, {"19610901", 62, 3, 62, 3},
      {"1962", 62, 6, 62, 6},     {"19630615", 62, 9, 62, 9}, {"19640101", 63, 0, 62, 9},
      {"19650331", 63, 3, 62, 9}, {"19650401", 63, 3, 63, 0}, {"19660101", 63, 6, 63, 3},
      {"19670101", 63, 9, 63, 6}, {"19680101", 64, 0, 63, 9}, {"19690101", 64, 0, 64, 0},
      {"19700101", 64, 0, 64, 0},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(AgeLegalMois(c.naissance, "20260831"), c.ans * 12 + c.mois) << c.naissance;
    EXPECT_EQ(AgeLegalMois(c.naissance, "20260901"), c.ans2026 * 12 + c.mois2026)
        << c.naissance;
  }
}

TEST(DatePension, TheBirthdayInTheRetirementYear) {
  EXPECT_EQ(DatePension("19640312", 2027), "20270312");
  EXPECT_EQ(DatePension("1964", 2026), "20260101");
  EXPECT_EQ(DatePension("", 2030), "20300101");
}

TEST(ReferenceDurationYears, DependsOnBirthAndRetirementYears) {
  struct Cas { int naissance; int retraite; double attendu; };
  const Cas cas[] = {
      {1940, 2000, 37.5}, {1944, 2004, 38},   {1947, 2007, 39.5}, {1948, 2010, 40},
      {1949, 2007, 40},   {1949, 2009, 40.25}, {1952, 2014, 41},  {1954, 2016, 41.25},
      {1956, 2020, 41.5}, {1959, 2019, 41.5},  {1959, 2020, 41.75}, {1962, 2025, 42},
      {1965, 2030, 42.25}, {1968, 2032, 42.5}, {1971, 2035, 42.75}, {1973, 2040, 43},
      {2999, 3060, 43},   {1899, 1960, 40},    {3000, 3060, 40},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(ReferenceDurationYears(c.naissance, c.retraite), c.attendu)
        << c.naissance << " " << c.retraite;
}

// The pension is prorated on the duration the generation needs for the full
// rate, as the 2023 reform and its 2026 suspension set it by pension date.
TEST(ReferenceDurationYears, FollowsTheRequiredDurationOfTheReformedGenerations) {
  struct Cas { const char* naissance; const char* pension; double attendu; };
  const Cas cas[] = {
      {"19650410", "20290410", 42.75},  // April 1965, after the suspension: 171
      {"19650410", "20260410", 43},     // the same birth before it: 172
      {"19650215", "20290215", 42.5},   // January to March 1965: 170
      {"19640615", "20270615", 42.5},
      {"19620301", "20250301", 42.25},  // 169 quarters, where the years gave 42
      {"19700101", "20340101", 43},
      {"19610815", "20240815", 42},     // before the reform: the table
      {"19590704", "20210704", 41.75},
      {"1965", "2029", 42.5},           // a year alone: its 1 January
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(ReferenceDurationYears(c.naissance, c.pension), c.attendu)
        << c.naissance << " " << c.pension;
}

TEST(AlignedPensionCeiling, IsHalfTheCeilingOfTheStartYear) {
  EXPECT_DOUBLE_EQ(AlignedPensionCeiling(43992), 21996);  // 2023
  EXPECT_DOUBLE_EQ(AlignedPensionCeiling(48060), 24030);  // 2026
}

TEST(QuartersOfPeriod, CountsByStartAndEndMonths) {
  struct Cas { const char* debut; const char* fin; std::vector<int> attendu; };
  const Cas cas[] = {
      {"20100415", "20121110", {3, 4, 4}},
      {"20100415", "20120520", {3, 4, 2}},
      {"20200201", "20200915", {3}},
      {"20201015", "20200220", {0}},  // same year, ends before it starts
      {"20210101", "20201231", {}},
      {"20201001", "20211231", {1, 4}},
  };
  for (const auto& c : cas) {
    const auto q = QuartersOfPeriod(c.debut, c.fin);
    std::vector<int> got;
    for (const auto& y : q) got.push_back(y.quarters);
    EXPECT_EQ(got, c.attendu) << c.debut << "-" << c.fin;
    if (!q.empty()) {
      EXPECT_EQ(q.front().year, std::stoi(std::string(c.debut, 4)));
    }
  }
}

TEST(RatesOfGeneralScheme, ReductionByTheQuartersMissing) {
  struct Cas { double requis, detenus; int depart, tauxPlein; double decote; };
  const Cas cas[] = {
      {43, 18, 62, 67 * 12, 0.25},      // 100 quarters short: limited by the age
      {43, 23, 50, 67 * 12, 0.5},       // 0.05 x 17 capped at half
      {43, 42, 64, 67 * 12, 0.05},      // limited by the quarters
      {43, 43, 62, 67 * 12, 0},
      {43, 40, 67, 67 * 12, 0},         // at the full-rate age: no reduction
      // born in 1952: 9 months, 3 quarters, before the full rate at 65
      {41, 38, 65, 65 * 12 + 9, 0.05 * 0.75},
      // born in late 1951: 4 months before 65 y 4 m, a quarter begun counts
      {41, 38, 65, 65 * 12 + 4, 0.05 * 0.5},
      {41, 38, 66, 65 * 12 + 9, 0},
  };
  for (const auto& c : cas) {
    const auto t = RatesOfGeneralScheme(c.requis, c.detenus, c.depart, c.tauxPlein, 62 * 12);
    EXPECT_NEAR(t.reduction, c.decote, 1e-12) << c.requis << " " << c.detenus << " " << c.depart;
    EXPECT_EQ(t.increase, 0);
  }
}

// 1.25 % for each quarter past both the legal age and the required years,
// whether or not the full-rate age has come.
TEST(RatesOfGeneralScheme, IncreaseCountsQuartersPastTheLegalAge) {
  struct Cas { double requis, detenus; int depart, legal; double surcote; };
  const Cas cas[] = {
      {43, 49, 68, 62 * 12, 24 * 0.0125},  // 24 quarters: 30 %
      {43, 45, 68, 62 * 12, 8 * 0.0125},   // limited by the quarters held
      {43, 49, 64, 62 * 12, 8 * 0.0125},   // limited by the legal age
      {43, 45, 62, 62 * 12, 0},            // at the legal age: none yet
      {43, 45, 61, 62 * 12, 0},
      {43, 43, 66, 62 * 12, 0},
      {41, 43.5, 63, 61 * 12 + 7, 5 * 0.0125},  // 17 months past 61 y 7 m: 5 quarters
      {41, 41.25, 70, 60 * 12, 0.0125},
  };
  for (const auto& c : cas) {
    const auto t = RatesOfGeneralScheme(c.requis, c.detenus, c.depart, 67 * 12, c.legal);
    EXPECT_NEAR(t.increase, c.surcote, 1e-12) << c.requis << " " << c.detenus << " " << c.depart;
    EXPECT_EQ(t.reduction, 0);
  }
}

TEST(ApplyPensionBounds, CutsToTheMaximumAndRaisesToTheMinimum) {
  struct Cas { double a, b, maximum, minimum, a2, b2; };
  const Cas cas[] = {
      {3000, 1000, 21996, 6000, 4500, 1500},  // raised in proportion
      {3000, 0, 21996, 6000, 6000, 0},        // no future part: A takes the minimum
      {20000, 5000, 21996, 0, 20000, 1996},   // the future part gives way
      {25000, 5000, 21996, 0, 21996, 0},
      {8000, 2000, 21996, 6000, 8000, 2000},
  };
  for (const auto& c : cas) {
    double a = c.a, b = c.b;
    ApplyPensionBounds(a, b, c.maximum, c.minimum);
    EXPECT_DOUBLE_EQ(a, c.a2) << c.a << " " << c.b;
    EXPECT_DOUBLE_EQ(b, c.b2) << c.a << " " << c.b;
  }
}

// A full career of 160 quarters, all contributed, where 167 are required:
// each year's amounts for the years held, raised for the years contributed
// from 120 quarters in all schemes, under the year's ceiling of all pensions
// less the other pensions; a later year keeps the last amounts published.
TEST(MinimumContributif, ServesEachYearsAmountsUnderItsCeiling) {
  struct Cas {
    int annee;
    double detenues, cotisees;
    int tousRegimes;
    double autres, attendu;
  };
  const Cas cas[] = {
      {2023, 40, 40, 160, 0, 8970.83 * 40 / 41.75},
      {2024, 40, 40, 160, 0, 10513.61 * 40 / 41.75},
      {2025, 40, 40, 160, 0, 10723.88 * 40 / 41.75},  // 10 274.38
      {2031, 40, 40, 160, 0, 10723.88 * 40 / 41.75},
      {2022, 40, 40, 160, 0, 8970.83 * 40 / 41.75},
      // Under 120 quarters contributed in all schemes: no raise.
      {2025, 40, 25, 100, 0, 8972.30 * 40 / 41.75},
      // Half the years contributed: half the raise.
      {2025, 40, 20, 160, 0, (8972.30 + (10723.88 - 8972.30) / 2) * 40 / 41.75},
      // More years than the reference: the whole amount, no more.
      {2025, 44, 44, 176, 0, 10723.88},
      // The other pensions leave 1 394.86 x 12 - 8 000 = 8 738.32.
      {2025, 40, 40, 160, 8000, 1394.86 * 12 - 8000},
      {2025, 40, 40, 160, 20000, 0},
  };
  for (const auto& c : cas) {
    EXPECT_NEAR(MinimumContributif(c.annee, c.detenues, c.cotisees, c.tousRegimes, 41.75, c.autres),
                c.attendu, 1e-6)
        << c.annee << " " << c.cotisees << " " << c.autres;
  }
}

}  // namespace
}  // namespace velmora
