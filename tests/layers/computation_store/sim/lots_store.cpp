#include "sim/lots_computation.h"
#include "foundation/database/operations.h"
