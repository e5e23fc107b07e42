#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/social/savings_tax_rates.h"
#include "common/scripted_host_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/work_areas.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/partial_surrenders_store.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

// 100 000 paid at 2 % fees, 3 % a year, unit-linked, 10 years.
RRachpart ContratRachats(float retrait, int premierRetrait) {
  RRachpart r;
  std::memset(&r, 0, sizeof r);
  r.DerniereAnnee.Set(10);
  r.Versement.Set(100000);
  r.Retrait.Set(retrait);
  r.TauxFrais.Set(0.02f);
  r.Rendement.Set(0.03f);
  r.AnneePremierRetrait.Set(static_cast<int16_t>(premierRetrait));
  r.AgeSouscription.Set("50");
  r.AgeDebut.Set("50");
  r.UniteCompte.Set("O");
  r.Abattement.Set("O");
  r.DateSouscription.Set("20250101");
  return r;
}

TEST(PartialSurrendersProjection, WithdrawalsComeOffBeforeTheInterest) {
  const ProjectionRachats p = ProjetteRachatsPartiels(ContratRachats(5000, 2));
  EXPECT_EQ(p.derniereAnnee, 10);
  EXPECT_NEAR(p.annees[1].Epargne, 100940, 0.05);
  EXPECT_NEAR(p.annees[2].Epargne, 98818.2, 0.05);
  EXPECT_NEAR(p.annees[10].Epargne, 79384.41, 0.5);
  double interets = 0;
  for (int a = 1; a <= 10; ++a) interets += p.annees[a].Interets;
  EXPECT_NEAR(interets, 26384.41, 0.5);
}

TEST(PartialSurrendersProjection, TheStartYearTheExhaustionAndTheRefusals) {
  // No withdrawal: the savings grow by the yield alone.
  const ProjectionRachats sans = ProjetteRachatsPartiels(ContratRachats(0, 0));
  for (int a = 2; a <= 10; ++a)
    EXPECT_NEAR(sans.annees[a].Epargne, sans.annees[a - 1].Epargne * 1.03, 0.05) << a;
  // A first withdrawal in year 1 of a projection that starts in year 3.
  RRachpart tard = ContratRachats(1000, 1);
  tard.AgeDebut.Set("52");
  const ProjectionRachats t = ProjetteRachatsPartiels(tard);
  EXPECT_EQ(t.premiereAnnee, 3);
  EXPECT_FLOAT_EQ(t.annees[2].Epargne, 100000);
  EXPECT_FLOAT_EQ(t.annees[3].RetraitAnnee, 1000);
  EXPECT_NEAR(t.annees[3].Epargne, 97000 * 1.03, 0.05);
  // More than the account holds: the remainder goes and the projection stops.
  RRachpart grand = ContratRachats(60000, 2);
  const ProjectionRachats g = ProjetteRachatsPartiels(grand);
  EXPECT_EQ(g.derniereAnnee, 3);
  EXPECT_FLOAT_EQ(g.annees[3].RetraitAnnee, g.annees[2].Epargne);
  EXPECT_FLOAT_EQ(g.annees[3].Epargne, 0);

  struct Cas {
    int derniere;
    const char* ageSouscription;
    const char* ageDebut;
    bool refuse;
  };
  for (const Cas& c : {Cas{100, "50", "50", false}, Cas{101, "50", "50", true},
                       Cas{10, "50", "49", true}, Cas{10, "", "", false},
                       Cas{10, "0", "100", true}}) {
    RRachpart r = ContratRachats(1000, 2);
    r.DerniereAnnee.Set(static_cast<int16_t>(c.derniere));
    r.AgeSouscription.Set(c.ageSouscription);
    r.AgeDebut.Set(c.ageDebut);
    EXPECT_EQ(RefusRachatsPartiels(r).empty(), !c.refuse) << c.derniere << c.ageDebut;
  }
}

