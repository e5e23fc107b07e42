// The shareholdings entry: the loop that runs a holding's screen until it is
// validated or left, and the company-shares window "saipart2" with its five
// tabs (general information, income, loans, transmission, business real
// estate), on which both persons' parts of a holding are entered at once.
#pragma once

#include <string>

#include "simulations/disposal/shareholding_record.h"

namespace velmora {

// Runs the screen of the holding's rubric ("60002": company shares, any
// other: the single-page screen) until "ESC", "RET" or "TF0".
void SaisitFicheParticipation(const std::string& cle, const std::string& action, std::string& reponse);

// One opening of the company-shares window: "TF0" once validated and stored,
// "ESC" when left, "TF2" to open it again on the holding as stored.
void SaisitPartsDeSociete(TravailParticipation& travail, const std::string& cle, std::string& action,
                          std::string& reponse);

}  // namespace velmora
