#include "shell/startup/installation_support.h"

#include <utime.h>

#include <ctime>
#include <filesystem>

#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/files.h"
#include "foundation/text/dates.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "shell/client_area/client_area.h"
#include "shell/menu/main_menu.h"
#include "shell/menu/menu_codes.h"
#include "shell/menu/modules.h"
#include "foundation/settings/session.h"
#include "shell/startup/setup.h"
#include "shell/startup/startup.h"

namespace velmora::testing {

namespace {

void ReinitialiseShell() {
  ReinitialiseHF();
  ReinitialiseHoteWD();
  ReinitialiseParametres();
  ReinitialiseEdition();
  ReinitialiseCodeDossierCourant();
  ReinitialiseDateSimulation();
  ReinitialiseDemarrage();
  ReinitialiseInitialisation();
  ReinitialiseMenu();
  ReinitialiseCodesMenu();
  ReinitialiseEspaceClient();
  ModeReseau = 0;
  NumeroUtilisateur.clear();
  RepertoireDonnees.clear();
  RepertoireTemporaire.clear();
  HorodatageLancement.clear();
}

}  // namespace

void InstallationTest::SetUp() {
  ReinitialiseShell();
  programme = racine / "VELMORA";
  base = racine / "BASE";
  CreateFolders(programme);
  CreateFolders(base);
  CreateFolders(racine / "FIC01");
  EcritParam("USER=VELMORA,\r\nREPERTOIREF=..\\BASE\\,\r\nSECURITE=OUI,\r\n");
  AjouteFixture("UTILISAT", "record\n  1 = 01\n  2 = LEROY\n");
  ancienDossier_ = CurrentFolder();
  ChangeCurrentFolder(programme);
  SetInstallFolder(programme);
  SetTestClock({2026, 5, 20, 10, 0, 0, 0});
  RegisterShellModules();
}

void InstallationTest::TearDown() {
  UseRealClock();
  ReinitialiseShell();
  SetInstallFolder(ancienDossier_);
  ChangeCurrentFolder(ancienDossier_);
}

void InstallationTest::EcritParam(const std::string& lignes) {
  racine.Write("FIC01/PARAM.DTA", "[COMPOSANTS]\r\n" + lignes);
}

std::string InstallationTest::LitParam() const {
  return ScratchFolder::Read(racine / "FIC01/PARAM.DTA");
}

void InstallationTest::AjouteFixture(const std::string& fichier, const std::string& texte) {
  HSubstRep("D:\\KORVAN", base);
  std::string erreur;
  ASSERT_TRUE(ChargeFixture(fichier, texte, &erreur)) << erreur;
  HFerme("");
}

void InstallationTest::PoseExecutable(const std::string& date) {
  const std::string chemin = racine.Write("VELMORA/VELMORA.EXE", "exe");
  std::tm t{};
  t.tm_year = std::stoi(date.substr(0, 4)) - 1900;
  t.tm_mon = std::stoi(date.substr(4, 2)) - 1;
  t.tm_mday = std::stoi(date.substr(6, 2));
  t.tm_hour = 12;
  t.tm_isdst = -1;
  const time_t quand = std::mktime(&t);
  utimbuf u{quand, quand};
  ASSERT_EQ(utime(chemin.c_str(), &u), 0);
}

void InstallationTest::EcritReglages(const std::string& texte) {
  racine.Write("VELMORA/registry.ini", texte);
}

int InstallationTest::DossiersTemporairesRestants() const {
  const std::string temp = programme + "/TEMP";
  return FolderExists(temp) ? static_cast<int>(MatchingEntries(temp, "*").size()) : 0;
}

}  // namespace velmora::testing
