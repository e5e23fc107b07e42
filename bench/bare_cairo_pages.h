// A bare cairo program drawing a report's pages: their content made once from
// the program's own page records (the items its PDF draws, in their order),
// then drawn into a PDF with nothing but cairo calls, a font or a colour set
// only when it changes: the least any renderer on cairo could spend on the
// same pages.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/canvas_fonts.h"
#include "platform/canvas/canvas_render.h"
#include "platform/canvas/picture_data.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora {

struct ElementBrut {
  enum class Sorte { Texte, Trait, Boite, Image } sorte = Sorte::Texte;
  // Text: in UTF-8 as drawn, its font in points, its anchor, and for spread
  // lines the width its words fill.
  std::string utf8;
  std::string famille;
  bool gras = false, italique = false, souligne = false;
  double taille = 0;
  Justify justify = Justify::Left;
  double largeur = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  // Line and frame: the pen; box: its fill and frame.
  double epaisseur = 0;
  int style = 0;
  bool remplie = false, cadre = false;
  uint32_t couleur = 0, couleurTrait = 0;
  PicturePtr image;  // kept alive while the page is drawn
};

struct PageBrute {
  double largeur = 210, hauteur = 297;  // mm
  std::vector<ElementBrut> elements;
};

inline ElementBrut ElementDe(const CanvasItem& it, int pageCount) {
  ElementBrut e{};
  e.x = it.x, e.y = it.y, e.x2 = it.x2, e.y2 = it.y2;
  e.epaisseur = it.penWidth > 0 ? it.penWidth : 0.1;
  e.style = it.penStyle;
  e.couleurTrait = it.penColour;
  switch (it.kind) {
    case CanvasItem::Kind::Text:
      e.sorte = ElementBrut::Sorte::Texte;
      e.utf8 = DrawnText(it.font.face, ResolvePageCount(it.text, pageCount));
      e.famille = FontFamilyFor(it.font.face);
      e.gras = it.font.bold;
      e.italique = it.font.italic;
      e.souligne = it.font.underline;
      e.taille = it.font.size * 25.4 / 72.0;
      e.justify = it.justify;
      e.largeur = it.width;
      e.y = it.baseline;
      e.couleur = it.font.colour;
      break;
    case CanvasItem::Kind::Line:
      e.sorte = ElementBrut::Sorte::Trait;
      break;
    case CanvasItem::Kind::Rectangle:
      e.sorte = ElementBrut::Sorte::Boite;
      e.remplie = it.fill;
      e.cadre = it.stroke && it.penStyle != 5;
      e.couleur = it.fillColour;
      break;
    case CanvasItem::Kind::Picture:
      e.sorte = ElementBrut::Sorte::Image;
      e.image = it.picture;
      break;
  }
  return e;
}

// The pages of a canvas as its PDF draws them.
inline std::vector<PageBrute> PagesBrutesDe(const ReportCanvas& canevas) {
  std::vector<PageBrute> pages;
  CanvasPage lue;
  for (int n = 1; n <= canevas.PageCount(); ++n) {
    const CanvasPage* p = canevas.PageForDrawing(n, &lue);
    if (!p) break;
    PageBrute& b = pages.emplace_back();
    b.largeur = p->Width();
    b.hauteur = p->Height();
    for (const CanvasItem* it : PdfPageItems(*p, canevas.PageCount()))
      b.elements.push_back(ElementDe(*it, canevas.PageCount()));
  }
  return pages;
}

