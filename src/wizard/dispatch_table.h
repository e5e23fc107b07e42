// From the print code of an option row to the report class that prints it,
// in the current and in the older layout, and the document code the object
// is created with: the lines of wizard/report_class_list.h.
#pragma once

#include <span>
#include <string>

#include "wizard/report_class_list.h"

namespace velmora {

std::span<const EntreeDispatch> TableDispatch();

struct ChoixClasse {
  bool trouve = false;
  std::string codeDocument;
  std::string classe;
};

// champ2: the option row's second field, blanks removed; its ninth character
// chooses between the two document codes of the succession and evolution
// studies. nouvelles: the current layout.
ChoixClasse ChoisitClasseImpression(const std::string& code, const std::string& champ2,
                                    bool nouvelles, bool editionOkapiWealthCo);

}  // namespace velmora
