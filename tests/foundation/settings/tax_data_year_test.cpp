#include "foundation/settings/tax_data_year.h"

#include <gtest/gtest.h>

#include <fstream>

#include "common/scratch_folder.h"
#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/settings.h"

namespace velmora {
namespace {

using namespace velmora::testing;

class TaxDataYear : public ::testing::Test {
 protected:
  void SetUp() override { SetInstallFolder(dir_.path()); }
  void TearDown() override {
    UseRealClock();
    SetInstallFolder("");
  }
  void Ecrit(const std::string& contenu) {
    std::ofstream(dir_.path() + "/registry.ini") << contenu;
  }
  ScratchFolder dir_;
};

TEST_F(TaxDataYear, TheSettingOrTheShippedYear) {
  struct Cas {
    const char* ini;
    int attendu;
  };
  const Cas cas[] = {
      {"", kAnneeDonneesFiscalesLivrees},
      {"[Donnees]\nAnneeFiscale=2024\n", 2024},
      {"[Donnees]\nAnneeFiscale=deux mille\n", kAnneeDonneesFiscalesLivrees},
      {"[Donnees]\nAnneeFiscale=24\n", kAnneeDonneesFiscalesLivrees},
  };
  for (const Cas& c : cas) {
    Ecrit(c.ini);
    EXPECT_EQ(AnneeDonneesFiscales(), c.attendu) << c.ini;
    EXPECT_EQ(AnneeDonneesFiscales(IniDocument(SettingsFilePath())), c.attendu) << c.ini;
  }
  EXPECT_EQ(AnneeDonneesFiscalesTexte(), std::to_string(kAnneeDonneesFiscalesLivrees));
}

// The notice waits a whole year past the data year: tables of 2024 still
// serve the declarations of 2025.
TEST_F(TaxDataYear, NoticeFromTheSecondYearAfterTheDataYear) {
  Ecrit("[Donnees]\nAnneeFiscale=2024\n");
  struct Cas {
    ClockReading le;
    bool du;
  };
  const Cas cas[] = {
      {{2024, 6, 1, 0, 0, 0, 0}, false},
      {{2025, 12, 31, 23, 59, 59, 0}, false},
      {{2026, 1, 1, 0, 0, 0, 0}, true},
  };
  for (const Cas& c : cas) {
    SetTestClock(c.le);
    EXPECT_EQ(AvisVersionPerimeeDu(), c.du) << c.le.year << "-" << c.le.month;
  }
  EXPECT_EQ(TexteAvisVersion(), "Attention : Version 2023");
}

}  // namespace
}  // namespace velmora
