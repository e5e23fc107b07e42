// The older life-insurance studies paid out in capital at their term,
// periodic premiums ("IMPPPCT") or one single premium ("IMPPUCT"): the twins
// of Timp_SortCapPP_V2 and Timp_SortCapPU_V2, one chapter each.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "wizard/report_class_list.h"

namespace velmora {

class RapportSortieCapitalAncien : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeEvolutionCompte();

 protected:
  virtual bool PrimeUnique() const = 0;
};

class Timp_SortCapPP : public RapportSortieCapitalAncien {
 public:
  using RapportSortieCapitalAncien::RapportSortieCapitalAncien;
  const char* NomClasse() const override { return classe::Timp_SortCapPP; }

 protected:
  bool PrimeUnique() const override { return false; }
};

class Timp_SortCapPU : public RapportSortieCapitalAncien {
 public:
  using RapportSortieCapitalAncien::RapportSortieCapitalAncien;
  const char* NomClasse() const override { return classe::Timp_SortCapPU; }

 protected:
  bool PrimeUnique() const override { return true; }
};

}  // namespace velmora
