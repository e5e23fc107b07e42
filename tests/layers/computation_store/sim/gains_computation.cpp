#include "sim/gains_computation.h"
#include "foundation/database/current_dossier.h"
#include "sim/lots_computation.h"
