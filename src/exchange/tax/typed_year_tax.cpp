#include "exchange/tax/typed_year_tax.h"

#include "exchange/tax/income_tax_engine.h"

namespace velmora {

void CalculeImpotAnneeSaisie(const std::string& client, const std::string& annee,
                             const ImpotAnneeSaisie& s) {
  ReinitialiseCalculImpot();
  RCalculImpot& c = CalculImpot;
  c.RevenuImposable = s.RevenuImposable;
  c.NombreParts = s.NombreParts;
  c.PartCSG = s.Prelevements;
  c.Reductions = s.Reductions;
  c.ImpotProportionnel = s.ImpotProportionnel;
  c.Imputations = s.Imputations;
  CalculeImpotBrutIR(client, annee);
  CalculeImpotNetIR(client, annee);
}

}  // namespace velmora
