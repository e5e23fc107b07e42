#pragma once

#include "reports/current/review/review.h"
#include "reports/older/review/review_rows.h"
