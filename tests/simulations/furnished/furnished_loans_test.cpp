/*
 * Checks the monthly schedule of a simulated loan and the contract that builds up the capital of a
 * loan repaid at its end. The tests fill a loan record, run CalculeEcheancierEmpruntSim through
 * Emprunt, then read the schedule, the contract account and the premiums written back into the
 * record. Expected amounts are worked out apart from the tested code, by the annuity formula or
 * plain arithmetic, and mostly compared within a tolerance because the records hold
 * single-precision values.
 */
#include "simulations/furnished/furnished_loans.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

// Owns the record and both result buffers. The buffers sit on the heap, so an Emprunt can be moved
// but not copied.
struct Emprunt {
  REmpruntSim e{};
  std::unique_ptr<REcheancierMensuel> ech = std::make_unique<REcheancierMensuel>();
  std::unique_ptr<RCompteAdossement> compte = std::make_unique<RCompteAdossement>();

  Emprunt(const char* genre, float montant, const char* date, int echeances, float taux) {
    e.TypeEmprunt.Set(genre);
    e.Montant.Set(montant);
    e.DateEmprunt.Set(date);
    e.NombreEcheances.Set(static_cast<int16_t>(echeances));
    e.Taux.Set(taux);
  }
  // k counts from 0 and part is a percentage of the loan: 40 on 100 000 releases 40 000.
  void Deblocage(int k, const char* date, int part) {
    e.DatesDeblocage[k].Set(date);
    e.TauxDeblocage[k].Set(static_cast<int16_t>(part));
  }
  bool Calcule() { return CalculeEcheancierEmpruntSim(e, *ech, *compte); }
  // Month m of the schedule, from 1.
  float Interets(int m) const { return ech->Interets[m - 1].Get(); }
  float Restant(int m) const { return ech->CapitalRestant[m - 1].Get(); }
  std::string Mois(int m) const { return ech->Mois[m - 1].Get(); }
};

// Constant monthly payment that repays capital in n months. For 100 000 at 3 % over 240 months, j
// is 0.0025 and the payment 250 / (1 - 1.0025^-240), about 554.60. A rate of 0 would divide zero
// by zero.
double Mensualite(double capital, double tauxAnnuel, int n) {
  const double j = tauxAnnuel / 100 / 12;
  return capital * j / (1 - std::pow(1 + j, -n));
}

Emprunt PretEnDeuxDeblocages() {
  Emprunt p("2", 100000, "20250101", 240, 3);
  p.Deblocage(0, "20250110", 40);
  p.Deblocage(1, "20250615", 60);
  return p;
}

TEST(EcheancierEmpruntNBIC, ADeferralPaysInterestOnWhatIsReleased) {
  Emprunt p = PretEnDeuxDeblocages();
  // Six deferred months come before the 240 repayments. The schedule opens the month after the
  // first release, so they run from February to July.
  p.e.MoisDiffere.Set(6);
  ASSERT_TRUE(p.Calcule());
  const char* mois[] = {"202502", "202503", "202504", "202505", "202506"};
  for (int m = 1; m <= 5; ++m) {
    EXPECT_EQ(p.Mois(m), mois[m - 1]);
    // Only the first 40 % is out at this stage: 40 000 x 0.0025 = 100.
    EXPECT_NEAR(p.Interets(m), 100, 1e-3) << m;
    EXPECT_NEAR(p.Restant(m), 40000, 1e-2) << m;
    EXPECT_EQ(p.ech->Capital[m - 1].Get(), 0) << m;
  }
  EXPECT_EQ(p.Mois(6), "202507");
  // The release of 15 June counts from July's row: 100 000 x 0.0025 = 250.
  EXPECT_NEAR(p.Interets(6), 250, 1e-3);
  EXPECT_NEAR(p.Restant(6), 100000, 1e-2);
  // The repayment starts on 1 July: its first month is August.
  EXPECT_EQ(p.Mois(7), "202508");
  const double echeance = Mensualite(100000, 3, 240);
  EXPECT_NEAR(p.Interets(7), 250, 1e-3);
  EXPECT_NEAR(p.ech->Capital[6].Get(), echeance - 250, 1e-2);
  EXPECT_NEAR(p.Restant(7), 100000 - (echeance - 250), 0.05);
  // 6 + 240 = 246 rows, the last one 245 months after February 2025. Rounding adds up along them,
  // hence the tolerance of a whole unit below, and the row after must stay blank.
  EXPECT_EQ(p.Mois(246), "204507");
  EXPECT_NEAR(p.Restant(246), 0, 1);
  EXPECT_EQ(p.Mois(247), "");
}

