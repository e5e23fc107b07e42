// The study of an individual retirement savings plan of the newer kind
// ("IMPNEWPER"): its parameters and notices, the savings phase year by year,
// and the exit, in capital fractions or as a life annuity.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_SimNewPER_V2 : public RapportProduit {
 public:
  Timp_SimNewPER_V2(const std::string& codeDocument, const std::string& cleDossier,
                    const std::string& codeClient, std::vector<std::string>* signets,
                    RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeParametrage();
  void ImprimePhaseEpargne();
  void ImprimeSortie();

 private:
  // Cell 0 of the parameter row of that number (1: the code's first row).
  std::string Parametre(int numero) const;
  // The contributions are deducted unless the tax option is exactly "1".
  bool CotisationsDeduites() const { return Parametre(14) != "1"; }
  // An annuity exit when the exit type starts with "1".
  bool SortieEnRente() const { return Parametre(17).substr(0, 1) == "1"; }
};

}  // namespace velmora
