// The notes of a wealth review (print code "IMPNOTES"): headings and
// paragraphs from the "IWNOTES" rows.
#pragma once

#include "document/style/style_printing.h"
#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_Notes_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeNotes();
  // A new page with the chapter's title when the position is below the
  // threshold (mm).
  void SautPageSiBesoin(Tsimpression& s, float seuil);

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }

 private:
  void OuvrePageNotes(Tsimpression& s);
};

}  // namespace velmora
