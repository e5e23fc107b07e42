// The page list of the preview: one header per document, one ticked entry per
// page; its ticks become the chapter flags of the next printing or export.
#include <algorithm>
#include <cstdlib>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "foundation/text/wording.h"
#include "platform/forms/preview.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// Titles are compared on this many characters, both when a tick spreads and when the chapter flags
// are built. Both must use the same length, or they would disagree on where a chapter ends.
constexpr int kLongueurTitre = 100;
constexpr int kLargeurListeMinimale = 60;
constexpr int kLargeurApercuMinimale = 200;

// Leading, trailing and repeated inner blanks removed.
std::string TexteReduit(const std::string& texte) { return SupprimeBlancs(texte, 3); }

// Fields count from 1 and are parted by ";". For "Bilan;IMPX;2", field 2 drops "Bilan;" and
// returns "IMPX"; field 3 has no separator after it and returns the whole rest, "2". A field past
// the end gives an empty text.
std::string Champ(const std::string& ligne, int numero) {
  std::string reste = ligne;
  for (int i = 1; i < numero; ++i) {
    const int p = FindPos(";", reste);
    if (p == 0) return "";
    reste = CopyFrom(reste, p + 1);
  }
  const int p = FindPos(";", reste);
  return p == 0 ? reste : CopyFrom(reste, 1, p - 1);
}

// Strict reading: "-3" gives -3, but "", "-", "+3" and "2a" all give 0.
int Entier(const std::string& texte) {
  const std::string t = SupprimeBlancs(texte, 3);
  if (t.empty()) return 0;
  std::size_t i = (t[0] == '-') ? 1 : 0;
  if (i == t.size()) return 0;
  for (std::size_t j = i; j < t.size(); ++j)
    if (t[j] < '0' || t[j] > '9') return 0;
  return std::atoi(t.c_str());
}

}  // namespace

// An index outside the list gives a default Tpage, so callers may ask for the entry after the
// selected one without checking that it exists.
Tpage TForm1::EntreePage(int index) const {
  const auto& items = (*this)["treeview1"].items;
  Tpage p;
  if (index < 0 || index >= static_cast<int>(items.size())) return p;
  p.NumeroPage = items[static_cast<size_t>(index)].tag;
  p.CodeDocument = items[static_cast<size_t>(index)].code;
  p.Niveau = items[static_cast<size_t>(index)].level;
  return p;
}

// Rebuilds the list from the bookmarks. The former ticks and selection are lost: each entry comes
// back ticked and none is selected.
void TForm1::ConstruitListePages() {
  FormControl& liste = (*this)["treeview1"];
  liste.items.clear();
  liste.selected = -1;
  int compte = 0;
  for (const std::string& ligne : Signets) {
    CheckListItem e;
    e.checked = true;
    if (CopyFrom(ligne, 1, 4) == "IMP_") {
      // Must be set before treeview1MeasureItem is called below, which reads this member and not
      // the entry.
      EnteteEnAjout = true;
      // The bookmarks keep the reports' bare capitals; the list reads as the pages do.
      e.text = AccentueCapitales(CopyFrom(Champ(ligne, 1), 5));
      e.header = true;
      e.tag = 0;
      // PrepareChapitres recognises a header by this code, AppliqueCoche by the header flag, and
      // the drawing by the zero tag: the three must be set together.
      e.code = "TITRE";
      e.level = 0;
    } else {
      EnteteEnAjout = false;
      ++compte;
      e.text = "    " + AccentueCapitales(Champ(ligne, 1));
      // Pages are numbered through all the documents and headers take no number: header, page,
      // page, header, page gives the tags 0, 1, 2, 0, 3. The tag is the page number the preview is
      // asked for.
      e.tag = compte;
      e.code = Champ(ligne, 2);
      e.level = Entier(Champ(ligne, 3));
    }
    treeview1MeasureItem(e);
    treeview1DrawItem(e);
    liste.items.push_back(std::move(e));
  }
  Repaint();
}

void TForm1::treeview1MeasureItem(CheckListItem& e) const {
  e.height = EnteteEnAjout ? 20 : 15;
}

void TForm1::treeview1DrawItem(CheckListItem& e) const {
  const bool page = e.tag != 0;
  e.bold = !page;
  e.fontHeight = page ? 10 : 14;
  e.textTop = page ? 3 : 6;
}

// Fits the page to the preview's width again, since moving the splitter changes that width.
void TForm1::Splitter1Paint() { SpeedButton3Click(); }

