/*
 * Sets whole amounts in columns through the aligned formatters, then moves the minus sign next to
 * its digits at unchanged width. It also adds and subtracts cells in 32 bits with wrap-around.
 */
#include "reports/current/legal_form/legal_form_amounts.h"

#include <utility>

#include "calc/finance/aligned_amounts.h"

namespace velmora {

namespace {

// "-   300" becomes "   -300".
std::string SigneContreChiffres(std::string t) {
  const size_t signe = t.find('-');
  if (signe == std::string::npos) return t;
  size_t fin = signe + 1;
  while (fin < t.size() && t[fin] == ' ') ++fin;
  const size_t blancs = fin - signe - 1;
  if (blancs == 0) return t;
  // For "-   300", blancs is 3: three blanks leave the right of the sign and return on its left,
  // so the length stays 7.
  t.erase(signe + 1, blancs);
  t.insert(signe, blancs, ' ');
  return t;
}

}  // namespace

std::string MontantEntierAligne(int32_t valeur, bool afficheZero, int largeur, int mode) {
  std::string t;
  FormateEntierAligne(valeur, afficheZero, largeur, mode, t);
  return SigneContreChiffres(std::move(t));
}

std::string MontantTexteAligne(const std::string& texte, bool afficheZero, int largeur, int mode) {
  std::string t;
  FormateTexteEntierAligne(texte, afficheZero, largeur, mode, t);
  return SigneContreChiffres(std::move(t));
}

// Unsigned addition wraps by definition, where signed overflow would be undefined: 2147483647 + 1
// gives -2147483648.
int32_t AjouteEntier32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

int32_t RetireEntier32(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace velmora
