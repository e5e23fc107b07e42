// Lots read from the store.
#pragma once
#include "foundation/database/operations.h"
