#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "simulations/products/producers.h"
#include "simulations/products/register.h"
#include "wizard/collect/producer_table.h"
#include "simulations/products/product_fixture.h"

namespace velmora {
namespace {

using testing::ProduitsTest;

class DeferredPaymentTest : public ProduitsTest {
 protected:
  void SetUp() override {
    ProduitsTest::SetUp();
    CodeDossierCourant = "010000011";
  }
  void TearDown() override {
    ReinitialiseCodeDossierCourant();
    ProduitsTest::TearDown();
  }
};

TEST_F(DeferredPaymentTest, TheWindowsFieldsBecomeTheHeaderAndTwentyFiveRows) {
  testing::ScriptedHostForTest hote(R"(window SAIPAYDIF
  set DROITS = 12000
  set DATEDON = 20250101
  set MONTANT1 = "1,5"
  set TOTALCAL = 13500
  set TAUXINT = 1.2
  set DATE,1 = 20250701
  set CAPREST,1 = 12000
  set TOTALDU,1 = 1272
  key TF0
window SAIPAYDIF
  key TF0
window SAIPAYDIF
  key ESC
)");
  SaisitPaiementDiffere();
  EXPECT_TRUE(hote.scenario().AtEnd());
  const std::string cle = "20250101100000";
  const std::vector<std::string> lignes = testing::LignesInterfa(cle);
  // Two runs under the same key (the clock stands still) leave one set.
  ASSERT_EQ(lignes.size(), 27u);
  EXPECT_EQ(Lignes(cle, "IWTYPIMP"),
            std::vector<std::string>{"IWTYPIMP|||IMPPDIFF,1,12000,20250101,1 5,13500,1.2"});
  EXPECT_EQ(Lignes(cle, "IWNUMCLI"), std::vector<std::string>{"IWNUMCLI|||010000011,20250101"});
  const std::vector<std::string> echeances = Lignes(cle, "IWESSAIWIXU");
  ASSERT_EQ(echeances.size(), 25u);
  EXPECT_EQ(echeances[0], "IWESSAIWIXU|00001||20250701,12000,,,,1272");
  EXPECT_EQ(echeances[24], "IWESSAIWIXU|00025||,,,,,");
}

TEST_F(DeferredPaymentTest, TheWizardsBranchRunsTheProducerUnderItsKey) {
  RegisterProductProducers();
  testing::ScriptedHostForTest hote("");
  const Producteur* p = TrouveProducteur("CollecteImpPdiff");
  ASSERT_NE(p, nullptr);
  AppelProducteur appel;
  appel.cleImpression = "20250101100009";
  (*p)(appel);
  EXPECT_EQ(testing::LignesInterfa("20250101100009").size(), 27u);
  ReinitialiseProducteurs();
}

// A value no schedule can hold is refused on validation with the field's
// name, the cursor put on it, and nothing printed; the entry goes on.
TEST_F(DeferredPaymentTest, AValueOutOfItsBoundsIsRefusedWithItsFieldsName) {
  struct Cas {
    const char* champ;
    const char* valeur;
    const char* message;  // null: printed
  };
  const char* kDroits = "ERREUR,Le montant \xAB Droits de donation \xBB doit \xEAtre compris entre 0 et "
                        "999 999 999 \x80.";
  const char* kDate = "ERREUR,La date \xAB Date de la donation \xBB n'est pas une date valable.";
  const Cas cas[] = {
      {"DROITS", "1e300", kDroits},
      {"DROITS", "NaN", kDroits},
      {"DROITS", "abc", kDroits},
      {"DROITS", "-2597", kDroits},
      {"DATEDON", "31/02/2025", kDate},
      {"DATEDON", "99/99/9999", kDate},
      {"TAUXINT", "1000", "ERREUR,Le taux \xAB Taux d'int\xE9r\xEAt \xBB doit \xEAtre compris entre 0 "
                          "et 100 %."},
      {"CAPREST,3", "-5", "ERREUR,Le montant \xAB Capital restant d\xFB (\xE9" "ch\xE9" "ance 3) \xBB "
                          "doit \xEAtre compris entre 0 et 999 999 999 \x80."},
      {"DATE,2", "2027-06-01", "ERREUR,La date \xAB Date (\xE9" "ch\xE9" "ance 2) \xBB n'est pas une "
                               "date valable."},
      {"DATEDON", "01/06/2025", nullptr},
      {"DROITS", "2 597,00", nullptr},
      {"TAUXINT", "0", nullptr},
  };
  // Each print takes a key of its own (the clock stands still): the rows of
  // every job of the day.
  auto lignesDuJour = [] {
    size_t n = 0;
    HLitRecherche("INTERFA", "CODINT", "20250101");
    for (; !HEnDehors() && TexteItemHF("INTERFA", 1).rfind("20250101", 0) == 0; ++n)
      HLitSuivant("INTERFA", "CODINT");
    return n;
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.champ) + " = " + c.valeur);
    const size_t avant = lignesDuJour();
    testing::ScriptedHostForTest hote(std::string("window SAIPAYDIF\n  set ") + c.champ + " = " +
                                      c.valeur + "\n  key TF0\nwindow SAIPAYDIF\n  key ESC\n");
    SaisitPaiementDiffere();
    std::vector<std::string> erreurs;
    for (const std::string& l : hote.Commands())
      if (l.rfind("ERREUR,", 0) == 0) erreurs.push_back(l);
    if (c.message) {
      EXPECT_EQ(erreurs, std::vector<std::string>{c.message});
      EXPECT_TRUE(testing::CommandeEnvoyee(hote, std::string("ECRAN,PREMIER,") + c.champ));
      EXPECT_EQ(lignesDuJour(), avant);
    } else {
      EXPECT_TRUE(erreurs.empty());
      EXPECT_EQ(lignesDuJour(), avant + 27);
    }
  }
}

}  // namespace
}  // namespace velmora
