// The notes of a wealth review (print code "IMPNOTES"): headings and
// paragraphs from the "IWNOTES" rows. The divider and the chapter are
// written once for both layouts.
#pragma once

#include "document/style/style_printing.h"
#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

// What the older layout does differently: the heading takes its style
// after the page break, line feeds instead of empty paragraphs, and a
// carriage return alone ends a line.
enum class DispositionNotes { Actuelle, Ancienne };

void ImprimeIntercalaireNotes(LayoutReport& rapport, const ChampsOptions& drapeaux);
void ImprimeChapitreNotes(LayoutReport& rapport, DispositionNotes disposition);
// A new page with the chapter's title when the position is below the
// threshold (mm).
void SautPageNotesSiBesoin(LayoutReport& rapport, Tsimpression& s, float seuil);

class Timp_Notes_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux) { ImprimeIntercalaireNotes(*this, drapeaux); }
  void ImprimeNotes() { ImprimeChapitreNotes(*this, DispositionNotes::Actuelle); }
  void SautPageSiBesoin(Tsimpression& s, float seuil) { SautPageNotesSiBesoin(*this, s, seuil); }

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }
};

}  // namespace velmora
