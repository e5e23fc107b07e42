// The family's justified paragraph: a text longer than the line goes on over
// the next lines at its blanks, never past the right margin.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"
#include "reports/current/legal_form/variant_lookup.h"

namespace velmora {
namespace {

// One unit a character.
double JpLongueur(const std::string& t) { return static_cast<double>(t.size()); }

TEST(JustifiedParagraphLines, BreakAtBlanksWithinTheWidth) {
  struct Cas {
    const char* texte;
    double largeur;
    std::vector<std::string> attendu;
  } cas[] = {
      {"un deux trois", 20, {"un deux trois"}},
      {"un deux trois", 7, {"un deux", "trois"}},
      {"un deux trois", 6, {"un", "deux", "trois"}},
      // Runs of blanks between the lines go.
      {"un   deux  trois ", 8, {"un deux", "trois"}},
      // A word longer than the line stands alone.
      {"a anticonstitutionnellement b", 5, {"a", "anticonstitutionnellement", "b"}},
      {"", 5, {""}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(LignesParagraphe(c.texte, c.largeur, &JpLongueur), c.attendu) << c.texte;
}

class JustifiedParagraph : public testing::LegalFormHarness {};

// Drawn on a page: every line starts at the left margin, one under the
// other, and none reaches past the right one (the layout check).
TEST_F(JustifiedParagraph, LongSentenceWrapsOnThePage) {
  Job("");
  auto r = Cree("Timp_Sel_V2", "IMPSELARL");
  ASSERT_NE(r, nullptr);
  auto& rapport = dynamic_cast<LayoutReport&>(*r);
  Tsimpression s(&rapport);
  LayoutReport::NouvellePageChapitre(s);
  s.AppliqueStyle("TEXTE2");
  std::string texte;
  for (int i = 0; i < 12; ++i) texte += "Une phrase longue de la transformation en société. ";
  ParagrapheTransformation(rapport, s, texte);
  rapport.NouvelleLigne();
  ParagrapheTransformation(rapport, s, "Courte.");
  ASSERT_EQ(trace.paragraphes.size(), 2u);
  // The dump's lines drawn from the paragraph: several, one under the other,
  // all from the same left edge.
  const std::string utf8 = Cp1252ToUtf8(texte);
  std::vector<std::string> positions;
  std::istringstream in(Pages());
  for (std::string l; std::getline(in, l);) {
    const size_t barre = l.find(" | ");
    if (barre == std::string::npos || l.size() - barre < 14) continue;
    if (utf8.find(l.substr(barre + 3)) == std::string::npos) continue;
    std::istringstream champs(l);
    std::string page, x;
    champs >> page >> x;
    positions.push_back(x);
  }
  EXPECT_GT(positions.size(), 3u);
  for (const std::string& x : positions) EXPECT_EQ(x, positions.front());
  EXPECT_TRUE(Contient("Courte."));
}

}  // namespace
}  // namespace velmora
