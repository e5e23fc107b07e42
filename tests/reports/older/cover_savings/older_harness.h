// A report harness of this family's older classes: the family registered
// (the wizard's choice works), the edition put back after each test.
#pragma once

#include "foundation/settings/edition.h"
#include "reports/older/cover_savings/register.h"

namespace velmora::testing {

template <class Harnais>
class OlderCoverSavingsHarness : public Harnais {
 protected:
  void SetUp() override {
    Harnais::SetUp();
    RegisterCoverSavingsReports();
  }
  void TearDown() override {
    CodeEdition = "";
    Harnais::TearDown();
  }
};

}  // namespace velmora::testing
