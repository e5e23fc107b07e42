// The life-annuity studies of a life-insurance contract, fed by periodic
// premiums or one single premium: the saving phase, the annuity year by year
// and the article 158.6 text. The chapters are written once; each twin
// chooses its column of the table of differences, the older twins their layout.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

struct VarianteRenteViagere;

class RapportRenteViagere : public RapportProduit {
 public:
  RapportRenteViagere(bool primeUnique, const std::string& codeDocument,
                      const std::string& cleDossier, const std::string& codeClient,
                      std::vector<std::string>* signets, RichTextBlock* rich, Trtf_parseur* rtf,
                      ReportCanvas* canevas);

  void ImprimePhaseEpargne();
  void ImprimeEvolutionRente();
  void ImprimeArticle158();

  // The annuity table holds at most this many years.
  static constexpr size_t kAnneesRenteMax = 30;

 private:
  const VarianteRenteViagere& v_;
};

// The chapters, drawn on either layout's report.
void ImprimePhaseEpargneRente(LayoutReport& rapport, bool primeUnique, bool ancienne);
void ImprimeEvolutionRenteViagere(LayoutReport& rapport, bool primeUnique, bool ancienne);
void ImprimeArticle158Rente(LayoutReport& rapport, bool primeUnique);

// The rate text of a technical-rate code: 1 "0" (its own sentences), 2 to 8
// "0.50" to "3.50", anything else empty.
std::string TexteTauxTechnique(int code);

}  // namespace velmora
