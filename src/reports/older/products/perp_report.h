// The older PERP study of one person ("IMPPERP"): the twin of
// Timp_SimPERP_V2, with a seventh chapter for the annuity bought inside a
// PEP when the job holds it.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/retirement_plan_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimPERP : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimPERP; }
  void ImprimeChapitres(const std::string& flags) override;

  void ImprimePlafondDeduction();
  void ImprimeIncidenceFiscale();
  void ImprimeEvolutionPERP();
  void ImprimeEvolutionRentes();
  void ImprimeReinvestissementCapital();
  void ImprimeReinvestissementRente();
  void ImprimeReinvestissementRentePEP();

  const PersonnePlan& Personne() const { return personne_; }

 private:
  const VariantePlanRetraite& Variante() const { return VariantePlan(EtudePlanRetraite::PERP, true); }

  PersonnePlan personne_;
};

}  // namespace velmora
