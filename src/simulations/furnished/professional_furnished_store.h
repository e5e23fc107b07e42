// The professional furnished letting study's tax on the program's engines:
// the self-employed contributions from the stored social-charges tables, the
// stored income-tax scales and the income-tax engine.
#pragma once

#include "simulations/furnished/professional_furnished_computation.h"

namespace velmora {

double CotisationsIndependantLMP(const RSimLMP& etude, double benefice, int annee);
// Tests put a stand-in for the contributions; nullptr puts the program's back.
void FixeCotisationsLMP(CotisationsLMP cotisations);

MoteursFiscauxLMP MoteursFiscauxLMPStandard();
void CalculeFiscaliteAnnuelleLMP(CalculLMP& calcul, const RSimLMP& etude, int passe);

}  // namespace velmora
