// The older study of the takeover of a company through a holding under the
// parent-subsidiary regime ("IMPSIMH2"): the buyers, the target and the
// holding's balance sheet, the loan and the holding's result, then its
// treasury. Its chapters are drawn by the bodies the current twin draws its
// own with.
#pragma once

#include <string>
#include <utility>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class CorpsHolding;

class Timp_ReprH2 : public RapportAffairesAncien {
 public:
  template <class... A>
  Timp_ReprH2(A&&... a) : RapportAffairesAncien(classe::Timp_ReprH2, std::forward<A>(a)...) {}

  // The study's outline entry, cover (unless field 2 is "N"), then the
  // chapters of fields 3 to 5, each on a new page; no divider.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeInformationsGenerales();
  void ImprimeCompteResultat();
  void ImprimeTresorerieHolding();

 private:
  CorpsHolding Corps();
};

}  // namespace velmora
