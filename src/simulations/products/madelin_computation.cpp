#include "simulations/products/madelin_computation.h"

#include <cmath>

#include "foundation/settings/rates.h"

namespace velmora {

namespace {

double CoefDeductionMadelin(const RMadelin& m) {
  return m.DeductionIntegrale == "O" ? 1.0 : DonneCoefMajorationRevenusCourant();
}

}  // namespace

PlanDeductible PlanMadelin(const RMadelin& m, const RMadelin* conjoint, int anneesConjoint) {
  PlanDeductible p;
  p.versement = m.Cotisations[0];
  p.tauxFrais = m.Taux[0];
  p.tauxIndexation = m.Taux[1];
  p.tauxRendement = m.Taux[2];
  p.tauxRevalorisation = m.Taux[3];
  p.tauxFraisPremier = m.Taux[4];
  p.tauxFraisGestion = m.Taux[5];
  p.tauxInflation = m.TauxInflation;
  p.exoneration = m.ExonerationPrelevements;
  p.codeReversion = static_cast<int>(std::lround(m.CodeReversion));
  p.codeTauxTechnique = static_cast<int>(std::lround(m.CodeTauxTechnique));
  p.coefDeduction = CoefDeductionMadelin(m);
  p.plafondIncidence = m.MargesDisponibles[0];
  if (conjoint != nullptr) {
    p.contratConjoint = true;
    p.cotisationConjoint = conjoint->Cotisations[0];
    p.coefDeductionConjoint = CoefDeductionMadelin(*conjoint);
    p.anneesConjoint = anneesConjoint;
  }
  return p;
}

}  // namespace velmora
