#include "wizard/dialogs/numbering.h"

#include "wizard/dialogs/numbering_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/scratch_folder.h"
#include "foundation/text/chapters.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using velmora::testing::CurrentFolderSwitch;
using velmora::testing::ScratchFolder;

class NumerotationTest : public ::testing::Test {
 protected:
  void SetUp() override { SetInstallFolder(dossier.path()); }
  void TearDown() override {
    SetInstallFolder("");
    ReinitialiseOrdreImpression();
  }
  std::string Lit(const std::string& cle) { return IniReadString(CheminSysQor(), "Numerotation", cle); }

  ScratchFolder dossier;
  CurrentFolderSwitch ici{dossier.path()};
};

TEST_F(NumerotationTest, DeletedOrderFileComesBackWithTheSixteenDefaultCodes) {
  ReglagesNumerotation r;
  EXPECT_FALSE(ChargeNumerotation("AB1234561", "Jean DURAND", r));
  EXPECT_EQ(r.nom, "Jean DURAND");
  const std::string attendu =
      "IMPGENE\r\nIMPPAT\r\nIMPFLUX\r\nIMPREND\r\nIMPIRPP\r\nIMPISF\r\nIMPSIMISF\r\nIMPRETRA\r\n"
      "IMPPUPP\r\nIMPPREVO\r\nIMPPRECO\r\nIMPSUCC\r\nIMPSUCC2\r\nIMPEVOL\r\nIMPSYFI\r\nSIMULATION\r\n";
  EXPECT_EQ(ScratchFolder::Read(dossier / "OrdreImpression.qor"), attendu);
  std::remove((dossier / "OrdreImpression.qor").c_str());
  ChargeNumerotation("AB1234561", "Jean DURAND", r);
  EXPECT_EQ(ScratchFolder::Read(dossier / "OrdreImpression.qor"), attendu);
}

// The program changes its current folder while it runs (the wizard's start
// folder, the print folders): the order file stays in the installation.
TEST_F(NumerotationTest, OrderFileIsTheInstallationsWhateverTheCurrentFolder) {
  ScratchFolder ailleurs;
  CurrentFolderSwitch la(ailleurs.path());
  ReglagesNumerotation r;
  ChargeNumerotation("AB1234561", "Jean DURAND", r);
  TFRM_OrdreImpression d;
  ASSERT_TRUE(d.Valider());
  EXPECT_TRUE(std::filesystem::exists(dossier / "OrdreImpression.qor"));
  EXPECT_TRUE(std::filesystem::is_empty(ailleurs.path()));
}

TEST_F(NumerotationTest, SettingsOfEachDossierAreReadBack) {
  EcritSysQor("Numerotation", "Type", "3");
  EcritSysQor("Numerotation", "AB1234561Dossier", std::string(60, 'x'));
  ReglagesNumerotation r;
  EXPECT_TRUE(ChargeNumerotation("AB1234561", "Jean DURAND", r));
  EXPECT_EQ(r.type, 3);
  EXPECT_EQ(r.nom, std::string(50, 'x'));
  ChargeNumerotation("CD0000011", "Paul MARTIN", r);
  EXPECT_EQ(r.nom, "Paul MARTIN");
  EXPECT_EQ(TexteEtatNumerotation(true), "Numérotation des impressions active.");
}

TEST_F(NumerotationTest, ChapterNumberingChosenAndSaved) {
  TFRM_numerotation d("AB1234561", "Jean DURAND");
  d.FormShow();
  EXPECT_EQ(d.choix, TFRM_numerotation::Aucune);
  EXPECT_FALSE(d.optionsVisibles);
  d.ChoisitNumerotation(TFRM_numerotation::ParChapitre);
  EXPECT_EQ(d.type, 1);
  EXPECT_TRUE(d.optionsVisibles);
  EXPECT_EQ(d.dossier, 1);
  EXPECT_EQ(d.exemple, "Nom Dossier ");
  d.cbx_chapitreChange(1);
  EXPECT_TRUE(d.numerotationActive);
  EXPECT_EQ(d.numerotation, 1);
  EXPECT_EQ(d.exemple, "Nom Dossier + Nom Chapitre + Numéro de page ");
  d.CBX_nomDossierChange(2);
  EXPECT_TRUE(d.nomDossierActif);
  d.EDT_nomDossierChange("Famille Durand");
  d.BT1Click();
  EXPECT_EQ(Lit("Type"), "7");
  EXPECT_EQ(Lit("AB1234561Dossier"), "Famille Durand");

  TFRM_numerotation e("AB1234561", "Jean DURAND");
  e.FormShow();  // a stored name other than the client's: "Autre"
  EXPECT_EQ(e.dossier, 2);
  EXPECT_EQ(e.nomDossier, "Famille Durand");
  EXPECT_EQ(e.choix, TFRM_numerotation::ParChapitre);
  e.ChoisitNumerotation(TFRM_numerotation::Aucune);
  e.BT1Click();
  EXPECT_EQ(Lit("Type"), "0");
  EXPECT_EQ(Lit("AB1234561Dossier"), "");
}

