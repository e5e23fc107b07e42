// The entry window VELMORABIC of a furnished-rental study: every field,
// list and table filled from the study in memory, with the corrections that
// make a stored or new study consistent; and the loans tab's windows (the
// backing contract, the monthly schedule, the contract's account).
#pragma once

#include <string>

namespace velmora {

// The LMNP depreciation notice was shown since the list last ran.
extern bool NoticeLMNPAffichee;

void AfficheSimNBIC(const std::string& cle);

// Loan n (1 to 3) of the open study.
void AfficheContratAdossement(int n);
void LitContratAdossement(int n);
void AfficheEcheancierEmprunt(int n);
void AfficheCompteAdossement(int n);

}  // namespace velmora
