#include "platform/canvas/canvas_fonts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/canvas/cairo_library.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

constexpr double kMmPerPoint = 25.4 / 72.0;

// `face` in capitals is `upper`: asked for every text measured and drawn,
// so nothing is copied.
bool FaceIs(const std::string& face, std::string_view upper) {
  if (face.size() != upper.size()) return false;
  for (size_t i = 0; i < face.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(face[i])) != static_cast<unsigned char>(upper[i]))
      return false;
  return true;
}

// Wingdings characters the reports use, by their byte; others show a bullet.
struct SymbolMap {
  unsigned char byte;
  uint32_t cp;
};
constexpr SymbolMap kWingdings[] = {
    {0x46, 0x261E}, {0x4A, 0x263A}, {0x4C, 0x2639}, {0x6C, 0x25CF},
    {0x6D, 0x274D}, {0x6E, 0x25A0}, {0x6F, 0x25A1}, {0x70, 0x25FB},
    {0x71, 0x2751}, {0x72, 0x2752}, {0x73, 0x2B27}, {0x74, 0x29EB},
    {0x75, 0x25C6}, {0x76, 0x2756}, {0x77, 0x2B25}, {0x9F, 0x2022},
    {0xA1, 0x25CB}, {0xA7, 0x25AA}, {0xA8, 0x25FB}, {0xD8, 0x27A2},
    {0xE0, 0x2192}, {0xE8, 0x2794}, {0xEF, 0x21E6}, {0xF0, 0x21E8},
    {0xFB, 0x2717}, {0xFC, 0x2714}, {0xFD, 0x2612}, {0xFE, 0x2611},
};

cairo_t* MeasureContext() {
  static cairo_t* cr = [] {
    cairo_surface_t* s = Cairo().image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* c = Cairo().create(s);
    Cairo().surface_destroy(s);
    return c;
  }();
  return cr;
}

}  // namespace

std::string FontFamilyFor(const std::string& face) {
  if (FaceIs(face, "ARIAL NARROW")) return "Liberation Sans Narrow";
  if (FaceIs(face, "TIMES NEW ROMAN") || FaceIs(face, "TIMES")) return "Liberation Serif";
  if (FaceIs(face, "CALIBRI")) return "Carlito";
  if (FaceIs(face, "COURIER") || FaceIs(face, "COURIER NEW")) return "Liberation Mono";
  if (IsSymbolFace(face)) return "DejaVu Sans";
  // Arial, Arial Black, Microsoft Sans Serif and anything unknown.
  return "Liberation Sans";
}

bool IsSymbolFace(const std::string& face) {
  return FaceIs(face, "WINGDINGS") || FaceIs(face, "SYMBOL");
}

std::string DrawnText(const std::string& face, const std::string& text) {
  if (!IsSymbolFace(face)) return Cp1252ToUtf8(text);
  std::string out;
  for (unsigned char c : text) {
    if (c == ' ') {
      out += ' ';
      continue;
    }
    uint32_t cp = 0x2022;
    for (const auto& m : kWingdings)
      if (m.byte == c) cp = m.cp;
    out += Utf8FromCodePoint(cp);
  }
  return out;
}

