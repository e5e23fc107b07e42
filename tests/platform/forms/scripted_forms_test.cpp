#include "platform/forms/scripted_forms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/forms/form_model.h"
#include "platform/forms/preview.h"
#include "platform/canvas/report_canvas.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

class Formulaire : public FormModel {
 public:
  Formulaire() : FormModel("Form9", "Essai") {
    Add("Panneau", ControlKind::Panel);
    Add("OK", ControlKind::Button, "Panneau", "OK");
    Add("Cache", ControlKind::Button, "Panneau").visible = false;
    Add("Gris", ControlKind::Button, "Panneau").enabled = false;
    Add("Coche", ControlKind::CheckBox, "Panneau");
    Add("R1", ControlKind::Radio, "Panneau").checked = true;
    Add("R2", ControlKind::Radio, "Panneau");
    Add("Nom", ControlKind::Edit, "Panneau");
    FormControl& l = Add("Liste", ControlKind::CheckList, "Panneau");
    for (const char* t : {"a", "b", "c"}) {
      CheckListItem e;
      e.text = t;
      e.checked = true;
      l.items.push_back(e);
    }
    OnClick("OK", [this] {
      journal += "ok;";
      Close();
    });
    OnCheck("Coche", [this](bool on) { journal += on ? "on;" : "off;"; });
    OnCheckItem("Liste", [this](int i, bool on) {
      journal += "ligne" + std::to_string(i) + (on ? "+;" : "-;");
    });
    OnSelect("Liste", [this](int i) { journal += "choix" + std::to_string(i) + ";"; });
    OnChange("Nom", [this](const std::string& v) { journal += "nom=" + v + ";"; });
    OnMouse("Panneau", [this](MousePhase p, int x, int y) {
      const char* phase = p == MousePhase::Press ? "presse" : p == MousePhase::Move ? "bouge" : "lache";
      journal += std::string(phase) + "(" + std::to_string(x) + "," + std::to_string(y) + ");";
    });
  }
  std::string journal;
};

class ScriptedForms : public ::testing::Test {
 protected:
  void Charge(const std::string& texte) {
    std::string erreur;
    ASSERT_TRUE(scenario.LoadText(texte, &erreur)) << erreur;
    InstallFormFrontEnd(&frontEnd);
  }
  void TearDown() override { InstallFormFrontEnd(nullptr); }

  Scenario scenario;
  std::ostringstream sortie;
  Transcript transcript{&sortie};
  ScriptedFormsFrontEnd frontEnd{&scenario, &transcript};
};

TEST_F(ScriptedForms, StepsActOnTheNamedFormAndAreRecorded) {
  Charge(
      "form Essai\n"
      "  check Coche\n"
      "  uncheck Coche\n"
      "  check R2\n"
      "  set Nom = Dupont\n"
      "  select Liste = 2\n"
      "  uncheck Liste,3\n"
      "  click OK\n");
  Formulaire f;
  f.ShowModal();
  EXPECT_EQ(f.journal, "on;off;nom=Dupont;choix1;ligne2-;ok;");
  EXPECT_TRUE(f["R2"].checked);
  EXPECT_FALSE(f["R1"].checked);
  EXPECT_FALSE(f["Liste"].items[2].checked);
  EXPECT_EQ(sortie.str(),
            "> form Essai\n< check Coche\n< uncheck Coche\n< check R2\n< set Nom = Dupont\n"
            "< select Liste = 2\n< uncheck Liste,3\n< click OK\n");
}

