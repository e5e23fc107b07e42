#include "platform/canvas/canvas_render.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "platform/canvas/cairo_library.h"
#include "platform/canvas/picture_data.h"
#include "platform/output_file.h"
#include "platform/process.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

cairo_status_t WriteToOutput(void* closure, const unsigned char* data, unsigned int length) {
  auto* out = static_cast<OutputFile*>(closure);
  return out->Write({reinterpret_cast<const char*>(data), length}) ? CAIRO_STATUS_SUCCESS
                                                                   : CAIRO_STATUS_WRITE_ERROR;
}

constexpr double kPointsPerMm = 72.0 / 25.4;
constexpr double kMmParPointRendu = 25.4 / 72.0;

void SetColour(cairo_t* cr, uint32_t c) {
  Cairo().set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                         ((c >> 16) & 0xFF) / 255.0);
}

// The source colour cairo holds, set again only when an item needs another:
// a new pattern per item is a large share of a table page's drawing.
class Couleur {
 public:
  explicit Couleur(cairo_t* cr) : cr_(cr) {}
  void Fixe(uint32_t c) {
    if (actuelle_ == static_cast<int64_t>(c)) return;
    SetColour(cr_, c);
    actuelle_ = c;
  }
  void Oublie() { actuelle_ = -1; }

 private:
  cairo_t* cr_;
  int64_t actuelle_ = -1;
};

// The pen of a line or frame; `echelle` multiplies its sizes when it strokes
// in device units.
void ApplyPen(cairo_t* cr, const CanvasItem& it, Couleur& couleur, double echelle = 1) {
  couleur.Fixe(it.penColour);
  const double w = (it.penWidth > 0 ? it.penWidth : 0.1) * echelle;
  Cairo().set_line_width(cr, w);
  switch (it.penStyle) {
    case 1: {
      const double d[] = {3 * w + 0.5 * echelle, 1.5 * w + 0.3 * echelle};
      Cairo().set_dash(cr, d, 2, 0);
      break;
    }
    case 2: {
      const double d[] = {w, w + 0.3 * echelle};
      Cairo().set_dash(cr, d, 2, 0);
      break;
    }
    case 3: {
      const double d[] = {3 * w + 0.5 * echelle, w + 0.3 * echelle, w, w + 0.3 * echelle};
      Cairo().set_dash(cr, d, 4, 0);
      break;
    }
    default:
      Cairo().set_dash(cr, nullptr, 0, 0);
  }
}

double Advance(cairo_t* cr, const std::string& utf8) {
  cairo_text_extents_t e;
  Cairo().text_extents(cr, utf8.c_str(), &e);
  return e.x_advance;
}

void DrawUnderline(cairo_t* cr, const CanvasFont& f, double x, double baseline,
                   double width) {
  Cairo().set_line_width(cr, f.size * kMmParPointRendu * 0.06);
  Cairo().set_dash(cr, nullptr, 0, 0);
  const double uy = baseline + f.size * kMmParPointRendu * 0.12;
  Cairo().move_to(cr, x, uy);
  Cairo().line_to(cr, x + width, uy);
  Cairo().stroke(cr);
}

void DrawRun(cairo_t* cr, const CanvasFont& f, double x, double baseline,
             const std::string& utf8, double width) {
  Cairo().move_to(cr, x, baseline);
  Cairo().show_text(cr, utf8.c_str());
  if (f.underline) DrawUnderline(cr, f, x, baseline, width);
}

// Glyph and cluster buffers reused from one text to the next.
struct Glyphes {
  std::vector<cairo_glyph_t> glyphes;
  std::vector<cairo_text_cluster_t> grappes;
  std::string utf8;
  double avance = -1;  // of the whole text, when the glyphs were placed by byte
};

Glyphes& GlyphesDuTrace() {
  static thread_local Glyphes g;
  return g;
}

