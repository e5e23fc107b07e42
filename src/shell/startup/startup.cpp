#include "shell/startup/startup.h"

#include "exchange/outside_program.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/files.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/paths.h"
#include "platform/settings.h"
#include "shell/menu/main_menu.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/startup/setup.h"
#include "shell/users/login.h"
#include "wizard/dialogs/about_box.h"

namespace velmora {

int SeuilMiseAJour = 60;
std::string ModeImpression;
std::string CouleurImpression;
std::string TailleImpression;
std::string RepertoireCourant;
std::string RepertoireParent;

namespace {

int Demarrages = 0;

void LitParametre(std::string_view cle) {
  LitParamIni(kFichierParametres, cle, ParamLu, kSectionParametres);
}

void EcritParametre(std::string_view cle) {
  EcritParamIni(kFichierParametres, cle, ParamLu, kSectionParametres);
}

bool AUneValeur() { return !ParamLu[0].empty() && ParamLu[0] != "00"; }

// Raises DATEMAJ to the executable's date (never lowers it) and offers the
// update tool when the last update is too old. True when the tool was started.
bool ProposeMiseAJour() {
  LitParametre("DATEMAJ");
  if (ParamLu[1] < DateExecutable) {
    ParamLu[1] = DateExecutable;
    EcritParametre("DATEMAJ");
  }
  SeuilMiseAJour = 60;
  // Makes the exchange folder the tax computations and the dossier transfers
  // share; the program itself is never found here.
  LocaliseProgrammeOvd(ParametresOvd, "");
  const int age = CompteJoursDate(DonneDateReelle()) - CompteJoursDate(ParamLu[1]);
  if (age <= SeuilMiseAJour || CodeEdition == "BX4N" || CodeEdition == "DUQL") return false;
  EnvoieCommandeWD("OuiNon,Votre dernière mise à jour remonte à plus de " +
                   FormateEntier(SeuilMiseAJour, 1) +
                   " jours, souhaitez-vous lancer une \r\nmise à jour maintenant ?");
  if (ValeurRetourWD != 1) return false;
  LanceProgramme(kOutilMiseAJour, "", false);
  return true;
}

void AfficheNoticeEtMenu() {
  LitParametre("RGPD_IM");
  if (AUneValeur()) {
    BoucleMenuPrincipal();
    return;
  }
  EnvoieCommandeWD("OUVRE,AFFRGPD");
  EnvoieCommandeWD("ECRAN,SAISIE");
  if (ReponseWD.substr(0, 3) == "TF0") {
    ParamLu = {};
    ParamLu[1] = "1";
    EcritParametre("RGPD_IM");
    BoucleMenuPrincipal();
  }
  EnvoieCommandeWD("FERME");
}

}  // namespace

std::string FichierSysQor() { return NativePath("sys.qor", InstallFolder()); }

void LitReglagesImpression() {
  IniDocument reglages(FichierSysQor());
  ModeImpression = reglages.ReadString("Impression", "Mode", "Nouvelle");
  CouleurImpression = reglages.ReadString("Impression", "Couleur", "DIVUVA");
  TailleImpression = reglages.ReadString("Impression", "Taille", "15,15,20,10");
  reglages.WriteString("Impression", "Mode", ModeImpression);
  reglages.WriteString("Impression", "Couleur", CouleurImpression);
  reglages.WriteString("Impression", "Taille", TailleImpression);
  reglages.Save();
}

void ReinitialiseDemarrage() {
  Demarrages = 0;
  SeuilMiseAJour = 60;
  ModeImpression.clear();
  CouleurImpression.clear();
  TailleImpression.clear();
  RepertoireCourant.clear();
  RepertoireParent.clear();
}

void TermineLogiciel() {
  RenvoieDossiersLocaux();
  if (ModeReseau != 0) DeconnecteUtilisateur();
  ParamLu = {};
  ParamLu[1] = CodeDossierCourant;
  EcritParametre("DERNUMCLI");
  EcritParametresDeFinDeRun();
  FichierTrace.Close();
  EnvoieCommandeWD("Projet,");
  HFerme("");
  HFTermineCTX();
  TermineModuleWD();
}

void LibereApresArret() {
  EcritParametresDeFinDeRun();
  FichierTrace.Close();
  HFerme("");
  LibereZonesGlobales();
  if (!RepertoireTemporaire.empty()) {
    // No host any more: the folder goes without a word when it can.
    const std::string dossier = NativePath(RepertoireTemporaire);
    for (const std::string& nom : MatchingEntries(dossier, "*")) RemoveFile(dossier + "/" + nom);
    RemoveEmptyFolder(dossier);
  }
}

bool DemarreLogiciel() {
  if (Demarrages++ > 0) return true;
  SupprimeRepertoiresAbandonnes();
  CreeRepertoireTemporaire(HorodatageLancement, RepertoireTemporaire);
  SeuilMiseAJour = 60;
  AlloueZonesGlobales();

  const int resultat = InitialiseLogiciel();
  const bool echec = resultat != 0 && ReponseWD != "ESC";
  if (resultat == 0) {
    FixeTextesAPropos(NomProgramme, TexteVersion, DateExecutable);
    LitReglagesImpression();
    RepertoireCourant = CurrentFolder();
    if (ChangeCurrentFolder("..")) {
      RepertoireParent = CurrentFolder();
      ChangeCurrentFolder(RepertoireCourant);
    }
    if (!ProposeMiseAJour()) AfficheNoticeEtMenu();
  }

  TermineLogiciel();
  LibereZonesGlobales();
  if (!RepertoireTemporaire.empty()) SupprimeRepertoire(RepertoireTemporaire);
  return !echec;
}

}  // namespace velmora
