#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/work_areas.h"
#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/free_payments_store.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// A unit-linked contract of 20250101: 10 000 paid in year 1 at 2 % fees,
// 3 % a year, nothing withdrawn.
RSimVersementsLibres ContratVersementsLibres(int duree) {
  RSimVersementsLibres s;
  std::memset(&s, 0, sizeof s);
  s.Dossier.Set("010000011");
  s.Libelle.Set("Contrat, libre");
  s.Duree.Set(static_cast<int16_t>(duree));
  s.UniteCompte.Set("O");
  s.DateContrat.Set("20250101");
  s.Abattement.Set("O");
  s.Exoneration.Set("N");
  s.Versements[0].Set(10000);
  for (int i = 0; i < kDureeMaxVersementsLibres; ++i) {
    s.TauxFrais[i].Set(0.02f);
    s.TauxRendement[i].Set(0.03f);
  }
  return s;
}

class FreePaymentsTest : public ProduitsTest {};

TEST_F(FreePaymentsTest, TheSavingsGrowByTheNetYieldAfterTheFees) {
  MoteurVersementsLibres m(ContratVersementsLibres(3), false);
  m.CalculeTout();
  const float attendu[] = {10094, 10397, 10709};
  for (int a = 1; a <= 3; ++a) {
    EXPECT_NEAR(m.Ligne(a).Epargne, attendu[a - 1], 0.5) << a;
    EXPECT_FLOAT_EQ(m.Ligne(a).Annee, 2024.0f + a);
  }
  EXPECT_DOUBLE_EQ(m.Totaux().Versements, 10000);
  EXPECT_NEAR(m.Totaux().VersementsNets, 9800, 1e-3);
  // 10 000 become 10 000 x 0.98 x 1.03^3 = 10 708.72 in three years:
  // (1.0708725)^(1/3) - 1 = 2.309 %. Net of the flat levy and the levies on a
  // contract of three years (12.8 % + 17.2 % of the gain of 708.72 = 212.62),
  // 10 496.11: (1.049611)^(1/3) - 1 = 1.627 %. Both to the basis point.
  EXPECT_NEAR(m.Simulation().TauxRentabilite.Get(), 0.02309, 0.0001);
  EXPECT_NEAR(m.Simulation().TauxRentabiliteNet.Get(), 0.01627, 0.0001);
}

// Years without a payment compound the exact balance, not the whole euros
// of the year before: 9 800 at 3 % is 17 699,89 after twenty years, where
// a balance rounded each year drifts to 17 702.
TEST_F(FreePaymentsTest, YearsWithoutPaymentsCompoundTheExactBalance) {
  MoteurVersementsLibres m(ContratVersementsLibres(20), false);
  m.CalculeTout();
  for (const auto& [annee, attendu] : {std::pair{2, 10396.82}, {10, 13170.38}, {20, 17699.89}})
    EXPECT_NEAR(m.Ligne(annee).Epargne, attendu, 0.05) << annee;
}

TEST_F(FreePaymentsTest, TheAllowanceStartsInYearNineAndDependsOnTheHousehold) {
  struct Cas {
    int annee;
    bool couple;
    const char* exoneration;
    const char* uniteCompte;
    double gain;        // of a withdrawal of 20 000
    double abattement;  // what the allowance covers
  };
  // The gain of the year's withdrawal, then what the tax leaves out.
  for (const Cas& c : {Cas{8, false, "N", "N", 0, 0}, Cas{9, false, "N", "N", 0, 4600},
                       Cas{9, true, "N", "N", 0, 9200}, Cas{9, false, "O", "N", 0, -1},
                       Cas{9, false, "O", "O", 0, -1}}) {
    RSimVersementsLibres s = ContratVersementsLibres(12);
    s.Exoneration.Set(c.exoneration);
    s.UniteCompte.Set(c.uniteCompte);
    MoteurVersementsLibres m(s, c.couple);
    m.CalculeTout();
    const double g = m.PlusValueRetrait(c.annee, 20000);
    ASSERT_GT(g, 0);
    const RAnneeVersementsLibres& l = m.Ligne(c.annee);
    const double couvert = c.abattement < 0 ? g : c.abattement;
    const double ps = std::string(c.uniteCompte) == "N" ? 0 : g * l.TauxPrelevementsSociaux;
    const double attendu = (couvert > g ? 0 : (g - couvert) * l.TauxImpot) + ps;
    EXPECT_NEAR(m.ImpotRetrait(c.annee, 20000), attendu, 1e-6)
        << c.annee << c.couple << c.exoneration << c.uniteCompte;
    if (c.abattement < 0 && std::string(c.uniteCompte) == "O") {
      EXPECT_GT(m.ImpotRetrait(c.annee, 20000), 0);  // the levies stay
    }
  }
}

