#include "reports/common/current_frame.h"

#include "document/style/editions.h"
#include "platform/canvas/report_canvas.h"

namespace velmora {

void CurrentLayoutReport::EcritMentionPied(Tsimpression& s, const std::string& droite) {
  EcritMentionGauche(s, MentionPiedPage(), droite);
}

std::string CurrentLayoutReport::MentionPiedMode1() const { return MentionPiedPage(); }

void CurrentLayoutReport::ImprimePiedMode1(Tsimpression& s) {
  const VariantePied& v = VarianteDuPied();
  if (v.testEditionMode1 && ImprimePiedOkapiWealthCo(this)) return;
  const std::string nom = NomPiedMode1();
  if (v.mentionMode1) {
    ImprimeMentionEtDroite(s, MentionPiedMode1(), nom);
  } else {
    EcritLignePied("", 1);
    s.AppliqueStyle("PIED2");
    EcritLignePied(nom, 2);
  }
}

void CurrentLayoutReport::ImprimePied(int mode) {
  const VariantePied& v = VarianteDuPied();
  Tsimpression s(this);
  s.AppliqueStyle(StyleDebutPied());
  if ((mode == 12 && !v.videMode12) || (mode == 22 && !v.videMode22) ||
      (mode == 11 && !v.numeroteMode11))
    mode = 0;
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
      EcritLignePied(v.pageMode22 && Canevas->PageNumber() > 1 ? kPiedPages : "", 2);
      break;
    case 11:
      if (ImprimePiedOkapiWealthCo(this)) break;
      ImprimePiedNumerote(s, MentionPiedPage());
      break;
    default:
      if (v.dernierStyle) {
        if (ImprimePiedOkapiWealthCo(this)) break;
        ImprimeMentionEtDroite(s, MentionPiedPage(), kPiedPages);
      } else {
        EcritMentionPied(s, kPiedPages);
        EcritLignePied(kPiedPages, 2);
      }
      break;
  }
  s.AppliqueStyle("TEXTE1");
}

}  // namespace velmora
