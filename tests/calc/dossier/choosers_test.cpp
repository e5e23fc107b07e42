#include "calc/dossier/choosers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "calc/dossier/comments.h"
#include "calc/dossier_fixture.h"
#include "common/scripted_host_support.h"
#include "foundation/database/work_areas.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;

class Choosers : public testing::DossierTest {
 protected:
  void SetUp() override {
    DossierTest::SetUp();
    AlloueZonesGlobales();
  }
  void TearDown() override {
    LibereZonesGlobales();
    DossierTest::TearDown();
  }
  static void AjouteCode(const char* fichier, const std::string& famille, const std::string& numero,
                         const std::string& libelle) {
    HRaz(fichier);
    EcritTexteItemHF(fichier, 1, famille);
    EcritTexteItemHF(fichier, 2, numero);
    EcritTexteItemHF(fichier, 3, libelle);
    HAjoute(fichier);
  }
  static void AjouteTranche(const std::string& annee, const std::string& tranche, float taux) {
    HRaz("BARIMPOT");
    EcritTexteItemHF("BARIMPOT", 1, annee);
    EcritTexteItemHF("BARIMPOT", 2, tranche);
    EcritReelItemHF("BARIMPOT", 5, taux);
    HAjoute("BARIMPOT");
  }
  static void Bareme(const std::string& annee) {
    const float taux[] = {0, 0.11f, 0.3f, 0.41f, 0.45f};
    for (int i = 0; i < 5; ++i) AjouteTranche(annee, "0" + std::to_string(i + 1), taux[i]);
  }
};

TEST_F(Choosers, ASingleAnnexCodeIsTakenWithoutAWindow) {
  AjouteCode("ANNEXE", "31", "000", "Nature du bien");
  AjouteCode("ANNEXE", "31", "001", "Maison");
  ScriptedHostForTest hote("");
  std::string reponse, code;
  ChoisitCodeAnnexe("010000011", "31002", reponse, code);
  EXPECT_EQ(code, "31001");
  EXPECT_EQ(reponse, "RET");
  EXPECT_TRUE(hote.Commands().empty());
}

TEST_F(Choosers, ARubricFamilyWithEveryCodeExcludedShowsNothing) {
  AjouteCode("RUBRIQUE", "10", "000", "Immobilier");
  AjouteCode("RUBRIQUE", "10", "001", "Résidence principale");
  VideRubriquesExclues();
  AjouteRubriqueExclue("10001");
  ScriptedHostForTest hote("");
  std::string reponse = "XXX", rubrique = "10001";
  ChoisitRubrique("", "10001", reponse, rubrique);
  EXPECT_EQ(reponse, "XXX");
  EXPECT_EQ(rubrique, "10001");
  EXPECT_TRUE(hote.Commands().empty());
}

TEST_F(Choosers, TheRateListOfAMissingYearShowsTheLastScale) {
  Bareme("2023");
  ScriptedHostForTest hote("window LSTTMI\n select TABLEVISION = 3\n key RET\n");
  EXPECT_FLOAT_EQ(ChoisitTMI("010000011", "2030", 0.11f), 0.3f);
  const auto commandes = hote.Commands();
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "OUVRE,LSTTMI.WDW"), commandes.end());
  // The transcript writes each tab as "\t".
  EXPECT_NE(std::find(commandes.begin(), commandes.end(), "TABLE,AJOUTE,TABLEVISION=11.00\\t"),
            commandes.end());
}

TEST_F(Choosers, TheBracketListSelectsByNumberOrRate) {
  Bareme("2023");
  struct Cas {
    bool parTaux;
    float valeur;
    const char* attendu;
  };
  const Cas cas[] = {{true, 0.2f, "02"}, {true, 0.3f, "03"}, {false, 9, "05"}, {false, 0, "01"}};
  for (const Cas& c : cas) {
    ScriptedHostForTest hote("");
    EXPECT_EQ(RemplitListeTMI("2023", c.parTaux, c.valeur), c.attendu) << c.valeur;
  }
}

TEST_F(Choosers, ACommentIsStoredInLinesOfSeventyAndAnEmptyOneRemovesIt) {
  const std::string texte(150, 'x');
  std::string cle = "01000001IMMO0001";
  {
    ScriptedHostForTest hote("window SAICOMM1\n set COMMENTE = " + texte + "\n key TF0\n");
    SaisieCommentaire(cle, "");
  }
  EXPECT_EQ(cle, "01000001IMMO00011" "00001" "000");
  std::vector<std::string> lignes;
  HLitRecherche("COMMENTE", "CODCOM", "01000001");
  while (!HEnDehors()) {
    lignes.push_back(TexteItemHF("COMMENTE", 4) + ":" +
                     std::to_string(TexteItemHF("COMMENTE", 5).size()));
    HLitSuivant("COMMENTE", "CODCOM");
  }
  EXPECT_EQ(lignes, (std::vector<std::string>{"000:70", "001:70", "002:10"}));

  ScriptedHostForTest vide("window SAICOMM1\n set COMMENTE = \n key TF0\n");
  SaisieCommentaire(cle, "DARVOLE");
  EXPECT_EQ(cle, "");
  HLitRecherche("COMMENTE", "CODCOM", "01000001");
  EXPECT_TRUE(HEnDehors());
}

}  // namespace
}  // namespace velmora