// SaisieSeparateur holds the grab position during a drag and -1 outside one, so a move without a
// press does nothing.
void TForm1::Splitter1Mouse(MousePhase phase, int x, int) {
  FormControl& separateur = (*this)["Splitter1"];
  if (phase == MousePhase::Press) {
    SaisieSeparateur = x;
    return;
  }
  if (phase == MousePhase::Release || SaisieSeparateur < 0) {
    SaisieSeparateur = -1;
    return;
  }
  // The list keeps room for its entries; the preview for a readable page.
  FormControl& liste = (*this)["Panel8"];
  FormControl& apercu = (*this)["ScrollBox1"];
  const int total = liste.width + separateur.width + apercu.width;
  int largeur = x - SaisieSeparateur;
  // With a total of 800 and a splitter of 5, the list may go from 60 to 595. When there is not
  // room for both minimums, the list's own wins.
  largeur = std::max(kLargeurListeMinimale, std::min(largeur, total - separateur.width - kLargeurApercuMinimale));
  liste.width = largeur;
  separateur.left = largeur;
  apercu.left = largeur + separateur.width;
  apercu.width = total - largeur - separateur.width;
  Splitter1Paint();
}

// The press keeps the grab point and each move subtracts it, so the panel does not jump under the
// pointer. A top between 0 and 5 snaps to 0; other positions, negative ones included, are kept.
void TForm1::PanRetourMouse(MousePhase phase, int x, int y) {
  FormControl& panneau = (*this)["PanRetour"];
  switch (phase) {
    case MousePhase::Press:
      PriseRetour[0] = x;
      PriseRetour[1] = y;
      GlisseRetour = true;
      break;
    case MousePhase::Move:
      if (!GlisseRetour) break;
      panneau.left = x - PriseRetour[0];
      panneau.top = y - PriseRetour[1];
      if (panneau.top >= 0 && panneau.top <= 5) panneau.top = 0;
      break;
    case MousePhase::Release:
      GlisseRetour = false;
      break;
  }
}

// A number outside the preview's pages is ignored and the current page stays.
void TForm1::AffichePageApercu(int numero) {
  FormControl& apercu = (*this)["ScrollBox1"];
  if (numero < 1 || numero > FluxApercu.PageCount()) return;
  apercu.page = numero;
  Repaint();
}

void TForm1::treeview1Click() {
  const FormControl& liste = (*this)["treeview1"];
  if (liste.selected < 0) return;
  int numero = EntreePage(liste.selected).NumeroPage;
  // A header has no page of its own: the click shows the first page below it.
  if (numero == 0) numero = EntreePage(liste.selected + 1).NumeroPage;
  if (numero != 0) AffichePageApercu(numero);
  Repaint();
}

// Spreads a tick to the neighbours but does not set the clicked entry itself; that must already be
// done. For a page, it reaches the adjoining entries of the same title in both directions: in A,
// A, B, A, ticking the first A also ticks the second but not the last. For a header, it reaches
// the pages down to the next header.
void TForm1::AppliqueCoche(int index, bool etat) {
  auto& items = (*this)["treeview1"].items;
  const int n = static_cast<int>(items.size());
  if (index < 0 || index >= n) return;
  if (!items[static_cast<size_t>(index)].header) {
    const std::string titre = CopyFrom(TexteReduit(items[static_cast<size_t>(index)].text), 1,
                                       kLongueurTitre);
    auto meme = [&](int j) {
      return CopyFrom(TexteReduit(items[static_cast<size_t>(j)].text), 1, kLongueurTitre) == titre;
    };
    for (int j = index + 1; j < n && meme(j); ++j) items[static_cast<size_t>(j)].checked = etat;
    for (int j = index - 1; j >= 0 && meme(j); --j) items[static_cast<size_t>(j)].checked = etat;
  } else {
    for (int j = index + 1; j < n && !items[static_cast<size_t>(j)].header; ++j)
      items[static_cast<size_t>(j)].checked = etat;
  }
}

void TForm1::treeview1ClickCheck(int index, bool etat) { AppliqueCoche(index, etat); }

void TForm1::treeview1DblClick() {
  FormControl& liste = (*this)["treeview1"];
  if (liste.selected < 0 || liste.selected >= static_cast<int>(liste.items.size())) return;
  const bool etat = !liste.items[static_cast<size_t>(liste.selected)].checked;
  // AppliqueCoche leaves this entry alone, so it is changed here first.
  liste.items[static_cast<size_t>(liste.selected)].checked = etat;
  AppliqueCoche(liste.selected, etat);
}

