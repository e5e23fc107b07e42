#include "wizard/dialogs/mail_account.h"

#include "platform/ini_file.h"
#include "platform/settings.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

const char* const kTitres[] = {"Votre nom", "Adresse de messagerie électronique",
                               "Noms des serveurs de messagerie électronique",
                               "Connexion à la messagerie Internet (facultatif)", "Félicitations"};

constexpr const char* kGestionnaire = "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Account Manager";

std::string OuNonDeterminee(const std::string& v) { return v.empty() ? "Non déterminée." : v; }

}  // namespace

TForm_Mail_Assistant::TForm_Mail_Assistant() {
  Edit_Nom_Compte = LitSysQor("Comptes", "UserID", "Votre login");
  Edit_Nom = LitSysQor("Comptes", "Nom", "Votre nom et prénom");
  Edit_Adresse = LitSysQor("Comptes", "Adresse email", "Votre adresse e-mail");
  ComboBox_Serveurs = LitSysQor("SMTP", "Serveur", "");
  Edit_Serveur_Entrant = LitSysQor("SMTP", "Courrier entrant", "");
  Edit_Serveur_Sortant = LitSysQor("SMTP", "Courrier sortant", "");
  Affiche();
}

void TForm_Mail_Assistant::Affiche() {
  titre = kTitres[etape - 1];
  precedentActif = etape > 1;
  texteSuivant = etape == 5 ? "Terminer" : "Suivant >";
  if (etape != 3) suivantActif = true;
}

void TForm_Mail_Assistant::ServeursChange() {
  if (etape == 3) suivantActif = !Edit_Serveur_Entrant.empty() && !Edit_Serveur_Sortant.empty();
}

bool TForm_Mail_Assistant::Suivant() {
  switch (etape) {
    case 1:
      if (Edit_Nom.empty()) return false;
      break;
    case 2:
      if (Edit_Adresse.empty()) return false;
      break;
    case 3:
      if (Edit_Serveur_Entrant.empty() || Edit_Serveur_Sortant.empty()) return false;
      break;
    case 5:
      EcritSysQor("Program", "LocalProgram", "LP_Mail");
      EcritSysQor("Comptes", "UserID", Edit_Nom_Compte);
      EcritSysQor("Comptes", "Nom", Edit_Nom);
      EcritSysQor("Comptes", "Adresse email", Edit_Adresse);
      // A password kept as typed in a settings file is readable by anyone
      // who can read the file; the mail goes through the outside sender,
      // which has its own account, so none is kept (an old one is removed).
      IniDeleteKey(CheminSysQor(), "Comptes", "Passe");
      EcritSysQor("SMTP", "Serveur", ComboBox_Serveurs.empty() ? "POP3" : ComboBox_Serveurs);
      EcritSysQor("SMTP", "Courrier entrant", Edit_Serveur_Entrant);
      EcritSysQor("SMTP", "Courrier sortant", Edit_Serveur_Sortant);
      EcritSysQor("SMTP", "Port entrant", "110");
      EcritSysQor("SMTP", "Port sortant", "25");
      return true;
    default:
      break;
  }
  ++etape;
  Affiche();
  if (etape == 3) ServeursChange();
  return false;
}

void TForm_Mail_Assistant::Precedent() {
  if (etape <= 1) return;
  --etape;
  Affiche();
  if (etape == 3) ServeursChange();
}

TFRM_config::TFRM_config() {
  const IniDocument reglages(SettingsFilePath());
  const std::string compteDefaut = reglages.ReadString(kGestionnaire, "Default Mail Account");
  std::string serveurPop, serveurSmtp, utilisateur;
  if (!compteDefaut.empty()) {
    const std::string cle = std::string(kGestionnaire) + "\\Accounts\\" + compteDefaut;
    adresse = reglages.ReadString(cle, "SMTP Email Address");
    nom = reglages.ReadString(cle, "SMTP Display Name");
    utilisateur = reglages.ReadString(cle, "POP3 User Name");
    serveurSmtp = reglages.ReadString(cle, "SMTP Server");
    serveurPop = reglages.ReadString(cle, "POP3 Server");
  }
  reussie = !compteDefaut.empty() && !adresse.empty() && !nom.empty() && !utilisateur.empty() &&
            !serveurSmtp.empty() && !serveurPop.empty();
  const size_t point = serveurPop.find('.');
  compte = OuNonDeterminee(point == std::string::npos ? std::string() : serveurPop.substr(point + 1));
  adresse = OuNonDeterminee(adresse);
  nom = OuNonDeterminee(nom);
  resultat = reussie ? "réussie" : "échouée";
  if (!reussie) {
    conseil =
        "Il est recommandé de faire une configuration manuelle, fermer cette fenêtre et appuyer "
        "sur configurer manuellement.";
    EcritSysQor("Program", "messager", "indefini");
    return;
  }
  EcritSysQor("Program", "LocalProgram", "LP_Mail");
  EcritSysQor("Program", "messager", "outlook");
  EcritSysQor("Comptes", "UserID", utilisateur);
  EcritSysQor("Comptes", "Nom", nom);
  EcritSysQor("Comptes", "Adresse email", adresse);
  EcritSysQor("SMTP", "Serveur", "POP3");
  EcritSysQor("SMTP", "Courrier entrant", serveurPop);
  EcritSysQor("SMTP", "Courrier sortant", serveurSmtp);
  EcritSysQor("SMTP", "Port entrant", "110");
  EcritSysQor("SMTP", "Port sortant", "25");
}

}  // namespace velmora
