#include "platform/forms/qt_forms_front_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QProgressBar>
#include <QWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/canvas/report_canvas.h"
#include "platform/forms/form_model.h"
#include "platform/text_encoding.h"
#include "platform_qt/qt_test_support.h"

namespace velmora {
namespace {

// A form shaped as the wizard's: a coloured column of steps beside a page
// control whose first page holds a check list, an edit and a gauge, and the
// second a preview.
class TestForm : public FormModel {
 public:
  TestForm() : FormModel("Essai", "Impressions du dossier") {
    Add("Colonne", ControlKind::Panel).colour = 0x6B3A1F;
    Add("Etape1", ControlKind::Button, "Colonne", "Choix des impressions").fontColour = 0xFFFFFF;
    Add("Etape2", ControlKind::Button, "Colonne", "Visualiser").fontColour = 0xFFFFFF;
    Add("Page", ControlKind::Pages);
    Add("TAB1", ControlKind::Panel, "Page");
    Add("TAB2", ControlKind::Panel, "Page");
    FormControl& list = Add("Chapitres", ControlKind::CheckList, "TAB1");
    auto item = [](const char* text, bool checked, bool header) {
      CheckListItem i;
      i.text = text;
      i.checked = checked;
      i.header = header;
      i.level = header ? 0 : 1;
      return i;
    };
    list.items = {item("Bilan patrimonial", false, true), item("Actif", true, false),
                  item("Passif", false, false)};
    Add("Nom", ControlKind::Edit, "TAB1", "rapport");
    Add("Euros", ControlKind::CheckBox, "TAB1", "Impression en euros");
    Add("bar", ControlKind::Gauge, "TAB1").position = 30;
    Add("Valider", ControlKind::Button, "TAB1", "Préparer les éditions");
    Add("Apercu", ControlKind::Preview, "TAB2");
    canvas.Font().size = 24;
    canvas.GotoXY(20, 30);
    canvas.PrintLeft("Bilan patrimonial", 20);
    canvas.Rectangle(20, 50, 190, 60);
    (*this)["Apercu"].canvas = &canvas;
    (*this)["Apercu"].page = 1;
    (*this)["Apercu"].zoom = 50;
    OnClick("Etape2", [this] { (*this)["Page"].pageIndex = 1; });
    OnClick("Valider", [this] {
      events.push_back("click");
      Close();
    });
    OnChange("Nom", [this](const std::string& v) { events.push_back("set " + v); });
    OnCheck("Euros", [this](bool on) { events.push_back(on ? "euros" : "francs"); });
    OnCheckItem("Chapitres", [this](int row, bool on) {
      events.push_back("tick " + std::to_string(row) + (on ? " on" : " off"));
    });
    OnSelect("Chapitres", [this](int row) { events.push_back("row " + std::to_string(row)); });
    OnKey = [this](int key) {
      keys.push_back(key);
      if (key == 107) (*this)["Apercu"].zoom += 25;
      return key == 34;  // the zoom keys go on to the control, as the wizard's do
    };
  }
  ReportCanvas canvas;
  std::vector<std::string> events;
  std::vector<int> keys;
};

class QtForms : public ::testing::Test {
 protected:
  struct Application {
    Application() { testing::EnsureOffscreenApplication(); }
  };

  void SetUp() override {
    front_.SetLog([this](const std::string& line) { log_.push_back(line); });
    front_.SetWaitingHook([this](QWidget* w) {
      if (actions_.empty()) {
        ADD_FAILURE() << "the front end waits with no action left";
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        else form_.Close();
        return;
      }
      auto act = actions_.front();
      actions_.erase(actions_.begin());
      act(w);
    });
    InstallFormFrontEnd(&front_);
  }
  void TearDown() override { InstallFormFrontEnd(nullptr); }

  void Then(std::function<void(QWidget*)> act) { actions_.push_back(std::move(act)); }
  template <typename T>
  static T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void Click(QWidget* w, const char* name) {
    if (auto* b = Child<QPushButton>(w, name)) QTest::mouseClick(b, Qt::LeftButton);
  }