TEST(EcheancierEmpruntNBIC, AFranchiseAddsTheInterestToTheCapital) {
  Emprunt p = PretEnDeuxDeblocages();
  p.e.MoisFranchise.Set(6);
  ASSERT_TRUE(p.Calcule());
  for (int m = 1; m <= 5; ++m) {
    EXPECT_EQ(p.Interets(m), 0) << m;
    // Interest added during the franchise bears no interest itself: exactly 100 a month, 40 500
    // after five months.
    EXPECT_NEAR(p.Restant(m), 40000 + 100 * m, 1e-2) << m;
  }
  // The 250 is taken on the 100 000 released, not on the 500 already added.
  EXPECT_NEAR(p.Restant(6), 100000 + 500 + 250, 1e-2);
  const double principal = 100750;
  // Once repayment starts, the added interest does bear interest: 100 750 x 0.0025 = 251.88.
  EXPECT_NEAR(p.Interets(7), principal * 0.0025, 1e-2);
  EXPECT_NEAR(p.Restant(7), principal - (Mensualite(principal, 3, 240) - principal * 0.0025),
              0.05);
}

TEST(EcheancierEmpruntNBIC, ALoanWithoutAFirstReleaseDateStartsOnItsOwnDate) {
  Emprunt p("2", 120000, "20250315", 120, 2.4f);
  p.e.MoisDiffere.Set(2);
  ASSERT_TRUE(p.Calcule());
  EXPECT_EQ(p.Mois(1), "202504");
  EXPECT_NEAR(p.Interets(1), 240, 1e-3);
  EXPECT_NEAR(p.Restant(2), 120000, 1e-2);
  EXPECT_EQ(p.Mois(3), "202506");
  EXPECT_NEAR(p.Interets(3), 240, 1e-3);
}

TEST(EcheancierEmpruntNBIC, OtherKindsAndOverlongLoansLeaveBothBuffersZero) {
  struct Cas {
    const char* genre;
    int echeances;
    int differe;
    bool accepte;
  };
  // Kind 1 and a blank kind are accepted yet produce nothing. The other two are refused for their
  // length: 355 instalments plus 6 deferred months need 361 rows, as do 361 instalments alone.
  for (const Cas& c : {Cas{"1", 240, 0, true}, Cas{"", 240, 0, true}, Cas{"2", 355, 6, false},
                       Cas{"3", 361, 0, false}}) {
    Emprunt p(c.genre, 100000, "20250101", c.echeances, 3);
    p.e.MoisDiffere.Set(static_cast<int16_t>(c.differe));
    p.e.TypePrime.Set("1");
    // With both buffers filled with a non-zero byte, zeros afterwards can come only from the call,
    // which must clear them on a refusal too.
    std::memset(p.ech.get(), 0x11, sizeof *p.ech);
    std::memset(p.compte.get(), 0x11, sizeof *p.compte);
    EXPECT_EQ(p.Calcule(), c.accepte) << c.genre;
    const auto* a = reinterpret_cast<const uint8_t*>(p.ech.get());
    const auto* b = reinterpret_cast<const uint8_t*>(p.compte.get());
    bool nul = true;
    for (size_t i = 0; i < sizeof *p.ech; ++i) nul = nul && a[i] == 0;
    for (size_t i = 0; i < sizeof *p.compte; ++i) nul = nul && b[i] == 0;
    EXPECT_TRUE(nul) << c.genre << " " << c.echeances;
  }
}

TEST(AdossementEmpruntNBIC, ASinglePremiumAtZeroYieldEqualsTheCapitalDue) {
  Emprunt p("3", 150000, "20250401", 180, 3.4f);
  p.e.TypePrime.Set("1");
  // A monthly premium left in the record must go back to 0 when the contract takes a single one.
  p.e.PrimePeriodique.Set(5);
  ASSERT_TRUE(p.Calcule());
  EXPECT_NEAR(p.Restant(180), 150000, 1e-2);
  EXPECT_FLOAT_EQ(p.e.PrimeUnique.Get(), 150000);
  EXPECT_EQ(p.e.PrimePeriodique.Get(), 0);
  EXPECT_FLOAT_EQ(p.compte->Versements[0].Get(), 150000);
  EXPECT_EQ(p.compte->Versements[1].Get(), 0);
  // The contract opens in the loan's own month, whereas the amortising schedules above open a
  // month later.
  EXPECT_EQ(p.compte->Mois[0].Get(), "202504");
  EXPECT_FLOAT_EQ(p.compte->ValeurNette[179].Get(), 150000);
  EXPECT_FLOAT_EQ(p.compte->ValeurNette[180].Get(), 150000);
}

