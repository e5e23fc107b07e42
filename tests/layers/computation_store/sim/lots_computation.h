// Lots.
#pragma once
