#include <gtest/gtest.h>

#include "common/scripted_host_support.h"
#include "foundation/settings/param_files.h"
#include "platform/desktop.h"
#include "platform/forms/preview.h"
#include "wizard/dialogs/about_box.h"
#include "wizard/dialogs/mail_account_form.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using testing::ScriptedHostForTest;
using testing::WizardTest;

const std::string kJobView = "20261213100000";

class WizardView : public WizardTest {
 protected:
  void TearDown() override {
    ReinitialiseTextesAPropos();
    WizardTest::TearDown();
  }
  static bool Applique(TForm1& f, FormAction::Kind kind, const std::string& control,
                       const std::string& valeur = "") {
    std::string pourquoi;
    const bool ok = f.Apply({kind, control, valeur}, &pourquoi);
    EXPECT_TRUE(ok) << control << ": " << pourquoi;
    return ok;
  }
};

TEST_F(WizardView, PageListDrawsHeadersBoldAndPagesPlain) {
  ScriptedHostForTest hote("");
  LigneOptions(kJobView, "IMPVELMOR,1,O");
  TForm1 f;
  f.Visualise();
  f["treeview1"].selected = 2;
  // Row by row: header or page, as the owner draws it.
  struct Cas {
    bool bold;
    int police, hauteur, haut;
  };
  const Cas cas[] = {{true, 14, 20, 6},  {false, 10, 15, 3}, {false, 10, 15, 3},
                     {false, 10, 15, 3}, {false, 10, 15, 3}, {false, 10, 15, 3}};
  const auto& items = f["treeview1"].items;
  ASSERT_EQ(items.size(), std::size(cas));
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].bold, cas[i].bold) << i;
    EXPECT_EQ(items[i].fontHeight, cas[i].police) << i;
    EXPECT_EQ(items[i].height, cas[i].hauteur) << i;
    EXPECT_EQ(items[i].textTop, cas[i].haut) << i;
  }
  f["treeview1"].items[4].checked = false;
  const std::vector<std::string> dessin = DescribeDrawn(f["treeview1"]);
  EXPECT_EQ(dessin[0], "  [x] B14 h20 Document IMPVELMOR");
  EXPECT_EQ(dessin[2], "> [x] R10 h15     Chapitre A");
  EXPECT_EQ(dessin[4], "  [ ] R10 h15     Chapitre A");
}

TEST_F(WizardView, DraggingTheSplitterSharesTheWidthAndZoomsToThePageWidth) {
  ScriptedHostForTest hote("");
  LigneOptions(kJobView, "IMPVELMOR,1,O");
  TForm1 f;
  f.Visualise();
  f.AffichePage(1);
  const int total = f["Panel8"].width + f["Splitter1"].width + f["ScrollBox1"].width;
  struct Cas {
    const char* glisse;
    int liste;  // the page list's width afterwards
  };
  const Cas cas[] = {
      {"2,10,302,40", 300},  // the grabbed point stays under the mouse
      {"2,10,12,40", 60},    // the list keeps a minimum
      {"2,10,2000,40", total - f["Splitter1"].width - 200},  // and so does the preview
  };
  for (const Cas& c : cas) {
    f["ScrollBox1"].zoom = 137;
    ASSERT_TRUE(Applique(f, FormAction::Kind::Drag, "Splitter1", c.glisse));
    EXPECT_EQ(f["Panel8"].width, c.liste) << c.glisse;
    EXPECT_EQ(f["Panel8"].width + f["Splitter1"].width + f["ScrollBox1"].width, total);
    EXPECT_EQ(f["ScrollBox1"].left, c.liste + f["Splitter1"].width);
    EXPECT_EQ(f["ScrollBox1"].zoom, PageWidthZoom(f["ScrollBox1"])) << c.glisse;
  }
  // A wider preview shows the page's width at a larger zoom.
  ASSERT_TRUE(Applique(f, FormAction::Kind::Drag, "Splitter1", "0,0,100,0"));
  const int large = f["ScrollBox1"].zoom;
  ASSERT_TRUE(Applique(f, FormAction::Kind::Drag, "Splitter1", "0,0,400,0"));
  EXPECT_LT(f["ScrollBox1"].zoom, large);
}

