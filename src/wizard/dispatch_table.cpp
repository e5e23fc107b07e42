#include "wizard/dispatch_table.h"

#include "foundation/text/positions.h"

namespace velmora {

std::span<const EntreeDispatch> TableDispatch() { return kTableDispatch; }

ChoixClasse ChoisitClasseImpression(const std::string& code, const std::string& champ2,
                                    bool nouvelles, bool editionOkapiWealthCo) {
  ChoixClasse choix;
  for (const EntreeDispatch& e : kTableDispatch) {
    if (code != e.code || (e.okapiWealthCo && !editionOkapiWealthCo)) continue;
    const DocumentDispatch& d = e.document;
    const char* document = !d.siNeuvieme              ? e.code
                           : !d.sinon                 ? d.siNeuvieme
                           : CharAt(champ2, 9) == '1' ? d.siNeuvieme
                                                      : d.sinon;
    choix.trouve = true;
    choix.codeDocument = document;
    choix.classe = nouvelles ? e.classeActuelle : e.classeAncienne;
    break;
  }
  return choix;
}

}  // namespace velmora