TEST_F(NumerotationTest, GlobalNumberingSurvivesOpeningAndValidating) {
  TFRM_numerotation d("AB1234561", "Jean DURAND");
  d.FormShow();
  d.ChoisitNumerotation(TFRM_numerotation::Globale);
  EXPECT_FALSE(d.optionsVisibles);
  d.BT1Click();
  EXPECT_EQ(Lit("Type"), "4");
  TFRM_numerotation e("AB1234561", "Jean DURAND");
  e.FormShow();
  EXPECT_EQ(e.choix, TFRM_numerotation::Globale);
  e.BT1Click();
  EXPECT_EQ(Lit("Type"), "4");
  e.ChoisitNumerotation(TFRM_numerotation::ParChapitre);
  EXPECT_EQ(e.type, 1);
}

TEST_F(NumerotationTest, OrderDialogKeepsEachCodeEvenWithEqualTitles) {
  dossier.Write("OrdreImpression.qor", "IMPPAT\r\nXCODE1\r\nIMPISF\r\nXCODE2\r\n");
  TFRM_OrdreImpression d;
  ASSERT_EQ(d.ListeNumerotation().size(), 6u);  // IMPSIMISF and SIMULATION added
  EXPECT_EQ(d.ListeNumerotation()[0].titre, "Les biens");
  EXPECT_EQ(d.ListeNumerotation()[1].titre, "");  // unknown codes have no title
  d.selection = 4;  // XCODE2, moved above XCODE1: both have an empty title
  d.Monte();
  d.Monte();
  d.Monte();
  EXPECT_EQ(d.selection, 1);
  d.selection = 5;
  d.Descend();  // the last one stays
  EXPECT_EQ(d.selection, 5);
  ASSERT_TRUE(d.Valider());
  EXPECT_EQ(ScratchFolder::Read(dossier / "OrdreImpression.qor"),
            "IMPPAT\r\nXCODE2\r\nXCODE1\r\nIMPISF\r\nIMPSIMISF\r\nSIMULATION\r\n");
}

TEST_F(NumerotationTest, DragAndDropInsertsBeforeUpwardsAndTakesThePlaceDownwards) {
  dossier.Write("OrdreImpression.qor", "A\r\nB\r\nC\r\nD\r\nIMPISF\r\nIMPSIMISF\r\nSIMULATION\r\n");
  const auto codes = [](const TFRM_OrdreImpression& d) {
    std::string s;
    for (const auto& e : d.ListeNumerotation()) s += e.code.substr(0, 1);
    return s;
  };
  TFRM_OrdreImpression d;
  d.Deplace(0, 2);
  EXPECT_EQ(codes(d), "BCADIIS");
  EXPECT_EQ(d.selection, 2);
  d.Deplace(3, 0);
  EXPECT_EQ(codes(d), "DBCAIIS");
  d.Deplace(0, -1);
  EXPECT_EQ(codes(d), "BCAIISD");
  EXPECT_EQ(d.selection, 6);
}

