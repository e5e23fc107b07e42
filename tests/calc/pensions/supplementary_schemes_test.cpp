#include "calc/pensions/supplementary_schemes.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

const SupplementaryFund& FondsSupplementaire(const char* routine) {
  const SupplementaryFund* f = SupplementaryFundOf(routine);
  EXPECT_NE(f, nullptr) << routine;
  return *f;
}

PensionSituation SituationSupplementaire(int r) {
  PensionSituation s;
  s.age = 50;
  s.ageDepart = r;
  s.anneeCourante = 2026;
  s.anneeRetraite = 2026 + r - 50;
  return s;
}

TEST(SupplementaryFunds, HoldTheConstantsOfEachFund) {
  struct Ligne { const char* routine; const char* caisse; double valeur; bool supp; double taux; int ageRef; };
  const Ligne lignes[] = {
      {"CalculeRetraiteSuppSagesFemmes", "SAGEFSUP", 0, true, 0.5, 65},
      {"CalculeRetraiteSuppAuxiliairesMedicaux", "AUXILSUP", 1.6, true, 0.5, 65},
      {"CalculeRetraiteSuppMedecins", "MEDECSUP", 11.48, true, 0.5, 60},
      {"CalculeRetraiteSuppDentistes", "DENTISUP", 26.8035, true, 0.6, 60},
      {"CalculeRetraiteSuppPharmaciens", "PHARMSUP", 0.3684, true, 0.5, 60},
      {"CalculeRetraiteSuppArtistes", "ARTISSUP", 0.2335, true, 0, 0},
      {"CalculeRetraiteSuppMusiciens", "COMPMUSI", 0.576, false, 0.5, -1},
      {"CalculeRetraiteSuppDramatiques", "COMPDRAM", 0.398, false, 0.6, 65},
  };
  ASSERT_EQ(SupplementaryFunds().size(), std::size(lignes));
  for (const auto& l : lignes) {
    const auto& f = FondsSupplementaire(l.routine);
    EXPECT_STREQ(f.caisse, l.caisse);
    EXPECT_EQ(f.valeurPoint, l.valeur) << l.routine;
    EXPECT_EQ(f.pointsAnnuelsSupp, l.supp) << l.routine;
    EXPECT_EQ(f.tauxReversion, l.taux) << l.routine;
    EXPECT_EQ(f.ageReference, l.ageRef) << l.routine;
  }
}

TEST(CalculePensionSupplementaire, DentistsCapTheFuturePart) {
  PensionSituation s = SituationSupplementaire(60);
  // 9 000 acquired and 3 000 to come
  s.droits = {{0, static_cast<float>(9000 / 26.8035), 0}};
  s.enActivite = true;
  s.pointsAnnuelsSupp = static_cast<float>(300 / 26.8035);
  const TierPension t = CalculePensionSupplementaire(FondsSupplementaire("CalculeRetraiteSuppDentistes"), s);
  EXPECT_NEAR(t.acquise, 9000, 0.01);
  EXPECT_NEAR(t.future, 1051.3125, 0.01);
  EXPECT_NEAR(t.decote, 0.25 * 10051.3125, 0.02);
  EXPECT_EQ(t.ageRegime, 60);
}

TEST(CalculePensionSupplementaire, ArtistsUseTheirScalesByAge) {
  struct Cas { int r; double acq, fut, red, inc; };
  // acq 1000 and fut 500 before the scales
  const Cas cas[] = {
      {62, 1000, 500, 277.5, 0},
      {68, 1000, 500, 0, 384},
      {75, 1000, 500, 0, 730.5},
      {65, 1000, 500, 0, 0},
      {58, 0, 0, 0, 0},
  };
  for (const auto& c : cas) {
    PensionSituation s = SituationSupplementaire(c.r);
    s.droits = {{0, static_cast<float>(1000 / 0.2335), 0}};
    s.enActivite = true;
    s.pointsAnnuelsSupp = static_cast<float>(500.0 / (c.r - 50) / 0.2335);
    s.couple = true;
    s.ageConjoint = 70;
    s.partage[0] = s.partage[1] = 1;
    s.enfantsFoyer = 4;  // counted, not used
    const TierPension t = CalculePensionSupplementaire(FondsSupplementaire("CalculeRetraiteSuppArtistes"), s);
    EXPECT_NEAR(t.acquise, c.acq, 0.01) << c.r;
    EXPECT_NEAR(t.future, c.fut, 0.01) << c.r;
    EXPECT_NEAR(t.decote, c.red, 0.01) << c.r;
    EXPECT_NEAR(t.majoration, c.inc, 0.01) << c.r;
    EXPECT_EQ(t.reversion[0], 0);
    EXPECT_EQ(t.reversion[1], 0);
    EXPECT_EQ(t.ageRegime, 0);
  }
  EXPECT_EQ(TauxMajorationArtistes(100), 0);
  EXPECT_EQ(TauxDecoteArtistes(59), 0);
}

