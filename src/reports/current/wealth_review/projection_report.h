// The projection report ("PROJECTION", print code "IMPPROJ"): the hypotheses
// of a projection study, the yearly estate and budget tables, and the chart of
// the disposable budget over the years with the retirement years marked.
// Unlike the other wealth-review reports it prints its divider and its three
// chapters whatever the flags say.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

struct HypothesesProjection;
struct TableProjection;

class Timp_ProjBienBudg_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEvolutionBiens();
  void ImprimeEvolutionBudget();
  void ImprimeHypotheseBudget();

  // The household, read once by the driver before the divider.
  std::string CiviliteConjoint;  // empty for a single client
  unsigned char SituationFoyer = 0;  // 1 married, 2 civil partnership, 3 "N", 0 single
  int AgeClient = 0;
  int AgeConjoint = 0;
  int AnneeRetraiteClient = 0;
  int AnneeRetraiteConjoint = 0;
  int DureeEtude = 0;
  // Kept with the household rather than read back from the CLIENT buffer.
  std::string CiviliteClient;

  // The chart holds this many years; a longer study is drawn up to it.
  static constexpr int kAnneesGraphe = 40;

 protected:
  const char* StyleDebutPied() const override { return "ENTETE1"; }

 private:
  void LitFoyer();
  bool EnCouple() const { return SituationFoyer >= 1 && SituationFoyer <= 3; }
  void ImprimeHypotheses(Tsimpression& s, const HypothesesProjection& h);
  void ImprimeTableAnnuelle(Tsimpression& s, const TableProjection& t);
};

}  // namespace velmora