TEST(AdossementEmpruntNBIC, EntryFeesAndAYieldChangeThePremium) {
  // 2 % of fees, no yield: the premium makes up for the fees only.
  Emprunt p("3", 98000, "20250401", 120, 3);
  p.e.TypePrime.Set("1");
  p.e.FraisVersement.Set(2);
  ASSERT_TRUE(p.Calcule());
  // 98 000 / 0.98 = 100 000.
  EXPECT_NEAR(p.e.PrimeUnique.Get(), 100000, 0.6);
  // A yield lowers it below the capital due.
  Emprunt q("3", 98000, "20250401", 120, 3);
  q.e.TypePrime.Set("1");
  q.e.RendementNet.Set(3);
  ASSERT_TRUE(q.Calcule());
  EXPECT_LT(q.e.PrimeUnique.Get(), 90000);
  EXPECT_NEAR(q.compte->ValeurNette[119].Get(), 98000, 0.5);
}

TEST(AdossementEmpruntNBIC, FreePaymentsCombineWithTheMonthlyPremium) {
  // 100 000 due after 120 months; 10 000 paid in months 1 and 13.
  struct Cas {
    const char* combine;
    double moisPrime;  // months that carry the premium
    bool mois2;        // the premium paid in month 2
    bool mois13;
  };
  // Combination 1 pays the premium in all 120 months, 2 skips the two months with a free payment
  // (118), and 3 starts only after the last of them, in month 14 (120 - 13 = 107).
  for (const Cas& c : {Cas{"1", 120, true, true}, Cas{"2", 118, true, false},
                       Cas{"3", 107, false, false}}) {
    Emprunt p("3", 100000, "20250101", 120, 3);
    p.e.TypePrime.Set("3");
    p.e.Combinaison.Set(c.combine);
    p.e.VersementsLibres[0].Set(10000);
    p.e.DatesVersementsLibres[0].Set("20250105");
    p.e.VersementsLibres[1].Set(10000);
    p.e.DatesVersementsLibres[1].Set("20260120");
    ASSERT_TRUE(p.Calcule());
    // The free payments cover 20 000 of the 100 000, and the yield is zero, so the rest is simply
    // shared out: 666.67, 677.97 or 747.66 a month.
    const double prime = 80000 / c.moisPrime;
    EXPECT_NEAR(p.e.PrimePeriodique.Get(), prime, 0.01) << c.combine;
    EXPECT_EQ(p.e.PrimeUnique.Get(), 0);
    const RCompteAdossement& a = *p.compte;
    EXPECT_FLOAT_EQ(a.VersementsLibres[12].Get(), 10000);
    EXPECT_NEAR(a.Versements[1].Get(), c.mois2 ? prime : 0, 0.01) << c.combine;
    EXPECT_NEAR(a.Versements[12].Get(), 10000 + (c.mois13 ? prime : 0), 0.01) << c.combine;
    EXPECT_NEAR(a.Versements[13].Get(), prime, 0.01) << c.combine;
    EXPECT_NEAR(a.ValeurNette[119].Get(), 100000, 0.5) << c.combine;
  }
}

TEST(AdossementEmpruntNBIC, AnAmortisingLoanNeedsNoContract) {
  Emprunt p("2", 100000, "20250101", 120, 3);
  p.e.TypePrime.Set("1");
  p.e.PrimeUnique.Set(7);
  ASSERT_TRUE(p.Calcule());
  EXPECT_FLOAT_EQ(p.e.PrimeUnique.Get(), 7);
  // Called directly as well, since the premium function must itself leave an amortising loan's
  // record and account alone.
  CalculeAdossementPrimeUnique(p.e, *p.ech, *p.compte);
  EXPECT_FLOAT_EQ(p.e.PrimeUnique.Get(), 7);
  EXPECT_EQ(p.compte->Versements[0].Get(), 0);
}

}  // namespace
}  // namespace velmora
