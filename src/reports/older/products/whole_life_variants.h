// The older whole-life studies: the divider and the one chapter, which the
// current twins draw too (reports/current/products/whole_life_variants.h).
// What differs between the three studies is the divider's first line and
// how the chapter is chosen.
#pragma once

#include <functional>
#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/whole_life_variants.h"

namespace velmora {

class RapportVieEntiereAncien : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  void ImprimeChapitres(const std::string& flags) override;

 protected:
  // The divider's line printed whatever field 4 says.
  virtual std::string SectionEtude() const = 0;
  // The chapter the job's rows choose.
  virtual ChapitreVieEntiere ChapitreEtude() const = 0;

  void ImprimeChapitre(ChapitreVieEntiere c) {
    ImprimeChapitreVieEntiere(*this, c, DispositionVieEntiere::Ancienne);
  }
};

}  // namespace velmora