  Application application_;
  QtFormsFrontEnd front_;
  TestForm form_;
  std::vector<std::function<void(QWidget*)>> actions_;
  std::vector<std::string> log_;
};

TEST_F(QtForms, FormIsDrawnFromItsModel) {
  Then([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Impressions du dossier");
    auto* list = Child<QListWidget>(w, "CHAPITRES");
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->item(0)->font().bold());  // a header row
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked);
    EXPECT_EQ(Child<QLineEdit>(w, "NOM")->text(), "rapport");
    EXPECT_EQ(Child<QProgressBar>(w, "BAR")->value(), 30);
    EXPECT_EQ(Child<QPushButton>(w, "VALIDER")->text(), QString::fromUtf16(u"Préparer les éditions"));
    EXPECT_EQ(Child<QStackedWidget>(w, "PAGE")->currentIndex(), 0);
    testing::SaveScreenshot(w, "form_first_page");
    Click(w, "VALIDER");
  });
  form_.ShowModal();
  EXPECT_EQ(form_.events, std::vector<std::string>{"click"});
  EXPECT_EQ(front_.WidgetOf(form_), nullptr);  // gone with the form
}

// The wizard's gauge, in its dark colour: its figure reads on a light ground
// in a colour of its own, it moves with the model, and with no count of
// steps yet it shows the work going on rather than a still 0 %.
TEST_F(QtForms, TheGaugeReadsOnItsColourAndMoves) {
  form_["bar"].colour = 5701935;  // the wizard's dark step column
  form_["bar"].maximum = 40;
  form_["bar"].position = 10;
  Then([this](QWidget* w) {
    auto* bar = Child<QProgressBar>(w, "BAR");
    const QPalette p = bar->palette();
    EXPECT_GT(p.color(QPalette::Base).lightness(), 128);  // no dark ground
    EXPECT_LT(p.color(QPalette::Highlight).lightness(), 128);  // the bar in the colour
    EXPECT_GT(std::abs(p.color(QPalette::HighlightedText).lightness() -
                       p.color(QPalette::Highlight).lightness()),
              100);
    EXPECT_EQ(bar->value(), 10);
    EXPECT_EQ(bar->maximum(), 40);
    form_["bar"].position = 30;
    form_.Repaint();
    EXPECT_EQ(bar->value(), 30);
    form_["bar"].maximum = 0;
    form_.Repaint();
    EXPECT_EQ(bar->maximum(), 0);  // busy: it moves on its own
    testing::SaveScreenshot(w, "form_gauge");
    Click(w, "VALIDER");
  });
  form_.ShowModal();
}

TEST_F(QtForms, TypingTickingAndSelectingBecomeTheModelsActions) {
  Then([](QWidget* w) {
    auto* list = Child<QListWidget>(w, "CHAPITRES");
    list->item(2)->setCheckState(Qt::Checked);  // as a click in the tick box
  });
  Then([](QWidget* w) { Child<QListWidget>(w, "CHAPITRES")->setCurrentRow(0); });
  Then([](QWidget* w) {
    auto* euros = Child<QCheckBox>(w, "EUROS");
    QTest::mouseClick(euros, Qt::LeftButton, {}, QPoint(8, euros->height() / 2));
  });
  Then([](QWidget* w) {
    auto* nom = Child<QLineEdit>(w, "NOM");
    nom->selectAll();
    QTest::keyClicks(nom, "bilan");
    Click(w, "VALIDER");  // the typing reaches the form before the click
  });
  form_.ShowModal();
  const std::vector<std::string> expected = {"tick 2 on", "row 0", "euros", "set bilan", "click"};
  EXPECT_EQ(form_.events, expected);
  EXPECT_TRUE(form_["Chapitres"].items[2].checked);
  EXPECT_TRUE(log_.empty());
}

TEST_F(QtForms, PagesAndPreviewFollowTheModel) {
  int narrow = 0;
  Then([](QWidget* w) { Click(w, "ETAPE2"); });
  Then([&narrow](QWidget* w) {
    EXPECT_EQ(Child<QStackedWidget>(w, "PAGE")->currentIndex(), 1);
    auto* page = Child<QLabel>(w, "Apercu_page");
    ASSERT_FALSE(page->pixmap().isNull());
    narrow = page->pixmap().width();
    // A5-ish check: an A4 page at 50 % on a 96 dpi screen is about 397 pixels wide.
    EXPECT_NEAR(narrow, 397, 3);
    testing::SaveScreenshot(w, "form_preview");
    // The form's zoom shortcut: the key goes on, the form is drawn again.
    QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(Child<QLabel>(w, "Apercu_page")->pixmap().width(), narrow * 75 / 50);
    w->close();  // the title bar's close: the form closes itself
  });
  form_.ShowModal();
  EXPECT_EQ(form_["Apercu"].zoom, 75);
  EXPECT_TRUE(form_.Closed());
}

