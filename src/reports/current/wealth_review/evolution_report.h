// The estate evolution report (print code "IMPEVOL"): the client's current
// situation against a dated simulation, side by side: assets and
// liabilities with their net-position charts, income, charges and available
// budget, and the succession duties at each death.
#pragma once

#include <functional>
#include <string>

#include "reports/current/wealth_review/review_frame.h"

namespace velmora {

// The situations the report compares, as its divider reads them.
struct SituationEvolution {
  bool couple = false;
  std::string civilite;  // the client's civility code ("1": a man)
  std::string date;      // AAAAMMJJ of the simulated situation
  std::string texte;     // JJ-MM-AAAA
};

class Timp_evol1_V2 : public WealthReviewReport {
 public:
  using WealthReviewReport::WealthReviewReport;

  void ImprimeChapitres(const std::string& flags) override;
  void ImprimeIntercalaire(const Drapeaux& drapeaux);
  void ImprimeComparatifBiens();
  void ImprimeComparatifBudgetaire();
  // choix: 0 both persons, 1 the partner only, 2 the client only.
  void ImprimeComparatifSuccessoral(int choix);

  SituationEvolution Situation;
};

// What both layouts' classes share: the driver over their own chapters, the
// divider, and each chapter's body with its layout's row.
struct VarianteEvolution;
struct ChapitresEvolution {
  std::function<void(const LayoutReport::Drapeaux&)> intercalaire;
  std::function<void()> biens, budget;
  std::function<void(int choix)> succession;
};
// The flags given, or the option row's with the partner's succession asked
// for as well; the divider always (it reads the situations), then the
// comparisons chosen, the succession with its choice of persons.
void PiloteEvolution(LayoutReport& r, const std::string& flags, const ChapitresEvolution& c);
SituationEvolution IntercalaireEvolution(LayoutReport& r, const LayoutReport::Drapeaux& d);
void CorpsComparatifBiens(LayoutReport& r, const SituationEvolution& x, const VarianteEvolution& v);
void CorpsComparatifBudgetaire(LayoutReport& r, const SituationEvolution& x,
                               const VarianteEvolution& v);
void CorpsComparatifSuccessoral(LayoutReport& r, const SituationEvolution& x, int choix,
                                const VarianteEvolution& v);

}  // namespace velmora
