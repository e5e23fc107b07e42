#pragma once

#include "simulations/tax/tax.h"
