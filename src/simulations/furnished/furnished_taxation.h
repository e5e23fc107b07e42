// The furnished-rental study's yearly taxation, run twice: pass 0 on the
// household's existing activity alone, then, once the investment's flows are
// added, pass 1 on both, which adds the year's reduction (Censi-Bouvard or
// the completion year's) and the investment's effect on the income tax and
// the social levies.
#pragma once

#include "simulations/furnished/furnished_flows.h"
#include "simulations/furnished/furnished_record.h"

namespace velmora {

// The Censi-Bouvard rate of an acquisition year: 25 % in 2009 and 2010, 18 %
// in 2011, 11 % from 2012 to 2022, none after the scheme's end.
double TauxReductionCensiBouvard(int anneeAcquisition);

// The reduction of study year y of a non-professional letting with the
// investment: 5 % of the capped cost price in the completion year when the
// study asks for it, and the Censi-Bouvard share in each of the nine years
// from completion.
double ReductionAnneeNBIC(const CalculNBIC& calcul, const RSimNLMP& etude, int y);

// The social levies on the additional income of a calendar year: CSG, CRDS
// and solidarity levy on capital income of that year.
double TauxPrelevementsSociauxNBIC(int annee);

// Fills the pass's columns of calcul's tables for study years 1 to DUREE + 1
// from calcul.Activite (pass 1 also from calcul.Investissement): the pass
// starts from what the record carries into the study. Pass 0 clears the
// tables first. In year 1 the household's return is loaded for the outside
// computation when `recalcul` is set; the flag is cleared at the end.
void CalculeFiscaliteAnnuelleNBIC(CalculNBIC& calcul, const RSimNLMP& etude, int passe,
                                  bool& recalcul);

}  // namespace velmora
