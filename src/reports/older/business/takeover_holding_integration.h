// The older study of the takeover of a company through a holding under tax
// integration ("IMPSIMH1"): the buyers, the target and the holding's balance
// sheet, the loans, the fiscal and financial results with and without the
// mezzanine's premium, and the return on equity. Its chapters are drawn by
// the bodies the current twin draws its own with.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class CorpsHolding;

class Timp_ReprH1 : public RapportAffairesAncien {
 public:
  template <class... A>
  Timp_ReprH1(A&&... a) : RapportAffairesAncien(classe::Timp_ReprH1, std::forward<A>(a)...) {}

  // The study's outline entry, cover (unless field 2 is "N"), then the
  // chapters of fields 3 to 6, each on a new page; no divider.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeInformationsGenerales();
  void ImprimeParametrageInvestissement();
  void ImprimeCompteResultat();
  void ImprimeRentabilite();

 private:
  CorpsHolding Corps();
};

// The chapters of fields 3, 4, ... each on a new page when its field is
// exactly "O", after the study's outline entry and cover.
void ImprimeChapitresHoldingAncien(RapportAffairesAncien& r, const std::string& flags,
                                   const std::vector<std::function<void()>>& chapitres);

}  // namespace velmora
