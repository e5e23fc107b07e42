// The older taxation of a single premium's partial withdrawals ("IMPRACH"):
// the twin of Timp_FiscaRetraitPU_V2, its three chapters each on its own
// field, on the contract the job's row names.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_FiscaRetraitPU : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_FiscaRetraitPU; }
  void ImprimeChapitres(const std::string& flags) override;
  // Without flags from the wizard, every chapter of the option row.
  Drapeaux LitDrapeaux(const std::string& flags) const override;

  void ImprimeEvolutionCompte();
  void ImprimeImpositionRetraits();
  void ImprimeImpositionRetraitsSuite();

  // The contract the job's row names, when it is the open dossier's.
  std::string CodeProduitRachat;
};

}  // namespace velmora
