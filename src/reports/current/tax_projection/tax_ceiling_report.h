// The ceiling of tax reductions (print code "IMPSIMPNF"): the report loads
// the stored simulation the job names and computes it itself, then prints its
// parameters with the reductions declared and retained, and the detail of
// each investment year.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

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

struct VariantePNF;

// The simulation is the running report's for the time of the driver only.
class GardeSimulationPNF {
 public:
  explicit GardeSimulationPNF(TSimPNF* simulation);
  ~GardeSimulationPNF();
  GardeSimulationPNF(const GardeSimulationPNF&) = delete;
  GardeSimulationPNF& operator=(const GardeSimulationPNF&) = delete;
};

// The job's "IWSIMPNFID" simulation loaded and computed (a new empty one
// without the row); null, reported, when the key names another household.
std::unique_ptr<TSimPNF> SimulationPNFDuTravail(const std::string& cleInterfa);
// The chapters both layouts share, each drawn with its layout's row.
void CorpsParametresPNF(LayoutReport& r, const VariantePNF& v, const TSimPNF& sim);
void CorpsDetailsPNF(LayoutReport& r, const VariantePNF& v, const TSimPNF& sim);
std::vector<ChapitreRapport> ChapitresPNF(std::function<void()> parametres,
                                          std::function<void()> details);
// The divider, read on the household's client record, prints when field 2 is "O".
bool DiviseurPNF(const LayoutReport::Drapeaux& f);

// Whether a stored simulation's key belongs to the open dossier's household
// (its client part, adviser and dossier number, is the open dossier's).
bool CleSimulationDuDossier(const std::string& cle);

}  // namespace velmora
