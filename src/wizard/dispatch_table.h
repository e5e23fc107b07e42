// From the print code of an option row to the report class that prints it,
// in the current and in the older layout, and the document code the object
// is created with.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct EntreeDispatch {
  const char* code;
  const char* codeDocument;  // null: the print code itself
  const char* classeActuelle;
  const char* classeAncienne;
};

// The codes that do not depend on the option row, in the order of the test.
const std::vector<EntreeDispatch>& TableDispatch();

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
