// The household's real estate for its own use (IMMOBUSA): the entry screen
// of one property with everything its save keeps in step (its property- and
// housing-tax rows, its loans, its gift rows, its IFI selection), the
// entries that create, change or delete one, the list of the properties used
// for a profession, and the refresh of a business's real-estate table.
#pragma once

#include <string>

#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// The list of professional-use properties holds at most this many.
inline constexpr int kMaxImmobiliersUsageListe = 100;

// Reads the property into the IMMOBUSA buffer; a property not stored leaves
// the buffer as the caller prepared it. Sets the loan flag from the loans
// linked to it and the blank flags to "N".
void ChargeImmobilierUsage(const std::string& cle);
// The buffer on "SAIIMUSA.WDW".
void AfficheImmobilierUsage(const std::string& cle);
// The window into the record, then the record and every linked row in one
// transaction; mode "NEW" adds. False: nothing kept, the user told.
bool EnregistreImmobilierUsage(const std::string& cle, const std::string& mode);
// The entry screen: mode "NEW", "UPD" or "DST" (the deletion's confirmation
// only); the answer that closed it.
void SaisitImmobilierUsage(const std::string& cle, const std::string& mode,
                           std::string& codeRetour);
// A new professional-use property of the client; the key as stored, empty
// when left.
void CreeImmobilierUsagePro(const std::string& codeClient, std::string& cle);
// The screen in update mode; the key as the property now stands (its holder
// may have changed).
void ModifieImmobilierUsage(std::string& cle);
// After the confirmation, the property and every row that hangs on it go.
void SupprimeImmobilierUsage(const std::string& cle);
// The household's professional-use properties; the key chosen, empty when
// left.
void ChoisitImmobilierUsagePro(const std::string& codeClient, std::string& cle);
// The business's real-estate entries refreshed from the property and land
// records: duplicates emptied, the rest moved up, depreciation to date.
void ActualiseBiensImmobiliersEntreprise(RBiensImmobiliersEntreprise& biens);
// The years a building has been depreciated from its acquisition (AAAAMMJJ)
// to the date, pro rata temporis: months of 30 days, years of 360
// (1 July 2014 to 1 January 2025: 10.5).
double AnneesAmortissement(const std::string& acquisition, const std::string& date);

// Offers the screens to the business real-estate tab.
void EnregistreServicesImmobilierUsage();

}  // namespace velmora
