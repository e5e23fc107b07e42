// The base of the current-layout report classes of every family: the footer
// in all its modes, over the frame both layouts share (layout_frame.h). A
// class states its differences as data (its chapter table, its divider, each
// chapter's opening) and overrides only the footer hooks it changes.
#pragma once

#include <string>

#include "reports/common/footer_variants.h"
#include "reports/common/layout_frame.h"

namespace velmora {

class CurrentLayoutReport : public LayoutReport {
 public:
  using LayoutReport::LayoutReport;

  void ImprimePied(int mode) override;

 protected:
  // The style the footer starts with ("PIED1"; some classes "ENTETE1").
  virtual const char* StyleDebutPied() const { return "PIED1"; }
  // Where the class's footer departs from the standard one.
  virtual const VariantePied& VarianteDuPied() const { return kPiedA; }
  // Footer mode 1: the mention, then this name at the right.
  virtual void ImprimePiedMode1(Tsimpression& s);
  // The mention of mode 1 when the variant writes one.
  virtual std::string MentionPiedMode1() const;

  // The standard mention at the left of the footer (EcritMentionGauche).
  void EcritMentionPied(Tsimpression& s, const std::string& droite);
};

}  // namespace velmora
