#include "shell/menu/print_generation.h"

#include <gtest/gtest.h>

#include "common/scripted_host_support.h"
#include "shell/menu/dispatcher.h"
#include "shell/startup/installation_support.h"
#include "shell/startup/startup.h"

namespace velmora {
namespace {

using testing::InstallationTest;
using testing::ScratchFolder;
using testing::ScriptedHostForTest;

class PrintGenerationTest : public InstallationTest {};

TEST_F(PrintGenerationTest, TheChoiceOffersTheOtherLayout) {
  struct Cas {
    const char* sysqor;  // "" : no file
    const char* reponse;
    const char* question;
    const char* mode;  // afterwards
  };
  const Cas cas[] = {
      {"[Impression]\nMode=Nouvelle\n", "yes", "anciennes", "Mode=Ancienne"},
      {"[Impression]\nMode=nouvelle\n", "no", "anciennes", "Mode=nouvelle"},
      {"[Impression]\nMode=Ancienne\n", "yes", "nouvelles", "Mode=Nouvelle"},
      {"", "no", "anciennes", "Mode=Nouvelle"},  // the defaults are written back
  };
  for (const Cas& c : cas) {
    if (*c.sysqor)
      racine.Write("VELMORA/sys.qor", c.sysqor);
    else
      std::remove((programme + "/sys.qor").c_str());
    ScriptedHostForTest hote(c.reponse);
    ChoisitGenerationImpressions();
    EXPECT_EQ(hote.Commands().back(),
              std::string("OUINON,Voulez vous acc\xE9" "der aux ") + c.question + " impressions")
        << c.sysqor;
    const std::string apres = ScratchFolder::Read(programme + "/sys.qor");
    EXPECT_NE(apres.find(c.mode), std::string::npos) << apres;
    EXPECT_NE(apres.find("Couleur=DIVUVA"), std::string::npos) << apres;
    EXPECT_NE(apres.find("Taille=15,15,20,10"), std::string::npos) << apres;
  }
}

}  // namespace
}  // namespace velmora
