// What the wizard adds around its lists and preview: the splitter and the
// floating panel, the pop-up menu of the lists with ticks, the about box and
// the mail account dialogs.
#include <tuple>

#include "foundation/text/conversions.h"
#include "wizard/dialogs/about_box.h"
#include "wizard/dialogs/mail_account_form.h"
#include "wizard/wizard_form.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

constexpr int kLargeurListePages = 180;
constexpr int kLargeurSeparateur = 4;

struct ElementMenu {
  const char* nom;
  const char* libelle;
};
// The pop-up menu's items, once under each list (a suffix tells them apart).
constexpr ElementMenu kMenu[] = {
    {"outslectionner1", "Tout sélectionner"},
    {"outdselectionner1", "Tout désélectionner"},
    {"Slectionnergroupe1", "Sélectionner groupe"},
    {"Dslectionnerlegroupe1", "Désélectionner le groupe"},
};
constexpr const char* kSuffixePages = "_pages";

bool EntreeEstEntete(const CheckListItem& e) { return e.header; }

}  // namespace

void TForm1::ConstruitControlesAffichage() {
  TForm1& f = *this;
  f["Panel8"].width = kLargeurListePages;
  FormControl& separateur = f.Add("Splitter1", ControlKind::Panel, "TAB_etape2");
  separateur.left = kLargeurListePages;
  separateur.width = kLargeurSeparateur;
  f["ScrollBox1"].left = kLargeurListePages + kLargeurSeparateur;
  OnMouse("Splitter1", [this](MousePhase p, int x, int y) { Splitter1Mouse(p, x, y); });
  OnMouse("PanRetour", [this](MousePhase p, int x, int y) { PanRetourMouse(p, x, y); });
  // The preview resized with the form: the splitter is drawn again, which
  // fits the page to the new width.
  OnResize("ScrollBox1", [this] { Splitter1Paint(); });
  // The chapter groups flow in the width the form gives them.
  OnResize("ScrollBox3", [this] { FormResize(); });

  f.Add("Apropos1", ControlKind::Button, "Panel6", "A propos ...");
  OnClick("Apropos1", [this] { Apropos1Click(); });

  for (const auto& [liste, parent, suffixe] :
       {std::tuple<const char*, const char*, const char*>{"CheckListsim", "TAB_etape6", ""},
        {"treeview1", "Panel8", kSuffixePages}}) {
    for (const ElementMenu& m : kMenu) {
      const std::string nom = std::string(m.nom) + suffixe;
      f.Add(nom, ControlKind::Button, parent, m.libelle);
      const std::string cible = liste;
      const std::string element = m.nom;
      OnClick(nom, [this, cible, element] {
        PopupMenu1Popup(cible);
        if (element == "outslectionner1") CocheTout(true);
        if (element == "outdselectionner1") CocheTout(false);
        if (element == "Slectionnergroupe1") CocheGroupe(true);
        if (element == "Dslectionnerlegroupe1") CocheGroupe(false);
      });
    }
  }
  OnSelect("CheckListsim", [this](int) { PopupMenu1Popup("CheckListsim"); });
  OnSelect("treeview1", [this](int) {
    treeview1Click();
    PopupMenu1Popup("treeview1");
  });
  PopupMenu1Popup("CheckListsim");
  PopupMenu1Popup("treeview1");

  // The mail account: the manual assistant and the automatic configuration.
  f.Add("Button1", ControlKind::Button, "TAB_etape5", "Configurer manuellement");
  f.Add("Button4", ControlKind::Button, "TAB_etape5", "Configuration automatique");
  OnClick("Button1", [this] { Button1Click(); });
  OnClick("Button4", [this] { Button4Click(); });
  OnClick("sb_mail", [this] { sb_mailClick(); });
}

void TForm1::PopupMenu1Popup(const std::string& liste) {
  CiblePopup = liste;
  const FormControl& l = (*this)[liste];
  const bool entete = l.selected >= 0 && l.selected < static_cast<int>(l.items.size()) &&
                      EntreeEstEntete(l.items[static_cast<size_t>(l.selected)]);
  const std::string suffixe = liste == "treeview1" ? kSuffixePages : "";
  (*this)["Slectionnergroupe1" + suffixe].enabled = entete;
  (*this)["Dslectionnerlegroupe1" + suffixe].enabled = entete;
}

void TForm1::CocheTout(bool coche) {
  for (CheckListItem& e : (*this)[CiblePopup].items) e.checked = coche;
  Repaint();
}

void TForm1::CocheGroupe(bool coche) {
  FormControl& l = (*this)[CiblePopup];
  const int n = static_cast<int>(l.items.size());
  if (l.selected < 0 || l.selected >= n || !l.items[static_cast<size_t>(l.selected)].header)
    return;
  for (int j = l.selected + 1; j < n && !l.items[static_cast<size_t>(j)].header; ++j)
    l.items[static_cast<size_t>(j)].checked = coche;
  Repaint();
}

void TForm1::CheckListsimDrawItem(CheckListItem& e) {
  const std::string sansBlancs = SupprimeEspaces(e.text);
  if (!sansBlancs.empty() && sansBlancs[0] == '#') {
    e.bold = true;
    e.fontHeight = 12;
    e.textLeft = 0;
    e.drawnText = e.text.substr(1);
    return;
  }
  e.bold = false;
  e.header = false;
  e.fontHeight = 8;
  e.textLeft = 12;
  e.drawnText.clear();
}

void TForm1::Apropos1Click() {
  TAPROPOS boite;
  boite.ShowModal();
}

void TForm1::Button1Click() {
  {
    FormeAssistantMail assistant;
    assistant.ShowModal();
  }
  ChargeCorrespondants();
}

void TForm1::Button4Click() {
  {
    FormeAutoConfiguration configuration;
    configuration.ShowModal();
  }
  ChargeCorrespondants();
}

void TForm1::sb_mailClick() {
  if (SupprimeBlancs(LitSysQor("Comptes", "Adresse email", ""), 3).empty()) Button1Click();
  ChargeCorrespondants();
  ProposeNomPdf();
  selectionmenu("SBN_etape5");
}

}  // namespace velmora
