#pragma once

#include "reports/common/frame.h"
#include "reports/older/review/review_rows.h"
#include "simulations/assets/assets.h"
