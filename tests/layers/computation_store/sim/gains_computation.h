// Gains.
#pragma once
