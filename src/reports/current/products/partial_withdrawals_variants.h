// The partial-withdrawal studies of a life-insurance contract, periodic or
// single premium: the saving phase, the withdrawals in current and constant
// money and the article 757 B text. The chapters are written once; each twin
// chooses its column of the table of differences, the older twins their layout.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

struct VarianteRetraitsPartiels;

class RapportRetraitsPartiels : public RapportProduit {
 public:
  RapportRetraitsPartiels(bool primeUnique, const std::string& codeDocument,
                          const std::string& cleDossier, const std::string& codeClient,
                          std::vector<std::string>* signets, RichTextBlock* rich,
                          Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimePhaseCapitalisation();
  void ImprimeRetraitsCourants() { ImprimeRetraits(true); }
  void ImprimeRetraitsConstants() { ImprimeRetraits(false); }
  void ImprimeArticle757B();

 private:
  void ImprimeRetraits(bool courants);

  const VarianteRetraitsPartiels& v_;
};

// The chapters, drawn on either layout's report.
void ImprimePhaseCapitalisationRetraits(LayoutReport& rapport, bool primeUnique, bool ancienne);
void ImprimeRetraitsPartiels(LayoutReport& rapport, bool primeUnique, bool courants,
                             bool ancienne);
void ImprimeArticle757BRetraits(LayoutReport& rapport, bool ancienne);

// The client's age in whole years at the work date; -1 when the client's
// record or its birth date is missing.
int AgeClientEtude();

}  // namespace velmora
