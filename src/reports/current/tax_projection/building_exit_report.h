// The exit of a building from a company subject to corporate tax (print
// code "IMPSIMMIS"): three two-column tables of the study's labels and
// values (parameters, the split exit, the full-ownership exit).
#pragma once

#include <string>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class TIMP_SIMMIS_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  // Lines a table holds; the rows beyond are reported, not printed.
  static constexpr int kLignesTableau = 20;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEtude();

  std::string NomClient;
  std::string PrenomClient;
  // 1 the client alone, 2 the partner alone, otherwise both.
  int16_t ChoixDesignation = 0;

 protected:
  const VariantePied& VarianteDuPied() const override { return kPiedD; }
  std::string NomPiedMode1() const override { return PrenomClient + " " + NomClient; }

 private:
  void ImprimeTableau(Tsimpression& s, int numero, const char* titre);
};

}  // namespace velmora
