// The checklist of documents the client gathers before a wealth study
// (print code "IMPDOCU").
#pragma once

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class TImp_DocAPreparer_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDocumentsAPreparer();

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }
  void ImprimePiedMode1(Tsimpression& s) override;
};

}  // namespace velmora
