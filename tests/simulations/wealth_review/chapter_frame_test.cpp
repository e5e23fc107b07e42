#include "simulations/wealth_review/chapter_frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/database_fixture.h"
#include "simulations/print_rows_support.h"

namespace velmora {
namespace {

TEST(ChapterFrame, Cells) {
  struct Cas {
    std::string obtenu, attendu;
  } cas[] = {
      {CelluleMontant(-1250.4), "-1250"},
      {CelluleMontant(1250.5), "1251"},
      {CelluleMontantDecimales(-1250.4, 2), "-1250.40"},
      {CelluleMontantBlancSiNul(0, 9), "         "},
      {CelluleMontantBlancSiNul(1250, 9), "     1250"},
      {CelluleMontantBlancSiNul(1234567890, 9), "1234567890"},
      {TexteOptionsChapitre("IMPRETRA", 1, "ONO"), "IMPRETRA,1,O,N,O"},
      {TexteOptionsChapitre("IMPNOTES", 1, "O"), "IMPNOTES,1,O"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.obtenu, c.attendu);
}

class ChapterHeader : public BaseHFTest {};

TEST_F(ChapterHeader, PersonRowIsCutTo18) {
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, "DU0000011");
  EcritTexte(TamponHF("CLIPART") + 890, 8, "20240615");
  HAjoute("CLIPART");
  const std::string cle = "20240307140509";
  OuvreTravailChapitre(cle, "IMPRETRA", 1, "ONO");
  EcritNumeroClientChapitre(cle, "DU0000011");
  EXPECT_EQ(testing::LignesInterfa(cle),
            (std::vector<std::string>{"IWNUMCLI|||DU0000011,20240615", "IWTYPIMP|||IMPRETRA,1,O,N,O"}));
  EXPECT_EQ(CleTravailChapitre("IMPNOTES", "202403071405091234"), "20240307140509");
}

}  // namespace
}  // namespace velmora
