// A bare cairo program drawing pages of texts, lines, boxes and pictures into
// a PDF in millimetres, as the program draws them: glyphs placed from tables
// each font builds once per document, lines stroked in the page's own units,
// a font or a colour set only when it changes. Nothing but cairo: the least
// any renderer on cairo could spend on the same pages. Pure cairo, so that a
// small program of its own can draw with it.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velmora {

struct ElementBrut {
  enum class Sorte { Texte, Trait, Boite, Image } sorte = Sorte::Texte;
  enum class Cadrage { Gauche, Droite, Centre, Bloc };
  // Text: in UTF-8 as drawn, its font in millimetres, its anchor, and for
  // spread lines the width its words fill.
  std::string utf8;
  std::string famille;
  bool gras = false, italique = false, souligne = false;
  double taille = 0;
  Cadrage cadrage = Cadrage::Gauche;
  double largeur = 0;
  double x = 0, y = 0, x2 = 0, y2 = 0;
  // Line and frame: the pen; box: its fill and frame.
  double epaisseur = 0;
  int style = 0;
  bool remplie = false, cadre = false;
  uint32_t couleur = 0, couleurTrait = 0;
  // Picture: its surface and size in pixels, kept alive while the page is
  // drawn by whoever owns it.
  cairo_surface_t* dessin = nullptr;
  double dessinLargeur = 0, dessinHauteur = 0;
  bool vectoriel = false;
  std::shared_ptr<const void> garde;
};

struct PageBrute {
  double largeur = 210, hauteur = 297;  // mm
  std::vector<ElementBrut> elements;
};

