#include "foundation/text/print_keys.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "foundation/text/chapters.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"

namespace velmora {
namespace {

class CleImpression : public ::testing::Test {
 protected:
  // Another test of the same process may have opened the store, which
  // registers its own test of keys in use.
  void SetUp() override { SetPrintKeyInUseTest(nullptr); }
  void TearDown() override {
    SetPrintKeyInUseTest(nullptr);
    ReinitialiseOrdreImpression();
    ReinitialiseDateSimulation();
    UseRealClock();
  }
};

TEST_F(CleImpression, ChapterPositionThenYearMonthAndTime) {
  struct Cas { ClockReading t; const char* code; bool centiemes; const char* attendu; };
  const Cas cas[] = {
      {{2024, 3, 7, 14, 5, 9, 456}, "IMPPAT", false, "01202403140509"},
      {{2024, 3, 7, 14, 5, 9, 456}, "imppat", false, "01202403140509"},
      {{2024, 3, 7, 14, 5, 9, 456}, "IMPGENE", false, "00202403140509"},
      {{2024, 3, 7, 14, 5, 9, 456}, "IMPNONLISTE", false, "15202403140509"},
      {{2024, 3, 7, 14, 5, 9, 456}, "", false, "20240307140509"},
      // the hundredths push out the chapter position, or the century
      {{2024, 3, 7, 14, 5, 9, 456}, "IMPPAT", true, "20240314050945"},
      {{2024, 3, 7, 14, 5, 9, 456}, "", true, "24030714050945"},
      {{2024, 3, 7, 14, 5, 9, 7}, "", true, "24030714050900"},
      {{2024, 3, 7, 14, 5, 9, 120}, "", true, "24030714050912"},
      {{2009, 12, 31, 0, 0, 0, 0}, "SIMULATION", false, "15200912000000"},
  };
  for (const auto& c : cas) {
    SetTestClock(c.t);
    const std::string cle = CalculeCleImpression(c.code, c.centiemes);
    EXPECT_EQ(cle, c.attendu) << c.code << " " << c.centiemes;
    EXPECT_EQ(cle.size(), 14u);
  }
}

TEST_F(CleImpression, RealDateEvenWhenADossierIsOpen) {
  SetTestClock({2024, 3, 7, 14, 5, 9, 0});
  DateSimulation = "20181231";
  std::string cle;
  CalculeCleImpression("IMPPAT", false, cle);
  EXPECT_EQ(cle, "01202403140509");
}

TEST_F(CleImpression, PositionFollowsTheLoadedOrder) {
  ListeOrdreImpression = {"IMPSUCC", "IMPISF", "IMPSIMISF", "IMPPAT", "SIMULATION"};
  SetTestClock({2024, 3, 7, 14, 5, 9, 0});
  EXPECT_EQ(CalculeCleImpression("IMPPAT"), "03202403140509");
  EXPECT_EQ(CalculeCleImpression("IMPGENE"), "04202403140509");
}

std::set<std::string> gUtilisees;
bool Utilisee(const std::string& cle) { return gUtilisees.count(cle) > 0; }

TEST_F(CleImpression, KeyInUseMovesOnWithoutWaitingForTheClock) {
  SetPrintKeyInUseTest(Utilisee);
  SetTestClock({2024, 3, 31, 23, 59, 58, 990});
  gUtilisees = {"02202403235958", "02202403235959", "24033123595899"};
  EXPECT_EQ(CalculeCleImpression("IMPFLUX"), "02202404000000");  // into the next month
  EXPECT_EQ(CalculeCleImpression("", true), "24033123595900");
  EXPECT_EQ(CalculeCleImpression("IMPPAT"), "01202403235958");
  EXPECT_EQ(ClockNow().second, 58);  // the clock did not move
  gUtilisees.clear();
}

}  // namespace
}  // namespace velmora
