// The provident projection ("IMPPROJP"): year by year until retirement, the
// capital the household would need, the capital wished, the death cover in
// place, the rest to guarantee and its cost, then a line chart of the needs
// and the covers.
#pragma once

#include <string>
#include <vector>

#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Tsimpression;

class Timp_ProjEvolPrev_V2 : public RapportProduit {
 public:
  Timp_ProjEvolPrev_V2(const std::string& codeDocument, const std::string& cleDossier,
                       const std::string& codeClient, std::vector<std::string>* signets,
                       RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEvolutionCapitalDeces();
};

// The one chapter, drawn on either layout's report.
void ImprimeEvolutionCapitalDecesPrevoyance(LayoutReport& rapport, bool ancienne);

// Whether the study names its insurer: not for the standard tariff, however
// it is spaced.
bool AssureurPrevoyanceCite(const std::string& assureur);

// The chart's points, one per yearly row: the need, the cumulated cover and
// the cover left without the professional ones; each labelled by the last
// two digits of the work year + the row's number.
std::vector<std::string> ScriptProjectionPrevoyance(const std::vector<LigneProduit>& lignes,
                                                    int anneeTravail, const Tsimpression& s);

}  // namespace velmora