// The numbering dialog as the front ends drive it: each action, then what
// the form shows.
TEST_F(NumerotationTest, TheNumberingFormFollowsEachChoice) {
  FormeNumerotation f("AB1234561", "Jean DURAND");
  f.OnShow();
  auto etat = [&f] {
    return std::string(f["RDX_oui"].checked ? "chap" : f["RDX_tout"].checked ? "glob" : "non") +
           (f.Shown("GBX_option") ? " options" : "") + " |" + f["Lab_exemple"].caption + "| " +
           std::to_string(f["CBX_nomDossier"].selected) + (f["EDT_nomDossier"].enabled ? "e" : "") +
           std::to_string(f["cbx_chapitre"].selected) + std::to_string(f["CBX_numerotation"].selected) +
           (f["CBX_numerotation"].enabled ? "e" : "");
  };
  EXPECT_EQ(etat(), "non || 000");
  struct Cas {
    FormAction action;
    const char* attendu;
  };
  const Cas cas[] = {
      {{FormAction::Kind::Check, "RDX_oui", ""}, "chap options |Nom Dossier | 100"},
      {{FormAction::Kind::Select, "cbx_chapitre", "2"},
       "chap options |Nom Dossier + Nom Chapitre + Numéro de page | 111e"},
      {{FormAction::Kind::Select, "CBX_nomDossier", "3"},
       "chap options |Nom Dossier + Nom Chapitre + Numéro de page | 2e11e"},
      {{FormAction::Kind::Set, "EDT_nomDossier", "Famille Durand"},
       "chap options |Nom Dossier + Nom Chapitre + Numéro de page | 2e11e"},
  };
  for (const Cas& c : cas) {
    std::string pourquoi;
    ASSERT_TRUE(f.Apply(c.action, &pourquoi)) << c.action.control << ": " << pourquoi;
    EXPECT_EQ(etat(), c.attendu) << c.action.control;
  }
  ASSERT_TRUE(f.Apply({FormAction::Kind::Click, "BT1", ""}, nullptr));
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(Lit("AB1234561Dossier"), "Famille Durand");
  EXPECT_EQ(Lit("Type"), "7");
}

TEST_F(NumerotationTest, TheOrderFormMovesTheSelectedChapterByButtonsAndKeys) {
  ReglagesNumerotation r;
  ChargeNumerotation("AB1234561", "Jean DURAND", r);  // the default order file
  FormeOrdreImpression f;
  auto premiers = [&f] {
    std::string s;
    for (int i = 0; i < 3; ++i) s += f.modele.ListeNumerotation()[static_cast<size_t>(i)].code + " ";
    return s + std::to_string(f["ListeNumerotation"].selected);
  };
  struct Cas {
    FormAction action;
    const char* attendu;
  };
  const Cas cas[] = {
      {{FormAction::Kind::Select, "ListeNumerotation", "3"}, "IMPGENE IMPPAT IMPFLUX 2"},
      {{FormAction::Kind::Click, "SpeedButton1", ""}, "IMPGENE IMPFLUX IMPPAT 1"},
      {{FormAction::Kind::Key, "", "107"}, "IMPFLUX IMPGENE IMPPAT 0"},  // "+" of the keypad
      {{FormAction::Kind::Key, "", "107"}, "IMPFLUX IMPGENE IMPPAT 0"},  // already first
      {{FormAction::Kind::Click, "SpeedButton2", ""}, "IMPGENE IMPFLUX IMPPAT 1"},
      {{FormAction::Kind::Key, "", "109"}, "IMPGENE IMPPAT IMPFLUX 2"},  // "-" of the keypad
      {{FormAction::Kind::Key, "", "13"}, "IMPGENE IMPPAT IMPFLUX 2"},   // not a move
  };
  for (const Cas& c : cas) {
    std::string pourquoi;
    ASSERT_TRUE(f.Apply(c.action, &pourquoi)) << c.action.control << ": " << pourquoi;
    EXPECT_EQ(premiers(), c.attendu) << c.action.control << c.action.value;
  }
  ASSERT_TRUE(f.Apply({FormAction::Kind::Click, "BT1", ""}, nullptr));
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(ScratchFolder::Read(dossier / "OrdreImpression.qor").substr(0, 26),
            "IMPGENE\r\nIMPPAT\r\nIMPFLUX\r\n");
  FormeOrdreImpression g;
  ASSERT_TRUE(g.Apply({FormAction::Kind::Click, "BT2", ""}, nullptr));
  EXPECT_TRUE(g.Closed());
}

}  // namespace
}  // namespace velmora