TEST_F(QtForms, KeysGoToTheFormFirstAndOnToTheControlWhenLeft) {
  Then([this](QWidget* w) {
    auto* list = Child<QListWidget>(w, "CHAPITRES");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_PageDown);  // the form takes it
    EXPECT_EQ(form_.keys, std::vector<int>{34});
    QTest::keyClick(list, Qt::Key_Down);  // left to the list: moves its row
  });
  Then([](QWidget* w) {
    auto* nom = Child<QLineEdit>(w, "NOM");
    QTest::keyClicks(nom, "x+");  // typing keeps its signs
    Click(w, "VALIDER");
  });
  form_.ShowModal();
  EXPECT_EQ(form_.keys, (std::vector<int>{34, 40}));
  EXPECT_EQ(form_.events, (std::vector<std::string>{"row 0", "set rapportx+", "click"}));
}

TEST_F(QtForms, MessagesQuestionsAndTheSaveDialog) {
  std::string text;
  Then([&text](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    text = box->text().toStdString();
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    Click(w, "ok");
  });
  form_.Message(MessageKind::Warning, "Aucune édition sélectionnée");
  EXPECT_EQ(text, "Aucune \xC3\xA9" "dition s\xC3\xA9lectionn\xC3\xA9" "e");

  Then([](QWidget* w) { Click(w, "no"); });
  EXPECT_FALSE(form_.Question("Imprimer ?"));
  Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
  EXPECT_TRUE(form_.Question("Imprimer ?"));

  Then([](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->nameFilters(), QStringList{"PDF (*.pdf)"});
    dialog->selectFile("/tmp/bilan.pdf");
    static_cast<QDialog*>(dialog)->accept();
  });
  std::string path;
  EXPECT_TRUE(form_.SaveFile({"Enregistrer", "bilan.pdf", "PDF|*.pdf"}, &path));
  EXPECT_EQ(path, "/tmp/bilan.pdf");
  Then([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
  EXPECT_FALSE(form_.SaveFile({"Enregistrer", "bilan.pdf", "PDF|*.pdf"}, &path));
}

// The adviser saves a study, then a second one with the name offered: the
// chooser speaks French and opens in the folder remembered, however the
// program spelled it, so the second save lands beside the first.
TEST_F(QtForms, TheSaveDialogSpeaksFrenchAndOpensWhereTheNameOffered) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("velmora-save-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Documents");
  const std::string documents = (folder / "Documents").string();
  std::string windows = documents;
  std::replace(windows.begin(), windows.end(), '/', '\\');
  struct Case { const char* how; std::string offered; };
  const Case cases[] = {
      {"a Linux folder", documents + "/\xC9tude Pierre MARTIN.pdf"},
      {"a Windows spelling of it", windows + "\\\xC9tude Pierre MARTIN.pdf"},
  };
  for (const Case& c : cases) {
    Then([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(dialog, nullptr) << c.how;
      EXPECT_EQ(dialog->directory().absolutePath().toStdString(), documents) << c.how;
      const auto* box = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(box, nullptr);
      QStringList labels;
      for (QAbstractButton* b : box->buttons()) labels << b->text().remove('&');
      EXPECT_TRUE(labels.contains("Enregistrer")) << c.how << ": " << labels.join(", ").toStdString();
      EXPECT_TRUE(labels.contains("Annuler")) << c.how << ": " << labels.join(", ").toStdString();
      testing::SaveScreenshot(w, "save_dialog");
      static_cast<QDialog*>(dialog)->accept();
    });
    std::string path;
    EXPECT_TRUE(form_.SaveFile({"Enregistrer l'\xE9tude en PDF", c.offered, "Documents PDF|*.pdf"}, &path));
    EXPECT_EQ(path, Utf8ToCp1252(documents) + "/\xC9tude Pierre MARTIN.pdf") << c.how;
  }
  std::filesystem::remove_all(folder);
}

TEST_F(QtForms, EscapeClosesADialogWithoutShortcutsUnlessItRefuses) {
  FormModel dialog("Numerotation", "Numérotation");
  dialog.Add("Chapitre", ControlKind::Edit);
  dialog.Add("BT1", ControlKind::Button, "", "Valider");
  int asked = 0;
  dialog.OnCloseQuery = [&asked] { return ++asked > 1; };  // refuses the first time
  Then([](QWidget* w) { QTest::keyClick(Child<QLineEdit>(w, "CHAPITRE"), Qt::Key_Escape); });
  Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  dialog.ShowModal();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(actions_.empty());
}