// A gain between the two allowances tells them apart. 100 000 paid without
// fees in year 1 of a unit-linked contract of 1 January 2025, 10 % a year:
// 100 000 x 1.1^9 = 235 794.77 at the end of year 9; 12 000 withdrawn in
// year 10 carry a gain of 12 000 x (1 - 100 000 / 235 794.77) = 6 910.83.
// After eight years the income tax is 7.5 % (premiums within 150 000 €) on
// the gain above the allowance: alone (6 910.83 - 4 600) x 7.5 % = 173.31; a
// couple's 9 200 covers it all. The levies fall on the whole gain.
TEST_F(FreePaymentsTest, AGainBetweenTheTwoAllowancesIsTaxedAboveTheSinglePersonsOnly) {
  struct Cas {
    bool couple;
    double impotSurLeRevenu;
  };
  for (const Cas& c : {Cas{false, 173.31}, Cas{true, 0}}) {
    SCOPED_TRACE(c.couple);
    RSimVersementsLibres s = ContratVersementsLibres(12);
    s.Versements[0].Set(100000);
    for (int i = 0; i < kDureeMaxVersementsLibres; ++i) {
      s.TauxFrais[i].Set(0);
      s.TauxRendement[i].Set(0.10f);
    }
    MoteurVersementsLibres m(s, c.couple);
    m.CalculeTout();
    const double g = m.PlusValueRetrait(10, 12000);
    EXPECT_NEAR(g, 6910.83, 0.05);
    const double ps = g * m.Ligne(10).TauxPrelevementsSociaux;
    EXPECT_NEAR(m.ImpotRetrait(10, 12000) - ps, c.impotSurLeRevenu, 0.05);
  }
}

// Premiums beyond 150 000 €: 300 000 paid without fees in year 1, 10 % a
// year; 30 000 withdrawn in year 10 carry a gain of 30 000 x (1 - 1 /
// 1.1^9) = 17 277.14, half of it from the premiums within the threshold
// (7.5 %), half from those beyond (12.8 %). The allowance comes off the
// reduced half first: alone (8 638.57 - 4 600) x 7.5 % + 8 638.57 x 12.8 %
// = 1 408.63; a couple's 9 200 covers that half and 561.43 of the other:
// 8 077.14 x 12.8 % = 1 033.87. A contract of 2015 holds premiums of before
// the flat levy: no threshold, 7.5 % above the allowance.
TEST_F(FreePaymentsTest, AfterEightYearsTheAllowanceThenTheReducedRateWithin150000) {
  struct Cas {
    const char* date;
    bool couple;
    double impotSurLeRevenu;
  };
  const double g = 30000 * (1 - 1 / std::pow(1.1, 9));
  for (const Cas& c : {Cas{"20250101", false, 1408.63}, Cas{"20250101", true, 1033.87},
                       Cas{"20150101", false, (g - 4600) * 0.075}}) {
    SCOPED_TRACE(std::string(c.date) + (c.couple ? " couple" : " seul"));
    RSimVersementsLibres s = ContratVersementsLibres(12);
    s.DateContrat.Set(c.date);
    s.Versements[0].Set(300000);
    for (int i = 0; i < kDureeMaxVersementsLibres; ++i) {
      s.TauxFrais[i].Set(0);
      s.TauxRendement[i].Set(0.10f);
    }
    MoteurVersementsLibres m(s, c.couple);
    m.CalculeTout();
    // The account is kept in singles: a few cents of room on 700 000.
    const double gain = m.PlusValueRetrait(10, 30000);
    ASSERT_NEAR(gain, g, 0.5);
    const double ps = gain * m.Ligne(10).TauxPrelevementsSociaux;
    EXPECT_NEAR(m.ImpotRetrait(10, 30000) - ps, c.impotSurLeRevenu, 0.1);
  }
}

