#include "wizard/wizard_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "document/base/print_constants.h"
#include "foundation/household/client_records.h"
#include "foundation/text/conversions.h"
#include "platform/files.h"
#include "platform/ini_file.h"
#include "platform/text_encoding.h"
#include "wizard/help_frames.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;
using testing::WizardTest;

const std::string kJobForm = "20261213100000";

TEST_F(WizardTest, EntryRefusesCodesOutsideTheListAndStoresNothing) {
  for (const char* code : {"", "IMPFOO", "impvelmor"}) {
    ScriptedHostForTest hote("");
    TForm1 f;
    f.LanceImpression(code, "CLE", kJobForm, "", nullptr);
    EXPECT_EQ(hote.Lines(),
              std::vector<std::string>{Cp1252ToUtf8("! Aucune impression n'est sélectionnée ! ")})
        << code;
    EXPECT_EQ(f.TypeImpression, "");
    EXPECT_EQ(f.CleImpression, "");
    EXPECT_TRUE(f.ListeClesImpression.empty());
  }
}

TEST_F(WizardTest, EntryStoresTheJobAndShowsTheFormModally) {
  ScriptedHostForTest hote("form Impression\n click SBN_quitter\n");
  TForm1 f;
  std::vector<std::string> clesAuMontrer;
  f.OnShow = [&] { clesAuMontrer = f.ListeClesImpression; };
  f.LanceImpression("IMPVELMOR", "CLE1", kJobForm, "CLE2", nullptr);
  EXPECT_EQ(f.TypeImpression, "IMPVELMOR");
  EXPECT_EQ(f.CleDonnees, "CLE1");
  EXPECT_EQ(f.CleDonnees2, "CLE2");
  EXPECT_EQ(f.CleImpression, kJobForm);
  EXPECT_EQ(clesAuMontrer, std::vector<std::string>{kJobForm});
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(hote.Lines().front(), "> form Impression");
}

TEST_F(WizardTest, CreationTakesTheHouseholdDetailOfTheOpenDossier) {
  testing::AjoutePersonneClient({"010000011", "DUPONT", "Jean", "", "M"});
  testing::AjoutePersonneClient({"010000012", "DUPONT", "Marie", "", "M"});
  testing::AjoutePersonneClient({"020000011", "(2) MARTIN", "Paul", "", "C"});
  struct Cas {
    const char* dossier;
    const char* client;
    const char* conjoint;
    bool couple;
  };
  const Cas cas[] = {{"010000011", "Jean DUPONT", "Marie DUPONT", true},
                     {"020000011", "Paul  MARTIN ", " ", false},
                     {"030000011", " ", " ", false}};  // no client record
  for (const Cas& c : cas) {
    CodeDossierCourant = c.dossier;
    TForm1 f;  // each opening replaces the household of the previous one
    ASSERT_NE(DetailClientCourant, nullptr) << c.dossier;
    EXPECT_EQ(DetailClientCourant->PrenomNom(), c.client) << c.dossier;
    EXPECT_EQ(DetailClientCourant->PrenomNomConjoint(), c.conjoint) << c.dossier;
    EXPECT_EQ(DetailClientCourant->EnCouple(), c.couple) << c.dossier;
  }
}

TEST_F(WizardTest, CreationShowsTheThemeColourOfTheLayoutInItsSwatch) {
  ASSERT_TRUE(EcritSysQor("Impression", "CouleurPerso3", "$00349D31"));
  {
    TForm1 f;  // current layout: the "Lignes" element
    EXPECT_EQ(f["Panel22"].colour, 0x00349D31);
  }
  NouvellesImpressions = false;
  ThemeCourant.Couleur.Couleur = 0x00123456;  // the older layout's single colour
  TForm1 f;
  EXPECT_EQ(f["Panel22"].colour, 0x00123456);
}

TEST_F(WizardTest, CaptionsSpellTheZoomAndTheNumberingState) {
  EXPECT_EQ(TForm1()["Zoomarriere1"].caption, "Zoom arrière -");
  struct Cas {
    int type;
    const char* etat;
  };
  const Cas cas[] = {{0, "Numérotation des impressions inactive."},
                     {3, "Numérotation des impressions active."}};
  for (const Cas& c : cas) {
    // The form reads the installation's setting when it is created.
    ASSERT_TRUE(EcritSysQor("Numerotation", "Type", std::to_string(c.type)));
    TForm1 f;
    EXPECT_EQ(f["Label25"].caption, c.etat) << c.type;
  }
}

