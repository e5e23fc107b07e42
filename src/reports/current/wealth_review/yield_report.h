// The yield report ("Rendement", print code "IMPREND"): each income-producing
// good with its value, income, charges, net income, yield and owner, by family.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_rend_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeRendementBiens();
};

struct VarianteRendement;
// The chapter's body, shared with the older layout's twin.
void CorpsRendementBiens(LayoutReport& r, const VarianteRendement& v);
// Whether the job holds a property with its yield: without one the chapter
// has nothing to say.
bool RendementADire(const std::string& cleInterfa);

}  // namespace velmora