// What each byte of Windows-1252 text draws in one scaled font: its glyph,
// advance and UTF-8, found the first time the byte is drawn. cairo turns a
// text into glyphs a character at a time, one glyph each, placed at the sum of
// the advances before it; glyphs put together from this table are the very
// glyphs at the very places, without converting and looking up every text.
class GlyphesParOctet {
 public:
  explicit GlyphesParOctet(cairo_scaled_font_t* police, const std::string& face)
      : police_(Cairo().scaled_font_reference(police)), face_(face) {}
  ~GlyphesParOctet() { Cairo().scaled_font_destroy(police_); }
  GlyphesParOctet(const GlyphesParOctet&) = delete;
  GlyphesParOctet& operator=(const GlyphesParOctet&) = delete;

  cairo_scaled_font_t* Police() const { return police_; }

  // The glyphs of the text from x = 0 on the baseline into g; false when a
  // byte does not draw as exactly one glyph (cairo's own conversion then).
  bool Place(const std::string& text, double baseline, Glyphes& g) {
    g.glyphes.clear();
    g.grappes.clear();
    g.utf8.clear();
    g.avance = -1;
    double x = 0;
    for (const char ch : text) {
      const auto c = static_cast<unsigned char>(ch);
      Octet& o = octets_[c];
      if (!o.connu) Mesure(c, o);
      if (!o.simple) return false;
      g.glyphes.push_back({o.index, x, baseline});
      x += o.avance;
      g.grappes.push_back({o.longueur, 1});
      g.utf8.append(o.utf8, static_cast<size_t>(o.longueur));
    }
    g.avance = x;
    return true;
  }

 private:
  struct Octet {
    bool connu = false;
    bool simple = false;
    unsigned long index = 0;
    double avance = 0;
    int longueur = 0;
    char utf8[8] = {};
  };
  void Mesure(unsigned char c, Octet& o) {
    o.connu = true;
    const std::string utf8 = DrawnText(face_, std::string(1, static_cast<char>(c)));
    if (utf8.empty() || utf8.size() > sizeof o.utf8) return;
    cairo_glyph_t* glyphes = nullptr;
    int nb = 0;
    if (Cairo().scaled_font_text_to_glyphs(police_, 0, 0, utf8.data(),
                                           static_cast<int>(utf8.size()), &glyphes, &nb, nullptr,
                                           nullptr, nullptr) != CAIRO_STATUS_SUCCESS)
      return;
    if (nb == 1) {
      cairo_text_extents_t e;
      Cairo().scaled_font_glyph_extents(police_, glyphes, 1, &e);
      o.index = glyphes[0].index;
      o.avance = e.x_advance;
      o.longueur = static_cast<int>(utf8.size());
      std::copy(utf8.begin(), utf8.end(), o.utf8);
      o.simple = true;
    }
    Cairo().glyph_free(glyphes);
  }

  cairo_scaled_font_t* police_;
  std::string face_;
  std::array<Octet, 256> octets_{};
};

// The tables of the fonts a document draws with.
class TablesDeGlyphes {
 public:
  GlyphesParOctet& De(cairo_scaled_font_t* police, const std::string& face) {
    const bool symbole = IsSymbolFace(face);
    if (derniere_ && derniere_->Police() == police && symbole_ == symbole) return *derniere_;
    for (auto& [t, s] : tables_)
      if (t->Police() == police && s == symbole) {
        symbole_ = s;
        return *(derniere_ = t.get());
      }
    tables_.emplace_back(std::make_unique<GlyphesParOctet>(police, face), symbole);
    symbole_ = symbole;
    return *(derniere_ = tables_.back().first.get());
  }

 private:
  std::vector<std::pair<std::unique_ptr<GlyphesParOctet>, bool>> tables_;
  GlyphesParOctet* derniere_ = nullptr;
  bool symbole_ = false;
};

// Spaces alone put no ink on the page unless underlined; text extraction
// reads the blanks between words from where the words stand.
bool SansEncre(const CanvasItem& it) {
  return !it.font.underline && it.text.find_first_not_of(' ') == std::string::npos;
}

