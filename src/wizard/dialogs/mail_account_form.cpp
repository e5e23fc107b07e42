#include "wizard/dialogs/mail_account_form.h"

#include <utility>

namespace velmora {
namespace {

constexpr const char* kPanneaux[] = {"Panel_Nom", "Panel_Adresse", "Panel_Serveurs",
                                     "Panel_Connect_Messagerie", "Panel_Fin"};
constexpr int kEntree = 13;

}  // namespace

FormeAssistantMail::FormeAssistantMail()
    : FormModel("TForm_Mail_Assistant", "Assistant Connexion Internet") {
  Add("Label_Titre", ControlKind::Label);
  for (const char* p : kPanneaux) Add(p, ControlKind::Panel);
  Add("Label_Nom", ControlKind::Label, "Panel_Nom", "Nom complet :");
  Add("Edit_Nom", ControlKind::Edit, "Panel_Nom");
  Add("Edit_Adresse", ControlKind::Edit, "Panel_Adresse");
  FormControl& serveurs = Add("ComboBox_Serveurs", ControlKind::List, "Panel_Serveurs");
  for (const char* t : {"POP3", "IMAP"}) serveurs.items.emplace_back().text = t;
  Add("Edit_Serveur_Entrant", ControlKind::Edit, "Panel_Serveurs");
  Add("Edit_Serveur_Sortant", ControlKind::Edit, "Panel_Serveurs");
  Add("Edit_Nom_Compte", ControlKind::Edit, "Panel_Connect_Messagerie");
  Add("Edit_Password", ControlKind::Edit, "Panel_Connect_Messagerie");
  Add("Label_Fin1", ControlKind::Label, "Panel_Fin",
      "Vous avez entré toutes les informations requises pour installer votre compte.");
  Add("Label_Fin2", ControlKind::Label, "Panel_Fin",
      "Pour enregistrer ces paramètres, cliquez sur Terminer");
  Add("Button_Precedent", ControlKind::Button, "", "< Précédent");
  Add("Button_Suivant", ControlKind::Button, "", "Suivant >");
  Add("Button_Annuler", ControlKind::Button, "", "Annuler");
  Add("Button_Aide", ControlKind::Button, "", "&Aide").enabled = false;

  auto champ = [this](const char* nom, std::string TForm_Mail_Assistant::*membre,
                      bool serveur) {
    OnChange(nom, [this, membre, serveur](const std::string& t) {
      modele.*membre = t;
      if (serveur) {
        modele.ServeursChange();
        Rafraichit();
      }
    });
  };
  champ("Edit_Nom", &TForm_Mail_Assistant::Edit_Nom, false);
  champ("Edit_Adresse", &TForm_Mail_Assistant::Edit_Adresse, false);
  champ("Edit_Serveur_Entrant", &TForm_Mail_Assistant::Edit_Serveur_Entrant, true);
  champ("Edit_Serveur_Sortant", &TForm_Mail_Assistant::Edit_Serveur_Sortant, true);
  champ("Edit_Nom_Compte", &TForm_Mail_Assistant::Edit_Nom_Compte, false);
  champ("Edit_Password", &TForm_Mail_Assistant::Edit_Password, false);
  OnSelect("ComboBox_Serveurs", [this](int i) {
    modele.ComboBox_Serveurs = (*this)["ComboBox_Serveurs"].items[static_cast<size_t>(i)].text;
  });
  auto suivant = [this] {
    if (modele.Suivant()) {
      enregistre = true;
      Close();
      return;
    }
    Rafraichit();
  };
  OnClick("Button_Suivant", suivant);
  OnClick("Button_Precedent", [this] {
    modele.Precedent();
    Rafraichit();
  });
  OnClick("Button_Annuler", [this] { Close(); });
  // Enter in the name, address, outgoing server and password fields acts
  // as "Suivant >"; Escape cancels.
  OnKey = [this, suivant](int touche) {
    if (touche == 27) {
      Close();
      return true;
    }
    if (touche != kEntree || modele.etape == 3) return false;
    if (!(*this)["Button_Suivant"].enabled) return false;
    suivant();
    return true;
  };
  Rafraichit();
}

void FormeAssistantMail::Rafraichit() {
  (*this)["Label_Titre"].caption = modele.titre;
  for (int i = 0; i < 5; ++i) (*this)[kPanneaux[i]].visible = modele.etape == i + 1;
  (*this)["Edit_Nom"].caption = modele.Edit_Nom;
  (*this)["Edit_Adresse"].caption = modele.Edit_Adresse;
  FormControl& serveurs = (*this)["ComboBox_Serveurs"];
  serveurs.selected = modele.ComboBox_Serveurs == "IMAP" ? 1 : modele.ComboBox_Serveurs == "POP3" ? 0 : -1;
  (*this)["Edit_Serveur_Entrant"].caption = modele.Edit_Serveur_Entrant;
  (*this)["Edit_Serveur_Sortant"].caption = modele.Edit_Serveur_Sortant;
  (*this)["Edit_Nom_Compte"].caption = modele.Edit_Nom_Compte;
  // The password is shown masked and never read back from anywhere.
  (*this)["Edit_Password"].caption = std::string(modele.Edit_Password.size(), '*');
  (*this)["Button_Precedent"].enabled = modele.precedentActif;
  (*this)["Button_Suivant"].enabled = modele.suivantActif;
  (*this)["Button_Suivant"].caption = modele.texteSuivant;
}

FormeAutoConfiguration::FormeAutoConfiguration()
    : FormModel("TFRM_config", "Auto configuration") {
  Add("Label_Adresse", ControlKind::Label, "", "Votre adresse e-mail : " + modele.adresse);
  Add("Label_Compte", ControlKind::Label, "", "Votre compte internet : " + modele.compte);
  Add("Label_Nom", ControlKind::Label, "", "Votre nom : " + modele.nom);
  Add("Label_Resultat", ControlKind::Label, "", modele.resultat);
  FormControl& conseil = Add("Label_Conseil", ControlKind::Label, "", modele.conseil);
  conseil.visible = !modele.reussie;
  Add("Button_Fermer", ControlKind::Button, "", "Fermer");
  OnClick("Button_Fermer", [this] { Close(); });
  OnKey = [this](int touche) {
    if (touche != 27 && touche != 13) return false;
    Close();
    return true;
  };
}

}  // namespace velmora
