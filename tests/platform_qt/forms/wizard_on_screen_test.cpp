// The wizard on the desktop: its chapter choice (step 1) and the preview of
// the notes study drawn by the Qt forms front end and driven by the user's
// keys; screenshots of both go to the test output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/scratch_folder.h"
#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/print_keys.h"
#include "platform/forms/qt_forms_front_end.h"
#include "platform_qt/qt_test_support.h"
#include "reports/current/wealth_review/register.h"
#include "simulations/wealth_review/notes_chapter.h"
#include "simulations/wealth_review/one_note_dossier.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/collect/producer_table.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class WizardOnScreen : public testing::WizardTest {
 protected:
  void SetUp() override {
    testing::EnsureOffscreenApplication();
    WizardTest::SetUp();
    ReinitialiseProducteurs();
    CodeDossierCourant = "DU0000011";
    RegisterWealthReviewProducers();
    RegisterWealthReviewReports();
    front.SetLog([this](const std::string& line) { log.push_back(line); });
    front.SetWaitingHook([this](QWidget* w) {
      if (actions.empty()) {
        ADD_FAILURE() << "the wizard waits with no action left";
        QTest::keyClick(w, Qt::Key_Escape);
        return;
      }
      auto act = actions.front();
      actions.erase(actions.begin());
      act(w);
    });
  }
  void TearDown() override {
    InstallFormFrontEnd(nullptr);
    DetailClientCourant.reset();
    ReinitialiseProducteurs();
    WizardTest::TearDown();
  }

  // Runs the wizard on the desktop front end until the user leaves it.
  void Run(const std::function<void(TForm1&)>& open) {
    TForm1 f;
    FormeImpression = &f;
    open(f);
    FormeImpression = nullptr;
    EXPECT_TRUE(f.Closed());
    EXPECT_EQ(front.WidgetOf(f), nullptr);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(log.empty()) << log.front();
  }

  // The household with one property and its note.
  void WriteDossier() {
    testing::EcritDossierUneNote();
  }

  void Then(std::function<void(QWidget*)> act) { actions.push_back(std::move(act)); }

  QtFormsFrontEnd front;
  std::vector<std::function<void(QWidget*)>> actions;
  std::vector<std::string> log;
};

template <typename T>
T* Child(QWidget* w, const char* name) {
  T* child = w->findChild<T*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

int ShownStep(QWidget* w) { return Child<QStackedWidget>(w, "PAGE")->currentIndex(); }

QImage ShownPage(QWidget* w) {
  QLabel* page = w->findChild<QLabel*>("ScrollBox1_page");
  return page ? page->pixmap().toImage() : QImage();
}

// A key pressed in the wizard's window, then the display let catch up.
void Press(QWidget* w, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QTest::keyClick(w, key, modifiers);
  QCoreApplication::processEvents();
}

TEST_F(WizardOnScreen, ChapterChoiceIsStepOneAndEscapeLeaves) {
  WriteDossier();
  testing::ScriptedHostForTest host("");  // the wizard asks nothing of the host
  InstallFormFrontEnd(&front);  // in place of the scenario's forms
  Then([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Impression");
    EXPECT_EQ(ShownStep(w), 0);
    EXPECT_TRUE(Child<QPushButton>(w, "SBN_ETAPE1")->isVisible());
    EXPECT_EQ(Child<QPushButton>(w, "ENBUT_1")->text(),
              QString::fromUtf16(u"Préparer les éditions    >>"));
    testing::SaveScreenshot(w, "wizard_chapter_step");
    QTest::keyClick(w, Qt::Key_Escape);  // on step 1: leaves the wizard
  });
  // Opened with no print code: the wizard stays on the chapter choice.
  Run([](TForm1& f) { f.ShowModal(); });
}

// The wealth review's entry: the chapter groups are drawn with their captions
// and boxes, and a box ticked on screen is the form's tick.
TEST_F(WizardOnScreen, TheChapterGroupsAreDrawnOnStepOne) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  Then([](QWidget* w) {
    EXPECT_EQ(ShownStep(w), 0);
    for (const auto& [groupe, titre] :
         {std::pair<const char*, const char16_t*>{"GroupBox1_caption", u"Le patrimoine "},
          {"GroupBox2_caption", u"La fiscalité "},
          {"GroupBox3_caption", u"Le social"},
          {"GroupBox5_caption", u"Les successions "},
          {"GroupBox4_caption", u"Synthèse des restructurations"}}) {
      QLabel* l = w->findChild<QLabel*>(groupe);
      ASSERT_NE(l, nullptr) << groupe;
      EXPECT_TRUE(l->isVisible()) << groupe;
      EXPECT_EQ(l->text(), QString::fromUtf16(titre));
    }
    QWidget* biens = w->findChild<QWidget*>("CBX_BIEN");
    ASSERT_NE(biens, nullptr);
    EXPECT_TRUE(biens->isVisible());
    testing::SaveScreenshot(w, "wizard_wealth_review_chapters");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) { f.LanceEtudePatrimoniale(); });
}

