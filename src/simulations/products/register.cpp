#include "simulations/products/register.h"

#include "simulations/products/capital_products_rows.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_stored_values.h"
#include "wizard/collect/producer_list.h"

namespace velmora {
namespace appel_producteur {

// The free-payments annuity study is kept by its header for its sections:
// nothing to make or free around the batch.
void AllocateFreePaymentsAnnuityStudy(AppelProducteur&) {}
void ReleaseFreePaymentsAnnuityStudy(AppelProducteur&) {}

// The deferred-payment window writes under the job key alone.
void CollecteImpPdiff(AppelProducteur& a) { ImprimePaiementDiffere(a.cleImpression); }

}  // namespace appel_producteur

void RegisterProductProducers() {
  EnregistreValeursEtudesProduits();
  VELMORA_PRODUCTEURS_PRODUITS(VELMORA_ENREGISTRE_PRODUCTEUR)
}

}  // namespace velmora
