// Storing a share-sale study: the simulation and its two companions are
// written back to PRODUITS together, or not at all.
#pragma once

#include <string>

#include "simulations/disposal/share_sale_record.h"

namespace velmora {

// The answer says what happens to the stored records of the key:
// - empty: the simulation and its companions are deleted, nothing stored;
// - "DST": deleted without recomputing; with the setting
//   [Disposals] KeepDeletedCopies=1 they are kept as deleted copies
//   ("SUPCES00", "SUPREINV", "SUPVALAC") stamped with the work date,
//   otherwise stored again as they stand;
// - any other ("UPD"): recomputed, then stored in place of the old ones.
// False, the old records kept and the user told, when the store failed.
bool EnregistreSimulationCession(ShareSaleStudy& etude, const std::string& cle,
                                 const std::string& reponse);

// One companion under its key, with the same answers; inside the caller's
// group when one is open.
void EnregistreTableReinvestissement(ShareSaleStudy& etude, const std::string& cle,
                                     const std::string& reponse);
void EnregistreDetailValeurs(ShareSaleStudy& etude, const std::string& cle,
                             const std::string& reponse);

// Whether deleted studies are kept as deleted copies.
bool ConserveCopiesSupprimeesCession();

}  // namespace velmora
