#include "simulations/furnished/censi_bouvard_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/outside/ovd_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/conversions.h"
#include "simulations/furnished/furnished_life_insurance.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/register.h"
#include "simulations/print_rows_support.h"
#include "wizard/collect/data_collection.h"
#include "wizard/collect/producer_table.h"

namespace velmora {
namespace {

// A loan of `montant` at `taux` % over `echeances` months, released on
// 1 March 2024.
REmpruntSim Emprunt(float montant, float taux, int echeances) {
  REmpruntSim e{};
  e.TypeEmprunt.Set("2");
  e.Montant.Set(montant);
  e.Taux.Set(taux);
  e.NombreEcheances.Set(static_cast<int16_t>(echeances));
  e.DateEmprunt.Set("20240301");
  e.DatesDeblocage[0].Set("20240301");
  e.TauxDeblocage[0].Set(100);
  return e;
}

struct Echeancier {
  std::unique_ptr<REcheancierNLMP> ech = std::make_unique<REcheancierNLMP>();
  std::unique_ptr<RCompteAdossement> compte = std::make_unique<RCompteAdossement>();
  void Calcule(REmpruntSim& e) { CalculeEcheancierEmpruntNLMP(e, *ech, *compte); }
  double Interets(int m) const { return ech->InteretsAssurance[m - 1].Get(); }
  double Capital(int m) const { return ech->Capital[m - 1].Get(); }
  double Restant(int m) const { return ech->CapitalRestant[m - 1].Get(); }
};

TEST(EcheancierEmpruntNLMP, DeferralInterestFollowsTheReleasesFromTheMonthAfter) {
  REmpruntSim e = Emprunt(120000, 2.4f, 120);
  e.MoisDiffere.Set(6);
  e.TauxDeblocage[0].Set(30);
  e.DatesDeblocage[1].Set("20240515");
  e.TauxDeblocage[1].Set(30);
  e.DatesDeblocage[2].Set("20240710");
  e.TauxDeblocage[2].Set(40);
  Echeancier s;
  s.Calcule(e);
  const double plein = 120000 * 0.024 / 12;  // 240 a month on the whole loan
  const double parts[] = {0.3, 0.3, 0.6, 0.6, 1.0, 1.0};
  for (int m = 1; m <= 6; ++m) {
    EXPECT_NEAR(s.Interets(m), plein * parts[m - 1], 1e-3) << m;
    EXPECT_EQ(s.Capital(m), 0) << m;
    EXPECT_NEAR(s.Restant(m), 120000 * parts[m - 1], 1e-3) << m;
  }
  EXPECT_EQ(s.ech->Mois[0].Get(), "202404");
}

TEST(EcheancierEmpruntNLMP, DeferralAndFranchiseTogetherAreAllFranchise) {
  REmpruntSim e = Emprunt(120000, 2.4f, 120);
  e.MoisDiffere.Set(2);
  e.MoisFranchise.Set(2);
  Echeancier s;
  s.Calcule(e);
  for (int m = 1; m <= 4; ++m) {
    EXPECT_EQ(s.Interets(m), 0) << m;
    EXPECT_NEAR(s.Restant(m), 120000 + 240 * m, 1e-2) << m;  // interest added to the capital
  }
}

TEST(EcheancierEmpruntNLMP, InsuranceGoesWithTheInterestAndComesOffTheCapital) {
  REmpruntSim e = Emprunt(120000, 2.4f, 120);
  e.TauxAssurance.Set(0.3f);
  Echeancier s;
  s.Calcule(e);
  auto mensuel = std::make_unique<REcheancierMensuel>();
  auto compte = std::make_unique<RCompteAdossement>();
  REmpruntSim m = Emprunt(120000, 2.4f, 120);
  m.TauxAssurance.Set(0.3f);
  ASSERT_TRUE(CalculeEcheancierEmpruntSim(m, *mensuel, *compte));
  double restant = 120000;
  for (int k : {1, 2, 60, 120}) {
    const double interets = mensuel->Interets[k - 1].Get(), assurance = mensuel->Assurance[k - 1].Get();
    EXPECT_GT(assurance, 0) << k;
    EXPECT_NEAR(s.Interets(k), interets + assurance, 1e-2) << k;
    EXPECT_NEAR(s.Capital(k), mensuel->Capital[k - 1].Get() - assurance, 1e-2) << k;
  }
  for (int k = 1; k <= 120; ++k) restant -= s.Capital(k);
  // The instalment repays interest and insurance first: the capital so
  // reckoned is not repaid in full at the term.
  EXPECT_NEAR(s.Restant(120), restant, 0.5);
  EXPECT_GT(s.Restant(120), 1000);
}

TEST(EcheancierEmpruntNLMP, OtherKindsHaveNoSchedule) {
  REmpruntSim e = Emprunt(120000, 2.4f, 120);
  e.TypeEmprunt.Set("4");
  Echeancier s;
  s.ech->Capital[0].Set(5);
  s.Calcule(e);
  EXPECT_EQ(s.Capital(1), 0);
  EXPECT_EQ(s.ech->Mois[0].Get(), "");
}

// The print code's branch runs this study's producer; the wizard's batch of
// ticked studies prints the same stored study with the module's producer.
TEST(BranchesImpressionNLMP, PrintCodeRunsTheVariantAndTheBatchTheModule) {
  RegisterFurnishedProducers();
  auto producteurs = [](const std::vector<BrancheCollecte>& branches) {
    std::vector<std::string> noms;
    const BrancheCollecte* b = TrouveBranche(branches, "IMPSIMNLMP");
    if (b != nullptr)
      for (const EtapeCollecte& e : b->etapes)
        if (e.genre == GenreEtape::Appel) noms.push_back(e.producteur);
    return noms;
  };
  EXPECT_EQ(producteurs(BranchesCollecte()), std::vector<std::string>{"PrepareImpSimNLMP"});
  EXPECT_EQ(producteurs(BranchesLot()), std::vector<std::string>{"PrepareImpSimNBIC"});
  EXPECT_NE(TrouveProducteur("PrepareImpSimNLMP"), nullptr);
}

class ImpressionNLMP : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    InstalleFaux();
    ReinitialiseSimNBIC();
    ReinitialiseSimNLMP();
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/PRODUITS.txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    testing::ChargeFixtureOuEchoue("PRODUITS", texte.str());
  }
  void TearDown() override {
    ReinitialiseSimNBIC();
    ReinitialiseSimNLMP();
    OvdTest::TearDown();
  }
  static std::vector<std::string> Code(const std::vector<std::string>& lignes, const std::string& code) {
    std::vector<std::string> s;
    for (const std::string& l : lignes)
      if (l.rfind(code + "|", 0) == 0) s.push_back(l);
    return s;
  }
  static size_t Cellules(const std::string& ligne) {
    const std::string texte = ligne.substr(ligne.rfind('|') + 1);
    return static_cast<size_t>(std::count(texte.begin(), texte.end(), ',')) + 1;
  }
};

