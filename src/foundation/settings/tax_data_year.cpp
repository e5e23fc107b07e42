#include "foundation/settings/tax_data_year.h"

#include "platform/clock.h"
#include "platform/ini_file.h"
#include "platform/settings.h"

namespace velmora {

namespace {
int AnneeDonneesLue(bool lue, int annee) {
  return lue && annee >= 1000 && annee <= 9999 ? annee : kAnneeDonneesFiscalesLivrees;
}
}  // namespace

int AnneeDonneesFiscales() {
  int annee = 0;
  const bool lue = RegistryReadInteger("Donnees", "AnneeFiscale", annee);
  return AnneeDonneesLue(lue, annee);
}

int AnneeDonneesFiscales(const IniDocument& registre) {
  int annee = 0;
  const bool lue = RegistryReadInteger(registre, "Donnees", "AnneeFiscale", annee);
  return AnneeDonneesLue(lue, annee);
}

std::string AnneeDonneesFiscalesTexte() { return std::to_string(AnneeDonneesFiscales()); }

bool AvisVersionPerimeeDu() { return AvisVersionPerimeeDu(AnneeDonneesFiscales()); }

bool AvisVersionPerimeeDu(int anneeDonnees) { return ClockNow().year > anneeDonnees + 1; }

std::string TexteAvisVersion() { return TexteAvisVersion(AnneeDonneesFiscales()); }

std::string TexteAvisVersion(int anneeDonnees) {
  return "Attention : Version " + std::to_string(anneeDonnees - 1);
}

}  // namespace velmora
