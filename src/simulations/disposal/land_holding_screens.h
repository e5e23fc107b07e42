// The land holdings entry: the list of a client's professional-use land and
// the window of one holding, which keeps its income row (REVENUS "40004"),
// its property-tax row (IMPOTS "51003"), its loans, its gift rows, its
// rental-income statement and the IFI selection of rural land in step.
#pragma once

#include <string>

#include "simulations/disposal/land_holding_record.h"

namespace velmora {

// The client's professional-use land ("03100" and above); the key chosen or
// created, empty when left.
void ChoisitFoncierUsagePro(const std::string& client, std::string& cle);
// The holding's window in update mode; the key as the holding now stands
// (the holder may have changed).
void ModifieFoncier(std::string& cle);
// mode "NEW", "UPD" or "DST" (the deletion's confirmation only).
void SaisitFoncier(std::string& cle, const std::string& mode, std::string& reponse);
// A new holding of rubric "03100"; the key stays empty when left.
void CreeFoncierUsagePro(const std::string& client, std::string& cle);
// Reads the holding into the FONCIER buffer (a missing one leaves the buffer
// as the caller prepared it). Nothing is written.
TravailFoncier ChargeFoncier(const std::string& cle);
void AfficheFoncier(const std::string& cle);
void AfficheRendementFoncier();
// The window into the record, then the record and its linked rows in one
// transaction. False: nothing kept, the user told.
bool EnregistreFoncier(std::string& cle, const std::string& mode, TravailFoncier& travail);
// After the confirmation, the holding and every row that hangs on it go.
void SupprimeFoncier(const std::string& cle);

}  // namespace velmora
