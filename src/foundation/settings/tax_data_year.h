// The year of the legal tables the installation holds (the latest campaign
// of the income-tax scale and parameters), and the page headers' notice
// that tells the reader the tables are out of date.
#pragma once

#include <string>

namespace velmora {

class IniDocument;

// The year of the tables this program ships with.
inline constexpr int kAnneeDonneesFiscalesLivrees = 2026;

// registry.ini, section "Donnees", value "AnneeFiscale": the year of the
// tables installed; the shipped year when unset or not a year.
int AnneeDonneesFiscales();
// The same from the settings file already read.
int AnneeDonneesFiscales(const IniDocument& registre);
std::string AnneeDonneesFiscalesTexte();

// The notice is due once the clock's year is beyond the data year + 1.
bool AvisVersionPerimeeDu();
bool AvisVersionPerimeeDu(int anneeDonnees);
// "Attention : Version <data year - 1>".
std::string TexteAvisVersion();
std::string TexteAvisVersion(int anneeDonnees);

}  // namespace velmora
