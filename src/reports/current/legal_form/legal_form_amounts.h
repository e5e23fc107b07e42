// Amounts of the change-of-legal-form tables set in their columns by the
// aligned formatters. The formatters keep a negative amount's sign in the
// first position and pad after it; a table shows it against the digits
// ("-1 400"), with the padding before it, so the width does not change.
#pragma once

#include <cstdint>
#include <string>

namespace velmora {

std::string MontantEntierAligne(int32_t valeur, bool afficheZero, int largeur, int mode);
// The text with its blanks removed, read as a whole number (0 when it is
// not one).
std::string MontantTexteAligne(const std::string& texte, bool afficheZero, int largeur, int mode);

// Sums of cells read as whole numbers, in 32 bits as the studies add them:
// a sum past the range wraps instead of failing.
int32_t AjouteEntier32(int32_t a, int32_t b);
int32_t RetireEntier32(int32_t a, int32_t b);

}  // namespace velmora
