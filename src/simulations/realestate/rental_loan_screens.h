// The money side of a rental study's entry window: purchase, works, the
// off-plan payment schedule, rents, up to three loans with their releases
// and deferrals, the backing contract of an in-fine loan, and the two
// read-only windows of a loan (its months, LSTAMORT; its contract's
// account, LSTADOS). Both modules' windows use them on the study in memory.
#pragma once

#include <string>

#include "simulations/realestate/rental_study_record.h"
#include "simulations/realestate/rental_year_tables.h"

namespace velmora {

inline constexpr const char* kMessageEmpruntTropLong =
    "ERREUR,La durée de l'emprunt, différé compris, ne peut dépasser 360 mois.";

// The loan buffers the windows compute into: those of the open module, or
// the windows' own outside a module.
BuffersEmpruntsEtude& BuffersEmpruntsEcran();

// Display: works fields by regime; amounts, works, payment schedule, rents.
void AfficheTravauxSelonRegime(RSimAcquisImmoNv& e);
void AfficheAcquisitionEtLoyers(RSimAcquisImmoNv& e);
// The three loans, then the backing contract of the loan shown.
void AfficheEmpruntsEtude();
// A loan's releases sorted by date and packed, the empty ones last with no
// share; a loan of kind 2 or 3 without any dated release is released whole
// on its date. Then the deferral that covers the releases.
void RangeDeblocages(REmpruntEtude& l);

// Read-back.
void LitMontantsAcquisition(RSimAcquisImmoNv& e);
void LitTravauxEtLoyers(RSimAcquisImmoNv& e);
void LitEmpruntsEtude();

// The loan windows' answers of an entry window, for the loan NUMEMPRUNT
// names: "AM1".."AM3" its schedule, "VIE" its contract read back and shown,
// "CPT" its contract's account. False for any other answer.
bool GereReponseEmprunt(const std::string& reponse);

// Loan k (1 to 3) of the study in memory.
void AfficheContratAdosse(int k);
void LitContratAdosse(int k);
void AfficheTableauEcheancesEmprunt(int k);
void AfficheTableauContratAdosse(int k);

}  // namespace velmora
