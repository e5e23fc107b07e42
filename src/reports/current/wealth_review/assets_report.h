// The assets report ("LE PATRIMOINE", print code "IMPPAT"): the client's
// assets by family with each holder's share,
// the liabilities, the off-balance items, the breakdown between the holders
// and the synthesis with its charts.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_actif_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeCompositionActif();
  void ImprimeCompositionPassif();
  void ImprimeHorsBilan();
  void ImprimeRepartition();
  void ImprimeSynthese();
};

struct VarianteComposition;
struct VarianteSynthese;

// The chapters' bodies, shared with the older layout's twin: each draws on
// `r` with the row of differences of `r`'s layout.
void CorpsCompositionActif(LayoutReport& r, const VarianteComposition& v);
void CorpsCompositionPassif(LayoutReport& r, const VarianteComposition& v);
// Whether the job holds a debt: without one the liabilities have nothing to say.
bool PassifADire(const std::string& cleInterfa);
void CorpsHorsBilan(LayoutReport& r, const VarianteComposition& v);
void CorpsRepartition(LayoutReport& r, const VarianteSynthese& v);
void CorpsSynthese(LayoutReport& r, const VarianteSynthese& v);

}  // namespace velmora
