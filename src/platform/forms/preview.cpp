/*
 * Computes the zooms that fit a canvas page into the control's viewport and renders the current
 * page to PNG, with Page deciding first whether there is one.
 */
#include "platform/forms/preview.h"

#include <algorithm>
#include <optional>

#include "platform/canvas/canvas_render.h"
#include "platform/canvas/report_canvas.h"

namespace velmora {
namespace {

constexpr double kPixelsPerMm = 96.0 / 25.4;
constexpr int kMarginPixels = 10;  // the shadow and the gap around the page

// The shown page's size only: its items are read when it is drawn.
std::optional<CanvasPage> Page(const FormControl& preview) {
  if (!preview.canvas) return std::nullopt;
  // Page numbers below 1 mean the first page; RenderPreviewPng repeats this rule so that the page
  // checked is the page drawn.
  const int n = preview.page >= 1 ? preview.page : 1;
  if (n > preview.canvas->PageCount()) return std::nullopt;
  return CanvasPage{preview.canvas->PageLandscape(n), {}};
}

int Fit(int viewport, double mm) {
  if (viewport <= 2 * kMarginPixels || mm <= 0) return 100;
  // Truncated so the page never outgrows its room: 820 pixels for 210 mm gives 800 * 100 / 793.7,
  // so 100.
  return std::max(1, static_cast<int>((viewport - 2 * kMarginPixels) * 100.0 / (mm * kPixelsPerMm)));
}

}  // namespace

int PageWidthZoom(const FormControl& preview) {
  const std::optional<CanvasPage> p = Page(preview);
  return p ? Fit(preview.width, p->Width()) : 100;
}

int WholePageZoom(const FormControl& preview) {
  const std::optional<CanvasPage> p = Page(preview);
  if (!p) return 100;
  // The tighter direction wins, so neither side overflows.
  return std::min(Fit(preview.width, p->Width()), Fit(preview.height, p->Height()));
}

bool RenderPreviewPng(const FormControl& preview, const std::string& path) {
  if (!Page(preview)) return false;
  const int page = preview.page >= 1 ? preview.page : 1;
  // Zoom scales the resolution: 150 renders at 144 dpi.
  return RenderPagePng(*preview.canvas, page, path, 96.0 * std::max(preview.zoom, 1) / 100.0);
}

}  // namespace velmora
