#include "exchange/outside/box_table.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/ovd_fixture.h"
#include "exchange/tax/income_tax_engine.h"

namespace velmora {
namespace {

using testing::kClientOvd;

class BoxTable : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    Charge2024();
    ReinitialiseTablesAnalyseImpot();
  }
  void TearDown() override {
    ReinitialiseTablesAnalyseImpot();
    OvdTest::TearDown();
  }
  // A single person's declaration in the program's own computation.
  static void Declaration(const std::vector<std::pair<DR_2042, int>>& cases) {
    Foyer("C");
    DebuteCalculOvd("2024", true);
    for (const auto& [box, v] : cases) AffecteCaseEntreeOvd(box, v);
  }
  static const Rec_RevBareme& Ligne(DR_2042 box) {
    return TableCases2042()[static_cast<size_t>(box)];
  }
};

TEST_F(BoxTable, ListsTheNonZeroBoxesWithTheirHeadingsAndPersons) {
  Declaration({{DR_1AJ, 30000}, {DR_1BJ, 20000}, {DR_1GB, 0}, {DR_2TR, 700}, {DR_5RI, 900},
               {DR_4BD, 1500}, {DR_7EA, 1}});
  struct Cas {
    uint8_t situation;
    const char* partenaire;
  };
  for (const Cas c : {Cas{1, "Conjoint"}, Cas{2, "Partenaire"}, Cas{3, "Concubin"}, Cas{0, "Conjoint"}}) {
    SituationCouple = c.situation;
    ChargeCases2042Client(kClientOvd);
    int listees = 0;
    for (const Rec_RevBareme& r : TableCases2042()) listees += r.Montant != 0;
    EXPECT_EQ(listees, 5);  // 1GB is 0 and 7EA has no heading
    const Rec_RevBareme& s1 = Ligne(DR_1AJ);
    EXPECT_EQ(s1.Montant, 30000);
    EXPECT_EQ(s1.Rubrique, "Traitements et salaires");
    EXPECT_EQ(s1.Designation, "Revenus d'activité");
    EXPECT_EQ(s1.CodeCase, "1AJ");
    EXPECT_EQ(s1.Personne, "Vous");
    EXPECT_EQ(s1.IndiceCase, DR_1AJ);
    EXPECT_EQ(Ligne(DR_1BJ).Personne, c.partenaire);
    EXPECT_EQ(Ligne(DR_5RI).CodeCase, "5RI");
    EXPECT_EQ(Ligne(DR_5RI).Personne, c.partenaire);
    EXPECT_EQ(Ligne(DR_5RI).Rubrique, "Revenus non commerciaux professionnels");
    EXPECT_EQ(Ligne(DR_2TR).Personne, "");
    EXPECT_EQ(Ligne(DR_4BD).Designation, "Déficit antérieurs non encore imputés");
    EXPECT_EQ(Ligne(DR_1GB).CodeCase, "");
    EXPECT_EQ(Ligne(DR_7EA).Montant, 0);
  }
}

TEST_F(BoxTable, EveryListedCodeNamesABoxOfTheLibrary) {
  Foyer("C");
  DebuteCalculOvd("2024", true);
  for (int16_t box = 0; box < NB_Cases; ++box) AffecteCaseEntreeOvd(box, 1);
  ChargeCases2042Client(kClientOvd);
  int listees = 0;
  for (const Rec_RevBareme& r : TableCases2042()) listees += r.Montant != 0;
  EXPECT_EQ(listees, 103);
}

TEST_F(BoxTable, AnIndexOutsideTheTableIsRefused) {
  Declaration({{DR_0TA, 5}, {DR_1AJ, 100}});
  for (int n : {-1, 0, kDerniereCase2042, kDerniereCase2042 + 1, 40000})
    EXPECT_FALSE(AjouteCaseTableau2042(n, "R", "D", "", "X")) << n;
  EXPECT_TRUE(AjouteCaseTableau2042(DR_1AJ, "R", "D", "", "1AJ"));
  EXPECT_FALSE(IndiceCase2042Valide(0));
  EXPECT_TRUE(IndiceCase2042Valide(kDerniereCase2042));
  EXPECT_TRUE(IndiceGroupeImpotValide(0));
  EXPECT_FALSE(IndiceGroupeImpotValide(kDerniereCase2042 + 1));
}

