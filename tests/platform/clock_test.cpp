#include "platform/clock.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

class TestClock : public ::testing::Test {
 protected:
  void TearDown() override { UseRealClock(); }
};

TEST_F(TestClock, PausesAdvanceTheTestClockWithoutSleeping) {
  SetTestClock({2024, 2, 28, 23, 59, 59, 500});
  ClockPause(700);
  const ClockReading r = ClockNow();
  EXPECT_EQ(r.year, 2024);
  EXPECT_EQ(r.month, 2);
  EXPECT_EQ(r.day, 29);  // leap day
  EXPECT_EQ(r.hour, 0);
  EXPECT_EQ(r.minute, 0);
  EXPECT_EQ(r.second, 0);
  EXPECT_EQ(r.millisecond, 200);
}

TEST_F(TestClock, YearEndAndRealClockReturn) {
  SetTestClock({1999, 12, 31, 23, 59, 59, 999});
  AdvanceTestClock(1);
  const ClockReading r = ClockNow();
  EXPECT_EQ(r.year, 2000);
  EXPECT_EQ(r.month, 1);
  EXPECT_EQ(r.day, 1);
  UseRealClock();
  EXPECT_FALSE(TestClockSet());
  EXPECT_GE(ClockNow().year, 2024);
}

}  // namespace
}  // namespace velmora