TEST(PartialSurrendersTax, TheAllowanceAndTheExemptionAfterEightYears) {
  RRachpart r = ContratRachats(5000, 2);
  r.DerniereAnnee.Set(12);
  const ProjectionRachats p = ProjetteRachatsPartiels(r);
  const auto seul = CalculeFiscaliteRachats(r, p, false);
  const auto couple = CalculeFiscaliteRachats(r, p, true);
  // The gain of year i: the withdrawal less what it was worth net of fees.
  const double k = std::pow(1.03, 9) * 0.98;
  EXPECT_NEAR(seul[10].PlusValue, 5000 - 5000 / k, 0.01);
  EXPECT_NEAR(seul[10].PartCapital + seul[10].PlusValue, 5000, 0.01);
  // Unit-linked, gains below the allowance: the levies only.
  const double ps = seul[10].PlusValue * TauxPrelevementsSociaux("20250101", 10, "O");
  EXPECT_NEAR(seul[10].Impot, ps, 0.01);
  EXPECT_NEAR(couple[10].Impot, ps, 0.01);
  EXPECT_FLOAT_EQ(seul[10].Taux, 0);
  // Years 1 to 8 bear the rate of the holding period, levies included.
  EXPECT_GT(seul[5].Taux, 0);
  EXPECT_NEAR(seul[5].Impot, seul[5].PlusValue * seul[5].Taux / 100, 0.01);
  // A growth below 1 after fees: no gain, no tax.
  RRachpart perte = ContratRachats(5000, 2);
  perte.Rendement.Set(0);
  const auto f = CalculeFiscaliteRachats(perte, ProjetteRachatsPartiels(perte), false);
  EXPECT_FLOAT_EQ(f[3].PlusValue, 0);
  EXPECT_FLOAT_EQ(f[3].Impot, 0);
}

// A gain between the two allowances tells them apart. 100 000 paid without
// fees on 1 January 2025, unit-linked, 10 % a year, 12 000 withdrawn at the
// start of year 10: the account then holds 100 000 x 1.1^9 = 235 794.77, so
// the gain is 12 000 x (1 - 100 000 / 235 794.77) = 6 910.83. After eight
// years the income tax is 7.5 % (premiums within 150 000 €) on the gain above
// the allowance: alone (6 910.83 - 4 600) x 7.5 % = 173.31; a couple's
// 9 200 covers it all. The levies fall on the whole gain either way.
TEST(PartialSurrendersTax, AGainBetweenTheTwoAllowancesIsTaxedAboveTheSinglePersonsOnly) {
  RRachpart r = ContratRachats(12000, 10);
  r.TauxFrais.Set(0);
  r.Rendement.Set(0.10f);
  r.DerniereAnnee.Set(10);
  const ProjectionRachats p = ProjetteRachatsPartiels(r);
  struct Cas {
    bool couple;
    double impotSurLeRevenu;
  };
  for (const Cas& c : {Cas{false, 173.31}, Cas{true, 0}}) {
    SCOPED_TRACE(c.couple);
    const auto f = CalculeFiscaliteRachats(r, p, c.couple);
    EXPECT_NEAR(f[10].PlusValue, 6910.83, 0.05);
    const double ps = f[10].PlusValue * TauxPrelevementsSociaux("20250101", 10, "O");
    EXPECT_NEAR(f[10].Impot - ps, c.impotSurLeRevenu, 0.05);
  }
}

// A contract of 2025 without an income-tax option, as the demo's: the flat
// levy of 12.8 % + the levies up to eight years; after, the couple's 9 200 €
// allowance covers the gain and only the levies remain.
TEST(PartialSurrendersTax, AContractOf2025BearsTheFlatLevyUpToEightYears) {
  RRachpart r = ContratRachats(5000, 2);
  r.DerniereAnnee.Set(12);
  const auto f = CalculeFiscaliteRachats(r, ProjetteRachatsPartiels(r), true);
  for (int i = 2; i <= 12; ++i) {
    SCOPED_TRACE(i);
    const double ps = TauxPrelevementsSociaux("20250101", i, "O");
    const double taux = i <= 8 ? 0.128 + ps : ps;
    EXPECT_NEAR(f[i].Impot, f[i].PlusValue * taux, 0.01);
  }
  EXPECT_NEAR(f[5].Taux, (0.128 + TauxPrelevementsSociaux("20250101", 5, "O")) * 100, 1e-4);
}

class PartialSurrendersRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    Charge("RACHPART", R"(record
  1 = 010000011
  2 = 001
  3 = Rachats
  4 = 10
  5 = 100000 5000
  6 = 0.02 0.03 0
  7 = 2
  9 = texts(3): 50,50
  11 = O
  12 = O
  13 = 20250101
  17 = hex: 03
)");
  }
  const std::string cle = "20250101100000";
};

