// The provident chapter ("IMPPREVO"): for the client and the partner, the
// professional income, the loss of income and the family capital if the
// person died now, and the current against the wished cover of the seven
// risks. The statement of needs ("IMPPRECO"): per person, the retirement
// supplement, the cover to add for each risk priced by the recommended
// insurer's tariff, and the capital the succession duties call for.
#pragma once

#include <string>

namespace velmora {

void PrepareImpPrevo(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression = "");

// The duties are computed afresh before the rows are written; a death the
// run could not compute leaves its amount cell empty.
void PrepareImpPreco(const std::string& dossier, int exemplaires, const std::string& drapeaux,
                     const std::string& cleImpression = "");

}  // namespace velmora
