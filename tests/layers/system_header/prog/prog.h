#pragma once

#include <string>
#include <sys/wait.h>

#include "top/top.h"
