// Amounts set in the transformation tables' columns: the aligned formatters'
// widths, the sign against the digits, and 32-bit sums that wrap.
#include "reports/current/legal_form/legal_form_amounts.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace velmora {
namespace {

TEST(MontantAligneTransformation, KeepsTheWidthAndPutsTheSignAgainstTheDigits) {
  struct Cas {
    int32_t valeur;
    bool afficheZero;
    int largeur;
    int mode;
    std::string attendu;
  } cas[] = {
      {1400, true, 6, 1, "     1 400"},
      {-1400, true, 6, 1, "  -1 400"},
      {-300, true, 6, 1, "     -300"},
      {0, true, 6, 1, "     0"},
      {0, false, 7, 2, ""},
      {-30000, false, 7, 2, "   -30 000 \x80"},
      // Wider than its digits: the formatter's grouping counts the sign.
      {-123456, true, 6, 1, " -123 456"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(MontantEntierAligne(c.valeur, c.afficheZero, c.largeur, c.mode), c.attendu)
        << c.valeur;
  EXPECT_EQ(MontantTexteAligne(" -1 400 ", true, 6, 1), "  -1 400");
  EXPECT_EQ(MontantTexteAligne("abc", true, 6, 1), "     0");
}

TEST(MontantAligneTransformation, SumsWrapInThirtyTwoBits) {
  EXPECT_EQ(AjouteEntier32(INT_MAX, 1), INT_MIN);
  EXPECT_EQ(RetireEntier32(INT_MIN, 1), INT_MAX);
  EXPECT_EQ(RetireEntier32(2000, 4400), -2400);
}

}  // namespace
}  // namespace velmora
