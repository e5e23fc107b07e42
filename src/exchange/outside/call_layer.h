// Every exchange with the form-2042 computation library goes through these
// calls: values rounded to whole units, a written value checked by reading
// it back, and nothing done when no library is there.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Rounds half to even, writes, reads back; a box that keeps another value
// tells the user "Erreur dll Ovd : " + its code (the computation goes on).
void AffecteCaseEntreeOvd(int16_t box, double value);
int32_t LitCaseEntreeOvd(int16_t box);
int32_t LitCaseSortieOvd(int32_t box);
// Flag 0 when the dossier's tax option is 2 (flat tax), else 1. False when
// no library or the computation failed. The year is not used.
bool LanceCalculOvd(const std::string& annee);
// Installs the computation when none is there yet (the outside module never
// loads: the internal computation takes its place) and starts a new
// declaration when it was just installed or when asked.
void DebuteCalculOvd(const std::string& annee, bool reinitialise);

}  // namespace velmora
