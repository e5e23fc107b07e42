// The household's own yearly tax figures of a G53 study (the FISCAL columns),
// computed or cleared by the study's tax method before the investment is
// simulated.
#pragma once

#include "simulations/realestate/rental_study_record.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

// "1": the nine columns cleared (the marginal rate stands in for them);
// "2": each year of 1 to DUREE + 1 computed by the engine from the entered
// income, parts, reductions, flat-rate tax, credits and levies; "3": year 1
// from the household's return, the later years as year 1 with their own
// rental result in place of year 1's.
void RemplitTableauFiscalFoyer(RSimAcquisImmoNv& etude);

// The G52 module's twin. While `recalculImpotSans` is set the waiting window
// shows; "2" runs the household's return before year 1; "3" runs only then,
// every year through the return with the year's rental split in its boxes,
// and also fills columns 1 to 6 of the G52 tax table.
void RemplitTableauFiscalFoyerNv(RSimAcquisImmoNv& etude, TablesAnnuellesEtudeNv& tables,
                                 bool recalculImpotSans);

}  // namespace velmora
