#pragma once

#include "simulations/loans/loans.h"