TEST_F(WizardView, TheFullScreenPanelFollowsTheMouseAndSnapsToTheTop) {
  ScriptedHostForTest hote("");
  TForm1 f;
  f.sbn_ecranClick();
  ASSERT_TRUE(f.Shown("PanRetour"));
  struct Cas {
    const char* glisse;
    int gauche, haut;
  };
  const Cas cas[] = {
      {"10,5,210,9", 200, 0},    // top 4: snapped
      {"10,5,210,10", 200, 0},   // top 5: snapped
      {"10,5,210,11", 200, 6},   // top 6: kept
      {"30,20,400,300", 370, 280},
      {"10,5,5,2", -5, -3},      // above the client area: not snapped
  };
  for (const Cas& c : cas) {
    ASSERT_TRUE(Applique(f, FormAction::Kind::Drag, "PanRetour", c.glisse));
    EXPECT_EQ(f["PanRetour"].left, c.gauche) << c.glisse;
    EXPECT_EQ(f["PanRetour"].top, c.haut) << c.glisse;
  }
  // A move without a press first does nothing.
  f.PanRetourMouse(MousePhase::Move, 1, 1);
  EXPECT_EQ(f["PanRetour"].left, -5);
}

// A simulations list of three groups, the middle one directly followed by the
// next header.
void ListeEssai(TForm1& f) {
  FormControl& l = f["CheckListsim"];
  l.items.clear();
  for (const char* t : {"#Anciennes simulations immobilières", "Étude A", "Étude B",
                        "#Loueurs Meublés", "#Simulation temporaire décès", "Étude C", "# "}) {
    CheckListItem e;
    e.text = t;
    e.header = t[0] == '#';
    TForm1::CheckListsimDrawItem(e);
    l.items.push_back(e);
  }
}

std::string Coches(const FormControl& l) {
  std::string s;
  for (const auto& e : l.items) s += e.checked ? 'O' : 'N';
  return s;
}

TEST_F(WizardView, TheTickMenusOfTheSimulationsList) {
  ScriptedHostForTest hote("");
  TForm1 f;
  ListeEssai(f);
  f.AffichePage(6);
  struct Cas {
    int selection;  // row from 1, 0 none
    const char* element;
    const char* attendu;
  };
  const Cas cas[] = {
      {0, "outslectionner1", "OOOOOOO"},
      {0, "outdselectionner1", "NNNNNNN"},
      {1, "Slectionnergroupe1", "NOONNNN"},
      {5, "Slectionnergroupe1", "NOONNON"},
      {4, "Slectionnergroupe1", "NOONNON"},  // a header followed by a header: nothing
      {1, "Dslectionnerlegroupe1", "NNNNNON"},
  };
  for (const Cas& c : cas) {
    if (c.selection > 0) {
      ASSERT_TRUE(Applique(f, FormAction::Kind::Select, "CheckListsim", std::to_string(c.selection)));
    }
    ASSERT_TRUE(Applique(f, FormAction::Kind::Click, c.element)) << c.element;
    EXPECT_EQ(Coches(f["CheckListsim"]), c.attendu) << c.element << " " << c.selection;
  }
  // The group items act only on a header.
  ASSERT_TRUE(Applique(f, FormAction::Kind::Select, "CheckListsim", "2"));
  EXPECT_FALSE(f["Slectionnergroupe1"].enabled);
  EXPECT_FALSE(f["Dslectionnerlegroupe1"].enabled);
  std::string pourquoi;
  EXPECT_FALSE(f.Apply({FormAction::Kind::Click, "Slectionnergroupe1", ""}, &pourquoi));
  ASSERT_TRUE(Applique(f, FormAction::Kind::Select, "CheckListsim", "4"));
  EXPECT_TRUE(f["Slectionnergroupe1"].enabled);
  // The page list has the same menu of its own.
  LigneOptions(kJobView, "IMPVELMOR,1,O");
  f.Visualise();
  f.AffichePage(1);
  ASSERT_TRUE(Applique(f, FormAction::Kind::Click, "outdselectionner1_pages"));
  EXPECT_EQ(Coches(f["treeview1"]), "NNNNNN");
  EXPECT_EQ(Coches(f["CheckListsim"]), "NNNNNON");  // untouched
  ASSERT_TRUE(Applique(f, FormAction::Kind::Select, "treeview1", "1"));
  ASSERT_TRUE(Applique(f, FormAction::Kind::Click, "Slectionnergroupe1_pages"));
  EXPECT_EQ(Coches(f["treeview1"]), "NOOOOO");
}

TEST_F(WizardView, SimulationLinesAreDrawnByTheirFirstCharacter) {
  struct Cas {
    const char* texte;
    bool gras;
    int police, gauche;
    bool entete;
    const char* dessine;
  };
  const Cas cas[] = {
      {"#Loueurs Meublés", true, 12, 0, true, "Loueurs Meublés"},
      {"# ", true, 12, 0, true, " "},
      {"  #Anciennes", true, 12, 0, true, " #Anciennes"},  // blanks ignored to find "#"
      {"Étude A  ( Valeur :  100 € )", false, 8, 12, false, ""},
      {"", false, 8, 12, false, ""},
  };
  for (const Cas& c : cas) {
    CheckListItem e;
    e.text = c.texte;
    e.header = true;
    TForm1::CheckListsimDrawItem(e);
    EXPECT_EQ(e.bold, c.gras) << c.texte;
    EXPECT_EQ(e.fontHeight, c.police) << c.texte;
    EXPECT_EQ(e.textLeft, c.gauche) << c.texte;
    EXPECT_EQ(e.header, c.entete) << c.texte;
    EXPECT_EQ(e.drawnText, c.dessine) << c.texte;
  }
}

