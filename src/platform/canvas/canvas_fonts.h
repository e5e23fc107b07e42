// The report fonts: the faces the reports name, drawn with metric-compatible
// free fonts found through fontconfig, and measured with the same fonts so that
// layout on the canvas matches the rendered page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

typedef struct _cairo cairo_t;

namespace velmora {

struct CanvasFont {
  std::string face = "Arial";
  double size = 10;  // points
  uint32_t colour = 0;  // 0x00BBGGRR
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// The installed family that stands for a report face.
std::string FontFamilyFor(const std::string& face);
bool IsSymbolFace(const std::string& face);

// Windows-1252 text to the UTF-8 that is drawn: symbol faces map their
// characters to the Unicode symbols they show ("n" of Wingdings is a square).
std::string DrawnText(const std::string& face, const std::string& text);

// Sets the font on a cairo context at the given size in user units.
void SelectCairoFont(cairo_t* cr, const std::string& face, bool bold,
                     bool italic, double size);

// Metrics in millimetres.
double TextWidthMm(const CanvasFont& font, std::string_view text);
double FontAscentMm(const CanvasFont& font);
double FontDescentMm(const CanvasFont& font);
double LineHeightMm(const CanvasFont& font);
// The three above at once, for callers that need them all.
struct FontMetricsMm {
  double ascent = 0;
  double descent = 0;
  double lineHeight = 0;
};
FontMetricsMm MetricsMm(const CanvasFont& font);

}  // namespace velmora
