// The flat annual company tax by turnover bracket and year.
#pragma once

#include <cstdint>

namespace velmora {

// Tax in euros for the turnover of the year: 2009 and 2010-2999 have their
// own scales; any other year takes the original one. A negative turnover
// falls in the lowest bracket (no tax).
int ImpositionForfaitaireAnnuelle(int32_t chiffreAffaires, int annee);

}  // namespace velmora
