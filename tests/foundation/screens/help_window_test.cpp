#include "foundation/screens/help_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/startup_defaults.h"
#include "common/scratch_folder.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

class HelpWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ReinitialiseEdition();
    CheminGuide.clear();
    SetDesktopOpener([this](const std::string& cible) {
      ouverts_.push_back(cible);
      return true;
    });
  }
  void TearDown() override {
    SetDesktopOpener({});
    ReinitialiseEdition();
    CheminGuide.clear();
  }
  std::vector<std::string> ouverts_;
};

TEST(NormaliseSujetAide, ReplacesBlanksAccentedVowelsAndPunctuation) {
  struct Cas {
    const char* sujet;
    const char* attendu;
  };
  const Cas cas[] = {
      {"Pr\xEAt \xE0 taux z\xE9ro", "Pr\xEAt___taux_z_ro"},  // ê is not in the set
      {"AIDE CONTEXTUELLE", "AIDE_CONTEXTUELLE"},
      {"LES DONATIONS/L'ACTE: a,b;c.", "LES_DONATIONS_L_ACTE__a_b_c_"},
      {"\xE7\xE2\xE4\xE8\xEB\xEC\xEE\xEF\xF2\xF4\xF6\xF9\xFB\xFC", "______________"},
      {"\xEA", "\xEA"},
      {"\xC9T\xC9", "\xC9T\xC9"},  // capitals stay
  };
  for (const auto& c : cas) EXPECT_EQ(NormaliseSujetAide(c.sujet), c.attendu) << c.sujet;
}

TEST_F(HelpWindow, OpensTheTopicAndHidesWhatTheInstallationDoesNotOffer) {
  ScriptedHostForTest hote("window ASSISTE\n key ESC\n");
  AfficheAide("Pr\xEAt \xE0 taux z\xE9ro;LES PRETS;x;Immobilier");
  const std::vector<std::string> attendu = {
      "EX\xE9" "CUTE(\"OUVREFEN\",\"ASSISTE\")",
      "OUVRE,ASSISTE.WDW",
      "AFFICHE,LETOPIC=Pr\xEAt___taux_z_ro",
      "AFFICHE,LETOPIC1=LES_PRETS",
      "AFFICHE,REPSOURCES=(the program folder)",
      "ECRAN,SELECTION,+,officiel",
      "AFFICHE,USER1=",
      "ECRAN,SELECTION,I,FISCAL",
      "ECRAN,SELECTION,I,COMPTABLE",
      "ECRAN,SELECTION,+,FONDDOC",
      "ECRAN,SELECTION,+,LIB_FONDDOC",
      "ECRAN,SELECTION,I,GUIDEUTIL",
      "ECRAN,SELECTION,I,LIB_GUIDEUTIL",
      "AFFICHE,MODE=VELM",
      "AFFICHE,THEME=Immobilier",
      "ECRAN,SAISIE",
      "EX\xE9" "CUTE(\"FermeFen\")",
      "FERME",
  };
  std::vector<std::string> commandes = hote.Commands();
  ASSERT_EQ(commandes.size(), attendu.size());
  EXPECT_EQ(commandes[4].rfind("AFFICHE,REPSOURCES=/", 0), 0u) << commandes[4];
  commandes[4] = attendu[4];
  EXPECT_EQ(commandes, attendu);
  EXPECT_EQ(hote.host().OpenWindows(), 0u);
  EXPECT_TRUE(ouverts_.empty());
}

TEST_F(HelpWindow, AnEmptyMessageOpensTheContextHelpIndex) {
  ScriptedHostForTest hote("window ASSISTE\n key ESC\n");
  AfficheAide("");
  const auto commandes = hote.Commands();
  EXPECT_EQ(commandes[2], "AFFICHE,LETOPIC=AIDE_CONTEXTUELLE");
  EXPECT_EQ(commandes[3], "AFFICHE,LETOPIC1=INDEX");
}

