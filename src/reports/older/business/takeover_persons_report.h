// The older study of the takeover of a company by natural persons
// ("IMPSIMPP"): the buyers and the target, then each buyer's sheet and, for a
// buyer who borrows, his loan's schedule. Its chapters are drawn by the
// bodies the current twin draws its own with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class CorpsReprisePP;

class Timp_ReprPP : public RapportAffairesAncien {
 public:
  template <class... A>
  Timp_ReprPP(A&&... a) : RapportAffairesAncien(classe::Timp_ReprPP, std::forward<A>(a)...) {}

  // The study's outline entry, cover (unless field 2 is "N"), divider
  // (unless field 3 is "N"), general information (field 4), then the
  // buyers' pages from field 5, each on a new page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeInformationsGenerales();
  // Buyer n's sheet and loan schedule (n from 1 to 10).
  void ImprimeFicheIndividuelle(int n);
  void ImprimeAmortissementFiche(int n);

 private:
  CorpsReprisePP Corps();
};

}  // namespace velmora
