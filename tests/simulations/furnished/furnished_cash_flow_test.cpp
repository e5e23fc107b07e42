/*
 * Checks the owner's cash flows in a furnished-letting study: when own funds are paid in, what
 * each yearly row receives, and the rate of return and average monthly effort drawn from them.
 * Etude and Prets supply a cost of 200 000 and a single loan, and a CalculNBIC receives the
 * tables. CalculeRendementNBIC fills the cash rows and writes its results back into the study,
 * which is why the study cannot be const; CalculeEffortNBIC is called after it on the same
 * objects.
 */
#include "simulations/furnished/furnished_cash_flow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/scripted_host_support.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

// Cost 200 000: building 150 000, land 35 000, acquisition costs 15 000.
RSimNLMP Etude(const char* acquisition, const char* achevement, int duree = 5) {
  RSimNLMP e{};
  e.TypeEtude.Set("B");
  e.Duree.Set(static_cast<int16_t>(duree));
  e.DateAcquisition.Set(acquisition);
  e.DateAchevement.Set(achevement);
  e.ValeurImmeuble.Set(150000);
  e.ValeurTerrain.Set(35000);
  e.FraisAcquisition.Set(15000);
  e.DureeAmortImmeuble.Set(25);
  e.DureeAmortMobilier.Set(7);
  e.DureeAmortFrais.Set(1);
  return e;
}

// Puts one loan in the first slot and leaves the others empty. An amount of 0 with an empty date
// stands for a study without borrowing.
struct Prets {
  REmpruntSim emprunts[kEmpruntsNBIC] = {};
  Prets(double montant, const char* date) {
    emprunts[0].TypeEmprunt.Set("2");
    emprunts[0].Montant.Set(static_cast<float>(montant));
    emprunts[0].DateEmprunt.Set(date);
  }
  EmpruntsCalculNBIC Calcul() const {
    EmpruntsCalculNBIC p;
    p.Emprunts = emprunts;
    return p;
  }
};

TEST(ApportsPersonnelsNBIC, AcquisitionCostsArePaidAtOnceWhenCompletionComesLater) {
  const RSimNLMP e = Etude("20250101", "20270101");
  const Prets p(150000, "20250301");
  const std::vector<double> o = ApportsPersonnelsNBIC(e, p.emprunts);
  // Five years give rows 1 to 7, and index 0 makes the eighth entry. Of the 50 000 not borrowed,
  // the 15 000 of costs fall in 2025, row 1, and the other 35 000 in 2027, the year of completion,
  // row 3.
  ASSERT_EQ(o.size(), 8u);
  EXPECT_DOUBLE_EQ(o[1], 15000);
  EXPECT_DOUBLE_EQ(o[2], 0);
  EXPECT_DOUBLE_EQ(o[3], 35000);
  EXPECT_DOUBLE_EQ(o[7], 0);
}

// A flat bought off plan gets two rates of return from its two
// computations, the furnished module counting the cost at completion and
// the older one at the acquisition: each print says which it takes.
TEST(PhraseConventionApports, EachComputationSaysWhenItCountsTheOwnFunds) {
  struct Cas {
    const char* nom;
    const char* achevement;
    bool echeancier, aLAchevement;
    const char* attendu;
  };
  // The flag matters only when completion falls in a later year than the acquisition and there is
  // no payment schedule. September and December 2020 count as the same moment, and a schedule
  // takes precedence over both conventions.
  const Cas cas[] = {
      {"off plan, furnished module", "20210301", false, true,
       "Les apports personnels y sont comptés à l'achèvement du bien (01/03/2021) et les frais "
       "d'acquisition à l'achat."},
      {"off plan, older computation", "20210301", false, false,
       "Les apports personnels y sont comptés en totalité à l'acquisition du bien (01/09/2020) et "
       "non à son achèvement."},
      // Completed the year it is bought: both count the same year.
      {"completed the same year", "20201201", false, true,
       "Les apports personnels y sont comptés à l'acquisition du bien."},
      {"a payment schedule", "20210301", true, false,
       "Les apports personnels y sont comptés aux dates de l'échéancier de versements."},
  };
  for (const Cas& c : cas) {
    RSimNLMP e = Etude("20200901", c.achevement);
    e.EcheancierVersement.Set(c.echeancier ? "O" : "N");
    EXPECT_EQ(PhraseConventionApports(e, c.aLAchevement), c.attendu) << c.nom;
  }
}

TEST(ApportsPersonnelsNBIC, APaymentScheduleLessTheReleasesOfItsYear) {
  RSimNLMP e = Etude("20250101", "20250101");
  e.EcheancierVersement.Set("O");
  e.Versements[0].Set(80000);
  e.Versements[1].Set(120000);
  Prets p(150000, "20250101");
  // Releases are percentages of the loan: 40 % of 150 000 is 60 000 in 2025 and 60 % is 90 000 in
  // 2026. Payments of 80 000 and 120 000 thus leave 20 000 and 30 000 to the owner.
  p.emprunts[0].DatesDeblocage[0].Set("20250301");
  p.emprunts[0].TauxDeblocage[0].Set(40);
  p.emprunts[0].DatesDeblocage[1].Set("20260301");
  p.emprunts[0].TauxDeblocage[1].Set(60);
  const std::vector<double> o = ApportsPersonnelsNBIC(e, p.emprunts);
  EXPECT_DOUBLE_EQ(o[1], 20000);
  EXPECT_DOUBLE_EQ(o[2], 30000);
}

// Allocates the global work areas before each test of the group and frees them afterwards, so no
// test inherits another's.
class RendementNBIC : public ::testing::Test {
 protected:
  void SetUp() override { AlloueZonesGlobales(); }
  void TearDown() override { LibereZonesGlobales(); }
};

