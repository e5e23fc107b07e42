// Free payments ending in a life annuity ("IMPVLIBRV", document code
// "IMPVLIB"): the payment years, the annuities and the article 158.6 text.
#pragma once

#include <string>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Timp_VerLibRtViag_V2 : public RapportProduit {
 public:
  Timp_VerLibRtViag_V2(const std::string& codeDocument, const std::string& cleDossier,
                       const std::string& codeClient, std::vector<std::string>* signets,
                       RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeVersementsLibres();
  void ImprimeRentesViageres();
  void ImprimeArticle158();

  // Both tables hold at most this many years.
  static constexpr size_t kAnneesVersLibRenteMax = 99;
};

// The study's three chapters, drawn on either layout's report.
void ImprimeVersementsLibresRente(LayoutReport& rapport, bool ancienne);
void ImprimeRentesViageresVersLib(LayoutReport& rapport, bool ancienne);
void ImprimeArticle158VersLib(LayoutReport& rapport);

// The sentence on the technical rate under the annuity table: its code (1 to
// 8) against the yearly revaluation (in percent); empty when the annuity is
// not revalued beyond the technical rate. The two layouts number the rates
// in opposite orders (codes 2 to 8: 0.5 % up, or 3.5 % down in the older).
std::string PhraseTauxTechniqueVersLib(int code, double revalorisation, bool ancienne = false);

}  // namespace velmora
