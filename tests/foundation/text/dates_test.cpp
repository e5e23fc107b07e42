#include "foundation/text/dates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/clock.h"

namespace velmora {
namespace {

// Sunday 13 December 2026, 14:05:09.007.
class Dates : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseDateSimulation();
    SetTestClock({2026, 12, 13, 14, 5, 9, 7});
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    UseRealClock();
  }
};

TEST_F(Dates, WorkDateIsTheDossierDateAsStored) {
  EXPECT_EQ(DonneDateDuJour(0), "20261213");
  EXPECT_EQ(DonneDateDuJour(1), "13122026");
  DateSimulation = "20141231";
  EXPECT_EQ(DonneDateDuJour(0), "20141231");
  EXPECT_EQ(DonneDateDuJour(1), "20141231");  // not reordered
  EXPECT_EQ(DonneDateSysteme(1), "13122026");
  EXPECT_EQ(DonneDateReelle(), "20261213");
  EXPECT_EQ(DateSimulation, "20141231");
  DateSimulation = "        ";
  EXPECT_EQ(DonneDateDuJour(0), "20261213");
}

TEST_F(Dates, ClockReadings) {
  int a, m, j, js;
  DecomposeDateDuJour(a, m, j, js);
  EXPECT_EQ(a, 2026);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(j, 13);
  EXPECT_EQ(js, 6);  // Sunday
  int h, mi, s, ms;
  DecomposeHeure(h, mi, s, ms);
  EXPECT_EQ(h * 10000 + mi * 100 + s, 140509);
  EXPECT_EQ(ms, 7);
}

TEST_F(Dates, TimeTexts) {
  EXPECT_EQ(DonneHeure(0, true), "1405");
  EXPECT_EQ(DonneHeure(1, false), "140509");
  EXPECT_EQ(DonneHeure(1, true), "14050907");
  SetTestClock({2026, 12, 13, 14, 5, 9, 45});
  EXPECT_EQ(DonneHeure(1, true), "14050945");
  SetTestClock({2026, 12, 13, 14, 5, 9, 123});
  EXPECT_EQ(DonneHeure(1, true), "14050912");
}

TEST_F(Dates, TimeStampsTakenInARowDiffer) {
  EXPECT_EQ(DonneHorodatage(), "20261213140509007");
  EXPECT_EQ(DonneHorodatage(), "20261213140509012");
}

TEST_F(Dates, CompteJoursCountsFixedMonths) {
  EXPECT_EQ(CompteJours(15, 6, 1960), 1960 * 365 + 151 + 15);
  EXPECT_EQ(CompteJours(1, 0, 2000), CompteJours(1, 1, 2000));
  EXPECT_EQ(CompteJours(1, 13, 2000), CompteJours(1, 12, 2000));
  EXPECT_EQ(CompteJours(1, 1, -1), 364);
  EXPECT_EQ(CompteJoursDate("20141231"), 2014 * 365 + 334 + 31);
  DateSimulation = "20141231";
  EXPECT_EQ(CompteJoursDate(""), 2014 * 365 + 334 + 31);
}

TEST_F(Dates, CalculeAgeCountsWholeAnniversaries) {
  struct Cas { const char* d1; const char* d2; int format; int attendu; };
  const Cas cas[] = {
      {"19600615", "20150614", 0, 54},
      {"19600615", "20150615", 0, 55},
      {"600615", "20150615", 0, 55},       // two-digit years are in the 1900s
      {"15061960", "14062015", 1, 54},
      {"150660", "15062015", 1, 55},
      {"20150615", "20140616", 0, 0},      // truncated towards zero
      {"20150615", "20130614", 0, -2},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CalculeAge(c.d1, c.d2, c.format), c.attendu) << c.d1 << " " << c.d2;
}

TEST_F(Dates, AnEmptyDateMeansTheWorkDate) {
  DateSimulation = "20141231";
  EXPECT_EQ(CalculeAge("19600615", "", 0), 54);
  EXPECT_EQ(CalculeAge("19600101", "", 0), 54);
  // The dossier date is stored AAAAMMJJ; a JJMMAAAA reader still gets it right.
  EXPECT_EQ(CalculeAge("15061960", "", 1), 54);
  ReinitialiseDateSimulation();
  EXPECT_EQ(CalculeAge("19600615", "  ", 0), 66);
  EXPECT_EQ(CalculeAge("15061960", "", 1), 66);
}

TEST_F(Dates, DurationsAndMonths) {
  EXPECT_DOUBLE_EQ(CalculeDureeAnnees("20150101", "20151231", 0), 1.0);
  EXPECT_DOUBLE_EQ(CalculeDureeAnnees("150101", "20151231", 0), 1.0);  // 2000s
  struct Cas { const char* d1; const char* d2; int attendu; };
  const Cas cas[] = {
      {"20150131", "20150228", 0}, {"20150115", "20150215", 1},
      {"20150215", "20150115", 0}, {"150115", "20150215", 1},
      {"20141215", "20150114", 0}, {"20141215", "20150115", 1},
      {"20150101", "20150101", 0}, {"20100615", "20150614", 59},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CalculeNbMois(c.d1, c.d2, 0), c.attendu) << c.d1 << " " << c.d2;
}

