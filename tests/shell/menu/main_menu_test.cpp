#include "shell/menu/main_menu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/items/clipart.h"
#include "foundation/text/dates.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

class MenuDossier : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ReinitialiseMenu();
    ReinitialiseCodeDossierCourant();
    DateSimulation.clear();
  }
  void TearDown() override {
    DateSimulation.clear();
    ReinitialiseCodeDossierCourant();
    ReinitialiseMenu();
    BaseHFTest::TearDown();
  }

  static void AjoutePersonne(const std::string& code, const std::string& nom) {
    HRaz("CLIENT");
    EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
    EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
    EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
    EcritTexteItemHF("CLIENT", 4, nom);
    EcritTexteItemHF("CLIENT", 6, "Pierre");
    EcritTexteItemHF("CLIENT", 13, "M");
    HAjoute("CLIENT");
  }
  static void AjouteClipart(const std::string& code, const std::string& situation) {
    HRaz("CLIPART");
    EcritTexteItemHF("CLIPART", items::clipart::Code.numero, code);
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation.numero, situation);
    HAjoute("CLIPART");
  }
  static std::string SituationLue(const std::string& code) {
    HLitRecherche("CLIPART", "CODCLI", code);
    if (HEnDehors() || TexteItemHF("CLIPART", items::clipart::Code) != code) return "absent";
    return TexteItemHF("CLIPART", items::clipart::DateSituation);
  }
};

bool Contient(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

TEST_F(MenuDossier, SituationShownIsTheDossiersOwn) {
  struct Cas {
    const char* nom;
    std::vector<std::pair<std::string, std::string>> cliparts;
    const char* dateTravail;  // the work date before the menu is drawn
    std::string situation;    // AAAAMMJJ shown and made the work date
  };
  const Cas cas[] = {
      {"the dossier's record",
       {{"010000011", "20250101"}, {"010000012", "20250101"}},
       "20250101",
       "20250101"},
      {"a blank situation date takes the work date",
       {{"010000011", ""}},
       "20240615",
       "20240615"},
      {"no record of its own: today",
       {{"010000021", "20250101"}},
       "",
       DonneDateReelle()},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ReinitialiseHF();
    const std::string base = dossier.chemin() + "/" + std::to_string(&c - cas);
    std::filesystem::create_directories(base);
    HSubstRep("D:\\KORVAN", base);
    AjoutePersonne("010000011", "MARTIN");
    for (const auto& [code, date] : c.cliparts) AjouteClipart(code, date);
    CodeDossierCourant = "010000011";
    DateSimulation = c.dateTravail;
    ScriptedHostForTest host("");
    AfficheDossierMenu();
    const std::string jour =
        c.situation.substr(6, 2) + "-" + c.situation.substr(4, 2) + "-" + c.situation.substr(0, 4);
    EXPECT_TRUE(Contient(host.Commands(), "AFFICHE,SITUATION=Situation arrêtée au " + jour));
    EXPECT_TRUE(Contient(host.Commands(), "AFFICHE,DATESIT=" + c.situation));
    EXPECT_EQ(DateSimulation, c.situation);
  }
}

TEST_F(MenuDossier, OpeningASimulationDatesEveryRecordOfItsHousehold) {
  // An asset simulation (its name opens with a bracket) is valued at its own
  // date: both partners' records take it, the original dossier's keep theirs.
  AjoutePersonne("011000051", "(MARTIN");
  HRaz("SIMULPAT");
  EcritTexteItemHF("SIMULPAT", 1, "010000011");
  EcritTexteItemHF("SIMULPAT", 2, "011000051");
  EcritTexteItemHF("SIMULPAT", 4, "20230301");
  HAjoute("SIMULPAT");
  for (const char* code : {"010000011", "011000051", "011000052", "011000061"})
    AjouteClipart(code, "20250101");
  CodeDossierCourant = "011000051";
  ScriptedHostForTest host("");
  ActualiseDossierCourant();
  EXPECT_EQ(DateSimulation, "20230301");
  EXPECT_EQ(SituationLue("011000051"), "20230301");
  EXPECT_EQ(SituationLue("011000052"), "20230301");
  EXPECT_EQ(SituationLue("010000011"), "20250101");
  EXPECT_EQ(SituationLue("011000061"), "20250101");
}

}  // namespace
}  // namespace velmora
