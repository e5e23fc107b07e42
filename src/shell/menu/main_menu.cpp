#include "shell/menu/main_menu.h"

#include <array>
#include <cstring>

#include "calc/dossier/client_helpers.h"
#include "exchange/declaration_files.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/help_window.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/param_files.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/files.h"
#include "foundation/system/processes.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "platform/desktop.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "shell/client_area/client_area.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/archives/transfer_messages.h"
#include "shell/dossiers/dossier_state.h"
#include "shell/menu/dispatcher.h"
#include "shell/menu/menu_codes.h"
#include "shell/startup/setup.h"
#include "shell/users/login.h"

namespace velmora {

std::string FenetreMenu = "MENUIM.WDW";
std::string CodeDossierConjoint;
std::string CommandesAffichees;
bool EnvoiInitialise = true;
bool SuccessionDeuxDeces = false;
std::string ArchiveLigneCommande;

namespace {

// The last dossier code the flags were sent for, and what the household's
// records said when the dossier was last re-read.
std::string DernierDossierAffiche;
std::string SituationFamiliale;
// The indicators of CLIENT: eight one-character texts, each a length byte and its
// character; one copy per person.
using Indicateurs = std::array<uint8_t, 16>;
Indicateurs IndicateursClient{};
Indicateurs IndicateursConjoint{};

uint8_t* ItemClient(int item) {
  const FichierHF* f = TrouveFichierHF("CLIENT");
  return f ? f->tampon + f->items[item - 1].offset : nullptr;
}

std::string Indicateur(const Indicateurs& copie, int rang) {
  const int i = 2 * (rang - 1);
  return copie[i] ? std::string(1, static_cast<char>(copie[i + 1])) : std::string();
}

void FixeIndicateur(Indicateurs& copie, int rang, char valeur) {
  const int i = 2 * (rang - 1);
  copie[i] = 1;
  copie[i + 1] = static_cast<uint8_t>(valeur);
}

// "dd-mm-aaaa" of an AAAAMMJJ date.
std::string JourMoisAnnee(const std::string& date) {
  return CopyFrom(date, 7, 2) + "-" + CopyFrom(date, 5, 2) + "-" + CopyFrom(date, 1, 4);
}

void ExecuteProcedureHote(const char* nom) {
  EnvoieCommandeWD(std::string("exécute(\"") + nom + "\")");
}

bool FichierDansDossierCourant(const char* nom) {
  return !MatchingEntries(CurrentFolder(), nom).empty();
}

// Reads one person's record into its indicator copy; false when the record
// with exactly that key does not exist.
bool LitIndicateursPersonne(const std::string& code, Indicateurs& copie, bool premiere) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return false;
  if (premiere) SituationFamiliale = TexteItemHF("CLIENT", items::client::SituationFamille);
  std::memcpy(copie.data(), ItemClient(items::client::Indicateurs), copie.size());
  const std::string ordre = TexteItemHF("CLIENT", items::client::OrdreSecondDeces);
  if (ordre < "1" || ordre > "6" || Indicateur(copie, 2) != "O") FixeIndicateur(copie, 4, 'N');
  return true;
}

void EcritIndicateursPersonne(const std::string& code, const Indicateurs& copie) {
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) return;
  std::memcpy(ItemClient(items::client::Indicateurs), copie.data(), copie.size());
  HModifie("CLIENT");
}

bool EditionWealthCo() { return CodeEdition == "OKAPIWEALTHCO"; }

void VerifieActualitesDuTour(const std::string& code) {
  if (EditionSansInternet()) return;
  TParamDTA param;
  std::string sansInternet;
  param.LitParametre("NON_INTERNET", sansInternet);
  if (sansInternet != "1" && (code == "9AV" || code.empty())) VerifieActualitesHoraire();
}