void TForm1::SpeedButton4Click() {
  FormControl& liste = (*this)["treeview1"];
  const int n = static_cast<int>(liste.items.size());
  if (n == 0 || liste.selected == n - 1) return;
  if (liste.selected < 0) liste.selected = 0;
  const int suivante = liste.selected + 1;
  int numero = EntreePage(suivante).NumeroPage;
  // When the step lands on a header, the preview shows the page below it while the selection stays
  // on the header.
  if (liste.items[static_cast<size_t>(suivante)].header && suivante + 1 < n)
    numero = EntreePage(suivante + 1).NumeroPage;
  if (numero != 0) AffichePageApercu(numero);
  liste.selected = suivante;
}

void TForm1::SpeedButton1Click() {
  FormControl& liste = (*this)["treeview1"];
  if (liste.selected <= 0) return;
  const int precedente = liste.selected - 1;
  int numero = EntreePage(precedente).NumeroPage;
  // Going up onto a header shows the entry just left, which is the first page below that header.
  if (liste.items[static_cast<size_t>(precedente)].header)
    numero = EntreePage(liste.selected).NumeroPage;
  if (numero != 0) AffichePageApercu(numero);
  liste.selected = precedente;
}

void TForm1::SpeedButton2Click() {
  FormControl& apercu = (*this)["ScrollBox1"];
  apercu.zoom = WholePageZoom(apercu);
  Repaint();
}

void TForm1::SpeedButton3Click() {
  FormControl& apercu = (*this)["ScrollBox1"];
  apercu.zoom = PageWidthZoom(apercu);
  Repaint();
}

void TForm1::Zoomavant1Click() {
  FormControl& apercu = (*this)["ScrollBox1"];
  // The limit is tested before the step: 190 goes to 200, and 200 stays.
  if (apercu.zoom < 200) apercu.zoom += 10;
  Repaint();
}

void TForm1::Zoomarriere1Click() {
  FormControl& apercu = (*this)["ScrollBox1"];
  if (apercu.zoom > 50) apercu.zoom -= 10;
  Repaint();
}

void TForm1::sbn_ecranClick() {
  // Any mode other than "NORMAL" returns to it; the page is then fitted to the width again.
  ChangeAffichage(ModeAffichage != "NORMAL" ? "NORMAL" : "PLEINECRAN");
  SpeedButton3Click();
}

// Mode 1 prepares the dossier's chapters, and collects the ticked simulations unless the user is
// returning from their list. Mode 2 turns the page ticks into chapter flags. Other modes do
// nothing.
void TForm1::PrepareChapitres(int mode) {
  if (mode == 1) {
    PrepareChapitresDossier();
    if (!RetourListeSimulations) {
      CollecteSimulationsCochees();
      ListeClesImpression.clear();
    }
    return;
  }
  if (mode != 2) return;
  // One line per document that has pages: "code=code,1," then one flag per
  // chapter of that document, in page-list order. The flags and the last
  // title start afresh at each document, so that no document inherits the
  // flags or the last chapter of the one before it. A document whose pages
  // all stay ticked prints as its preview did, from its own options: its
  // line holds no flags ("code=").
  DrapeauxChapitres.clear();
  const auto& items = (*this)["treeview1"].items;
  std::string code;
  std::string dernierTitre;
  std::string drapeaux;
  bool pages = false;
  bool toutCoche = true;
  // Closes the document being read and resets its state. A header with no page below it writes no
  // line.
  auto ajouteLigne = [&] {
    if (pages) DrapeauxChapitres.push_back(code + "=" + (toutCoche ? "" : code + ",1," + drapeaux));
    code.clear();
    dernierTitre.clear();
    drapeaux.clear();
    pages = false;
    toutCoche = true;
  };
  for (const CheckListItem& e : items) {
    if (e.code == "TITRE") {
      ajouteLigne();
      continue;
    }
    code = e.code;
    pages = true;
    // Pages of level 0 get no flag below but still count here: unticking one is enough to make the
    // document's line carry its flags.
    toutCoche = toutCoche && e.checked;
    if (e.level != 0 && e.tag != 0) {
      const std::string titre = CopyFrom(TexteReduit(e.text), 1, kLongueurTitre);
      // One flag per run of pages with the same title, decided by the run's first page. For
      // document X with pages A, A ticked and B unticked, the line is "X=X,1,O,N,"; with B ticked
      // too, it is "X=".
      if (titre != dernierTitre) drapeaux += e.checked ? "O," : "N,";
      dernierTitre = titre;
    }
  }
  // No header follows the last document, so its line is written here.
  ajouteLigne();
}

}  // namespace velmora
