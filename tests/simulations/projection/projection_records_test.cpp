/*
 * Checks the helpers that prepare a projection before its yearly results are computed: the
 * inflation coefficients, the defaults of a new stored record, the retirement-influence labels and
 * the asset type table. Each test builds its own data and shares no state with the others, so they
 * can run in any order. The stored record is also compared byte by byte, so moving a field or
 * changing its size fails here.
 */
#include "simulations/projection/projection_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace velmora {
namespace {

TEST(CoefInflationProjection, CompoundsTheRateOverTheDurationOnly) {
  struct Cas {
    float taux;
    int16_t duree;
    std::vector<double> attendu;  // years 1, 2, ...; the rest must be 0
  };
  const Cas cas[] = {
      {0.02f, 3, {1, 1.02f, 1.0404f}},
      {0.02f, 1, {1}},
      {0.05f, 50, {1, 1.05f, 1.1025f}},
      {0.02f, 0, {}},
  };
  for (const Cas& c : cas) {
    auto p = std::make_unique<XProjection>();
    for (int i = 1; i <= 50; ++i) p->CoefInflation[i] = 9;  // cleared first
    p->Stockee.TauxInflation.Set(c.taux);
    p->Stockee.Duree.Set(c.duree);
    CalculeCoefInflation(*p);
    for (int i = 1; i <= 50; ++i) {
      const size_t k = static_cast<size_t>(i - 1);
      // Years within the duration but past the listed values are not compared here: for 50 years
      // at 5 %, years 4 to 49 are skipped.
      if (k < c.attendu.size()) {
        EXPECT_NEAR(p->CoefInflation[i], c.attendu[k], 1e-6) << c.duree << " year " << i;
      } else if (i > c.duree) {
        EXPECT_FLOAT_EQ(p->CoefInflation[i], 0) << c.duree << " year " << i;
      }
    }
    if (c.duree == 50) {
      // The tolerance is relative because the coefficient has grown to about 10.92 by year 50,
      // which allows an error of about 0.011.
      EXPECT_NEAR(p->CoefInflation[50], std::pow(1.05, 49), 1e-3 * std::pow(1.05, 49));
    }
  }
}

TEST(ProjectionStockee, ANewRecordHoldsTheDefaultsInTheRecordsBytes) {
  XProjectionStockee p{};
  InitialiseProjectionStockee(p);
  uint8_t octets[sizeof p];
  std::memcpy(octets, &p, sizeof p);
  float taux;
  // Offset 97 is not a multiple of 4, so the float is copied out rather than read through a
  // pointer.
  std::memcpy(&taux, octets + 97, 4);
  EXPECT_FLOAT_EQ(taux, 0.02f);
  int16_t duree;
  std::memcpy(&duree, octets + 101, 2);
  EXPECT_EQ(duree, 20);
  EXPECT_EQ(octets[104], 1);
  EXPECT_EQ(octets[105], 1);
  // The title is stored as a length byte followed by its characters; the 25 includes the trailing
  // space.
  EXPECT_EQ(octets[46], 25);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(octets + 47), 25),
            "Simulation de Projection ");
  EXPECT_EQ(p.DateRetraiteClient.Get(), "");
  EXPECT_EQ(p.DateRetraiteConjoint.Get(), "");
  for (int i = 0; i < 50; ++i) {
    EXPECT_FLOAT_EQ(p.MontantsRetraiteClient[i].Get(), 0);
    EXPECT_FLOAT_EQ(p.TauxRetraiteConjoint[i].Get(), 0);
  }
}

TEST(LibellesInfluence, ThePartnersCodesNameThePartnerOnlyInACouple) {
  const auto couple = LibellesInfluenceRetraite("partenaire", true);
  EXPECT_EQ(couple[0], "Aucune influence");
  EXPECT_EQ(couple[2], "Apparait à la retraite du client");
  EXPECT_EQ(couple[3], "Disparait à la retraite du partenaire");
  EXPECT_EQ(couple[4], "Apparait à la retraite du partenaire");
  const auto seul = LibellesInfluenceRetraite("", false);
  EXPECT_EQ(seul[1], "Disparait à la retraite du client");
  // Outside a couple the partner's entries are empty but keep their places, so a code remains a
  // valid index.
  EXPECT_EQ(seul[3], "");
  EXPECT_EQ(seul[4], "");
}

TEST(TypesActifProjection, HoldingsOfPropertyCompaniesHaveTheirOwnClass) {
  EXPECT_EQ(DecritTypeActif(kActifParticip, true)->classe, 1);
  EXPECT_STREQ(DecritTypeActif(kActifParticip, true)->libelle, "S.C.I.");
  EXPECT_EQ(DecritTypeActif(kActifParticip)->classe, 7);
  EXPECT_EQ(DecritTypeActif(kActifRetrPers)->classe, 5);
  EXPECT_EQ(DecritTypeActif(kActifEmprunts)->classe, 9);
  EXPECT_EQ(DecritTypeActif(0), nullptr);
  EXPECT_EQ(DecritTypeActif(12), nullptr);
}

}  // namespace
}  // namespace velmora