TEST_F(PartialSurrendersRowsTest, TheJobHoldsTheYearsTheTaxAndTheSummary) {
  testing::ScriptedHostForTest hote("");
  ImpotFoyerEnregistreur impot;
  InstalleImpotFoyer(&impot);
  ImprimeRachatsPartiels("010000011001", 1, cle);
  InstalleImpotFoyer(nullptr);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPRACH,1"});
  EXPECT_EQ(Lignes(cle, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||010000011,20250101"});
  EXPECT_EQ(Lignes(cle, "IWRACHAT"), std::vector<std::string>{"IWRACHAT|||010000011001"});
  EXPECT_EQ(Lignes(cle, "IWCTX"), std::vector<std::string>{"IWCTXPRODUIT|||3,O,N"});
  const std::vector<std::string> annees = Lignes(cle, "IWDETRACHAT");
  ASSERT_EQ(annees.size(), 10u);
  EXPECT_EQ(annees[0], "IWDETRACHAT|00001||50,0,2940,100940");
  EXPECT_EQ(annees[9].substr(0, 27), "IWDETRACHAT|00010||59,5000,");
  const std::vector<std::string> recap = Lignes(cle, "IWRECRACH");
  ASSERT_EQ(recap.size(), 8u);
  EXPECT_EQ(recap[0], "IWRECRACH|00001||79384");
  EXPECT_EQ(recap[1], "IWRECRACH|00002||45000");
  EXPECT_EQ(recap[2], "IWRECRACH|00003||124384");
  EXPECT_EQ(recap[3], "IWRECRACH|00004||100000");
  EXPECT_EQ(recap[4], "IWRECRACH|00005||24384");
  EXPECT_EQ(Lignes(cle, "IWGRARACH").size(), 2u);
  EXPECT_FALSE(Lignes(cle, "IWDETFISRACH").empty());
  // No IMPOTS record: the stored marginal rate is left alone.
  EXPECT_TRUE(impot.appels.empty());
}

TEST_F(PartialSurrendersRowsTest, TheHouseholdsStoredRateIsRefreshedWhereItsTaxDataExist) {
  Charge("IMPOTS", "record\n  1 = 010000013\n  2 = 51001\n");
  testing::ScriptedHostForTest hote("");
  ImpotFoyerEnregistreur impot;
  InstalleImpotFoyer(&impot);
  ImprimeRachatsPartiels("010000011001", 1, cle);  // single: household "1", no data
  SituationCouple = 1;
  ImprimeRachatsPartiels("010000011001", 1, cle);
  InstalleImpotFoyer(nullptr);
  EXPECT_EQ(impot.appels, std::vector<std::string>{"taux|010000013|2024"});
}

// A refused contract is left out by name: no file is saved short of it.
TEST_F(PartialSurrendersRowsTest, AMissingOrRefusedContractWritesNothing) {
  Charge("RACHPART", "record\n  1 = 010000011\n  2 = 003\n  4 = 101\n");
  OublieImpressionIncomplete();
  testing::ScriptedHostForTest hote("");
  ImprimeRachatsPartiels("010000011", 1, cle);   // a short code lands on nothing
  ImprimeRachatsPartiels("010000011002", 1, cle);
  ImprimeRachatsPartiels("010000011003", 1, cle);
  EXPECT_TRUE(testing::LignesInterfa(cle).empty());
  const std::vector<std::string> c = hote.Commands();
  std::vector<std::string> erreurs;
  for (const std::string& l : c)
    if (l.rfind("ERREUR", 0) == 0) erreurs.push_back(l);
  EXPECT_EQ(erreurs, (std::vector<std::string>{
                         "ERREUR,La simulation 010000011 est introuvable.",
                         "ERREUR,La simulation 010000011002 est introuvable.",
                         "ERREUR,L'\xE9tude RACHPART 010000011003 n'est pas imprim\xE9" "e : la "
                         "derni\xE8re ann\xE9" "e du contrat (101) d\xE9passe 100 ans."}));
  EXPECT_EQ(RaisonImpressionIncomplete(), erreurs.back().substr(7));
  OublieImpressionIncomplete();
}

TEST_F(PartialSurrendersRowsTest, TheCalculationLibraryEntryFillsTheSharedTable) {
  ASSERT_TRUE(LitEnregistrementExact("RACHPART", "CODPROD", "010000011001"));
  EXPECT_EQ(CalculeRachatsPartiels(), 10);
  AnneeRachat l;
  std::memcpy(&l, TableRachats + 10 * sizeof(AnneeRachat), sizeof l);
  EXPECT_NEAR(l.Epargne, 79384.41, 0.5);
  LibereZonesSimulation();
}

}  // namespace
}  // namespace velmora