// A salary of 30 000 outside any group, rents of 6 000 in group 1,
// interest of 2 000 in group 2, 500 of income that the computation ignores
// in group 3, under the 2024 campaign's scale with capital income under the
// scale.
TEST_F(BoxTable, TheGroupsShareTheTaxInTheOrderTheyAreAdded) {
  Declaration({{DR_1AJ, 30000}, {DR_4BA, 6000}, {DR_2TR, 2000}, {DR_6GH, 500}});
  ChargeCases2042Client(kClientOvd);
  TableCases2042()[DR_4BA].Groupe = 1;
  TableCases2042()[DR_2TR].Groupe = 2;
  TableCases2042()[DR_6GH].Groupe = 3;
  RepartitImpotParCategorie(kClientOvd);

  // Row 0: 27 000 after the 10 % deduction; (27 000 - 11 294) x 11 % =
  // 1 727.66, 1 728 in whole euros; no levies.
  const RGroupeImpot& r0 = TableGroupesImpot[0];
  EXPECT_FLOAT_EQ(r0.ImpotSimple, 1728);
  EXPECT_FLOAT_EQ(r0.PrelevementsSociaux, 0);
  EXPECT_FLOAT_EQ(r0.ImpotTotal, 1728);
  EXPECT_FLOAT_EQ(r0.TMI, 0.11f);
  EXPECT_FLOAT_EQ(r0.Part, 0);
  // Row 1: 33 000: 17 503 x 11 % + 4 203 x 30 % = 3 186.23; levies 17.2 %
  // of 6 000 = 1 032.
  const RGroupeImpot& r1 = TableGroupesImpot[1];
  EXPECT_FLOAT_EQ(r1.Declare, 6000);
  EXPECT_FLOAT_EQ(r1.ImpotSimple, 3186 - 1728);
  EXPECT_NEAR(r1.PrelevementsSociaux, 1032, 1e-3);
  EXPECT_NEAR(r1.ImpotTotal, 2490, 1e-3);
  EXPECT_FLOAT_EQ(r1.TMI, 0.30f);
  EXPECT_NEAR(r1.TRI, 2490.0 / 6000, 1e-6);
  // Row 2: 35 000: 1 925.33 + 6 203 x 30 % = 3 786.23; levies 1 376.
  const RGroupeImpot& r2 = TableGroupesImpot[2];
  EXPECT_FLOAT_EQ(r2.Declare, 2000);
  EXPECT_FLOAT_EQ(r2.ImpotSimple, 600);
  EXPECT_NEAR(r2.PrelevementsSociaux, 344, 1e-3);
  EXPECT_NEAR(r2.ImpotTotal, 944, 1e-3);
  EXPECT_NEAR(r2.TRI, 944.0 / 2000, 1e-6);
  const RGroupeImpot& r3 = TableGroupesImpot[3];
  EXPECT_FLOAT_EQ(r3.Declare, 500);
  EXPECT_NEAR(r3.ImpotTotal, 0, 1e-3);
  EXPECT_FLOAT_EQ(r3.TRI, 0);
  EXPECT_FLOAT_EQ(r3.Part, 0);
  // The increments add up to the full 3 786 + 1 376 less row 0's 1 728.
  EXPECT_NEAR(r1.ImpotTotal + r2.ImpotTotal + r3.ImpotTotal, 5162 - 1728, 1e-3);
  EXPECT_NEAR(r1.Part, 2490.0 / 5162, 1e-6);
  EXPECT_NEAR(r2.Part, 944.0 / 5162, 1e-6);
  EXPECT_FLOAT_EQ(TableGroupesImpot[4].Declare, 0);

  // Every grouped box is back in the library.
  for (const auto& [box, v] : {std::pair{DR_1AJ, 30000}, std::pair{DR_4BA, 6000},
                               std::pair{DR_2TR, 2000}, std::pair{DR_6GH, 500}})
    EXPECT_EQ(LitCaseEntreeOvd(box), v) << NomCaseDR(box);
  EXPECT_DOUBLE_EQ(CalculImpot.DroitsSimples, 3786);
}

TEST_F(BoxTable, WithoutGroupsOnlyRowZeroIsFilled) {
  Declaration({{DR_1AJ, 30000}, {DR_4BA, 6000}});
  ChargeCases2042Client(kClientOvd);
  TableCases2042()[DR_4BA].Groupe = 5000;  // refused: counts as no group
  TableGroupesImpot[1].Declare = 99;     // cleared by the split
  RepartitImpotParCategorie(kClientOvd);
  EXPECT_FLOAT_EQ(TableGroupesImpot[0].ImpotSimple, 3186);
  EXPECT_NEAR(TableGroupesImpot[0].ImpotTotal, 3186 + 1032, 1e-3);
  for (size_t g = 1; g < TableGroupesImpot.size(); ++g) {
    EXPECT_FLOAT_EQ(TableGroupesImpot[g].Declare, 0) << g;
    EXPECT_FLOAT_EQ(TableGroupesImpot[g].Part, 0) << g;
  }
  EXPECT_EQ(LitCaseEntreeOvd(DR_4BA), 6000);
}

}  // namespace
}  // namespace velmora
