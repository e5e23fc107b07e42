#include "wizard/dialogs/colour_theme_form.h"

#include "wizard/dialogs/message_boxes.h"

namespace velmora {
namespace {

const char* const kSwatches[] = {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel8"};

}  // namespace

FormeChxCouleur::FormeChxCouleur()
    : FormModel("TChxCouleur", "Changer le thème de couleur des impressions") {
  Add("Label1", ControlKind::Label, "", dialogue.Label1);
  Add("GroupBox1", ControlKind::Panel, "", "Choix des couleurs prédéfinies");
  for (size_t i = 0; i < 6; ++i) {
    FormControl& s = Add(kSwatches[i], ControlKind::Panel, "GroupBox1");
    s.width = s.height = 40;
    OnClick(kSwatches[i], [this, i] {
      dialogue.ChoisitPredefinie(dialogue.swatches[i]);
      Rafraichit();
    });
  }
  Add("Panel7", ControlKind::Panel);
  Add("Panel6", ControlKind::Panel, "Panel7");
  Add("GroupBox2", ControlKind::Panel, "", "Personnaliser");
  Add("Label2", ControlKind::Label, "GroupBox2", "Cliquez ici pour changer la couleur ...");
  Add("Panel9", ControlKind::Panel, "GroupBox2");
  FormControl& liste = Add("lstChoixElements", ControlKind::List);
  for (const char* e : TChxCouleur::Elements()) liste.items.emplace_back().text = e;
  Add("BT1", ControlKind::Button, "", "Valider");
  Add("BT2", ControlKind::Button, "", "Quitter");
  OnClick("Label2", [this] {
    dialogue.Label2Click();
    Rafraichit();
  });
  OnClick("Panel9", [this] {
    dialogue.Panel9Click();
    Rafraichit();
  });
  OnSelect("lstChoixElements", [this](int i) {
    dialogue.Couleur(i);
    Rafraichit();
  });
  OnClick("BT1", [this] {
    dialogue.AOLButton1Click();
    Close();
  });
  OnClick("BT2", [this] {
    if (dialogue.AOLButton2Click()) Close();
  });
  Rafraichit();
}

void FormeChxCouleur::Rafraichit() {
  (*this)["Label1"].caption = dialogue.Label1;
  (*this)["lstChoixElements"].visible = dialogue.listeVisible;
  (*this)["lstChoixElements"].selected = dialogue.selection;
  for (size_t i = 0; i < 6; ++i) (*this)[kSwatches[i]].colour = dialogue.swatches[i];
  (*this)["Panel6"].colour = dialogue.Panel6;
  (*this)["Panel9"].colour = dialogue.Panel9;
}

int32_t OuvreChoixCouleur() {
  const AfficheurMessages avant = AfficheurCourant();
  {
    FormeChxCouleur forme;
    FixeAfficheurMessages({[&forme](GenreMessage g, const std::string& t) {
                             forme.Message(g == GenreMessage::Erreur ? MessageKind::Error
                                           : g == GenreMessage::Avertissement
                                               ? MessageKind::Warning
                                               : MessageKind::Information,
                                           t);
                           },
                           [&forme](const std::string& q) { return forme.Question(q); }});
    forme.ShowModal();
  }
  FixeAfficheurMessages(avant);
  return ImpressionsActuelles ? ThemeCourant.Couleurs[2].Couleur.Couleur
                              : ThemeCourant.Couleur.Couleur;
}

}  // namespace velmora
