// The public income-tax scale and parameters of a campaign year, as fixture
// texts: the 2024 campaign (2023 incomes, 2024 finance law), the 2026 one
// (2025 incomes) and, for the décote of the years before a rate was set, the
// 2014 campaign.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "foundation/database/fixtures.h"

namespace velmora::testing {

// Brackets per part: upper bound, rate, and the amount to subtract per part
// (the tax of the lower brackets written as rate x bound - amount).
inline constexpr const char* kBarimpot2024 = R"(
record
  1 = 2024
  2 = 01
  3 = 0
  4 = 11294
  5 = 0
  6 = 0
record
  1 = 2024
  2 = 02
  3 = 11294
  4 = 28797
  5 = 0.11
  6 = 1242.34
record
  1 = 2024
  2 = 03
  3 = 28797
  4 = 82341
  5 = 0.30
  6 = 6713.77
record
  1 = 2024
  2 = 04
  3 = 82341
  4 = 177106
  5 = 0.41
  6 = 15771.28
record
  1 = 2024
  2 = 05
  3 = 177106
  4 = 999999999
  5 = 0.45
  6 = 22855.52
)";

// The 2026 campaign (2025 incomes, finance law for 2026): 11 600 / 29 579 /
// 84 577 / 181 917.
inline constexpr const char* kBarimpot2026 = R"(
record
  1 = 2026
  2 = 01
  3 = 0
  4 = 11600
  5 = 0
  6 = 0
record
  1 = 2026
  2 = 02
  3 = 11600
  4 = 29579
  5 = 0.11
  6 = 1276
record
  1 = 2026
  2 = 03
  3 = 29579
  4 = 84577
  5 = 0.30
  6 = 6896.01
record
  1 = 2026
  2 = 04
  3 = 84577
  4 = 181917
  5 = 0.41
  6 = 16199.48
record
  1 = 2026
  2 = 05
  3 = 181917
  4 = 999999999
  5 = 0.45
  6 = 23476.16
)";

// 2013 incomes: 6 011 / 11 991 / 26 631 / 71 397 / 151 200 at 0 / 5.5 / 14 /
// 30 / 41 / 45 %.
inline constexpr const char* kBarimpot2014 = R"(
record
  1 = 2014
  2 = 01
  3 = 0
  4 = 6011
  5 = 0
  6 = 0
record
  1 = 2014
  2 = 02
  3 = 6011
  4 = 11991
  5 = 0.055
  6 = 330.605
record
  1 = 2014
  2 = 03
  3 = 11991
  4 = 26631
  5 = 0.14
  6 = 1349.84
record
  1 = 2014
  2 = 04
  3 = 26631
  4 = 71397
  5 = 0.30
  6 = 5939.7
record
  1 = 2014
  2 = 05
  3 = 71397
  4 = 151200
  5 = 0.41
  6 = 13793.37
record
  1 = 2014
  2 = 06
  3 = 151200
  4 = 999999999
  5 = 0.45
  6 = 19841.37
)";

// A PARAMIR record: the amounts by 0-based number, the others 0.
inline std::string ParamirFixture(const std::string& annee, const std::map<int, double>& montants) {
  int dernier = 0;
  for (const auto& [n, v] : montants) dernier = std::max(dernier, n);
  std::string valeurs;
  for (int n = 0; n <= dernier; ++n) {
    const auto it = montants.find(n);
    valeurs += (n ? " " : "") + (it == montants.end() ? std::string("0") : std::to_string(it->second));
  }
  return "record\n  1 = " + annee + "\n  2 = " + valeurs + "\n";
}

// 62 single parent's first part, 63 half part, 64/65 overseas caps, 66 single
// décote threshold, 67 collection threshold, 74 half part of one who raised
// children, 75 joint décote threshold, 76 décote rate.
inline std::string Paramir2024() {
  return ParamirFixture("2024", {{62, 4149}, {63, 1759}, {64, 2450}, {65, 4050}, {66, 873},
                                 {67, 61}, {74, 1050}, {75, 1444}, {76, 0.4525}});
}

inline std::string Paramir2026() {
  return ParamirFixture("2026", {{62, 4262}, {63, 1807}, {64, 2450}, {65, 4050}, {66, 897},
                                 {67, 61}, {74, 1079}, {75, 1483}, {76, 0.4525}});
}

// The décote of 2013 incomes: 508 - tax / 2, no rate and no joint threshold.
inline std::string Paramir2014() {
  return ParamirFixture("2014", {{62, 3540}, {63, 1500}, {66, 508}, {67, 61}, {75, 0}, {76, 0}});
}

inline void ChargeFixtureOuEchoue(const char* fichier, const std::string& texte) {
  std::string erreur;
  ASSERT_TRUE(ChargeFixture(fichier, texte, &erreur)) << fichier << ": " << erreur;
}

}  // namespace velmora::testing