// Every step of the wizard fits an adviser's screen; the chapter choice
// scrolls where it is longer.
TEST_F(WizardOnScreen, EveryPageFitsTheScreen) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  Then([](QWidget* w) {
    auto* pages = Child<QStackedWidget>(w, "PAGE");
    ASSERT_NE(pages, nullptr);
    ASSERT_GE(pages->count(), 6);
    for (int i = 0; i < pages->count(); ++i) {
      pages->setCurrentIndex(i);
      const std::string page = pages->currentWidget()->objectName().toStdString();
      testing::ExpectFitsTheScreen(w, page);
      testing::SaveScreenshot(w, "wizard_page_" + std::to_string(i + 1) + "_" + page);
    }
    pages->setCurrentIndex(0);
    // The chapter choice's buttons stay whole in view, outside the area
    // that scrolls, with nothing scrolled.
    auto* zone = Child<QScrollArea>(w, "SCROLLBOX3");
    ASSERT_NE(zone, nullptr);
    QCoreApplication::processEvents();
    for (const char* name : {"ENBUT_9", "ENCARTABUTTON5", "ENBUT_1"}) {
      auto* button = Child<QPushButton>(w, name);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->isVisible()) << name;
      EXPECT_FALSE(zone->isAncestorOf(button)) << name;
      const QRect shown(button->mapTo(w, QPoint(0, 0)), button->size());
      EXPECT_TRUE(w->rect().contains(shown)) << name;
    }
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) { f.LanceEtudePatrimoniale(); });
}

TEST_F(WizardOnScreen, NotesStudyPreviewFollowsTheWizardsKeys) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  Then([](QWidget* w) {
    // A print code goes straight to the preview once its rows are collected.
    ASSERT_EQ(ShownStep(w), 1);
    auto* pages = Child<QListWidget>(w, "TREEVIEW1");
    ASSERT_GE(pages->count(), 2);
    const QImage first = ShownPage(w);
    ASSERT_FALSE(first.isNull());
    testing::SaveScreenshot(w, "wizard_preview");
    // Page Down to the last entry of the page list: its page, the notes.
    for (int i = 0; i < pages->count(); ++i) Press(w, Qt::Key_PageDown);
    EXPECT_EQ(pages->currentRow(), pages->count() - 1);
    const QImage last = ShownPage(w);
    EXPECT_NE(last, first);
    // The pad's plus: a larger page; its minus: back.
    Press(w, Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_GT(ShownPage(w).width(), last.width());
    testing::SaveScreenshot(w, "wizard_preview_notes_page");
    Press(w, Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(ShownPage(w).width(), last.width());
    // Page Up to the first entry: the first page again.
    for (int i = 0; i < pages->count(); ++i) Press(w, Qt::Key_PageUp);
    EXPECT_EQ(pages->currentRow(), 0);
    EXPECT_EQ(ShownPage(w), first);
    // Escape in a wizard opened for one print code leaves it at once.
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) {
    f.LanceImpression("IMPNOTES", "DU0000011", CalculeCleImpression(""), "", nullptr);
  });
}

// On the desktop the adviser chooses where the PDF goes, from a name that
// says whose study it is; the message gives the whole path.
TEST_F(WizardOnScreen, ThePdfGoesWhereTheAdviserChoosesInASaveDialog) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  testing::ScratchFolder dossier;
  const QString choisi = QString::fromStdString(dossier.path() + "/etude.pdf");
  QString propose, message;
  // The PDF button asks where at once: no mail page on the way.
  Then([](QWidget* w) { QTest::mouseClick(Child<QPushButton>(w, "SB_PDF"), Qt::LeftButton); });
  Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    propose = dialog->selectedFiles().value(0);
    dialog->selectFile(choisi);
    static_cast<QDialog*>(dialog)->accept();
  });
  Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    message = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  // Saved again as offered: in the folder chosen the first time, written
  // as this system writes its paths.
  QString proposeEncore, messageEncore;
  Then([](QWidget* w) {
    EXPECT_EQ(ShownStep(w), 1);  // back to the preview
    QTest::mouseClick(Child<QPushButton>(w, "SB_PDF"), Qt::LeftButton);
  });
  Then([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    proposeEncore = dialog->selectedFiles().value(0);
    static_cast<QDialog*>(dialog)->accept();
  });
  Then([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    messageEncore = box->text();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  });
  Then([](QWidget* w) {
    EXPECT_EQ(ShownStep(w), 1);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) {
    f.LanceImpression("IMPNOTES", "DU0000011", CalculeCleImpression(""), "", nullptr);
  });
  EXPECT_TRUE(proposeEncore.startsWith(QString::fromStdString(dossier.path() + "/"))) << proposeEncore.toStdString();
  EXPECT_FALSE(proposeEncore.contains('\\')) << proposeEncore.toStdString();
  EXPECT_EQ(messageEncore, QString::fromUtf16(u"Votre étude a été enregistrée : ") + proposeEncore);
  EXPECT_TRUE(propose.endsWith(".pdf")) << propose.toStdString();
  EXPECT_TRUE(propose.contains(QString::fromUtf16(u"Étude "))) << propose.toStdString();
  EXPECT_EQ(message, QString::fromUtf16(u"Votre étude a été enregistrée : ") + choisi);
  EXPECT_NE(testing::RunCommand("pdfinfo '" + choisi.toStdString() + "' 2>/dev/null").find("Pages:"),
            std::string::npos);
}

