// Section 1 of form 2042: salaries and managers' pay, pensions, alimony
// received and annuities by the owner's age when they started.
#pragma once

#include <string>

namespace velmora {

class Ovd2042;

void RemplitSalaires2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet);
void RemplitPensions2042(const std::string& client, const std::string& annee, int mode,
                         Ovd2042* objet);

}  // namespace velmora
