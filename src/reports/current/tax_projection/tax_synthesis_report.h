// The tax synthesis of a household (print code "IMPSYFI"): a divider page,
// then one chapter with the income tax, the IFI and the inheritance duties
// of each order of death, with the sentences on the household's marriage,
// children and the spouse's advantages.
#pragma once

#include <string>

#include "reports/current/tax_projection/tax_projection_frame.h"

namespace velmora {

class Timp_SynthFisc_V2 : public TaxProjectionReport {
 public:
  using TaxProjectionReport::TaxProjectionReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeSynthese();

  // The dossier's chapter choice, blanks removed: characters 1, 2, 3 "O"
  // for the income-tax, IFI and inheritance sections.
  std::string ChoixChapitres;

 private:
  void SectionImpotRevenu(Tsimpression& s);
  void SectionIFI(Tsimpression& s);
  void SectionSuccession(Tsimpression& s);
  // The household's sentence: civility, status, regime and clauses, children.
  std::string PhraseMenage();
  // One table of duties with its total.
  void TableauDroits(Tsimpression& s, const char* code);
};

}  // namespace velmora