const std::string kEtudeAnnecy = std::string("SIMNLM00") + std::string(8, ' ') + "010000011002";
const std::string kTravail = "20261214230000";

TEST_F(ImpressionNLMP, TheSampleStudyPrintsItsOwnRows) {
  RegisterFurnishedProducers();
  const Producteur* p = TrouveProducteur("PrepareImpSimNLMP");
  ASSERT_NE(p, nullptr);
  AppelProducteur a;
  a.cle = kEtudeAnnecy;
  a.cleImpression = kTravail;
  (*p)(a);
  const std::vector<std::string> lignes = testing::LignesInterfa(kTravail);
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.front(), "IWNUMCLI|||010000011,");
  EXPECT_EQ(Code(lignes, "IWTYPIMP"), std::vector<std::string>{"IWTYPIMP|||IMPSIMNLMP,1,O,O,O,O,O,O,O,O,O,O,"});
  // Parameters 1 to 16 and 21 to 28 only; no furnished-rental result rows.
  const std::vector<std::string> par = Code(lignes, "IWSIMNLMPPAR");
  ASSERT_EQ(par.size(), 24u);
  EXPECT_EQ(par.back().substr(0, 19), "IWSIMNLMPPAR|00028|");
  EXPECT_TRUE(Code(lignes, "IWSIMLMPBIC1").empty());
  EXPECT_TRUE(Code(lignes, "IWSIMLMPBIC2").empty());
  // Twelve years: 13 yearly tax rows, 14 cash rows; their cells.
  const std::vector<std::string> res = Code(lignes, "IWSIMNLMPRES"), imp = Code(lignes, "IWSIMNLMPIMP");
  const std::vector<std::string> tre = Code(lignes, "IWSIMNLMPTRE"), eff = Code(lignes, "IWSIMNLMPEFF");
  ASSERT_EQ(res.size(), 13u);
  ASSERT_EQ(imp.size(), 13u);
  ASSERT_EQ(tre.size(), 14u);
  ASSERT_EQ(eff.size(), 14u);
  EXPECT_EQ(Cellules(res[0]), 1u + 8u);  // the dossier cell first
  EXPECT_EQ(Cellules(imp[0]), 1u + 13u);
  EXPECT_EQ(Cellules(tre[0]), 1u + 7u);
  // 220 000 x 11 % / 9 = 2 688.89 a year from completion (2021, study year
  // 2) to study year 10: the reduction cell, whole.
  for (size_t u = 0; u < imp.size(); ++u) {
    const std::string texte = imp[u].substr(imp[u].rfind('|') + 1);
    std::vector<std::string> c;
    std::stringstream ss(texte);
    for (std::string cellule; std::getline(ss, cellule, ',');) c.push_back(cellule);
    EXPECT_EQ(c[9], u >= 1 && u <= 9 ? "2689" : "0") << u + 1;
  }
  // The 2020 loss (no rent yet) carried, not set against other incomes: the
  // balance's tax supplement is the one the batch of ticked studies prints.
  const std::vector<std::string> depenses = Code(lignes, "IWSIMNLMPBID");
  ASSERT_FALSE(depenses.empty());
  EXPECT_EQ(depenses.front(), "IWSIMNLMPBID|00001||Supplément d'impôt,3553.00");
  testing::CompareAuGolden(
      std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/furnished/golden/censi_bouvard_annecy.txt",
      [&lignes] {
        std::string s;
        for (const std::string& l : lignes) s += l + "\n";
        return s;
      }());
}