void SelectCairoFont(cairo_t* cr, const std::string& face, bool bold,
                     bool italic, double size) {
  const std::string family = FontFamilyFor(face);
  const bool black = FaceIs(face, "ARIAL BLACK");
  Cairo().select_font_face(cr, family.c_str(),
                           italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           (bold || black) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  Cairo().set_font_size(cr, size);
  // Unhinted metrics everywhere: widths measured here are the widths drawn in
  // the PDF and in the PNG preview.
  cairo_font_options_t* o = Cairo().font_options_create();
  Cairo().font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
  Cairo().font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
  Cairo().set_font_options(cr, o);
  Cairo().font_options_destroy(o);
}

namespace {

// One font's extents and the advance of each byte, the advances measured the
// first time they are asked for. Every byte draws as at most one glyph and
// cairo's width of a text is the sum of its glyphs' advances taken in order,
// so adding them up here gives the very same number without converting and
// shaping the text each time; fonts alternate row by row, so each keeps its own.
struct MesuresPolice {
  std::string face;
  bool bold = false;
  bool italic = false;
  double size = 0;
  cairo_font_extents_t extents{};
  std::array<double, 256> avance{};
  std::array<bool, 256> connue{};
  uint64_t usage = 0;  // when last asked for
};

// The fonts measured so far, and the one the measuring context holds.
struct Mesures {
  std::vector<std::unique_ptr<MesuresPolice>> polices;
  uint64_t horloge = 0;
  MesuresPolice* derniere = nullptr;
  const MesuresPolice* choisie = nullptr;
};

Mesures& EtatMesures() {
  static Mesures m;
  return m;
}

// The measuring context with the font selected, again only when another one
// was last.
cairo_t* ContexteAvec(const MesuresPolice& p) {
  Mesures& m = EtatMesures();
  cairo_t* cr = MeasureContext();
  if (m.choisie != &p) {
    SelectCairoFont(cr, p.face, p.bold, p.italic, p.size);
    m.choisie = &p;
  }
  return cr;
}

// A study's styles run to some seventy fonts (faces, sizes, bold and italic):
// all are kept, and past the limit only the font unused for longest goes, so
// that a print never measures its fonts again from the start.
constexpr size_t kPolicesGardees = 256;

MesuresPolice& MesuresDe(const CanvasFont& font) {
  Mesures& m = EtatMesures();
  auto meme = [&](const MesuresPolice& a) {
    return a.size == font.size && a.bold == font.bold && a.italic == font.italic &&
           a.face == font.face;
  };
  ++m.horloge;
  if (m.derniere && meme(*m.derniere)) {
    m.derniere->usage = m.horloge;
    return *m.derniere;
  }
  for (auto& a : m.polices)
    if (meme(*a)) {
      a->usage = m.horloge;
      return *(m.derniere = a.get());
    }
  if (m.polices.size() >= kPolicesGardees) {
    auto vieille = std::min_element(m.polices.begin(), m.polices.end(),
                                    [](const auto& a, const auto& b) { return a->usage < b->usage; });
    // A new font may be made where the old one was: the measuring context
    // must not take it for the font it holds.
    if (m.choisie == vieille->get()) m.choisie = nullptr;
    if (m.derniere == vieille->get()) m.derniere = nullptr;
    m.polices.erase(vieille);
  }
  auto a = std::make_unique<MesuresPolice>();
  a->face = font.face;
  a->bold = font.bold;
  a->italic = font.italic;
  a->size = font.size;
  a->usage = m.horloge;
  Cairo().font_extents(ContexteAvec(*a), &a->extents);
  m.derniere = a.get();
  m.polices.push_back(std::move(a));
  return *m.derniere;
}

}  // namespace

double TextWidthMm(const CanvasFont& font, std::string_view text) {
  if (text.empty()) return 0;
  MesuresPolice& a = MesuresDe(font);
  double x = 0;
  for (const char ch : text) {
    // cairo stops at a NUL as the C string it is given did.
    if (ch == '\0') break;
    const auto c = static_cast<unsigned char>(ch);
    if (!a.connue[c]) {
      const std::string utf8 = DrawnText(font.face, std::string(1, ch));
      cairo_text_extents_t e;
      Cairo().text_extents(ContexteAvec(a), utf8.c_str(), &e);
      a.avance[c] = e.x_advance;
      a.connue[c] = true;
    }
    x += a.avance[c];
  }
  return x * kMmPerPoint;
}

namespace {
const cairo_font_extents_t& Extents(const CanvasFont& font) { return MesuresDe(font).extents; }
}  // namespace

double FontAscentMm(const CanvasFont& font) { return Extents(font).ascent * kMmPerPoint; }

double FontDescentMm(const CanvasFont& font) { return Extents(font).descent * kMmPerPoint; }

namespace {
double LineHeightOf(const cairo_font_extents_t& e) {
  return std::max(e.height, e.ascent + e.descent) * kMmPerPoint;
}
}  // namespace

double LineHeightMm(const CanvasFont& font) { return LineHeightOf(Extents(font)); }

FontMetricsMm MetricsMm(const CanvasFont& font) {
  const cairo_font_extents_t& e = Extents(font);
  return {e.ascent * kMmPerPoint, e.descent * kMmPerPoint, LineHeightOf(e)};
}

}  // namespace velmora

// fontconfig keeps its configuration for the life of the process; the leak
// checker of the sanitizer builds is told so.
extern "C" __attribute__((visibility("default"), used)) const char*
__lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
