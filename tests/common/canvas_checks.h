// Checks of laid-out pages that several test programs share.
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/canvas/report_canvas.h"

namespace velmora::testing {

// The pictures (charts, logos) that run into their page's footer, one line
// each: "page <n>: picture <top>..<bottom> past the footer at <y>", mm to
// 0.1. A page's footer begins at its highest text line within the last
// 25 mm; a page without one has no footer to run into.
inline std::vector<std::string> ImagesSurLePied(const ReportCanvas& canevas) {
  constexpr double kZonePied = 25;
  std::vector<std::string> r;
  for (int p = 0; p < canevas.PageCount(); ++p) {
    const CanvasPage& page = canevas.Pages().at(static_cast<size_t>(p));
    double pied = page.Height();
    for (const CanvasItem& it : page.items)
      if (it.kind == CanvasItem::Kind::Text && it.y > page.Height() - kZonePied)
        pied = std::min(pied, it.y);
    if (pied >= page.Height()) continue;
    for (const CanvasItem& it : page.items) {
      if (it.kind != CanvasItem::Kind::Picture || std::max(it.y, it.y2) <= pied) continue;
      char ligne[96];
      std::snprintf(ligne, sizeof ligne, "page %d: picture %.1f..%.1f past the footer at %.1f",
                    p + 1, std::min(it.y, it.y2), std::max(it.y, it.y2), pied);
      r.push_back(ligne);
    }
  }
  return r;
}

}  // namespace velmora::testing
