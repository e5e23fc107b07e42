#include "calc/finance/corporate_tax.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(CalculeImpotSocietes, AppliesTheRuleOfTheYear) {
  struct Cas { const char* annee; float benefice; float ca; float attendu; };
  const Cas cas[] = {
      // reduced rate, 28 %, then 31 % above 500 000
      {"2019", 600000, 0, 166044.4f},
      // 2018: the part above 500 000 stays at 33.33 % for small companies
      {"2018", 600000, 0, 168374.4f},
      {"2018", 600000, 50000000, 171000.0f},
      {"2018", 600000, 49999000.0f, 168374.4f},
      // the reduced bracket widens to 42 500 from 2023
      {"2023", 42500, 0, 6375.0f},
      {"2023", 42501, 0, 6375.25f},
      {"2022", 42500, 0, 5718.0f + 4380 * 0.25f},
      {"2030", 100000, 0, 6375.0f + 57500 * 0.25f},
      {"2030", 100000, 60000000, 25000.0f},
      {"2020", 100000, 0, 5718.0f + 61880 * 0.28f},
      {"2021", 100000, 50000000, 26500.0f},
      // up to 2017: threshold 7 630 000, counted as large when equal
      {"2017", 600000, 7630000, 140000.0f + 33330.0f},
      {"2017", 400000, 7630000, 112000.0f},
      {"2017", 38120, 0, 5718.0f},
      {"", 600000, 0, 5718.0f + 129326.4f + 33330.0f},
      // a profit of exactly 500 000 falls in the three-bracket case
      {"2019", 500000, 0, 5718.0f + 129326.4f},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(CalculeImpotSocietes(c.annee, c.benefice, c.ca), c.attendu, 0.02)
        << c.annee << " " << c.benefice << " " << c.ca;
}

TEST(CalculeImpotSocietes, UsesTheRateAsWrittenNotOneThird) {
  // 33.33 %, not 1/3: 1 000 000 above 500 000 gives 333 300, not 333 333.
  EXPECT_NEAR(CalculeImpotSocietes("2016", 1500000, 10000000), 140000.0f + 333300.0f,
              0.05);
}

}  // namespace
}  // namespace velmora