TEST_F(Dates, CalculeNbJoursCountsLeapDays) {
  struct Cas { const char* d1; const char* d2; int attendu; };
  const Cas cas[] = {
      {"20160101", "20170101", 366}, {"20150101", "20160101", 365},
      {"20160228", "20160301", 2},   {"20150228", "20150301", 1},
      {"20170101", "20160101", -366},
  };
  for (const auto& c : cas)
    EXPECT_EQ(CalculeNbJours(c.d1, c.d2), c.attendu) << c.d1 << " " << c.d2;
}

TEST_F(Dates, AjouteJoursCrossesYears) {
  struct Cas { const char* date; int n; const char* attendu; };
  const Cas cas[] = {
      {"20160101", -1, "20151231"}, {"20170101", -1, "20161231"},
      {"20161231", 1, "20170101"},  {"20240228", 1, "20240229"},
      {"20240229", 1, "20240301"},  {"20150101", 3653, "20250101"},
      {"20150101", -3653, "20041231"}, {"150101", 1, "19150102"},
      {"20150101", 0, "20150101"},  {"abc", 1, ""},
      {"20151301", 1, ""},
  };
  for (const auto& c : cas) {
    std::string r = "x";
    AjouteJours(c.date, c.n, r);
    EXPECT_EQ(r, c.attendu) << c.date << " " << c.n;
  }
}

TEST_F(Dates, AjouteMoisKeepsTheDayInTheMonth) {
  struct Cas { const char* date; int n; const char* attendu; };
  const Cas cas[] = {
      {"20150131", 1, "20150228"},  {"20150315", -1, "20150215"},
      {"20150115", -1, "20141215"}, {"20160131", 1, "20160229"},
      {"20150531", 1, "20150630"},  {"20150131", -13, "20131231"},
      {"20150131", 24, "20170131"}, {"150131", 1, "19150228"},
  };
  for (const auto& c : cas) {
    std::string r;
    AjouteMois(c.date, c.n, r);
    EXPECT_EQ(r, c.attendu) << c.date << " " << c.n;
  }
  std::string r;
  AjouteAnnees("20160229", 1, r);
  EXPECT_EQ(r, "20170228");
  AjouteTrimestres("20151130", 1, r);
  EXPECT_EQ(r, "20160229");
}

TEST_F(Dates, VerifieDate) {
  struct Cas { const char* date; bool attendu; };
  const Cas cas[] = {
      {"21000229", false}, {"20000229", true}, {"20240229", true},
      {"20230229", false}, {"  NON  ", true},  {"2024", false},
      {"20240431", false}, {"20240430", true}, {"20241301", false},
      {"20240100", false}, {"2024AB01", false}, {"", false},
  };
  for (const auto& c : cas) EXPECT_EQ(VerifieDate(c.date), c.attendu) << c.date;
}

TEST_F(Dates, FiguresAndLetters) {
  EXPECT_EQ(FormateDate("150105", false), "05/01/15");
  EXPECT_EQ(FormateDate("20150105", true), "05/01/2015");
  EXPECT_EQ(FormateDate("   ", false), "");
  EXPECT_EQ(FormateDateSeparateur("20150105", "-"), "05-01-2015");
  EXPECT_EQ(FormateDateSeparateur("2015", "-"), "");
  EXPECT_EQ(FormateHeure("1430"), "14H30");
  EXPECT_EQ(FormateDateEnLettres("20150105"), "Le lundi  5 janvier 2015");
  EXPECT_EQ(FormateDateEnLettres("20150815"), "Le samedi 15 août 2015");
  EXPECT_EQ(FormateDateEnLettres("20151305"), "Le dimanche  5  2015");  // today's weekday
  DateSimulation = "20141231";
  EXPECT_EQ(FormateDateEnLettres(""), "Le mercredi 31 décembre 2014");
}

TEST_F(Dates, DateTimeValues) {
  EXPECT_EQ(DateEnChaineAAAAMMJJ(0), "18991230");
  EXPECT_EQ(DateEnChaineAAAAMMJJ(45292.75), "20240101");
  EXPECT_EQ(DateEnChaineAAAAMMJJ(-693593), "00010101");
  EXPECT_EQ(DateEnChaineAAAAMMJJ(std::numeric_limits<double>::quiet_NaN()), "");
  EXPECT_EQ(DateEnChaineAAAAMMJJ(1e9), "");
  EXPECT_DOUBLE_EQ(ChaineAAAAMMJJEnDate("20240101"), 45292.0);
  EXPECT_DOUBLE_EQ(ChaineAAAAMMJJEnDate("18991230"), 0.0);
  EXPECT_NEAR(ChaineAAAAMMJJEnDate("20240230"),
              46369 + (14 * 3600 + 5 * 60 + 9.007) / 86400, 1e-9);
  EXPECT_NEAR(ChaineAAAAMMJJEnDate("2024"), 46369.587, 1e-3);
  EXPECT_EQ(AnneeDeChaineAAAAMMJJ("20240101"), 2024);
  EXPECT_EQ(AnneeDeChaineAAAAMMJJ("2024"), 0);
  EXPECT_EQ(AnneeDeChaineAAAAMMJJ("ABCD0101"), 0);
  EXPECT_EQ(AnneeDeDate(45292.5), 2024);
  EXPECT_EQ(AnneeDeDate(std::numeric_limits<double>::infinity()), 0);
}

}  // namespace
}  // namespace velmora
