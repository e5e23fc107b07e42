#include "reports/common/current_frame.h"

#include "document/style/editions.h"

namespace velmora {

void CurrentLayoutReport::EcritMentionPied(Tsimpression& s, const std::string& droite) {
  EcritMentionGauche(s, MentionPiedPage(), droite);
}

std::string CurrentLayoutReport::MentionPiedMode1() const { return MentionPiedPage(); }

void CurrentLayoutReport::ImprimePiedMode1(Tsimpression& s) {
  ImprimePiedMode1SelonVariante(s, VarianteDuPied(), MentionPiedMode1(), NomPiedMode1());
}

void CurrentLayoutReport::ImprimePied(int mode) {
  ImprimePiedSelonVariante(mode, StyleDebutPied(), VarianteDuPied(),
                           [this](Tsimpression& s) { ImprimePiedMode1(s); });
}

}  // namespace velmora
