#include "calc/finance/corporate_tax.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace velmora {
namespace {

constexpr double Tiers = 1.0 / 3.0;

struct Cas {
  const char* annee;
  float benefice;
  float ca;
  double attendu;  // worked from the scale of the year
};

void Verifie(const Cas* debut, const Cas* fin) {
  for (const Cas* c = debut; c != fin; ++c)
    EXPECT_NEAR(CalculeImpotSocietes(c->annee, c->benefice, c->ca), c->attendu, 0.02)
        << c->annee << " " << c->benefice << " " << c->ca;
}

TEST(CalculeImpotSocietes, NormalRateIsOneThirdUpTo2016) {
  const Cas cas[] = {
      // 15 % on 38 120, a third on the rest
      {"2016", 300000, 1000000, 38120 * 0.15 + 261880 * Tiers},  // 93 011.33
      {"2016", 1500000, 10000000, 1500000 * Tiers},              // 500 000: no 0.3333
      {"2010", 38120, 0, 38120 * 0.15},
      {"", 100000, 0, 38120 * 0.15 + 61880 * Tiers},
      // the reduced rate needs a turnover under 7 630 000
      {"2016", 100000, 7629999, 38120 * 0.15 + 61880 * Tiers},
      {"2016", 100000, 7630000, 100000 * Tiers},
  };
  Verifie(std::begin(cas), std::end(cas));
}

TEST(CalculeImpotSocietes, In2017OnlyCompaniesOfAtMost50MillionPay28PercentUpTo75000) {
  const Cas cas[] = {
      {"2017", 75000, 0, 38120 * 0.15 + 36880 * 0.28},
      {"2017", 76000, 0, 38120 * 0.15 + 36880 * 0.28 + 1000 * Tiers},
      {"2017", 600000, 0, 38120 * 0.15 + 36880 * 0.28 + 525000 * Tiers},
      {"2017", 600000, 20000000, 75000 * 0.28 + 525000 * Tiers},
      {"2017", 600000, 50000000, 75000 * 0.28 + 525000 * Tiers},
      {"2017", 600000, 50000004, 600000 * Tiers},
  };
  Verifie(std::begin(cas), std::end(cas));
}

TEST(CalculeImpotSocietes, From2018The28PercentBracketWidensTo500000ThenFalls) {
  const Cas cas[] = {
      // 2018: a third above 500 000 for every company
      {"2018", 750000, 100000000, 500000 * 0.28 + 250000 * Tiers},  // 223 333.33
      {"2018", 600000, 0, 38120 * 0.15 + 461880 * 0.28 + 100000 * Tiers},
      {"2018", 500000, 0, 38120 * 0.15 + 461880 * 0.28},
      {"2018", 501000, 0, 38120 * 0.15 + 461880 * 0.28 + 1000 * Tiers},
      {"2018", 750000, 7629999, 38120 * 0.15 + 461880 * 0.28 + 250000 * Tiers},
      // 2019: 31 % above 500 000, a third from 250 M€ of turnover
      {"2019", 600000, 0, 38120 * 0.15 + 461880 * 0.28 + 100000 * 0.31},
      {"2019", 500000, 0, 38120 * 0.15 + 461880 * 0.28},
      {"2019", 600000, 249999984, 500000 * 0.28 + 100000 * 0.31},
      {"2019", 600000, 250000000, 500000 * 0.28 + 100000 * Tiers},
      // 2020: 28 % throughout, 31 % above 500 000 from 250 M€
      {"2020", 100000, 20000000, 100000 * 0.28},  // 28 000
      {"2020", 600000, 249999984, 600000 * 0.28},
      {"2020", 600000, 250000000, 500000 * 0.28 + 100000 * 0.31},
      {"2020", 100000, 0, 38120 * 0.15 + 61880 * 0.28},
      // 2021: 26.5 %, 27.5 % from 250 M€; reduced rate below 10 M€ only
      {"2021", 100000, 9999999, 38120 * 0.15 + 61880 * 0.265},
      {"2021", 100000, 10000000, 100000 * 0.265},
      {"2021", 100000, 250000000, 100000 * 0.275},
      // 2021: the last year of 38 120. 2022: 25 %, the reduced bracket
      // 42 500 (years closed from 31 December 2022)
      {"2021", 42500, 0, 38120 * 0.15 + 4380 * 0.265},
      {"2022", 42500, 0, 42500 * 0.15},
      {"2023", 42500, 0, 42500 * 0.15},
      {"2023", 42501, 0, 42500 * 0.15 + 0.25},
      {"2030", 100000, 300000000, 100000 * 0.25},
      // A known closing day: the 42 500 bracket from the years closed on 31
      // December 2022, the rates of the year the twelve months opened in.
      // Closed 30 June 2022 (opened in 2021): 38 120 x 15 % + 61 880 x
      // 26.5 % = 5 718 + 16 398.20; closed 31 December 2022 or 30 June 2023:
      // 42 500 x 15 % + 57 500 x 25 % = 6 375 + 14 375.
      {"20220630", 100000, 0, 38120 * 0.15 + 61880 * 0.265},
      {"20221231", 100000, 0, 42500 * 0.15 + 57500 * 0.25},
      {"20230630", 100000, 0, 42500 * 0.15 + 57500 * 0.25},
      {"20221130", 100000, 0, 38120 * 0.15 + 61880 * 0.265},
  };
  Verifie(std::begin(cas), std::end(cas));
}

uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

// A small company's tax since 2022, as stored by the studies before the
// scales were dated: the singles must not move by a bit.
TEST(CalculeImpotSocietes, KeepsTheStoredSinglesOfASmallCompanySince2022) {
  struct Stocke { const char* annee; float benefice; float ca; uint32_t bits; };
  const Stocke cas[] = {
      {"2024", 30000.0f, 0.0f, 0x458ca000},        {"2024", 42500.0f, 2000000.0f, 0x45c73800},
      {"2024", 100000.0f, 5000000.0f, 0x46a21c00}, {"2024", 1234567.8f, 9999999.0f, 0x4894a0fe},
      // 2022 now with the 42 500 bracket: 6 375 + 25 % of 45 154.30.
      {"2022", 87654.3f, 0.0f, 0x4689ff26},
  };
  for (const auto& c : cas)
    EXPECT_EQ(Bits(CalculeImpotSocietes(c.annee, c.benefice, c.ca)), c.bits)
        << c.annee << " " << c.benefice;
}

// The quoted rates are those the scale applies to a small company's first
// 500 000 of profit, year by year.
TEST(TauxImpotSocietesAnnee, RatesOfEachYearOfTheLaw) {
  const struct {
    const char* annee;
    double normal;
  } cas[] = {{"2016", Tiers}, {"2017", 0.28},  {"2018", 0.28}, {"2019", 0.28},
             {"2020", 0.28},  {"2021", 0.265}, {"2022", 0.25}, {"2025", 0.25}};
  for (const auto& c : cas) {
    const TauxImpotSocietes t = TauxImpotSocietesAnnee(c.annee);
    EXPECT_DOUBLE_EQ(t.reduit, 0.15) << c.annee;
    EXPECT_DOUBLE_EQ(t.normal, c.normal) << c.annee;
    // The same rate as the computation: 30 000 of profit above the bracket.
    const float plafond = std::string(c.annee) < "2022" ? 38120.0f : 42500.0f;
    EXPECT_NEAR(CalculeImpotSocietes(c.annee, plafond + 30000.0f, 0.0f),
                plafond * 0.15 + 30000.0 * c.normal, 0.05)
        << c.annee;
  }
}

// Losses carried forward against a profit (CGI art. 209 I): whole until
// 2010; then up to 1 000 000 and 60 % (2011), 50 % (from 2012) of the
// profit beyond.
TEST(DeficitImputable, WholeUpToAMillionThenHalfOfTheProfitBeyond) {
  const struct {
    int annee;
    double benefice, deficits, impute;
  } cas[] = {
      {2026, 1840, 3136, 1840},           // the profit absorbed, 1 296 carried on
      {2027, 2313, 1296, 1296},           // the losses absorbed, 1 017 taxed
      {2026, 2000000, 3000000, 1500000},  // 1 000 000 + 50 % x 1 000 000
      {2012, 3000000, 5000000, 2000000},  // 1 000 000 + 50 % x 2 000 000
      {2011, 2000000, 3000000, 1600000},  // 1 000 000 + 60 % x 1 000 000
      {2010, 2000000, 3000000, 2000000},  // no cap yet
      {2026, 900000, 3000000, 900000},    // under the million: all of it
      {2026, -500, 3000, 0},              // a loss absorbs nothing
      {2026, 5000, 0, 0},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(DeficitImputable(c.annee, c.benefice, c.deficits), c.impute)
        << c.annee << " " << c.benefice;
}

}  // namespace
}  // namespace velmora
