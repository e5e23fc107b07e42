// Splitting the CODCLEF key of the files that share the common head
// (client code, rubric, order number).
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// Items 1, 2 and 3 of the record := characters 1-9, 10-14 and 15-17 of the
// key.
void DecoupeCodClef(uint8_t* enreg, const std::string& cle);

}  // namespace velmora
