#include "simulations/furnished/censi_bouvard_tax_without.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/ovd_fixture.h"

namespace velmora {
namespace {

using testing::kClientOvd;

class ImpotSansInvestissementNLMP : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    // The deficit ceilings that tax the 2024 incomes.
    testing::ChargeFixtureOuEchoue(
        "PARAMIR", testing::Paramir2024Deductions() +
                       testing::ParamirFixture("2025", {{66, 873}, {67, 61}, {69, 10700}, {70, 15300}}));
    Foyer("C");
    etude_ = std::make_unique<RSimNLMP>();
    etude_->Dossier.Set(std::string(kClientOvd) + "1");
    etude_->TypeEtude.Set("B");
    etude_->Duree.Set(2);
    etude_->DateAcquisition.Set("20240101");
    etude_->DateAchevement.Set("20240101");
    etude_->ModeFiscalite.Set("3");
  }

  RSimNLMP& Etude() { return *etude_; }

  // A rental return of the client: property rubric and order, income
  // category, rents (line 6), charges (line 7) and declared interest (19).
  static void Retour(const std::string& bien, const std::string& categorie, double loyers,
                     double charges, double interets) {
    std::string lignes;
    for (int n = 0; n < 25; ++n)
      lignes += (n ? " " : "") + std::to_string(n == 6 ? loyers : n == 7 ? charges : n == 19 ? interets : 0);
    testing::ChargeFixtureOuEchoue("RFONCIER", "record\n  1 = " + std::string(kClientOvd) + "1" + bien +
                                                   "\n  2 = 001\n  4 = " + categorie + "\n  6 = " + lignes + "\n");
  }

 private:
  std::unique_ptr<RSimNLMP> etude_;
};

TEST_F(ImpotSansInvestissementNLMP, CommonRegimeDeficitAboveTheCeilingIsSplit) {
  InstalleFaux();
  Retour("02001001", "35001", 5000, 20000, 0);
  CalculNLMP calcul(Etude());
  CalculeImpotSansInvestissementNLMP(calcul, Etude());
  const CasesFoncieresNLMP& c = calcul.CasesFoncieres[1];
  EXPECT_EQ(c.BA, 0);
  EXPECT_NEAR(c.BC, 10700, 1e-6);  // against global income, capped
  EXPECT_NEAR(c.BB, 4300, 1e-6);   // against later land income only
  // The 4 300 of year 1 is carried into year 2's earlier deficits.
  EXPECT_NEAR(calcul.CasesFoncieres[2].BD, 4300, 1e-6);
}

TEST_F(ImpotSansInvestissementNLMP, RentsAndChargesGrowLinearlyAndDeclaredInterestStaysIn2023) {
  RSimNLMP& e = Etude();
  e.DateAcquisition.Set("20220101");
  e.Duree.Set(3);
  e.EvolutionRevenus.Set(2);
  Retour("02001001", "35001", 10000, 1000, 700);
  const RevenusFonciersNLMP f = CalculeRevenusFonciersEtude(e, 3);
  struct Cas {
    int annee;
    double loyers, charges, interets;
  };
  // 2022 and 2024: the household has no loan for the property; 2023 keeps
  // the 700 declared. Year 3 is revalued by 1.04, not 1.0404.
  for (const Cas& k : {Cas{1, 10000, 1000, 0}, Cas{2, 10200, 1020, 700}, Cas{3, 10400, 1040, 0}}) {
    const ColonnesFoncieres& c = f.Annees[static_cast<size_t>(k.annee)].Colonnes;
    EXPECT_NEAR(c.RevenusPU, k.loyers, 1e-3) << k.annee;
    EXPECT_NEAR(c.FraisPU, k.charges, 1e-3) << k.annee;
    EXPECT_NEAR(c.InteretsPU, k.interets, 1e-3) << k.annee;
  }
}

TEST_F(ImpotSansInvestissementNLMP, EarlierDeficitsOfTheClientAreAddedSlotBySlot) {
  InstalleFaux();
  std::string premier = "100", second = "50";
  for (int i = 1; i < 10; ++i) {
    premier += " 0";
    second += " 0";
  }
  testing::ChargeFixtureOuEchoue("CLIPART", "record\n  1 = " + std::string(kClientOvd) + "1\n  10 = " +
                                                premier + "\n  11 = " + second + "\n");
  CalculNLMP calcul(Etude());
  CalculeImpotSansInvestissementNLMP(calcul, Etude());
  EXPECT_NEAR(calcul.CasesFoncieres[1].BD, 150, 1e-6);
}

TEST_F(ImpotSansInvestissementNLMP, MarginalRateModeLeavesTheYearlyTableAtZero) {
  RSimNLMP& e = Etude();
  e.ModeFiscalite.Set("1");
  for (AnneesNBIC* a : {&e.NombreParts, &e.RevenuNetImposable, &e.ImpotNet, &e.TotalImpots})
    for (ReelSimple& v : *a) v.Set(999);
  CalculNLMP calcul(e);
  CalculeImpotSansInvestissementNLMP(calcul, e);
  for (int y = 0; y < kAnneesStockeesNBIC; ++y) {
    EXPECT_EQ(e.RevenuNetImposable[y].Get(), 0) << y;
    EXPECT_EQ(e.TotalImpots[y].Get(), 0) << y;
  }
}

}  // namespace
}  // namespace velmora
