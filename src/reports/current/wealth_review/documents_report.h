// The checklist of documents the client gathers before a wealth study
// (print code "IMPDOCU"). The chapter is written once for both layouts,
// which differ by their list and their spacing.
#pragma once

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

enum class DispositionDocuments { Actuelle, Ancienne };

// The driver's steps: the outline entry, the new page, then the chapter
// unless field 3 is "N".
void ImprimeRapportDocuments(LayoutReport& rapport, const ChampsOptions& drapeaux,
                             DispositionDocuments disposition);
void ImprimeChapitreDocuments(LayoutReport& rapport, DispositionDocuments disposition);

class TImp_DocAPreparer_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeDocumentsAPreparer() {
    ImprimeChapitreDocuments(*this, DispositionDocuments::Actuelle);
  }

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }
  void ImprimePiedMode1(Tsimpression& s) override;
};

}  // namespace velmora
