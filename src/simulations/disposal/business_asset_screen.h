// The single-page entry of every holding that is not company shares:
// business goodwill, clientele, partner accounts, other holdings. A partner
// account keeps beside it its yearly interest in REVENUS and its withholding
// tax in IMPOTS.
#pragma once

#include <string>

#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// The window "SAIPARTI" on the holding: "ESC" when left, "TF0" when stored.
void SaisitAutreParticipation(const std::string& cle, const std::string& action,
                              std::string& reponse);

// The holding of exactly that key, or the record as the PARTICIP buffer held
// it when the file has none (a holding being created).
void ChargeAutreParticipation(RParticip& holding, const std::string& cle);
void AfficheAutreParticipation(RParticip& holding, const std::string& cle);
// The window into the record, then the record, its income and tax rows and
// the IFI selection in one transaction. False: nothing kept, the user told.
bool EnregistreAutreParticipation(RParticip& holding, const RParticip& initiale,
                                  const std::string& cle, const std::string& action);

// Whether a rubric is a partner account ("60003", "60004").
bool EstCompteAssocie(const std::string& rubrique);

}  // namespace velmora
