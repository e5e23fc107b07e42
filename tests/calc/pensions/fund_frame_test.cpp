/*
 * Checks the helpers the funds share: cutting a profession key, sharing a survivors' pension,
 * counting years of marriage and deciding whether a departure can be computed.
 */
#include "calc/pensions/fund_frame.h"

#include <gtest/gtest.h>

#include "foundation/text/dates.h"

namespace velmora {
namespace {

TEST(DecoupeCleProfession, SplitsPersonCompanyAndProfession) {
  // The cut is by position, 9 + 8 + 5 characters, and the trailing XYZ is dropped.
  const ProfessionKey k = DecoupeCleProfession("AB0000011SOC0000110001XYZ");
  EXPECT_EQ(k.client, "AB0000011");
  EXPECT_EQ(k.societe, "SOC00001");
  EXPECT_EQ(k.profession, "10001");
  EXPECT_EQ(k.texte.size(), 22u);
  // a short key leaves blanks for the company
  const ProfessionKey court = DecoupeCleProfession("AB0000011");
  EXPECT_EQ(court.societe, std::string(8, ' '));
  EXPECT_EQ(court.profession, "");
}

TEST(PartageReversion, SharesWithTheOtherMarriages) {
  struct Cas { int d; int d2; int o; double p1; double p2; };
  // A share is the marriage over itself plus the other marriages: 20 / 25 now, 25 / 30 at
  // retirement.
  const Cas cas[] = {
      {20, 25, 0, 1, 1},
      {20, 25, 5, 0.8, 25.0 / 30},
      {0, 10, 5, 0, 0},    // not married yet at the work date
      {-1, 10, 0, 0, 0},
      {3, 0, 0, 1, 0},     // no division by zero
  };
  for (const auto& c : cas) {
    double p[2];
    PartageReversion(c.d, c.d2, c.o, p);
    EXPECT_DOUBLE_EQ(p[0], c.p1) << c.d << " " << c.d2 << " " << c.o;
    EXPECT_DOUBLE_EQ(p[1], c.p2) << c.d << " " << c.d2 << " " << c.o;
  }
}

TEST(DureesMariage, CountsYearsNowAndAtTheRetirementYearsAnniversary) {
  DateSimulation = "20240615";
  int d = 0;
  int d2 = 0;
  DureesMariage("19940701", 2030, d, d2);
  // The 30th anniversary is two weeks away, so 29 full years; the second figure is simply 2030 -
  // 1994.
  EXPECT_EQ(d, 29);
  EXPECT_EQ(d2, 36);
  DureesMariage("", 2030, d, d2);
  EXPECT_EQ(d, 0);
  EXPECT_EQ(d2, 0);
  ReinitialiseDateSimulation();
}

TEST(ConditionDepart, StrictForTheFarmersFunds) {
  PensionSituation s;
  s.age = 60;
  s.ageDepart = 60;
  s.anneeCourante = s.anneeRetraite = 2024;
  EXPECT_TRUE(ConditionDepart(s, false));
  // Same age and same year: accepted in general, refused when strict.
  EXPECT_FALSE(ConditionDepart(s, true));
  s.ageDepart = 59;
  s.anneeRetraite = 2023;
  EXPECT_FALSE(ConditionDepart(s, false));
}

}  // namespace
}  // namespace velmora
