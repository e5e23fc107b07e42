/*
 * Projects the incomes of a person entering retirement onto a given year and checks that undoing
 * it brings back the stored bytes. The fixture stores entered incomes and pension estimates, then
 * keeps a copy of the REVENUS rows. The tests project through the free routines or through a
 * ProjectedIncomes scope, undo the projection and compare with that copy. In a read-only dossier
 * the rows change in memory and the store stays as it was.
 */
#include "calc/social/projection_incomes.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "calc/dossier_fixture.h"
#include "calc/social/erosion.h"
#include "foundation/database/items/revenus.h"

namespace velmora {
namespace {

using testing::AjouteClient;
using testing::AjouteLigneCommune;
using testing::AjouteRevenu;
using testing::LignesStockees;

const char* const kPersonne = "AB0000011";

class RevenusProjetesTest : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    // Prior states pass from generation to restoration outside the routines' arguments, so they
    // are cleared before and after each test.
    ReinitialiseRevenusSuspendus();
    // Born 20 April 1960 and retiring at 64, the person reaches retirement on 20240420: 2023 is
    // still before it, 2024 is the year of change.
    AjouteClient({.code = kPersonne, .naissance = "19600420", .situation = "M", .ageRetraite = 64});
    AjouteRevenu(kPersonne, "40001", "001", 30000, "", 2000);
    AjouteRevenu(kPersonne, "40014", "002", 10000, "V");  // left out by the user
    AjouteRevenu(kPersonne, "40002", "003", 5000);
    AjouteRevenu("AB0000012", "40001", "004", 25000);
    // The 12000 becomes the generated 40007 row, the -500 is dropped rather than netted (not
    // 11500), and the 3000 becomes the generated 40002 row.
    AjouteLigneCommune("RETRPERS", kPersonne, "21001", "001", 11, 12000);
    AjouteLigneCommune("RETRPERS", kPersonne, "21002", "002", 11, -500);
    AjouteLigneCommune("RETRAITE", kPersonne, "20001", "001", 4, 3000);
    avant = LignesStockees("REVENUS", "CODCLEF");
  }
  void TearDown() override {
    ReinitialiseRevenusSuspendus();
    DossierTest::TearDown();
  }

  // Here etat holds the Origine item (S suspended, N generated, V left out by the user), while
  // origine holds CodeModule.
  struct Ligne {
    std::string rubrique, numero, etat, marque, debut;
    float montant;
    int16_t origine;
  };
  static std::vector<Ligne> Lignes(const std::string& code) {
    std::vector<Ligne> lignes;
    HLitRecherche("REVENUS", "CODCLEF", code);
    // The search only sets the starting point; the code test ends the walk before the rows of the
    // next person, such as AB0000012.
    while (!HEnDehors() && TexteItemHF("REVENUS", items::revenus::CodeClient) == code) {
      lignes.push_back({TexteItemHF("REVENUS", items::revenus::Rubrique),
                        TexteItemHF("REVENUS", items::revenus::Numero),
                        TexteItemHF("REVENUS", items::revenus::Origine), TexteItemHF("REVENUS", items::revenus::Marque),
                        TexteItemHF("REVENUS", items::revenus::DateDebut),
                        ReelItemHF("REVENUS", items::revenus::Montant),
                        ItemInt16("REVENUS", items::revenus::CodeModule)});
      HLitSuivant("REVENUS", "CODCLEF");
    }
    return lignes;
  }

  // The projected year 2024 as it must look: professional rows suspended,
  // the user's pension row untouched, two generated rows numbered from 501.
  static void VerifieAnneeProjetee(const std::vector<Ligne>& l) {
    // Guards the indexes below. An ASSERT leaves this helper only, so the calling test still runs
    // on.
    ASSERT_EQ(l.size(), 5u);
    EXPECT_EQ(l[0].rubrique, "40001");
    EXPECT_EQ(l[0].etat, "S");
    EXPECT_EQ(l[1].rubrique, "40002");
    EXPECT_EQ(l[1].numero, "003");
    EXPECT_EQ(l[1].etat, "");
    EXPECT_EQ(l[2].rubrique, "40002");
    // The key sorts on rubric before number, so 502 comes ahead of the 501 under 40007.
    EXPECT_EQ(l[2].numero, "502");
    EXPECT_EQ(l[2].etat, "N");
    EXPECT_EQ(l[2].marque, "E");
    EXPECT_EQ(l[2].debut, "");
    EXPECT_FLOAT_EQ(l[2].montant, 3000);
    EXPECT_EQ(l[2].origine, 76);
    EXPECT_EQ(l[3].rubrique, "40007");
    EXPECT_EQ(l[3].numero, "501");
    EXPECT_EQ(l[3].etat, "N");
    // Only the start date shows the partial year; the amount stays the full 12000.
    EXPECT_EQ(l[3].debut, "20240420");
    EXPECT_FLOAT_EQ(l[3].montant, 12000);  // the negative estimate is left out
    EXPECT_EQ(l[3].origine, 75);
    EXPECT_EQ(l[4].rubrique, "40014");
    EXPECT_EQ(l[4].etat, "S");
  }

  // Whole rows as bytes, so a comparison also catches changes in columns that Ligne leaves out.
  std::vector<std::vector<uint8_t>> avant;
};