TEST_F(FreePaymentsTest, WithdrawalsHaveNoGainInYearOneAndAreCutToTheAccount) {
  RSimVersementsLibres s = ContratVersementsLibres(3);
  s.RetraitsBruts[0].Set(1000);   // year 1: no gain, no tax
  s.RetraitsBruts[2].Set(50000);  // more than the account holds
  MoteurVersementsLibres m(s, false);
  m.CalculeTout();
  EXPECT_FLOAT_EQ(m.Ligne(1).RetraitNet, 1000);
  EXPECT_NEAR(m.Ligne(1).Epargne, (9800 - 1000) * 1.03, 0.01);
  const float avant = m.Ligne(2).Epargne;
  EXPECT_FLOAT_EQ(m.Ligne(3).RetraitBrut, avant);
  EXPECT_FLOAT_EQ(m.Ligne(3).Epargne, 0);
}

TEST_F(FreePaymentsTest, TheGrossForANetIsFoundAndSnappedToTheNet) {
  RSimVersementsLibres s = ContratVersementsLibres(10);
  s.UniteCompte.Set("O");
  MoteurVersementsLibres m(s, false);
  m.CalculeTout();
  m.Ligne(5).RetraitBrut = 0;
  const float brut = m.RetraitBrut(5, 3000);
  m.CalculeAnnee(5);
  EXPECT_GT(brut, 3000);
  EXPECT_NEAR(m.Ligne(5).RetraitNet, 3000, 1);
  EXPECT_FLOAT_EQ(m.RetraitBrut(6, 3), 3);  // under 5: within 5 of the net
  // 100 % fees leave no theoretical savings: no gain, no division by zero.
  RSimVersementsLibres f = ContratVersementsLibres(3);
  for (int i = 0; i < 3; ++i) f.TauxFrais[i].Set(1);
  MoteurVersementsLibres mf(f, false);
  mf.CalculeTout();
  EXPECT_EQ(mf.PlusValueRetrait(2, 500), 0);
}

TEST_F(FreePaymentsTest, YearByYearOnTheSharedRecordTableAndTotals) {
  SimVersementsLibres = ContratVersementsLibres(3);
  SimVersementsLibres.UniteCompte.Set("O");
  SituationCouple = 0;
  AlloueTableAnnuelle();
  std::memset(TableVersementsLibres, 0, kTailleTableVersementsLibres);
  TotauxVersementsLibresCourants = {};
  const auto ligne = [](int a) {
    RAnneeVersementsLibres l;
    std::memcpy(&l, TableVersementsLibres + (a - 1) * sizeof l, sizeof l);
    return l;
  };
  // Rows filled as the caller does; each step starts from the shared row before.
  for (int a = 1; a <= 3; ++a) {
    RAnneeVersementsLibres l{};
    l.Annee = 2024.0f + a;
    l.Versement = a == 1 ? 10000 : 0;
    l.TauxFrais = 0.02f;
    l.TauxRendement = 0.03f;
    std::memcpy(TableVersementsLibres + (a - 1) * sizeof l, &l, sizeof l);
  }
  CalculeAnneeVersementsLibres(1);
  CalculeAnneeVersementsLibres(2);
  EXPECT_NEAR(ligne(2).Epargne, 10397, 0.5);
  const float brut = CalculeRetraitBrut(3, 3000);
  EXPECT_GT(brut, 3000);
  EXPECT_FLOAT_EQ(ligne(3).RetraitBrut, brut);
  EXPECT_LT(ligne(3).Epargne, 10709 - 3000);
  EXPECT_DOUBLE_EQ(TotauxVersementsLibresCourants.Versements, 10000);
}

class FreePaymentsRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    ChargeSimulation("VERSLIBR", "001", R"(  @32 = text(30): "Contrat, libre"
  @63 = int16: 3
  @85 = text(1): O
  @87 = text(8): 20250101
  @96 = byte: 1
  @103 = text(1): o
  @113 = text(1): N
  @115 = single: 10000
  @515 = single: 0.02
  @519 = single: 0.02
  @523 = single: 0.02
  @715 = single: 0.03
  @719 = single: 0.03
  @723 = single: 0.03
)");
  }
  const std::string cle = "20250101100000";
  const std::string simulation = CleSimulation("VERSLIBR", "001");
};