// Draws a text; answers where it runs from and to on its baseline. A text
// without ink is only placed.
std::pair<double, double> DrawText(cairo_t* cr, const CanvasItem& it, int pageCount,
                                   Couleur& couleur, TablesDeGlyphes& tables) {
  const bool champ = it.text.find(kPageCountField) != std::string::npos;
  const std::string resolu = champ ? ResolvePageCount(it.text, pageCount) : std::string();
  const std::string& text = champ ? resolu : it.text;
  const bool encre = !SansEncre(it);
  if (encre) couleur.Fixe(it.font.colour);
  if (it.justify == Justify::Block && it.width > 0) {
    // Spread the words so that the line fills its width exactly.
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
      while (i < text.size() && text[i] == ' ') ++i;
      if (i >= text.size()) break;
      size_t j = text.find(' ', i);
      if (j == std::string::npos) j = text.size();
      words.push_back(DrawnText(it.font.face, text.substr(i, j - i)));
      i = j;
    }
    if (words.size() > 1) {
      double total = 0;
      for (const auto& w : words) total += Advance(cr, w);
      const double gap = (it.width - total) / static_cast<double>(words.size() - 1);
      const double minGap = Advance(cr, " ");
      double x = it.x;
      for (const auto& w : words) {
        const double adv = Advance(cr, w);
        DrawRun(cr, it.font, x, it.baseline, w, adv);
        x += adv + std::max(gap, minGap);
      }
      return {it.x, std::max(it.x + it.width, x)};
    }
  }
  cairo_scaled_font_t* police = Cairo().get_scaled_font(cr);
  Glyphes& g = GlyphesDuTrace();
  if (!tables.De(police, it.font.face).Place(text, it.baseline, g)) {
    // A byte that is not one glyph: cairo converts the whole text.
    g.utf8 = DrawnText(it.font.face, text);
    cairo_glyph_t* glyphes = nullptr;
    int nbGlyphes = 0;
    cairo_text_cluster_t* grappes = nullptr;
    int nbGrappes = 0;
    cairo_text_cluster_flags_t sens{};
    if (g.utf8.empty() ||
        Cairo().scaled_font_text_to_glyphs(police, 0, it.baseline, g.utf8.data(),
                                           static_cast<int>(g.utf8.size()), &glyphes, &nbGlyphes,
                                           &grappes, &nbGrappes, &sens) != CAIRO_STATUS_SUCCESS)
      return {it.x, it.x};
    g.glyphes.assign(glyphes, glyphes + nbGlyphes);
    g.grappes.assign(grappes, grappes + nbGrappes);
    Cairo().glyph_free(glyphes);
    Cairo().text_cluster_free(grappes);
  }
  if (g.utf8.empty()) return {it.x, it.x};
  const int nbGlyphes = static_cast<int>(g.glyphes.size());
  // The advances placed add up to cairo's own extent of the last glyph
  // from where it stands.
  double w = g.avance >= 0 ? g.avance : 0;
  if (g.avance < 0 && nbGlyphes > 0) {
    cairo_glyph_t dernier = g.glyphes[static_cast<size_t>(nbGlyphes - 1)];
    const double xDernier = dernier.x;
    dernier.x = 0;
    dernier.y = 0;
    cairo_text_extents_t e;
    Cairo().scaled_font_glyph_extents(police, &dernier, 1, &e);
    w = xDernier + e.x_advance;
  }
  double x = it.x;
  if (it.justify == Justify::Right) x -= w;
  if (it.justify == Justify::Center) x -= w / 2;
  if (!encre) return {x, x + w};
  for (cairo_glyph_t& glyphe : g.glyphes) glyphe.x += x;
  Cairo().show_text_glyphs(cr, g.utf8.data(), static_cast<int>(g.utf8.size()), g.glyphes.data(),
                           nbGlyphes, g.grappes.data(), static_cast<int>(g.grappes.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
  if (it.font.underline) DrawUnderline(cr, it.font, x, it.baseline, w);
  return {x, x + w};
}

// Room around what is drawn within which a later white fill counts as
// touching it: more than the pixel over which a renderer smooths an edge.
constexpr double kMargeTrace = 0.5;

// Where the page holds something other than white so far, by bands of its
// height, so that a fill asks only about what lies across its own rows.
class PartiesPeintes {
 public:
  explicit PartiesPeintes(double hauteur)
      : bandes_(static_cast<size_t>(std::max(1.0, std::ceil(hauteur / kBande)))) {}

  void Ajoute(double x0, double y0, double x1, double y1) {
    const Boite b{x0 - kMargeTrace, y0 - kMargeTrace, x1 + kMargeTrace, y1 + kMargeTrace};
    for (size_t i = Bande(b.y0); i <= Bande(b.y1); ++i) bandes_[i].push_back(b);
  }
  bool Touche(double x0, double y0, double x1, double y1) const {
    for (size_t i = Bande(y0); i <= Bande(y1); ++i)
      for (const Boite& b : bandes_[i])
        if (x1 >= b.x0 && x0 <= b.x1 && y1 >= b.y0 && y0 <= b.y1) return true;
    return false;
  }

 private:
  static constexpr double kBande = 10;  // mm
  struct Boite {
    double x0, y0, x1, y1;
  };
  size_t Bande(double y) const {
    if (!(y > 0)) return 0;
    return std::min(bandes_.size() - 1, static_cast<size_t>(y / kBande));
  }
  std::vector<std::vector<Boite>> bandes_;
};

bool Emis(const CanvasItem& it) {
  switch (it.kind) {
    case CanvasItem::Kind::Text:
      return !it.text.empty();
    case CanvasItem::Kind::Line:
      return it.penStyle != 5;
    case CanvasItem::Kind::Rectangle:
      return it.fill || (it.stroke && it.penStyle != 5);
    case CanvasItem::Kind::Picture:
      return it.picture != nullptr;
  }
  return false;
}

// A white fill alone, which never puts anything but white on the page.
bool FondBlanc(const CanvasItem& it) {
  return it.kind == CanvasItem::Kind::Rectangle && it.fill && it.fillColour == 0xFFFFFF &&
         !(it.stroke && it.penStyle != 5);
}

// A white fill with nothing but white paper under it: drawing it changes no
// pixel. Table cells are filled white in every row that has no colour.
bool BlancSurBlanc(const CanvasItem& it, const PartiesPeintes& peint) {
  return FondBlanc(it) &&
         !peint.Touche(std::min(it.x, it.x2), std::min(it.y, it.y2), std::max(it.x, it.x2),
                       std::max(it.y, it.y2));
}

// Marks a shape as no longer white paper.
void NoteForme(PartiesPeintes& peint, const CanvasItem& it) {
  double m = 0;
  if (it.kind == CanvasItem::Kind::Line ||
      (it.kind == CanvasItem::Kind::Rectangle && it.stroke && it.penStyle != 5))
    m = it.penWidth > 0 ? it.penWidth : 0.1;
  peint.Ajoute(std::min(it.x, it.x2) - m, std::min(it.y, it.y2) - m,
               std::max(it.x, it.x2) + m, std::max(it.y, it.y2) + m);
}

// Marks a text drawn from x0 to x1 on its baseline: its font's height, and a
// little more where ink reaches past the advances (italics, accented
// capitals, an underline).
void NoteTexte(PartiesPeintes& peint, const CanvasItem& it, double x0, double x1) {
  const double em = it.font.size * kMmParPointRendu;
  peint.Ajoute(x0 - 0.15 * em, it.baseline - FontAscentMm(it.font) - 0.1 * em,
               x1 + 0.15 * em, it.baseline + FontDescentMm(it.font) + 0.05 * em);
}

// Strokes the current path with the item's pen. With `echelle` (device
// units per millimetre) it strokes in device units: with the page's scale in
// force a PDF wraps every line in a matrix of its own.
void Trace(cairo_t* cr, const CanvasItem& it, Couleur& couleur, double echelle) {
  if (echelle <= 0) {
    ApplyPen(cr, it, couleur);
    Cairo().stroke(cr);
    return;
  }
  Cairo().identity_matrix(cr);
  ApplyPen(cr, it, couleur, echelle);
  Cairo().stroke(cr);
  Cairo().scale(cr, echelle, echelle);
}

// Fills a rectangle and strokes its frame, as the item asks.
void DrawRectangle(cairo_t* cr, const CanvasItem& it, Couleur& couleur, double echelle) {
  Cairo().rectangle(cr, it.x, it.y, it.x2 - it.x, it.y2 - it.y);
  if (it.fill) {
    couleur.Fixe(it.fillColour);
    Cairo().fill_preserve(cr);
  }
  if (it.stroke && it.penStyle != 5) Trace(cr, it, couleur, echelle);
  Cairo().new_path(cr);
}

double Aire(const CanvasItem& it) { return std::fabs((it.x2 - it.x) * (it.y2 - it.y)); }

// Draws one page in millimetre units, from the device's own units scaled by
// `echelle` when it is given (strokes are then made in device units). Every item sets the pen, width and
// colour it uses, so only pictures, which may clip or scale, keep their own
// saved state.
//
// White fills over white paper are left out: nothing shows them, and a long
// table fills every empty cell of its rows. In a PDF a text that follows
// another with nothing drawn between them is written on from it, placed by
// the rounded widths of the glyphs before it; viewers and text extraction
// then see it up to a few tenths of a point off. So in a PDF (`echelle`
// given), where fills left out were all that came between two texts, the
// smallest of them is drawn just before the second text: a PDF cannot draw
// a shape inside a text object, so the second text opens an object of its
// own, placed at its own numbers. Nothing was drawn since that fill's turn,
// so it still lies on white paper alone.
void DrawPage(cairo_t* cr, const CanvasPage& page, int pageCount, TablesDeGlyphes& tables,
              double echelle = 0, std::vector<const CanvasItem*>* drawn = nullptr) {
  // The font is chosen only when it changes: rows of one style select it once.
  const CanvasFont* selected = nullptr;
  // The pictures the page has painted: one painted again goes apart.
  std::vector<const PictureData*> images;
  Couleur couleur(cr);
  PartiesPeintes peint(page.Height());
  bool texteOuvert = false;  // a text was drawn and nothing else since
  const CanvasItem* separe = nullptr;  // the smallest fill left out since that text
  for (const CanvasItem& it : page.items) {
    if (!Emis(it)) continue;
    if (BlancSurBlanc(it, peint)) {
      // A fill without area never reaches cairo's output, nor splits texts.
      if (echelle > 0 && texteOuvert && it.x != it.x2 && it.y != it.y2 &&
          (!separe || Aire(it) < Aire(*separe)))
        separe = &it;
      continue;
    }
    const bool encre = it.kind == CanvasItem::Kind::Text && !SansEncre(it);
    if (it.kind != CanvasItem::Kind::Text) {
      if (!FondBlanc(it)) NoteForme(peint, it);
      texteOuvert = false;
      separe = nullptr;
    } else if (encre && separe) {
      if (drawn) drawn->push_back(separe);
      DrawRectangle(cr, *separe, couleur, echelle);
      separe = nullptr;
    }
    if (drawn && (encre || it.kind != CanvasItem::Kind::Text)) drawn->push_back(&it);
    switch (it.kind) {
      case CanvasItem::Kind::Text: {
        if (!selected || selected->size != it.font.size || selected->bold != it.font.bold ||
            selected->italic != it.font.italic || selected->face != it.font.face) {
          SelectCairoFont(cr, it.font.face, it.font.bold, it.font.italic,
                          it.font.size * kMmParPointRendu);
          selected = &it.font;
        }
        const auto [x0, x1] = DrawText(cr, it, pageCount, couleur, tables);
        NoteTexte(peint, it, x0, x1);
        if (encre) texteOuvert = !it.font.underline;
        break;
      }
      case CanvasItem::Kind::Line:
        Cairo().move_to(cr, it.x, it.y);
        Cairo().line_to(cr, it.x2, it.y2);
        Trace(cr, it, couleur, echelle);
        break;
      case CanvasItem::Kind::Rectangle:
        DrawRectangle(cr, it, couleur, echelle);
        break;
      case CanvasItem::Kind::Picture: {
        Cairo().save(cr);
        const PictureData& image = it.picture->Data();
        const bool vue = std::find(images.begin(), images.end(), &image) != images.end();
        if (!vue) images.push_back(&image);
        DrawPictureData(cr, image, it.x, it.y, it.x2 - it.x, it.y2 - it.y, vue);
        Cairo().restore(cr);
        couleur.Oublie();
        break;
      }
    }
  }
}

}  // namespace