TEST_F(WizardTest, StepPanelsChooseTheirPageAndExportStepsHideOnceLeft) {
  TForm1 f;
  f.selectionmenu("SBN_etape3");  // leaving step 1 builds the preview first
  EXPECT_EQ(f.PageCourante(), 2);
  EXPECT_TRUE(f["PAN_etape3"].visible);
  EXPECT_EQ(f["PAN_etape3"].colour, 16777215);
  EXPECT_FALSE(f["PAN_etape3"].enabled);
  f.selectionmenu("SBN_etape5");
  EXPECT_EQ(f.PageCourante(), 4);
  EXPECT_FALSE(f["PAN_etape3"].visible);
  f.selectionmenu("SBN_etape4");
  EXPECT_EQ(f.PageCourante(), 3);
  EXPECT_FALSE(f["PAN_etape5"].visible);
  f.selectionmenu("sbn_etape2");
  EXPECT_EQ(f.PageCourante(), 1);
  EXPECT_TRUE(f["PAN_etape4"].visible);  // the filing step stays once shown
  f.selectionmenu("sbn_etape1");
  EXPECT_EQ(f.PageCourante(), 0);
  EXPECT_FALSE(f["PAN_etape2"].visible);
  EXPECT_EQ(f.CadreAideCourant, "ETAPE1");
}

TEST_F(WizardTest, GaugeWrapsPastItsMaximumAndKeepsItsTextWithoutOne) {
  TForm1 f;
  f.InitialiseJauge(3);
  f.AvanceJauge(0, "Début");
  f.AvanceJauge(2, "");
  EXPECT_EQ(f["bar"].position, 2);
  EXPECT_EQ(f["LAB_attente"].caption, "Début");
  f.AvanceJauge(2, "Suite");
  EXPECT_EQ(f["bar"].position, 0);
  EXPECT_EQ(f["LAB_attente"].caption, "Suite");
  f.AvanceJauge(1, "");
  f.AvanceJauge(0, "");
  EXPECT_EQ(f["bar"].position, 0);
  EXPECT_EQ(f["LAB_attente"].caption, "Suite");
  f.InitialiseJauge(-1);
  EXPECT_EQ(f["bar"].maximum, 3);
}

TEST_F(WizardTest, NarrowScreensOpenInThe800x600Mode) {
  struct Cas {
    int largeur;
    const char* mode;
  };
  for (const Cas c : {Cas{999, "800X600"}, Cas{1000, "NORMAL"}}) {
    LargeurEcranSysteme = c.largeur;
    TForm1 f;
    EXPECT_EQ(f.ModeAffichage, c.mode) << c.largeur;
    EXPECT_EQ(f["Panel1"].visible, c.largeur >= 1000);
  }
}

TEST_F(WizardTest, WordFileNameSkipsNamesInUse) {
  const std::string garde = CurrentFolder();
  ASSERT_TRUE(ChangeCurrentFolder(installation.path()));
  TForm1 f;
  f.TAB_etape3Show();
  EXPECT_EQ(f["EDT_WORD"].caption, "./impression.doc");
  installation.Write("impression.doc", "x");
  installation.Write("impression (1).doc", "x");
  f.TAB_etape3Show();
  EXPECT_EQ(f["EDT_WORD"].caption, "./impression (2).doc");
  ChangeCurrentFolder(garde);
}

TEST_F(WizardTest, SysQorGivesDefaultsUntilTheFirstWriteCreatesIt) {
  ASSERT_FALSE(PathExists(CheminSysQor()));
  EXPECT_EQ(CheminSysQor(), programme + "/sys.qor");
  EXPECT_EQ(LitSysQor("Impression", "Sauve", ".\\"), ".\\");
  EXPECT_EQ(LitSysQor("Impression", "Modifie", "NON"), "NON");
  EXPECT_EQ(LitSysQor("Numerotation", "Type", "0"), "0");
  ASSERT_TRUE(EcritSysQor("Numerotation", "01000001Dossier", "Famille Martin"));
  EXPECT_TRUE(PathExists(CheminSysQor()));
  EXPECT_EQ(LitSysQor("numerotation", "01000001DOSSIER", ""), "Famille Martin");
  EXPECT_EQ(LitSysQor("Numerotation", "01000002Dossier", "x"), "x");
}

