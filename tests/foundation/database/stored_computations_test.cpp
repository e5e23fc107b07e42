#include "foundation/database/stored_computations.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "foundation/database/database_fixture.h"

namespace velmora {
namespace {

// A made-up kind of study: a price (single) at 40 that the adviser enters,
// and two figures its computation writes from it: a duty of 5 % (single at
// 44) and the net (double at 48).
constexpr size_t kPrixSaisi = 40, kDroitCalcule = 44, kNetCalcule = 48, kTailleCalculee = 56;

template <class T>
void FixeValeur(std::vector<uint8_t>& r, size_t offset, T v) {
  std::memcpy(&r[offset], &v, sizeof v);
}

bool CalculeEssai(std::vector<uint8_t>& r) {
  float prix;
  std::memcpy(&prix, &r[kPrixSaisi], sizeof prix);
  if (prix < 0) return false;
  FixeValeur(r, kDroitCalcule, static_cast<float>(prix * 0.05));
  FixeValeur(r, kNetCalcule, static_cast<double>(prix) * 0.95);
  return true;
}

const ChampCalcule kDroitChamp{"droit", kDroitCalcule, GenreChampCalcule::Simple};
const ChampCalcule kNetChamp{"net", kNetCalcule, GenreChampCalcule::Double};

// A study as its computation left it: price 200 000, duty 10 000, net 190 000.
std::vector<uint8_t> EtudeCalculee(const char* type = "ESSAI000") {
  std::vector<uint8_t> r(kTailleCalculee, 0);
  r[0] = static_cast<uint8_t>(std::strlen(type));
  std::memcpy(&r[1], type, r[0]);
  FixeValeur(r, kPrixSaisi, 200000.0f);
  CalculeEssai(r);
  return r;
}

class CalculsStockesTest : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    EnregistreRecalculEtude("ESSAI000", CalculeEssai, {kDroitChamp, kNetChamp});
  }
  void TearDown() override {
    ReinitialiseRecalculsEtudes();
    BaseHFTest::TearDown();
  }
};

// A stored figure is compared with what the computation gives from the
// stored inputs, never with itself: one changed by hand, or left by a
// computation that has since changed, is named with both values.
TEST_F(CalculsStockesTest, AFigureThatIsNotTheComputationsIsNamedWithBothValues) {
  struct Cas {
    const char* nom;
    void (*change)(std::vector<uint8_t>&);
    std::vector<std::string> champs;
    double stocke, calcule;  // of the first field named
  };
  const Cas cas[] = {
      {"as computed", [](std::vector<uint8_t>&) {}, {}, 0, 0},
      {"duty typed by hand", [](std::vector<uint8_t>& r) { FixeValeur(r, kDroitCalcule, 9000.0f); }, {"droit"}, 9000, 10000},
      {"net one euro off", [](std::vector<uint8_t>& r) { FixeValeur(r, kNetCalcule, 190001.0); }, {"net"}, 190001, 190000},
      {"within half a cent", [](std::vector<uint8_t>& r) { FixeValeur(r, kNetCalcule, 190000.004); }, {}, 0, 0},
      {"just past half a cent", [](std::vector<uint8_t>& r) { FixeValeur(r, kNetCalcule, 190000.006); }, {"net"}, 190000.006,
       190000},
      {"price changed since", [](std::vector<uint8_t>& r) { FixeValeur(r, kPrixSaisi, 100000.0f); }, {"droit", "net"}, 10000,
       5000},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    std::vector<uint8_t> etude = EtudeCalculee();
    c.change(etude);
    const auto ecarts = EcartsEtudeStockee(etude);
    ASSERT_TRUE(ecarts.has_value());
    std::vector<std::string> champs;
    for (const EcartCalcul& e : *ecarts) champs.push_back(e.champ);
    EXPECT_EQ(champs, c.champs);
    if (ecarts->empty()) continue;
    EXPECT_NEAR((*ecarts)[0].stocke, c.stocke, 1e-6);
    EXPECT_NEAR((*ecarts)[0].calcule, c.calcule, 1e-6);
  }
}

// The stored record is left as it is; the recomputed one carries the
// computation's figures.
TEST_F(CalculsStockesTest, TheRecomputedRecordHoldsTheComputationsFigures) {
  std::vector<uint8_t> etude = EtudeCalculee();
  FixeValeur(etude, kDroitCalcule, 1.0f);
  const std::vector<uint8_t> avant = etude;
  std::vector<uint8_t> recalcule;
  ASSERT_TRUE(EcartsEtudeStockee(etude, &recalcule).has_value());
  EXPECT_EQ(etude, avant);
  EXPECT_EQ(ValeurChampCalcule(recalcule, kDroitChamp), 10000);
  EXPECT_EQ(ValeurChampCalcule(recalcule, kNetChamp), 190000);
}

TEST_F(CalculsStockesTest, NoComparisonWithoutAComputation) {
  std::vector<uint8_t> refusee = EtudeCalculee();
  FixeValeur(refusee, kPrixSaisi, -1.0f);
  EXPECT_FALSE(EcartsEtudeStockee(refusee).has_value());
  EXPECT_FALSE(EcartsEtudeStockee(EtudeCalculee("AUTRE000")).has_value());
}

}  // namespace
}  // namespace velmora
