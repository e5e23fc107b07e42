#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"
#include "simulations/products/withdrawal_products_computation.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// 100 000 less 3 % fees, 3 % unit-linked, 10 years, inflation 2 %; the
// withdrawals indexed at 2 % earn 3 %.
RSimRetraitsPartiels EtudeRetraits() {
  RSimRetraitsPartiels r;
  std::memset(&r, 0, sizeof r);
  r.Dossier.Set("010000011");
  r.ModeCalcul = 1;
  r.Duree.Set(10);
  r.TauxInflation.Set(0.02f);
  r.Prime.Set(100000);
  r.TauxFrais.Set(0.03f);
  r.TauxRendement.Set(0.03f);
  r.TauxRendementRetraits.Set(0.03f);
  r.TauxIndexationRetraits.Set(0.02f);
  r.UnitesDeCompte.Set("O");
  r.DateSouscription.Set("20250101");
  return r;
}

TEST(WithdrawalProducts, ASinglePremiumEarnsItsFirstYearAndGrowsToTheCent) {
  RSimRetraitsPartiels r = EtudeRetraits();
  const TableAnnuelleProduit t =
      CalculeCapitalRetraits(kRetraitsPU, r, testing::ContexteEpargne(49, false));
  ASSERT_EQ(t.size(), 10u);
  EXPECT_NEAR(t[0].c[2], 99910.00, 0.005);
  EXPECT_NEAR(t[9].c[2], 130359.89, 0.005);
  EXPECT_NEAR(t[9].c[3], 109079.32, 0.005);
  EXPECT_NEAR(r.CapitalTerme.Get(), 130359.89, 0.005);
  EXPECT_FLOAT_EQ(r.CumulPrimes.Get(), 100000);
  EXPECT_FLOAT_EQ(r.ValeurReference.Get(), r.CapitalTerme.Get());
  // Periodic premiums add each indexed premium.
  r.TauxIndexation.Set(0.02f);
  r.Prime.Set(1000);
  CalculeCapitalRetraits(kRetraitsPP, r, testing::ContexteEpargne(49, false));
  EXPECT_NEAR(r.CumulPrimes.Get(), 10949.72, 0.01);
}

TEST(WithdrawalProducts, TheGainOfAWithdrawalIsTaxedWithTheAllowanceAfterEightYears) {
  struct Cas {
    int anciennete;
    bool couple;
    const char* abattement;
    const char* dsk;
    double montant, impot;
  };
  // The account is twice the premiums: half of each withdrawal is gain.
  // Euro contract: no levies; income tax at 30 %.
  const Cas cas[] = {
      {8, false, "O", "N", 20000, 3000},                                 // no allowance yet
      {9, false, "O", "N", 20000, 1620},                                 // 0.3 x (10 000 - 4 600)
      {9, true, "O", "N", 20000, 240},                                   // 0.3 x (10 000 - 9 200)
      {9, false, "N", "N", 20000, 3000}, {9, false, "O", "N", 8000, 0},  // allowance above the gain
      {9, false, "N", "O", 20000, 0},                                    // DSK after eight years
      {8, false, "N", "O", 20000, 3000},
  };
  for (const Cas& c : cas) {
    RSimRetraitsPartiels r = EtudeRetraits();
    r.UnitesDeCompte.Set("N");
    r.TypeFiscalite = 1;
    r.TauxMarginal.Set(0.3f);
    r.Abattement.Set(c.abattement);
    r.ContratDSK.Set(c.dsk);
    r.ValeurReference.Set(200000);
    r.CumulPrimes.Set(100000);
    EXPECT_NEAR(CalculeAssietteRetrait(r, c.montant), c.montant / 2, 1e-9);
    EXPECT_NEAR(
        CalculeImpotRetrait(r, testing::ContexteEpargne(60, c.couple), c.anciennete, c.montant),
        c.impot, 1e-3)
        << c.anciennete << c.couple << c.abattement << c.dsk << c.montant;
  }
  RSimRetraitsPartiels r = EtudeRetraits();
  r.DateSouscription.Set("");
  EXPECT_DOUBLE_EQ(CalculeAssietteRetrait(r, 5000), 0);  // nothing paid in yet
  CalculeImpotRetrait(r, testing::ContexteEpargne(60, false), 9, 5000);
  EXPECT_EQ(r.DateSouscription.Get(), "20250101");
}