// A window manager may take a form's window away without asking it: the
// form is then left as by its title bar's button, whatever the way.
TEST_F(QtForms, AWindowThatGoesAwayFromOutsideClosesItsForm) {
  for (const testing::WindowTakenAway& c : testing::WaysAWindowIsTakenAway()) {
    SCOPED_TRACE(c.how);
    FormModel dialog("Numerotation", "Numérotation");
    dialog.Add("BT1", ControlKind::Button, "", "Valider");
    int asked = 0;
    dialog.OnCloseQuery = [&asked] { return ++asked > 0; };
    Then([&](QWidget* w) { c.take(w); });
    dialog.ShowModal();
    EXPECT_TRUE(dialog.Closed());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(actions_.empty());
    EXPECT_EQ(front_.WidgetOf(dialog), nullptr);
  }
}

// Refusing to close, the form comes back on screen in a window of its own.
TEST_F(QtForms, AFormThatRefusesToCloseWhenItsWindowWentComesBack) {
  FormModel dialog("Numerotation", "Numérotation");
  dialog.Add("BT1", ControlKind::Button, "", "Valider");
  int asked = 0;
  dialog.OnCloseQuery = [&asked] { return ++asked > 1; };
  QWidget* premiere = nullptr;
  Then([&](QWidget* w) {
    premiere = w;
    w->windowHandle()->destroy();
  });
  Then([&](QWidget* w) {
    EXPECT_NE(w, premiere);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QString::fromUtf16(u"Numérotation"));
    QTest::keyClick(w, Qt::Key_Escape);
  });
  dialog.ShowModal();
  EXPECT_TRUE(dialog.Closed());
  EXPECT_EQ(asked, 2);
  EXPECT_TRUE(actions_.empty());
}

// Minimised, the window is still the form's: nothing closes.
TEST_F(QtForms, AMinimisedWindowKeepsItsForm) {
  Then([](QWidget* w) {
    w->showMinimized();
    w->showNormal();
    Click(w, "VALIDER");
  });
  form_.ShowModal();
  EXPECT_EQ(form_.events, std::vector<std::string>{"click"});
}

// A group dropped by the code together with the controls inside it: the
// window loses them all at the next repaint, whatever the order of the names.
TEST_F(QtForms, AGroupRemovedWithItsControlsLeavesTheWindow) {
  form_.Add("A_GROUPE", ControlKind::Panel, "", "Groupe");
  form_.Add("Z_CASE", ControlKind::CheckBox, "A_GROUPE", "Case");
  form_.Add("Z_TEXTE", ControlKind::Label, "A_GROUPE", "Texte");
  Then([this](QWidget* w) {
    ASSERT_NE(w->findChild<QWidget*>("Z_CASE"), nullptr);
    form_.Remove("Z_CASE");
    form_.Remove("Z_TEXTE");
    form_.Remove("A_GROUPE");
    front_.Repaint(form_);
    EXPECT_EQ(w->findChild<QWidget*>("A_GROUPE"), nullptr);
    EXPECT_EQ(w->findChild<QWidget*>("Z_CASE"), nullptr);
    EXPECT_EQ(w->findChild<QWidget*>("Z_TEXTE"), nullptr);
    Click(w, "VALIDER");
  });
  form_.ShowModal();
  EXPECT_EQ(form_.events, std::vector<std::string>{"click"});
}

TEST(WindowsKeyCode, MapsTheKeysTheFormsUse) {
  struct Case {
    int key;
    bool keypad;
    int code;
  };
  const Case cases[] = {
      {Qt::Key_Return, false, 13}, {Qt::Key_Escape, false, 27}, {Qt::Key_PageUp, false, 33},
      {Qt::Key_PageDown, false, 34}, {Qt::Key_Plus, true, 107}, {Qt::Key_Minus, true, 109},
      {Qt::Key_F1, false, 112},    {Qt::Key_F12, false, 123},   {Qt::Key_A, false, 65},
      {Qt::Key_Space, false, 32},  {Qt::Key_Eacute, false, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowsKeyCode(c.key, c.keypad), c.code) << c.key;
}

}  // namespace
}  // namespace velmora
