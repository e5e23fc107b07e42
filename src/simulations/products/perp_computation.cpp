#include "simulations/products/perp_computation.h"

#include <cmath>

namespace velmora {

PlanDeductible PlanPERP(const RSimPERP& s) {
  PlanDeductible p;
  p.versement = s.Versement.Get();
  p.tauxFrais = s.TauxFrais.Get();
  p.tauxFraisPremier = s.TauxFraisPrecomptes.Get();
  p.tauxIndexation = s.TauxIndexation.Get();
  p.tauxRendement = s.TauxRendement.Get();
  p.tauxFraisGestion = s.TauxFraisGestion.Get();
  p.tauxInflation = s.TauxInflation.Get();
  p.tauxRevalorisation = s.TauxRevalorisation.Get();
  p.exoneration = s.UnitesDeCompte.Get();
  p.codeReversion = static_cast<int>(std::lround(s.CodeReversion.Get()));
  p.codeTauxTechnique = static_cast<int>(std::lround(s.CodeTauxTechnique.Get()));
  p.coefDeduction = s.Deduction80.Get() == "O" ? 0.8 : 1.0;
  p.modeMarginal = s.CalculImpotComplet == 0;
  p.tauxMarginalSaisi = s.TauxMarginal.Get();
  p.plafondIncidence = std::fabs(static_cast<double>(s.CotisationMaxSalarie.Get()) -
                                 s.CotisationMaxNonSalarie.Get());
  return p;
}

}  // namespace velmora
