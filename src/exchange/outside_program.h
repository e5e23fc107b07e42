// The outside tax-return program. It is not installed here and never will
// be: this layer answers as the absent program (no version found, no
// library), so that the internal income-tax engine serves; it still makes
// the exchange folder and turns the program's version texts into campaign
// years.
#pragma once

#include <string>
#include <vector>

namespace velmora {

struct ROvd {
  int Statut = 0;  // 0 all right, 5 no exchange folder, 6 no program found
  std::vector<std::string> Programmes;  // "<year>=<executable>"
};
extern ROvd ParametresOvd;

inline constexpr int kOvdDossierImpossible = 5;
inline constexpr int kOvdAbsent = 6;

// Makes the exchange folder and looks for the program: none is ever found.
int LocaliseProgrammeOvd(ROvd& ovd, const std::string& repertoireTravail);
// The computation library: never loaded (null).
void* ChargeDllCalculOvd(const ROvd& ovd, int annee);
void LibereDllCalculOvd();

// "5.5.2.0" -> "05.05.02.00": each of the first four parts on two digits.
std::string NormaliseVersion(const std::string& version);
// The key "version" of section "DR" of that ini file, normalised; "" when
// the file does not exist.
std::string LitVersionIni(const std::string& fichier);
// The campaign year of a version; "2008" below the first known version.
std::string AnneeVersionOvd(const std::string& version);
// a <= b once both are normalised.
bool VersionAuPlus(const std::string& a, const std::string& b);

}  // namespace velmora
