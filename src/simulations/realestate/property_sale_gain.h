// The gain tax of a stored property-sale study, worked from what the study
// holds as inputs: prices, fees, works, the acquisition date, the property
// tax and the loans still owed. The study's screens store these figures with
// the study; the print reads them back.
#pragma once

#include <string>

#include "simulations/disposal/property_sale_record.h"

namespace velmora {

// The sellers of a property by the holder digit of its key (character 9):
// "3", held by both partners (community or joint property), two sellers in
// equal shares; any other digit, one.
int CedantsBienCession(const std::string& cleBien);

// Sets the study's gain figures for a sale on `dateCession` (AAAAMMJJ): the
// fees counted (the actual ones, or the flat 7.5 % of the price when larger),
// the works (the actual ones, or the flat 15 % of the price when larger and
// the property held five years), the gross gain, the holding allowances and
// bases, the income tax, the levies, the surtax on each seller's share, their
// total, the net left to reinvest (the sale value less the taxes, the
// property tax, the housing tax, the capital still owed and the lender's
// charge for its early repayment, the "Cumul" the print lists) and, for a
// comparison study, the same amount placed. A gift is no sale for value: it
// owes no gain tax.
void CalculePlusValueCessionImmo(RSimCessImmo& s, const std::string& dateCession,
                                 double indemniteRemboursement = 0);

// The stored property-sale studies ("CESSIMMO") among those checked against
// the engines and written again by them: their gain figures, for a sale on
// the work date.
void EnregistreRecalculsCessionImmo();

}  // namespace velmora
