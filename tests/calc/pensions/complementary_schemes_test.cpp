/*
 * Checks the complementary pensions, most of which share one calculation driven by a table of
 * funds, while the pharmacists have their own function. A test looks a fund up by its routine
 * name, fills a situation and compares the acquired and future parts, the reduction, the increase
 * and the two survivors' pensions with hand-worked amounts. In these results reversion[0] is the
 * survivors' pension now and reversion[1] the one at retirement. No database is involved: the
 * situation carries everything the calculation is given.
 */
#include "calc/pensions/complementary_schemes.h"

#include <gtest/gtest.h>

#include <string>

namespace velmora {
namespace {

// The routine name is the key used by the tables below; a name that finds no fund is reported in
// the failure message.
const ComplementaryFund& Fonds(const char* routine) {
  const ComplementaryFund* f = ComplementaryFundOf(routine);
  EXPECT_NE(f, nullptr) << routine;
  return *f;
}

// A person of 50 retiring at r, with no rights yet.
PensionSituation Situation(int r) {
  PensionSituation s;
  s.age = 50;
  s.ageDepart = r;
  s.anneeCourante = 2026;
  // Keeps ages and years in step, so r - 50 is also the number of years projected: r = 62 gives
  // 2038 and 12 years.
  s.anneeRetraite = 2026 + r - 50;
  return s;
}

TEST(ComplementaryFunds, HoldTheConstantsOfEachFund) {
  struct Ligne { const char* routine; const char* caisse; double valeur; int points; int ageRef; };
  // The points column tells which of the two yearly figures is projected, the farmers taking the
  // second. A reference age of -1 means it depends on sex, 60 for a man and 65 for a woman.
  const Ligne lignes[] = {
      {"CalculeRetraiteComplAuxiliairesMedicaux", "AUXILMED", 20.64, 1, 65},
      {"CalculeRetraiteComplMedecins", "MEDECINS", 70.05, 1, 60},
      {"CalculeRetraiteComplDentistes", "DENTISTE", 29.34, 1, 65},
      {"CalculeRetraiteComplVeterinaires", "VETERINA", 37.799, 1, 60},
      {"CalculeRetraiteComplNotaires", "NOTAIRES", 16.88, 1, 50},
      {"CalculeRetraiteComplArchitectes", "ARCHITEC", 2.77, 1, 60},
      {"CalculeRetraiteComplArtistes", "ARTISTES", 9.05, 1, 65},
      {"CalculeRetraiteComplOfficiersMinisteriels", "OFFMINIS", 3.1163, 1, -1},
      {"CalculeRetraiteComplAgentsGeneraux", "AGENGENE", 0.3829, 1, 65},
      {"CalculeRetraiteComplComptables", "EXPCOMPT", 1.2672, 1, -1},
      {"CalculeRetraiteComplAvocats", "CAVOCATS", 0.9815, 1, 50},
      {"CalculeRetraiteComplExploitants", "EXPLAGRI", 0.3614, 2, 60},
  };
  // Matching sizes make a fund added to the table fail here until it has a row of its own.
  ASSERT_EQ(ComplementaryFunds().size(), std::size(lignes));
  for (const auto& l : lignes) {
    const auto& f = Fonds(l.routine);
    EXPECT_STREQ(f.caisse, l.caisse);
    EXPECT_EQ(f.valeurPoint, l.valeur) << l.routine;
    EXPECT_EQ(f.pointsAnnuels, l.points) << l.routine;
    EXPECT_EQ(f.ageReference, l.ageRef) << l.routine;
  }
}

// Acquired and future parts, reduction and increase of each fund for the
// same career: 100 points acquired, 10 points a year, retiring at r.
TEST(CalculePensionComplementaire, AppliesEachFundsRules) {
  struct Cas {
    const char* routine;
    int r;
    int enfants;  // counted every way
    double acq, fut, red, inc;
  };
  // Both rates apply to acquired plus future. For the first row 100 x 20.64 = 2064 and 12 years of
  // 10 points add 2476.8; leaving at 62 costs 3 x 0.05 = 0.15, and the three children bring
  // nothing in this fund. Doctors at 67 get 0.2, half for two years past 65 and half for the
  // children. General agents at 71 get 0.25 with four children, not 0.35.
  const Cas cas[] = {
      {"CalculeRetraiteComplAuxiliairesMedicaux", 62, 3, 2064, 12 * 206.4, 0.15 * (2064 + 2476.8), 0},
      {"CalculeRetraiteComplMedecins", 65, 0, 7005, 15 * 700.5, 0, 0},
      {"CalculeRetraiteComplMedecins", 67, 3, 7005, 17 * 700.5, 0, 0.2 * (7005 + 17 * 700.5)},
      {"CalculeRetraiteComplVeterinaires", 64, 2, 3779.9, 14 * 377.99, 0.05 * (3779.9 + 14 * 377.99), 0},
      {"CalculeRetraiteComplArchitectes", 72, 0, 277, 22 * 27.7, 0, 0.25 * (277 + 22 * 27.7)},
      {"CalculeRetraiteComplArchitectes", 66, 3, 277, 16 * 27.7, 0, 0.15 * (277 + 16 * 27.7)},
      {"CalculeRetraiteComplArtistes", 60, 5, 905, 10 * 90.5, 0.25 * (905 + 905), 0},
      {"CalculeRetraiteComplOfficiersMinisteriels", 59, 0, 0, 0, 0, 0},
      {"CalculeRetraiteComplOfficiersMinisteriels", 61, 0, 311.63, 11 * 31.163, 0.2 * (311.63 + 11 * 31.163), 0},
      // general agents: scales by age, the increase replaces the children's
      {"CalculeRetraiteComplAgentsGeneraux", 62, 0, 38.29, 12 * 3.829, 0.19 * (38.29 + 12 * 3.829), 0},
      {"CalculeRetraiteComplAgentsGeneraux", 71, 4, 38.29, 21 * 3.829, 0, 0.25 * (38.29 + 21 * 3.829)},
      {"CalculeRetraiteComplAgentsGeneraux", 65, 4, 38.29, 15 * 3.829, 0, 0.1 * (38.29 + 15 * 3.829)},
      {"CalculeRetraiteComplComptables", 63, 0, 126.72, 13 * 12.672, 0.1 * (126.72 + 13 * 12.672), 0},
      {"CalculeRetraiteComplAvocats", 59, 0, 0, 0, 0, 0},
      {"CalculeRetraiteComplAvocats", 60, 0, 98.15, 10 * 9.815, 0, 0},
      // farmers project their second yearly points (20 here)
      {"CalculeRetraiteComplExploitants", 62, 3, 36.14, 12 * 7.228, 0, 0.1 * (36.14 + 12 * 7.228)},
  };
  for (const auto& c : cas) {
    PensionSituation s = Situation(c.r);
    s.droits = {{1, 100, 0}};
    s.enActivite = true;
    s.pointsAnnuels[0] = 10;
    s.pointsAnnuels[1] = 20;
    // Funds read different child counters, the dentists the household's and the notaries the
    // dependent children, so the three are set alike to let one table serve them.
    s.enfants = s.enfantsFoyer = s.enfantsACharge = c.enfants;
    const TierPension t = CalculePensionComplementaire(Fonds(c.routine), s);
    // Also true for the rows at 59 that pay nothing: a computed zero differs from a calculation
    // that was refused.
    EXPECT_TRUE(t.calculee);
    EXPECT_NEAR(t.acquise, c.acq, 0.01) << c.routine << " " << c.r;
    EXPECT_NEAR(t.future, c.fut, 0.01) << c.routine << " " << c.r;
    EXPECT_NEAR(t.decote, c.red, 0.01) << c.routine << " " << c.r;
    EXPECT_NEAR(t.majoration, c.inc, 0.01) << c.routine << " " << c.r;
  }
}

TEST(CalculePensionComplementaire, DoctorsCountClassesOneAndTwoOnly) {
  PensionSituation s = Situation(65);
  // The 500 points of class 3 must leave no trace: 100 x 70.05 = 7005.
  s.droits = {{1, 100, 0}, {3, 500, 0}};
  const TierPension t = CalculePensionComplementaire(Fonds("CalculeRetraiteComplMedecins"), s);
  EXPECT_FLOAT_EQ(t.acquise, 7005);
  EXPECT_FLOAT_EQ(t.future, 0);  // not active
  EXPECT_EQ(t.ageRegime, 60);
}

TEST(CalculePensionComplementaire, DentistsLowerTheFullRateAgeByAWomansChildren) {
  const auto& f = Fonds("CalculeRetraiteComplDentistes");
  struct Cas { bool homme; int enfants; int r; double tauxDecote; };
  // The full-rate age is 65, less one year per child for a woman, and each year short costs 0.05.
  // With two children it is 63, so leaving at 62 costs one year; the man with the same children is
  // three years short. 1000 points are worth 29340.
  const Cas cas[] = {
      {false, 2, 62, 0.05},  // full rate at 63
      {false, 2, 63, 0},
      {true, 2, 62, 0.15},   // a man keeps 65
      {false, 0, 64, 0.05},
  };
  for (const auto& c : cas) {
    PensionSituation s = Situation(c.r);
    s.droits = {{0, 1000, 0}};
    s.clientHomme = c.homme;
    s.enfantsFoyer = c.enfants;
    const TierPension t = CalculePensionComplementaire(f, s);
    EXPECT_NEAR(t.decote, c.tauxDecote * 29340, 0.01) << c.homme << c.enfants << c.r;
  }
}

TEST(CalculePensionComplementaire, DentistsProjectAtMost900PointsAYear) {
  PensionSituation s = Situation(60);
  s.enActivite = true;
  // Above the cap on purpose: ten years at 900 points give 264060, where 1200 would give 352080.
  s.pointsAnnuels[0] = 1200;
  const TierPension t = CalculePensionComplementaire(Fonds("CalculeRetraiteComplDentistes"), s);
  EXPECT_NEAR(t.future, 10 * 900 * 29.34, 0.5);
}

TEST(CalculePensionComplementaire, NotariesWeighTheirTwoClasses) {
  const auto& f = Fonds("CalculeRetraiteComplNotaires");
  PensionSituation s = Situation(65);
  // Class 2 pays 16.88 a point and class 3 pays 0.863, so these rows give 1688 and 863; the 5000
  // points of class 1 are ignored. The yearly points follow the same order, the first figure for
  // class 2 and the second for class 3: 10 x 16.88 + 100 x 0.863 = 255.1 a year.
  s.droits = {{2, 100, 0}, {3, 1000, 0}, {1, 5000, 0}};
  s.anneesActivite = 12;
  s.enActivite = true;
  s.pointsAnnuels[0] = 10;
  s.pointsAnnuels[1] = 100;
  s.enfantsACharge = 1;
  TierPension t = CalculePensionComplementaire(f, s);
  const double acq = 1688 + 863;
  const double fut = 15 * (168.8 + 86.3);
  EXPECT_NEAR(t.acquise, acq, 0.01);
  EXPECT_NEAR(t.future, fut, 0.01);
  EXPECT_NEAR(t.majoration, 0.3 * (acq + fut), 0.01);  // per dependent child

  // under ten years of periods nothing acquired counts, the future does
  s.anneesActivite = 9;
  t = CalculePensionComplementaire(f, s);
  EXPECT_FLOAT_EQ(t.acquise, 0);
  EXPECT_NEAR(t.future, fut, 0.01);
}

TEST(CalculePensionComplementaire, NotariesIncreaseFallsTo69ThenJumpsAt70) {
  const auto& f = Fonds("CalculeRetraiteComplNotaires");
  struct Cas { int r; double taux; };
  // From 66 to 69 the rate is 0.02 for each year left before 70, so it falls as the departure is
  // later: 66 gives 4 x 0.02 = 0.08 and 69 gives 0.02. From 70 it is a flat 0.10.
  const Cas cas[] = {{65, 0}, {66, 0.08}, {67, 0.06}, {69, 0.02}, {70, 0.10}, {72, 0.10}};
  for (const auto& c : cas) {
    PensionSituation s = Situation(c.r);
    s.droits = {{2, 1000, 0}};
    s.anneesActivite = 20;
    const TierPension t = CalculePensionComplementaire(f, s);
    EXPECT_NEAR(t.majoration, c.taux * 16880, 0.01) << c.r;
  }
}

TEST(CalculePensionComplementaire, SurvivorsPensionsFollowTheSpouseAndTheShares) {
  struct Cas {
    const char* routine;
    int ageConjoint;
    bool conjointHomme;
    bool invalide;
    double r1;  // before the shares
  };
  // acq 1000 points, no future, retiring at 65: no reduction
  const Cas cas[] = {
      {"CalculeRetraiteComplAuxiliairesMedicaux", 62, false, false, 0},
      {"CalculeRetraiteComplAuxiliairesMedicaux", 62, false, true, 0.6 * 20640},
      {"CalculeRetraiteComplAuxiliairesMedicaux", 65, false, false, 0.6 * 20640},
      {"CalculeRetraiteComplOfficiersMinisteriels", 62, true, false, 0},
      {"CalculeRetraiteComplOfficiersMinisteriels", 62, false, false, 0.6 * 3116.3},
      {"CalculeRetraiteComplArtistes", 66, false, false, 0.5 * 9050},
      {"CalculeRetraiteComplAvocats", 50, false, false, 0.6 * 981.5},
  };
  for (const auto& c : cas) {
    PensionSituation s = Situation(65);
    s.droits = {{1, 1000, 0}};
    s.couple = true;
    s.ageConjoint = c.ageConjoint;
    s.conjointHomme = c.conjointHomme;
    s.conjointInvalide = c.invalide;
    // Two different shares, so that a mix-up between the two pensions would show.
    s.partage[0] = 0.5;
    s.partage[1] = 0.75;
    const TierPension t = CalculePensionComplementaire(Fonds(c.routine), s);
    EXPECT_NEAR(t.reversion[0], c.r1 * 0.5, 0.01) << c.routine << " " << c.ageConjoint;
    // Checked on each row, including those where the first pension is zero, because the spouse's
    // present age does not block this one.
    EXPECT_NEAR(t.reversion[1], t.acquise * Fonds(c.routine).tauxReversion * 0.75, 0.01)
        << c.routine;
  }
}

TEST(CalculePensionComplementaire, DoctorsSurvivorsBaseAddsTheIncrease) {
  // Two years past 65 bring an increase of 0.10. It enters only the pension at retirement: 4203
  // now, 4623.30 then.
  PensionSituation s = Situation(67);
  s.droits = {{1, 100, 0}};
  s.couple = true;
  s.ageConjoint = 60;
  s.partage[0] = s.partage[1] = 1;
  const TierPension t = CalculePensionComplementaire(Fonds("CalculeRetraiteComplMedecins"), s);
  EXPECT_NEAR(t.reversion[0], 0.6 * 7005, 0.01);
  EXPECT_NEAR(t.reversion[1], 0.6 * 7005 * 1.1, 0.01);
}

TEST(CalculePensionComplementaire, NotMarriedMeansNoSurvivorsPension) {
  for (const auto& f : ComplementaryFunds()) {
    PensionSituation s = Situation(65);
    s.droits = {{1, 1000, 0}};
    // An age of 70 and whole shares remove the other reasons for a zero, leaving only the missing
    // marriage.
    s.ageConjoint = 70;
    s.partage[0] = s.partage[1] = 1;
    const TierPension t = CalculePensionComplementaire(f, s);
    EXPECT_EQ(t.reversion[0], 0) << f.routine;
    EXPECT_EQ(t.reversion[1], 0) << f.routine;
  }
}

TEST(CalculePensionComplementaire, ARetirementAgeAlreadyPassedComputesNothing) {
  for (const auto& f : ComplementaryFunds()) {
    PensionSituation s = Situation(65);
    s.age = 66;
    // One year before the current year, in line with leaving at 65 when already 66.
    s.anneeRetraite = 2025;
    s.droits = {{1, 1000, 0}};
    const TierPension t = CalculePensionComplementaire(f, s);
    EXPECT_FALSE(t.calculee) << f.routine;
    EXPECT_EQ(t.acquise, 0) << f.routine;
    // The departure age comes back here, not the fund's reference age, which is 50 for the
    // notaries for example.
    EXPECT_EQ(t.ageRegime, 65) << f.routine;
  }
  // the farmers need a retirement strictly later
  PensionSituation s = Situation(50);
  EXPECT_FALSE(CalculePensionComplementaire(Fonds("CalculeRetraiteComplExploitants"), s).calculee);
  EXPECT_TRUE(CalculePensionComplementaire(Fonds("CalculeRetraiteComplArtistes"), s).calculee);
}

TEST(CalculePensionComplementaire, ReferenceAgeBySexWhereTheFundSaysSo) {
  PensionSituation s = Situation(65);
  s.clientHomme = true;
  EXPECT_EQ(CalculePensionComplementaire(Fonds("CalculeRetraiteComplComptables"), s).ageRegime, 60);
  s.clientHomme = false;
  EXPECT_EQ(CalculePensionComplementaire(Fonds("CalculeRetraiteComplComptables"), s).ageRegime, 65);
}

TEST(CalculePensionPharmaciens, AddsTheYearsAndTheClasses) {
  PensionSituation s = Situation(63);
  s.anneesActivite = 10;
  // A class pays its number x 52.33 for each unit of the third field: 3 x 52.33 x 4 = 627.96.
  s.droits = {{3, 0, 4}, {9, 0, 10}};  // class 3: T = 4; class 9 is unknown
  s.enActivite = true;
  // For the future this figure is a class, not a number of points: class 7 pays 366.31 in each of
  // the 13 years.
  s.pointsAnnuels[0] = 7;
  const TierPension t = CalculePensionPharmaciens(s);
  const double acqAnnees = 10 * 282.04670658682635;
  const double futAnnees = 13 * 282.04670658682635;
  const double classeAcq = 3 * 52.33 * 4;
  const double classeFut = 13 * 7 * 52.33;
  EXPECT_NEAR(t.acquise, acqAnnees + classeAcq, 0.02);
  EXPECT_NEAR(t.future, futAnnees + classeFut, 0.02);
  // Leaving at 63 is two years before 65, and the 0.1 covers the years part and the class part
  // together.
  EXPECT_NEAR(t.decote, 0.1 * (acqAnnees + futAnnees + classeAcq + classeFut), 0.02);
  EXPECT_EQ(t.ageRegime, 60);
}

TEST(CalculePensionPharmaciens, CapsTheYearsPartAndMatchesClassesExactly) {
  EXPECT_NEAR(MontantClassePharmacien(7), 366.31, 1e-9);
  EXPECT_EQ(MontantClassePharmacien(6), 0);
  // A fractional value is answered as its whole class, here 13, while 6 is no class and pays zero.
  EXPECT_NEAR(MontantClassePharmacien(13.2f), 13 * 52.33, 1e-9);

  PensionSituation s = Situation(65);
  s.anneesActivite = 40;
  s.enActivite = true;
  const TierPension t = CalculePensionPharmaciens(s);
  // 55 years would give 15512.57, above the cap. The acquired 40 years stay whole at 11281.87 and
  // the future part absorbs the cut, keeping 493.58.
  EXPECT_NEAR(t.acquise + t.future, 11775.45, 0.01);
  EXPECT_NEAR(t.acquise, 40 * 282.04670658682635, 0.01);
}

TEST(CalculePensionPharmaciens, SurvivorsPensionKeepsTheClassPartWhateverTheSpouse) {
  PensionSituation s = Situation(65);
  s.droits = {{2, 0, 10}};  // 2 x 52.33 x 10
  s.anneesActivite = 10;
  s.couple = true;
  s.ageConjoint = 55;
  s.partage[0] = s.partage[1] = 1;
  const TierPension t = CalculePensionPharmaciens(s);
  // At 55 the spouse gets nothing from the years part yet, only 0.6 of the class part; the pension
  // at retirement takes both.
  EXPECT_NEAR(t.reversion[0], 0.6 * 1046.6, 0.01);
  EXPECT_NEAR(t.reversion[1], 0.6 * (2820.4670658682635 + 1046.6), 0.01);
}

}  // namespace
}  // namespace velmora
