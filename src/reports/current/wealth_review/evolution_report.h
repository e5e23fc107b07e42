// The estate evolution report (print code "IMPEVOL"): the client's current
// situation against a dated simulation, side by side: assets and
// liabilities with their net-position charts, income, charges and available
// budget, and the succession duties at each death.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

class Timp_evol1_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeComparatifBiens();
  void ImprimeComparatifBudgetaire();
  // choix: 0 both persons, 1 the partner only, 2 the client only.
  void ImprimeComparatifSuccessoral(int choix);

  bool EstCouple = false;
  std::string DateSimulee;       // AAAAMMJJ
  std::string DateSimuleeTexte;  // JJ-MM-AAAA

 private:
  // Header, mention, outline entry, title, then the first table's title.
  void OuvreComparatif(Tsimpression& s, const std::string& section, int numero,
                       const char* premierTableau);
  void ImprimeSuccessionPersonne(Tsimpression& s, int personne);
};

}  // namespace velmora
