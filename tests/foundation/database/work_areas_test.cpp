#include "foundation/database/work_areas.h"

#include <gtest/gtest.h>

// In the same unit on purpose: the work areas and the message lists must not
// declare the same global twice.
#include "foundation/screens/message_lists.h"

namespace velmora {
namespace {

bool Zeros(const void* p, size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  for (size_t i = 0; i < n; ++i)
    if (b[i]) return false;
  return true;
}

class ZonesGlobalesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    LibereZonesGlobales();
    LibereTableAnnuelle();
    LibereZonesSimulation();
    LibereZonesAssietteIFI();
    LibereTableCoefficients();
  }
};

TEST_F(ZonesGlobalesTest, StartUpAreasAreEmpty) {
  CacheBareme.FixeValeur(1, 1, 9.0);
  AlloueZonesGlobales();
  ASSERT_NE(PtrTab, nullptr);
  for (const auto& ligne : *PtrTab) EXPECT_TRUE(ligne.empty());
  EXPECT_TRUE(Zeros(&CacheBareme, sizeof CacheBareme));
  EXPECT_TRUE(Zeros(RParamIR, sizeof *RParamIR));
  EXPECT_TRUE(Zeros(ListeTransfert, sizeof *ListeTransfert));
  EXPECT_TRUE(Zeros(ExclusionRubriques, kTailleExclusionRubriques));
  EXPECT_EQ(NbExclusionRubriques, 0);
  (*PtrTab)[1000] = "last line";
  AlloueZonesGlobales();  // again: the old areas go, the new are empty
  EXPECT_TRUE((*PtrTab)[1000].empty());
}

TEST_F(ZonesGlobalesTest, RazZoneCalculEmptiesTheCachedScale) {
  CacheBareme.Annee.Set("2023");
  CacheBareme.FixeValeur(20, 5, 1.5);
  EXPECT_EQ(CacheBareme.Valeur(20, 5), 1.5);
  EXPECT_EQ(CacheBareme.Valeur(21, 1), 0.0);
  RazZoneCalcul();
  EXPECT_TRUE(Zeros(&CacheBareme, sizeof CacheBareme));
}

TEST_F(ZonesGlobalesTest, TableOfLinesIsEmptyWhenMadeAgain) {
  AlloueTableLignes();
  (*PtrTab)[1] = "x";
  LibereTableLignes();
  EXPECT_EQ(PtrTab, nullptr);
  AlloueTableLignes();
  EXPECT_TRUE((*PtrTab)[1].empty());
}

TEST_F(ZonesGlobalesTest, ComputationTablesPairUp) {
  EXPECT_EQ(AlloueTableAnnuelle(), TableVersementsLibres);
  AlloueTableAnnuelle();  // replaces, frees the first
  AlloueZonesSimulation();
  EXPECT_TRUE(Zeros(TableRachats, kTailleTableRachats));
  EXPECT_TRUE(Zeros(TableFiscaliteRachats, kTailleTableFiscaliteRachats));
  AlloueZonesAssietteIFI();
  EXPECT_NE(AlloueTableCoefficients(), nullptr);
  LibereTableAnnuelle();
  LibereTableAnnuelle();  // nothing left to free
  EXPECT_EQ(TableVersementsLibres, nullptr);
}

TEST(ParametresIR, ValuesAreOneBasedDoubles) {
  EnregParamIR p{};
  p.FixeValeur(1, 0.11);
  p.FixeValeur(108, 45.0);
  p.FixeValeur(109, 1.0);  // outside: ignored
  EXPECT_EQ(p.Valeur(1), 0.11);
  EXPECT_EQ(p.Valeur(108), 45.0);
  EXPECT_EQ(p.Valeur(0), 0.0);
}

}  // namespace
}  // namespace velmora
