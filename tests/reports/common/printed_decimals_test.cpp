// The studies whose producers write rates and decimals with a point (print
// rows are cut at commas) print them with a decimal comma: each family's
// pages, as their own tests compare them, hold no decimal with a point, and
// the figure named for each prints with its comma.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"

namespace velmora {
namespace {

bool EstChiffre(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The first decimal written with a point in a printed text ("8.25"), empty
// when none: a point between digits, not inside a date, a version or a
// dotted reference ("01.01.2025", "158.6.b").
std::string DecimaleAvecPoint(const std::string& t) {
  for (size_t i = 1; i + 1 < t.size(); ++i) {
    if (t[i] != '.' || !EstChiffre(t[i - 1]) || !EstChiffre(t[i + 1])) continue;
    size_t debut = i;
    while (debut > 0 && EstChiffre(t[debut - 1])) --debut;
    size_t fin = i + 1;
    while (fin < t.size() && EstChiffre(t[fin])) ++fin;
    const bool avant = debut > 0 && (t[debut - 1] == '.' || t[debut - 1] == '/' ||
                                     std::isalpha(static_cast<unsigned char>(t[debut - 1])));
    const bool apres = fin < t.size() && (t[fin] == '.' || t[fin] == '/') && fin + 1 < t.size() &&
                       EstChiffre(t[fin + 1]);
    if (!avant && !apres) return t.substr(debut, fin - debut);
  }
  return {};
}

// The texts of a page golden, one a line, without their positions, in the
// program's encoding.
std::vector<std::string> TextesImprimes(const std::string& golden) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/" + golden, std::ios::binary);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);)
    if (const size_t p = l.find(" | "); p != std::string::npos) r.push_back(Utf8ToCp1252(l.substr(p + 3)));
  return r;
}

TEST(PrintedDecimals, TheDetectorFindsADecimalPointAndSparesDatesAndReferences) {
  EXPECT_EQ(DecimaleAvecPoint("Taux abattement PS : 8.25 %"), "8.25");
  EXPECT_EQ(DecimaleAvecPoint("(90 000 x 30.00 %)"), "30.00");
  EXPECT_EQ(DecimaleAvecPoint("-0.5"), "0.5");
  EXPECT_EQ(DecimaleAvecPoint("8,25 %"), "");
  EXPECT_EQ(DecimaleAvecPoint("le 01.09.2020"), "");
  EXPECT_EQ(DecimaleAvecPoint("v2.1"), "");
  EXPECT_EQ(DecimaleAvecPoint("art. 150-0 D"), "");
  EXPECT_EQ(DecimaleAvecPoint("31/12/2025"), "");
}

TEST(PrintedDecimals, EachFamilysProducerDecimalsPrintWithAComma) {
  struct Cas {
    const char* golden;
    const char* figure;  // a text that prints whole on one line
  };
  // The figures: the SCI studies' shares of rents and charges (80 %, 50 %),
  // the holding allowances of a building sold after the study's 10 years,
  // five years past the fifth: 6 % x 5 = 30 % for the income tax, 1.65 % x 5
  // = 8.25 % for the levies; the loan sentence's 3 %;
  // the projections' rates of growth; the property sale's contract rates;
  // the partial surrender's real rate; the older property-gain sentence;
  // the tax notice's flat rates.
  const Cas cas[] = {
      {"tests/reports/current/tax_projection/golden/sci_kind1.pages.txt", "8,25 %"},
      {"tests/reports/current/tax_projection/golden/sci_kind2.pages.txt", "80,00%"},
      {"tests/reports/current/tax_projection/golden/sci_kind3.pages.txt",
       "Un emprunt amortissable d'un montant de 200 000 € est souscrit le 01/07/2025, pour une durée de "
       "240 mois, au taux annuel de 3,00 %."},
      {"tests/reports/current/tax_projection/golden/sci_kind4.pages.txt", "50,00 %"},
      {"tests/reports/current/tax_projection/golden/sci_kind5.pages.txt", "80,00%"},
      {"tests/reports/current/tax_projection/golden/sci_durand.pages.txt", ""},
      {"tests/reports/older/cover_savings/golden/sci_acquisition_kind1.pages.txt", "30,00 %"},
      {"tests/reports/older/cover_savings/golden/sci_acquisition_kind3.pages.txt", "8,25 %"},
      {"tests/reports/current/tax_projection/golden/asset_projection.pages.txt", "3,00"},
      {"tests/reports/older/cover_savings/golden/asset_projection.pages.txt", "3,00"},
      {"tests/reports/current/tax_projection/golden/budget_projection.pages.txt", "2,00"},
      {"tests/reports/older/cover_savings/golden/budget_projection.pages.txt", "2,00"},
      {"tests/reports/current/tax_projection/golden/wealth_projection.pages.txt", "2,00"},
      {"tests/reports/older/cover_savings/golden/projection_study.pages.txt", "2,00"},
      {"tests/reports/current/realestate/golden/property_sale_let.pages.txt", "2,90"},
      {"tests/reports/older/business/golden/older_property_sale_let.pages.txt", "3,50"},
      {"tests/reports/current/products/golden/partial_surrender_tax.pages.txt", "0,34"},
      {"tests/reports/older/products/golden/partial_surrender_tax.pages.txt", "0,51"},
      {"tests/reports/older/realestate/golden/capital_gain_annecy.pages.txt",
       "L'évolution annuelle du bien est de 2,00 %, mais compte tenu de l'inflation, l'évolution réelle "
       "n'est plus que de 0,00 %."},
      {"tests/reports/older/wealth_review/golden/income_tax.pages.txt",
       "Impôt proportionnel à 16 % 22,5 % et 30 % + CRL"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    const std::vector<std::string> textes = TextesImprimes(c.golden);
    ASSERT_FALSE(textes.empty());
    bool trouve = std::string(c.figure).empty();
    for (const std::string& t : textes) {
      EXPECT_EQ(DecimaleAvecPoint(t), "") << t;
      trouve |= t == c.figure || t.find(c.figure) != std::string::npos;
    }
    EXPECT_TRUE(trouve) << c.figure;
  }
}

}  // namespace
}  // namespace velmora
