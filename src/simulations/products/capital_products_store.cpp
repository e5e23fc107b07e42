#include "simulations/products/capital_products_store.h"

#include "foundation/text/positions.h"

namespace velmora {

TarifAssureur TarifDuProduit(const RSimPrimeUnique& r) {
  return LitTarifAssureur(AssureurDuProduit(r), CodeTarifDuProduit(r));
}

TarifAssureur TarifDuCapitalDeces(const RSimCapitalDeces& r) {
  return LitTarifAssureur(r.Assureur.Get(),
                          CopyFrom(r.CodeProduit.Get() + r.CodeGarantie.Get(), 1, 9));
}

double TarifProduit(const RSimPrimeUnique& r, float age, float montant) {
  return TarifProduit(TarifDuProduit(r), age, montant);
}

bool CalculeProduitCapital(ProduitCapital p, RSimPrimeUnique& r, const ContexteProduit& contexte,
                           TableProduitCapital& t, std::string* message) {
  return CalculeProduitCapital(p, r, contexte, TarifDuProduit(r), t, message);
}

bool CalculePrimesCapitalDeces(RSimCapitalDeces& r, std::string* message) {
  return CalculePrimesCapitalDeces(r, TarifDuCapitalDeces(r), message);
}

}  // namespace velmora
