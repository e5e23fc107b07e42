// The older partial-withdrawal studies, periodic premiums ("IMPPPRP") or one
// single premium ("IMPPURP"): the twins of Timp_RetPartPP_V2 and
// Timp_RetPartPU_V2, their chapters each on its own field.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class RapportRetraitsPartielsAncien : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimePhaseCapitalisation();
  void ImprimePhaseRetraitCourants();
  void ImprimePhaseRetraitConstants();

 protected:
  virtual bool PrimeUnique() const = 0;
};

class Timp_RetPartPP : public RapportRetraitsPartielsAncien {
 public:
  using RapportRetraitsPartielsAncien::RapportRetraitsPartielsAncien;
  const char* NomClasse() const override { return classe::Timp_RetPartPP; }

 protected:
  bool PrimeUnique() const override { return false; }
};

class Timp_RetPartPU : public RapportRetraitsPartielsAncien {
 public:
  using RapportRetraitsPartielsAncien::RapportRetraitsPartielsAncien;
  const char* NomClasse() const override { return classe::Timp_RetPartPU; }
  void ImprimeTexteArticle757B();

 protected:
  bool PrimeUnique() const override { return true; }
};

}  // namespace velmora