TEST_F(WizardTest, HelpFramesReplaceEachOtherAndAreRecolouredOnlyForTamsel) {
  {
    TForm1 f;
    f.AfficheCadreAide("etape3");
    EXPECT_EQ(f.CadreAide, "TFRM_aide3");
    EXPECT_EQ(f["TFRM_aide3"].parent, "PAN_change");
    EXPECT_EQ(f["TFRM_aide3.Label21"].colour, 5701935);
    f.AfficheCadreAide("ETAPE3");  // same page again: no second frame
    EXPECT_EQ(f.Children("PAN_change").size(), 1u);
    f.AfficheCadreAide("ETAPE5");
    EXPECT_EQ(f.CadreAidePrecedent, "TFRM_aide3");
    f.AfficheCadreAide("ETAPE2");
    // At most two frames: the one shown and the one replaced last.
    EXPECT_EQ(f.Find("TFRM_aide3"), nullptr);
    EXPECT_NE(f.Find("TFRM_aide5"), nullptr);
    EXPECT_EQ(f["TFRM_aide2.Label1"].caption.substr(0, 28), "Cochez les simulations que v");
  }
  CodeEdition = "TAMSEL";
  TForm1 f;
  f.AfficheCadreAide("ETAPE4");
  for (const char* c : {"TFRM_aide4.P_etape1", "TFRM_aide4.Panel25", "TFRM_aide4.Label21"})
    EXPECT_EQ(f[c].colour, 4210688) << c;
  EXPECT_EQ(f["TFRM_aide4.Label21"].fontColour, 16777215);
}

// Each page's help names, between quotes, buttons the adviser finds on the
// page as it shows.
TEST_F(WizardTest, EachPagesHelpNamesButtonsShownOnItsPage) {
  TForm1 f;
  // A button's words, without the arrows drawn beside them, in any case.
  const auto mots = [](std::string s) {
    for (const char* fleche : {"<<", ">>"})
      for (size_t p; (p = s.find(fleche)) != std::string::npos;) s.erase(p, 2);
    s = MetEnMajuscules(SupprimeBlancs(s, 3));
    return s;
  };
  int nommes = 0;
  for (int page : {1, 0, 2, 3, 4, 6}) {  // each page shown afresh
    f.AffichePage(page);
    ASSERT_FALSE(f.CadreAide.empty()) << page;
    const std::string aide =
        f[f.CadreAide + (f.CadreAide == "TFRM_aide2" ? ".Label1" : ".Label21")].caption;
    std::vector<std::string> boutons;
    std::vector<std::string> aVoir = {""};
    while (!aVoir.empty()) {
      const std::string parent = aVoir.back();
      aVoir.pop_back();
      for (FormControl* c : f.Children(parent)) {
        aVoir.push_back(c->name);
        if (c->kind == ControlKind::Button && f.Shown(c->name)) boutons.push_back(mots(c->caption));
      }
    }
    for (size_t debut = aide.find('"'); debut != std::string::npos;
         debut = aide.find('"', aide.find('"', debut + 1) + 1)) {
      const size_t fin = aide.find('"', debut + 1);
      ASSERT_NE(fin, std::string::npos) << aide;
      const std::string nom = mots(aide.substr(debut + 1, fin - debut - 1));
      ++nommes;
      EXPECT_NE(std::find(boutons.begin(), boutons.end(), nom), boutons.end())
          << "page " << page << ": the help names \"" << nom << "\", no button of the page";
    }
  }
  EXPECT_GE(nommes, 4);
}