TEST_F(ScriptedForms, ListRowsAreNamedByTheirText) {
  struct Cas {
    const char* etape;
    const char* journal;  // what the form's handlers saw
    int coches;           // rows left ticked, as bits (row 1 = 1)
  };
  // Rows: "Cession de titres", "Cession de titres ancienne", "Bilan".
  const Cas cas[] = {
      // The whole text wins over a row that merely holds it.
      {"uncheck Liste = Cession de titres\n", "ligne0-;", 0b110},
      // Case and the spaces around the label do not count.
      {"uncheck Liste = \"  bilan \"\n", "ligne2-;", 0b011},
      // A part of the text names the only row holding it.
      {"uncheck Liste = ancienne\n", "ligne1-;", 0b101},
      {"select Liste = Bilan\n", "choix2;", 0b111},
      {"select Liste = 2\n", "choix1;", 0b111},
  };
  for (const auto& c : cas) {
    Charge(std::string("form Essai\n  ") + c.etape + "  click OK\n");
    Formulaire f;
    f["Liste"].items[0].text = "Cession de titres";
    f["Liste"].items[1].text = "Cession de titres ancienne";
    f["Liste"].items[2].text = "Bilan";
    f.ShowModal();
    EXPECT_EQ(f.journal, std::string(c.journal) + "ok;") << c.etape;
    int coches = 0;
    for (int i = 0; i < 3; ++i)
      if (f["Liste"].items[i].checked) coches |= 1 << i;
    EXPECT_EQ(coches, c.coches) << c.etape;
  }
}

TEST_F(ScriptedForms, ARowTextThatFitsNoneOrSeveralEndsTheRun) {
  struct Cas {
    const char* etape;
    const char* attendu;
  };
  const Cas cas[] = {
      {"check Liste = Donation\n", "has no row \"Donation\""},
      {"check Liste = titres\n", "has 2 rows holding \"titres\""},
      {"select Liste = Donation\n", "has no row \"Donation\""},
      {"check Liste,2 = Bilan\n", "by its number or by its text"},
      {"check Coche = Bilan\n", "has no rows"},
  };
  for (const auto& c : cas) {
    Charge(std::string("form Essai\n  ") + c.etape);
    Formulaire f;
    f["Liste"].items[0].text = "Cession de titres";
    f["Liste"].items[1].text = "Cession de titres ancienne";
    f["Liste"].items[2].text = "Bilan";
    try {
      f.ShowModal();
      ADD_FAILURE() << c.etape;
    } catch (const ScenarioMismatch& e) {
      EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos)
          << c.etape << " -> " << e.what();
    }
  }
  std::string erreur;
  EXPECT_FALSE(scenario.LoadText("check Liste =\n", &erreur));
  EXPECT_NE(erreur.find("check LIST = ROW TEXT"), std::string::npos) << erreur;
}

TEST_F(ScriptedForms, StepsThatDoNotFitEndTheRun) {
  struct Cas {
    const char* scenario;
    const char* attendu;  // part of the message
  };
  const Cas cas[] = {
      {"form Autre\n click OK\n", "names form Autre"},
      {"click OK\n", "no \"form Essai\" step"},
      {"look OK\n", "no \"form Essai\" step"},
      {"form Essai\n click Cache\n", "not shown"},
      {"form Essai\n click Gris\n", "disabled"},
      {"form Essai\n click Inconnu\n", "has no control Inconnu"},
      {"form Essai\n check OK\n", "has no tick"},
      {"form Essai\n uncheck Liste,4\n", "has no row 4"},
      {"form Essai\n window MENU\n", "not an action"},
      {"form Essai\n", "scenario exhausted"},
      {"form Essai\n drag OK = 1,2,3,4\n", "cannot be dragged"},
      {"form Essai\n drag Panneau = 1,2,3\n", "grabbed X,Y then released X,Y"},
      {"form Essai\n drag Panneau = 1,2,3,x\n", "grabbed X,Y then released X,Y"},
      {"form Essai\n look Inconnu\n", "has no control Inconnu"},
  };
  for (const auto& c : cas) {
    Charge(c.scenario);
    Formulaire f;
    try {
      f.ShowModal();
      ADD_FAILURE() << c.scenario;
    } catch (const ScenarioMismatch& e) {
      EXPECT_NE(std::string(e.what()).find(c.attendu), std::string::npos)
          << c.scenario << " -> " << e.what();
    }
  }
}

