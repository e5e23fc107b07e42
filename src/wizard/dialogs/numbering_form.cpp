#include "wizard/dialogs/numbering_form.h"

namespace velmora {

FormeOrdreImpression::FormeOrdreImpression() : FormModel("TFRM_OrdreImpression", "Ordre des impressions") {
  Add("ListeNumerotation", ControlKind::List);
  Add("SpeedButton1", ControlKind::Button, "", "+");
  Add("SpeedButton2", ControlKind::Button, "", "-");
  Add("BT1", ControlKind::Button, "", "Valider");
  Add("BT2", ControlKind::Button, "", "Quitter");
  OnSelect("ListeNumerotation", [this](int i) { modele.selection = i; });
  OnClick("SpeedButton1", [this] {
    modele.Monte();
    Rafraichit();
  });
  OnClick("SpeedButton2", [this] {
    modele.Descend();
    Rafraichit();
  });
  OnKey = [this](int touche) {
    if (touche != 107 && touche != 109) return false;  // "+" and "-" of the keypad
    touche == 107 ? modele.Monte() : modele.Descend();
    Rafraichit();
    return true;
  };
  OnClick("BT1", [this] {
    if (modele.Valider()) Close();
  });
  OnClick("BT2", [this] { Close(); });
  Rafraichit();
}

void FormeOrdreImpression::Rafraichit() {
  FormControl& l = (*this)["ListeNumerotation"];
  l.items.clear();
  for (const auto& e : modele.ListeNumerotation()) l.items.emplace_back().text = e.titre.empty() ? e.code : e.titre;
  l.selected = modele.selection;
}

FormeNumerotation::FormeNumerotation(const std::string& codeDossier, const std::string& prenomNom)
    : FormModel("TFRM_numerotation", "Modification des options de numérotation..."),
      modele(codeDossier, prenomNom) {
  Add("RDX_oui", ControlKind::Radio, "", "Je veux une numérotation par chapitre");
  Add("RDX_Non", ControlKind::Radio, "", "Je ne veux pas de numérotation");
  Add("RDX_tout", ControlKind::Radio, "", "Je veux une numérotation globale de mon dossier");
  Add("GBX_option", ControlKind::Panel, "", " Options  ");
  Add("Lab_exemple", ControlKind::Label, "GBX_option");
  FormControl& dossier = Add("CBX_nomDossier", ControlKind::List, "GBX_option");
  for (const char* t : {"Vide", "Nom du dossier", "Autre"}) dossier.items.emplace_back().text = t;
  Add("EDT_nomDossier", ControlKind::Edit, "GBX_option");
  FormControl& chapitre = Add("cbx_chapitre", ControlKind::List, "GBX_option");
  for (const char* t : {"Vide", "Nom du chapitre"}) chapitre.items.emplace_back().text = t;
  FormControl& numero = Add("CBX_numerotation", ControlKind::List, "GBX_option");
  for (const char* t : {"Ne pas numéroter les pages dans le chapitre",
                        "Numéro les pages dans le chapitre"})
    numero.items.emplace_back().text = t;
  Add("BT1", ControlKind::Button, "", "Valider");
  Add("BT2", ControlKind::Button, "", "Quitter");
  Add("EncartaButton14", ControlKind::Button, "", "Paramétrer l'ordre des chapitres ...");
  OnCheck("RDX_oui", [this](bool) {
    modele.ChoisitNumerotation(TFRM_numerotation::ParChapitre);
    Rafraichit();
  });
  OnCheck("RDX_Non", [this](bool) {
    modele.ChoisitNumerotation(TFRM_numerotation::Aucune);
    Rafraichit();
  });
  OnCheck("RDX_tout", [this](bool) {
    modele.ChoisitNumerotation(TFRM_numerotation::Globale);
    Rafraichit();
  });
  OnSelect("CBX_nomDossier", [this](int i) {
    modele.CBX_nomDossierChange(i);
    Rafraichit();
  });
  OnSelect("cbx_chapitre", [this](int i) {
    modele.cbx_chapitreChange(i);
    Rafraichit();
  });
  OnSelect("CBX_numerotation", [this](int i) {
    modele.CBX_numerotationChange(i);
    Rafraichit();
  });
  OnChange("EDT_nomDossier", [this](const std::string& t) { modele.EDT_nomDossierChange(t); });
  OnClick("BT1", [this] {
    modele.BT1Click();
    Close();
  });
  OnClick("BT2", [this] { Close(); });
  OnClick("EncartaButton14", [] {
    FormeOrdreImpression ordre;
    ordre.ShowModal();
  });
  OnShow = [this] {
    modele.FormShow();
    Rafraichit();
  };
}

void FormeNumerotation::Rafraichit() {
  (*this)["RDX_oui"].checked = modele.choix == TFRM_numerotation::ParChapitre;
  (*this)["RDX_Non"].checked = modele.choix == TFRM_numerotation::Aucune;
  (*this)["RDX_tout"].checked = modele.choix == TFRM_numerotation::Globale;
  (*this)["GBX_option"].visible = modele.optionsVisibles;
  (*this)["Lab_exemple"].caption = modele.exemple;
  (*this)["CBX_nomDossier"].selected = modele.dossier;
  (*this)["EDT_nomDossier"].caption = modele.nomDossier;
  (*this)["EDT_nomDossier"].enabled = modele.nomDossierActif;
  (*this)["cbx_chapitre"].selected = modele.chapitre;
  (*this)["CBX_numerotation"].selected = modele.numerotation;
  (*this)["CBX_numerotation"].enabled = modele.numerotationActive;
}

}  // namespace velmora
