// The provident chapter of the wealth review ("IMPPREVO"): for the client
// and, in a couple, the partner, the income at stake, the capital needed on
// death, the seven guarantee kinds and two charts comparing the covers.
#pragma once

#include <string>
#include <vector>

#include "reports/common/retirement_variants.h"
#include "reports/current/products/product_report_frame.h"

namespace velmora {

class Tsimpression;

// The provident chapter of one person, drawn on a report of either layout
// with that layout's row.
class ChapitresPrevoyance {
 public:
  ChapitresPrevoyance(LayoutReport& rapport, const VariantePrevoyance& variante)
      : r_(rapport), v_(variante) {}

  // The person's CLIENT code: its 9th character ("1" or "2") chooses the
  // rows; `numero` the outline entry's last part.
  void ImprimePrevoyance(const std::string& codePersonne, int numero);

 private:
  // The risk rows on the lines the layout gives them (at most seven).
  std::vector<LigneProduit> RisquesPlaces(const std::string& code) const;

  LayoutReport& r_;
  const VariantePrevoyance& v_;
};

class Timp_prevo_V2 : public RapportProduit {
 public:
  Timp_prevo_V2(const std::string& codeDocument, const std::string& cleDossier,
                const std::string& codeClient, std::vector<std::string>* signets,
                RichTextBlock* rich, Trtf_parseur* rtf, ReportCanvas* canevas);

  // Each person's chapter, numbered by the driver.
  void ImprimePrevoyanceClient();
  void ImprimePrevoyanceConjoint();

  ChapitresPrevoyance Chapitres{*this, kPrevoyanceActuelle};
};

// The sentence of the income lost on an immediate death (`annees` years of
// activity), empty when there is no such loss.
std::string PhrasePertePrevoyance(int perte, int annees);

// One of the two bar charts: guarantee kinds premier..dernier (1 to 7) of
// the person's table rows, by kind; `largeur` the chart's width in mm.
std::vector<std::string> ScriptGaranties(const std::vector<LigneProduit>& lignes, int premier,
                                         int dernier, int largeur, const Tsimpression& s);

}  // namespace velmora
