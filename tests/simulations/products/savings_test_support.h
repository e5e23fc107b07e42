// The work date of the savings tests: 2024, whose levies are
// 0.092 + 0.005 + 0.075.
#pragma once

#include <gtest/gtest.h>

#include "foundation/text/dates.h"
#include "platform/clock.h"

namespace velmora::testing {

struct DateTravailEpargne : ::testing::Test {
  void SetUp() override {
    SetTestClock({2024, 3, 1});
    ReinitialiseDateSimulation();
  }
  void TearDown() override {
    ReinitialiseDateSimulation();
    UseRealClock();
  }
};

}  // namespace velmora::testing