// A PDF drawn with nothing but cairo calls, in millimetres.
class PdfBrut {
 public:
  explicit PdfBrut(const std::string& pdf) {
    surface_ = cairo_pdf_surface_create(pdf.c_str(), 595.28, 841.89);
    cr_ = cairo_create(surface_);
    // Unhinted metrics, as the program measures and draws.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr_, options);
    cairo_font_options_destroy(options);
  }
  ~PdfBrut() {
    cairo_destroy(cr_);
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  PdfBrut(const PdfBrut&) = delete;
  PdfBrut& operator=(const PdfBrut&) = delete;

  void Dessine(const PageBrute& p) {
    cairo_pdf_surface_set_size(surface_, p.largeur * 72 / 25.4, p.hauteur * 72 / 25.4);
    cairo_save(cr_);
    cairo_scale(cr_, 72.0 / 25.4, 72.0 / 25.4);
    for (const ElementBrut& e : p.elements) Dessine(e);
    cairo_restore(cr_);
    FinPage();
  }

  void Dessine(const ElementBrut& e) {
    switch (e.sorte) {
      case ElementBrut::Sorte::Boite:
        cairo_rectangle(cr_, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
        if (e.remplie) {
          Couleur(e.couleur);
          cairo_fill_preserve(cr_);
        }
        if (e.cadre) Trace(e);
        cairo_new_path(cr_);
        break;
      case ElementBrut::Sorte::Trait:
        cairo_move_to(cr_, e.x, e.y);
        cairo_line_to(cr_, e.x2, e.y2);
        Trace(e);
        break;
      case ElementBrut::Sorte::Image: {
        const PictureData& d = e.image->Data();
        cairo_save(cr_);
        cairo_rectangle(cr_, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
        cairo_clip(cr_);
        cairo_translate(cr_, e.x, e.y);
        cairo_scale(cr_, (e.x2 - e.x) / d.width, (e.y2 - e.y) / d.height);
        cairo_set_source_surface(cr_, d.surface, 0, 0);
        if (!d.vector) cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
        cairo_paint(cr_);
        cairo_restore(cr_);
        couleur_ = -1;
        break;
      }
      case ElementBrut::Sorte::Texte:
        Texte(e);
        break;
    }
  }
  void FinPage() {
    cairo_show_page(cr_);
    police_.reset();
    couleur_ = -1;
  }

 private:
  void Couleur(uint32_t c) {
    if (couleur_ == c) return;
    couleur_ = c;
    cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
  }
  void Trace(const ElementBrut& e) {
    Couleur(e.couleurTrait);
    cairo_set_line_width(cr_, e.epaisseur);
    const double w = e.epaisseur;
    const double tiret[] = {3 * w + 0.5, 1.5 * w + 0.3};
    const double point[] = {w, w + 0.3};
    const double mixte[] = {3 * w + 0.5, w + 0.3, w, w + 0.3};
    switch (e.style) {
      case 1: cairo_set_dash(cr_, tiret, 2, 0); break;
      case 2: cairo_set_dash(cr_, point, 2, 0); break;
      case 3: cairo_set_dash(cr_, mixte, 4, 0); break;
      default: cairo_set_dash(cr_, nullptr, 0, 0);
    }
    cairo_stroke(cr_);
  }
  double Avance(const std::string& utf8) {
    cairo_text_extents_t t;
    cairo_text_extents(cr_, utf8.c_str(), &t);
    return t.x_advance;
  }
  void Montre(double x, double y, const std::string& utf8, const ElementBrut& e) {
    cairo_move_to(cr_, x, y);
    cairo_show_text(cr_, utf8.c_str());
    if (!e.souligne) return;
    cairo_set_line_width(cr_, e.taille * 0.06);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_move_to(cr_, x, y + e.taille * 0.12);
    cairo_rel_line_to(cr_, Avance(utf8), 0);
    cairo_stroke(cr_);
  }
  void Texte(const ElementBrut& e) {
    if (!police_ || police_->taille != e.taille || police_->gras != e.gras ||
        police_->italique != e.italique || police_->famille != e.famille) {
      cairo_select_font_face(cr_, e.famille.c_str(),
                             e.italique ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                             e.gras ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
      cairo_set_font_size(cr_, e.taille);
      police_ = Police{e.famille, e.gras, e.italique, e.taille};
    }
    Couleur(e.couleur);
    if (e.justify == Justify::Block && e.largeur > 0) {
      // The words spread over the width.
      std::vector<std::string> mots;
      for (size_t i = 0; i < e.utf8.size();) {
        const size_t j = std::min(e.utf8.find(' ', i), e.utf8.size());
        if (j > i) mots.push_back(e.utf8.substr(i, j - i));
        i = j + 1;
      }
      if (mots.size() > 1) {
        double total = 0;
        for (const std::string& m : mots) total += Avance(m);
        const double blanc = std::max((e.largeur - total) / static_cast<double>(mots.size() - 1),
                                      Avance(" "));
        double x = e.x;
        for (const std::string& m : mots) {
          Montre(x, e.y, m, e);
          x += Avance(m) + blanc;
        }
        return;
      }
    }
    double x = e.x;
    if (e.justify == Justify::Right || e.justify == Justify::Center)
      x -= e.justify == Justify::Right ? Avance(e.utf8) : Avance(e.utf8) / 2;
    Montre(x, e.y, e.utf8, e);
  }
  struct Police {
    std::string famille;
    bool gras, italique;
    double taille;
  };
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::optional<Police> police_;
  int64_t couleur_ = -1;
};

// The bytes of a PDF's page content streams once inflated: what drawing its
// pages wrote, fonts and pictures apart; -1 when one cannot be read.
inline long OctetsDuContenu(const std::string& pdf) {
  std::ifstream in(pdf, std::ios::binary);
  const std::string f{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  long total = 0;
  for (size_t i = f.find("/Contents "); i != std::string::npos; i = f.find("/Contents ", i + 1)) {
    const std::string objet = "\n" + std::to_string(std::atol(f.c_str() + i + 10)) + " 0 obj";
    size_t debut = f.find(objet);
    if (debut != std::string::npos) debut = f.find("stream", debut);
    if (debut == std::string::npos) return -1;
    debut = f.find('\n', debut) + 1;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) return -1;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(f.data() + debut));
    z.avail_in = static_cast<uInt>(f.size() - debut);
    char tampon[1 << 14];
    int etat = Z_OK;
    while (etat == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(tampon);
      z.avail_out = sizeof tampon;
      etat = inflate(&z, Z_NO_FLUSH);
    }
    total += static_cast<long>(z.total_out);
    inflateEnd(&z);
    if (etat != Z_STREAM_END) return -1;
  }
  return total;
}

}  // namespace velmora