void ProposeImportationArchive() {
  if (ArchiveLigneCommande.empty()) return;
  // The user named this file: a wrong one is said, never passed over.
  const std::string montre = TexteSurPourCommande(ShownPath(ArchiveLigneCommande));
  if (!RegularFileExists(ArchiveLigneCommande)) {
    EnvoieCommandeWD("ERREUR,L'archive " + montre + " est introuvable : aucun dossier n'est importé.");
    SignaleImportRefuse(ArchiveLigneCommande);
    return;
  }
  std::string chemin, nom, extension;
  const std::string systeme = SystemPath(ArchiveLigneCommande);
  DecomposeNomFichier(systeme, chemin, nom, extension);
  if (MetEnMajuscules(extension) != "ZXT") {
    EnvoieCommandeWD("ERREUR,Le fichier " + montre +
                     " n'est pas une archive de dossier (.ZXT) : il n'est pas importé.");
    SignaleImportRefuse(ArchiveLigneCommande);
    return;
  }
  // The box the user answers OK or Cancel: a yes/no question of the host.
  EnvoieCommandeWD("OUINON,Voulez-vous importer le dossier " + nom + "." + extension + "?");
  if (ValeurRetourWD != 1) return;
  const ImportationArchive* importation = ImportationArchiveEnregistree();
  if (importation == nullptr) {
    EnvoieCommandeWD("ERREUR,L'importation de dossiers n'est pas encore disponible dans cette "
                     "version.");
    SignaleImportRefuse(ArchiveLigneCommande);
    return;
  }
  (*importation)(DonneCheminCourt(systeme), CodeDossierCourant, 2);
  RenvoieDossiersLocaux();
}

// The menu's buttons whose work belongs to the suite's dossier program: each
// says so rather than doing nothing.
void SignaleTravailDeLaSuite(const std::string& bouton) {
  struct Bouton {
    const char* nom;
    const char* message;
  };
  static constexpr Bouton kBoutons[] = {
      {"COLLECTE",
       "La collecte des données se fait dans le logiciel de gestion des dossiers de la suite : "
       "elle ne fait pas partie de ce programme."},
      {"PATRIMOINE",
       "Le patrimoine du dossier se saisit et se consulte dans le logiciel de gestion des "
       "dossiers de la suite : ce programme le lit pour ses simulations et ses études, sans "
       "l'afficher."},
  };
  for (const Bouton& b : kBoutons)
    if (bouton == b.nom) EnvoieCommandeWD(std::string("INFO,") + b.message);
}

}  // namespace

void ReinitialiseMenu() {
  FenetreMenu = "MENUIM.WDW";
  CodeDossierConjoint.clear();
  CommandesAffichees.clear();
  EnvoiInitialise = true;
  SuccessionDeuxDeces = false;
  ArchiveLigneCommande.clear();
  DernierDossierAffiche.clear();
  SituationFamiliale.clear();
  IndicateursClient.fill(0);
  IndicateursConjoint.fill(0);
}

void EnregistreHistoriqueMenu() {
  AfficheChamp("numcli", CodeDossierCourant);
  ExecuteProcedureHote("EnregistreHisto");
}

void RechargeHistoriqueMenu() {
  AfficheChamp("numcli", CodeDossierCourant);
  ActualiseDossierCourant();
  AfficheDossierMenu();
  AfficheCommandesMenu();
  ExecuteProcedureHote("ChargeHisto");
}

void ActualiseDossierCourant() {
  DateSimulation.clear();
  const std::string code = CodeDossierCourant;
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code)) {
    CodeDossierCourant.clear();
  } else {
    const std::string nom = TexteItemHF("CLIENT", items::client::Nom);
    if (!nom.empty() && static_cast<uint8_t>(nom[0]) > 64) {
      if (LitEnregistrementExact("CLIPART", "CODCLI", code)) {
        const std::string date = TexteItemHF("CLIPART", items::clipart::DateSituation);
        if (!EstVide(date)) DateSimulation = date;
      }
    } else {
      // An asset simulation: its date is the simulation's, copied onto
      // every partner record of the household.
      HLitRecherche("SIMULPAT", "SIMULE", code);
      if (!HEnDehors() && TexteItemHF("SIMULPAT", items::simulpat::Copie).rfind(code, 0) == 0)
        DateSimulation = SupprimeEspaces(TexteItemHF("SIMULPAT", items::simulpat::Date));
      const std::string dossier = code.substr(0, 8);
      HLitRecherche("CLIPART", "CODCLI", dossier);
      // The search key is item 1 itself: the store keeps no key text for it.
      while (!HEnDehors() &&
             TexteItemHF("CLIPART", items::clipart::Code).rfind(dossier, 0) == 0) {
        EcritTexteItemHF("CLIPART", items::clipart::DateSituation, DateSimulation);
        HModifie("CLIPART");
        HLitSuivant("CLIPART", "CODCLI");
      }
    }
  }

  CodeDossierConjoint.clear();
  if (CodeDossierCourant.size() >= 9) {
    const char personne = CodeDossierCourant[8];
    if (personne == '1') CodeDossierConjoint = CodeDossierCourant.substr(0, 8) + "2";
    if (personne == '2') CodeDossierConjoint = CodeDossierCourant.substr(0, 8) + "1";
  }

  IndicateursClient.fill(0);
  IndicateursConjoint.fill(0);
  SituationFamiliale.clear();
  const bool client = !CodeDossierCourant.empty() &&
                      LitIndicateursPersonne(CodeDossierCourant, IndicateursClient, true);
  const bool conjoint = !CodeDossierConjoint.empty() &&
                        LitIndicateursPersonne(CodeDossierConjoint, IndicateursConjoint, false);
  // The regime items as the partner's read left the buffer.
  const std::string regime = TexteItemHF("CLIENT", items::client::Regime);
  SuccessionDeuxDeces =
      !((regime == "30002" && TexteItemHF("CLIENT", items::client::ClauseSurvivant) == "O") ||
        (regime == "30004" && TexteItemHF("CLIENT", items::client::ClausePartage) == "34003"));
  for (Indicateurs* copie : {&IndicateursClient, &IndicateursConjoint})
    if (Indicateur(*copie, 3) != "O") FixeIndicateur(*copie, 2, 'N');
  if (conjoint) EcritIndicateursPersonne(CodeDossierConjoint, IndicateursConjoint);
  if (client) EcritIndicateursPersonne(CodeDossierCourant, IndicateursClient);
}

