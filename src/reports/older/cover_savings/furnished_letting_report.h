// The older furnished-letting study taxed as BIC ("IMPSIMNBIC"): the twin of
// Timp_SimnBIC_V2, its chapters drawn by the same bodies from the older
// layout's row of differences.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/realestate/furnished_bic_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimnBIC : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimnBIC; }
  void ImprimeChapitres(const std::string& flags) override;

  void ImprimeParametres() { Corps().ImprimeParametres(); }
  void ImprimeEconomieImpot() { Corps().ImprimeEconomieImpot(); }
  void ImprimeResultatBICImposable() { Corps().ImprimeResultatBIC(); }
  void ImprimeTresorerie() { Corps().ImprimeTresorerie(); }
  void ImprimeBilan() { Corps().ImprimeBilan(); }
  void ImprimeComparatifAssuranceVie() { Corps().ImprimeComparatif(); }

 private:
  CorpsEtudeBIC Corps() { return CorpsEtudeBIC(*this, VarianteEtudeBICAncienne(), bandeFinancement_); }

  // The loans' band count, carried from one loan's table to the next.
  int bandeFinancement_ = 0;
};

}  // namespace velmora
