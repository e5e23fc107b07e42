#include "wizard/dialogs/colour_theme.h"

#include <gtest/gtest.h>

#include "common/scratch_folder.h"
#include "foundation/settings/edition.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using velmora::testing::CurrentFolderSwitch;
using velmora::testing::ScratchFolder;

class ThemeCouleurTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetInstallFolder(dossier.path());
    ReinitialiseConstantesImpression();
    FixeAfficheurMessages({[this](GenreMessage, const std::string& t) { messages.push_back(t); },
                           [this](const std::string& q) {
                             questions.push_back(q);
                             return reponse;
                           }});
  }
  void TearDown() override {
    FixeAfficheurMessages({});
    FixeSelecteurCouleur({});
    ReinitialiseConstantesImpression();
    ReinitialiseEdition();
    SetInstallFolder("");
  }
  std::string Lit(const std::string& cle) { return IniReadString(CheminSysQor(), "Impression", cle); }

  ScratchFolder dossier;
  CurrentFolderSwitch ici{dossier.path()};
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  bool reponse = true;
};

TEST_F(ThemeCouleurTest, ColourTextsAndRtfEntries) {
  EXPECT_EQ(CouleurEnTexte(0x000066FF), "$000066FF");
  EXPECT_EQ(CouleurEnTexte(0x0000FF), "clRed");
  EXPECT_EQ(TexteEnCouleur("$000066FF"), 0x000066FF);
  EXPECT_EQ(TexteEnCouleur("clWhite"), 0xFFFFFF);
  EXPECT_EQ(TexteEnCouleur("n'importe quoi"), 0);
  EXPECT_EQ(EntreeRtf(0x000066FF, true), ";\\red255\\green102\\blue000;");
  EXPECT_EQ(EntreeRtf(0x00349D31, false), ";\\red049\\green157\\blue052");
}

TEST_F(ThemeCouleurTest, ValidatingALinesColourPutsItInRtfEntriesNineAndEleven) {
  TChxCouleur d;
  EXPECT_EQ(d.selection, 1);  // "Sous-titres" shown first
  EXPECT_EQ(d.Label1, "Actuellement la couleur de l'élément est :");
  d.Couleur(2);  // "Lignes"
  d.ChoisitPredefinie(TChxCouleur::Predefinies()[1]);
  d.AOLButton1Click();
  EXPECT_EQ(TableCouleursRtf[8], ";\\red049\\green157\\blue052");
  EXPECT_EQ(TableCouleursRtf[10], ";\\red049\\green157\\blue052");
  EXPECT_EQ(RTF_FUSHIA.NumeroRtf, "11");
  EXPECT_EQ(ThemeCourant.Couleur.NumeroRtf, "9");
  EXPECT_EQ(Lit("Modifie"), "OUI");
  EXPECT_EQ(Lit("CouleurPerso3"), "$00349D31");
  EXPECT_EQ(Lit("CouleurPerso1"), "$00675D56");  // the edition's default "Textes"
  EXPECT_EQ(Lit("CouleurPersoGraph12"), "538C00");
}

TEST_F(ThemeCouleurTest, ChartColourStoredAsBlueGreenRed) {
  TChxCouleur d;
  d.Couleur(10);  // "Elément 7  graph"
  EXPECT_EQ(d.Panel6, TexteEnCouleur("$00780F66"));
  d.ChoisitPredefinie(0x00B8927C);
  EXPECT_EQ(ThemeCourant.Textes[6], "B8927C");
  d.AOLButton1Click();
  EXPECT_EQ(Lit("CouleurPersoGraph7"), "B8927C");
}

