// The "DC2" print row of a deceased: the net amount the surviving spouse
// received at the first death.
#pragma once

#include <string>

namespace velmora {

// Takes the spouse's duties off the amount of the deceased's (person code of
// 9) "DC2" row; nothing when there is no such row.
void DeduitDroitsTransmissionConjoint(const std::string& code, double droits);

}  // namespace velmora
