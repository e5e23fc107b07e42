// The two mail account dialogs: the assistant "Assistant Connexion Internet",
// in which the user types the account step by step, and "Auto
// configuration", which copies the default account of the system's mail
// client. Both keep the account in sys.qor ("Comptes", "SMTP", "Program").
// The password typed in the assistant is never stored: nothing reads it.
#pragma once

#include <string>

namespace velmora {

class TForm_Mail_Assistant {
 public:
  // Creation: step 1, fields filled from sys.qor.
  TForm_Mail_Assistant();

  // "Suivant >" ("Terminer" on the last step): true when the account was
  // written and the dialog closes.
  bool Suivant();
  void Precedent();
  // A change of, or exit from, a server field on step 3.
  void ServeursChange();

  int etape = 1;
  std::string titre;
  std::string Edit_Nom;
  std::string Edit_Adresse;
  std::string ComboBox_Serveurs;
  std::string Edit_Serveur_Entrant;
  std::string Edit_Serveur_Sortant;
  std::string Edit_Nom_Compte;
  std::string Edit_Password;
  bool precedentActif = false;
  bool suivantActif = true;
  std::string texteSuivant = "Suivant >";

 private:
  void Affiche();
};

class TFRM_config {
 public:
  // Creation: reads the mail client's default account and writes what it found.
  TFRM_config();

  bool reussie = false;
  std::string adresse;   // "Votre adresse e-mail : "
  std::string compte;    // "Votre compte internet : "
  std::string nom;       // "Votre nom : "
  std::string resultat;  // "réussie" or "échouée"
  std::string conseil;
};

}  // namespace velmora