bool RenderPdf(const ReportCanvas& canvas, const std::string& path, std::string* error) {
  const int count = canvas.PageCount();
  if (count < 1) return false;
  const CanvasPage first{canvas.PageLandscape(1), {}};
  OutputFile out(path);
  // The reason goes out on every return once the file is involved.
  struct Reason {
    OutputFile& out;
    std::string* error;
    ~Reason() {
      if (error != nullptr) *error = out.ErrorMessage();
    }
  } reason{out, error};
  if (!out.Open()) return false;
  cairo_surface_t* surface = Cairo().pdf_surface_create_for_stream(
      WriteToOutput, &out, first.Width() * kPointsPerMm, first.Height() * kPointsPerMm);
  if (Cairo().surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    Cairo().surface_destroy(surface);
    return false;
  }
  cairo_t* cr = Cairo().create(surface);
  // One page read back at a time: the document is never whole in memory.
  CanvasPage scratch;
  // Every page is drawn at the same scale, so with the same scaled fonts.
  TablesDeGlyphes tables;
  bool complete = true;
  for (int n = 1; n <= count; ++n) {
    const CanvasPage* page = canvas.PageForDrawing(n, &scratch);
    // A page lost from the temporary file fails the document rather than
    // leaving a blank page in it.
    complete = page != nullptr;
    if (!complete) break;
    Cairo().pdf_surface_set_size(surface, page->Width() * kPointsPerMm,
                                 page->Height() * kPointsPerMm);
    Cairo().save(cr);
    Cairo().scale(cr, kPointsPerMm, kPointsPerMm);
    DrawPage(cr, *page, count, tables, kPointsPerMm);
    Cairo().restore(cr);
    Cairo().show_page(cr);
  }
  int parent = CAIRO_PDF_OUTLINE_ROOT;
  for (const CanvasOutlineEntry& e : canvas.Outline()) {
    const std::string title = Cp1252ToUtf8(e.title);
    const std::string link = "page=" + std::to_string(e.page) +
                             " pos=[0 " + std::to_string(e.y * kPointsPerMm) + "]";
    const int id = Cairo().pdf_surface_add_outline(
        surface, e.level > 1 ? parent : CAIRO_PDF_OUTLINE_ROOT, title.c_str(), link.c_str(),
        static_cast<cairo_pdf_outline_flags_t>(0));
    if (e.level <= 1) parent = id;
  }
  const CanvasDocumentInfo& info = canvas.DocumentInfo();
  for (const auto& [field, text] : {std::pair{CAIRO_PDF_METADATA_TITLE, &info.title},
                                    {CAIRO_PDF_METADATA_AUTHOR, &info.author},
                                    {CAIRO_PDF_METADATA_SUBJECT, &info.subject}})
    if (!text->empty())
      Cairo().pdf_surface_set_metadata(surface, field, Cp1252ToUtf8(*text).c_str());
  Cairo().destroy(cr);
  Cairo().surface_finish(surface);
  const bool ok = complete && Cairo().surface_status(surface) == CAIRO_STATUS_SUCCESS;
  Cairo().surface_destroy(surface);
  return ok && out.Commit();
}

