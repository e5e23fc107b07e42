// Steps of the wizard, its wait page and gauge, display modes, help frames
// and keyboard.
#include <string>

#include "foundation/settings/edition.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/files.h"
#include "wizard/colours.h"
#include "wizard/help_frames.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

constexpr int kPageAttente = 5;
constexpr int kPageSimulations = 6;

const char* const kPagesOnglets[] = {"TAB_etape1", "TAB_etape2", "TAB_etape3", "TAB_etape4",
                                     "TAB_etape5", "TABattente", "TAB_etape6"};

bool Tamsel() { return MetEnMajuscules(SupprimeBlancs(CodeEdition, 3)) == "TAMSEL"; }

}  // namespace

int TForm1::PageCourante() const { return (*this)["Page"].pageIndex; }

void TForm1::AffichePage(int index) {
  if (index < 0 || index > kPageSimulations) return;
  const bool change = PageCourante() != index || !(*this)[kPagesOnglets[index]].visible;
  (*this)["Page"].pageIndex = index;
  for (int i = 0; i <= kPageSimulations; ++i) (*this)[kPagesOnglets[i]].visible = i == index;
  if (!change) return;
  switch (index) {
    case 0: AfficheCadreAide("ETAPE1"); break;
    case 1: AfficheCadreAide("ETAPE3"); break;
    case 2:
      TAB_etape3Show();
      AfficheCadreAide("ETAPE4");
      break;
    case 3: AfficheCadreAide("CLASSEMENT"); break;
    case 4: AfficheCadreAide("ETAPE5"); break;
    case kPageSimulations:
      RetourListeSimulations = false;
      AfficheCadreAide("ETAPE2");
      break;
    default: break;
  }
}

void TForm1::DesactiveBoutonsEtapes(bool desactive) {
  // Every panel of the left column whose first control is a speed button.
  for (FormControl* panneau : Children("Panel1")) {
    const auto enfants = Children(panneau->name);
    if (!enfants.empty() && enfants.front()->kind == ControlKind::Button)
      enfants.front()->enabled = !desactive;
  }
}

void TForm1::selectionmenu(const std::string& bouton) {
  FormControl* b = Find(bouton);
  if (!b) return;
  const std::string panneauB = b->parent;
  RemplitDocumentsRecents();
  int cochees = 0;
  if (const FormControl* liste = Find("CheckListsim"))
    for (const CheckListItem& l : liste->items)
      if (l.checked && CopyFrom(l.text, 1, 1) != "#") ++cochees;
  (*this)["Label_sim2"].caption = cochees == 0   ? "Aucune simulation n'a été sélectionnée"
                                  : cochees == 1 ? "Une simulation a été sélectionnée"
                                                 : std::to_string(cochees) +
                                                       " simulations ont été sélectionnées";
  (*this)[panneauB].visible = true;
  for (FormControl* q : Children("Panel1")) {
    if (q->name == "PAN_reduit" || q->colour != kBlanc) continue;
    const auto enfants = Children(q->name);
    if (enfants.empty()) continue;
    FormControl* bq = enfants.front();
    const std::string c = SupprimeBlancs(bq->caption, 3);
    const bool autreBouton = bq->name != b->name;
    if (c == "Choix des impressions" && !RetourListeSimulations) {
      DesactiveBoutonsEtapes(true);
      ExecuteAction("VISUALISATION");
      DesactiveBoutonsEtapes(false);
    }
    if (panneauB == "PAN_etape1" && c == "Visualiser" && autreBouton) q->visible = false;
    if ((c == "Exporter les impressions vers Word" || c == "Envoyer les impressions par mail") &&
        autreBouton)
      q->visible = false;
    bq->fontColour = kBlanc;
    q->colour = Tamsel() ? kCouleurTamsel : kCouleurColonne;
    q->enabled = true;
  }
  b->fontColour = kCouleurColonne;
  (*this)[panneauB].colour = kBlanc;
  (*this)[panneauB].enabled = false;
  const int index = CharAt(panneauB, static_cast<int>(panneauB.size())) - '1';
  AffichePage(index);
  (*this)["Animate1"].running = index == kPageAttente;
}

void TForm1::AffichePageAttente() {
  AffichePage(kPageAttente);
  const int largeur = (*this)["TABattente"].width;
  (*this)["bar"].width = largeur - 67;
  (*this)["Panel18"].width = largeur - 60;
  (*this)["LAB_attente"].width = largeur - 60;
  Repaint();
}

void TForm1::InitialiseJauge(int maximum) {
  FormControl& bar = (*this)["bar"];
  if (maximum >= 0) bar.maximum = maximum;
  bar.position = 0;
}