// The first withdrawal of the single premium of 2025 under the flat levy:
// 97 000 grown 3 % for ten years is 130 359.89; 8 000 of today's money is
// 8 000 x 1.02^10 = 9 751.96, of which the gain is 9 751.96 x (1 - 100 000 /
// 130 359.89) = 2 271.16. In the eleventh year of the contract the income
// tax is 7.5 % of the gain above the allowance, the levies 17.2 % of the
// gain: with the allowance 390.64, the levies alone; a study that leaves
// the allowance out pays 170.34 more, 560.98.
TEST(WithdrawalProducts, TheFirstWithdrawalOfTheSingleFlatLevyStudy) {
  struct Cas {
    const char* abattement;
    double impot;
  };
  for (const Cas& c : {Cas{"O", 390.64}, Cas{" ", 560.98}}) {
    SCOPED_TRACE(c.abattement);
    RSimRetraitsPartiels r = EtudeRetraits();
    r.TypeFiscalite = 3;
    r.Abattement.Set(c.abattement);
    r.ValeurReference.Set(130359.89f);
    r.CumulPrimes.Set(100000);
    EXPECT_NEAR(CalculeAssietteRetrait(r, 9751.96), 2271.16, 0.01);
    EXPECT_NEAR(CalculeImpotRetrait(r, testing::ContexteEpargne(60, false), 11, 9751.96),
                c.impot, 0.01);
  }
}

TEST(WithdrawalProducts, TheYearsOfWithdrawalAreCappedAtFiftyAndAtAge99) {
  struct Cas {
    int age, duree, annees, attendu;
  };
  for (const Cas& c : {Cas{30, 10, 60, 50}, Cas{60, 10, 40, 29}, Cas{60, 10, 20, 20},
                       Cas{60, 39, 10, 0}, Cas{60, 40, 10, -1}}) {
    RSimRetraitsPartiels r = EtudeRetraits();
    r.Duree.Set(static_cast<int16_t>(c.duree));
    r.DureeRetraits.Set(static_cast<int16_t>(c.annees));
    EXPECT_EQ(PlafonneDureeRetraits(r, testing::ContexteEpargne(c.age, false)), c.attendu) << c.age;
    EXPECT_EQ(r.DureeRetraits.Get(), c.attendu);
  }
  // No year left: no search, no row.
  RSimRetraitsPartiels r = EtudeRetraits();
  r.Duree.Set(40);
  r.DureeRetraits.Set(10);
  r.CapitalTerme.Set(100000);
  float retrait = 50000;
  EXPECT_TRUE(RechercheRetrait(r, testing::ContexteEpargne(60, false), retrait, 0, 100000).empty());
}

// Over many years one euro more on the first withdrawal moves the remaining
// by more than the window: the search then ends on its last step of one euro.
TEST(WithdrawalProducts, TheSearchLeavesBetweenMinusOneAndTwiceTheYears) {
  for (int annees : {1, 5, 10, 15, 20, 40}) {
    RSimRetraitsPartiels r = EtudeRetraits();
    CalculeCapitalRetraits(kRetraitsPU, r, testing::ContexteEpargne(49, false));
    r.DureeRetraits.Set(static_cast<int16_t>(annees));
    const float capital = r.CapitalTerme.Get();
    float retrait = static_cast<float>(static_cast<long long>(std::nearbyint(capital)) / 2);
    const TableAnnuelleProduit t =
        RechercheRetrait(r, testing::ContexteEpargne(49, false), retrait, 0, capital);
    ASSERT_EQ(t.size(), static_cast<size_t>(annees));
    EXPECT_GE(t.back().c[10], -1.0f) << annees;
    EXPECT_LE(t.back().c[10], 2.0f * annees) << annees;
    EXPECT_NEAR(t[0].c[2], retrait, 1.0) << annees;
  }
  RSimRetraitsPartiels r = EtudeRetraits();
  CalculeCapitalRetraits(kRetraitsPU, r, testing::ContexteEpargne(49, false));
  r.DureeRetraits.Set(20);
  float retrait = 65180;
  const TableAnnuelleProduit t =
      RechercheRetrait(r, testing::ContexteEpargne(49, false), retrait, 0, r.CapitalTerme.Get());
  EXPECT_FLOAT_EQ(retrait, 5857);
  EXPECT_NEAR(t.back().c[10], 1.10, 0.005);
  EXPECT_FLOAT_EQ(t[0].c[2], 5857);  // the rows are those of the withdrawal found
}

