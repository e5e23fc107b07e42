// One succession computed from the heirs entered to the duties of each heir,
// at a first death or as the second death of a couple.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The succession of the person (code of 9). Mode "CRT" shows the results;
// any other is a batch run. erreurs is 0 when the computation went through.
// With silencieux no window is opened.
void LanceCalculSuccession(const std::string& code, const std::string& mode, int16_t& erreurs,
                           bool silencieux);

// The partner's death first, then the person's: the person's heirs keep the
// first-death values in their first half and receive the second death in the
// second. Returns the error count (0: both computations went through; on a
// failure of either, the heirs' rows are left as they were).
int16_t LanceCalculSuccessionSecondDeces(const std::string& code, const std::string& mode,
                                         bool silencieux);

}  // namespace velmora