void TForm1::AvanceJauge(int pas, const std::string& texte) {
  FormControl& bar = (*this)["bar"];
  if (pas == 0) bar.position = 0;
  bar.position += pas;
  // Past the maximum the gauge starts again rather than stopping full.
  if (bar.position > bar.maximum) bar.position = 0;
  if (!texte.empty()) (*this)["LAB_attente"].caption = texte;
  Repaint();
}

void TForm1::ChangeAffichage(const std::string& mode) {
  ModeAffichage = MetEnMajuscules(mode);
  auto montre = [this](std::initializer_list<const char*> noms, bool visible) {
    for (const char* n : noms) (*this)[n].visible = visible;
  };
  if (ModeAffichage == "PLEINECRAN") {
    montre({"PanRetour"}, true);
    montre({"Panel2", "Panel1", "Panel5", "Panel6", "Panel8"}, false);
    (*this)["sbn_ecran"].caption = "Afficher menu";
    (*this)["Pleincran1"].caption = "Sortir du plein écran";
  } else if (ModeAffichage == "NORMAL") {
    montre({"Panel2", "Panel1", "Panel6", "Panel5", "Panel8"}, true);
    // The toolbar's own button already says it: its menu's twin stays hidden.
    montre({"PanRetour", "Pleincran1"}, false);
    (*this)["sbn_ecran"].caption = "Plein écran";
    (*this)["Pleincran1"].caption = "Plein écran";
  } else if (ModeAffichage == "800X600") {
    montre({"Panel6", "Panel8", "Pleincran1"}, true);
    montre({"Panel2", "Panel1", "Panel5", "sbn_ecran", "PanRetour"}, false);
    (*this)["Pleincran1"].caption = "Plein écran";
  }
}

void TForm1::AfficheCadreAide(const std::string& nomDonne) {
  const std::string nom = MetEnMajuscules(nomDonne);
  if (!CadreAide.empty() && CadreAideCourant != nom) {
    if (!CadreAidePrecedent.empty()) LibereCadreAide(*this, CadreAidePrecedent);
    Reparent(CadreAide, "");
    (*this)[CadreAide].visible = false;
    CadreAidePrecedent = CadreAide;
    CadreAide.clear();
  }
  if (CadreAideCourant != nom) {
    if (const CadreAideModele* m = TrouveCadreAide(nom)) {
      // The frame kept from the previous change may be the same class.
      if (CadreAidePrecedent == m->classe) {
        LibereCadreAide(*this, CadreAidePrecedent);
        CadreAidePrecedent.clear();
      }
      CreeCadreAide(*this, *m, "PAN_change");
      if (Tamsel()) RecolorieCadreAide(*this, m->classe, "TAMSEL");
      CadreAide = m->classe;
    }
  }
  CadreAideCourant = nom;
}

void TForm1::TAB_etape3Show() {
  std::string nom = "./impression.doc";
  int n = 0;
  while (RegularFileExists(nom)) {
    ++n;
    nom = "./impression (" + std::to_string(n) + ").doc";
  }
  (*this)["EDT_WORD"].caption = nom;
}

bool TForm1::Event1ShortCut(int touche) {
  const int page = PageCourante();
  bool traitee = false;
  if (touche == 32 && page == 1) {
    traitee = true;
    if ((*this)["treeview1"].selected >= 0) treeview1DblClick();
  }
  if (touche == 107) Zoomavant1Click();
  if (touche == 109) Zoomarriere1Click();
  if (touche == 34) {
    const FormControl& l = (*this)["treeview1"];
    if (l.selected < static_cast<int>(l.items.size()) - 1) {
      (*this)["treeview1"].selected = l.selected + 1;
      treeview1Click();
    }
  }
  if (touche == 33) {
    const FormControl& l = (*this)["treeview1"];
    if (l.selected > 0) {
      (*this)["treeview1"].selected = l.selected - 1;
      treeview1Click();
    }
  }
  if (!RaccourcisActifs) return traitee;
  if (touche == 13) {
    if (page == 0) selectionmenu("sbn_etape2");
    if (page == kPageSimulations) Click("ListSimRetour");
  }
  if (touche == 27) {
    traitee = true;
    if (ImpressionDirecte) {
      SBN_quitterClick();
      return traitee;
    }
    if (page == 0) SBN_quitterClick();
    else if (page == kPageSimulations) Click("ListSimRetour");
    else if (page == 1) selectionmenu("sbn_etape1");
    else if (page >= 2 && page <= 4) selectionmenu("sbn_etape2");
  }
  return traitee;
}

}  // namespace velmora