TEST(WithdrawalProducts, ARunUntilUsedUpPaysTheRestWithTheLastWithdrawal) {
  RSimRetraitsPartiels r = EtudeRetraits();
  CalculeCapitalRetraits(kRetraitsPU, r, testing::ContexteEpargne(49, false));
  r.Retrait.Set(12000);
  const TableAnnuelleProduit t = CalculeRetraits(r, testing::ContexteEpargne(49, false));
  ASSERT_GT(t.size(), 2u);
  ASSERT_LT(t.size(), 50u);
  EXPECT_FLOAT_EQ(t[0].c[0], 59);
  EXPECT_NEAR(t[0].c[1], 12000 * std::pow(1.0 + 0.02f, 10), 0.01);
  EXPECT_FLOAT_EQ(t[0].c[2], 12000);
  const float* avant = t[t.size() - 2].c;
  EXPECT_NEAR(t.back().c[1], avant[10], 0.01);  // the last takes what remains
  EXPECT_FLOAT_EQ(t.back().c[10], 0);
  EXPECT_NEAR(t.back().c[8], avant[8] + t.back().c[6], 0.01);
  // A first withdrawal above the account takes it all and the run stops.
  r.Retrait.Set(200000);
  const TableAnnuelleProduit seule = CalculeRetraits(r, testing::ContexteEpargne(49, false));
  ASSERT_EQ(seule.size(), 1u);
  EXPECT_NEAR(seule[0].c[1], r.CapitalTerme.Get(), 0.01);
  EXPECT_FLOAT_EQ(seule[0].c[10], 0);
  // At 99 or after fifty rows the run stops with money left.
  r.Retrait.Set(100);
  EXPECT_EQ(CalculeRetraits(r, testing::ContexteEpargne(49, false)).size(), 41u);  // 59 to 99
  EXPECT_EQ(CalculeRetraits(r, testing::ContexteEpargne(30, false)).size(), 50u);
}

TEST(WithdrawalProducts, TheWishedWithdrawalsGiveThePremiumThatPaysThemOut) {
  for (const VarianteRetraits* v : {&kRetraitsPU, &kRetraitsPP}) {
    for (int annees : {1, 10}) {
      RSimRetraitsPartiels r = EtudeRetraits();
      r.ModeCalcul = 2;
      r.Retrait.Set(8000);
      r.DureeRetraits.Set(static_cast<int16_t>(annees));
      CalculePrimePourRetraits(*v, r, testing::ContexteEpargne(49, false));
      CalculeCapitalRetraits(*v, r, testing::ContexteEpargne(49, false));
      if (annees == 1) {  // the capital is the first withdrawal in its year's money
        EXPECT_NEAR(r.CapitalTerme.Get(), 8000 * std::pow(1.0 + 0.02f, 10), 0.05) << v->type;
      }
      const TableAnnuelleProduit t = CalculeRetraits(r, testing::ContexteEpargne(49, false));
      EXPECT_EQ(t.size(), static_cast<size_t>(annees)) << v->type;
      EXPECT_NEAR(t.back().c[10], 0, 0.01) << v->type;
    }
  }
}

class WithdrawalProductsRowsTest : public ProduitsTest {
 protected:
  void Etude(int mode, int duree, int annees, const char* retrait = "8000") {
    ChargeSimulation("PURACPAR", "001",
                     "  @32 = text(30): \"Retraits, PU\"\n  @63 = byte: " + std::to_string(mode) +
                         "\n  @64 = int16: " + std::to_string(duree) +
                         "\n  @66 = single: 0.02\n  @70 = single: 100000\n  @74 = single: " +
                         retrait + "\n  @78 = int16: " + std::to_string(annees) +
                         "\n  @80 = single: 0.02\n  @84 = single: 0.03\n  @92 = single: 0.03\n"
                         "  @100 = single: 0.03\n  @104 = single: 130359.89\n"
                         "  @108 = text(1): O\n  @126 = text(8): 20250101\n  @135 = byte: 2\n"
                         "  @152 = text(1): n\n");
  }
  void Imprime() {
    const std::string simulation = CleSimulation("PURACPAR", "001");
    ImprimeEnteteRetraitsPartielsPU(simulation, 1, cle, "OOOOOOO");
    ImprimeParametresRetraitsPartielsPU(simulation, cle);
    ImprimeEvolutionCapitalisationRetraitsPartielsPU(simulation, cle);
    ImprimeEvolutionRetraitsRetraitsPartielsPU(simulation, cle);
  }
  const std::string cle = "20250101100000";
};