TEST_F(ScriptedForms, DragsPressMoveAndReleaseAndLooksOnlyWriteWhatIsShown) {
  Charge(
      "form Essai\n"
      "  drag Panneau = 5,6,-10,200\n"
      "  look Liste\n"
      "  select Liste = 2\n"
      "  look Liste\n"
      "  look OK\n"
      "  click OK\n");
  Formulaire f;
  f["Liste"].items[0].bold = true;
  f["Liste"].items[0].fontHeight = 14;
  f["Liste"].items[0].height = 20;
  f["Liste"].items[2].drawnText = "C dessin\xE9";
  f["Liste"].items[2].textLeft = 12;
  f.ShowModal();
  EXPECT_EQ(f.journal, "presse(5,6);bouge(-10,200);lache(-10,200);choix1;ok;");
  EXPECT_EQ(sortie.str(),
            "> form Essai\n< drag Panneau = 5,6,-10,200\n< look Liste\n"
            "=   [x] B14 h20 a\n=   [x] R0 h0 b\n=   [x] R0 h0    C dessin\xC3\xA9\n"
            "< select Liste = 2\n< look Liste\n"
            "=   [x] B14 h20 a\n= > [x] R0 h0 b\n=   [x] R0 h0    C dessin\xC3\xA9\n"
            "< look OK\n= OK\n< click OK\n");
}

TEST_F(ScriptedForms, MessagesNeedNoStepQuestionsAndSaveDialogsDo) {
  Charge("yes\nfile \"mon rapport.pdf\"\nfile\n");
  Formulaire f;
  f.Message(MessageKind::Error, "Aucune impression n'est sélectionnée ! ");
  EXPECT_TRUE(f.Question("Continuer ?"));
  std::string chemin;
  EXPECT_TRUE(f.SaveFile({"Exporter", "impression.pdf", ""}, &chemin));
  EXPECT_EQ(chemin, "mon rapport.pdf");
  EXPECT_FALSE(f.SaveFile({"Exporter", "impression.pdf", ""}, &chemin));
  EXPECT_EQ(sortie.str(), Cp1252ToUtf8(
            "! Aucune impression n'est sélectionnée ! \n> OUINON,Continuer ?\n< yes\n"
            "< file \"mon rapport.pdf\"\n< file\n"));
}

TEST_F(ScriptedForms, ARefusedCloseKeepsTheFormOpenAndErrorsGoToItsHandler) {
  Charge("form Essai\n click OK\n click OK\n");
  Formulaire f;
  int demandes = 0;
  f.OnCloseQuery = [&] { return ++demandes > 1; };
  std::string erreur;
  f.OnError = [&](const std::string& m) { erreur = m; };
  f.OnShow = [] { throw std::runtime_error("panne"); };
  f.ShowModal();
  EXPECT_EQ(demandes, 2);
  EXPECT_EQ(erreur, "panne");
  EXPECT_TRUE(f.Closed());
}

TEST(FormModel, WithoutFrontEndAModalFormClosesAtOnce) {
  InstallFormFrontEnd(nullptr);
  Formulaire f;
  f.ShowModal();
  EXPECT_TRUE(f.Closed());
  EXPECT_FALSE(f.Question("?"));
}

TEST(Preview, ZoomsFitTheViewport) {
  ReportCanvas canevas;
  canevas.Restart();
  FormControl apercu;
  apercu.kind = ControlKind::Preview;
  apercu.canvas = &canevas;
  apercu.page = 1;
  apercu.width = 814;   // 210 mm at 96 dpi is 793.7 pixels, plus the margins
  apercu.height = 600;
  EXPECT_EQ(PageWidthZoom(apercu), 100);
  EXPECT_EQ(WholePageZoom(apercu), 51);
  apercu.canvas = nullptr;
  EXPECT_EQ(PageWidthZoom(apercu), 100);
}

}  // namespace
}  // namespace velmora
