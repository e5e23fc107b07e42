#pragma once

#include <fcntl.h>

#include <cstdio>

#include "base/base.h"
