// The walk over the household's rental properties that closes the form-2042
// fill: it leaves the income-tax parameters of the year loaded, which the
// rental simulations rely on, and sets no box.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

// A year that is no whole number takes the work year; one before 1994, 1994.
void CumuleReductionsImmoRapport(const std::string& client, const std::string& annee, int mode,
                                 Ovd2042* objet);

// The year the walk loads the parameters of.
std::string AnneeReductionsImmoRapport(const std::string& annee);

}  // namespace velmora