TEST_F(ImpressionNLMP, AMissingStudyWritesNothingAndClearsTheJob) {
  EcritLigneInterfa(kTravail, "IWSIMNLMPPAR", 1, 0, "ancienne");
  PrepareImpSimNLMP(std::string("SIMNLM00") + std::string(8, ' ') + "010000011009", kTravail);
  EXPECT_TRUE(testing::LignesInterfa(kTravail).empty());
  // A key that only begins another study's is not that study.
  PrepareImpSimNLMP(std::string("SIMNLM00") + std::string(8, ' ') + "01000001100", kTravail);
  EXPECT_TRUE(testing::LignesInterfa(kTravail).empty());
}

TEST_F(ImpressionNLMP, LifeInsuranceTakesTheNeedsAndPaysTheSurplusNet) {
  RSimNLMP e{};
  e.Dossier.Set("010000011");
  e.AssuranceVieUnitesCompte.Set("N");
  e.AssuranceVieAbattement.Set("O");
  e.AssuranceVieRendement.Set(2);
  e.AssuranceVieTauxFrais.Set(1);
  EcritComparaisonAssuranceVieNBIC(kTravail, e, {0, -5000, -3000, 0, 1200});
  const std::vector<std::string> lignes = testing::LignesInterfa(kTravail);
  const std::vector<std::string> evolution = Code(lignes, "IWEVOL2VLIB");
  ASSERT_EQ(evolution.size(), 4u);
  auto cellule = [](const std::string& ligne, size_t n) {
    std::stringstream ss(ligne.substr(ligne.rfind('|') + 1));
    std::string c;
    for (size_t i = 0; i <= n; ++i) std::getline(ss, c, ',');
    return c;
  };
  EXPECT_EQ(cellule(evolution[0], 1), "5000");
  EXPECT_EQ(cellule(evolution[1], 1), "3000");
  EXPECT_EQ(cellule(evolution[2], 1), "0");
  EXPECT_EQ(cellule(evolution[2], 5), "0");
  EXPECT_EQ(cellule(evolution[3], 6), "1200");  // the net withdrawal of year 4
  EXPECT_FALSE(Code(lignes, "IWPARAMVLIB").empty());

  // A yield below 0.005 % compares nothing.
  SupprimeLignesInterfa(kTravail);
  e.AssuranceVieRendement.Set(0.004f);
  EcritComparaisonAssuranceVieNBIC(kTravail, e, {0, -5000, -3000, 0, 1200});
  EXPECT_TRUE(testing::LignesInterfa(kTravail).empty());
}

// A withdrawal after eight years takes the yearly allowance whatever the
// study stored: a euro contract's gain of a few hundred euros is far under
// it, its levies were taken as its yield was credited, so the gross is the
// net.
TEST_F(ImpressionNLMP, AWithdrawalAfterEightYearsTakesTheAllowance) {
  for (const char* option : {"O", "N"}) {
    SupprimeLignesInterfa(kTravail);
    RSimNLMP e{};
    e.Dossier.Set("010000011");
    e.AssuranceVieUnitesCompte.Set("N");
    e.AssuranceVieAbattement.Set(option);
    e.AssuranceVieRendement.Set(3);
    e.AssuranceVieTauxFrais.Set(1);
    std::vector<double> flux(12, 0.0);
    flux[1] = -20000;
    flux[10] = 4000;
    EcritComparaisonAssuranceVieNBIC(kTravail, e, flux);
    const std::vector<std::string> evolution = Code(testing::LignesInterfa(kTravail), "IWEVOL2VLIB");
    ASSERT_GE(evolution.size(), 10u) << option;
    const std::string& annee10 = evolution[9];
    std::stringstream ss(annee10.substr(annee10.rfind('|') + 1));
    std::vector<std::string> c;
    for (std::string x; std::getline(ss, x, ',');) c.push_back(x);
    ASSERT_GT(c.size(), 6u) << option;
    EXPECT_EQ(c[6], "4000") << option;
    EXPECT_EQ(c[5], "4000") << option << ": the gross withdrawal bears no income tax";
  }
}

}  // namespace
}  // namespace velmora