std::vector<const CanvasItem*> PdfPageItems(const CanvasPage& page, int pageCount) {
  std::vector<const CanvasItem*> drawn;
  // Drawn as the PDF draws it, into a PDF that goes nowhere.
  cairo_surface_t* surface = Cairo().pdf_surface_create_for_stream(
      nullptr, nullptr, page.Width() * kPointsPerMm, page.Height() * kPointsPerMm);
  cairo_t* cr = Cairo().create(surface);
  Cairo().scale(cr, kPointsPerMm, kPointsPerMm);
  TablesDeGlyphes tables;
  DrawPage(cr, page, pageCount, tables, kPointsPerMm, &drawn);
  Cairo().destroy(cr);
  Cairo().surface_destroy(surface);
  return drawn;
}

bool RenderPagePng(const ReportCanvas& canvas, int page, const std::string& path,
                   double dpi) {
  CanvasPage scratch;
  const CanvasPage* drawn = dpi > 0 ? canvas.PageForDrawing(page, &scratch) : nullptr;
  if (!drawn) return false;
  const CanvasPage& p = *drawn;
  const double scale = dpi / 25.4;
  const int w = static_cast<int>(std::lround(p.Width() * scale));
  const int h = static_cast<int>(std::lround(p.Height() * scale));
  cairo_surface_t* surface = Cairo().image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = Cairo().create(surface);
  Cairo().set_source_rgb(cr, 1, 1, 1);
  Cairo().paint(cr);
  Cairo().scale(cr, scale, scale);
  TablesDeGlyphes tables;
  DrawPage(cr, p, canvas.PageCount(), tables);
  Cairo().destroy(cr);
  const bool ok = Cairo().surface_write_to_png(surface, path.c_str()) == CAIRO_STATUS_SUCCESS;
  Cairo().surface_destroy(surface);
  return ok;
}

