#include "foundation/settings/tax_data_year.h"

#include "platform/clock.h"
#include "platform/settings.h"

namespace velmora {

int AnneeDonneesFiscales() {
  int annee = 0;
  if (RegistryReadInteger("Donnees", "AnneeFiscale", annee) && annee >= 1000 && annee <= 9999)
    return annee;
  return kAnneeDonneesFiscalesLivrees;
}

std::string AnneeDonneesFiscalesTexte() { return std::to_string(AnneeDonneesFiscales()); }

bool AvisVersionPerimeeDu() { return ClockNow().year > AnneeDonneesFiscales() + 1; }

std::string TexteAvisVersion() {
  return "Attention : Version " + std::to_string(AnneeDonneesFiscales() - 1);
}

}  // namespace velmora
