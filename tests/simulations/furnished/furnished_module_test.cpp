/*
 * Drives the furnished-letting study list through a scripted host and checks what reaches the
 * screen, the product table and the print wizard. A test loads records, scripts the windows and
 * keys in the order they will open, then calls OuvreSimNBIC for a dossier. The outcome is read
 * from the commands the host received, from the stored records, or from the wizard calls the
 * fixture records in place of real ones. The script must exist before OuvreSimNBIC runs and has to
 * end by leaving the list with ESC.
 */
#include "simulations/furnished/furnished_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "foundation/database/operations.h"
#include "foundation/database/records.h"
#include "foundation/database/work_areas.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/realestate/rental_fixture.h"

namespace velmora {
namespace {

// Builds the record key: the type, eight blanks, the dossier and the three-digit sequence. A study
// and its loans share all but the type, SIMNLM00 for the study and SIMNLM01 for the loans.
std::string CleModuleNBIC(const std::string& type, const std::string& dossier, const std::string& seq) {
  return type + std::string(8, ' ') + dossier + seq;
}

const std::string kCleMartinModuleNBIC = CleModuleNBIC("SIMNLM00", "010000011", "001");

// Gives each test fresh work areas, module state and services. The print wizard is replaced by a
// recorder that writes code, key and job length into impressions.
class ModuleNBICTest : public testing::EtudesLocativesTest {
 protected:
  void SetUp() override {
    EtudesLocativesTest::SetUp();
    AlloueZonesGlobales();
    ReinitialiseSimNBIC();
    ReinitialiseServicesSimNBIC();
    // The recorder captures this, so TearDown has to reset the services before the fixture goes
    // away.
    ServicesSimNBICCourants().lanceAssistant = [this](const std::string& code, const std::string& cle,
                                                      const std::string& job) {
      impressions.push_back(code + "|" + cle + "|" + std::to_string(job.size()));
    };
  }
  // Undoes SetUp in reverse: the module state is reset while the global work areas still exist,
  // and the base fixture comes last.
  void TearDown() override {
    ReinitialiseServicesSimNBIC();
    ReinitialiseSimNBIC();
    LibereZonesGlobales();
    EtudesLocativesTest::TearDown();
  }
  std::vector<std::string> impressions;

