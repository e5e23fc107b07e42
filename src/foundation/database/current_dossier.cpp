#include "foundation/database/current_dossier.h"

namespace velmora {

std::string CodeDossierCourant;

void ReinitialiseCodeDossierCourant() { CodeDossierCourant.clear(); }

}  // namespace velmora
