// Each heir's taxable base: the estate by class with its exempt part, the
// partly exempt assets shared among their beneficiaries, the heirs'
// exemptions, and the life-insurance allowances and levies.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

// The exempt parts of the gifts the heir (key of 13) received.
void RecalculeExonerationsDonation(const std::string& cle);

// Fills TableAssietteDroits and rows 1 to n of TableSuccessibles (and their
// totals), and writes the heirs' exemption and life-insurance items.
void CalculeAssietteSuccessibles(const std::string& code, int16_t n);

// The levy on an amount B of capital left after the allowances, at the date.
double CalculePrelevementAssuranceVie(double base, const std::string& date);

}  // namespace velmora