TEST(CalculePensionSupplementaire, MidwivesGetNothing) {
  for (int r : {60, 65, 70}) {
    PensionSituation s = SituationSupplementaire(r);
    s.droits = {{0, 5000, 0}};
    s.enActivite = true;
    s.pointsAnnuelsSupp = 100;
    s.couple = true;
    s.ageConjoint = 70;
    s.partage[0] = s.partage[1] = 1;
    const TierPension t = CalculePensionSupplementaire(FondsSupplementaire("CalculeRetraiteSuppSagesFemmes"), s);
    EXPECT_EQ(t.acquise + t.future + t.decote + t.majoration + t.reversion[0] + t.reversion[1], 0)
        << r;
    EXPECT_EQ(t.ageRegime, 65);
  }
}

TEST(CalculePensionSupplementaire, PerformingArtsProjectTheProfessionsYearlyPoints) {
  PensionSituation s = SituationSupplementaire(60);
  s.enActivite = true;
  s.pointsAnnuels[0] = 100;
  s.pointsAnnuelsSupp = 1;
  s.clientHomme = true;
  TierPension t = CalculePensionSupplementaire(FondsSupplementaire("CalculeRetraiteSuppMusiciens"), s);
  EXPECT_NEAR(t.future, 10 * 57.6, 0.01);
  EXPECT_NEAR(t.decote, 0.3 * 576, 0.01);
  EXPECT_EQ(t.ageRegime, 60);
  t = CalculePensionSupplementaire(FondsSupplementaire("CalculeRetraiteSuppDramatiques"), s);
  EXPECT_NEAR(t.future, 10 * 39.8, 0.01);
  EXPECT_NEAR(t.decote, 0.3 * 398, 0.01);
}

TEST(CalculePensionSupplementaire, ChildrenAndSurvivorsByFund) {
  struct Cas { const char* routine; int ageConjoint; bool conjointHomme; double inc; double r1; };
  // 1000 points acquired, retiring at 65, 3 children
  const Cas cas[] = {
      {"CalculeRetraiteSuppMedecins", 60, false, 1148, 0.5 * 11480},
      {"CalculeRetraiteSuppMedecins", 59, false, 1148, 0},
      {"CalculeRetraiteSuppAuxiliairesMedicaux", 64, false, 0, 0},
      {"CalculeRetraiteSuppPharmaciens", 61, false, 36.84, 0.5 * 368.4},
      {"CalculeRetraiteSuppMusiciens", 62, true, 0, 0},
      {"CalculeRetraiteSuppMusiciens", 62, false, 0, 0.5 * 576},
  };
  for (const auto& c : cas) {
    PensionSituation s = SituationSupplementaire(65);
    s.droits = {{0, 1000, 0}};
    s.enfantsFoyer = 3;
    s.couple = true;
    s.ageConjoint = c.ageConjoint;
    s.conjointHomme = c.conjointHomme;
    s.partage[0] = 0.5;
    s.partage[1] = 1;
    const TierPension t = CalculePensionSupplementaire(FondsSupplementaire(c.routine), s);
    EXPECT_NEAR(t.majoration, c.inc, 0.01) << c.routine;
    EXPECT_NEAR(t.reversion[0], c.r1 * 0.5, 0.01) << c.routine << " " << c.ageConjoint;
    EXPECT_NEAR(t.reversion[1], FondsSupplementaire(c.routine).tauxReversion * t.acquise, 0.01) << c.routine;
  }
}

TEST(CalculePensionSupplementaire, ARetirementAgeAlreadyPassedComputesNothing) {
  for (const auto& f : SupplementaryFunds()) {
    PensionSituation s = SituationSupplementaire(62);
    s.age = 63;
    s.anneeRetraite = 2025;
    s.droits = {{0, 1000, 0}};
    const TierPension t = CalculePensionSupplementaire(f, s);
    EXPECT_FALSE(t.calculee) << f.routine;
    EXPECT_EQ(t.acquise, 0) << f.routine;
    EXPECT_EQ(t.ageRegime, 62) << f.routine;
  }
}

}  // namespace
}  // namespace velmora
