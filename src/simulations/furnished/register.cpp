#include "simulations/furnished/register.h"

#include "simulations/furnished/company_property_split.h"
#include "wizard/collect/producer_table.h"

namespace velmora {

void RegisterFurnishedProducers() {
  EnregistreProducteur("EcritEnteteImpSimMIS", [](AppelProducteur& a) {
    EcritEnteteImpSimMIS(a.cle, a.cleImpression);
  });
  EnregistreProducteur("EcritEtudeSimMIS", [](AppelProducteur& a) {
    EcritEtudeSimMIS(a.cle, a.cleImpression);
  });
}

}  // namespace velmora
