#pragma once

#include "simulations/sales/sales.h"
