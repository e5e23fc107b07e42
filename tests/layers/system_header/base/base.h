#pragma once

#include <sys/stat.h>
#include <unistd.h>
