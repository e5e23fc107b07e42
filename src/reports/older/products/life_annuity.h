// The older life-annuity studies, periodic premiums ("IMPPPRV") or one single
// premium ("IMPPURV"): the twins of Timp_RenViagPP_V2 and Timp_RenViagPU_V2,
// their three chapters each on its own field.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class RapportRenteViagereAncien : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimePhaseEpargne();
  void ImprimeEvolutionRenteViagere();
  void ImprimeTexteArticle158();

 protected:
  virtual bool PrimeUnique() const = 0;
};

class Timp_RenViagPP : public RapportRenteViagereAncien {
 public:
  using RapportRenteViagereAncien::RapportRenteViagereAncien;
  const char* NomClasse() const override { return classe::Timp_RenViagPP; }

 protected:
  bool PrimeUnique() const override { return false; }
};

class Timp_RenViagPU : public RapportRenteViagereAncien {
 public:
  using RapportRenteViagereAncien::RapportRenteViagereAncien;
  const char* NomClasse() const override { return classe::Timp_RenViagPU; }

 protected:
  bool PrimeUnique() const override { return true; }
};

}  // namespace velmora
