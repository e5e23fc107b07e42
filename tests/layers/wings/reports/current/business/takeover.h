#pragma once

#include "reports/common/frame.h"
#include "reports/current/legal_form/annex.h"