TEST_F(RevenusProjetesTest, BeforeRetirementNothingChanges) {
  GenereRevenusRetraite(kPersonne, "2023");
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, RetirementYearSuspendsAndGeneratesThenCleanUpRestoresEveryByte) {
  GenereRevenusRetraite(kPersonne, "2024");
  VerifieAnneeProjetee(Lignes(kPersonne));
  EXPECT_EQ(Lignes("AB0000012")[0].etat, "");  // the partner is not touched

  RetablitRevenusSuspendus(kPersonne);
  SupprimeRevenusGeneres(kPersonne);
  // The user's "V" mark comes back with the rest of the row.
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, SecondGenerationKeepsTheFirstPriorState) {
  GenereRevenusRetraite(kPersonne, "2024");
  // Three entered rows plus two generated per year make 7. The entered rows already read S at this
  // second call; taking that as their prior state would lose the V of 40014.
  GenereRevenusRetraite(kPersonne, "2025");
  EXPECT_EQ(Lignes(kPersonne).size(), 7u);
  RetablitRevenusSuspendus(kPersonne);
  SupprimeRevenusGeneres(kPersonne);
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, LeftOverSuspensionsInAnyCaseAreLifted) {
  // Stored directly as suspended, with no projection to record a prior state, so the restoration
  // leaves the mark empty.
  AjouteRevenu(kPersonne, "40015", "005", 700, "s");
  RetablitRevenusSuspendus(kPersonne);
  const auto l = Lignes(kPersonne);
  ASSERT_EQ(l.size(), 4u);
  EXPECT_EQ(l[3].rubrique, "40015");
  EXPECT_EQ(l[3].etat, "");
}

TEST_F(RevenusProjetesTest, ScopeShowsTheYearAndRestoresTheStore) {
  {
    // Construction projects the year and the closing brace undoes it, added income included, so
    // the final comparison has to stand outside the block.
    ProjectedIncomes annee({kPersonne}, "2024");
    EXPECT_FALSE(annee.InMemory());
    VerifieAnneeProjetee(Lignes(kPersonne));
    annee.AddIncome(kPersonne, "40007", 8000, "20240420", 54);
    EXPECT_EQ(Lignes(kPersonne).size(), 6u);
  }
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, FailureInsideTheScopeUndoesEverything) {
  try {
    ProjectedIncomes annee({kPersonne, "AB0000012"}, "2024");
    VerifieAnneeProjetee(Lignes(kPersonne));
    // Unwinding destroys annee before the handler is entered, so the store is already restored
    // when it is compared.
    throw std::runtime_error("tax computation failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
  // Nothing is left to restore from the undone projection.
  RetablitRevenusSuspendus(kPersonne);
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, ReadOnlyDossierProjectsInMemory) {
  ModeConsultation = true;
  {
    ProjectedIncomes annee({kPersonne}, "2024");
    EXPECT_TRUE(annee.InMemory());
    annee.AddIncome(kPersonne, "40007", 8000, "20240420", 54);
    EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);

    const auto lignes = RevenusPersonne(kPersonne);
    ASSERT_EQ(lignes.size(), 6u);
    std::vector<std::string> vues;
    for (const auto& l : lignes) {
      // Each row is a raw record, copied into the REVENUS buffer so that the item and key readers
      // can decode it. The key is person, rubric and number end to end.
      std::copy(l.begin(), l.end(), TamponHF("REVENUS"));
      vues.push_back(TexteItemHF("REVENUS", items::revenus::Rubrique) + "/" +
                     TexteItemHF("REVENUS", items::revenus::Numero) + "/" +
                     TexteItemHF("REVENUS", items::revenus::Origine) + "/" + TexteCleHF("REVENUS", "CODCLEF"));
    }
    const std::vector<std::string> attendu = {
        "40001/001/S/AB000001140001001", "40002/003//AB000001140002003",
        "40002/502/N/AB000001140002502", "40007/501/N/AB000001140007501",
        "40007/503/N/AB000001140007503", "40014/002/S/AB000001140014002"};
    EXPECT_EQ(vues, attendu);
  }
  EXPECT_EQ(RevenusPersonne(kPersonne).size(), 3u);
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, ReadOnlyDossierRoutinesWorkOnTheRowsInMemory) {
  ModeConsultation = true;
  // No scope is open here, so the rows in memory last until the two clean-up routines below are
  // called.
  GenereRevenusRetraite(kPersonne, "2024");
  AddGeneratedIncome(kPersonne, "40007", 8000, "20240420", 54);
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
  EXPECT_EQ(RevenusPersonne(kPersonne).size(), 6u);

  RetablitRevenusSuspendus(kPersonne);
  SupprimeRevenusGeneres(kPersonne);
  const auto lignes = RevenusPersonne(kPersonne);
  ASSERT_EQ(lignes.size(), 3u);
  std::copy(lignes[2].begin(), lignes[2].end(), TamponHF("REVENUS"));
  EXPECT_EQ(TexteItemHF("REVENUS", items::revenus::Origine), "V");
  EXPECT_EQ(LignesStockees("REVENUS", "CODCLEF"), avant);
}

TEST_F(RevenusProjetesTest, ErosionCoefficientOfAStoredYearOnly) {
  HRaz("EROSION");
  EcritTexteItemHF("EROSION", 1, "2015");
  // 1.125 is exact in binary, so the stored float compares equal as a double.
  EcritReelItemHF("EROSION", 2, 1.125f);
  HAjoute("EROSION");
  EXPECT_DOUBLE_EQ(CoefErosion("2015"), 1.125);
  EXPECT_DOUBLE_EQ(CoefErosion("2014"), 1.0);
  EXPECT_DOUBLE_EQ(CoefErosion("2016"), 1.0);
}

}  // namespace
}  // namespace velmora
