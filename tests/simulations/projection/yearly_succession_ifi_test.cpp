#include "simulations/projection/yearly_succession_ifi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/ifi/ifi_scale_fixture.h"
#include "exchange/ifi/ifi_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "exchange/tax/tax_year_fixture.h"
#include "foundation/database/work_areas.h"
#include "foundation/text/dates.h"
#include "simulations/projection/older_projection_fixture.h"
#include "simulations/projection/projection_results.h"

namespace velmora {
namespace {

using testing::kClientProjection;
using testing::kFoyerProjection;

// IMPOTS: the amount, and a net income slot the IFI cap reads.
constexpr int kImpotsMontantTest = 20;
constexpr int kImpotsRevenuNetTest = 243;

class YearlySuccessionIfi : public testing::OlderProjectionTest {
 protected:
  void SetUp() override {
    OlderProjectionTest::SetUp();
    ReinitialiseAlertesBareme();
    testing::ChargeFixtureOuEchoue("BARISF", testing::kBarisf2024);
    testing::AjouteClient(testing::PersonneDe(kClientProjection, situation));
    // A rented flat of 2 000 000 and the household's IFI row: 7 400 now,
    // incomes high enough for no cap.
    HRaz("IMMORAPP");
    uint8_t* b = TamponHF("IMMORAPP");
    WriteRecordText(b + 0, 9, kClientProjection);
    WriteRecordText(b + 10, 5, "02001");
    WriteRecordText(b + 16, 3, "001");
    const float valeur = 2000000;
    std::memcpy(b + 20, &valeur, 4);
    WriteRecordText(b + 80, 1, "N");
    HAjoute("IMMORAPP");
    HRaz("IMPOTS");
    b = TamponHF("IMPOTS");
    WriteRecordText(b + 0, 9, kClientProjection);
    WriteRecordText(b + 10, 5, "51005");
    WriteRecordText(b + 16, 3, "001");
    const float ifi = 7400, revenus = 1e7f;
    std::memcpy(b + kImpotsMontantTest, &ifi, 4);
    std::memcpy(b + kImpotsRevenuNetTest, &revenus, 4);
    HAjoute("IMPOTS");
    // 10 % a year, no inflation: 2 200 000 then 2 420 000.
    ActifsProjection->Entrees[1].Intitule = "Patrimoine";
    ActifZone(2, "02001", 2000000, {10, 10}, "Appartement");
    ParametresProjection->DureeProjection = 2;
    CodeDossierCourant = kClientProjection;
  }
  std::string situation = "C";
};

TEST_F(YearlySuccessionIfi, TwoYearsOnTemporaryCopiesThatAreRemoved) {
  const auto ifiAvant = testing::LignesDossier("IMPOTS", "CODCLEF", kFoyerProjection);
  ASSERT_TRUE(SimuleSuccessionsProjection(kClientProjection, 2));

  const ParametresProjectionZone& P = *ParametresProjection;
  // 0.5 % of 500 000 + 0.7 % of the part above 1 300 000.
  EXPECT_FLOAT_EQ(P.IFIAnnees[1], 7400);
  EXPECT_FLOAT_EQ(P.IFIAnnees[2], 2500 + 900000 * 0.007f);
  EXPECT_FLOAT_EQ(P.IFIAnnees[3], 2500 + 1120000 * 0.007f);
  EXPECT_FLOAT_EQ(P.IFIAnnees[4], 0);
  EXPECT_NEAR(P.TauxEvolutionIFI[1], (8800.0 / 7400 - 1) * 100, 1e-3);
  EXPECT_NEAR(P.TauxEvolutionIFI[2], 17.5, 1e-3);
  EXPECT_EQ(P.LibellesAnnees[0], "2024");
  EXPECT_EQ(P.LibellesAnnees[2], "2026");
  EXPECT_EQ(P.LibellesAnnees[3], "");

  // Heirs from the dossier itself; duties from each year's copy.
  const SuccessionProjectionZone& s = (*SuccessionsProjection)[0];
  ASSERT_EQ(s.NombreHeritiers, 3);
  EXPECT_EQ(P.PrenomsHeritiers[1], "Paul");
  EXPECT_EQ(P.NomsHeritiers[1], "DUPONT");
  EXPECT_EQ(P.NomsHeritiers[2], "DUPONT (DCD)");
  EXPECT_EQ(P.NomsHeritiers[3], "ASSOCIATION");
  EXPECT_NEAR(s.DroitsHeritier[1][0], 100000, 0.01);
  EXPECT_NEAR(s.DroitsHeritier[1][1], 110000, 0.05);
  EXPECT_NEAR(s.DroitsHeritier[1][2], 121000, 0.05);
  EXPECT_FLOAT_EQ(s.DroitsHeritier[3][2], 1000);
  EXPECT_EQ((*SuccessionsProjection)[1].NombreHeritiers, 0);

  // Two fresh copy codes, both removed; the yearly runs with the print flags.
  ASSERT_EQ(copies.size(), 2u);
  ASSERT_EQ(suppressions.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(copies[i].substr(0, 9), kClientProjection);
    EXPECT_NE(copies[i].substr(9, 8), kFoyerProjection);
    EXPECT_EQ(suppressions[i], copies[i].substr(9, 8) + "1");
  }
  ASSERT_EQ(successions.size(), 3u);
  EXPECT_EQ(successions[0], copies[0].substr(9, 8) + "1+");
  EXPECT_EQ(successions[2], kClientProjection + "-");
  EXPECT_EQ(testing::LignesStockees("CLIENT", "CODCLI").size(), 1u);
  EXPECT_TRUE(testing::LignesStockees("SIMULPAT", "CODSIM").empty());
  EXPECT_EQ(testing::LignesStockees("IMMORAPP", "CODCLEF").size(), 1u);

  // The dossier's IFI row, rates included, as entered; the work state back.
  EXPECT_EQ(testing::LignesDossier("IMPOTS", "CODCLEF", kFoyerProjection), ifiAvant);
  EXPECT_EQ(DateSimulation, "20240615");
  EXPECT_EQ(CodeDossierCourant, kClientProjection);
  EXPECT_EQ(ImpressionEnCours, 0);
  EXPECT_EQ(AssistantImpressionOuvert, 0);
}

// A couple's IFI row kept under the couple's key (holder "3") is the one
// each year's IFI is computed on, as under the person's key.
TEST_F(YearlySuccessionIfi, TheCouplesRowUnderTheHouseholdKeyIsUsed) {
  ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", kClientProjection + "51005001"));
  WriteRecordText(TamponHF("IMPOTS"), 9, std::string(kFoyerProjection) + "3");
  HModifie("IMPOTS");
  ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", std::string(kFoyerProjection) + "351005001"));
  ASSERT_TRUE(SimuleSuccessionsProjection(kClientProjection, 2));
  const ParametresProjectionZone& P = *ParametresProjection;
  EXPECT_FLOAT_EQ(P.IFIAnnees[1], 7400);
  EXPECT_FLOAT_EQ(P.IFIAnnees[2], 2500 + 900000 * 0.007f);
  EXPECT_FLOAT_EQ(P.IFIAnnees[3], 2500 + 1120000 * 0.007f);
}

TEST_F(YearlySuccessionIfi, ARefusedCopyStopsTheYearsAndLeavesNoSimulation) {
  refuseCopie = true;
  EXPECT_FALSE(SimuleSuccessionsProjection(kClientProjection, 2));
  EXPECT_EQ(copies.size(), 1u);
  EXPECT_TRUE(testing::LignesStockees("SIMULPAT", "CODSIM").empty());
  EXPECT_EQ(testing::LignesStockees("CLIENT", "CODCLI").size(), 1u);
  EXPECT_EQ(DateSimulation, "20240615");
  EXPECT_FLOAT_EQ(ParametresProjection->IFIAnnees[1], 7400);
  EXPECT_FLOAT_EQ(ParametresProjection->IFIAnnees[2], 0);
  // A year with no IFI after one with some: no rate.
  EXPECT_FLOAT_EQ(ParametresProjection->TauxEvolutionIFI[2], 0);
  EXPECT_EQ((*SuccessionsProjection)[0].NombreHeritiers, 3);
}

TEST_F(YearlySuccessionIfi, AnEngineFailureStillRemovesTheCopyAndRestoresTheDate) {
  ServicesProjectionCourants().CalculeSuccession =
      [](const std::string&, const std::string&, int16_t&, bool) {
        throw std::runtime_error("engine");
      };
  EXPECT_THROW(SimuleSuccessionsProjection(kClientProjection, 2), std::runtime_error);
  EXPECT_EQ(suppressions.size(), 1u);
  EXPECT_TRUE(testing::LignesStockees("SIMULPAT", "CODSIM").empty());
  EXPECT_EQ(testing::LignesStockees("CLIENT", "CODCLI").size(), 1u);
  EXPECT_EQ(DateSimulation, "20240615");
  EXPECT_EQ(ImpressionEnCours, 0);
  EXPECT_EQ(AssistantImpressionOuvert, 0);
}

TEST_F(YearlySuccessionIfi, TheAlternativeSettingLeavesClassFourOutAndReadsItsDuties) {
  OptionDroitsSuccession = true;
  SimuleSuccessionsProjection(kClientProjection, 2);
  const SuccessionProjectionZone& s = (*SuccessionsProjection)[0];
  ASSERT_EQ(s.NombreHeritiers, 2);
  EXPECT_NEAR(s.DroitsHeritier[1][0], 20000, 0.01);
  EXPECT_NEAR(s.DroitsHeritier[1][2], 24200, 0.01);
  EXPECT_EQ(ParametresProjection->NomsHeritiers[3], "");
}

// The IFI's scale and the duties' fixed sums are the law's euros of each
// year: a year is worked on its nominal values and printed in today's money.
// 10 % growth under 10 % inflation keeps the flat at 2 000 000 of today; its
// nominal 2 200 000 and 2 420 000 are what the IFI and the duties see.
TEST_F(YearlySuccessionIfi, EachYearIsTaxedInItsOwnEurosThenDeflated) {
  ParametresProjection->Inflation = 10;
  ASSERT_TRUE(SimuleSuccessionsProjection(kClientProjection, 2));
  const ParametresProjectionZone& P = *ParametresProjection;
  EXPECT_FLOAT_EQ(P.IFIAnnees[2], std::nearbyint((2500 + 900000 * 0.007) / 1.1));
  EXPECT_FLOAT_EQ(P.IFIAnnees[3], std::nearbyint((2500 + 1120000 * 0.007) / 1.21));
  const SuccessionProjectionZone& s = (*SuccessionsProjection)[0];
  EXPECT_NEAR(s.DroitsHeritier[1][1], 110000 / 1.1, 0.05);
  EXPECT_NEAR(s.DroitsHeritier[1][2], 121000 / 1.21, 0.05);
  // The heir taxed a fixed 1 000 a year: less of today's money each year.
  EXPECT_NEAR(s.DroitsHeritier[3][0], 1000, 0.01);
  EXPECT_NEAR(s.DroitsHeritier[3][1], 1000 / 1.1, 0.01);
  EXPECT_NEAR(s.DroitsHeritier[3][2], 1000 / 1.21, 0.01);
}

// An estate owes the debts of the day of death: a debt of 9 600 repaid
// 4 800 a year owes 4 800 to the copy of the first year and nothing to the
// second; a debt repaid nothing a year keeps its amount.
TEST_F(YearlySuccessionIfi, EachYearsEstateOwesWhatItsDebtsStillOweThatDay) {
  struct Dette {
    const char* numero;
    float du, rembourse;
    float annee1, annee2;
  };
  const Dette dettes[] = {{"001", 9600, 4800, 4800, 0}, {"002", 1000, 0, 1000, 1000}};
  for (const Dette& d : dettes) {
    testing::AjouteLigneCommune("DETTES", kClientProjection, "50002", d.numero, 4, d.du);
    ASSERT_TRUE(LitEnregistrementExact("DETTES", "CODCLEF", kClientProjection + "50002" + d.numero));
    EcritReelItemHF("DETTES", 6, d.rembourse);
    HModifie("DETTES");
  }
  std::vector<std::vector<double>> lus;  // by year, each debt's amount in the copy
  ServicesProjectionCourants().CalculeSuccession =
      [&](const std::string& code, const std::string&, int16_t&, bool) {
        if (CopyFrom(code, 1, 8) == kFoyerProjection) return;  // today's estate
        std::vector<double> v;
        for (const Dette& d : dettes) {
          const bool lu = LitEnregistrementExact("DETTES", "CODCLEF",
                                                 CopyFrom(code, 1, 9) + "50002" + d.numero);
          v.push_back(lu ? ReelItemHF("DETTES", 4) : -1);
        }
        lus.push_back(v);
      };
  ASSERT_TRUE(SimuleSuccessionsProjection(kClientProjection, 2));
  ASSERT_EQ(lus.size(), 2u);
  for (size_t k = 0; k < 2; ++k) {
    SCOPED_TRACE(dettes[k].numero);
    EXPECT_FLOAT_EQ(lus[0][k], dettes[k].annee1);
    EXPECT_FLOAT_EQ(lus[1][k], dettes[k].annee2);
  }
  // The dossier's own debts are left as they were.
  ASSERT_TRUE(LitEnregistrementExact("DETTES", "CODCLEF", kClientProjection + "50002001"));
  EXPECT_FLOAT_EQ(ReelItemHF("DETTES", 4), 9600);
}

// A death of a later year owes that year's IFI (CGI 768), in the euros of
// the year, not the 7 400 the dossier's return stores; the dossier keeps its.
TEST_F(YearlySuccessionIfi, EachYearsEstateOwesThatYearsIFI) {
  std::vector<double> dus;  // the copy's IFI row, by year
  ServicesProjectionCourants().CalculeSuccession =
      [&](const std::string& code, const std::string&, int16_t&, bool) {
        if (CopyFrom(code, 1, 8) == kFoyerProjection) return;
        dus.push_back(LitEnregistrementExact("IMPOTS", "CODCLEF", CopyFrom(code, 1, 9) + "51005001")
                          ? ReelEnregistrement(TamponHF("IMPOTS"), kImpotsMontantTest)
                          : -1);
      };
  ParametresProjection->Inflation = 10;
  ASSERT_TRUE(SimuleSuccessionsProjection(kClientProjection, 2));
  ASSERT_EQ(dus.size(), 2u);
  // 2 200 000 and 2 420 000 of their years, as the year's IFI column has them
  // once deflated.
  EXPECT_FLOAT_EQ(dus[0], 2500 + 900000 * 0.007f);
  EXPECT_FLOAT_EQ(dus[1], 2500 + 1120000 * 0.007f);
  EXPECT_NEAR(ParametresProjection->IFIAnnees[3], std::nearbyint(dus[1] / 1.21), 0.5);
  ASSERT_TRUE(LitEnregistrementExact("IMPOTS", "CODCLEF", kClientProjection + "51005001"));
  EXPECT_FLOAT_EQ(ReelEnregistrement(TamponHF("IMPOTS"), kImpotsMontantTest), 7400);
}

class YearlySuccessionIfiCouple : public YearlySuccessionIfi {
 protected:
  void SetUp() override {
    situation = "M";
    YearlySuccessionIfi::SetUp();
    testing::AjouteClient(testing::PersonneDe(std::string(kFoyerProjection) + "2", "M", "2"));
  }
};

TEST_F(YearlySuccessionIfiCouple, ThePartnerGetsYearlyDutiesAndHeirs) {
  SimuleSuccessionsProjection(kClientProjection, 2);
  const std::string D = copies.at(1).substr(9, 8);
  ASSERT_EQ(successions.size(), 6u);
  EXPECT_EQ(successions[3], D + "2+");
  EXPECT_EQ(successions[5], std::string(kFoyerProjection) + "2-");
  const SuccessionProjectionZone& c = (*SuccessionsProjection)[1];
  EXPECT_EQ(c.NombreHeritiers, 3);
  EXPECT_EQ(ParametresProjection->PrenomsHeritiersConjoint[1], "Paul");
  EXPECT_NEAR(c.DroitsHeritier[1][2], 121000, 0.05);
  EXPECT_EQ(testing::LignesStockees("CLIENT", "CODCLI").size(), 2u);
}

// The yearly values: growth less inflation on the value and the year's flows,
// a debt shrinking by its rate, an asset that starts later.
TEST(ProjectionAnnuelleActif, ValuesOfTheYears) {
  AlloueZoneProjection();
  struct Cas {
    const char* nom;
    float valeur;
    const char* debut;
    float apport1, retrait2, inflation;
    float an1, an2, an3;
  };
  const Cas cas[] = {
      {"growth", 1000, "20200101", 0, 0, 0, 1100, 1210, 1331},
      {"inflation as high as growth", 1000, "20200101", 0, 0, 10, 1000, 1000, 1000},
      {"flows of the year grow with it", 1000, "20200101", 100, 210, 0, 1210, 1100, 1210},
      {"a debt shrinks", -1000, "20200101", 0, 0, 0, -900, -810, -729},
      {"starts in year 2", 1000, "20260301", 0, 0, 0, 0, 1100, 1210},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EntreeActifProjection& a = ActifsProjection->Entrees[1];
    a = EntreeActifProjection{};
    a.CleBien = "01000012101001001";
    a.ValeurActuelle = c.valeur;
    a.DateDebut = c.debut;
    a.TauxAnnuels = {10, 10, 10};
    a.ApportsAnnuels[1] = c.apport1;
    a.RetraitsAnnuels[2] = c.retrait2;
    const ValeursAnnuellesActif v = ProjetteActifAnnuel(1, 2024, c.inflation);
    EXPECT_NEAR(v.v[1], c.an1, 0.01);
    EXPECT_NEAR(v.v[2], c.an2, 0.01);
    EXPECT_NEAR(v.v[3], c.an3, 0.01);
    EXPECT_EQ(v.v[4], 0);
  }
  LibereZoneProjection();
}

// The area is made cleared with the global areas and freed with them.
TEST(ZoneProjection, MadeClearedWithTheGlobalAreas) {
  InscritZoneProjection();
  InscritZoneProjection();
  AlloueZonesGlobales();
  ASSERT_NE(ActifsProjection, nullptr);
  ASSERT_NE(ParametresProjection, nullptr);
  ASSERT_NE(SuccessionsProjection, nullptr);
  EXPECT_EQ(ActifsProjection->NombreEntrees(), 0);
  EXPECT_EQ(ParametresProjection->DureeProjection, 0);
  EXPECT_EQ(ParametresProjection->Inflation, 0);
  ActifsProjection->Entrees[1].Intitule = "A";
  ActifsProjection->Entrees[2].CleBien = "01000012101001001";
  ActifsProjection->Entrees[4].CleBien = "01000012101001002";  // after the end
  EXPECT_EQ(ActifsProjection->NombreEntrees(), 2);
  EXPECT_EQ(ActifsProjection->Entrees[2].NumeroClasse(), 1);
  EXPECT_EQ(ActifsProjection->Entrees[2].Rubrique(), "01001");
  LibereZonesGlobales();
  EXPECT_EQ(ActifsProjection, nullptr);
  EXPECT_EQ(ParametresProjection, nullptr);
}

}  // namespace
}  // namespace velmora
