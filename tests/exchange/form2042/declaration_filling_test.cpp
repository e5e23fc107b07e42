/*
 * Runs the whole form on the fixture's sample household: filling every section, then computing the
 * tax from the boxes. The tests that compute release the recording library first, so that the fill
 * works on the program's own computation; the others keep it and look at what was recorded. The
 * remaining cases cover an exchange object that cannot be created, a skipped fill, the choice of
 * records by code, and the exchange mode that fills the boxes through an installed function.
 */
#include "exchange/form2042/declaration_filling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "exchange/form2042/form2042_fixture.h"
#include "exchange/outside/call_layer.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/outside/tax_library.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/rates.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using testing::kCommun;
using testing::kPersonne1;
using testing::kPersonne2;

using DeclarationFilling = testing::Form2042Test;

TEST_F(DeclarationFilling, AHouseholdFillsEveryBoxAndGetsItsTax) {
  Menage();
  LibereBibliothequeCalcul();  // the fill loads the program's own computation
  RemplitDeclaration2042(kClientOvd, "2023", nullptr, false, 0);

  // Rounded before the cast, which would otherwise cut a product just below 128 down to 127. The
  // net tax expected further down contains this amount, so the test stops here if the rate
  // differs.
  const int dividendes = static_cast<int>(std::lround(DonneTauxPrelevementDividendesCourant() * 1000.0));
  ASSERT_EQ(dividendes, 128);
  // The rents in 4BA are 12 000 less 2 000 of charges and 3 000 of loan interest. F1 and F2 hold
  // the children's birth years, and G1 repeats 1993 for the disabled one.
  const std::pair<int16_t, int> attendus[] = {
      {DR_M, 1},       {DR_Fm, 2},     {DR_F1, 2008},  {DR_F2, 1993},  {DR_Gm, 1},
      {DR_G1, 1993},   {DR_Hm, 0},     {DR_Im, 0},     {DR_Jm, 0},     {DR_Nm, 0},
      {DR_1AJ, 50000}, {DR_1BJ, 30000}, {DR_1GB, 0},   {DR_1HB, 0},    {DR_1GF, 0},
      {DR_1HF, 0},     {DR_8HV, 1},    {DR_8IV, 1},    {DR_1AS, 12000}, {DR_1BS, 0},
      {DR_1AW, 0},     {DR_1BW, 4000}, {DR_1CW, 0},    {DR_1DW, 0},    {DR_1AO, 0},
      {DR_1BO, 0},     {DR_2DC, 1000}, {DR_2BH, 1000}, {DR_2CG, 0},    {DR_2CK, 128},
      {DR_2TS, 0},     {DR_2TR, 200},  {DR_2CA, 0},    {DR_2AB, 0},    {DR_4BA, 7000},
      {DR_4BB, 0},     {DR_4BC, 0},    {DR_4BD, 0},    {DR_4BE, 0},    {DR_5NC, 6000},
      {DR_5OC, 0},     {DR_5NA, 0},    {DR_5KC, 0},    {DR_5NO, 0},    {DR_7EA, 0},
      {DR_7EC, 1},     {DR_7EF, 0},    {DR_7EB, 0},    {DR_7AC, 0},    {DR_7AE, 0}};
  for (const auto& [b, v] : attendus) EXPECT_EQ(LitCaseEntreeOvd(b), v) << NomCaseDR(b);

  // Salaries 45 000 + 27 000, pension 10 800, annuity at 51 half taxed
  // 2 000, capital under the scale 1 000 x 0.6 + 200, rents 7 000, profit
  // 6 000: 98 600. Parts 2 + 0.5 + 0.5 + 0.5 (disabled) = 3.5; tax at 2
  // parts 16 152.46, the 3 half-parts worth at most 3 x 1 759: 10 875.46;
  // no décote; less 153 for the lycée pupil, less the 128 withheld on the
  // dividends.
  ASSERT_TRUE(CalculeImpotOvd(kClientOvd, "2024", 0));
  // The boxes were filled for the income year 2023, while the tax is computed for the 2024
  // campaign. The net is 10 875.46 - 153 - 128 = 10 594.46, kept as 10 594.
  EXPECT_EQ(CalculImpot.RevenuImposable, 98600);
  EXPECT_FLOAT_EQ(CalculImpot.NombreParts, 3.5f);
  EXPECT_EQ(CalculImpot.ImpotNet, 10594);
  // As the half-parts are capped, the rate is that of two parts: 98 600 / 2 = 49 300 lies in the
  // 30 % band, whereas 98 600 / 3.5 = 28 171 would lie in the 11 % one.
  EXPECT_FLOAT_EQ(CalculImpot.TauxMarginal, 0.30f);
}

