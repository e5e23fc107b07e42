// The print rows of a partnership associate's sale, of the business
// ("IMPSIMCFD") or of the partnership's shares ("IMPSIMCIR"): the options
// and client rows, the parameters of the sale, then each selling person's
// shares.
#pragma once

#include <string>

#include "simulations/disposal/partnership_sale_record.h"
#include "simulations/disposal/share_sale_rows.h"

namespace velmora {

// The entries of the two print codes. An empty job key asks for a new one;
// a key that names no study of the open dossier writes and deletes nothing
// and tells the user.
void PrepareImpSimCFD(const std::string& cleSimulation, const std::string& cleImpression,
                      SaisieParticipationCession saisie = SaisieParticipationCession::Lot);
void PrepareImpSimCIR(const std::string& cleSimulation, const std::string& cleImpression,
                      SaisieParticipationCession saisie = SaisieParticipationCession::Lot);

// The associate's activity in the company: 0 he works in it, 1 he does not.
// The business study has no such field and counts him as working.
int TypeCessionAssocie(const RSimCessionAssocie& s, const DispositionCessionAssocie& d);

}  // namespace velmora
