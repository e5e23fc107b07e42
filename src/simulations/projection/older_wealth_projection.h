// The older wealth projection of a household: eleven asset and liability
// classes stored in the dossier as "TABCYCLE1" rows, one of current values
// and one of coefficients per projected year.
#pragma once

#include <string>

namespace velmora {

inline constexpr int kSeriesProjectionBiens = 11;

// Adds to total the household's current value in the file: each record not
// sold, its donation rows brought up to date, at the share the household
// keeps after donations; a periodic-premium contract counts its value at 74.
void CumuleValeurActuelle(const std::string& fichier, const std::string& dossier, double& total);

// Projects the wealth of the dossier's household and writes its rows once per
// state of the dossier (CLIENT indicator 5). A length outside 1 to 40 is
// refused with kMessageDureeProjection and writes nothing.
// `meme`: runs even when the indicator says the rows are up to date.
void CalculeProjectionBiens(const std::string& dossier, bool meme = false);

}  // namespace velmora
