// What the tax reports share: the study code and its guard, the analysis
// records read by their byte layout, and the amount formats.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/tax_reports.h"

namespace velmora {
namespace {

TEST(CodeDossierEtude, OnlyAMarriedCoupleTakesTheJointCode) {
  EXPECT_EQ(CodeDossierEtude("DU0000011", true), "DU0000013");
  EXPECT_EQ(CodeDossierEtude("DU0000012", true), "DU0000013");
  EXPECT_EQ(CodeDossierEtude("DU0000011", false), "DU0000011");
  EXPECT_EQ(CodeDossierEtude("DU00000", true), "DU00000");  // too short: unchanged
}

TEST(GardeCodeDossier, PutsTheDossiersCodeBackOnEveryWayOut) {
  for (uint8_t situation : {uint8_t{0}, uint8_t{1}}) {
    SituationCouple = situation;
    CodeDossierCourant = "DU0000011";
    try {
      const GardeCodeDossier garde;
      EXPECT_EQ(CodeDossierCourant, situation == 1 ? "DU0000013" : "DU0000011");
      throw std::runtime_error("chapter");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
  }
  ReinitialiseEtatMenage();
  ReinitialiseCodeDossierCourant();
}

using TaxReportsRecords = BaseHFTest;

// The record's bytes at the offsets of the stored layout, the floats of the
// IFI analysis unaligned.
TEST_F(TaxReportsRecords, TheAnalysisRecordsReadByTheirOffsets) {
  std::memset(&RProduits, 0, sizeof RProduits);
  auto* octets = reinterpret_cast<uint8_t*>(&RProduits);
  RProduits.Type.Set("ANAISFAN");
  RProduits.Dossier.Set("DU0000013");
  const float montant = 200000.5f, biensPro = 500000, actuel = 3000, avecPro = 6500,
              avecAbsents = 5000;
  std::memcpy(octets + 2337 + 4, &montant, 4);  // the second absent asset
  std::memcpy(octets + 2367, &biensPro, 4);
  std::memcpy(octets + 2371, &actuel, 4);
  std::memcpy(octets + 2375, &avecPro, 4);
  std::memcpy(octets + 2379, &avecAbsents, 4);
  octets[2032 + 61] = 6;
  std::memcpy(octets + 2032 + 62, "Bijoux", 6);
  HAjoute("PRODUITS");
  ASSERT_EQ(HErreur(), 0);

  RSimAnalyseISF z;
  std::memset(&z, 0xFF, sizeof z);
  ASSERT_TRUE(LitAnalyseDossier("DU0000013", "ANAISFAN", &z, sizeof z));
  EXPECT_EQ(z.MontantsAbsents[1].Get(), montant);
  EXPECT_EQ(z.MontantsAbsents[0].Get(), 0);
  EXPECT_EQ(z.LibellesAbsents[1].Get(), "Bijoux");
  EXPECT_EQ(z.ValeurBiensProExoneres.Get(), biensPro);
  EXPECT_EQ(z.IFIActuel.Get(), actuel);
  EXPECT_EQ(z.IFIAvecBiensPro.Get(), avecPro);
  EXPECT_EQ(z.IFIAvecBiensAbsents.Get(), avecAbsents);

  // Another dossier's, or another type: not found, the zone cleared.
  EXPECT_FALSE(LitAnalyseDossier("DU0000011", "ANAISFAN", &z, sizeof z));
  EXPECT_EQ(z.IFIActuel.Get(), 0);
  RSimAnalyseFiscale f;
  std::memset(&f, 0xFF, sizeof f);
  EXPECT_FALSE(LitAnalyseDossier("DU0000013", "ANAFISCA", &f, sizeof f));
  EXPECT_EQ(f.Groupes[0], 0);
  EXPECT_TRUE(ExisteAnalyseDossier("DU0000013", "ANAISFAN"));
  EXPECT_FALSE(ExisteAnalyseDossier("DU0000013", "ANAFISCA"));
}

TEST(MontantsFiscaux, FormatsAAndBAndTheCurrency) {
  const struct {
    const char* devise;
    const char* cellule;
    const char* a;
    const char* b;
    const char* c;
  } cas[] = {
      {"euros", "1234567", "1 234 567", "1 234 567", "1 234 567 €"},
      {"euros", "0", "", "0", "0 €"},
      {"euros", "", "", "0", ""},
      {"euros", "-1234", "-1 234", "-1 234", "-1 234 €"},
      {"francs", "1000", "6 560", "6 560", "6 560 Frs"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.devise) + " " + c.cellule);
    FixeDevise(c.devise);
    EXPECT_EQ(MontantFormatA(c.cellule), c.a);
    EXPECT_EQ(MontantFormatB(c.cellule), c.b);
    EXPECT_EQ(MontantFormatC(c.cellule), c.c);
  }
  ReinitialiseDeviseCourante();
}

TEST(AlternanceModeles, EachTableStartsWithTheFirstModel) {
  AlternanceModeles a;
  EXPECT_EQ(a.Suivant(), "STYLE1");
  EXPECT_EQ(a.Suivant(), "STYLE2");
  EXPECT_EQ(a.Suivant(), "STYLE1");
  AlternanceModeles b;
  EXPECT_EQ(b.Suivant(), "STYLE1");
}

}  // namespace
}  // namespace velmora