TEST_F(HelpWindow, SupportWindowReturnsToHelpAndTheGuideEndsIt) {
  CodeEdition = "TAMSEL";
  testing::ScratchFolder programme;
  CheminGuide = SystemPath(programme.Write("GUIDE_VELMORA.PDF", "%PDF-1.4"));
  ScriptedHostForTest hote(
      "window ASSISTE\n key TEL\n"
      "window ASSISTANCE\n key ESC\n"
      "window ASSISTE\n key GUI\n");
  AfficheAide("LES EMPRUNTS");
  const auto commandes = hote.Commands();
  auto contient = [&](const std::string& c) {
    return std::find(commandes.begin(), commandes.end(), c) != commandes.end();
  };
  EXPECT_TRUE(contient("ECRAN,SELECTION,+,FISCAL"));
  EXPECT_FALSE(contient("ECRAN,SELECTION,I,GUIDEUTIL"));
  EXPECT_TRUE(contient("OUVRE,ASSISTANCE.wdw"));
  EXPECT_TRUE(contient("AFFICHE,LIB_TelCom=01 84 60 10 10"));
  EXPECT_TRUE(hote.scenario().AtEnd());
  ASSERT_EQ(ouverts_.size(), 1u);
  EXPECT_NE(ouverts_[0].find("GUIDE_VELMORA.PDF"), std::string::npos);
  EXPECT_EQ(hote.host().OpenWindows(), 0u);
}

TEST_F(HelpWindow, OnlineDocumentationShowsTheWaitWindowWhileThePageOpens) {
  ScriptedHostForTest hote("window ASSISTE\n key FDA\n");
  AfficheAide("X");
  const auto commandes = hote.Commands();
  ASSERT_GE(commandes.size(), 6u);
  const std::vector<std::string> fin(commandes.end() - 6, commandes.end());
  EXPECT_EQ(fin, (std::vector<std::string>{"EX\xE9" "CUTE(\"OUVREFEN\",\"ATTENTE\")",
                                           "OUVRE,ATTENTE.wdw", "EX\xE9" "CUTE(\"FermeFen\")",
                                           "FERME", "EX\xE9" "CUTE(\"FermeFen\")", "FERME"}));
  EXPECT_EQ(ouverts_, std::vector<std::string>{kPageDocumentationEnLigne});
}

// Each document of the help window opens when it is installed; missing, or
// with nothing to open it, the adviser is told where it is expected.
TEST_F(HelpWindow, EachDocumentOpensOrTheAdviserIsToldWhereItIs) {
  testing::ScratchFolder programme;
  const std::string garde = CurrentFolder();
  ASSERT_TRUE(ChangeCurrentFolder(programme.path()));
  CheminGuide = SystemPath(programme.path()) + "\\GUIDE_VELMORA.PDF";
  struct Cas {
    const char* touche;
    const char* fichier;
    bool installe, ouvrable;
    const char* message;  // the start of the message; empty: none
  };
  const Cas cas[] = {
      {"GUI", "GUIDE_VELMORA.PDF", true, true, ""},
      {"GUI", "GUIDE_VELMORA.PDF", false, true, "INFO,Le guide utilisateur n'est pas install\xE9 : il est attendu dans "},
      {"FAQ", kDocumentFAQ, true, false, "INFO,Le document des questions fr\xE9quentes n'a pas pu \xEAtre ouvert ; il se trouve dans "},
      {"FDO", kDocumentFondsDocumentaire, true, true, ""},
      {"FDO", kDocumentFondsDocumentaire, false, true, "INFO,Le fonds documentaire n'est pas install\xE9"},
  };
  for (const auto& c : cas) {
    const std::string chemin = programme / c.fichier;
    std::remove(chemin.c_str());
    if (c.installe) programme.Write(c.fichier, "%PDF-1.4");
    ouverts_.clear();
    SetDesktopOpener([this, &c](const std::string& cible) {
      ouverts_.push_back(cible);
      return c.ouvrable;
    });
    ScriptedHostForTest hote(std::string("window ASSISTE\n key ") + c.touche + "\n");
    AfficheAide("X");
    std::string message;
    for (const std::string& commande : hote.Commands())
      if (commande.rfind("INFO,", 0) == 0) message = commande;
    EXPECT_EQ(message.rfind(c.message, 0), 0u) << c.touche << ": " << message;
    if (*c.message) EXPECT_NE(message.find(chemin), std::string::npos) << message;
    EXPECT_EQ(ouverts_, c.installe ? std::vector<std::string>{chemin} : std::vector<std::string>{})
        << c.touche;
  }
  ChangeCurrentFolder(garde);
}

TEST_F(HelpWindow, OnlineDocumentationThatCannotOpenGivesItsAddress) {
  SetDesktopOpener([](const std::string&) { return false; });
  ScriptedHostForTest hote("window ASSISTE\n key FDA\n");
  AfficheAide("X");
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(),
                      std::string("INFO,La documentation en ligne se trouve \xE0 l'adresse ") +
                          kPageDocumentationEnLigne + "."),
            commandes.end());
}

}  // namespace
}  // namespace velmora
