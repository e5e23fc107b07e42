// The older exit of a building from a company subject to corporate tax
// ("IMPSIMMIS"): the twin of TIMP_SIMMIS_V2, every label written printed,
// the Talmo bands in that edition only.
#pragma once

#include <string>

#include "reports/common/older_frame.h"
#include "reports/current/tax_projection/building_exit_variants.h"
#include "wizard/report_class_list.h"

namespace velmora {

class TIMP_SIMMIS : public OlderLayoutReport {
 public:
  using OlderLayoutReport::OlderLayoutReport;

  const char* NomClasse() const override { return classe::TIMP_SIMMIS; }
  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEtude();

  DesignationSortie Designation;

 protected:
  std::string NomPiedMode1() const override {
    return Designation.prenomClient + " " + Designation.nomClient;
  }
};

}  // namespace velmora
