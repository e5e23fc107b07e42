// The exit of a building from a company subject to corporate tax (print
// code "IMPSIMMIS"): three two-column tables of the study's labels and
// values (parameters, the split exit, the full-ownership exit).
#pragma once

#include <string>

#include "reports/current/tax_projection/building_exit_variants.h"
#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class TIMP_SIMMIS_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEtude();

  DesignationSortie Designation;

 protected:
  const VariantePied& VarianteDuPied() const override { return kPiedD; }
  std::string NomPiedMode1() const override {
    return Designation.prenomClient + " " + Designation.nomClient;
  }
};

}  // namespace velmora