TEST_F(WizardView, TheAboutBoxShowsTheProgramAndClosesByClickButtonOrEscape) {
  FixeTextesAPropos("VELMORA", "Version du 15-04-2026", "20260415");
  EXPECT_EQ(TextesAPropos(), (std::vector<std::string>{"VELMORA", "Version du 15-04-2026",
                                                       "Programme du 15/04/2026"}));
  struct Cas {
    FormAction action;
    bool ferme;
  };
  const Cas cas[] = {
      {{FormAction::Kind::Click, "PaintBox1", ""}, true},
      {{FormAction::Kind::Click, "BT_fermer", ""}, true},
      {{FormAction::Kind::Key, "", "27"}, true},
      {{FormAction::Kind::Key, "", "13"}, false},
  };
  for (const Cas& c : cas) {
    TAPROPOS boite;
    EXPECT_EQ(boite["Ligne1"].caption, "VELMORA");
    EXPECT_EQ(boite["Ligne2"].caption, "Version du 15-04-2026");
    std::string pourquoi;
    ASSERT_TRUE(boite.Apply(c.action, &pourquoi)) << pourquoi;
    EXPECT_EQ(boite.Closed(), c.ferme) << c.action.control << c.action.value;
  }
}

TEST_F(WizardView, TheAboutBoxTextsPassTwoLinesAtATimeAndThePointsStayInside) {
  FixeTextesAPropos("VELMORA", "Version du 15-04-2026", "20260415");
  TAPROPOS boite;
  // (ticks, first line, second line)
  struct Cas {
    int pas;
    const char* ligne1;
    const char* ligne2;
  };
  const Cas cas[] = {
      {19, "VELMORA", "Version du 15-04-2026"},
      {1, "Version du 15-04-2026", "Programme du 15/04/2026"},
      {20, "Programme du 15/04/2026", "VELMORA"},
      {158, "VELMORA", "Version du 15-04-2026"},  // paint 198: the ninth pair
      {1, "VELMORA", "Version du 15-04-2026"},    // back to paint 0
  };
  int total = 0;
  for (const Cas& c : cas) {
    for (int i = 0; i < c.pas; ++i) boite.Timer1Timer();
    total += c.pas;
    EXPECT_EQ(boite["Ligne1"].caption, c.ligne1) << total;
    EXPECT_EQ(boite["Ligne2"].caption, c.ligne2) << total;
  }
  EXPECT_EQ(boite.etoiles.compteur, 0);
  ASSERT_EQ(boite.etoiles.points.size(), 500u);
  for (const auto& p : boite.etoiles.points) {
    EXPECT_GE(p.x, 0);
    EXPECT_LT(p.x, EtoilesAPropos::kLargeur);
    EXPECT_GE(p.y, 0);
    EXPECT_LT(p.y, EtoilesAPropos::kHauteur);
  }
  // Without the mouse the centre swings at most 100 pixels either side.
  EXPECT_LE(std::abs(boite.etoiles.centreX - EtoilesAPropos::kLargeur / 2.0), 100.0);
  ASSERT_TRUE(boite.Apply({FormAction::Kind::Drag, "PaintBox1", "0,0,40,50"}, nullptr));
  boite.Timer1Timer();
  EXPECT_EQ(boite.etoiles.centreX, 40);
  EXPECT_EQ(boite.etoiles.centreY, 50);
  // Farther points are drawn wider.
  EtoilesAPropos::Point proche{41, 50, 0}, loin{200, 50, 0};
  EXPECT_LT(boite.etoiles.Epaisseur(proche), boite.etoiles.Epaisseur(loin));
}