TEST_F(DeclarationFilling, AnExchangeFileThatCannotBeMadeStopsTheFill) {
  Menage();
  // Gives the object something to show if it were finalised: the next test finds this "O" in box
  // W, so the empty list of lines below is meaningful.
  CaseW = "O";
  Ovd2042 objet("../D_x", "2024");
  RemplitDeclaration2042(kClientOvd, "2023", &objet, false, 1);
  EXPECT_EQ(CommandeWD, "INFO, Erreur : Impossible de créer le fichier 2042.csv");
  EXPECT_TRUE(etat_->entrees.empty());
  EXPECT_TRUE(objet.LignesCases().empty());  // not finalised
}

// Skipping writes no box to the library, and 1AJ stays absent from the object, yet W still gets
// there. The second call, on the same object, then fills it normally.
TEST_F(DeclarationFilling, SkippingStillFinalisesTheObject) {
  Menage();
  CaseW = "O";
  Ovd2042 objet("D_01000012_2042_SIM", "2024");
  RemplitDeclaration2042(kClientOvd, "2023", &objet, true, 2);
  EXPECT_TRUE(etat_->entrees.empty());
  EXPECT_EQ(objet.LitValeurCase(DR_W), "O");
  EXPECT_EQ(objet.LitValeurCase(DR_1AJ), "");

  RemplitDeclaration2042(kClientOvd, "2023", &objet, false, 2);
  EXPECT_EQ(objet.LitValeurCase(DR_1AJ), "50000");
  EXPECT_EQ(objet.LitValeurCase(DR_4BE), "0");
  EXPECT_EQ(objet.NombrePersACharge(), 2);
}

// The code is cut to 01000012, so the trailing XYZ does no harm. Person 010000131 differs only in
// the eighth character; a shorter match would bring in the 99 000 salary.
TEST_F(DeclarationFilling, OnlyTheFirstEightCharactersSelectTheRecords) {
  Menage();
  Personne("010000131", "C", "1", "19600101");
  Ligne("REVENUS", "010000131", "40001", "001", "99000");
  RemplitDeclaration2042("010000121XYZ", "2023", nullptr, false, 0);
  EXPECT_EQ(Case(DR_1AJ), 50000);
  EXPECT_EQ(Case(DR_M), 1);
}

TEST_F(DeclarationFilling, TheExchangeModeFillsTheDossiersBoxesWhenTheFileHoldsNone) {
  Menage();
  LibereBibliothequeCalcul();
  // Nothing else fills the boxes in this test, so getting the same 98 600 as the direct fill shows
  // that CalculeImpotOvd called this function.
  RemplitDeclaration2042Installe = [](const std::string& c, const std::string& a) {
    RemplitDeclaration2042(c, a, nullptr, false, 0);
  };
  ASSERT_TRUE(CalculeImpotOvd(kClientOvd, "2024", 2));
  EXPECT_EQ(CalculImpot.RevenuImposable, 98600);
  EXPECT_EQ(CalculImpot.ImpotNet, 10594);
}

}  // namespace
}  // namespace velmora
