// The gift and inheritance duties of the heirs of one deceased: each heir's
// gifts and the succession as dated taxable events, the recall of earlier
// gifts, the transitional reduction of the 2011 reform, and the duties
// bracket by bracket, stored in DONATION, SUCCRESE and CLIPART.
#pragma once

#include <string>

#include "simulations/succession/scales_computation.h"

namespace velmora {

// One taxable event of an heir: a gift in one dismemberment, or the
// succession itself (empty CleDonation).
struct EvenementTaxable {
  std::string Date;
  std::string Code;         // gift category
  std::string CleDonation;  // CODDON of the gift
  TranchesDroits Tranches;  // after the computation: what the event used
  float Taxable = 0;
  float Credit = 0;  // family reduction; after the computation: the part used
  float Droits = 0;
  std::string Demembrement;  // "US", "NP", "PP" for a gift
};

// Duties of a taxable amount over the eight slots, which are replaced by the
// widths used, as the credit is by the part used. Never below 0.
double CalculeDroitsTranches(TranchesDroits& tranches, float& credit, float taxable);

// Duties of one heir (key of 13): its gifts, and with mode "S" the
// succession. Leaves the heir's row in the SUCCRESE buffer.
void CalculeDroitsHeritier(const std::string& mode, const std::string& cle);

// Duties of every heir of the deceased (person code of 9), the global
// allowance, the spouse's net transmission and the total in CLIPART. A scale
// the slots cannot hold stores nothing.
void CalculeDroitsSuccession(const std::string& code);

}  // namespace velmora