// A PDF drawn with nothing but cairo calls, in millimetres.
class PdfBrut {
 public:
  static constexpr double kEchelle = 72.0 / 25.4;  // points per mm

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
    tables_.clear();
    cairo_destroy(cr_);
    cairo_surface_finish(surface_);
    cairo_surface_destroy(surface_);
  }
  PdfBrut(const PdfBrut&) = delete;
  PdfBrut& operator=(const PdfBrut&) = delete;

  void Dessine(const PageBrute& p) {
    DebutPage(p.largeur, p.hauteur);
    for (const ElementBrut& e : p.elements) Dessine(e);
    FinPage();
  }

  // A page drawn item by item, for who streams its items.
  void DebutPage(double largeur, double hauteur) {
    cairo_pdf_surface_set_size(surface_, largeur * kEchelle, hauteur * kEchelle);
    cairo_save(cr_);
    cairo_scale(cr_, kEchelle, kEchelle);
  }
  void FinPage() {
    cairo_restore(cr_);
    cairo_show_page(cr_);
    police_.reset();
    couleur_ = -1;
  }

  void Dessine(const ElementBrut& e) {
    switch (e.sorte) {
      case ElementBrut::Sorte::Boite:
        cairo_rectangle(cr_, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
        if (e.remplie) Remplit(e);
        if (e.cadre) Trace(e);
        cairo_new_path(cr_);
        break;
      case ElementBrut::Sorte::Trait:
        cairo_move_to(cr_, e.x, e.y);
        cairo_line_to(cr_, e.x2, e.y2);
        Trace(e);
        break;
      case ElementBrut::Sorte::Image: {
        if (!e.dessin || e.dessinLargeur <= 0 || e.dessinHauteur <= 0) break;
        cairo_save(cr_);
        cairo_rectangle(cr_, e.x, e.y, e.x2 - e.x, e.y2 - e.y);
        cairo_clip(cr_);
        cairo_translate(cr_, e.x, e.y);
        cairo_scale(cr_, (e.x2 - e.x) / e.dessinLargeur, (e.y2 - e.y) / e.dessinHauteur);
        cairo_set_source_surface(cr_, e.dessin, 0, 0);
        if (!e.vectoriel) cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_GOOD);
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

 private:
  // The fills: every box's fill (the program's white fills between texts
  // among them, when its pages list them) is painted here and nowhere else.
  void Remplit(const ElementBrut& e) {
    Couleur(e.couleur);
    cairo_fill_preserve(cr_);
  }

  void Couleur(uint32_t c) {
    if (couleur_ == c) return;
    couleur_ = c;
    cairo_set_source_rgb(cr_, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
  }

  // Lines and frames are stroked in the page's points: under the page's
  // millimetre scale a PDF wraps each stroke in a matrix of its own.
  void Trace(const ElementBrut& e) {
    cairo_identity_matrix(cr_);
    Couleur(e.couleurTrait);
    const double w = e.epaisseur * kEchelle, m = kEchelle;
    cairo_set_line_width(cr_, w);
    const double tiret[] = {3 * w + 0.5 * m, 1.5 * w + 0.3 * m};
    const double point[] = {w, w + 0.3 * m};
    const double mixte[] = {3 * w + 0.5 * m, w + 0.3 * m, w, w + 0.3 * m};
    switch (e.style) {
      case 1: cairo_set_dash(cr_, tiret, 2, 0); break;
      case 2: cairo_set_dash(cr_, point, 2, 0); break;
      case 3: cairo_set_dash(cr_, mixte, 4, 0); break;
      default: cairo_set_dash(cr_, nullptr, 0, 0);
    }
    cairo_stroke(cr_);
    cairo_scale(cr_, kEchelle, kEchelle);
  }

  double Avance(const std::string& utf8) {
    cairo_text_extents_t t;
    cairo_text_extents(cr_, utf8.c_str(), &t);
    return t.x_advance;
  }
  void Souligne(double x, double y, double largeur, const ElementBrut& e) {
    cairo_set_line_width(cr_, e.taille * 0.06);
    cairo_set_dash(cr_, nullptr, 0, 0);
    cairo_move_to(cr_, x, y + e.taille * 0.12);
    cairo_line_to(cr_, x + largeur, y + e.taille * 0.12);
    cairo_stroke(cr_);
  }

  // What each character draws in one scaled font: its glyph and advance,
  // asked of cairo the first time the character is drawn.
  class Glyphes {
   public:
    explicit Glyphes(cairo_scaled_font_t* police) : police_(cairo_scaled_font_reference(police)) {}
    ~Glyphes() { cairo_scaled_font_destroy(police_); }
    Glyphes(const Glyphes&) = delete;
    Glyphes& operator=(const Glyphes&) = delete;
    cairo_scaled_font_t* Police() const { return police_; }

    // The glyphs of the text from x = 0 on the baseline, one cluster a
    // character; false when a character is not one glyph.
    bool Place(const std::string& utf8, double y, std::vector<cairo_glyph_t>& glyphes,
               std::vector<cairo_text_cluster_t>& grappes, double& avance) {
      glyphes.clear();
      grappes.clear();
      double x = 0;
      for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        if (i + static_cast<size_t>(n) > utf8.size()) return false;
        uint32_t point = n == 1 ? c : c & (0x3F >> (n - 1));
        for (int k = 1; k < n; ++k) point = point << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        const Glyphe& g = De(point, utf8.data() + i, n);
        if (!g.simple) return false;
        glyphes.push_back({g.index, x, y});
        grappes.push_back({n, 1});
        x += g.avance;
        i += static_cast<size_t>(n);
      }
      avance = x;
      return true;
    }

   private:
    struct Glyphe {
      bool connu = false, simple = false;
      unsigned long index = 0;
      double avance = 0;
    };
    const Glyphe& De(uint32_t point, const char* utf8, int n) {
      Glyphe* g = nullptr;
      if (point < latin_.size()) {
        g = &latin_[point];
      } else {
        for (auto& [p, autre] : autres_)
          if (p == point) g = &autre;
        if (!g) g = &autres_.emplace_back(point, Glyphe{}).second;
      }
      if (g->connu) return *g;
      g->connu = true;
      cairo_glyph_t* glyphes = nullptr;
      int nb = 0;
      if (cairo_scaled_font_text_to_glyphs(police_, 0, 0, utf8, n, &glyphes, &nb, nullptr,
                                           nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
          nb == 1) {
        cairo_text_extents_t e;
        cairo_scaled_font_glyph_extents(police_, glyphes, 1, &e);
        g->index = glyphes[0].index;
        g->avance = e.x_advance;
        g->simple = true;
      }
      cairo_glyph_free(glyphes);
      return *g;
    }
    cairo_scaled_font_t* police_;
    std::array<Glyphe, 256> latin_{};
    std::vector<std::pair<uint32_t, Glyphe>> autres_;
  };

  Glyphes& TableDe(cairo_scaled_font_t* police) {
    if (table_ && table_->Police() == police) return *table_;
    for (auto& t : tables_)
      if (t->Police() == police) return *(table_ = t.get());
    return *(table_ = tables_.emplace_back(std::make_unique<Glyphes>(police)).get());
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
    if (e.cadrage == ElementBrut::Cadrage::Bloc && e.largeur > 0) {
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
          const double avance = Avance(m);
          cairo_move_to(cr_, x, e.y);
          cairo_show_text(cr_, m.c_str());
          if (e.souligne) Souligne(x, e.y, avance, e);
          x += avance + blanc;
        }
        return;
      }
    }
    cairo_scaled_font_t* police = cairo_get_scaled_font(cr_);
    double avance = 0;
    if (!TableDe(police).Place(e.utf8, e.y, glyphes_, grappes_, avance)) {
      // A character that is not one glyph: cairo converts the whole text.
      cairo_glyph_t* glyphes = nullptr;
      int nbGlyphes = 0;
      cairo_text_cluster_t* grappes = nullptr;
      int nbGrappes = 0;
      cairo_text_cluster_flags_t sens{};
      if (cairo_scaled_font_text_to_glyphs(police, 0, e.y, e.utf8.data(),
                                           static_cast<int>(e.utf8.size()), &glyphes, &nbGlyphes,
                                           &grappes, &nbGrappes, &sens) != CAIRO_STATUS_SUCCESS)
        return;
      glyphes_.assign(glyphes, glyphes + nbGlyphes);
      grappes_.assign(grappes, grappes + nbGrappes);
      cairo_glyph_free(glyphes);
      cairo_text_cluster_free(grappes);
      if (!glyphes_.empty()) {
        cairo_glyph_t dernier = glyphes_.back();
        const double xDernier = dernier.x;
        dernier.x = dernier.y = 0;
        cairo_text_extents_t t;
        cairo_scaled_font_glyph_extents(police, &dernier, 1, &t);
        avance = xDernier + t.x_advance;
      }
    }
    if (e.utf8.empty()) return;
    double x = e.x;
    if (e.cadrage == ElementBrut::Cadrage::Droite) x -= avance;
    if (e.cadrage == ElementBrut::Cadrage::Centre) x -= avance / 2;
    for (cairo_glyph_t& g : glyphes_) g.x += x;
    cairo_show_text_glyphs(cr_, e.utf8.data(), static_cast<int>(e.utf8.size()), glyphes_.data(),
                           static_cast<int>(glyphes_.size()), grappes_.data(),
                           static_cast<int>(grappes_.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
    if (e.souligne) Souligne(x, e.y, avance, e);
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
  // The glyph tables of the document's fonts, and the buffers a text is
  // placed in.
  std::vector<std::unique_ptr<Glyphes>> tables_;
  Glyphes* table_ = nullptr;
  std::vector<cairo_glyph_t> glyphes_;
  std::vector<cairo_text_cluster_t> grappes_;
};

}  // namespace velmora