  static std::vector<std::string> Commandes(testing::ScriptedHostForTest& hote) {
    return testing::CommandesAvecTabulations(hote);
  }
  // Script for one visit to the list: CLEFRETOUR names the chosen study, then the key says what to
  // do with it.
  static std::string Choisit(const std::string& cle, const std::string& touche) {
    return "window LSTVELMO\n set CLEFRETOUR = " + cle + "\n key " + touche + "\n";
  }
  // Studies 001, 002 (with a loan) and 005 of dossier 050000011.
  void TroisEtudes(const std::string& libelle2 = "Deuxième") {
    Charge(Fiche("SIMNLM00", "050000011", "001", "  @32 = text(60): Première\n") +
           Fiche("SIMNLM00", "050000011", "002", "  @32 = text(60): " + libelle2 + "\n") +
           Fiche("SIMNLM01", "050000011", "002", "  @32 = text(1): 3\n") +
           Fiche("SIMNLM00", "050000011", "005", "  @32 = text(60): Cinquième\n"));
  }
  // A successful read also leaves the record in RProduits, so a check made here replaces what was
  // there.
  static bool Stockee(const std::string& cle) { return LitEnregistrementExact("PRODUITS", "CLEFPROD", cle); }
};

TEST_F(ModuleNBICTest, TheListShowsTheStudyWithItsKindAndBuildingValue) {
  ChargeEchantillon();
  testing::ScriptedHostForTest hote("window LSTVELMO\n key ESC\n");
  OuvreSimNBIC("010000011");
  const auto c = Commandes(hote);
  EXPECT_NE(std::find(c.begin(), c.end(),
                      "TABLE,AJOUTE,TABLE1=LMNP résidence étudiante Lyon\tB - Loueur Meublé Non "
                      "Professionnel\t15\t   150000\t" + kCleMartinModuleNBIC),
            c.end());
}

TEST_F(ModuleNBICTest, KindsAreFoundByTheirLetter) {
  InitTabTypesEtudeNBIC();
  EXPECT_EQ(ChercheTypeEtudeNBIC("A"), 1);
  EXPECT_EQ(ChercheTypeEtudeNBIC("B"), 2);
  // An unknown or empty letter gives 0, which is also the row of the undesignated kind.
  EXPECT_EQ(ChercheTypeEtudeNBIC("C"), 0);
  EXPECT_EQ(ChercheTypeEtudeNBIC(""), 0);
  EXPECT_EQ(TabTypesEtudeNBIC[0], "0 - Non désigné");
}

TEST_F(ModuleNBICTest, ANewStudyTakesTheNextSequenceAndIsStoredOnlyWhenConfirmed) {
  TroisEtudes();
  testing::ScriptedHostForTest hote(
      "window LSTVELMO\n key NEW\nwindow VELMORABIC\n key ESC\nwindow LSTVELMO\n key ESC\n");
  OuvreSimNBIC("050000011");
  // 006 would be the new study's number, one after the highest. Leaving its window with ESC must
  // store nothing.
  EXPECT_FALSE(Stockee(CleModuleNBIC("SIMNLM00", "050000011", "006")));
  const auto c = Commandes(hote);
  EXPECT_NE(std::find(c.begin(), c.end(), "OUVRE,VELMORABIC.WDW"), c.end());
  // The new study shows the defaults.
  EXPECT_NE(std::find(c.begin(), c.end(), "AFFICHE,DUREE=30"), c.end());
}

TEST_F(ModuleNBICTest, ACopyTakesTheNextSequenceWithItsLoans) {
  // Sixty characters fill the label, so the prefix of a copy has to push some out.
  const std::string soixante(60, 'x');
  TroisEtudes(soixante);
  testing::ScriptedHostForTest hote(Choisit(CleModuleNBIC("SIMNLM00", "050000011", "002"), "DUP") +
                                    "window LSTVELMO\n key ESC\n");
  OuvreSimNBIC("050000011");
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", CleModuleNBIC("SIMNLM00", "050000011", "006")));
  RSimNLMP copie;
  // Copied out at once, because the next read overwrites RProduits.
  std::memcpy(&copie, &RProduits, sizeof copie);
  // The prefix takes 9 characters, which leaves 51 of the original 60.
  EXPECT_EQ(copie.Libelle.Get(), "Copie de " + std::string(51, 'x'));
  ASSERT_TRUE(LitEnregistrementExact("PRODUITS", "CLEFPROD", CleModuleNBIC("SIMNLM01", "050000011", "006")));
  REmpruntSim pret;
  std::memcpy(&pret, &RProduits, sizeof pret);
  EXPECT_EQ(pret.TypeEmprunt.Get(), "3");
}

// The list filled again after an action keeps the highlight on the study
// acted on (a copy: the copy), not on the row it sat on.
TEST_F(ModuleNBICTest, TheHighlightFollowsTheStudyActedOn) {
  struct Cas { const char* numero; const char* touche; const char* fenetre; const char* surligne; };
  const Cas cas[] = {
      {"005", "RET", "window VELMORABIC\n key ESC\n", "Cinqui\xE8me\t"},
      {"002", "DUP", "", "Copie de Deuxi\xE8me\t"},
  };
  // Loaded once for both cases: the first only opens 005 and leaves it, so the second still starts
  // from the same three studies.
  TroisEtudes();
  for (const Cas& c : cas) {
    testing::ScriptedHostForTest hote(Choisit(CleModuleNBIC("SIMNLM00", "050000011", c.numero), c.touche) +
                                      c.fenetre + "window LSTVELMO\n key ESC\n");
    OuvreSimNBIC("050000011");
    const std::string ligne = testing::LigneSurlignee(Commandes(hote));
    // A match at position 0 means the row starts with the label. The tab in the expected text
    // closes it, so a longer label would not pass.
    EXPECT_EQ(ligne.rfind(c.surligne, 0), 0u) << c.touche << " " << ligne;
  }
}

TEST_F(ModuleNBICTest, ADeletionConfirmedRemovesTheStudyAndItsLoans) {
  TroisEtudes();
  // DST opens a confirmation window, and RET there confirms the deletion.
  testing::ScriptedHostForTest hote(Choisit(CleModuleNBIC("SIMNLM00", "050000011", "002"), "DST") +
                                    "window SUPPRES\n key RET\nwindow LSTVELMO\n key ESC\n");
  OuvreSimNBIC("050000011");
  EXPECT_FALSE(Stockee(CleModuleNBIC("SIMNLM00", "050000011", "002")));
  EXPECT_FALSE(Stockee(CleModuleNBIC("SIMNLM01", "050000011", "002")));
  // The neighbouring study of the same dossier must survive.
  EXPECT_TRUE(Stockee(CleModuleNBIC("SIMNLM00", "050000011", "001")));
}

TEST_F(ModuleNBICTest, APrintGoesThroughTheWizardInTheNewLayoutOnly) {
  struct Cas {
    const char* mode;
    size_t impressions;
    bool info;
  };
  for (const Cas k : {Cas{"Nouvelle", 1, false}, Cas{"Ancienne", 0, true}}) {
    // The recorder's list belongs to the fixture and would otherwise carry the first mode's print
    // into the second.
    impressions.clear();
    ChargeEchantillon();
    // k is captured by value, so the service stays valid after this turn of the loop ends.
    ServicesSimNBICCourants().modeImpression = [k] { return std::string(k.mode); };
    testing::ScriptedHostForTest hote(Choisit(kCleMartinModuleNBIC, "IMP") + "window LSTVELMO\n key ESC\n");
    OuvreSimNBIC("010000011");
    ASSERT_EQ(impressions.size(), k.impressions) << k.mode;
    if (k.impressions) {
      // The last part is the length of the job identifier, 14 characters, not the identifier
      // itself.
      EXPECT_EQ(impressions[0], "IMPSIMNBIC|" + kCleMartinModuleNBIC + "|14");
    }
    const auto l = hote.Lines();
    const bool info = std::any_of(l.begin(), l.end(), [](const std::string& x) {
      // The search text stops before an accented letter, so the match does not depend on how the
      // host encodes it.
      return x.find("s'imprime dans la nouvelle pr") != std::string::npos;
    });
    EXPECT_EQ(info, k.info) << k.mode;
  }
}

TEST_F(ModuleNBICTest, AKeyTheListDidNotShowDrivesNothing) {
  ChargeEchantillon();
  // The key returned belongs to dossier 020000011 while the list was opened for 010000011. The
  // print must be ignored, and the list then closes as usual.
  testing::ScriptedHostForTest hote(
      Choisit(CleModuleNBIC("SIMNLM00", "020000011", "001"), "IMP") + "window LSTVELMO\n key ESC\n");
  OuvreSimNBIC("010000011");
  EXPECT_TRUE(impressions.empty());
}

}  // namespace
}  // namespace velmora
