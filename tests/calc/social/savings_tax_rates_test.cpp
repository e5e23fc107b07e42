#include "calc/social/savings_tax_rates.h"

#include <gtest/gtest.h>

#include "foundation/text/dates.h"
#include "platform/clock.h"

namespace velmora {
namespace {

// The levy rates follow the work date: 2024 gives L = 0.172.
struct TauxEpargne : ::testing::Test {
  void SetUp() override {
    SetTestClock({2024, 3, 1});
    ReinitialiseDateSimulation();
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    UseRealClock();
  }
};

constexpr float L = 0.172f;

TEST_F(TauxEpargne, TauxImpositionRachatFollowsTheHoldingDuration) {
  struct Cas { const char* date; int duree; const char* assujetti; float attendu; };
  const Cas cas[] = {
      {"19970925", 9, "O", L},      {"19970926", 9, "O", 0.247f},
      {"19970925", 4, "O", 0.522f}, {"19970926", 4, "O", 0.522f},
      {"19970925", 5, "O", 0.322f}, {"20100101", 8, "O", 0.322f},
      {"19970925", 9, "N", 0.0f},   {"19970926", 9, "N", 0.075f},
      {"19970926", 4, "N", 0.35f},  {"19970926", 4, "n", 0.35f},
      {"20100101", -3, "O", 0.522f},  // a negative duration counts as 0
      {"", 12, "O", 0.247f},          // empty date: the work date
      {"        ", 12, "", 0.247f},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(TauxImpositionRachat(c.date, c.duree, c.assujetti, 0, 0), c.attendu, 1e-6)
        << c.date << " " << c.duree << " " << c.assujetti;
}

TEST_F(TauxEpargne, TauxImpositionRachatWithTheFlatRateOption) {
  for (int duree : {0, 4, 6, 9, 30})
    EXPECT_NEAR(TauxImpositionRachat("20050101", duree, "O", 0.075, 1), 0.075f + L, 1e-6)
        << duree;
  // Another flag value caps the scale rate with the option rate.
  EXPECT_NEAR(TauxImpositionRachat("20050101", 2, "O", 0.075, 2), 0.075f + L, 1e-6);
  EXPECT_NEAR(TauxImpositionRachat("20050101", 12, "O", 0.2, 2), 0.247f, 1e-6);
  // The overall rate never goes below 0.
  EXPECT_EQ(TauxImpositionRachat("20050101", 9, "N", 0.0, 1), 0.0f);
}

TEST_F(TauxEpargne, TheCRDSEndsAfter2999) {
  EXPECT_NEAR(TauxImpositionRachat("29950101", 9, "O", 0, 0), 0.247f - 0.005f, 1e-6);
  EXPECT_NEAR(TauxImpositionRachat("29950101", 4, "", 0, 0), 0.128f + L, 1e-6);
  EXPECT_NEAR(TauxPrelevementsSociaux("29950101", 5, "O"), L - 0.005f, 1e-6);
  EXPECT_NEAR(TauxPrelevementsSociaux("29950101", 4, "O"), L, 1e-6);
  EXPECT_NEAR(MontantNetPrelevementsSociaux(3005, "N", 1000), 1000 * (1 - 0.167), 1e-3);
}

TEST_F(TauxEpargne, TauxPrelevementsSociaux) {
  EXPECT_EQ(TauxPrelevementsSociaux("20100101", 5, "N"), 0.0f);
  EXPECT_NEAR(TauxPrelevementsSociaux("20100101", 5, ""), L, 1e-6);
  EXPECT_NEAR(TauxPrelevementsSociaux("", -2, "o"), L, 1e-6);
}

TEST_F(TauxEpargne, TauxImpositionRachatHorsPS) {
  struct Cas { const char* date; int duree; double option; uint8_t drapeau; float attendu; };
  const Cas cas[] = {
      {"19970926", 4, 0, 0, 0.35f},   {"19970926", 6, 0, 0, 0.15f},
      {"19970926", 9, 0, 0, 0.075f},  {"19970925", 4, 0, 0, 0.35f},
      {"19970925", 9, 0, 0, 0.0f},    {"19970926", 9, 0.128, 1, 0.128f},
      {"19970926", 3, 0.128, 2, 0.128f},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(TauxImpositionRachatHorsPS(c.date, c.duree, "N", c.option, c.drapeau),
                c.attendu, 1e-6)
        << c.date << " " << c.duree;
}

// A contract known by its date alone: opened from 27 September 2017, every
// premium bears the flat levy (CGI art. 125-0 A, 200 A): 12.8 % up to eight
// years, 7.5 % beyond (no premium above 150 000 € to tell); an older one the
// rates of the holding duration.
TEST_F(TauxEpargne, AContractOpenedAfterTheFlatLevyBearsItWithoutItsPremiums) {
  struct Cas { const char* date; int duree; float global, horsPS; };
  const Cas cas[] = {
      {"20170926", 3, 0.522f, 0.35f},      {"20170926", 6, 0.322f, 0.15f},
      {"20170926", 10, 0.247f, 0.075f},    {"20170927", 3, 0.128f + L, 0.128f},
      {"20170927", 6, 0.128f + L, 0.128f}, {"20170927", 10, 0.075f + L, 0.075f},
      {"20200101", 3, 0.30f, 0.128f},  // 30 % in all, not 52.2 %
  };
  for (const auto& c : cas) {
    EXPECT_NEAR(TauxImpositionRachat(c.date, c.duree, "O", 0, 0), c.global, 1e-6)
        << c.date << " " << c.duree;
    EXPECT_NEAR(TauxImpositionRachatHorsPS(c.date, c.duree, "O", 0, 0), c.horsPS, 1e-6)
        << c.date << " " << c.duree;
    // An empty premium list is the contract known by its date.
    EXPECT_NEAR(TauxImpositionRachat(c.date, c.duree, "O", 0, 0, PrimesRachat{}), c.global, 1e-6)
        << c.date << " " << c.duree;
  }
  // The income-tax option still caps the rate of a recent contract.
  EXPECT_NEAR(TauxImpositionRachat("20200101", 3, "O", 0.11, 1), 0.11f + L, 1e-6);
  EXPECT_NEAR(TauxImpositionRachat("20200101", 3, "N", 0, 0), 0.128f, 1e-6);
}

TEST_F(TauxEpargne, MontantNetPrelevementsSociauxUsesTheRatesOfItsYear) {
  // Year 0 is the work year (2024), an offset counts from it; a year before
  // 2018 bears the 15.5 % of its time, a year past the known rates the last.
  struct Cas { int annee; double net; };
  for (const Cas& c : {Cas{0, 828}, Cas{5, 828}, Cas{2030, 828}, Cas{2018, 828}, Cas{2017, 845}})
    EXPECT_NEAR(MontantNetPrelevementsSociaux(c.annee, "N", 1000), c.net, 1e-3) << c.annee;
  EXPECT_DOUBLE_EQ(MontantNetPrelevementsSociaux(0, "o", 1000), 1000);
  EXPECT_NEAR(MontantNetPrelevementsSociaux(0, "", 0.04), 0.04 * (1 - L), 1e-7);
}

TEST_F(TauxEpargne, LevyRatesBefore2018) {
  DateSimulation = "20170601";  // L = 0.082 + 0.005 + 0.068
  EXPECT_NEAR(TauxPrelevementsSociaux("20100101", 5, "O"), 0.155f, 1e-6);
  EXPECT_NEAR(TauxImpositionRachat("19970101", 10, "O", 0, 0), 0.155f, 1e-6);
  EXPECT_NEAR(MontantNetPrelevementsSociaux(0, "N", 1000), 845, 1e-3);
}

// Premiums paid from 27 September 2017 bear the flat levy on their share of
// the gain: 12.8 % of income tax, 7.5 % after eight years on the share that
// the earlier premiums leave within 150 000 €.
TEST_F(TauxEpargne, TauxImpositionRachatByThePremiumsDates) {
  struct Cas {
    const char* nom;
    int duree;
    const char* assujetti;
    PrimesRachat primes;
    double attendu;
  };
  const Cas cas[] = {
      {"premiums of 2018, 5 years", 5, "O", {{{"20180301", 50000}}}, 0.128 + L},
      {"premiums of 2018, 9 years, within 150 000", 9, "O", {{{"20180301", 150000}}},
       0.075 + L},
      {"the day before the levy", 5, "O", {{{"20170926", 50000}}}, 0.322},
      {"the day the levy begins", 5, "O", {{{"20170927", 50000}}}, 0.128 + L},
      {"half before, half after, 3 years", 3, "O",
       {{{"20150101", 50000}, {"20200101", 50000}}}, (0.522 + 0.128 + L) / 2},
      // 100 000 before leave 50 000 of the 150 000 to the 100 000 after
      {"above 150 000 after eight years", 9, "O",
       {{{"20150101", 100000}, {"20200101", 100000}}},
       (0.247 + 0.5 * 0.075 + 0.5 * 0.128 + L) / 2},
      // 120 000 on another contract leave 30 000 of the 150 000
      {"other contracts share the allowance", 10, "O", {{{"20190101", 50000}}, 120000, 0},
       0.6 * 0.075 + 0.4 * 0.128 + L},
      {"other contracts of after the levy", 10, "O", {{{"20190101", 100000}}, 0, 100000},
       0.75 * 0.075 + 0.25 * 0.128 + L},
      {"not subject to the levies", 5, "N", {{{"20180301", 50000}}}, 0.128},
      {"an empty date is the work date", 5, "O", {{{"", 50000}}}, 0.128 + L},
      {"no premiums: the duration scale", 4, "O", {}, 0.522},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(TauxImpositionRachat("20100101", c.duree, c.assujetti, 0, 0, c.primes),
                c.attendu, 1e-6)
        << c.nom;
}

TEST_F(TauxEpargne, DatedRatesKeepTheOption) {
  const PrimesRachat primes{{{"20150101", 50000}, {"20200101", 50000}}};
  EXPECT_NEAR(TauxImpositionRachat("20100101", 9, "O", 0.3, 1, primes), 0.3 + L, 1e-6);
  EXPECT_NEAR(TauxImpositionRachatHorsPS("20100101", 9, "O", 0.3, 1, primes), 0.3, 1e-6);
  // Another flag value caps each share's rate with the option rate.
  EXPECT_NEAR(TauxImpositionRachat("20100101", 3, "O", 0.1, 2, primes), 0.1 + L, 1e-6);
}

TEST_F(TauxEpargne, TauxImpositionRachatHorsPSByThePremiumsDates) {
  struct Cas { int duree; PrimesRachat primes; double attendu; };
  const Cas cas[] = {
      {5, {{{"20180301", 50000}}}, 0.128},
      {9, {{{"20180301", 50000}}}, 0.075},
      {9, {{{"20170926", 50000}}}, 0.247 - L},
      {9, {{{"20150101", 100000}, {"20200101", 100000}}},
       (0.247 - L + 0.5 * 0.075 + 0.5 * 0.128) / 2},
      {6, {}, 0.15},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(TauxImpositionRachatHorsPS("20100101", c.duree, "O", 0, 0, c.primes),
                c.attendu, 1e-6)
        << c.duree;
}

TEST(FractionImposableRenteViagere, ByAgeAtTheFirstPayment) {
  struct Cas { int16_t age; double attendu; };
  const Cas cas[] = {{49, 0.7}, {50, 0.5}, {59, 0.5},   {60, 0.4},  {69, 0.4},
                     {70, 0.3}, {9999, 0.3}, {10000, 0.7}, {0, 0.7}, {-1, 0.7}};
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(FractionImposableRenteViagere(c.age), c.attendu) << c.age;
}

}  // namespace
}  // namespace velmora
