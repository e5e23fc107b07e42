// The older study of the family takeover on a vendor credit ("IMPSIMFAM"):
// the target, the members' holdings and the credit's schedule, then the
// seller's reinvestment on a life-insurance contract. Its chapters are drawn
// by the bodies the current twin draws its own with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/older/business/business_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class CorpsRepriseFam;

class Timp_ReprFam : public RapportAffairesAncien {
 public:
  template <class... A>
  Timp_ReprFam(A&&... a) : RapportAffairesAncien(classe::Timp_ReprFam, std::forward<A>(a)...) {}

  // The study's outline entry, cover (unless field 2 is "N"), divider
  // (unless field 3 is "N"), then fields 4 and 5, each on a new page.
  void ImprimeEtude(const std::string& flags) override;

  void ImprimeInformationsGenerales();
  void ImprimeReinvestissementCreditVendeur();

 private:
  CorpsRepriseFam Corps();
};

}  // namespace velmora
