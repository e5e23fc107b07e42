// The ceiling of tax reductions (print code "IMPSIMPNF"): the report loads
// the stored simulation the job names and computes it itself, then prints its
// parameters with the reductions declared and retained, and the detail of
// each investment year.
#pragma once

#include <memory>
#include <string>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class TSimPNF;

// The simulation the running report prints; set for the time of its driver.
extern TSimPNF* SimPNFCourante;

class Timp_pnf_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeParametres();
  void ImprimeDetails();
};

// Whether a stored simulation's key belongs to the open dossier's household
// (its client part, adviser and dossier number, is the open dossier's).
bool CleSimulationDuDossier(const std::string& cle);

}  // namespace velmora
