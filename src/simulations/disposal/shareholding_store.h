// Loading a holding into the entry's work and storing it back with every row
// of the dossier that depends on it: incomes and social levies in REVENUS and
// IMPOTS, loans, the business debt and receivable, the rental-income
// statement, gifts, the list of the business's real estate.
#pragma once

#include <string>

#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// Whether the open dossier has a second person.
bool DossierEnCouple();

// The holding of that key (person digit "1", "2" or "3") into the work.
// mode "NEW": a holding being created, whose company code the PARTICIP buffer
// holds. Nothing is written: what the load finds to put right waits in the
// work for the store.
void ChargeParticipation(TravailParticipation& travail, const std::string& cle,
                         const std::string& mode);

// Stores both persons' records and keeps the linked rows in step, all in one
// store transaction. revenuFoncier: the real-estate income typed for a
// company outside corporate tax. False: the store refused a write, nothing
// was kept and the user was told.
bool EnregistreParticipation(TravailParticipation& travail, const std::string& cle,
                             const std::string& mode, float revenuFoncier);

// Stores the list of the business's real estate for the owner code (dossier
// in its first 8 characters) and points both persons' records at it.
bool EnregistreBiensImmobiliersEntreprise(TravailParticipation& travail,
                                          const std::string& proprietaire);

// The social levies on dividends of the work year: CSG on capital income,
// CRDS, solidarity levy and dividend withholding.
float TauxPrelevementsDividendes();

// The REVENUS rubric of a revenue type ("08001".."08007", others "40999").
std::string RubriqueRevenuParticipation(const std::string& typeRevenu);

}  // namespace velmora