TEST_F(FreePaymentsRowsTest, TheStoredStudyWritesItsHeaderParametersAndYears) {
  testing::ScriptedHostForTest hote("");
  ImprimeEnteteVersementsLibres(simulation, 1, cle, "OOOOOOO");
  ImprimeParametresVersementsLibres(simulation, cle);
  ImprimeEvolutionVersementsLibres(simulation, cle);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPVLIB,1,O,O,O,O,O,O,O"});
  EXPECT_EQ(Lignes(cle, "IWNUMCLI"),
            std::vector<std::string>{"IWNUMCLI|||010000011,20250101"});
  // The flat levy opted for is the reports' option 3.
  EXPECT_EQ(Lignes(cle, "IWCTX"), std::vector<std::string>{"IWCTXPRODUIT|||3,O,N"});
  const std::vector<std::string> evolution = Lignes(cle, "IWEVOL2VLIB");
  ASSERT_EQ(evolution.size(), 3u);
  EXPECT_EQ(evolution[0], "IWEVOL2VLIB|00001||2025,10000,2.00,3.00,3.00,0,0,10094,49");
  EXPECT_EQ(evolution[2], "IWEVOL2VLIB|00003||2027,0,2.00,3.00,3.00,0,0,10709,51");
  const std::vector<std::string> parametres = Lignes(cle, "IWPARAMVLIB");
  ASSERT_EQ(parametres.size(), 4u);
  EXPECT_EQ(parametres[0], "IWPARAMVLIB|00001||010000011,Contrat  libre");
  EXPECT_EQ(parametres[1], "IWPARAMVLIB|00002||010000011,3");
  EXPECT_EQ(parametres[3], "IWPARAMVLIB|00020||010000011,O,N,O");
  EXPECT_TRUE(hote.Commands().empty() ||
              hote.Commands().front().rfind("ERREUR", 0) != 0);
}

// The option the page names is the tax the engine applies: a contract of
// 2025 (or of 27 September 2017) without an option bears the single flat
// levy of 12.8 %; one of 2015 the levy by duration, 35 % up to four years;
// with an option, the rate opted for (7.5 % here).
TEST_F(FreePaymentsRowsTest, TheTaxOptionNamesTheLevyTheEngineApplies) {
  struct Cas {
    const char* date;
    uint8_t option;
    const char* contexte;
    double tauxAnnee3;
  };
  const Cas cas[] = {
      {"20250101", 0, "IWCTXPRODUIT|||4,O,N", 0.128},
      {"20170927", 0, "IWCTXPRODUIT|||4,O,N", 0.128},
      {"20150101", 0, "IWCTXPRODUIT|||3,O,N", 0.35},
      {"20250101", 1, "IWCTXPRODUIT|||3,O,N", 0.075},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.date) + " " + std::to_string(c.option));
    RSimVersementsLibres s = ContratVersementsLibres(3);
    s.DateContrat.Set(c.date);
    s.OptionPrelevement = c.option;
    s.TauxPrelevement.Set(0.075f);
    MoteurVersementsLibres m(s, false);
    m.CalculeTout();
    EXPECT_NEAR(m.Ligne(3).TauxImpot, c.tauxAnnee3, 1e-6);
    const std::string seq = "00" + std::to_string(2 + (&c - cas));
    const std::string job = "2025010110000" + std::to_string(2 + (&c - cas));
    ChargeSimulation("VERSLIBR", seq,
                     std::string("  @63 = int16: 3\n  @85 = text(1): O\n  @87 = text(8): ") +
                         c.date + "\n  @96 = byte: " + std::to_string(c.option) +
                         "\n  @99 = single: 0.075\n  @115 = single: 10000\n");
    const std::string simulation = CleSimulation("VERSLIBR", seq);
    testing::ScriptedHostForTest hote("");
    ImprimeEnteteVersementsLibres(simulation, 1, job, "OOOOOOO");
    ImprimeParametresVersementsLibres(simulation, job);
    EXPECT_EQ(Lignes(job, "IWCTX"), std::vector<std::string>{c.contexte});
  }
}

