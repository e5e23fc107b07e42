// The sample's income-tax analysis records group the very boxes that the
// MARTIN household's declaration fills: a box numbering that moved, or a
// group stored on a box the household leaves empty, shows here.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "exchange/form2042/declaration_filling.h"
#include "exchange/outside/box_codes.h"
#include "exchange/outside/box_table.h"
#include "exchange/outside/ovd_fixture.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

const std::string kSampleFixtures2042 = std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures";

class SampleTaxAnalysis : public testing::OvdTest {
 protected:
  void SetUp() override {
    OvdTest::SetUp();
    std::string erreur;
    ASSERT_TRUE(ChargeFixturesDossier(kSampleFixtures2042, dossier.chemin(), &erreur)) << erreur;
    SituationCouple = 1;
  }
  void TearDown() override {
    SituationCouple = 0;
    OvdTest::TearDown();
  }

  // The groups the dossier's "ANAFISCA" record gives its boxes, by box code.
  static std::map<std::string, int> Groupes(const std::string& etude) {
    const std::string prefixe = etude + "ANAFISCA";
    HLitRecherche("PRODUITS", "CLIPROD", prefixe);
    EXPECT_FALSE(HEnDehors());
    EXPECT_EQ(RProduits.CLIPROD.Get().compare(0, prefixe.size(), prefixe), 0);
    EXPECT_EQ(RProduits.Indicateur.Get(), "E");
    std::map<std::string, int> r;
    const auto* octets = reinterpret_cast<const uint8_t*>(&RProduits);
    for (int n = 1; n <= kDerniereCase2042; ++n)
      if (octets[31 + n] != 0) r[NomCaseDR(static_cast<int16_t>(n))] = octets[31 + n];
    return r;
  }

  // The boxes of the analysis listing that the household's declaration
  // fills, with their amounts.
  static std::map<std::string, int> CasesRemplies(const std::string& client,
                                                  const std::string& etude) {
    LibereBibliothequeCalcul();
    RemplitDeclaration2042(client, "2023", nullptr, false, 0);
    ChargeCases2042Client(etude);
    std::map<std::string, int> r;
    for (int n = 1; n <= kDerniereCase2042; ++n) {
      const Rec_RevBareme& c = TableCases2042()[static_cast<size_t>(n)];
      if (c.Montant != 0) r[c.CodeCase] = c.Montant;
    }
    return r;
  }
};

TEST_F(SampleTaxAnalysis, TheGroupsAreThoseOfTheBoxesTheHouseholdFills) {
  const std::map<std::string, int> groupes = Groupes("010000013");
  EXPECT_EQ(groupes, (std::map<std::string, int>{{"1AJ", 1}, {"1BJ", 1}, {"4BA", 2}}));
  // The salaries, and the rents less their charges (the 30 % the README's
  // taxable income takes off).
  EXPECT_EQ(CasesRemplies("010000011", "010000013"),
            (std::map<std::string, int>{{"1AJ", 62000}, {"1BJ", 48000}, {"4BA", 10080}}));
}

// The simulation's copy keeps the groups, and its declaration the boxes.
TEST_F(SampleTaxAnalysis, TheSimulationKeepsTheGroupsOfItsBoxes) {
  EXPECT_EQ(Groupes("011000053"), Groupes("010000013"));
  EXPECT_EQ(CasesRemplies("011000051", "011000053"), CasesRemplies("010000011", "010000013"));
}

}  // namespace
}  // namespace velmora
