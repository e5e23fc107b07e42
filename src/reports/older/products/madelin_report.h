// The older Madelin study of a self-employed person ("IMPMADEL"): the twin
// of Timp_SimMad_V2, printed for the person the job's identity row names.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/products/retirement_plan_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class Timp_SimMad : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::Timp_SimMad; }
  void ImprimeChapitres(const std::string& flags) override;

  void ImprimeTexteDeLoi();
  void ImprimeMargesDisponibles();
  void ImprimeIncidenceFiscale();
  void ImprimeEvolutionCompte();
  void ImprimeEvolutionRentes();
  void ImprimeReinvestissementCapital();
  void ImprimeReinvestissementRente();

  // The person's digit ("SuffixePersonne") and retirement age, set by the
  // driver before the divider.
  const PersonnePlan& Personne() const { return personne_; }

 private:
  const VariantePlanRetraite& Variante() const { return VariantePlan(EtudePlanRetraite::Madelin, true); }

  PersonnePlan personne_;
};

}  // namespace velmora
