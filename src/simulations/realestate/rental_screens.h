// The rental study's entry windows: the G53 window VELMORARF and the G52
// module's two entry windows SAIIMMO1 and SAIIMMO2 show the study in memory
// and read it back. The two modules share every step; what the G52 module
// leaves out (the options of the newer regimes) is a switch of the steps.
#pragma once

#include <memory>
#include <string>

#include "simulations/realestate/rental_print_job.h"
#include "simulations/realestate/rental_study_record.h"

namespace velmora {

// The last whole computation run from a window (null before the first):
// the G53 window's computed tables and the G52 results window read it.
extern std::unique_ptr<CalculImpressionEtude> CalculEcranEtude;
void OublieCalculEcranEtude();

// Which part of the study a window shows or reads back.
enum class PartieSaisie {
  Etude,      // G53: the whole study on one window
  SaisieNv1,  // G52, first window: regime, acquisition, works, rents, loans
  SaisieNv2,  // G52, second window: the household's tax situation
};

// Shows the study in memory on the open window, bringing stored values to
// their defaults on the way (the record changes). `cle` is the study key.
void AfficheSimAcquisImmoRF(const std::string& cle);
void AfficheSaisieImmoNv1(const std::string& cle);
void AfficheSaisieImmoNv2(const std::string& cle);
void AfficheSaisieEtude(PartieSaisie partie);

// Reads the open window back into the study in memory. A duration outside 1
// to 30 or a completion outside the study is refused with an error box and
// the field keeps its last valid value; a loan longer than its 360-month
// schedule likewise.
void LitSaisieEtude(PartieSaisie partie);

// The ceiling of the reductions' investment base: 0 (rounded) gives the
// loaded year's ceiling, a value above it is cut to it.
float NormalisePlafondReduction(float plafond);
// A family-quotient share as entered: at least 1, in quarters unless a
// multiple of a half.
float NormaliseParts(float parts);

// For a study whose tax mode is "3": the household's other rental income,
// interest, charges, ceilings and carried deficits rebuilt from the
// dossier's rental properties and loans, year by year.
void ImporteSituationFonciereDossier();

}  // namespace velmora
