#include "shell/startup/setup.h"

#include <cstring>

#include "calc/social/social_ceiling.h"
#include "document/base/print_constants.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/chart_program.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/dossiers/dossier_state.h"
#include "shell/menu/main_menu.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/users/login.h"

namespace velmora {

std::string CodeSousEdition;
std::string NomProgramme;
std::string TexteVersion;
std::string DateExecutable;
LogFile FichierTrace;

namespace {

std::string Valeur1(const IniDocument& parametres, std::string_view cle) {
  LitParamIni(parametres, cle, ParamLu, kSectionParametres);
  return ParamLu[1];
}

bool AUneValeur(const IniDocument& parametres, std::string_view cle) {
  LitParamIni(parametres, cle, ParamLu, kSectionParametres);
  return !ParamLu[0].empty() && ParamLu[0] != "00";
}

// Read afresh: the file may have changed since the start's first reads.
std::string Valeur1(std::string_view cle) {
  return Valeur1(DocumentParamIni(kFichierParametres), cle);
}

bool AUneValeur(std::string_view cle) {
  return AUneValeur(DocumentParamIni(kFichierParametres), cle);
}

// The executable's file in the current folder, any case, with or without
// its Windows extension.
std::string FichierExecutable() {
  for (const std::string& nom : {NomProgramme + ".EXE", NomProgramme}) {
    for (const std::string& trouve : MatchingEntries(CurrentFolder(), nom)) {
      const std::string chemin = CurrentFolder() + "/" + trouve;
      if (RegularFileExists(chemin)) return chemin;
    }
  }
  return {};
}

void LitVersionExecutable() {
  const std::string fichier = FichierExecutable();
  const std::string date = fichier.empty() ? std::string() : FileModificationDate(fichier);
  if (date.size() != 8) {
    TexteVersion = "Version 5";
    DateExecutable.clear();
    return;
  }
  DateExecutable = date;
  TexteVersion = ("Version du " + CopyFrom(date, 7, 2) + "-" + CopyFrom(date, 5, 2) + "-" +
                  CopyFrom(date, 1, 4))
                     .substr(0, 30);
}

}  // namespace

void ReinitialiseInitialisation() {
  CodeSousEdition.clear();
  FrequenceRente = 1;
  NomProgramme.clear();
  TexteVersion.clear();
  DateExecutable.clear();
  FichierTrace.Close();
}

void EcritTrace(const std::string& ligne) {
  FichierTrace.Write(ligne + "\r\n");
}

int InitialiseLogiciel() {
  int resultat = 0;

  const IniDocument parametres = DocumentParamIni(kFichierParametres);
  CodeEdition = SupprimeBlancs(Valeur1(parametres, "USER"), 3).substr(0, 16);
  {
    TParamDTA param;
    std::string impressions;
    param.LitParametre("IMPRESSIONS2015", impressions);
    ImpressionsActuelles = impressions != "2";
  }
  CodeSousEdition = SupprimeBlancs(Valeur1(parametres, "SSUSER"), 3).substr(0, 16);
  if (AUneValeur(parametres, "RESEAU"))
    ModeReseau = ConvertitEnEntier(SupprimeBlancs(ParamLu[1], 3));

  NomProgramme = "VELMORA";
  TitreProduit = "VELMORA";
  if (CodeEdition == "OKAPIWEALTHCO") {
    TitreProduit = "KORVANE IV Immobilier";
    if (CodeSousEdition != "AFFILIE") ModeReseau = 1;
    FrequenceRente = 2;
  }
  LitVersionExecutable();
  SeparateurParam = ",";

  EnvoieCommandeWD("BIBLI,disque,BiblioVide.wdl");
  if (ValeurRetourWD != 0) {
    EnvoieCommandeWD(
        "Erreur,La bibliothèque Darvole.WDL doit être présente dans le répertoire père.");
    HFTermineCTX();
    TermineModuleWD();
    throw ArretProgramme("la bibliothèque des fenêtres de la suite est absente");
  }
  EnvoieCommandeWD("PROJET,DARVOLE.WDP");
  FenetreMenu = "MENUIM.WDW";
  const char* images =
      CodeEdition == "TAMSEL" ? "..\\IMAGES\\ImagesQVTM.WDL" : "..\\IMAGES\\ImagesQV.WDL";
  EnvoieCommandeWD(std::string("Exécute(\"ChargementWDL\",\"") + images + "\")");

  DemarreContexteHF();
  HGereTrsNon();
  HGereJnlNon();
  HGereRepNon();
  HGereDoublonNon();
  HSetErrIgnore(1);
  HSetNbEssais(10);
  HSetNbEssaisMessage(HNbEssais() + 1);
  LitCouleursEcran();

  if (AUneValeur("REPERTOIREF")) {
    RepertoireDonnees = SupprimeBlancs(ParamLu[1], 3);
  } else {
    EnvoieCommandeWD(
        "info, Erreur d'ouverture sur le chemin de la base de données. Veuillez contacter le "
        "service technique.");
  }
  if (!RepertoireDonnees.empty() && RepertoireDonnees.back() != '\\') RepertoireDonnees += '\\';
  HSubstRep("D:\\KORVAN", RepertoireDonnees);

  DateSimulation.clear();
  CodeDossierCourant.clear();
  FichierTrace.Close();
  FichierTrace.Open(NativePath("PATDEBUG.TXT"));

  if (!AUneValeur("SECURITE")) {
    ParamLu = {};
    ParamLu[1] = "OUI";
    EcritParamIni(kFichierParametres, "SECURITE", ParamLu, kSectionParametres);
  }
  ModeSecuriteHF =
      SupprimeBlancs(MetEnMajuscules(Valeur1("SECURITE")), 3) == "OUI" ? 2 : 0;
  HSecurite(ModeSecuriteHF);

  if (ModeReseau != 0) {
    resultat = ChoisitSiteCentral();
    if (resultat == 0) LitIdentifiantPoste();
  }
  if (resultat == 0) {
    if (ModeReseau != 0)
      ConnecteUtilisateur(NumeroUtilisateur);
    else
      ChoisitUtilisateurPoste(NumeroUtilisateur);
  }
  if (SupprimeEspaces(NumeroUtilisateur).empty()) resultat = 88;

  if (ExclusionRubriques != nullptr) std::memset(ExclusionRubriques, 0, kTailleExclusionRubriques);
  NbExclusionRubriques = 0;
  CodeDossierCourant.clear();
  CodeDossierConjoint.clear();
  ChargeParametresIR("");
  RenvoieDossiersLocaux();

  if (resultat != 0 && ReponseWD != "ESC")
    EnvoieCommandeWD("ERREUR,Détection de l'erreur numéro : " + FormateEntier(resultat, 2));
  if (HErreur() != 0)
    EnvoieCommandeWD("Erreur,La base de données 'CLIENT.FIC' " + CauseErreurBase() +
                     " !\r\nVeuillez contacter le service technique.");

  if (ModeReseau == 0) {
    const std::string dernier = SupprimeBlancs(Valeur1("DERNUMCLI"), 3);
    if (!dernier.empty()) CodeDossierCourant = dernier.substr(0, 9);
    if (CodeDossierCourant.size() == 9) NumeroUtilisateur = CodeDossierCourant.substr(0, 2);
    InitialiseEtatDossier(CodeDossierCourant);
  }
  CheminGuide = SystemPath(CurrentFolder()) + "\\GUIDE_VELMORA.PDF";
  return resultat;
}

}  // namespace velmora
