#include "reports/older/products/asset_budget_projection_report.h"

#include <array>

#include "document/style/style_printing.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "reports/common/chart_script.h"

namespace velmora {

namespace {

double SommeMontants(const std::array<double, 14>& z, size_t premier, size_t dernier) {
  double r = 0;
  for (size_t k = premier; k <= dernier; ++k) r += z[k];
  return r;
}

}  // namespace

void Timp_ProjBienBudg::ImprimeChapitres(const std::string&) {
  Foyer = LitFoyerProjection(CleInterfa);
  // The divider page and the three chapters print whatever the flags say.
  Drapeaux tous;
  tous.fill("O");
  ExecuteChapitresAnciens(
      tous,
      {{0, "Evolution du patrimoine", [this] { ImprimeEvolutionPatrimoine(); },
        TestDrapeau::Toujours},
       {0, "Evolution du budget", [this] { ImprimeEvolutionBudget(); }, TestDrapeau::Toujours},
       {0, "Hypothèse d'évolution du budget disponible",
        [this] { ImprimeHypotheseBudgetDisponible(); }, TestDrapeau::Toujours}},
      nullptr);
}

void Timp_ProjBienBudg::ImprimeEvolutionPatrimoine() {
  ImprimeEvolutionBiensProjection(*this, DispositionProjection::Ancienne);
}

void Timp_ProjBienBudg::ImprimeEvolutionBudget() {
  ImprimeEvolutionBudgetProjection(*this, Foyer, DispositionProjection::Ancienne);
}

std::vector<std::string> ScriptBudgetDisponibleAncien(const std::string& cle,
                                                      const FoyerProjection& foyer,
                                                      const Tsimpression& s) {
  const std::vector<std::array<double, 14>> annees =
      MontantsAnneesProjection(cle, kLigneProjectionBudget);
  const int annee = AnneeTravailProjection();
  ScriptGraphe g;
  DebutScriptBudgetDisponible(g, s);
  for (int n = 1; n <= foyer.DureeEtude; ++n) {
    std::array<double, 4> series{};
    std::string etiquette;
    if (static_cast<size_t>(n) <= annees.size()) {
      const std::array<double, 14>& z = annees[static_cast<size_t>(n - 1)];
      // Fields 1 to 6 are incomes (1 the estimated pensions), 7 to 13
      // expenses, 14 the desired pensions.
      const double revenus = SommeMontants(z, 0, 5);
      const double autres = SommeMontants(z, 1, 5);
      const double sorties = SommeMontants(z, 6, 12);
      // Each series carries its legend's values (the two middle ones were
      // swapped against their titles).
      series = {revenus - sorties, autres + z[13] - sorties, revenus, autres + z[13]};
      if (n % 2 == 1) etiquette = CopyFrom(FormateEntier(annee + n, 0), 3, 2);
      if (annee + n == foyer.AnneeRetraiteClient || annee + n == foyer.AnneeRetraiteConjoint)
        etiquette = "R";
    }
    for (int k = 1; k <= 4; ++k) g.Valeur(k, FormateReel(0, 0, series[static_cast<size_t>(k - 1)]));
    g.Etiquette(etiquette);
  }
  FinScriptBudgetDisponible(g);
  return g.Termine();
}

void Timp_ProjBienBudg::ImprimeHypotheseBudgetDisponible() {
  Tsimpression s(this);
  OuvertureChapitre o = OuvertureProjection("Hypothèse d'évolution du budget disponible", 4);
  o.style = "TEXTE2";
  o.lignesVides = 4;
  OuvreChapitre(s, o);
  FixeTaille(9);
  PlaceGraphe(*this, ScriptBudgetDisponibleAncien(CleInterfa, Foyer, s), 120, 70, 3, 25);
  FermeChapitre();
}

}  // namespace velmora
