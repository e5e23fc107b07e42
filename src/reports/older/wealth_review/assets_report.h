// The assets report of the older layout ("LE PATRIMOINE", print code
// "IMPPAT"): the twin of Timp_actif_V2, its chapters drawn by the same
// bodies with the older layout's rows of differences.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_actif : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_actif; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeCompositionActif();
  void ImprimeCompositionPassif();
  void ImprimeElementsHorsBilan();
  void ImprimeRepartitionPatrimoine();
  void ImprimeSynthesePatrimoine();
};

}  // namespace velmora