TEST_F(ThemeCouleurTest, QuitAfterAChoiceAnsweredYesWritesNothingAndRestoresTheTheme) {
  EcritSysQor("Impression", "CouleurVal", "$00123456");
  const std::string avant = ScratchFolder::Read(CheminSysQor());
  TChxCouleur d;
  const auto theme = ThemeCourant.Couleur;
  d.Couleur(0);
  d.ChoisitPredefinie(TChxCouleur::Predefinies()[3]);
  reponse = false;
  EXPECT_FALSE(d.AOLButton2Click());  // "Non": the dialog stays
  reponse = true;
  EXPECT_TRUE(d.AOLButton2Click());
  EXPECT_EQ(questions.back(), "Etes vous sûr de ne pas vouloir effectuer de changement ?");
  EXPECT_EQ(ScratchFolder::Read(CheminSysQor()), avant);
  EXPECT_EQ(ThemeCourant.Couleur.Couleur, theme.Couleur);
  EXPECT_EQ(ThemeCourant.Couleurs[0].Couleur.Couleur, TexteEnCouleur("$00675D56"));
}

TEST_F(ThemeCouleurTest, QuitWithoutAChoiceAsksNothing) {
  TChxCouleur d;
  EXPECT_TRUE(d.AOLButton2Click());
  EXPECT_TRUE(questions.empty());
}

TEST_F(ThemeCouleurTest, SwatchWithoutAnElementSelectedAsksForOne) {
  TChxCouleur d;
  d.Couleur(TChxCouleur::kSansSelection);
  d.ChoisitPredefinie(TChxCouleur::Predefinies()[0]);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "Veuillez sélectionner l'élément à modifier, avant de choisir sa couleur.");
  EXPECT_EQ(d.Panel6, TChxCouleur::Predefinies()[0]);
  EXPECT_EQ(ThemeCourant.Couleur.Couleur, TChxCouleur::Predefinies()[0]);
}

TEST_F(ThemeCouleurTest, PickerCustomColoursSavedAsSixteenLines) {
  dossier.Write(kFichierCouleursPerso, "ColorA=00FF00\r\nColorC=\r\nAutre=1\r\n");
  FixeSelecteurCouleur([](int32_t& c, CouleursPersonnalisees& perso) {
    EXPECT_EQ(perso[0], 0x00FF00);
    EXPECT_FALSE(perso[2].has_value());
    perso[1] = 0x66FF;
    c = 0x00102030;
    return true;
  });
  TChxCouleur d;
  d.Couleur(2);
  d.Label2Click();
  EXPECT_EQ(d.Panel9, 0x00102030);
  EXPECT_EQ(ThemeCourant.Couleurs[2].Couleur.Couleur, 0x00102030);
  const std::string fichier = ScratchFolder::Read(dossier / kFichierCouleursPerso);
  EXPECT_EQ(fichier.substr(0, 47), "ColorA=00FF00\r\nColorB=0066FF\r\nColorC=FFFFFFFF\r\n");
  int lignes = 0;
  for (char ch : fichier) lignes += ch == '\n';
  EXPECT_EQ(lignes, 17);  // sixteen colours and the line that was there
  EXPECT_NE(fichier.find("Autre=1\r\n"), std::string::npos);
}

TEST_F(ThemeCouleurTest, CancelledPickerChangesNothing) {
  FixeSelecteurCouleur([](int32_t&, CouleursPersonnalisees&) { return false; });
  TChxCouleur d;
  const int32_t avant = d.Panel9;
  d.Label2Click();
  EXPECT_EQ(d.Panel9, avant);
  EXPECT_FALSE(d.ChoixModifie);
  EXPECT_FALSE(PathExists(dossier / kFichierCouleursPerso));
}

TEST_F(ThemeCouleurTest, EditionPaletteGivesTheDefaults) {
  CodeEdition = "TAMSEL          ";
  ChargeThemeCouleurs();
  AppliqueThemeCouleurs();
  EXPECT_EQ(ThemeCourant.Couleurs[1].Couleur.Couleur, 0x00476B00);
  EXPECT_EQ(RTF_OR.EntreeRtf, ";\\red000\\green107\\blue071");
  EXPECT_EQ(ThemeCourant.Textes[0], "9DEFF2");
  ImpressionsActuelles = false;
  ThemeCourant.Textes[0] = "x";
  ChargeThemeCouleurs();  // the older layout keeps one colour only
  EXPECT_EQ(ThemeCourant.Textes[0], "x");
}

}  // namespace
}  // namespace velmora
