#include "shell/dossiers/dossier_search.h"

#include <vector>

#include "exchange/z7k/z7k_export.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/items/adresses.h"
#include "foundation/database/items/client.h"
#include "foundation/database/items/profes.h"
#include "foundation/database/items/simulpat.h"
#include "foundation/database/items/utilisat.h"
#include "foundation/database/operations.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/screens/entry_checks.h"
#include "foundation/screens/help_window.h"
#include "foundation/settings/edition.h"
#include "foundation/settings/session.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/files.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "shell/archives/transfer_screens.h"
#include "shell/archives/transfer_services.h"
#include "shell/dossiers/dossier_deletion.h"
#include "shell/dossiers/dossier_records.h"
#include "shell/users/choice_lists.h"
#include "shell/users/login.h"

namespace velmora {

namespace {

constexpr int kLargeurNom = 20;
// Item 4 of ADRESSES: three address lines of 70 characters side by side.
constexpr int kLargeurLigneAdresse = 70;

std::string ToucheLue() { return CopyFrom(ReponseWD, 1, 3); }

// The adviser's record (the connected one): his level and local quota.
void LitConseillerConnecte() { LitEnregistrementExact("UTILISAT", "NUMCOMMER", NumeroUtilisateurConnecte); }

// Whether the adviser may keep one more dossier on this machine; says why
// not.
bool QuotaLocalDisponible() {
  LitConseillerConnecte();
  const float quota = ReelItemHF("UTILISAT", items::utilisat::QuotaDossiers);
  if (NbDossiersUtilisateur < quota) return true;
  EnvoieCommandeWD("Erreur,Vous avez déjà " + FormateReel(1, 0, quota) + " " +
                   "dossiers présents sur votre machine, vous devez en exporter certains.");
  return false;
}

std::string PrenomNom() {
  return SupprimeBlancs(TexteItemHF("CLIENT", items::client::Prenom), 2) + " " +
         SupprimeBlancs(TexteItemHF("CLIENT", items::client::Nom), 2);
}

void EcritLigneAdresse(int ligne, std::string_view texte) {
  const FichierHF* f = TrouveFichierHF("ADRESSES");
  WriteRecordText(f->tampon + f->items[3].offset + (ligne - 1) * (kLargeurLigneAdresse + 1),
             kLargeurLigneAdresse, CopyFrom(texte, 1, kLargeurLigneAdresse));
}

}  // namespace

void RechercheDossierClient(std::string& code, std::string& reponse, std::string_view mode) {
  LitConseillerConnecte();
  const int niveau = ConvertitEnEntier(TexteItemHF("UTILISAT", items::utilisat::Niveau));
  if (EstResponsable || niveau == 9 || niveau == 99) {
    std::string numero;
    ChoisitConseillerConsulte(numero);
    NumeroUtilisateur = CopyFrom(numero, 1, 2);
  }
  reponse.clear();
  if (EstVide(NumeroUtilisateur)) {
    reponse = "ESC";
    return;
  }

  EnvoieCommandeWD("OUVRE,CHERCHCL.WDW");
  do {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    reponse = ToucheLue();
    if (reponse == "TF1")
      AfficheAide(mode == "DEL" ? ";DETRUIRE_UN_DOSSIER_EXISTANT"
                                : "OUVRIR_UN_DOSSIER_CLIENT_EXISTANT;OUVRIR UN DOSSIER CLIENT "
                                  "EXISTANT");
  } while (reponse != "ESC" && reponse != "TF0");
  std::string nom;
  RecupereChamp("NOM", 0, nom);
  nom = CopyFrom(SupprimeBlancs(nom, 2), 1, kLargeurNom);
  const std::string borneBasse = nom.empty() ? "A" : nom;
  const std::string borneHaute = nom + std::string(static_cast<size_t>(kLargeurNom) - nom.size(), 'z');
  EnvoieCommandeWD("FERME");
  if (reponse != "TF0") return;

  ExporteDossierEditionZ7K(code);
  if (ModeReseau != 0 && SiteCentralAccessible()) {
    ListeDossiersUtilisateur();
    const std::string precedent = code;
    ChoisitDossierReseau(borneBasse, borneHaute, reponse, code);
    if (code.empty()) code = precedent;
    if (code != precedent) {
      RenvoieDossiersLocaux();
      ListeDossiersUtilisateur();
    }
    if (!code.empty() && !LitEnregistrementExact("CLIENT", "CODCLI", code)) {
      if (QuotaLocalDisponible()) {
        // The import writes into the data folder the archive services hold.
        ChargeEnvironnementSession();
        ImporteDossiers(CheminSiteCentral, code, 0);
      }
      else
        code.clear();
    }
  } else {
    ChoisitDossierLocal(borneBasse, borneHaute, reponse, code);
    // A typed code is not checked by the list: a dossier whose client record
    // is gone would open blank and print under whatever name it kept
    // elsewhere. Its deletion still finds it, to clear what is left.
    if (!code.empty() && mode != "DEL" && !LitEnregistrementExact("CLIENT", "CODCLI", code)) {
      EnvoieCommandeWD("ERREUR,Le dossier " + TexteSurPourCommande(code) +
                       " n'a pas de fiche client : il n'est pas ouvert.");
      code.clear();
    }
  }
  if (code.empty()) reponse = "ESC";
}

void SupprimeDossierClient(std::string& code) {
  std::string reponse;
  RechercheDossierClient(code, reponse, "DEL");
  if (reponse == "ESC") return;
  if (AccesDossierAutorise(code, 1)) {
    ConfirmeSuppressionDossier(code);
    AttributionSurvivant = false;
  }
  HFerme("BLOCAGES");
}

void ChargeClientSuppression(std::string_view code) {
  const FichierHF* f = TrouveFichierHF("CLIENT");
  const std::vector<uint8_t> avant(f->tampon, f->tampon + f->tailleMemoire);
  if (!LitEnregistrementExact("CLIENT", "CODCLI", code))
    std::copy(avant.begin(), avant.end(), f->tampon);
  const std::string situation =
      MetEnMajuscules(TexteItemHF("CLIENT", items::client::SituationFamille));
  SituationCouple = situation == "M" ? 1 : situation == "P" ? 2 : situation == "N" ? 3 : 0;

  const std::string profession = TexteItemHF("CLIENT", items::client::Statut);
  if (EstVide(TexteItemHF("CLIENT", items::client::LibelleProfession)) && !EstVide(profession) &&
      LitEnregistrementExact("PROFES", "CODPROF", profession))
    EcritTexteItemHF("CLIENT", items::client::LibelleProfession,
                     TexteItemHF("PROFES", items::profes::LibelleLong));

  const std::string adresse = CopyFrom(code, 1, 8) + "001";
  if (!LitEnregistrementExact("ADRESSES", "CODADR", adresse)) {
    HRaz("ADRESSES");
    EcritTexteItemHF("ADRESSES", items::adresses::Utilisateur, CopyFrom(code, 1, 2));
    EcritTexteItemHF("ADRESSES", items::adresses::Numero, CopyFrom(code, 3, 6));
    EcritTexteItemHF("ADRESSES", items::adresses::Ordre, "001");
    if (!EstVide(TexteItemHF("CLIENT", items::client::Adresse1))) {
      EcritLigneAdresse(1, TexteItemHF("CLIENT", items::client::Adresse1));
      EcritLigneAdresse(2, TexteItemHF("CLIENT", items::client::Adresse2));
      EcritTexteItemHF("ADRESSES", items::adresses::CodePostal,
                       TexteItemHF("CLIENT", items::client::CodePostal));
      EcritTexteItemHF("ADRESSES", items::adresses::Ville,
                       TexteItemHF("CLIENT", items::client::Ville));
    }
    EcritTexteItemHF("ADRESSES", items::adresses::Telephone,
                     TexteItemHF("CLIENT", items::client::Telephone1));
    EcritTexteItemHF("ADRESSES", items::adresses::Telecopie,
                     TexteItemHF("CLIENT", items::client::Telephone2));
    EcritTexteItemHF("ADRESSES", items::adresses::Marqueur, "E");
    HAjoute("ADRESSES");
  }
}

void ConfirmeSuppressionDossier(std::string& code) {
  HRaz("CLIENT");
  ChargeClientSuppression(code);
  const std::string client = PrenomNom();
  EnvoieCommandeWD("OUVRE,CONFSUPP.WDW");
  AfficheChamp("NOM", client);
  if (SituationCouple >= 1 && SituationCouple <= 3) {
    std::string partenaire = CopyFrom(code, 1, 9);
    if (partenaire.size() == 9) partenaire[8] = partenaire[8] == '1' ? '2' : '1';
    if (LitEnregistrementExact("CLIENT", "CODCLI", partenaire)) AfficheChamp("NOMCON", PrenomNom());
    LitEnregistrementExact("CLIENT", "CODCLI", code);
  }
  std::string reponse;
  do {
    EnvoieCommandeWD("ECRAN,SAISIE/CR");
    reponse = ToucheLue();
    if (reponse == "TF1") AfficheAide("CONFSUPP");
  } while (reponse != "ESC" && reponse != "TF0" && reponse != "RET");
  if (reponse == "TF0" || reponse == "RET") SupprimeSimulationPatrimoine(code, true);
  code.clear();
  EnvoieCommandeWD("FERME");
}

void RenvoieDossiersLocaux() {
  if (ModeReseau == 0 || !SiteCentralAccessible()) return;
  if (!RepertoireTravailDisponible()) return;
  // The set-up, the shutdown and the dossier choice come here before any
  // transfer screen: the export would otherwise take an empty data folder
  // (and no network mode) from the archive services.
  ChargeEnvironnementSession();
  HLitPremier("CLIENT", "CODCLI");
  while (!HEnDehors()) {
    const std::string cle = ValeurCleEnregistrement("CLIENT", "CODCLI");
    const std::string marque = TexteItemHF("CLIENT", items::client::MarqueTransfert);
    const bool aRenvoyer = CharAt(cle, 9) == '1' && marque != "3" &&
                           CharAt(TexteItemHF("CLIENT", items::client::Nom), 1) != '(' &&
                           TexteItemHF("CLIENT", items::client::Utilisateur) == NumeroUtilisateur;
    if (aRenvoyer) {
      std::string code = cle;
      // The export deletes the dossier itself once its archive is in place,
      // or when the user agrees to delete one that cannot be exported; a
      // refusal keeps it here.
      if (marque == "X")
        SupprimeSimulationPatrimoine(cle, false);
      else
        ExporteDossiers(CheminSiteCentral, code, 0);
      // The export and the deletion moved the file: the visit goes on after
      // this dossier's key.
      HLitRechercheOuSuivant("CLIENT", "CODCLI", cle);
      while (!HEnDehors() && ValeurCleEnregistrement("CLIENT", "CODCLI") == cle)
        HLitSuivant("CLIENT", "CODCLI");
    } else {
      HLitSuivant("CLIENT", "CODCLI");
    }
  }
}

void ExporteDossierEditionZ7K(std::string_view code) {
  if (SupprimeBlancs(CodeEdition, 3) != "Z7K" || EstVide(code)) return;
  std::string exporte(code);
  if (LitEnregistrementExact("CLIENT", "CODCLI", code) && FichierHFExiste("SIMULPAT")) {
    HLitRecherche("SIMULPAT", "SIMULE", CopyFrom(code, 1, 8));
    if (!HEnDehors() &&
        CopyFrom(TexteItemHF("SIMULPAT", items::simulpat::Copie), 1, 8) == CopyFrom(code, 1, 8))
      exporte = TexteItemHF("SIMULPAT", items::simulpat::Dossier);
  }
  if (!EstVide(exporte)) ExporteDossierZ7K(exporte);
}

}  // namespace velmora