void AfficheDossierMenu() {
  EnvoieCommandeWD("ECRAN,SELECTION,I,TAILLEWORDROUGE");
  EnvoieCommandeWD("ECRAN,SELECTION,I,TAILLEWORDNOIR");
  if (EditionWealthCo()) EnvoieCommandeWD("ECRAN,SELECTION,I,COLLECTE");
  if (CodeDossierCourant.empty()) {
    AfficheChamp("NOMCLI", "...");
    return;
  }

  std::string nom;
  if (LitEnregistrementExact("CLIENT", "CODCLI", CodeDossierCourant)) {
    nom = SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 2) + " " +
          MetEnMajuscules(SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 2));
    nom = nom.substr(0, 60);
  }
  HLitRecherche("CLIPART", "CODCLI", CodeDossierCourant);
  if (HEnDehors() || TexteItemHF("CLIPART", items::clipart::Code) != CodeDossierCourant) {
    // No partner record of its own: the situation is today's.
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, DonneDateReelle());
  }

  long long tailleWord = 0;
  // The code names a file of the data folder only when it cannot lead out
  // of it.
  if (!RepertoireDonnees.empty() && CodeClientSur(CodeDossierCourant.substr(0, 8), false)) {
    const long long t =
        FileSize(NativePath(RepertoireDonnees + CodeDossierCourant.substr(0, 8) + ".DOC"));
    if (t > 0) tailleWord = t;
  }
  if (EditionWealthCo()) {
    if (TexteItemHF("CLIPART", items::clipart::IndicateurSimulation) == "O") {
      if (!ModeConsultation)
        EnvoieCommandeWD("INFO,Ce dossier est ouvert en consultation, aucune modification ne "
                         "sera mémorisée.");
      ModeConsultation = true;
    }
    EnvoieCommandeWD("ECRAN,SELECTION,I,MODDATESIT");
    const char* champ = tailleWord > 9999 ? "TAILLEWORDNOIR" : "TAILLEWORDROUGE";
    EnvoieCommandeWD(std::string("ECRAN,SELECTION,+,") + champ);
    AfficheChamp(champ, "Document Word : " + SepareMilliers(std::to_string(tailleWord)) +
                            " octets");
  }

  const std::string modification = TexteItemHF("CLIENT", items::client::DateModification);
  if (!EstVide(modification))
    AfficheChamp("MODIFICATION", "Dossier modifié le " + JourMoisAnnee(modification));

  std::string situation = TexteItemHF("CLIPART", items::clipart::DateSituation);
  if (EstVide(situation)) {
    situation = DonneDateDuJour(0);
    EcritTexteItemHF("CLIPART", items::clipart::DateSituation, situation);
  }
  AfficheChamp("SITUATION", "Situation arrêtée au " + JourMoisAnnee(situation));
  DateSimulation = situation;
  AfficheChamp("DATESIT", DonneDateDuJour(0));

  const int type = TypeDossierSimulation(CodeDossierCourant.substr(0, 8));
  EnvoieCommandeWD(type == 1 ? "EXECUTE,retourpatvis1.CLIC" : "EXECUTE,retourpatvis2.CLIC");
  AfficheChamp("TYPEPATRIMOINE", std::to_string(type));
  AfficheChamp("NOMCLI", nom.empty() || EstVide(nom) ? std::string("...") : nom);
}

