// The estate evolution report as the OkapiWealthCo edition prints it: the
// present situation beside a dated simulation, element by element and by
// owner.
#pragma once

#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

// How the household holds its common goods: "IND" (undivided: regime
// "30005" or a civil partnership), "COM", or "" when the dossier has no
// common record. The CLIENT buffer is left on the record it held.
std::string DonneNatureBiensCommuns(const std::string& codeDossier);

// The edition's chart colours ("$" and eight hexadecimal digits), [0..7].
extern const char* const CouleursGraphesEvolution[8];

class Tlegende;
// The budget charts' shared legend: income, charges, available budget and
// savings potential in the chart colours.
Tlegende LegendeBudgetEvolution();

class TImp_EvolOKW_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeEvolutionActif();
  void ImprimeEvolutionRepartition();
  void ImprimeEvolutionSynthese();
  void ImprimeEvolutionRevenus();
  void ImprimeEvolutionCharges();
  void ImprimeEvolutionBudget();
};

// The chapters' bodies and the divider, shared with the older layout's twin.
struct VarianteEvolutionOkw;
void IntercalaireEvolutionOkw(LayoutReport& r, const LayoutReport::Drapeaux& d,
                              const VarianteEvolutionOkw& v);
void CorpsEvolutionActif(LayoutReport& r, const VarianteEvolutionOkw& v);
void CorpsEvolutionRepartition(LayoutReport& r, const VarianteEvolutionOkw& v);
void CorpsEvolutionSynthese(LayoutReport& r, const VarianteEvolutionOkw& v);
void CorpsEvolutionRevenus(LayoutReport& r, const VarianteEvolutionOkw& v);
void CorpsEvolutionCharges(LayoutReport& r, const VarianteEvolutionOkw& v);
void CorpsEvolutionBudget(LayoutReport& r, const VarianteEvolutionOkw& v);

}  // namespace velmora