// The preview opens on the page's width within the window, and "Visualisez
// la page entière." shows all of it.
TEST_F(WizardOnScreen, PreviewOpensOnThePageWidthAndShowsTheWholePageOnAsking) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  auto viewport = [](QWidget* w) { return Child<QScrollArea>(w, "SCROLLBOX1")->viewport(); };
  Then([&viewport](QWidget* w) {
    ASSERT_EQ(ShownStep(w), 1);
    QCoreApplication::processEvents();  // the preview takes its size on screen
    testing::ExpectFitsTheScreen(w, "preview");
    const QImage page = ShownPage(w);
    ASSERT_FALSE(page.isNull());
    EXPECT_LE(page.width(), viewport(w)->width());
    EXPECT_GT(page.width(), viewport(w)->width() * 8 / 10);
    // Drawn from the left of the preview, not in a wider room.
    EXPECT_LE(Child<QLabel>(w, "ScrollBox1_page")->width(), viewport(w)->width());
    testing::SaveScreenshot(w, "wizard_preview_page_width");
    QTest::mouseClick(Child<QPushButton>(w, "SPEEDBUTTON2"), Qt::LeftButton);
  });
  Then([&viewport](QWidget* w) {
    QCoreApplication::processEvents();
    const QImage page = ShownPage(w);
    EXPECT_LE(page.width(), viewport(w)->width());
    EXPECT_LE(page.height(), viewport(w)->height());
    EXPECT_GT(page.height(), viewport(w)->height() * 8 / 10);
    testing::SaveScreenshot(w, "wizard_preview_whole_page");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) {
    f.LanceImpression("IMPNOTES", "DU0000011", CalculeCleImpression(""), "", nullptr);
  });
}

TEST_F(WizardOnScreen, PageListIsDrawnByTheWizardAndTheAboutBoxOpensFromTheToolbar) {
  WriteDossier();
  testing::ScriptedHostForTest host("");
  InstallFormFrontEnd(&front);
  Then([](QWidget* w) {
    ASSERT_EQ(ShownStep(w), 1);
    auto* pages = Child<QListWidget>(w, "TREEVIEW1");
    ASSERT_GE(pages->count(), 2);
    // The document's heading bold and larger, its pages plain.
    EXPECT_TRUE(pages->item(0)->font().bold());
    EXPECT_EQ(pages->item(0)->font().pixelSize(), 14);
    for (int i = 1; i < pages->count(); ++i) {
      EXPECT_FALSE(pages->item(i)->font().bold()) << i;
      EXPECT_EQ(pages->item(i)->font().pixelSize(), 10) << i;
      EXPECT_EQ(pages->item(i)->checkState(), Qt::Checked) << i;
    }
    Press(w, Qt::Key_PageDown);
    testing::SaveScreenshot(w, "wizard_page_list");
    QTest::mouseClick(Child<QPushButton>(w, "APROPOS1"), Qt::LeftButton);
  });
  Then([](QWidget* boite) {
    EXPECT_EQ(boite->windowTitle(), "A propos ...");
    auto* ligne = Child<QLabel>(boite, "LIGNE1");
    ASSERT_NE(ligne, nullptr);
    EXPECT_FALSE(ligne->text().isEmpty());
    testing::SaveScreenshot(boite, "about_box");
    QTest::keyClick(boite, Qt::Key_Escape);
  });
  Then([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Impression");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Run([](TForm1& f) {
    f.LanceImpression("IMPNOTES", "DU0000011", CalculeCleImpression(""), "", nullptr);
  });
}

}  // namespace
}  // namespace velmora
