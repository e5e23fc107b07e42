/*
 * Checks the yearly property-income result of a rental study, from its building blocks up to the
 * full calculation. The small functions come first: the flat deduction rate, the split of a year
 * into profit, carry-forward and charge on overall income, and the ageing of carried deficits. The
 * full calculation is then run on a study built by hand. It writes its results twice, in annual
 * tables and in its own copy of the study record, and the tests compare the two while checking
 * that the study passed in stays as it was.
 */
#include "simulations/realestate/rental_result.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace velmora {
namespace {

// The flat deduction on gross rents (14 %, 40 % for an older "Besson"
// letting) was abolished for the 2006 incomes on, the latter cut to 26 %:
// a study of the oldest generation dated 2020 deducts its charges only.
TEST(TauxDeductionForfaitaire, EndsWithThe2005IncomesInEveryGeneration) {
  struct Cas {
    GenerationEtude generation;
    char lettre;
    int annee;
    double taux;
  };
  // For the oldest generation, letter A keeps 14 % through 2005 and has nothing from 2006, while
  // letter E goes from 40 % down to 26 % and stays there. The later generation follows the same
  // date for letter A.
  const Cas cas[] = {
      {GenerationEtude::Ancien, 'A', 2001, 0.14}, {GenerationEtude::Ancien, 'A', 2005, 0.14},
      {GenerationEtude::Ancien, 'A', 2006, 0},    {GenerationEtude::Ancien, 'K', 2020, 0},
      {GenerationEtude::Ancien, 'E', 2001, 0.40}, {GenerationEtude::Ancien, 'E', 2020, 0.26},
      {GenerationEtude::Nv, 'A', 2005, 0.14},     {GenerationEtude::Nv, 'A', 2020, 0},
  };
  // One blank study serves all the cases: the letter, the year and the generation are passed
  // separately, so they alone make the difference.
  const auto etude = std::make_unique<RSimAcquisImmoNv>();
  std::memset(etude.get(), 0, sizeof(RSimAcquisImmoNv));
  for (const Cas& c : cas)
    EXPECT_DOUBLE_EQ(TauxDeductionForfaitaire(*etude, c.lettre, c.annee, 1, c.generation), c.taux)
        << c.lettre << " " << c.annee << " " << static_cast<int>(c.generation);
}

TEST(RepartitResultat, SplitsTheYearByColumnAndCeiling) {
  struct Cas {
    const char* nom;
    ColonnesFoncieres k;
    double plafond;
    double pos, rep, glo, net, nouveau;
  };
  auto pu = [](double rev, double inte, double frais) {
    ColonnesFoncieres k;
    k.RevenusPU = rev, k.InteretsPU = inte, k.FraisPU = frais;
    return k;
  };
  ColonnesFoncieres malraux;
  malraux.RevenusSS = 5000, malraux.InteretsSS = 1000, malraux.FraisSS = 40000;
  ColonnesFoncieres malrauxInterets;
  malrauxInterets.RevenusSS = 5000, malrauxInterets.InteretsSS = 7000, malrauxInterets.FraisSS = 3000;
  ColonnesFoncieres monument;
  monument.ResultatMH = -25000;
  ColonnesFoncieres compense = pu(1000, 0, 4000);
  compense.ResultatMH = 5000;
  // Rents pay the interest first, then the charges. In the first case 9 000 less 4 000 leaves 5
  // 000 against 16 000 of charges: of the 11 000 missing, 10 700 go to overall income and 300 are
  // carried forward. Interest above the rents is carried forward whole, outside the ceiling. The
  // SS and MH columns have no ceiling, and a profit in one column offsets a loss in another: -3
  // 000 and +5 000 give 2 000.
  const Cas cas[] = {
      {"charges above the ceiling", pu(9000, 4000, 16000), 10700, 0, 300, 10700, -10700, 300},
      {"interest above the rents", pu(6000, 8000, 3000), 10700, 0, 2000, 3000, -3000, 2000},
      {"interest above, charges above", pu(10000, 12000, 8000), 10700, 0, 2000, 8000, -8000, 2000},
      {"deficit 15 000", pu(20000, 5000, 30000), 10700, 0, 4300, 10700, -10700, 4300},
      {"raised ceiling", pu(20000, 5000, 30000), 15300, 0, 0, 15000, -15000, 0},
      {"profit", pu(20000, 5000, 3000), 10700, 12000, 0, 0, 12000, 0},
      {"Malraux deficit has no ceiling", malraux, 10700, 0, 0, 36000, -36000, 0},
      {"Malraux interest excess", malrauxInterets, 10700, 0, 2000, 3000, -3000, 2000},
      {"historic monument loss", monument, 10700, 0, 0, 25000, -25000, 0},
      {"columns net to a profit", compense, 10700, 2000, 0, 0, 2000, 0},
  };
  // The slot number is the age of the deficit. The split reports the stock, 100 + 50, without
  // drawing on it, so it stays 150 even in the years with a profit; ReporteDeficits does the
  // drawing.
  DeficitsParAge car{};
  car[3] = 100, car[10] = 50;
  for (const Cas& c : cas) {
    const RepartitionFonciere r = RepartitResultat(c.k, c.plafond, car);
    EXPECT_DOUBLE_EQ(r.Pos, c.pos) << c.nom;
    EXPECT_DOUBLE_EQ(r.Rep, c.rep) << c.nom;
    EXPECT_DOUBLE_EQ(r.Glo, c.glo) << c.nom;
    EXPECT_DOUBLE_EQ(r.Net(), c.net) << c.nom;
    EXPECT_DOUBLE_EQ(r.Nouveau(), c.nouveau) << c.nom;
    EXPECT_DOUBLE_EQ(r.Stock, 150) << c.nom;
  }
}

TEST(ReporteDeficits, UsesTheOldestFirstThenAges) {
  struct Cas {
    const char* nom;
    double pos, rep;
    float car9, car10;
    float apres1, apres10;  // after ageing
  };
  // In the first case 4 000 of income clears the 1 500 of age 10 and takes 2 500 from the 3 000 of
  // age 9; the 500 left then moves to age 10. In the last, the 1 000 of income goes to the year's
  // own 2 500 and leaves 1 500 at age 1, so the older 800 moves up untouched and the 700 lapses.
  const Cas cas[] = {
      {"rest 4 000 empties age 10 and lowers age 9", 4000, 0, 3000, 1500, 0, 500},
      {"rest 3 000", 3000, 0, 5000, 1000, 0, 3000},
      {"no income: the oldest lapses", 0, 0, 800, 700, 0, 800},
      {"a new deficit takes age 1", 1000, 2500, 800, 700, 1500, 800},
  };
  for (const Cas& c : cas) {
    DeficitsParAge car{};
    car[9] = c.car9, car[10] = c.car10;
    RepartitionFonciere r;
    r.Pos = c.pos, r.Rep = c.rep;
    ReporteDeficits(car, r);
    EXPECT_FLOAT_EQ(car[1], c.apres1) << c.nom;
    EXPECT_FLOAT_EQ(car[10], c.apres10) << c.nom;
    float total = 0;
    // Ageing must move the amounts, not copy them: the ages between the new deficit and the oldest
    // stay empty.
    for (int age = 2; age <= 9; ++age) total += car[age];
    EXPECT_EQ(total, 0) << c.nom;
  }
}

// A study with its regime letter, dates and duration. The rest is zero, so a result comes only
// from the amounts a test adds.
std::unique_ptr<RSimAcquisImmoNv> Etude(const char* lettre, const char* acquisition, const char* achevement,
                                        int duree) {
  auto e = std::make_unique<RSimAcquisImmoNv>();
  std::memset(e.get(), 0, sizeof *e);
  e->TYPETUDE.Set(lettre);
  e->DATEACQ.Set(acquisition);
  e->DATEACHEV.Set(achevement);
  e->DUREE.Set(static_cast<int16_t>(duree));
  return e;
}

TEST(CalculeAnneesFoncieres, DepreciationFollowsTheCompletionDate) {
  // From 1 July to 31 December there are 184 days, both included. The divisor stays 365 although
  // 2024 is a leap year, and a completion on 1 January counts as exactly one full year.
  EXPECT_NEAR(ProrataAchevement("20240701"), 184.0 / 365, 1e-12);
  EXPECT_DOUBLE_EQ(ProrataAchevement("20240101"), 1.0);
  EXPECT_NEAR(ProrataAchevement("20241231"), 1.0 / 365, 1e-12);

  struct Cas {
    const char* achevement;
    double attendu[11];  // years 1 to 10
  };
  // The base is 150 000 + 10 000. Seven years at 6 % give 9 600 each, then two at 4 % give 6 400.
  // Completion on 1 July shifts the schedule: year 1 has 184/365 of 9 600, or 4 839.45, year 8
  // mixes 181/365 of 9 600 with 184/365 of 6 400, or 7 986.85, and year 10 takes the last 181/365
  // of 6 400.
  const Cas cas[] = {
      {"20100701", {0, 4839.45, 9600, 9600, 9600, 9600, 9600, 9600, 7986.85, 6400, 3173.70}},
      {"20100101", {0, 9600, 9600, 9600, 9600, 9600, 9600, 9600, 6400, 6400, 0}},
  };
  for (const Cas& c : cas) {
    auto e = Etude("M", "20100101", c.achevement, 12);
    e->VALACQ.Set(150000);
    e->FRAISACQ.Set(10000);
    CalculEtudeLocative calcul(*e, nullptr);
    calcul.CalculeAnneesFoncieres();
    for (int a = 1; a <= 10; ++a) {
      EXPECT_NEAR(calcul.Tables.TabAnnuelleFonciere[a].ChargesInvestissement, c.attendu[a], 0.005)
          << c.achevement << " a=" << a;
      EXPECT_NEAR(ValeurAnnee(calcul.Etude.FRAFONCPU, a), c.attendu[a], 0.01) << c.achevement << " a=" << a;
    }
    // The late completion spills into year 10 and no further.
    EXPECT_EQ(calcul.Tables.TabAnnuelleFonciere[11].ChargesInvestissement, 0) << c.achevement;
  }
  // A letter's whole schedule adds up to its legal total whatever the date.
  struct Total {
    char lettre;
    double total;
  };
  for (const Total t : {Total{'C', 0.80}, Total{'D', 0.65}, Total{'F', 1.0}, Total{'M', 0.50},
                        Total{'N', 0.65}, Total{'A', 0}}) {
    for (const double p : {1.0, 184.0 / 365, 1.0 / 365}) {
      double somme = 0;
      // The range begins before year 1 and runs past the longest schedule, so a rate given outside
      // it would show in the sum.
      for (int a = -2; a <= 30; ++a) somme += TauxAmortissement(t.lettre, a, p);
      EXPECT_NEAR(somme, t.total, 1e-12) << t.lettre << " p=" << p;
    }
  }
  // Regime C, 25th year: 2 % x (1 - p).
  EXPECT_NEAR(TauxAmortissement('C', 25, 184.0 / 365), 0.02 * 181 / 365, 1e-12);
}

TEST(CalculeAnneesFoncieres, RoutesTheInvestmentByRegime) {
  struct Cas {
    const char* lettre;
    double chargesAn2;  // works, charges and deductions of study year 2
    double pu, ss, mh;  // year 2 in each column: rents less interest and charges
  };
  // Acquired 2018, works 10 000 and 6 000, charges 500 a year, rents 3 000.
  const Cas cas[] = {
      {"U", 8500, 3000 - 8500, 0, 0},  // the two years' works averaged
      {"K", 6500, 3000 - 6500, 0, 0},  // works of the year
      {"O", 500, 3000 - 500, 0, 0},    // works never
      {"Y", 500, 3000 - 500, 0, 0},    // not in years 1 to 4
      {"G", 6500, 0, 3000 - 6500, 0},
      {"H", 6500, 0, 0, 3000 - 6500},
      {"E", 8500 + 0.26 * 3000, 3000 - 8500 - 780, 0, 0},
      {"W", 8500 + 0.30 * 3000, 3000 - 8500 - 900, 0, 0},
  };
  for (const Cas& c : cas) {
    auto e = Etude(c.lettre, "20180301", "20180301", 5);
    e->CONTEMPORALITEIR = 1;
    FixeAnnee(e->MTTTRAV, 1, 10000);
    FixeAnnee(e->MTTTRAV, 2, 6000);
    for (int i = 1; i <= 6; ++i) {
      FixeAnnee(e->CHARGES, i, 500);
      FixeAnnee(e->REVENUS, i, 3000);
    }
    CalculEtudeLocative calcul(*e, nullptr);
    calcul.CalculeAnneesFoncieres();
    // The results are read from the calculator's own copy of the study, not from the record that
    // was passed in.
    const RSimAcquisImmoNv& f = calcul.Etude;
    EXPECT_NEAR(calcul.Tables.TabAnnuelleFonciere[2].ChargesInvestissement, c.chargesAn2, 0.01) << c.lettre;
    EXPECT_EQ(calcul.Tables.TabAnnuelleFonciere[2].LoyersInvestissement, 3000) << c.lettre;
    EXPECT_NEAR(ValeurAnnee(f.REVFONCPU, 2) - ValeurAnnee(f.INTFONCPU, 2) - ValeurAnnee(f.FRAFONCPU, 2), c.pu, 0.01)
        << c.lettre;
    EXPECT_NEAR(ValeurAnnee(f.REVFONCSS, 2) - ValeurAnnee(f.INTFONCSS, 2) - ValeurAnnee(f.FRAFONCSS, 2), c.ss, 0.01)
        << c.lettre;
    // This column holds the net result in a single field, where the other two keep rents, interest
    // and charges apart.
    EXPECT_NEAR(ValeurAnnee(f.REVFONCMH, 2), c.mh, 0.01) << c.lettre;
    // The entered study is never touched.
    EXPECT_EQ(ValeurAnnee(e->REVFONCPU, 2), 0) << c.lettre;
  }
}

TEST(CalculeAnneesFoncieres, LoansFeesAndTheYearsBeyondTheRecord) {
  auto e = Etude("A", "20100101", "20100101", 30);
  e->FRAISDOSSIER.Set(800);
  auto emprunts = std::make_unique<BuffersEmpruntsEtude>();
  TabEcheancesEmprunt& pret = emprunts->Echeances[1];
  pret.Mois[0].Set("201002");
  pret.Interets[0] = 300;
  pret.Assurance[0] = 20;
  pret.Mois[1].Set("201003");
  pret.Interets[1] = 290;
  pret.Mois[2].Set("204001");  // calendar year 2040: study year 31
  pret.Interets[2] = 100;
  CalculEtudeLocative calcul(*e, emprunts.get());
  calcul.CalculeAnneesFoncieres();
  // The file fees fall in year 1 together with the interest and insurance of the instalments
  // labelled 2010: 800 + 300 + 20 + 290 = 1 410.
  EXPECT_NEAR(calcul.Tables.TabAnnuelleFonciere[1].InteretsInvestissement, 800 + 300 + 20 + 290, 0.001);
  EXPECT_NEAR(ValeurAnnee(calcul.Etude.INTFONCPU, 1), 1410, 0.001);
  EXPECT_EQ(calcul.Tables.TabAnnuelleFonciere[31].InteretsInvestissement, 100);
  EXPECT_EQ(calcul.Tables.TabAnnuelleFonciere[30].InteretsInvestissement, 0);
  // Nothing of year 31 reaches the record: its arrays end at year 30.
  RSimAcquisImmoNv attendu = calcul.Etude;
  // Year 1's interest is the one field expected to change. With it set back to zero, the result
  // must equal the entered study byte for byte, which would also reveal a write past the end of an
  // array.
  FixeAnnee(attendu.INTFONCPU, 1, 0);
  EXPECT_EQ(std::memcmp(&attendu, e.get(), sizeof attendu), 0);
}

TEST(CalculeAnneesFoncieres, RegimeCLossRaisesTheYearsCeiling) {
  auto e = Etude("C", "19990101", "19990101", 3);
  e->VALACQ.Set(100000);
  // Year 1: 10 000 of depreciation against rents of 8 000; year 2: rents of
  // 20 000 leave a profit.
  FixeAnnee(e->REVENUS, 1, 8000);
  FixeAnnee(e->REVENUS, 2, 20000);
  // Year 2 is given its mark beforehand to see that a profitable year leaves it alone; year 1 has
  // none and must receive "2". These marks count from 0, so slot 0 is year 1, while the annual
  // table counts from 1.
  e->PLAFONCPU[1].Set("1");
  CalculEtudeLocative calcul(*e, nullptr);
  calcul.CalculeAnneesFoncieres();
  EXPECT_EQ(calcul.Etude.PLAFONCPU[0].Get(), "2");
  EXPECT_EQ(calcul.Etude.PLAFONCPU[1].Get(), "1");
  // Flat deduction 6 % before 2006, depreciation 10 %.
  EXPECT_NEAR(calcul.Tables.TabAnnuelleFonciere[1].ChargesInvestissement, 480 + 10000, 0.001);
}

}  // namespace
}  // namespace velmora
