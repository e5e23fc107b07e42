#include "shell/menu/dispatcher.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/system/menu_code_resets.h"
#include "shell/client_area/client_area.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_codes.h"
#include "shell/menu/modules.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

class DispatcherTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseCodesMenu();
    ReinitialiseMenu();
    ReinitialiseCodeDossierCourant();
    RegisterShellModules();
    // The hourly check has just run.
    ProchaineVerificationActualites = 1e9;
  }
  void TearDown() override {
    ReinitialiseCodesMenu();
    ReinitialiseEspaceClient();
    BaseHFTest::TearDown();
  }
};

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(DispatcherTest, CodesWithoutTheirModuleSaySoAndReturn) {
  struct Cas {
    const char* code;
    const char* message;
  };
  const Cas cas[] = {
      {"G52", "ERREUR,La simulation d'investissement locatif n'est pas encore disponible dans "
              "cette version."},
      {"G57xyz", "ERREUR,La simulation de location meublée n'est pas encore disponible dans "
                 "cette version."},
      {"G53", "ERREUR,La simulation d'investissement locatif (régime réel) n'est pas encore "
              "disponible dans cette version."},
  };
  for (const Cas& c : cas) {
    ScriptedHostForTest host("");
    bool quitter = true;
    ExecuteCodeMenu(c.code, quitter);
    EXPECT_FALSE(quitter) << c.code;
    EXPECT_TRUE(Contains(host.Commands(), c.message)) << c.code;
    // Not built, so no history either.
    EXPECT_TRUE(host.host().ProcedureCalls().empty()) << c.code;
  }
}

TEST_F(DispatcherTest, CodesOutsideTheTableHaveNoEffect) {
  for (const char* code : {"A05", "Q99", "G5", "ZZZZ"}) {
    ScriptedHostForTest host("");
    bool quitter = true;
    ExecuteCodeMenu(code, quitter);
    EXPECT_FALSE(quitter) << code;
    EXPECT_TRUE(host.Commands().empty()) << code;
    EXPECT_TRUE(host.host().ProcedureCalls().empty()) << code;
  }
}

TEST_F(DispatcherTest, LoopCodesPassThroughSilently) {
  for (const char* code : {"", "TF1", "DAT", "ACR", "FER", "HIS", "ESC", "HLT"}) {
    ScriptedHostForTest host("");
    bool quitter = true;
    ExecuteCodeMenu(code, quitter);
    EXPECT_FALSE(quitter) << code;
    EXPECT_TRUE(host.Commands().empty()) << code;
  }
  ScriptedHostForTest host("");
  bool quitter = false;
  ExecuteCodeMenu("FIN", quitter);
  EXPECT_TRUE(quitter);
}

// What the registered resets ran, in order.
std::string gRemises;

TEST_F(DispatcherTest, EveryMenuCodeFirstRunsTheModulesResets) {
  const RemiseCodeMenu premiere = [] { gRemises += "1"; };
  InscritRemiseCodeMenu(premiere);
  InscritRemiseCodeMenu([] { gRemises += "2"; });
  InscritRemiseCodeMenu(premiere);  // kept once
  // A loop code, one outside the table, one the table knows without its
  // module, the end: each starts with every reset.
  for (const char* code : {"TF1", "Q99", "G52", "FIN"}) {
    ScriptedHostForTest host("");
    gRemises.clear();
    bool quitter = false;
    ExecuteCodeMenu(code, quitter);
    EXPECT_EQ(gRemises, "12") << code;
  }
  gRemises.clear();
  RegisterMenuHandler("9AV", "", [](std::string&) { gRemises += "M"; });
  ScriptedHostForTest host("");
  bool quitter = false;
  ExecuteCodeMenu("9AV", quitter);
  EXPECT_EQ(gRemises, "12M");
}

TEST_F(DispatcherTest, DossierCodesRunBetweenHistorySaveAndReload) {
  std::vector<std::string> vu;
  RegisterMenuHandler("A03", "", [&](std::string& code) { vu.push_back(code); });
  RegisterMenuHandler("G57", "", [&](std::string& code) { vu.push_back(code); });
  ScriptedHostForTest host("");
  bool quitter = false;
  ExecuteCodeMenu("A03", quitter);
  ASSERT_EQ(host.host().ProcedureCalls().size(), 3u);  // save, redraw, reload
  EXPECT_EQ(host.host().ProcedureCalls().front()[0], "EnregistreHisto");
  EXPECT_EQ(host.host().ProcedureCalls().back()[0], "ChargeHisto");
  host.ClearTranscript();
  ExecuteCodeMenu("G57", quitter);
  EXPECT_EQ(vu, (std::vector<std::string>{"A03", "G57"}));
  EXPECT_EQ(host.host().ProcedureCalls().size(), 3u);  // nothing more for G57
}

TEST_F(DispatcherTest, AnOperationAnsweringFinEndsTheProgram) {
  RegisterMenuHandler("9AV", "", [](std::string& code) { code = "FIN"; });
  ScriptedHostForTest host("");
  bool quitter = false;
  ExecuteCodeMenu("9AV", quitter);
  EXPECT_TRUE(quitter);
}

}  // namespace
}  // namespace velmora