TEST_F(WithdrawalProductsRowsTest, AGivenWithdrawalIsShownInTodaysAndInItsYearsMoney) {
  Etude(1, 10, 0);
  testing::ScriptedHostForTest hote("");
  Imprime();
  EXPECT_EQ(Lignes(cle, "IWCTXPRODUIT"), std::vector<std::string>{"IWCTXPRODUIT|||2,O,N"});
  const std::vector<std::string> p = Lignes(cle, "IWPARAMPURP");
  ASSERT_EQ(p.size(), 13u);
  EXPECT_EQ(p[0], "IWPARAMPURP|00001||010000011,Retraits  PU");
  EXPECT_EQ(p[4], "IWPARAMPURP|00005||010000011,8000,9752");
  EXPECT_EQ(p[9], "IWPARAMPURP|00010||010000011,0.03000");
  EXPECT_EQ(p[12], "IWPARAMPURP|00020||010000011,O,N,");
  const std::vector<std::string> epargne = Lignes(cle, "IWEVOL1PURP");
  ASSERT_EQ(epargne.size(), 10u);
  // The first year's interest too: 97 000 x 3 %.
  EXPECT_EQ(epargne[0], "IWEVOL1PURP|00001||49,2910.00,99910.00,99910.00");
  EXPECT_EQ(epargne[9].substr(0, 21), "IWEVOL1PURP|00010||58");
  EXPECT_NE(epargne[9].find(",130359.89,109079.32"), std::string::npos) << epargne[9];
  const std::vector<std::string> retraits = Lignes(cle, "IWEVOL2PURP");
  ASSERT_GT(retraits.size(), 10u);
  EXPECT_EQ(retraits[0].substr(0, 38), "IWEVOL2PURP|00001||59,9751.96,8000.00,");
}

TEST_F(WithdrawalProductsRowsTest, TheSearchShowsItsWithdrawalInTheParameters) {
  Etude(1, 10, 20);
  testing::ScriptedHostForTest hote("");
  Imprime();
  const std::vector<std::string> retraits = Lignes(cle, "IWEVOL2PURP");
  ASSERT_EQ(retraits.size(), 20u);
  EXPECT_EQ(Lignes(cle, "IWPARAMPURP")[5], "IWPARAMPURP|00006||010000011,20");
}

TEST_F(WithdrawalProductsRowsTest, NoYearLeftBefore99IsToldOnceAndPrintsNoWithdrawal) {
  Etude(1, 50, 10);
  testing::ScriptedHostForTest hote("");
  Imprime();
  EXPECT_TRUE(Lignes(cle, "IWEVOL2PURP").empty());
  EXPECT_EQ(Lignes(cle, "IWEVOL1PURP").size(), 50u);
  std::vector<std::string> erreurs;
  for (const std::string& c : hote.Commands())
    if (c.rfind("ERREUR", 0) == 0) erreurs.push_back(c);
  EXPECT_EQ(erreurs, std::vector<std::string>{"ERREUR,Aucune ann\xE9"
                                              "e de retrait ne reste avant 99 ans "
                                              ": les retraits ne sont pas calcul\xE9s."});
}

TEST_F(WithdrawalProductsRowsTest, AModeOtherThanOneOrTwoPrintsNoWithdrawal) {
  Etude(3, 10, 20);
  testing::ScriptedHostForTest hote("");
  Imprime();
  EXPECT_TRUE(Lignes(cle, "IWEVOL2PURP").empty());
  EXPECT_EQ(Lignes(cle, "IWEVOL1PURP").size(), 10u);
  EXPECT_EQ(Lignes(cle, "IWPARAMPURP")[4], "IWPARAMPURP|00005||010000011,8000,9752");
}

}  // namespace
}  // namespace velmora