// The box is this run's choice: another run of the installation going on
// meanwhile keeps its own layout (the file is written when this run ends,
// for the runs after it).
TEST_F(WizardTest, OlderReportsBoxWritesTheParameterAndChoosesTheOlderClasses) {
  ScriptedHostForTest hote("");
  LigneOptions(kJobForm, "IMPPAT,1,O");
  TForm1 f;
  const std::string fichier = TParamDTA().CheminNatif();
  const std::string avant = testing::ScratchFolder::Read(fichier);
  f["chkAnciennesImp"].checked = true;
  f.chkAnciennesImpClick();
  std::string valeur;
  TParamDTA().LitParametre("IMPRESSIONS2015", valeur);
  EXPECT_EQ(valeur, "2");
  EXPECT_EQ(testing::ScratchFolder::Read(fichier), avant);
  EXPECT_FALSE(NouvellesImpressions);
  EXPECT_FALSE(ImpressionsActuelles);
  EnregistreClasseImpression("Timp_actif_V2", nullptr);  // only the older class exists
  f.ListeClesImpression = {kJobForm};
  f.Visualise();
  EXPECT_EQ(f.DocumentsApercu.size(), 1u);
  f["chkAnciennesImp"].checked = false;
  f.chkAnciennesImpClick();
  TParamDTA().LitParametre("IMPRESSIONS2015", valeur);
  EXPECT_EQ(valeur, "1");
  EXPECT_TRUE(NouvellesImpressions);
  f["chkAnciennesImp"].checked = true;
  f.chkAnciennesImpClick();
  EXPECT_EQ(testing::ScratchFolder::Read(fichier), avant);
  // The run's end: the next runs start from its last choice.
  ASSERT_TRUE(EcritParametresDeFinDeRun());
  ReinitialiseParametres();
  TParamDTA().LitParametre("IMPRESSIONS2015", valeur);
  EXPECT_EQ(valeur, "2");
}

TEST_F(WizardTest, EscapeAndEnterFollowTheStep) {
  ScriptedHostForTest hote("");
  TForm1 f;
  f.RaccourcisActifs = true;
  f.AffichePage(0);
  EXPECT_TRUE(f.Event1ShortCut(27));
  EXPECT_TRUE(f.Closed());  // Escape on step 1 quits
  TForm1 g;
  g.RaccourcisActifs = true;
  g.selectionmenu("sbn_etape1");
  g.Event1ShortCut(13);
  EXPECT_EQ(g.PageCourante(), 1);
  g.Event1ShortCut(27);
  EXPECT_EQ(g.PageCourante(), 0);
  g.AffichePageAttente();
  EXPECT_TRUE(g.Event1ShortCut(27));  // handled, does nothing
  EXPECT_EQ(g.PageCourante(), 5);
  EXPECT_FALSE(g.Closed());
  EXPECT_FALSE(g.Event1ShortCut(65));
}

TEST_F(WizardTest, CloseIsRefusedDuringAnActionOrAMail) {
  ScriptedHostForTest hote("");
  TForm1 f;
  f.ActionEnCours = true;
  EXPECT_FALSE(f.Close());
  f.ActionEnCours = false;
  AucunMailEnCours = false;
  EXPECT_FALSE(f.Close());
  EXPECT_EQ(hote.Lines(), (std::vector<std::string>{"! Un mail est en cours d'envoi, Patientez SVP."}));
  AucunMailEnCours = true;
  EXPECT_TRUE(f.Close());
  EXPECT_FALSE(SyntheseCessionPresente);
}

TEST_F(WizardTest, UnexpectedErrorsAreReportedAndCloseTheWizard) {
  ScriptedHostForTest hote("");
  TForm1 f;
  f.OnShow = [] { throw std::runtime_error("Plus de papier"); };
  f.LanceImpression("IMPVELMOR", "", kJobForm, "", nullptr);
  EXPECT_TRUE(f.Closed());
  ASSERT_GE(hote.Lines().size(), 3u);
  // The box's two lines.
  EXPECT_EQ(hote.Lines()[1], "! Erreur interne lors de l'impression : Plus de papier.");
  EXPECT_EQ(hote.Lines()[2], Cp1252ToUtf8(
            "  Vérifiez qu'une imprimante est déclarée et qu'elle est prête à imprimer. Si "
            "cette erreur persiste contactez le service technique"));
}

}  // namespace
}  // namespace velmora
