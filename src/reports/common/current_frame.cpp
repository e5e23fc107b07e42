#include "reports/common/current_frame.h"

#include "document/style/editions.h"
#include "platform/canvas/report_canvas.h"

namespace velmora {

void CurrentLayoutReport::EcritMentionPied(Tsimpression& s, const std::string& droite) {
  EcritMentionGauche(s, MentionPiedPage(), droite);
}

void CurrentLayoutReport::ImprimePiedMode1(Tsimpression& s) {
  if (ImprimePiedOkapiWealthCo(this)) return;
  ImprimeMentionEtDroite(s, MentionPiedPage(), NomPiedMode1());
}

void CurrentLayoutReport::ImprimePied(int mode) {
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  switch (mode) {
    case 1:
      ImprimePiedMode1(s);
      break;
    case 2:
    case 12:
      EcritLignePied("", 1);
      EcritLignePied("", 2);
      break;
    case 22:
      // Numbered throughout, a divider page carries its number too; the
      // cover does not.
      EcritLignePied("", 1);
      s.AppliqueStyle("PIED2");
      EcritLignePied(Canevas->PageNumber() > 1 ? kPiedPages : "", 2);
      break;
    case 11:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimePiedNumerote(s, MentionPiedPage());
      break;
    default:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimeMentionEtDroite(s, MentionPiedPage(), kPiedPages);
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

}  // namespace velmora
