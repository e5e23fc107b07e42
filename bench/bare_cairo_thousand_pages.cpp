// A bare cairo program on its own: reads pages' items from a file, one page
// at a time, draws each page into a PDF as soon as it is read and keeps
// nothing of it, then writes its peak resident memory in kB to a file. The
// floor that a program streaming the same pages could keep to.
//
//     bare_cairo_thousand_pages ITEMS PDF PEAK
//
// ITEMS: a line "P <width> <height>" (mm) opens each page; every other line
// is one item of the page, its fields separated by tabs: kind (0 text, 1
// line, 2 box), x, y, x2, y2, pen width, colour, pen colour, filled, bold,
// italic, size (mm), anchoring (0 left, 1 right, 2 centre, 3 spread),
// family, then the text in UTF-8 to the end of the line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "bare_cairo_drawing.h"

namespace {

long PicMemoire() {
  std::ifstream in("/proc/self/status");
  for (std::string ligne; std::getline(in, ligne);)
    if (ligne.rfind("VmHWM:", 0) == 0) return std::atol(ligne.c_str() + 6);
  return -1;
}

bool Dessine(const char* elements, const char* pdf) {
  using velmora::ElementBrut;
  std::ifstream in(elements, std::ios::binary);
  if (!in) return false;
  velmora::PdfBrut sortie(pdf);
  bool pageOuverte = false;
  ElementBrut e;
  std::string ligne;
  while (std::getline(in, ligne)) {
    if (ligne.rfind("P ", 0) == 0) {
      if (pageOuverte) sortie.FinPage();
      std::istringstream taille(ligne.substr(2));
      double largeur = 0, hauteur = 0;
      if (!(taille >> largeur >> hauteur)) return false;
      sortie.DebutPage(largeur, hauteur);
      pageOuverte = true;
      continue;
    }
    if (!pageOuverte) return false;
    std::istringstream champs(ligne);
    int sorte = 0, cadrage = 0;
    champs >> sorte >> e.x >> e.y >> e.x2 >> e.y2 >> e.epaisseur >> e.couleur >> e.couleurTrait >>
        e.remplie >> e.gras >> e.italique >> e.taille >> cadrage;
    if (!champs || sorte < 0 || sorte > 2 || cadrage < 0 || cadrage > 3) return false;
    champs.ignore(1);
    std::getline(champs, e.famille, '\t');
    std::getline(champs, e.utf8);
    e.sorte = static_cast<ElementBrut::Sorte>(sorte);
    e.cadrage = static_cast<ElementBrut::Cadrage>(cadrage);
    sortie.Dessine(e);
  }
  if (pageOuverte) sortie.FinPage();
  return pageOuverte;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s ITEMS PDF PEAK\n", argv[0]);
    return 2;
  }
  if (!Dessine(argv[1], argv[2])) {
    std::fprintf(stderr, "%s: the pages of %s could not be drawn\n", argv[0], argv[1]);
    return 1;
  }
  std::ofstream(argv[3]) << PicMemoire() << '\n';
  return 0;
}
