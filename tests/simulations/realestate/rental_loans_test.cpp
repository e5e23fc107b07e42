/*
 * Checks the savings contract that backs an interest-only loan: the calculation searches for the
 * premium whose surrender value at the loan's last month equals the capital then due. The tests
 * build a loan and a schedule by hand, run the calculation, and compare both the premiums returned
 * and the monthly table it fills. The last test goes through the full loan calculation instead,
 * which produces the schedule first and derives the contract from it.
 */
#include "simulations/realestate/rental_loans.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace velmora {
namespace {

// An in-fine loan of `mois` instalments from `date`, its contract without
// yield or fees unless a case sets them.
REmpruntEtude PretInFine(double montant, const char* date, int mois) {
  REmpruntEtude e;
  // The record is plain bytes, so clearing it makes the rates, fees and payment dates that a case
  // leaves unset read as zero or empty.
  std::memset(&e, 0, sizeof e);
  e.TYPEEMP.Set("3");
  e.MTTEMP.Set(static_cast<float>(montant));
  e.DATEEMP.Set(date);
  e.NBECHEMP.Set(static_cast<int16_t>(mois));
  e.DATEBL[0].Set(date);
  e.TAUXBL[0].Set(100);
  e.UNITCPTE.Set("N");
  e.SELTYPREMB.Set("1");
  e.COMBINE.Set("1");
  return e;
}

// A schedule whose last month owes `du`.
TabEcheancesEmprunt Du(int mois, double du) {
  TabEcheancesEmprunt t;
  std::memset(&t, 0, sizeof t);
  // Months count from 1 and the table from 0, so month 120 sits in slot 119. The other months stay
  // at zero, which leaves the final balance as the target of the search.
  t.CapitalRestant[mois - 1] = static_cast<float>(du);
  return t;
}

TEST(CalculeContratAdosse, FindsThePremiumThatRepaysTheCapitalDue) {
  struct Cas {
    const char* nom;
    const char* mode;
    double du;
    double frais;
    double pu, pp;  // expected, within the search's stop (a unit of value)
  };
  // With 2 % entry fees, 50 000 / 0.98 = 51 020.41 must be paid in for 50 000 to be invested.
  // Without yield, 12 000 over 120 months is 100 a month. Mode "9" gives the same premium as mode
  // "1".
  const std::vector<Cas> cas = {
      {"single premium bears the entry fees", "1", 50000, 2, 50000 / 0.98, 0},
      {"monthly premium over 120 months", "2", 12000, 0, 0, 100},
      {"a target below 360 needs nothing", "1", 300, 2, 0, 0},
      {"nothing due, nothing paid", "2", 0, 0, 0, 0},
      {"an unknown mode is the single premium", "9", 1000, 0, 1000, 0},
  };
  for (const Cas& c : cas) {
    REmpruntEtude e = PretInFine(c.du, "20240115", 120);
    e.SELTYPREMB.Set(c.mode);
    e.FRAISCOT.Set(static_cast<float>(c.frais));
    TabEpargneAdossee t;
    const PrimesAdossees p = CalculeContratAdosse(e, Du(120, c.du), t);
    EXPECT_NEAR(p.MTTPU, c.pu, 0.6) << c.nom;
    // An error on the monthly premium is multiplied by the number of payments: 0.005 over 120
    // months is the same 0.6 allowed on the single premium.
    EXPECT_NEAR(p.MTTPP, c.pp, 0.6 / 120) << c.nom;
    // Below 360 no premium is sought, so the value expected is what the premium found buys net of
    // fees, zero here, and not the 300 due.
    EXPECT_EQ(std::lround(t.ValeurRachatNette[119]), std::lround(c.du < 360 ? p.MTTPU * (1 - c.frais / 100) : c.du))
        << c.nom;
  }
}

TEST(CalculeContratAdosse, LabelsFromTheLoanMonthAndRepeatsTheLastValue) {
  REmpruntEtude e = PretInFine(50000, "20241115", 24);
  e.FRAISCOT.Set(2);
  TabEpargneAdossee t;
  const PrimesAdossees p = CalculePrimeUniqueAdossee(e, Du(24, 50000), t);
  EXPECT_EQ(t.Mois[0].Get(), "202411");
  // The labels roll over the year end: slot 2 is two months after November 2024, and slot 23, the
  // last of the 24 months, is October 2026.
  EXPECT_EQ(t.Mois[2].Get(), "202501");
  EXPECT_EQ(t.Mois[23].Get(), "202610");
  EXPECT_EQ(t.Mois[24].Get(), "");
  EXPECT_FLOAT_EQ(t.Versement[0], static_cast<float>(p.MTTPU));
  EXPECT_FLOAT_EQ(t.Versement[1], 0);
  EXPECT_NEAR(t.MontantInvesti[0], p.MTTPU * 0.98, 0.01);
  // Slot 24 lies past the term: it has no label, yet it carries the last month's values on.
  EXPECT_FLOAT_EQ(t.ValeurContrat[24], t.ValeurContrat[23]);
  EXPECT_FLOAT_EQ(t.ValeurRachatNette[24], t.ValeurRachatNette[23]);
}

TEST(CalculeVersementsLibresAdosses, AddsThePremiumWhereCombineSays) {
  // Payments of 1 000 in month 3 and 2 000 in month 6 of 24; 24 000 due.
  struct Cas {
    const char* combine;
    double prime;
    std::vector<int> sansPrime;  // months (1-based) paying the schedule alone
  };
  // Of the 24 000 due, 3 000 come from the scheduled payments and 21 000 from the premium. It is
  // 875 when paid in each of the 24 months, 954.55 when the two payment months are skipped, and 1
  // 166.67 when it starts after the last scheduled payment.
  const std::vector<Cas> cas = {
      {"1", 21000.0 / 24, {}},
      {"2", 21000.0 / 22, {3, 6}},
      {"3", 21000.0 / 18, {1, 2, 3, 4, 5, 6}},
  };
  for (const Cas& c : cas) {
    REmpruntEtude e = PretInFine(24000, "20240115", 24);
    e.SELTYPREMB.Set("3");
    e.COMBINE.Set(c.combine);
    // The payments are entered latest first and must still land in their own months. The calendar
    // month decides, not the day: 10 June is month 6 of a loan begun on 15 January.
    e.DATEVERS[0].Set("20240610");
    e.PUCAPI[0].Set(2000);
    e.DATEVERS[1].Set("20240301");
    e.PUCAPI[1].Set(1000);
    TabEpargneAdossee t;
    const PrimesAdossees p = CalculeContratAdosse(e, Du(24, 24000), t);
    EXPECT_EQ(p.MTTPU, 0) << c.combine;
    EXPECT_NEAR(p.MTTPP, c.prime, 0.05) << c.combine;
    EXPECT_FLOAT_EQ(t.VersementProgramme[2], 1000) << c.combine;
    EXPECT_FLOAT_EQ(t.VersementProgramme[5], 2000) << c.combine;
    for (int m = 1; m <= 24; ++m) {
      const bool sans = std::find(c.sansPrime.begin(), c.sansPrime.end(), m) != c.sansPrime.end();
      // In month 3 under the first rule, 1 000 is scheduled and 875 of premium is added, 1 875 in
      // all. Under the other two rules the month holds the 1 000 alone.
      const double attendu = t.VersementProgramme[m - 1] + (sans ? 0 : p.MTTPP);
      EXPECT_NEAR(t.Versement[m - 1], attendu, 0.01) << c.combine << " month " << m;
    }
  }
}

TEST(CalculeEcheancesEmprunt, AnInFineLoanGetsItsBackingContract) {
  REmpruntEtude e = PretInFine(100000, "20240115", 120);
  e.TAUXEMP.Set(3);
  e.FRAISCOT.Set(2);
  TabEcheancesEmprunt t;
  TabEpargneAdossee contrat;
  CalculeEcheancesEmprunt(e, t, contrat);
  // Nothing is repaid before the end, so the whole 100 000 is still due at month 120 and becomes
  // the contract's target. The 3 % loan rate does not enter the premium.
  EXPECT_NEAR(t.CapitalRestant[119], 100000, 0.5);
  EXPECT_NEAR(contrat.Versement[0], 100000 / 0.98, 0.6);
  EXPECT_EQ(std::lround(contrat.ValeurRachatNette[119]), 100000);
  // An amortising loan has no contract.
  e.TYPEEMP.Set("2");
  // The same table is passed again on purpose: it still holds the contract of the first call,
  // which the calculation must clear.
  CalculeEcheancesEmprunt(e, t, contrat);
  EXPECT_EQ(contrat.Mois[0].Get(), "");
  EXPECT_FLOAT_EQ(contrat.Versement[0], 0);
}

}  // namespace
}  // namespace velmora
