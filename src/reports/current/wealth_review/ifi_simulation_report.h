// The IFI simulation report ("IMPSIMISF"): the simulation's taxable base, the
// assets left out of it, the exempt business assets and the dependants; then
// the IFI now, with the exempt business real estate and with the real estate
// now outside the base.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_simisf_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimeDetails();

  // The simulation follows the reduction regime rather than the cap regime.
  bool RegimeReduction = false;
};

struct VarianteSimulationIfi;

// The chapters both layouts share, each drawn with its layout's row; the
// details in the reduction regime's wording when `regimeReduction` holds.
void CorpsParametresSimulationIfi(LayoutReport& r, const VarianteSimulationIfi& v);
void CorpsDetailsSimulationIfi(LayoutReport& r, bool regimeReduction, const VarianteSimulationIfi& v);
// Whether the job's "IW2012ISF" row says the reduction regime.
bool RegimeReductionIfi(const std::string& cle);
std::vector<ChapitreRapport> ChapitresSimulationIfi(std::function<void()> parametres,
                                                    std::function<void()> details);
// The divider prints when field 2 is "O".
bool DiviseurSimulationIfi(const LayoutReport::Drapeaux& d);

}  // namespace velmora
