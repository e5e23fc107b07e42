// TEMPORARY stand-ins (see pending_services.h): each does the least that
// keeps a standalone installation working, and goes when its owner lands the
// real routine.
#include "shell/startup/pending_services.h"

namespace velmora {

void RenvoieDossiersLocaux() {}

}  // namespace velmora