TEST_F(WizardView, TheMailButtonOffersTheAssistantOnlyWithoutAnAccount) {
  ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_mail\n"
      "form Assistant Connexion Internet\n"
      "  set Edit_Nom = Jean Durand\n"
      "  click Button_Suivant\n"
      "  set Edit_Adresse = jean@durand.fr\n"
      "  click Button_Suivant\n"
      "  set Edit_Serveur_Entrant = pop.durand.fr\n"
      "  set Edit_Serveur_Sortant = smtp.durand.fr\n"
      "  click Button_Suivant\n"
      "  set Edit_Password = secret\n"
      "  key 13\n"
      "  click Button_Suivant\n"
      "form Impression\n"
      "  click EncartaButton10_TAB_etape5\n"
      // The account is set now: straight to the mail step.
      "  click sb_mail\n"
      "  click SBN_quitter\n");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPNOTES", "", kJobView, "", nullptr);
  EXPECT_TRUE(f.Closed());
  EXPECT_EQ(LitSysQor("Comptes", "Adresse email"), "jean@durand.fr");
  EXPECT_EQ(LitSysQor("SMTP", "Courrier sortant"), "smtp.durand.fr");
  EXPECT_EQ(LitSysQor("Comptes", "Passe", "(aucun)"), "(aucun)");
  const std::string fichier = testing::ScratchFolder::Read(CheminSysQor());
  EXPECT_EQ(fichier.find("secret"), std::string::npos);
}

TEST_F(WizardView, TheMailStepOpensBothAccountDialogs) {
  // The automatic configuration reads the default account from the
  // installation's settings, where the registry's keys are kept.
  const std::string cle = "HKEY_CURRENT_USER\\Software\\Microsoft\\Internet Account Manager";
  RegistryWriteString(cle, "Default Mail Account", "Bureau");
  const std::string compte = cle + "\\Accounts\\Bureau";
  RegistryWriteString(compte, "SMTP Email Address", "paul@cabinet.fr");
  RegistryWriteString(compte, "SMTP Display Name", "Paul Martin");
  RegistryWriteString(compte, "POP3 User Name", "pmartin");
  RegistryWriteString(compte, "SMTP Server", "smtp.cabinet.fr");
  RegistryWriteString(compte, "POP3 Server", "pop.cabinet.fr");
  ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_mail\n"
      "form Assistant Connexion Internet\n"
      "  key 27\n"
      "form Impression\n"
      "  click Button4\n"
      "form Auto configuration\n"
      "  click Button_Fermer\n"
      "form Impression\n"
      "  click Button1\n"
      "form Assistant Connexion Internet\n"
      "  key 27\n"
      "form Impression\n"
      "  click SBN_quitter\n");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPNOTES", "", kJobView, "", nullptr);
  EXPECT_EQ(LitSysQor("Comptes", "Adresse email"), "paul@cabinet.fr");
  EXPECT_EQ(LitSysQor("Program", "messager"), "outlook");
  EXPECT_EQ(LitSysQor("SMTP", "Courrier entrant"), "pop.cabinet.fr");
}

TEST_F(WizardView, ButtonsOfTheFirstStepsGoWhereTheySay) {
  ScriptedHostForTest hote("");
  std::vector<std::string> ouverts;
  SetDesktopOpener([&](const std::string& cible) {
    ouverts.push_back(cible);
    return true;
  });
  TForm1 f;
  auto parametre = [](const char* cle) {
    TParamDTA p;
    std::string v;
    p.LitParametre(cle, v);
    return v;
  };
  struct Cas {
    int page;  // the page shown before the action
    FormAction action;
    int pageApres;
  };
  const Cas cas[] = {
      {0, {FormAction::Kind::Check, "chkInfoCons", ""}, 0},
      {0, {FormAction::Kind::Uncheck, "chkInfoCons", ""}, 0},
      {0, {FormAction::Kind::Click, "EncartaButton5", ""}, 0},
      {1, {FormAction::Kind::Click, "sb_word", ""}, 2},
      // The PDF button saves where asked and stays on the preview: the
      // desktop's own test drives it.
  };
  std::vector<std::string> coordonnees;
  for (const Cas& c : cas) {
    f.AffichePage(c.page);
    ASSERT_TRUE(Applique(f, c.action.kind, c.action.control));
    EXPECT_EQ(f.PageCourante(), c.pageApres) << c.action.control;
    if (c.action.control == "chkInfoCons")
      coordonnees.push_back(parametre("IMP_COORDGESTION") + (CoordonneesConseiller ? "+" : "-"));
  }
  SetDesktopOpener({});
  EXPECT_EQ(coordonnees, (std::vector<std::string>{"1+", "2-"}));
  ASSERT_EQ(ouverts.size(), 1u);
  EXPECT_EQ(ouverts[0], programme + "/AideTechnique/Imprimer_le_dossier_ouvert.htm");
}

TEST_F(WizardView, AFailedAutomaticConfigurationAdvisesTheManualOne) {
  FormeAutoConfiguration f;
  EXPECT_EQ(f["Label_Resultat"].caption, "échouée");
  EXPECT_TRUE(f["Label_Conseil"].visible);
  EXPECT_EQ(f["Label_Adresse"].caption, "Votre adresse e-mail : Non déterminée.");
  EXPECT_EQ(LitSysQor("Program", "messager"), "indefini");
}

}  // namespace
}  // namespace velmora
