#include "reports/older/cover_savings/register.h"

#include "reports/older/cover_savings/cover_savings_descriptions.h"

namespace velmora {

void RegisterCoverSavingsReports() { EnregistreLignesCouvertureEpargne(); }

}  // namespace velmora
