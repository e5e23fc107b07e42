#include "calc/social/tariffs.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "platform/settings.h"

namespace velmora {
namespace {

TEST(CalculeCapitalVersementsPeriodiques, CompoundsThePaymentsNetOfFees) {
  struct Cas { int n; double p; double f1; double f; double g; double y; double c; double attendu; };
  const Cas cas[] = {
      {1, 1000, 0, 0.05, 0.1, 0.03, 0.01, 968.715},
      {2, 1000, 0, 0.05, 0.1, 0.03, 0.01, (968.715 + 1045) * 0.99 * 1.03},
      {2, 1000, 0.02, 0.05, 0, 0, 0, 980 + 950},  // own fee on the first payment
      {3, 100, 0, 0, 0, 0, 0, 300},
      {0, 1000, 0, 0.05, 0.1, 0.03, 0.01, 0},
      {-4, 1000, 0, 0.05, 0.1, 0.03, 0.01, 0},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(CalculeCapitalVersementsPeriodiques(c.n, c.p, c.f1, c.f, c.g, c.y, c.c),
                c.attendu, 1e-9)
        << c.n << " " << c.f1;
  EXPECT_NEAR(CalculeCapitalVersementsPeriodiques(2, 1000, 0, 0.05, 0.1, 0.03, 0.01), 2053.39,
              0.005);
}

struct FraisFixes : ::testing::Test {
  void SetUp() override { SetInstallFolder(dossier.path()); }
  void TearDown() override { SetInstallFolder(""); }
  velmora::testing::ScratchFolder dossier;
};

TEST_F(FraisFixes, TheDesignatedInsurersDeathProductsCarryTheFee) {
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "Assur Vie Plus"));
  struct Cas { const char* assureur; const char* produit; double montant; double taux; double attendu; };
  const Cas cas[] = {
      {"ASSUR VIE PLUS", "DC 001   ", 20000, 0.002, 0.002 + 45.0 / 20000},
      {"assurvieplus", "DC 001   ", 40000, 0.002, 0.002 + 25.0 / 40000},
      {"Assur  Vie Plus", "DC 001   ", 30000, 0.002, 0.002 + 25.0 / 30000},
      {"AUTRE ASSUREUR", "DC 001   ", 20000, 0.002, 0.002},
      {"ASSUR VIE PLUS", "DCX001   ", 20000, 0.002, 0.002},
      {"ASSUR VIE PLUS", "EP 001   ", 20000, 0.002, 0.002},
      {"ASSUR VIE PLUS", "DC 001   ", 0, 0.002, 0.002},
      {"ASSUR VIE PLUS", "DC 001   ", 20000, 0, 0},
  };
  for (const auto& c : cas)
    EXPECT_NEAR(AjouteFraisFixes(c.assureur, c.produit, c.montant, c.taux), c.attendu, 1e-12)
        << c.assureur << " " << c.produit << " " << c.montant;
  EXPECT_NEAR(AjouteFraisFixes("ASSUR VIE PLUS", "DC 001   ", 20000, 0.002), 0.00425, 1e-12);
}

TEST_F(FraisFixes, NoDesignatedInsurerNoFee) {
  EXPECT_EQ(AssureurFraisFixes(), "");
  EXPECT_DOUBLE_EQ(AjouteFraisFixes("", "DC 001   ", 20000, 0.002), 0.002);
  EXPECT_DOUBLE_EQ(AjouteFraisFixes("ASSUR VIE PLUS", "DC 001   ", 20000, 0.002), 0.002);
}

}  // namespace
}  // namespace velmora
