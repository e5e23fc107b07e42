// The takeover of a sole proprietorship taxed as BIC ("IMPSIMEI"): the
// buyer's situation and the financing, the BIC parameters year by year, the
// available budget, the loan's schedule and the detail of the calculations.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "reports/current/business/business_frame.h"

namespace velmora {

class Timp_ReprEI_V2 : public RapportAffaires {
 public:
  Timp_ReprEI_V2(const std::string& codeDocument, const std::string& cleDossier,
                 const std::string& codeClient, std::vector<std::string>* signets,
                 RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  void ImprimeEtude(const std::string& flags) override;
  void ImprimeInformationsGenerales();
  void ImprimeParametresBIC();
  void ImprimeSyntheseResultats();
  void ImprimeTableauAmortissement();
  void ImprimeDetailCalculs();

  // What the BIC parameters and the available budget chapters differ by.
  struct TableauAnnuel;

 private:
  void ImprimeTableauAnnuel(const TableauAnnuel& t);
  void ImprimeTableauBIC(Tsimpression& s, const std::vector<LigneAffaires>& annees);
  void ImprimeTableauCharges(Tsimpression& s, const std::vector<LigneAffaires>& annees);
  void ImprimeTableauChargesSociales(Tsimpression& s);
  // The heading before a table: on a new page headed by the chapter's title
  // when the position is beyond `seuil` mm, else after five line feeds.
  void TitreDetail(Tsimpression& s, float seuil, const std::string& titre,
                   const std::string& renvoi);
};

// A row of `nombre` cells, empty but those given (numbered from 1).
std::vector<std::string> CellulesPlacees(int nombre,
                                         const std::vector<std::pair<int, std::string>>& placees);

}  // namespace velmora