void AfficheCommandesMenu() {
  std::string liste;
  if (ModeReseau == 1) liste += "RESEAU,";
  if (SiteCentralAccessible()) liste += "CONNECTE,";
  liste += "WORD,";
  if (!EstVide(CodeDossierCourant)) liste += "DOSSIER,";
  if (EditionWealthCo()) {
    liste += "OKAPIWEALTHCO";
    if (CodeSousEdition == "AFFILIE") liste += "AFFILIE,";
  }
  if (CodeEdition == "TAMSEL") liste += "TAMSEL,";
  if (CodeEdition == "QOR") liste += "QOR,";
  if (SuccessionDeuxDeces) liste += "SUCCESSION2DC,";
  if (MetEnMajuscules(Indicateur(IndicateursClient, 4)) == "O") liste += "DROITSUCC,";
  if (MetEnMajuscules(Indicateur(IndicateursConjoint, 4)) == "O") liste += "DROIT2SUCC,";
  if (SituationFamiliale == "M")
    liste += "MARIE,";
  else if (SituationFamiliale == "N")
    liste += "CONCUBINAGE,";
  else if (SituationFamiliale == "P")
    liste += "PACSE,";
  else
    liste += "CELIBATAIRE,";
  if (!FichierDansDossierCourant("DARVOLE.DPR") && !FichierDansDossierCourant(kMarqueurDeveloppeur))
    liste += "DEBUG,";
  if (EnvoiInitialise) {
    liste += "INITIALISE,";
    EnvoiInitialise = false;
  }
  if (!FichierDansDossierCourant("TARIFPRE.PAS")) liste += "TARIFPRE,";

  AfficheChamp("SAICOMMANDE", liste);
  bool dossierChange = false;
  const std::string code = SupprimeEspaces(CodeDossierCourant);
  if (code != DernierDossierAffiche) {
    DernierDossierAffiche = code;
    dossierChange = true;
  }
  if (liste != CommandesAffichees || dossierChange) ExecuteProcedureHote("AfficheMenu");
  CommandesAffichees = liste;
}

void BoucleMenuPrincipal() {
  EnvoieCommandeWD("OUVRE," + FenetreMenu.substr(0, 36));
  const std::string titre = TitreProduit + " : " + TexteVersion;
  EnvoieCommandeWD("WINDOWS,TCOURANT," + titre);
  AfficheChamp("DATEVERSION", titre);
  if (ModeReseau != 0) {
    AfficheChamp("COMPUTER", "Ordinateur n° : " + IdentifiantPoste);
    EnvoieCommandeWD("ECRAN,SELECTION,+,COMPUTER");
  }
  ProposeImportationArchive();
  EnvoieCommandeWD("Sablier,Non");
  AfficheDossierMenu();
  AfficheCommandesMenu();
  RechargeHistoriqueMenu();

  std::string code;
  for (;;) {
    VerifieActualitesDuTour(code);
    EnvoieCommandeWD("Sablier,Non");
    EnvoieCommandeWD("Ecran,Saisie");
    code = ReponseWD.substr(0, 3);
    if (code == "RET") SignaleTravailDeLaSuite(SupprimeBlancs(ChampCourantWD, 3));
    if (code == "ACR") (void)OpenWithDesktop(CurrentFolder() + "/PRESAISIE_DARVOLE.PDF");
    if (code == "TF1") AfficheAide(";INDEX");
    bool quitter = false;
    ExecuteCodeMenu(code, quitter);
    if (quitter) code = "ESC";
    if (code == "DAT") {
      std::string reponseDate;
      SaisitDateSituation(CodeDossierCourant, reponseDate);
      AfficheDossierMenu();
      ActualiseDossierCourant();
    }
    if (code == "FER") EnvoieCommandeWD("EXECUTE,ICONISE.CLIC");
    if (code == "HIS") LanceEtAttend("NOTEPAD.EXE", "HISTORIQUE1.TXT");
    AfficheDossierMenu();
    AfficheCommandesMenu();
    if (code == "ESC") {
      EnvoieCommandeWD("OUINON,Désirez-vous quitter le logiciel ?");
      if (ValeurRetourWD != 0)
        ExecuteProcedureHote("EnregistreHisto");
      else
        code.clear();
    }
    if (code == "ESC") RenvoieDossiersLocaux();
    if (code == "ESC" || code == "HLT") break;
  }
}

}  // namespace velmora
