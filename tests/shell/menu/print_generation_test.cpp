#include "shell/menu/print_generation.h"

#include <gtest/gtest.h>

#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"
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

TEST_F(PrintGenerationTest, DocumentListRowsNameThePrintAndTheDossier) {
  AjouteFixture("CLIPART", "record\n  1 = 010000011\n  53 = 20250630\n");
  HSubstRep("D:\\KORVAN", base);
  struct Cas {
    const char* code;
    const char* ligne;
  };
  for (const Cas& c : {Cas{"010000011", "010000011,20250630"}, Cas{"010000021", "010000021,"}}) {
    ScriptedHostForTest hote("");
    PrepareImpDocu(c.code, "20260520100000");
    HLitRecherche("INTERFA", "CODINT", "20260520100000");
    ASSERT_FALSE(HEnDehors());
    EXPECT_EQ(RInterfa.CODMOT.Get(), "IWNUMCLI");
    EXPECT_EQ(RInterfa.TexteComplet.Get(), c.ligne);
    HLitSuivant("INTERFA", "CODINT");
    EXPECT_EQ(RInterfa.CODMOT.Get(), "IWTYPIMP");
    EXPECT_EQ(RInterfa.TexteComplet.Get(), "IMPDOCU,1,O");
    EXPECT_EQ(hote.Commands().front(), "EX\xE9" "CUTE(\"OUVREFEN\",\"ATTENTE3\")");
    SupprimeLignesInterfa("20260520100000");
  }
}

}  // namespace
}  // namespace velmora
