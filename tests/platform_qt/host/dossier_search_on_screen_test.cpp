// The dossier search and the list of dossiers on the desktop, driven as an
// adviser drives them, against the same dossiers as a scripted run: the two
// front ends list the same rows for the same name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "platform/host/host_library.h"
#include "platform/host/qt_front_end.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"
#include "platform/text_encoding.h"
#include "platform_qt/qt_test_support.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "shell/dossiers/dossier_fixture.h"
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_search.h"
#include "shell/shell_fixture.h"
#include "simulations/realestate/own_use_property.h"

namespace velmora {
namespace {

using testing::AjouteFiche;

// Texts of the screen, whatever the sources' execution character set.
QString U(const char16_t* text) { return QString::fromUtf16(text); }

class DossierSearchOnScreen : public testing::ShellTest {
 protected:
  void SetUp() override {
    testing::EnsureOffscreenApplication();
    ShellTest::SetUp();
    std::string error;
    ASSERT_TRUE(catalogue_.LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", &error))
        << error;
    TransactionHF ensemble;
    AjouteFiche("UTILISAT", "NUMCOMMER", "01");
    AjouteFiche("CLIENT", "CODCLI", "010001001", {{4, "DUPONT"}, {6, "Jean"}, {13, "C"}});
    AjouteFiche("CLIENT", "CODCLI", "010002001", {{4, "MARTIN"}, {6, "Pierre"}, {13, "M"}});
    // Entered in small letters.
    AjouteFiche("CLIENT", "CODCLI", "010003001", {{4, "Marchand"}, {6, "Zo\xE9"}, {13, "C"}});
    ASSERT_TRUE(ensemble.Valide());
    front_ = std::make_unique<QtHostFrontEnd>();
    front_->SetWaitingHook([this](QWidget* w) {
      if (actions_.empty()) {
        ADD_FAILURE() << "the front end waits with no action left";
        QTest::keyClick(w, Qt::Key_Escape);
        return;
      }
      auto act = actions_.front();
      actions_.erase(actions_.begin());
      act(w);
    });
    host_ = std::make_unique<WindowHost>(&catalogue_, front_.get(), nullptr);
  }
  void TearDown() override {
    InstallWindowHost(nullptr);
    host_.reset();
    front_.reset();
    ShellTest::TearDown();
  }

  void Then(std::function<void(QWidget*)> act) { actions_.push_back(std::move(act)); }
  // The next window is an information box: its text is kept, OK clicked.
  void ThenInformation(QString& shown) {
    Then([&shown](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr) << w->objectName().toStdString();
      EXPECT_EQ(box->objectName(), "INFO");
      shown = box->text();
      QTest::mouseClick(box->findChild<QPushButton*>("ok"), Qt::LeftButton);
    });
  }
  // Opens a dossier by a search, through the actions given; every action is
  // taken. The current dossier after it.
  std::string OpenBySearch() {
    std::string code = CodeDossierCourant;
    OuvreDossierClient(code, true);
    InstallWindowHost(nullptr);
    EXPECT_EQ(code, CodeDossierCourant);
    EXPECT_TRUE(actions_.empty());
    actions_.clear();
    return code;
  }

  // The names a scripted run lists for the text typed.
  static std::vector<QString> ScriptedList(const std::string& typed) {
    testing::ScriptedHostForTest hote("window CHERCHCL\n set NOM = " + typed +
                                      "\n key TF0\nwindow LSTCLI2\n key ESC\n");
    std::string code, reponse;
    RechercheDossierClient(code, reponse, "");
    std::vector<QString> names;
    const std::string add = "LISTE,AJOUTE,TABLECLI=";
    for (const std::string& c : hote.Commands())
      if (c.rfind(add, 0) == 0)
        names.push_back(QString::fromStdString(
            Cp1252ToUtf8(c.substr(add.size(), c.find("\\t") - add.size()))));
    return names;
  }

  static std::vector<QString> Listed(QWidget* w) {
    std::vector<QString> names;
    auto* table = w->findChild<QTableWidget*>("TABLECLI");
    EXPECT_NE(table, nullptr);
    for (int r = 0; table && r < table->rowCount(); ++r) names.push_back(table->item(r, 0)->text());
    return names;
  }

  // Types the name in the search and presses Enter.
  static void Search(QWidget* w, const QString& typed) {
    EXPECT_EQ(w->objectName(), "CHERCHCL");
    auto* name = w->findChild<QLineEdit*>("NOM");
    ASSERT_NE(name, nullptr);
    name->setFocus();
    QTest::keyClicks(name, typed);
    QTest::keyClick(name, Qt::Key_Return);
  }

