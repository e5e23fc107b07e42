#include "simulations/furnished/property_company_depreciation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace velmora {
namespace {

std::array<ComposantSCI, kComposantsSCI> Composants(
    std::initializer_list<std::pair<float, int>> parts) {
  std::array<ComposantSCI, kComposantsSCI> c{};
  int i = 0;
  for (const auto& [part, duree] : parts) {
    c[i].Part.Set(part);
    c[i].Duree.Set(duree);
    ++i;
  }
  return c;
}

struct CasAmortissement {
  const char* nom;
  int mode;
  int annee;
  double attendu;
};

TEST(AmortissementSCI, StraightLineWithTheFirstYearsProrata) {
  // 300 000 over 25 years from 1 April: 270 days of 360 in the first year.
  const CasAmortissement avril[] = {
      {"year 1", 0, 1, 9000},    {"year 2", 0, 2, 12000}, {"year 25", 0, 25, 12000},
      {"year 26", 0, 26, 3000},  {"year 27", 0, 27, 0},   {"from year 26", 1, 26, 3000},
      {"from year 1", 1, 1, 300000}, {"beyond", 1, 27, 0},
  };
  for (const auto& c : avril)
    EXPECT_NEAR(static_cast<double>(
                    CalculeAmortissementSCI(c.mode, c.annee, 25, nullptr, "20250401", 300000)),
                c.attendu, 0.005)
        << c.nom;
  // 100 000 over 20 years from 1 July; from 1 January the year after the
  // last has nothing.
  const struct {
    const char* date;
    int annee;
    double attendu;
  } autres[] = {{"20250701", 1, 2500}, {"20250701", 20, 5000}, {"20250701", 21, 2500},
                {"20250701", 22, 0},   {"20250101", 1, 5000}, {"20250101", 21, 0},
                {"20251231", 1, 5000.0 / 360}};
  for (const auto& c : autres)
    EXPECT_NEAR(static_cast<double>(CalculeAmortissementSCI(0, c.annee, 20, nullptr, c.date, 100000)),
                c.attendu, 0.005)
        << c.date << " " << c.annee;
  EXPECT_EQ(CalculeAmortissementSCI(0, 1, 0, nullptr, "20250701", 100000), 0);
}

TEST(AmortissementSCI, ByComponents) {
  // 40 % over 50 years and 60 % over 20 years of 100 000: 800 + 3 000 a year.
  const auto c = Composants({{0.4f, 50}, {0.6f, 20}});
  const struct {
    const char* date;
    std::vector<CasAmortissement> cas;
  } dates[] = {
      {"20250101",
       {{"year 1", 0, 1, 3800}, {"year 20", 0, 20, 3800}, {"year 21", 0, 21, 800},
        {"year 50", 0, 50, 800}, {"year 51", 0, 51, 0}, {"all", 1, 1, 100000}}},
      // Half of the first year: the 20-year part ends in year 21, the
      // 50-year part in year 51.
      {"20250701",
       {{"year 1", 0, 1, 1900}, {"year 2", 0, 2, 3800}, {"year 20", 0, 20, 3800},
        {"year 21", 0, 21, 2300}, {"year 22", 0, 22, 800}, {"year 50", 0, 50, 800},
        {"year 51", 0, 51, 400}, {"year 52", 0, 52, 0}, {"all", 1, 1, 100000},
        {"from year 51", 1, 51, 400}}},
  };
  for (const auto& d : dates)
    for (const auto& k : d.cas)
      EXPECT_NEAR(static_cast<double>(
                      CalculeAmortissementSCI(k.mode, k.annee, 50, c.data(), d.date, 100000)),
                  k.attendu, 0.005)
          << d.date << " " << k.nom;
}

TEST(AmortissementSCI, ComponentsAreCountedInTenThousandthsHalvesToEven) {
  // 1/3 over 3 years of 1.5 (15 000 ten-thousandths): 0.5 a year exactly;
  // a share of 0.5 over 8 years of 0.0003 gives 0.1875 ten-thousandths,
  // rounded to 0.
  const auto tiers = Composants({{1.0f, 3}});
  EXPECT_EQ(CalculeAmortissementComposants("20250101", 3, tiers.data(), 0, 1, 15000), 5000);
  const auto petit = Composants({{0.5f, 8}});
  EXPECT_EQ(CalculeAmortissementComposants("20250101", 8, petit.data(), 0, 1, 3), 0);
  // 5 ten-thousandths a year over 2 years from 1 July: 2.5 rounds to 2.
  const auto deux = Composants({{1.0f, 2}});
  EXPECT_EQ(CalculeAmortissementComposants("20250701", 2, deux.data(), 0, 1, 10), 2);
}

TEST(AmortissementSCI, ComponentPeriodsBeyondTheHundredYearTableAreRefused) {
  const auto longs = Composants({{0.5f, 100}, {0.5f, 20}});
  EXPECT_FALSE(ComposantsAmortissables(longs.data()));
  EXPECT_EQ(CalculeAmortissementSCI(0, 1, 100, longs.data(), "20250701", 100000), 0);
  const auto limite = Composants({{1.0f, 99}, {0.0f, 150}});  // a share of 0 takes no part
  EXPECT_TRUE(ComposantsAmortissables(limite.data()));
  EXPECT_NEAR(static_cast<double>(CalculeAmortissementSCI(0, 100, 99, limite.data(), "20250701",
                                                          99000)),
              500, 0.005);
}

TEST(AmortissementSCI, ProrataOfAYear) {
  const struct {
    int nombre, annee;
    const char* date;
    double attendu;
  } cas[] = {{20, 1, "20250301", 300.0 / 360}, {20, 21, "20250301", 60.0 / 360},
             {20, 5, "20250301", 1},           {20, 1, "20251231", 1.0 / 360},
             {20, 1, "20250101", 1},           {0, 1, "20250301", 0}};
  for (const auto& c : cas)
    EXPECT_NEAR(static_cast<double>(DonneProrataAmortissement(c.nombre, c.annee, c.date)),
                c.attendu, 1e-12)
        << c.nombre << " " << c.annee << " " << c.date;
}

TEST(ImpotSocietesSCI, RegimesAndTheRatesOfEachYear) {
  const struct {
    const char* regime;
    const char* annee;
    float montant;
    double attendu;
  } cas[] = {
      // The reduced rate on the first band: 42 500 from 2022, 38 120 before.
      {"2", "2025", 60000, 6375 + 4375},
      {"2", "2023", 60000, 6375 + 4375},
      {"2", "2018", 60000, 5718 + 6126.40},
      // The normal rates alone: a third to 2016; 28 % on the first 75 000 in
      // 2017 and on the first 500 000 from 2018, then a third in 2017-2018,
      // 31 % in 2019; 28 % in 2020, 26.5 % in 2021, 25 % from 2022.
      {"1", "2025", 60000, 15000},
      {"", "2025", 60000, 15000},
      {"1", "2016", 60000, 20000},
      {"1", "2017", 90000, 21000 + 5000},
      {"1", "2018", 600000, 140000 + 33333.33},
      {"1", "2019", 600000, 140000 + 31000},
      {"1", "2020", 600000, 168000},
      {"1", "2021", 60000, 15900},
      {"1", "2022", 60000, 15000},
      {"3", "2019", 200000, 30000},
      {"3", "2025", 200000, 30000},
      {"4", "2025", 200000, 0},
      {"2", "2025", 0, 0},
      {"1", "2025", -5000, 0},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(static_cast<double>(CalculeImpotSocietesSCI(c.regime, c.annee, c.montant)),
                c.attendu, 0.02)
        << c.regime << " " << c.annee << " " << c.montant;
}

}  // namespace
}  // namespace velmora
