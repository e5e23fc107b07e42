/*
 * Checks the working memory of a rental calculation: the tables with one row per study year, the
 * saved copy of the rental arrays and the monthly loan buffers. Years count from 1, the number of
 * rows comes from the study's duration, and an index outside the table is harmless and reads as
 * zero. AnneeEtudeDuMois links the two scales by turning a loan month into a study year.
 */
#include "simulations/realestate/rental_year_tables.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

TEST(TablesAnnuellesEtude, HoldDurationPlusTwoYearsAndIgnoreTheRest) {
  struct Cas {
    int duree;
    int annees;
  };
  // The duration is bounded before the two years are added: 31 and -1 both count as 30 and give 32
  // rows, while 0 is kept and gives 2.
  for (const Cas c : {Cas{10, 12}, Cas{1, 3}, Cas{30, 32}, Cas{0, 2}, Cas{31, 32}, Cas{-1, 32}}) {
    TablesAnnuellesEtude t(c.duree);
    EXPECT_EQ(t.TabAnnuelleFonciere.NbAnnees(), c.annees) << c.duree;
    EXPECT_EQ(t.TabAnnuelleTresorerie.NbAnnees(), c.annees) << c.duree;
    EXPECT_EQ(t.TabDeficitsFonciers.NbAnnees(), c.annees) << c.duree;
  }
  TablesAnnuellesEtude t(30);
  t.TabAnnuelleTresorerie[32].FluxRendement = 7;  // the 32nd year of a 30-year study
  t.TabDeficitsFonciers[31].Avec[9] = 5;
  t.TabAnnuelleFonciere[33].LoyersInvestissement = 99;  // beyond: goes nowhere
  t.TabAnnuelleFonciere[0].LoyersInvestissement = 99;
  EXPECT_EQ(t.TabAnnuelleTresorerie[32].FluxRendement, 7);
  EXPECT_EQ(t.TabDeficitsFonciers[31].Avec[9], 5);
  EXPECT_EQ(t.TabAnnuelleFonciere[33].LoyersInvestissement, 0);
  // The const access is a separate path and must ignore years out of range as well.
  const TablesAnnuellesEtude& lue = t;
  EXPECT_EQ(lue.TabAnnuelleFonciere[0].LoyersInvestissement, 0);
  EXPECT_EQ(lue.TabAnnuelleFonciere[-7].LoyersInvestissement, 0);
  t.Efface();
  EXPECT_EQ(t.TabAnnuelleTresorerie[32].FluxRendement, 0);
  EXPECT_EQ(t.TabAnnuelleTresorerie.NbAnnees(), 32);
  // The oldest study's arrays stop at year 25.
  EXPECT_EQ(TablesAnnuellesEtudeAncienne(30).TabAnnuelleImpot.NbAnnees(), 27);
}

TEST(TablesAnnuellesEtude, TheSavedRentalArraysGoBackExactly) {
  RSimAcquisImmoNv etude;
  // The whole structure is compared byte for byte at the end, so every byte needs a known value.
  std::memset(&etude, 0, sizeof etude);
  for (int i = 1; i <= kAnneesEtude; ++i) {
    FixeAnnee(etude.REVFONCPU, i, 100.0f * i);
    FixeAnnee(etude.DEFICIT, i, 3.0f * i);
    etude.PLAFONCPU[i - 1].Set(i % 2 ? "1" : "2");
  }
  etude.VALACQ.Set(1234);
  RSimAcquisImmoNv entree;
  std::memcpy(&entree, &etude, sizeof etude);
  TablesAnnuellesEtude t(12);
  // The copy must be taken before the arrays are overwritten, since Remet puts back what they held
  // at this point.
  t.Sauvegarde.Prend(etude);
  for (int i = 1; i <= kAnneesEtude; ++i) {
    FixeAnnee(etude.REVFONCPU, i, 1.0f);
    FixeAnnee(etude.REVFONCMH, i, 2.0f);
    etude.PLAFONCPU[i - 1].Set("2");
  }
  etude.VALACQ.Set(999);  // not a rental array: stays as changed
  t.Sauvegarde.Remet(etude);
  EXPECT_EQ(ValeurAnnee(etude.REVFONCPU, 7), 700.0f);
  EXPECT_EQ(ValeurAnnee(etude.REVFONCMH, 7), 0.0f);
  EXPECT_EQ(etude.PLAFONCPU[0].Get(), "1");
  EXPECT_EQ(etude.VALACQ.Get(), 999.0f);
  // With the one value outside the rental arrays put back by hand, the structure must equal the
  // one at the start.
  etude.VALACQ.Set(1234);
  EXPECT_EQ(std::memcmp(&etude, &entree, sizeof etude), 0);
}

TEST(TablesAnnuellesEtude, LoanMonthsFallInTheirStudyYear) {
  struct Cas {
    const char* mois;
    const char* acquisition;
    int annee;
  };
  // Study years are calendar years: December 2024 is in year 1 and January 2025 in year 2, even
  // for a purchase in April. An empty month or one from an earlier year gives 0, and 2036 - 2024 +
  // 1 = 13.
  const Cas cas[] = {{"202404", "20240401", 1}, {"202412", "20240401", 1},
                     {"202501", "20240401", 2}, {"203612", "20240401", 13},
                     {"", "20240401", 0},       {"202312", "20240401", 0}};
  for (const Cas& c : cas) EXPECT_EQ(AnneeEtudeDuMois(c.mois, c.acquisition), c.annee) << c.mois;
}

TEST(BuffersEmpruntsEtude, AreMadeAndClearedToZero) {
  auto b = std::make_unique<BuffersEmpruntsEtude>();
  // Index 359 is the 360th month, the last of 30 years.
  EXPECT_EQ(b->Echeances[2].CapitalRestant[359], 0.0f);
  EXPECT_EQ(b->Epargne[0].Mois[0].Get(), "");
  b->Echeances[1].Interets[0] = 12.5f;
  b->Epargne[2].Mois[359].Set("205403");
  b->Efface();
  EXPECT_EQ(b->Echeances[1].Interets[0], 0.0f);
  EXPECT_EQ(b->Epargne[2].Mois[359].Get(), "");
}

}  // namespace
}  // namespace velmora
