/*
 * Tests the comparison of ways to fund an income supplement in retirement, first as pure
 * computation and then through ImprimeComplementRevenu. The computation fills a fixed-layout
 * record with default values, then with the premiums. The printing entry takes the client,
 * incomes, pensions and wish from the store, keeps the comparison in PRODUITS and writes its
 * parameters as numbered IWPARAMPUPP rows. A later run finds the stored comparison and prints from
 * it instead of adding another.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "calc/dossier/client_helpers.h"
#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "simulations/products/producers.h"
#include "simulations/products/product_fixture.h"
#include "simulations/products/retirement_comparison_computation.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

TEST(RetirementComparison, CumulatedPremiumsIndexEachYear) {
  struct Cas {
    int duree;
    float taux, prime, cumul;
  };
  // Three years at 2 % give 1 000 + 1 020 + 1 040.4 = 3 060.4. A zero or negative duration gives
  // 0, and a zero rate a plain multiple.
  for (const Cas& c : {Cas{3, 0.02f, 1000, 3060.4f}, Cas{1, 0.02f, 1000, 1000},
                       Cas{0, 0.02f, 1000, 0}, Cas{-2, 0.02f, 1000, 0}, Cas{2, 0, 500, 1000}})
    EXPECT_FLOAT_EQ(CalculeCumulPrimes(c.duree, c.taux, c.prime), c.cumul) << c.duree;
}

TEST(RetirementComparison, ThePremiumsAreThoseOfTheStandAloneStudies) {
  RSimComplementRevenu s;
  // The record is a plain block of bytes, copied as such to and from the store, so it starts
  // zeroed and not with random contents.
  std::memset(&s, 0, sizeof s);
  s.CodeClient.Set("010000011");
  ValeursDefautComplementRevenu(s, 13, 30000);
  s.CodeTauxTechnique = 4;
  s.UnitesDeCompte.Set("O");
  // A constant coefficient replaces the annuity table, so the expected premium can be worked out
  // by hand.
  const auto coef = [](int, int, int, int, int, int) { return 0.05; };
  CalculeProduitsComplementRevenu(s, testing::ContexteEpargne(49, false), coef);
  // A single premium growing 13 years at 3.5 % less 2.5 % fees buys 30 000
  // in today's money at 5 %: 30 000 x 1.02^13 / 0.05 / 0.975 / 1.035^13.
  EXPECT_NEAR(s.PrimeRenteViagerePU.Get(),
              30000 * std::pow(1.02f, 13) / 0.05 / 0.975 / std::pow(1.0 + 0.035f, 13), 0.5);
  EXPECT_FLOAT_EQ(s.FractionImposable.Get(), 0.4f);  // 62 at the first payment
  // Comparing the premium with its own rounding shows that it is held in whole euros.
  EXPECT_FLOAT_EQ(s.PrimeRenteViagerePP.Get(), std::nearbyint(s.PrimeRenteViagerePP.Get()));
  EXPECT_GT(s.PrimeRetraitsPP.Get(), 0);
  EXPECT_GT(s.PrimeRetraitsPU.Get(), s.PrimeRetraitsPP.Get());
  // Nothing wished, or less than nothing: no premium.
  ValeursDefautComplementRevenu(s, 13, -5000);
  // A negative wish is held as 0. The record still had the premiums of the first computation, so
  // the zeros below also show that these are overwritten.
  EXPECT_FLOAT_EQ(s.ComplementSouhaite.Get(), 0);
  CalculeProduitsComplementRevenu(s, testing::ContexteEpargne(49, false), coef);
  EXPECT_FLOAT_EQ(s.PrimeRenteViagerePU.Get(), 0);
  EXPECT_FLOAT_EQ(s.PrimeRetraitsPU.Get(), 0);
}

// Client aged 49 retiring at 62: 13 years; income 100 000.
class RetirementComparisonRowsTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    HLitRecherche("CLIENT", "CODCLI", "010000011");
    SetItemInt16("CLIENT", 20, 62);
    // The comma is there on purpose: rows are comma-separated, so the name must come out with a
    // space in its place, giving two spaces before fils.
    EcritTexteItemHF("CLIENT", 4, "MARTIN, fils");
    EcritTexteItemHF("CLIENT", 14, "1");
    HModifie("CLIENT");
    testing::AjouteRevenu("010000011", "40001", "001", 100000);
  }
  // The wish is a percentage of the income, the pensions an amount. With 80 and 50 000 on an
  // income of 100 000, the supplement is 80 000 - 50 000 = 30 000.
  void Souhait(float souhaite, float pensions) {
    testing::AjouteLigneCommune("RETRAITE", "010000011", "20001", "001", 4, pensions);
    testing::AjouteLigneCommune("RETRSOUH", "010000011", "21001", "001", 4, souhaite);
  }
  // The rows of the job the study made (the last job key in the store).
  std::vector<std::string> Imprime() {
    ImprimeComplementRevenu("010000011", 1);
    std::string cle;
    // Walks the rows in key order and keeps the job key of each, so the loop ends with the last
    // job in the store.
    HLitPremier("INTERFA", "CODINT");
    while (!HEnDehors()) {
      cle = TexteItemHF("INTERFA", 1);
      HLitSuivant("INTERFA", "CODINT");
    }
    return Lignes(cle, "");
  }
  // Returns the values of the first row with this item number, after the client code and its
  // comma. A dash tells that no such row exists, which an empty value would not.
  static std::string Ligne(const std::vector<std::string>& lignes, int item) {
    const std::string debut = "IWPARAMPUPP|" + FormateEntier(item, 5) + "|";
    for (const std::string& l : lignes)
      if (l.rfind(debut, 0) == 0) return l.substr(l.find(",") + 1);
    return "-";
  }
  // Counts the stored comparisons by walking the key from the first match while the client and
  // study prefix holds; in key order these records lie side by side.
  static int Comparaisons() {
    int n = 0;
    HLitRecherche("PRODUITS", "CLIPROD", "010000011RETRASIM");
    while (!HEnDehors() && TexteCleHF("PRODUITS", "CLIPROD").rfind("010000011RETRASIM", 0) == 0) {
      ++n;
      HLitSuivant("PRODUITS", "CLIPROD");
    }
    return n;
  }
};

TEST_F(RetirementComparisonRowsTest, TheFirstRunStoresTheComparisonItsRateCodeConvertedOnce) {
  Souhait(80, 50000);
  testing::ScriptedHostForTest hote("");
  const std::vector<std::string> lignes = Imprime();
  ASSERT_EQ(lignes.size(), 24u);  // the header's two rows, items 1 to 4 and 6 to 23
  EXPECT_EQ(lignes[0], "IWNUMCLI|||010000011,20250101");
  EXPECT_EQ(lignes.back(), "IWTYPIMP|||IMPPUPP,1,O");
  EXPECT_EQ(Ligne(lignes, 2), "13");
  EXPECT_EQ(Ligne(lignes, 4), "30000");
  EXPECT_EQ(Ligne(lignes, 5), "-");
  EXPECT_EQ(Ligne(lignes, 14), "0");
  EXPECT_EQ(Ligne(lignes, 21), "4");
  EXPECT_EQ(Ligne(lignes, 23), "1,MARTIN  fils,Paul");
  // The study name is padded to 16 characters ahead of the client code and the sequence. An exact
  // read leaves the record in the PRODUITS buffer, from which it is copied before the next run
  // uses that buffer.
  ASSERT_TRUE(LitEnregistrementExact(
      "PRODUITS", "CLEFPROD", std::string("RETRASIM") + std::string(8, ' ') + "010000011001"));
  RSimComplementRevenu s;
  std::memcpy(&s, TamponHF("PRODUITS"), sizeof s);
  EXPECT_EQ(s.CodeTauxTechnique, 4);
  EXPECT_EQ(s.CodeTauxConverti.Get(), 1);
  EXPECT_GT(s.PrimeRenteViagerePU.Get(), 0);
  const std::string pp = Ligne(lignes, 16);
  const float prime = s.PrimeRenteViagerePP.Get();
  // A yearly premium is shown with its total over the 13 years, indexed at 2 %. For the single
  // premium, below, both figures are the same.
  EXPECT_EQ(pp, FormateReel(1, 0, prime) + "," +
                    FormateReel(-9, 0, CalculeCumulPrimes(13, 0.02f, prime)));
  EXPECT_EQ(Ligne(lignes, 18), FormateReel(1, 0, s.PrimeRenteViagerePU.Get()) + "," +
                                   FormateReel(1, 0, s.PrimeRenteViagerePU.Get()));
  // A second run reads it again: one comparison, its code left as it is.
  const std::vector<std::string> encore = Imprime();
  EXPECT_EQ(Comparaisons(), 1);
  EXPECT_EQ(Ligne(encore, 21), "4");
  EXPECT_EQ(Ligne(encore, 18), Ligne(lignes, 18));
}

TEST_F(RetirementComparisonRowsTest, AWishWithinOnePointOfTheEstimateTakesTheEstimate) {
  // The wish is 70 % and the estimate 69 500 / 100 000 = 69.5 %. Half a point apart, the wish
  // becomes the estimate and the supplement 0.
  Souhait(70, 69500);
  testing::ScriptedHostForTest hote("");
  EXPECT_EQ(Ligne(Imprime(), 4), "0");
  EXPECT_DOUBLE_EQ(TauxRemplacementSouhaite, 69.5);
}

TEST_F(RetirementComparisonRowsTest, ACoupleHasReversibleAnnuitiesAndSelfEmployedIncomesAreMarked) {
  SituationCouple = 1;
  Souhait(80, 50000);
  testing::AjouteRevenu("010000011", "40014", "002", 1000);
  testing::AjouteRevenu("010000011", "40016", "003", 1000);
  testing::ScriptedHostForTest hote("");
  const std::vector<std::string> lignes = Imprime();
  EXPECT_EQ(Ligne(lignes, 14), "1");
  // Both self-employed incomes write the same item number, so the rows are counted here; Ligne
  // would stop at the first.
  int tns = 0;
  for (const std::string& l : lignes)
    if (l == "IWPARAMPUPP|00024||010000011,TNS") ++tns;
  EXPECT_EQ(tns, 2);
}

TEST_F(RetirementComparisonRowsTest, InConsultationNothingIsStoredAndTheRowsAreWritten) {
  Souhait(80, 50000);
  ModeConsultation = true;
  testing::ScriptedHostForTest hote("");
  const std::vector<std::string> lignes = Imprime();
  // Set back straight after the run, as this global would change what later tests store.
  // Consultation mode holds back the comparison record but not the print rows.
  ModeConsultation = false;
  EXPECT_EQ(Comparaisons(), 0);
  EXPECT_EQ(Ligne(lignes, 4), "30000");
  EXPECT_EQ(Ligne(lignes, 21), "4");
}

}  // namespace
}  // namespace velmora