int PrintPdf(const std::string& pdfPath, const std::string& printer,
             const std::string& spooler) {
  return PrintPdfPages(pdfPath, printer, 1, 1, 0, spooler);
}

int PrintPdfPages(const std::string& pdfPath, const std::string& printer, int copies,
                  int firstPage, int lastPage, const std::string& spooler) {
  // The spooler is looked up on PATH, as a shell would, but started directly.
  std::string program = spooler;
  if (spooler.find('/') == std::string::npos) {
    program.clear();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
      size_t end = dirs.find(':', start);
      if (end == std::string::npos) end = dirs.size();
      const std::string candidate = dirs.substr(start, end - start) + "/" + spooler;
      if (end > start && access(candidate.c_str(), X_OK) == 0) {
        program = candidate;
        break;
      }
      start = end + 1;
    }
    if (program.empty()) return -1;
  }
  std::vector<std::string> args;
  if (!printer.empty()) {
    args.push_back("-d");
    args.push_back(printer);
  }
  if (copies > 1) {
    args.push_back("-n");
    args.push_back(std::to_string(copies));
  }
  if (firstPage > 1 || lastPage > 0) {
    args.push_back("-P");
    args.push_back(std::to_string(firstPage < 1 ? 1 : firstPage) + "-" +
                   (lastPage > 0 ? std::to_string(lastPage) : std::string()));
  }
  // A leading "-" would read as an option.
  args.push_back(!pdfPath.empty() && pdfPath[0] == '-' ? "./" + pdfPath : pdfPath);
  const int pid = StartProcess(program, args);
  if (pid < 0) return -1;
  int status = -1;
  if (WaitForProcess(pid, 120000, &status) != ProcessWait::Ended) {
    TerminateProcess(pid);
    return -1;
  }
  return status;
}

}  // namespace velmora
