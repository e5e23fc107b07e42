#include "sim/lots_computation.h"
#include "sim/lots_store.h"
