// The older study of the takeover of a sole proprietorship taxed as BIC
// ("IMPSIMEI"): the buyer's situation and financing, the BIC parameters, the
// available budget, the loan's schedule and the detail of the calculations.
// Its chapters are drawn by the bodies the current twin draws its own with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class CorpsRepriseEI;

class Timp_ReprEI : public RapportAffairesAncien {
 public:
  template <class... A>
  Timp_ReprEI(A&&... a) : RapportAffairesAncien(classe::Timp_ReprEI, std::forward<A>(a)...) {}

  // The study's outline entry, cover (unless field 2 is "N"), divider (field
  // 3 "O"), then the chapters of fields 4 to 8, each on a new page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeInformationsGenerales();
  void ImprimeParametresBIC();
  void ImprimeSyntheseResultats();
  void ImprimeTableauAmortissement();
  void ImprimeDetailCalculs();

 private:
  CorpsRepriseEI Corps();
};

}  // namespace velmora
