// The gift and inheritance duties of one taxable event: the duties bracket by
// bracket, and the years over which earlier gifts are recalled.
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

// The 2011 reform, and the end of its transitional reduction.
inline constexpr const char* kReforme2011 = "20110730";
inline constexpr const char* kFinTransition2011 = "20120817";

// Years over which an earlier event is recalled into one of that date.
double PeriodeRappel(const std::string& date);

}  // namespace velmora