TEST_F(FreePaymentsRowsTest, SectionsAfterAMissingStudyWriteNothing) {
  testing::ScriptedHostForTest hote("");
  ImprimeEnteteVersementsLibres(simulation, 1, cle, "OOO");
  const std::string autre = "20250101100001";
  ImprimeEnteteVersementsLibres(CleSimulation("VERSLIBR", "009"), 1, autre, "OOO");
  ImprimeParametresVersementsLibres(CleSimulation("VERSLIBR", "009"), autre);
  ImprimeEvolutionVersementsLibres(CleSimulation("VERSLIBR", "009"), autre);
  EXPECT_TRUE(testing::LignesInterfa(autre).empty());
  // Copies 0: no header rows, the sections still write.
  const std::string sansEntete = "20250101100002";
  ImprimeEnteteVersementsLibres(simulation, 0, sansEntete, "OOO");
  ImprimeEvolutionVersementsLibres(simulation, sansEntete);
  EXPECT_TRUE(Lignes(sansEntete, "IWTYPIMP").empty());
  EXPECT_EQ(Lignes(sansEntete, "IWEVOL2VLIB").size(), 3u);
}

TEST_F(FreePaymentsRowsTest, ADurationBeyondTheRecordIsRefused) {
  ChargeSimulation("VERSLIBR", "002", "  @63 = int16: 51\n  @32 = text(30): Long\n");
  testing::ScriptedHostForTest hote("");
  ImprimeEnteteVersementsLibres(CleSimulation("VERSLIBR", "002"), 1, cle, "OOO");
  ImprimeEvolutionVersementsLibres(CleSimulation("VERSLIBR", "002"), cle);
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  EXPECT_EQ(hote.Commands(), std::vector<std::string>{
                                 "ERREUR,La dur\xE9" "e de l'\xE9tude Long (51 ans) d\xE9passe 50 ans."});
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

class FreePaymentsWindowTest : public testing::ProduitsTest {
 protected:
  void TearDown() override {
    LibereTableAnnuelle();
    std::memset(&SimVersementsLibres, 0, sizeof SimVersementsLibres);
    testing::ProduitsTest::TearDown();
  }
  static std::string Lu(const std::string& champ) {
    std::string t;
    RecupereChamp(champ, -1, t);
    return t;
  }
};

TEST_F(FreePaymentsWindowTest, TheWindowShowsTheYearsAndTheResults) {
  testing::ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,SAIVERLIB.WDW");
  SimVersementsLibres = ContratVersementsLibres(3);
  RemplitEcranVersementsLibres(0, nullptr);
  EXPECT_EQ(Lu("AGE1,1"), "49");
  EXPECT_EQ(Lu("ANNEES,3"), "2027");
  EXPECT_EQ(Lu("EPARGNE,1"), "10094");
  EXPECT_EQ(Lu("EPARGNE,3"), "10709");
  AfficheResultatVersementsLibres();
  EXPECT_EQ(Lu("TOTALVERSE"), "10000");
  EXPECT_EQ(Lu("TEXTEFINAL").rfind("Taux de rentabilit\xE9 interne : 2.", 0), 0u)
      << Lu("TEXTEFINAL");
  EXPECT_NEAR(SimVersementsLibres.TauxRentabilite.Get(), 0.0231, 0.0005);
  // The outside callers' entry gives the same figures without a window.
  CalculeVersementsLibres();
  RAnneeVersementsLibres l;
  std::memcpy(&l, TableVersementsLibres + 2 * sizeof l, sizeof l);
  EXPECT_NEAR(l.Epargne, 10709, 0.5);
}

TEST_F(FreePaymentsWindowTest, NetWithdrawalsAreTurnedIntoGrossOnes) {
  testing::ScriptedHostForTest hote("");
  EnvoieCommandeWD("OUVRE,SAIVERLIB.WDW");
  SimVersementsLibres = ContratVersementsLibres(12);
  SimVersementsLibres.ModeRetrait.Set("2");
  SimVersementsLibres.RetraitsNets[9].Set(2000);
  SimVersementsLibres.ModeTexteFinal.Set("2");
  RemplitEcranVersementsLibres(49, nullptr);
  const std::vector<std::string> c = hote.Commands();
  EXPECT_NE(std::find(c.begin(), c.end(), "ECRAN,SELECTION,+,RETNET"), c.end());
  EXPECT_EQ(Lu("RETNET,10"), "2000");
  EXPECT_GT(ConvertitEnReel(Lu("RETRAITS,10")), 2000);
  AfficheResultatVersementsLibres();
  EXPECT_EQ(Lu("TEXTEFINAL").find("rentabilit"), std::string::npos);
}

}  // namespace
}  // namespace velmora