  WindowCatalogue catalogue_;
  std::unique_ptr<QtHostFrontEnd> front_;
  std::unique_ptr<WindowHost> host_;
  std::vector<std::function<void(QWidget*)>> actions_;
};

TEST_F(DossierSearchOnScreen, APartialNameListsWhatAScriptedRunListsWhateverItsCase) {
  struct Cas {
    const char* typed;
    std::vector<QString> listed;
  };
  const Cas cas[] = {
      {"mar", {U(u"MARCHAND Zoé"), U(u"MARTIN Pierre")}},
      {"MAR", {U(u"MARCHAND Zoé"), U(u"MARTIN Pierre")}},
      {"martin", {U(u"MARTIN Pierre")}},
      {"", {U(u"DUPONT Jean"), U(u"MARCHAND Zoé"), U(u"MARTIN Pierre")}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(ScriptedList(c.typed), c.listed);
    InstallWindowHost(host_.get());
    std::vector<QString> listed;
    Then([&](QWidget* w) { Search(w, QString::fromUtf8(c.typed)); });
    Then([&](QWidget* w) {
      EXPECT_EQ(w->objectName(), "LSTCLI2");
      listed = Listed(w);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    std::string code, reponse;
    RechercheDossierClient(code, reponse, "");
    InstallWindowHost(nullptr);
    EXPECT_EQ(listed, c.listed);
    EXPECT_EQ(reponse, "ESC");
    EXPECT_TRUE(actions_.empty());
  }
}

TEST_F(DossierSearchOnScreen, AllDossiersListsThemAllAndTheChosenOneOpens) {
  InstallWindowHost(host_.get());
  Then([](QWidget* w) { Search(w, "xyz"); });
  Then([](QWidget* w) {
    EXPECT_TRUE(Listed(w).empty());
    auto* all = w->findChild<QPushButton*>("_TOUS");
    ASSERT_NE(all, nullptr);
    EXPECT_TRUE(all->isVisible());
    QTest::mouseClick(all, Qt::LeftButton);
  });
  Then([](QWidget* w) {
    EXPECT_EQ(Listed(w), (std::vector<QString>{U(u"DUPONT Jean"), U(u"MARCHAND Zoé"),
                                               U(u"MARTIN Pierre")}));
    auto* table = w->findChild<QTableWidget*>("TABLECLI");
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(table->hasFocus());  // the arrows go to the rows listed
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Down);
    QTest::mouseClick(w->findChild<QPushButton*>("answer_RET"), Qt::LeftButton);
  });
  std::string code, reponse;
  RechercheDossierClient(code, reponse, "");
  EXPECT_EQ(code, "010002001");
  EXPECT_EQ(reponse, "RET");
  EXPECT_TRUE(actions_.empty());
}

// Escaping the identity window of a dossier only looked at, by the key or by
// "Abandonner", leaves it unopened and says so, naming the dossier still open.
TEST_F(DossierSearchOnScreen, EscapingTheIdentityWindowSaysTheDossierIsNotOpened) {
  struct Cas {
    const char* avant;  // the dossier open before
    bool bouton;        // "Abandonner" rather than Escape
    const char16_t* message;
  };
  const Cas cas[] = {
      {"", false,
       u"Le dossier de Jean DUPONT n'est pas ouvert : il s'ouvre quand sa fiche d'identité est "
       u"validée. Aucun dossier n'est ouvert."},
      {"010002001", true,
       u"Le dossier de Jean DUPONT n'est pas ouvert : il s'ouvre quand sa fiche d'identité est "
       u"validée. Le dossier de Pierre MARTIN reste ouvert."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    CodeDossierCourant = c.avant;
    InstallWindowHost(host_.get());
    QString shown;
    Then([](QWidget* w) { Search(w, "dupont"); });
    Then([](QWidget* w) {
      EXPECT_EQ(Listed(w), std::vector<QString>{U(u"DUPONT Jean")});
      QTest::mouseClick(w->findChild<QPushButton*>("answer_RET"), Qt::LeftButton);
    });
    Then([&c](QWidget* w) {
      ASSERT_EQ(w->objectName(), "CLIENTIM");
      auto* nom = w->findChild<QLineEdit*>("NOM");
      ASSERT_NE(nom, nullptr);
      EXPECT_EQ(nom->text(), "DUPONT");
      if (c.bouton)
        QTest::mouseClick(w->findChild<QPushButton*>("answer_ESC"), Qt::LeftButton);
      else
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ThenInformation(shown);
    EXPECT_EQ(OpenBySearch(), c.avant);
    EXPECT_EQ(shown, U(c.message));
  }
}

// Escaping the choice of a dossier's simulation, by the key or by
// "Abandonner", leaves no dossier open, as a scripted run does, and the
// adviser is told which dossier was closed. The real assets' row carries the
// dossier's situation date, without a time.
TEST_F(DossierSearchOnScreen, EscapingTheChoiceOfSimulationSaysWhichDossierIsClosed) {
  {
    TransactionHF ensemble;
    AjouteFiche("SIMULPAT", "CODSIM", "010001001010009001", {{4, "20240315"}, {5, "1030"}});
    AjouteFiche("CLIPART", "CODCLI", "010001001", {{53, "20241231"}});
    ASSERT_TRUE(ensemble.Valide());
  }
  struct Cas {
    const char* avant;
    bool bouton;
    const char16_t* message;
  };
  const Cas cas[] = {
      {"", false,
       u"Le dossier de Jean DUPONT n'est pas ouvert : le choix de son patrimoine a été abandonné. "
       u"Aucun dossier n'est ouvert."},
      {"010002001", true,
       u"Le dossier de Jean DUPONT n'est pas ouvert : le choix de son patrimoine a été abandonné. "
       u"Le dossier de Pierre MARTIN est fermé. Aucun dossier n'est ouvert."},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.avant);
    CodeDossierCourant = c.avant;
    InstallWindowHost(host_.get());
    QString shown;
    Then([](QWidget* w) { Search(w, "dupont"); });
    Then([](QWidget* w) { QTest::mouseClick(w->findChild<QPushButton*>("answer_RET"), Qt::LeftButton); });
    Then([&c](QWidget* w) {
      ASSERT_EQ(w->objectName(), "LSTSIMUL");
      auto* table = w->findChild<QTableWidget*>("TABLEVISION");
      ASSERT_NE(table, nullptr);
      ASSERT_GE(table->rowCount(), 1);
      EXPECT_EQ(table->item(0, 0)->text(), "31-12-2024");
      EXPECT_EQ(table->item(0, 1)->text(), "");
      EXPECT_EQ(table->item(0, 2)->text(), "PATRIMOINE REEL");
      if (c.bouton)
        QTest::mouseClick(w->findChild<QPushButton*>("answer_ESC"), Qt::LeftButton);
      else
        QTest::keyClick(w, Qt::Key_Escape);
    });
    ThenInformation(shown);
    EXPECT_EQ(OpenBySearch(), "");
    EXPECT_EQ(shown, U(c.message));
  }
}

// A value of the dossier's record that no reader of it takes (a home worth
// -300 000) is refused on screen as it is typed, the box naming the field;
// the window stays open on it and the record keeps its value.
TEST_F(DossierSearchOnScreen, AValueTheDossiersRulesRefuseIsRefusedOnScreenByItsField) {
  {
    TransactionHF ensemble;
    HRaz("IMMOBUSA");
    for (auto [item, texte] : {std::pair{1, std::string("010002001")}, std::pair{2, std::string("01002")},
                               std::pair{3, std::string("001")}, std::pair{5, std::string("Maison")}})
      EcritTexteItemHF("IMMOBUSA", item, texte);
    EcritReelItemHF("IMMOBUSA", 4, 300000);
    HAjoute("IMMOBUSA");
    ASSERT_TRUE(ensemble.Valide());
  }
  InstallWindowHost(host_.get());
  QString refused, kept;
  Then([](QWidget* w) {
    EXPECT_EQ(w->objectName(), "SAIIMUSA");
    auto* value = w->findChild<QLineEdit*>("MONTANT");
    ASSERT_NE(value, nullptr);
    value->clear();
    QTest::keyClicks(value, "-300000");
    QTest::mouseClick(w->findChild<QPushButton*>("answer_TF0"), Qt::LeftButton);
  });
  Then([&refused](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr) << w->objectName().toStdString();
    EXPECT_EQ(box->objectName(), "ERREUR");
    refused = box->text();
    testing::SaveScreenshot(w, "dossier_rule_refused");
    QTest::mouseClick(box->findChild<QPushButton*>("ok"), Qt::LeftButton);
  });
  Then([&kept](QWidget* w) {
    EXPECT_EQ(w->objectName(), "SAIIMUSA");
    kept = w->findChild<QLineEdit*>("MONTANT")->text();
    QTest::mouseClick(w->findChild<QPushButton*>("answer_ESC"), Qt::LeftButton);
  });
  std::string cle = "01000200101002001";
  ModifieImmobilierUsage(cle);
  InstallWindowHost(nullptr);
  EXPECT_EQ(refused, U(u"La valeur « -300000 » saisie pour « Valeur actuelle » doit être comprise "
                       u"entre 0 et 1000000000000."));
  EXPECT_TRUE(kept.startsWith('-')) << kept.toStdString();  // left for the adviser to mend
  EXPECT_TRUE(actions_.empty());
  ASSERT_TRUE(LitEnregistrementExact("IMMOBUSA", "CODCLEF", cle));
  EXPECT_FLOAT_EQ(ReelItemHF("IMMOBUSA", 4), 300000);
}

}  // namespace
}  // namespace velmora
