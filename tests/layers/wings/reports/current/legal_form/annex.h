#pragma once

#include "reports/common/frame.h"
#include "reports/current/business/takeover.h"
