#include "exchange/outside/household_incomes.h"

#include <gtest/gtest.h>

#include <array>

#include "exchange/form2042/form2042_fixture.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"

namespace velmora {
namespace {

using testing::kClientOvd;
using SlotsRevenus = std::array<float, impots_revenus::NombreCases>;

class HouseholdIncomes : public testing::Form2042Test {
 protected:
  // The household's CLIPART record with that declaration kind.
  static void TypeDeclaration(const std::string& type) {
    HLitRecherche("CLIPART", "CODCLI", "01000012");
    ASSERT_FALSE(HEnDehors());
    EcritTexteItemHF("CLIPART", 7, type);
    HModifie("CLIPART");
  }
  static SlotsRevenus Lit(int item) {
    SlotsRevenus c{};
    for (int i = 0; i < impots_revenus::NombreCases; ++i) c[static_cast<size_t>(i)] = ReelItemHF("IMPOTS", item, i);
    return c;
  }
  static void Remplit(int item, float v) {
    for (int i = 0; i < impots_revenus::NombreCases; ++i) EcritReelItemHF("IMPOTS", item, v, i);
  }
};

TEST_F(HouseholdIncomes, TheSlotsLieWhereTheRecordKeepsThem) {
  const FichierHF* impots = TrouveFichierHF("IMPOTS");
  ASSERT_NE(impots, nullptr);
  EXPECT_EQ(impots->items[impots_revenus::Bruts - 1].offset, 129);
  EXPECT_EQ(impots->items[impots_revenus::Deductions - 1].offset, 187);
  EXPECT_EQ(impots->items[impots_revenus::Nets - 1].offset, 235);
  EXPECT_EQ(impots->items[impots_revenus::Nets - 1].taille, 12);
  const FichierHF* clipart = TrouveFichierHF("CLIPART");
  EXPECT_EQ(clipart->items[6].offset, 154);
}

// The married household of the form-2042 fill, computed afresh from its
// dossier by the program's own computation.
TEST_F(HouseholdIncomes, TheFilledHouseholdsTwelveSlots) {
  Menage();
  TypeDeclaration("1");
  LibereBibliothequeCalcul();
  RemplitDeclaration2042Installe = [](const std::string& c, const std::string& a) {
    RemplitDeclaration2042(c, a, nullptr, false, 0);
  };
  Remplit(impots_revenus::Bruts, 77);
  RemplitImpotsDepuisCalculOvd(std::string(kClientOvd) + "1", "2023", 1);
  // Salaries 50 000 + 30 000 less 10 %; pension 12 000 less 1 200; annuity
  // at 51: half of 4 000; interest 200 and dividends 1 000; rents 12 000
  // less 2 000 of charges and 3 000 of interest; the industrial profit of
  // 6 000 with a centre (term 4).
  const SlotsRevenus bruts = {72000, 10800, 0, 1200, 0, 0, 0, 0, 0, 0, 0, 0};
  const SlotsRevenus deductions = {8000, 1200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const SlotsRevenus nets = {0, 0, 2000, 0, 7000, 0, 6000, 0, 0, 0, 0, 0};
  EXPECT_EQ(Lit(impots_revenus::Bruts), bruts);
  EXPECT_EQ(Lit(impots_revenus::Deductions), deductions);
  EXPECT_EQ(Lit(impots_revenus::Nets), nets);
}

// Every box at 1 in a recording library, so that each sum shows how many
// boxes it adds and takes off.
TEST_F(HouseholdIncomes, EachSumCountsItsBoxesOnce) {
  Menage();
  TypeDeclaration("2");
  DebuteCalculOvd("2024", false);
  for (int16_t box = 0; box < NB_Cases; ++box) AffecteCaseEntreeOvd(box, 1);
  etat_->sorties = {{1803, 100}, {407, 10}, {403, 50}, {172, 5}, {1297, 7}};
  RemplitImpotsDepuisCalculOvd(kClientOvd, "2023", 0);
  // Agricultural: 15 in the first group, then per person 5xB + 5xE - 5xF
  // + 5xH - 5xL. Commercial: 7 per professional letter, less 5RL; terms
  // 4, 4, 3, 2 x 3, 1 x 3; the last four come to 0. Non-commercial: 3 x 3
  // - 1 + 3 x 3, and the non-professional term 6 + 2.
  const SlotsRevenus bruts = {100, 50, 0, 8, 0, 0, 0, 0, 0, 0, 1, 0};
  const SlotsRevenus deductions = {10, 5, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  const SlotsRevenus nets = {0, 0, 7, 0, 1, 15 + 3, 20 + 20, 17 + 8, 0, 3, 0, 0};
  EXPECT_EQ(Lit(impots_revenus::Bruts), bruts);
  EXPECT_EQ(Lit(impots_revenus::Deductions), deductions);
  EXPECT_EQ(Lit(impots_revenus::Nets), nets);
  EXPECT_EQ(etat_->drapeaux.size(), 1u);
}

TEST_F(HouseholdIncomes, LossesAndNonProfessionalDeficitsDoNotGoBelowZero) {
  Menage();
  TypeDeclaration("1");
  DebuteCalculOvd("2024", false);
  for (const auto& [b, v] : {std::pair{DR_5VE, 1000}, std::pair{DR_5VH, 5000}, std::pair{DR_3VJ, 500},
                             std::pair{DR_5KC, 2000}, std::pair{DR_5KF, 3000},   // professional: -1 000
                             std::pair{DR_5NC, 1000}, std::pair{DR_5NF, 4000}})  // non-professional: ignored
    AffecteCaseEntreeOvd(b, v);
  RemplitImpotsDepuisCalculOvd(kClientOvd, "2023", 0);
  EXPECT_FLOAT_EQ(ReelItemHF("IMPOTS", impots_revenus::Nets, 9), 0);
  EXPECT_FLOAT_EQ(ReelItemHF("IMPOTS", impots_revenus::Nets, 6), -1000);
}

TEST_F(HouseholdIncomes, WithoutAnOutsideDeclarationTheBufferIsKept) {
  Menage();
  for (const char* type : {"3", " ", "0"}) {
    TypeDeclaration(type);
    Remplit(impots_revenus::Nets, 42);
    RemplitImpotsDepuisCalculOvd(kClientOvd, "2023", 1);
    EXPECT_FLOAT_EQ(ReelItemHF("IMPOTS", impots_revenus::Nets, 4), 42) << type;
  }
  EXPECT_TRUE(etat_->drapeaux.empty());
}

}  // namespace
}  // namespace velmora
