// The layout check every printed document passes: it reads the finished
// pages' display lists and names each place a reader would find the page
// wrong. Run by the report harness after every report it prints, and by the
// end-to-end tests on whole studies.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas/canvas_page.h"

namespace velmora::testing {

// One fault: the page (from 1), what is wrong, and the text it concerns
// (UTF-8; empty for a picture or a whole page).
struct FauteMiseEnPage {
  int page = 0;
  std::string motif;
  std::string texte;
  std::string Decrit() const;
};

// Faults of these kinds, in page order:
// - "in the header band" / "in the footer band": a body text or picture
//   reaching into the band the page's header or footer items take;
// - "outside the printable area": an item past the page's unprintable edge;
// - "wider than its cell": a cell text wider than its room, not shortened
//   with the ellipsis;
// - "table heading at the foot of the page" / "title at the foot of the
//   page": nothing of the body follows it on its page (a title closing the
//   document's last page ends a chapter that has nothing to show);
// - "overlaps": two texts drawn over each other;
// - "empty page": nothing but the header and footer.
std::vector<FauteMiseEnPage> VerifieMiseEnPage(const std::vector<CanvasPage>& pages);

// The faults one per line, for a test's failure message.
std::string DecritFautes(const std::vector<FauteMiseEnPage>& fautes);

}  // namespace velmora::testing
