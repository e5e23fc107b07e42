#include "calc/donations/donations.h"

#include <gtest/gtest.h>

#include "foundation/text/dates.h"

namespace velmora {
namespace {

TEST(PlafondExonerationDonation, ChangesOnTheStatedDates) {
  struct Cas { const char* date; float attendu; };
  const Cas cas[] = {{"20091231", 100000}, {"20100101", 101897}, {"20181231", 101897},
                     {"20190101", 300000}, {"", 100000}};
  for (const auto& c : cas) EXPECT_EQ(PlafondExonerationDonation(c.date), c.attendu) << c.date;
}

TEST(CoefUsufruitBareme, ScaleInForceAtTheDate) {
  struct Cas { int16_t age; const char* date; double attendu; };
  const Cas cas[] = {
      {20, "20031231", 0.6}, {20, "20040101", 0.9}, {19, "20031231", 0.7},
      {0, "20031231", 0.7},  {69, "20031231", 0.2}, {70, "20031231", 0.1},
      {200, "20031231", 0.1}, {21, "20040101", 0.8}, {50, "20150101", 0.6},
      {51, "20150101", 0.5}, {90, "20150101", 0.2}, {91, "20150101", 0.1},
      {200, "20150101", 0.1}, {201, "20150101", 0}, {-1, "20150101", 0},
  };
  for (const auto& c : cas)
    EXPECT_DOUBLE_EQ(CoefUsufruitBareme(c.age, c.date), c.attendu) << c.age << " " << c.date;
}

TEST(CoefUsufruitBareme, BlankDateIsTheWorkDate) {
  DateSimulation = "20031231";
  EXPECT_DOUBLE_EQ(CoefUsufruitBareme(20, ""), 0.6);
  DateSimulation = "20040101";
  EXPECT_DOUBLE_EQ(CoefUsufruitBareme(20, "        "), 0.9);
  ReinitialiseDateSimulation();
}

// CGI art. 669 II: 23 % for each period of ten years, a started period
// counting whole, with no stop at three periods: 31 years are four periods,
// 4 x 23 % = 92 %; five periods would be 115 %, held to the full ownership.
TEST(CoefUsufruitTemporaire, ByWholeYears) {
  struct Cas { int16_t duree; double attendu; };
  const Cas cas[] = {{0, 0},     {1, 0.23},  {10, 0.23}, {11, 0.46}, {20, 0.46},
                     {21, 0.69}, {30, 0.69}, {31, 0.92}, {40, 0.92}, {41, 1},
                     {99, 1},    {100, 1},   {-3, 0}};
  for (const auto& c : cas) EXPECT_DOUBLE_EQ(CoefUsufruitTemporaire(c.duree), c.attendu) << c.duree;
}

TEST(ExemptionOfLastDonation, AllocatesTranchesWithTheRecall) {
  struct Cas {
    const char* nom;
    std::vector<DonationEntry> entrees;  // the new donation last
    double attendu;
  };
  const Cas cas[] = {
      {"first donation of 2015",
       {{"20150601", 150000}},
       101897 * 0.75 + 48103 * 0.5},
      {"second donation within 15 years",
       {{"20150601", 150000}, {"20250601", 250000}},
       (300000 - 101897) * 0.75 + (250000 - 198103) * 0.5},
      {"second donation 20 years later",
       {{"20150601", 150000}, {"20350602", 250000}},
       250000 * 0.75},
      {"six-year rule of 2010 sets the first aside",
       {{"20040101", 100000}, {"20100601", 50000}},
       50000 * 0.75},
      {"fifteen-year rule of 2015 keeps the first",
       {{"20080501", 100000}, {"20150502", 50000}},
       1897 * 0.75 + 48103 * 0.5},
      {"earlier donations given in any order",
       {{"20200101", 100000}, {"20160101", 50000}, {"20210101", 200000}},
       150000 * 0.75 + 50000 * 0.5},
  };
  for (const auto& c : cas) {
    const auto e = ExemptionOfLastDonation(c.entrees);
    ASSERT_TRUE(e.has_value()) << c.nom;
    EXPECT_NEAR(*e, c.attendu, 1e-6) << c.nom;
  }
}

// A donation is recalled when made less than the period before the new one,
// counted in calendar years to the day, leap days or not.
TEST(ExemptionOfLastDonation, RecallEndsOnTheAnniversaryOfTheEarlierDonation) {
  struct Cas { const char* anterieure; double montant; const char* date; double nouveau;
               double attendu; };
  const Cas cas[] = {
      // 15 years: the 100 000 of 2010 still uses the 300 000 tranche the day before
      {"20100301", 100000, "20250228", 300000, 200000 * 0.75 + 100000 * 0.5},
      {"20100301", 100000, "20250301", 300000, 300000 * 0.75},
      {"20080229", 100000, "20230228", 300000, 200000 * 0.75 + 100000 * 0.5},
      {"20080229", 100000, "20230301", 300000, 300000 * 0.75},
      // 6 years for the donations of 2006 to July 2011
      {"20040301", 100000, "20100228", 50000, 1897 * 0.75 + 48103 * 0.5},
      {"20040301", 100000, "20100301", 50000, 50000 * 0.75},
      // 10 years before 2006
      {"19950615", 100000, "20050614", 50000, 50000 * 0.5},
      {"19950615", 100000, "20050615", 50000, 50000 * 0.75},
  };
  for (const auto& c : cas) {
    const auto e = ExemptionOfLastDonation({{c.anterieure, c.montant}, {c.date, c.nouveau}});
    ASSERT_TRUE(e.has_value());
    EXPECT_NEAR(*e, c.attendu, 1e-6) << c.anterieure << " " << c.date;
  }
}

TEST(ExemptionOfLastDonation, RefusesMoreThanEighteenEarlierDonations) {
  std::vector<DonationEntry> entrees;
  for (int i = 0; i < kMaxEarlierDonations; ++i) entrees.push_back({"20200101", 1000});
  entrees.push_back({"20200102", 1000});
  EXPECT_TRUE(ExemptionOfLastDonation(entrees).has_value());
  entrees.insert(entrees.begin(), DonationEntry{"20200101", 1000});
  EXPECT_FALSE(ExemptionOfLastDonation(entrees).has_value());
}

}  // namespace
}  // namespace velmora
