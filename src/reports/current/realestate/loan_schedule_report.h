// The amortisation table of one loan (print code "IMPEMPR1"): a framed box
// of the loan's terms beside the schedule of its releases of funds, then
// every period with its interest, amortisation, insurance, instalment, the
// interest paid in the year and the capital still due.
#pragma once

#include <string>

#include "reports/current/realestate/realestate_frame.h"

namespace velmora {

class Timp_AmortiEmp_V2 : public RapportImmobilier {
 public:
  using RapportImmobilier::RapportImmobilier;

 protected:
  const char* Classe() const override { return "Timp_AmortiEmp_V2"; }

 public:

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const ChampsOptions& options);
  void ImprimeTableauAmortissement();

 private:
  void CadreParametres(Tsimpression& s, const ChampsOptions& p);
  void Echeancier(Tsimpression& s, const ChampsOptions& p);
};

}  // namespace velmora
