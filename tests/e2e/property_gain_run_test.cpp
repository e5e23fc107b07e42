// MARTIN's secondary home at Annecy from its own-use screen to the printed
// study of its sale: the screen entered as the dossier's asset screens enter
// it, the wizard's entry called with the print code and the property's key,
// the study exported as PDF and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "e2e/sample_dossier_in_process.h"
#include "foundation/text/print_keys.h"
#include "simulations/realestate/own_use_property.h"
#include "simulations/realestate/property_sale_rows.h"

namespace velmora {
namespace {

const std::string kAnnecy = "01000001301002001";

class PropertyGainRun : public testing::MartinEnProcessus {
 protected:
  void TearDown() override {
    ReinitialiseTabComparatifVente();
    MartinEnProcessus::TearDown();
  }
};

TEST_F(PropertyGainRun, AnnecyHomeFromItsScreenToThePrintedSaleStudy) {
  const std::string pdf = testing::OutputDir("property_gain_run") + "/annecy.pdf";
  std::filesystem::remove(pdf);

  // The home's screen, validated as it stands.
  {
    testing::ScriptedHostForTest hote("window SAIIMUSA\n  key TF0\n");
    std::string reponse;
    SaisitImmobilierUsage(kAnnecy, "UPD", reponse);
    EXPECT_EQ(reponse, "TF0");
  }
  // Its sale study, printed and made a PDF.
  testing::ScriptedHostForTest hote(Exporte(pdf));
  {
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPPLUVAIM", kAnnecy, CalculeCleImpression(""), "", nullptr);
    FormeImpression = nullptr;
  }
  ASSERT_TRUE(std::filesystem::exists(pdf));
  const std::string texte = TextePdf(pdf);
  // 12 full years held; the gain 54 500, its tax 6 005.90 + 8 291.30, and
  // 520 000 less the tax left to reinvest.
  for (const char* attendu : {"Résidence secondaire Annecy", "54 500", "14 297", "505 703"})
    EXPECT_NE(texte.find(attendu), std::string::npos) << attendu << "\n" << texte;
}

}  // namespace
}  // namespace velmora
