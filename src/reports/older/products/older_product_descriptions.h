// The older life-insurance, retirement and provident classes as rows of the
// older base's tables.
#pragma once

namespace velmora {

// Adds the family's row and its six classes' rows.
void EnregistreLignesProduitsAnciennes();

}  // namespace velmora