TEST_F(RendementNBIC, LoansCoveringTheCostLeaveNoOwnFundsAndTheVatRefundIsAReceipt) {
  RSimNLMP e = Etude("20250101", "20250101");
  e.MontantTVA.Set(20000);
  e.DateTVA.Set("20260601");
  // VAT is part of what has to be financed: 200 000 + 20 000 is exactly the loan, leaving no own
  // funds. The refund dated 2026 falls in row 2, in column 9 only.
  const Prets p(220000, "20250101");
  CalculNBIC calcul(e);
  CalculeRendementNBIC(calcul, e, p.Calcul());
  EXPECT_EQ(e.ApportsAcquisition.Get(), 0);
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[1][9], 0);
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[2][9], 20000);
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[2][7], 0);  // not a cash flow of the effort
}

TEST_F(RendementNBIC, LoansAboveTheCostAreSaidOnce) {
  testing::ScriptedHostForTest hote("");
  RSimNLMP e = Etude("20250101", "20250101");
  const Prets p(201500, "20250101");
  CalculNBIC calcul(e);
  CalculeRendementNBIC(calcul, e, p.Calcul());
  // Counts the warnings in the host's output: a loan 1 500 above the cost must be reported, but
  // not repeated for each year.
  int messages = 0;
  for (const std::string& l : hote.Lines())
    if (l.rfind("! ", 0) == 0 && l.find("Le montant emprunt") != std::string::npos) ++messages;
  EXPECT_EQ(messages, 1);
}

TEST_F(RendementNBIC, TheFirstRowCountsTheMonthsFromTheAcquisition) {
  RSimNLMP e = Etude("20251015", "20251015");
  for (int y = 0; y < 8; ++y) e.Revenus[y].Set(1200);
  const Prets p(200000, "20251015");
  CalculNBIC calcul(e);
  calcul.ImpotsAnnuels[1][9] = -600;  // a saving of the first year
  // Column 8 is the monthly figure of column 7. Row 1 covers three months, so 1 200 gives 400; row
  // 2 adds the 600 saved on the first year's tax, and 1 800 over twelve months gives 150.
  CalculeRendementNBIC(calcul, e, p.Calcul());
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[1][8], 400);  // 1 200 over October to December
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[2][8], 150);
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[2][6], 600);  // received the next year
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[2][7], 1800);
  // Six rows of 1 200 (the six tax years; the seventh row receives no rent)
  // over 3 + 6 x 12 months, and the saving.
  EXPECT_NEAR(e.EpargneMoyenne.Get(), (6 * 1200 + 600) / 75.0, 1e-4);
}

TEST_F(RendementNBIC, TheRateOfReturnGrowsTheOwnFundsToTheValueAtTerm) {
  // 100 000 put in at the start of year 1, worth 121 000 two years later.
  RSimNLMP e = Etude("20250101", "20250101", 1);
  e.ValeurImmeuble.Set(50000);
  e.ValeurTerrain.Set(50000);
  e.FraisAcquisition.Set(0);
  e.ValeurFinale.Set(121000);
  const Prets p(0, "");
  CalculNBIC calcul(e);
  CalculeRendementNBIC(calcul, e, p.Calcul());
  // 100 000 growing to 121 000 in two years means 1.1 x 1.1, hence 10 % a year; the tolerance
  // allows for an approximate search.
  EXPECT_NEAR(e.TauxRendementInterne.Get(), 0.10, 0.005);
  EXPECT_EQ(e.ApportsAcquisition.Get(), 100000);
  CalculeEffortNBIC(calcul, e, p.Calcul());
  EXPECT_EQ(e.TauxRendementEffort.Get(), 0);
}

TEST_F(RendementNBIC, TheRowAfterTheLastTaxYearOnlyReceivesThatYearsTax) {
  // 5 years: 6 tax years let, the 7th row receives the 6th year's saving;
  // the record stores rents and charges for 8 years.
  RSimNLMP e = Etude("20250101", "20250101");
  for (int y = 0; y < 8; ++y) {
    e.Revenus[y].Set(1200);
    e.Charges[y].Set(100);
    e.ChargesNonDeductibles[y].Set(50);
  }
  const Prets p(200000, "20250101");
  CalculNBIC calcul(e);
  calcul.ImpotsAnnuels[6][9] = -300;
  CalculeRendementNBIC(calcul, e, p.Calcul());
  CalculeEffortNBIC(calcul, e, p.Calcul());
  struct Cas {
    int ligne;
    double loyers, charges, nonDeductibles, economie, effortLoyers;
  };
  // A tax effect reaches the cash table one row later and with its sign reversed: -300 in year 6
  // becomes +300 in row 7. The rents net of both kinds of charges are 1 200 - 100 - 50 = 1 050 in
  // row 6 and nothing in row 7, although the record still holds amounts for that year.
  for (const Cas& k : {Cas{6, 1200, -100, -50, 0, 1050}, Cas{7, 0, 0, 0, 300, 0}}) {
    const auto& t = calcul.Tresorerie[static_cast<size_t>(k.ligne)];
    EXPECT_DOUBLE_EQ(t[1], k.loyers) << k.ligne;
    EXPECT_DOUBLE_EQ(t[2], k.charges) << k.ligne;
    EXPECT_DOUBLE_EQ(t[3], k.nonDeductibles) << k.ligne;
    EXPECT_DOUBLE_EQ(t[6], k.economie) << k.ligne;
    EXPECT_DOUBLE_EQ(calcul.Effort[static_cast<size_t>(k.ligne)][1], k.effortLoyers) << k.ligne;
  }
  EXPECT_DOUBLE_EQ(calcul.Tresorerie[7][7], 300);
}

}  // namespace
}  // namespace velmora
