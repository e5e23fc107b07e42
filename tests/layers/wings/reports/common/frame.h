#pragma once

#include "reports/older/review/review_rows.h"
#include "simulations/tax/tax.h"
