#include "platform/host/qt_front_end.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/exchange_record.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"
#include "platform_qt/qt_test_support.h"

namespace velmora {
namespace {

// The catalogue text is UTF-8, as the .win files are.
const char* kCliente =
    "title   Fiche client\n"
    "field   NOM        text\n"
    "field   DATENAIS   date\n"
    "field   MARIE      switch\n"
    "field   LIBELLE    label\n"
    "field   MONTANT    number\n"
    "field   NOTES      memo\n"
    "field   JAUGE      gauge\n"
    "table   TABLE1     LIBEL MONTANTS\n"
    "list    LSTTMI\n"
    "answer  RET  Valider\n"
    "answer  TF0  Enregistrer\n"
    "answer  ESC  Abandonner\n";

// Types text as key presses carrying their characters (accents included).
void Type(QWidget* widget, const QString& text) {
  for (QChar c : text)
    QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

// A click on a box's square, where the user clicks it.
void TickBox(QCheckBox* box) {
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(6, box->height() / 2));
}

void LoadShipped(WindowCatalogue* shipped) {
  std::string error;
  ASSERT_TRUE(shipped->LoadFolder(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", &error))
      << error;
}

class QtHost : public ::testing::Test {
 protected:
  // The application comes before the front end, which listens to it.
  struct Application {
    Application() { testing::EnsureOffscreenApplication(); }
  };

  void SetUp() override {
    WindowDescription d;
    std::string error;
    ASSERT_TRUE(WindowCatalogue::Parse("CLIENTE", kCliente, &d, &error)) << error;
    catalogue_.Add(d);
    front_.SetLog([this](const std::string& line) { log_.push_back(line); });
    front_.SetWaitingHook([this](QWidget* w) {
      ++waits_;
      if (!actions_.empty()) {
        auto act = actions_.front();
        actions_.erase(actions_.begin());
        act(w);
      } else {
        ADD_FAILURE() << "the front end waits with no action left";
        QTest::keyClick(w, Qt::Key_Escape);
      }
    });
  }

  // What the user does at the next waits, one action a wait.
  void Then(std::function<void(QWidget*)> act) { actions_.push_back(std::move(act)); }
  void Send(const std::string& command) { host_.Execute(record_, command.c_str()); }
  std::string Text() const {
    return exchange::ReadText(record_, exchange::kTextResult, exchange::kTextResultLength);
  }
  std::string Answer() const {
    return exchange::ReadText(record_, exchange::kAnswerCode, exchange::kAnswerCodeLength);
  }
  std::string Current() const {
    return exchange::ReadText(record_, exchange::kCurrentField, exchange::kCurrentFieldLength);
  }
  QWidget* Top() { return host_.Top() ? front_.WidgetOf(*host_.Top()) : nullptr; }
  template <typename T>
  static T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
  static void Click(QWidget* w, const char* button) {
    if (auto* b = Child<QPushButton>(w, button)) QTest::mouseClick(b, Qt::LeftButton);
  }

  Application application_;
  WindowCatalogue catalogue_;
  QtHostFrontEnd front_;
  WindowHost host_{&catalogue_, &front_, nullptr};
  uint8_t record_[exchange::kSize] = {};
  std::vector<std::function<void(QWidget*)>> actions_;
  std::vector<std::string> log_;
  int waits_ = 0;
};

TEST_F(QtHost, WindowIsDrawnFromTheCatalogueWithTheProgramsValues) {
  Send("OUVRE,CLIENTE.WDW");
  Send("AFFICHE,NOM=Dupré");
  Send("AFFICHE,LIBELLE=Situation au 31/12");
  Send("AFFICHE,MARIE=1");
  Send("TABLE,AJOUTE,TABLE1=Loyer\t1200");
  Send("TABLE,AJOUTE,TABLE1=Salaire\t3000");
  Send("LISTE,AJOUTE,LSTTMI=0 %");
  Send("LISTE,AJOUTE,LSTTMI=11 %");
  Then([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), "Fiche client");
    EXPECT_EQ(Child<QLineEdit>(w, "NOM")->text(), QString::fromUtf16(u"Dupré"));
    EXPECT_EQ(Child<QLabel>(w, "LIBELLE")->text(), "Situation au 31/12");
    EXPECT_TRUE(Child<QCheckBox>(w, "MARIE")->isChecked());
    EXPECT_NE(w->findChild<QPlainTextEdit*>("NOTES"), nullptr);
    EXPECT_NE(w->findChild<QProgressBar*>("JAUGE"), nullptr);
    auto* table = Child<QTableWidget>(w, "TABLE1");
    EXPECT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "MONTANTS");
    EXPECT_EQ(table->item(1, 1)->text(), "3000");
    EXPECT_EQ(Child<QListWidget>(w, "LSTTMI")->count(), 2);
    EXPECT_EQ(Child<QPushButton>(w, "answer_TF0")->text(), "Enregistrer");
    testing::SaveScreenshot(w, "fiche_client");
    Click(w, "answer_ESC");
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  EXPECT_EQ(waits_, 1);
}

TEST_F(QtHost, TypingSelectingAndAButtonReachTheBridge) {
  Send("OUVRE,CLIENTE");
  Send("TABLE,AJOUTE,TABLE1=Loyer\t1200");
  Send("TABLE,AJOUTE,TABLE1=Salaire\t3000");
  Send("LISTE,AJOUTE,LSTTMI=0 %");
  Send("LISTE,AJOUTE,LSTTMI=11 %");
  Then([](QWidget* w) {
    auto* nom = Child<QLineEdit>(w, "NOM");
    nom->setFocus();
    Type(nom, QString::fromUtf16(u"Héloïse"));
    auto* marie = Child<QCheckBox>(w, "MARIE");
    QTest::mouseClick(marie, Qt::LeftButton, {}, QPoint(8, marie->height() / 2));
    QTest::keyClicks(Child<QPlainTextEdit>(w, "NOTES"), "ligne");
    Child<QTableWidget>(w, "TABLE1")->setCurrentCell(1, 0);
    Child<QListWidget>(w, "LSTTMI")->setCurrentRow(1);
    auto* date = Child<QLineEdit>(w, "DATENAIS");
    date->setFocus();
    QTest::keyClicks(date, "02/03/1960");
    Click(w, "answer_TF0");
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "TF0");
  EXPECT_EQ(Current(), "DATENAIS");
  const std::pair<const char*, const char*> expected[] = {
      {"ECRAN,RECUPERE,NOM", "H\xE9lo\xEFse"},  // Windows-1252 for the program
      {"ECRAN,RECUPERE,DATENAIS", "19600302"},  // typed JJ/MM/AAAA, kept AAAAMMJJ
      {"ECRAN,RECUPERE,MARIE", "1"},
      {"ECRAN,RECUPERE,NOTES", "ligne"},
      {"ECRAN,RECUPERE,TABLE1", "Salaire\t3000"},
      {"LISTE,SELECT,?,LSTTMI", "11 %"},
  };
  for (const auto& [command, text] : expected) {
    Send(command);
    EXPECT_EQ(Text(), text) << command;
  }
  Send("TABLE,SELECT,?,TABLE1");
  EXPECT_EQ(host_.ValeurRetour(), 2);
}

TEST_F(QtHost, DatesShowAsDayMonthYearAndComeBackAsTheProgramKeepsThem) {
  struct Case {
    const char* set;    // by the program
    const char* shown;  // on screen
    const char* typed;  // by the user over it; null: left alone
    const char* back;   // to the program
  };
  const Case cases[] = {
      {"19750312", "12/03/1975", nullptr, "19750312"},
      {"19750312", "12/03/1975", "2/3/1960", "19600302"},
      {"", "", "02031960", "19600302"},
      {"", "", "31/02", "31/02"},  // not a date: as typed, for the program's checks
      {"750312", "750312", nullptr, "750312"},
  };
  Send("OUVRE,CLIENTE");
  for (const Case& c : cases) {
    Send(std::string("AFFICHE,DATENAIS=") + c.set);
    Then([&c](QWidget* w) {
      auto* date = Child<QLineEdit>(w, "DATENAIS");
      EXPECT_EQ(date->text().toStdString(), c.shown) << c.set;
      if (c.typed) {
        date->clear();
        QTest::keyClicks(date, c.typed);
      }
      QTest::keyClick(date, Qt::Key_Return);
    });
    Send("ECRAN,SAISIE");
    Send("ECRAN,RECUPERE,DATENAIS");
    EXPECT_EQ(Text(), c.back) << c.set << " " << (c.typed ? c.typed : "");
  }
}

TEST_F(QtHost, KeysEndTheEntryWithTheirCodes) {
  struct Case {
    Qt::Key key;
    const char* code;
  };
  const Case cases[] = {
      {Qt::Key_Return, "RET"}, {Qt::Key_Enter, "RET"}, {Qt::Key_Escape, "ESC"},
      {Qt::Key_F1, "TF1"},     {Qt::Key_F5, "TF5"},    {Qt::Key_F10, "TF0"},
  };
  Send("OUVRE,CLIENTE");
  for (const Case& c : cases) {
    // Typed in a one-line field: the key goes up to the window.
    Then([&c](QWidget* w) { QTest::keyClick(Child<QLineEdit>(w, "NOM"), c.key); });
    Send("ECRAN,SAISIE");
    EXPECT_EQ(Answer(), c.code) << c.code;
  }
  // Enter in a long text is a new line; the entry goes on until Escape.
  Then([](QWidget* w) {
    auto* notes = Child<QPlainTextEdit>(w, "NOTES");
    QTest::keyClicks(notes, "a");
    QTest::keyClick(notes, Qt::Key_Return);
    QTest::keyClicks(notes, "b");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  Send("ECRAN,RECUPERE,NOTES");
  EXPECT_EQ(Text().substr(0, 1), "a");
  EXPECT_NE(std::string(host_.LongText(exchange::ReadHandle(record_))).find('b'), std::string::npos);
}

// A window's default answer: Enter typed in its field gives it, as a click
// on its button would.
TEST_F(QtHost, EnterGivesTheWindowsDefaultAnswer) {
  WindowDescription d;
  std::string error;
  ASSERT_TRUE(WindowCatalogue::Parse("CHERCHE",
                                     "title Recherche\nfield NOM text &Nom\n"
                                     "answer TF0 Rechercher\nanswer ESC Abandonner\nenter TF0\n",
                                     &d, &error))
      << error;
  catalogue_.Add(d);
  Send("OUVRE,CHERCHE");
  Then([](QWidget* w) {
    Type(Child<QLineEdit>(w, "NOM"), "mar");
    QTest::keyClick(Child<QLineEdit>(w, "NOM"), Qt::Key_Return);
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "TF0");
  Send("ECRAN,RECUPERE,NOM");
  EXPECT_EQ(Text(), "mar");
  Send("FERME");
}

// Windows open in the middle of the screen, whatever their number.
TEST_F(QtHost, WindowsOpenInTheMiddleOfTheScreen) {
  for (int n = 0; n < 2; ++n) {
    Send("OUVRE,CLIENTE");
    Then([](QWidget* w) {
      const QRect frame = w->geometry();
      const QPoint centre(testing::kScreenWidth / 2, (testing::kScreenHeight - 40) / 2);
      EXPECT_LE(std::abs(frame.center().x() - centre.x()), 2);
      EXPECT_LE(std::abs(frame.center().y() - centre.y()), 2);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    Send("ECRAN,SAISIE");
  }
  Send("FERME");
  Send("FERME");
}

// A window taken away from outside (hidden, or its desktop window
// destroyed) ends its entry as Escape; waited on again, it is drawn anew.
TEST_F(QtHost, AWindowThatGoesAwayFromOutsideIsLeftAsByEscape) {
  for (const testing::WindowTakenAway& c : testing::WaysAWindowIsTakenAway()) {
    SCOPED_TRACE(c.how);
    Send("OUVRE,CLIENTE");
    QWidget* premiere = nullptr;
    Then([&](QWidget* w) {
      premiere = w;
      Type(Child<QLineEdit>(w, "NOM"), "Durand");
      c.take(w);
    });
    Send("ECRAN,SAISIE");
    EXPECT_EQ(Answer(), "ESC");
    Send("ECRAN,RECUPERE,NOM");
    EXPECT_EQ(Text(), "Durand");
    Then([&](QWidget* w) {
      EXPECT_NE(w, premiere);
      EXPECT_TRUE(w->isVisible());
      EXPECT_TRUE(w->isEnabled());
      EXPECT_EQ(Child<QLineEdit>(w, "NOM")->text(), "Durand");
      Click(w, "answer_RET");
    });
    Send("ECRAN,SAISIE");
    EXPECT_EQ(Answer(), "RET");
    Send("FERME");
  }
}

// The rental studies' list keeps each study's key for the program, out of
// the adviser's sight.
TEST_F(QtHost, AStudysKeyIsNeverShownYetComesBackWithTheChosenRow) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  send("OUVRE,LSTVELMO.WDW");
  send("LISTE,AJOUTE,TABLE1=Studio Lyon\tPinel\t9 ans\t150000\tVELMOR00        010000013001");
  Then([](QWidget* w) {
    auto* table = Child<QTableWidget>(w, "TABLE1");
    ASSERT_NE(table, nullptr);
    for (int c = 0; c < table->columnCount(); ++c) {
      if (table->isColumnHidden(c)) continue;
      EXPECT_FALSE(table->item(0, c)->text().contains("VELMOR00")) << c;
    }
    testing::ExpectCaptionedColumns(w, "LSTVELMO");
    table->setCurrentCell(0, 0);
    Click(w, "answer_RET");
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "RET");
  send("ECRAN,RECUPERE,CLEFRETOUR");
  EXPECT_EQ(Text(), "VELMOR00        010000013001");
  send("FERME");
}

TEST_F(QtHost, SelectionStatesHideGreyAndLockControls) {
  Send("OUVRE,CLIENTE");
  Send("AFFICHE,MONTANT=100");
  Send("ECRAN,SELECTION,I,NOTES");
  Send("ECRAN,SELECTION,G,DATENAIS");
  Send("ECRAN,SELECTION,-,MONTANT");
  Send("ECRAN,SELECTION,G,LSTTMI");
  Then([](QWidget* w) {
    EXPECT_FALSE(Child<QPlainTextEdit>(w, "NOTES")->isVisible());
    EXPECT_FALSE(Child<QLineEdit>(w, "DATENAIS")->isEnabled());
    auto* montant = Child<QLineEdit>(w, "MONTANT");
    EXPECT_TRUE(montant->isReadOnly());
    QTest::keyClicks(montant, "999");  // refused by the read-only field
    EXPECT_FALSE(Child<QListWidget>(w, "LSTTMI")->isEnabled());
    EXPECT_TRUE(Child<QLineEdit>(w, "NOM")->isEnabled());
    QTest::keyClick(w, Qt::Key_Return);
  });
  Send("ECRAN,SAISIE");
  Send("ECRAN,RECUPERE,MONTANT");
  EXPECT_EQ(Text(), "100");

  // The states change between entries; "*" sets every control at once.
  Send("ECRAN,SELECTION,+,NOTES");
  Send("ECRAN,SELECTION,+,DATENAIS");
  Then([](QWidget* w) {
    EXPECT_TRUE(Child<QPlainTextEdit>(w, "NOTES")->isVisible());
    EXPECT_TRUE(Child<QLineEdit>(w, "DATENAIS")->isEnabled());
    QTest::keyClick(w, Qt::Key_Return);
  });
  Send("ECRAN,SAISIE");
  Send("ECRAN,SELECTION,G,*");
  Then([](QWidget* w) {
    EXPECT_FALSE(Child<QLineEdit>(w, "NOM")->isEnabled());
    EXPECT_FALSE(Child<QTableWidget>(w, "TABLE1")->isEnabled());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Send("ECRAN,SAISIE");
}

// The names of the controls that Tab reaches from the window's focused one
// on, as many as asked.
std::vector<std::string> TabChain(QWidget* window, int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    QWidget* now = window->focusWidget();
    if (!now) break;
    QTest::keyClick(now, Qt::Key_Tab);
    now = window->focusWidget();
    while (now && now != window && now->objectName().isEmpty()) now = now->parentWidget();
    names.push_back(now ? now->objectName().toStdString() : "");
  }
  return names;
}

TEST_F(QtHost, TabFollowsTheFieldsThenTheTablesAndListsThenTheButtons) {
  Send("OUVRE,CLIENTE");
  Send("ECRAN,SELECTION,G,MONTANT");  // a greyed field is passed over
  Send("ECRAN,PREMIER,NOM");
  Then([](QWidget* w) {
    EXPECT_EQ(w->focusWidget(), Child<QLineEdit>(w, "NOM"));
    const std::vector<std::string> expected = {"DATENAIS", "MARIE",      "NOTES",
                                               "TABLE1",   "LSTTMI",     "answer_RET",
                                               "answer_TF0", "answer_ESC", "NOM"};
    EXPECT_EQ(TabChain(w, static_cast<int>(expected.size())), expected);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Send("ECRAN,SAISIE");

  // A window missing from the catalogue: the fields the program set come
  // before its table and the standard buttons, though drawn after them.
  Send("OUVRE,INCONNUE");
  Send("AFFICHE,CODE=1");
  Send("AFFICHE,VILLE=Lyon");
  Send("TABLE,AJOUTE,TABLEAU=a\tb");
  Send("ECRAN,PREMIER,CODE");
  Then([](QWidget* w) {
    const std::vector<std::string> expected = {"VILLE", "TABLEAU", "answer_RET", "answer_ESC",
                                               "answer_TF1", "CODE"};
    EXPECT_EQ(TabChain(w, static_cast<int>(expected.size())), expected);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
}

TEST_F(QtHost, EditedTableCellsComeBackToTheProgram) {
  Send("OUVRE,CLIENTE");
  Send("TABLE,AJOUTE,TABLE1=Loyer\t1200");
  Then([](QWidget* w) {
    auto* table = Child<QTableWidget>(w, "TABLE1");
    table->item(0, 1)->setText("1350");
    QTest::keyClick(w, Qt::Key_Return);
  });
  Send("ECRAN,SAISIE");
  Send("ECRAN,RECUPERE,TABLE1,2,1");
  EXPECT_EQ(Text(), "1350");
  Send("ECRAN,RECUPERE,LIBEL,1");
  EXPECT_EQ(Text(), "Loyer");
}

TEST_F(QtHost, WindowMissingFromTheCatalogueIsUsableAndLogged) {
  Send("OUVRE,INCONNUE.WDW");
  ASSERT_EQ(log_.size(), 1u);
  EXPECT_NE(log_[0].find("INCONNUE"), std::string::npos);
  Send("WINDOWS,TCOURANT,Fenêtre de secours");
  Send("AFFICHE,CODE=0042");
  Send("TABLE,AJOUTE,TABLEAU=a\tb\tc");
  Then([](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QString::fromUtf16(u"Fenêtre de secours"));
    auto* code = Child<QLineEdit>(w, "CODE");
    EXPECT_EQ(code->text(), "0042");
    code->clear();
    QTest::keyClicks(code, "0043");
    EXPECT_EQ(Child<QTableWidget>(w, "TABLEAU")->columnCount(), 3);
    for (const char* b : {"answer_RET", "answer_ESC", "answer_TF1"})
      EXPECT_NE(w->findChild<QPushButton*>(b), nullptr) << b;
    testing::SaveScreenshot(w, "missing_window");
    Click(w, "answer_RET");
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "RET");
  Send("ECRAN,RECUPERE,CODE");
  EXPECT_EQ(Text(), "0043");
}

TEST_F(QtHost, MessagesAndQuestionsAreBoxes) {
  Send("OUVRE,CLIENTE");
  std::string seen;
  Then([&seen](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    seen = box->objectName().toStdString() + ":" + box->text().toStdString();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    Click(w, "ok");
  });
  Send("ERREUR,Date erronée");
  EXPECT_EQ(seen, "ERREUR:Date erron\xC3\xA9" "e");  // UTF-8 on screen
  Then([](QWidget* w) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(w)->icon(), QMessageBox::Information);
    QTest::keyClick(w, Qt::Key_Return);
  });
  Send("INFO,Dossier enregistré");

  struct Case {
    std::function<void(QWidget*)> answer;
    int expected;
  };
  const Case cases[] = {
      {[](QWidget* w) { Click(w, "yes"); }, 1},
      {[](QWidget* w) { Click(w, "no"); }, 0},
      {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }, 0},
      {[](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); }, 1},  // "Oui" is the default
  };
  for (const Case& c : cases) {
    Then(c.answer);
    Send("OUINON,Désirez-vous quitter ?");
    EXPECT_EQ(host_.ValeurRetour(), c.expected);
  }
  EXPECT_EQ(waits_, 6);
}

TEST_F(QtHost, GaugeFollowsTheProgramAtEachMultitask) {
  Send("OUVRE,CLIENTE");
  QPointer<QWidget> window = Top();
  ASSERT_TRUE(window);
  auto* gauge = Child<QProgressBar>(window, "JAUGE");
  const std::pair<const char*, int> steps[] = {{"40", 40}, {"100", 100}, {"250", 100}, {"x", 0}};
  for (const auto& [value, shown] : steps) {
    Send(std::string("AFFICHE,JAUGE=") + value);
    Send("MULTITACHE,-1");
    EXPECT_EQ(gauge->value(), shown) << value;
  }
  // The program closes its windows; the desktop window goes with it.
  Send("FERME");
  EXPECT_FALSE(window);
  EXPECT_EQ(waits_, 0);
}

// A wait message is not held on screen by a pause: the program closes it at
// once and the desktop keeps it shown until the next window takes its place.
TEST_F(QtHost, AClosedMessageWindowStaysUntilTheNextWindow) {
  WindowDescription d;
  std::string error;
  ASSERT_TRUE(WindowCatalogue::Parse("PATIENCE", "title Veuillez patienter\nfield MESSAGE1 label\n",
                                     &d, &error))
      << error;
  catalogue_.Add(d);
  Send("OUVRE,PATIENCE");
  QPointer<QWidget> message = Top();
  ASSERT_TRUE(message);
  Send("AFFICHE,MESSAGE1=CALCUL EN COURS");
  Send("MULTITACHE,-1");
  Send("FERME");
  ASSERT_TRUE(message);
  EXPECT_TRUE(message->isVisible());
  EXPECT_EQ(Child<QLabel>(message, "MESSAGE1")->text(), "CALCUL EN COURS");
  Send("OUVRE,CLIENTE");
  EXPECT_FALSE(message);
  Send("FERME");
  EXPECT_EQ(waits_, 0);
}

TEST_F(QtHost, TablesAndListsFollowTheirRowsAtEachMultitask) {
  Send("OUVRE,CLIENTE");
  auto* table = Child<QTableWidget>(Top(), "TABLE1");
  auto* list = Child<QListWidget>(Top(), "LSTTMI");
  auto rows = [table] {
    std::vector<std::string> out;
    for (int r = 0; r < table->rowCount(); ++r)
      out.push_back(table->item(r, 0)->text().toStdString() + "|" +
                    table->item(r, 1)->text().toStdString());
    return out;
  };
  struct Step {
    const char* command;
    std::vector<std::string> table;
    int list_count;
  };
  const Step steps[] = {
      {"TABLE,AJOUTE,TABLE1=Loyer\t1200", {"Loyer|1200"}, 0},
      {"TABLE,AJOUTE,TABLE1=Salaire\t3000", {"Loyer|1200", "Salaire|3000"}, 0},
      {"Exécute(\"NouveauTableModifieLigne\", \"TABLE1\", \"1\", \"Loyer\t1300\")",
       {"Loyer|1300", "Salaire|3000"}, 0},
      {"TABLE,SUPPRIME,TABLE1,1", {"Salaire|3000"}, 0},
      {"LISTE,AJOUTE,LSTTMI=30 %", {"Salaire|3000"}, 1},
      {"TABLE,SUPPRIME,TABLE1,*", {}, 1},
      {"LISTE,SUPPRIME,LSTTMI", {}, 0},
  };
  for (const Step& step : steps) {
    Send(step.command);
    Send("MULTITACHE,-1");
    EXPECT_EQ(rows(), step.table) << step.command;
    EXPECT_EQ(list->count(), step.list_count) << step.command;
  }
}

TEST_F(QtHost, OnlyTheWindowOnTopTakesInput) {
  Send("OUVRE,CLIENTE");
  QPointer<QWidget> below = Top();
  Send("OUVRE,CLIENTE");
  Then([&below](QWidget* w) {
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(below->isEnabled());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Send("ECRAN,SAISIE");
  Send("FERME");
  Then([&below](QWidget* w) {
    EXPECT_EQ(w, below.data());
    EXPECT_TRUE(w->isEnabled());
    QTest::keyClick(w, Qt::Key_Return);
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "RET");
  Send("FERME");
  EXPECT_FALSE(below);
}

TEST_F(QtHost, EveryWindowOfTheShippedCatalogueIsDrawnWithItsButtons) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  ASSERT_GT(shipped.size(), 0u);
  WindowHost host(&shipped, &front_, nullptr);
  int drawn = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) +
                                                               "/resources/windows")) {
    if (entry.path().extension() != ".win") continue;
    const std::string name = UpperAscii(entry.path().stem().string());
    const WindowDescription* d = shipped.Find(name);
    ASSERT_NE(d, nullptr) << name;
    host.Execute(record_, ("OUVRE," + name + ".WDW").c_str());
    Then([d, name](QWidget* w) {
      for (const CatalogueAnswer& a : d->answers)
        EXPECT_EQ(w->findChild<QPushButton*>(QString::fromStdString("answer_" + a.code)) != nullptr,
                  !a.label.empty())
            << name << " " << a.code;
      testing::ExpectFitsTheScreen(w, name);
      testing::ExpectCaptionedColumns(w, name);
      testing::SaveScreenshot(w, "catalogue_" + name);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    host.Execute(record_, "ECRAN,SAISIE");
    host.Execute(record_, "FERME");
    ++drawn;
  }
  EXPECT_EQ(drawn, static_cast<int>(shipped.size()));
  EXPECT_TRUE(log_.empty());  // none missing from the catalogue
}

// The notice reads as a text of its own, and once accepted it leaves the
// screen to the menu, though the program closes it only at its end.
TEST_F(QtHost, NoticeShowsItsWordingAndLeavesTheScreenOnceAccepted) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  send("OUVRE,AFFRGPD");
  QPointer<QWidget> notice = front_.WidgetOf(*host.Top());
  Then([](QWidget* w) {
    auto* texte = Child<QLabel>(w, "TEXTE");
    ASSERT_NE(texte, nullptr);
    EXPECT_TRUE(texte->isVisible());
    EXPECT_GT(texte->text().size(), 200);
    EXPECT_TRUE(texte->text().contains(QString::fromUtf16(u"données")));
    testing::ExpectFitsTheScreen(w, "AFFRGPD");
    testing::SaveScreenshot(w, "notice");
    TickBox(Child<QCheckBox>(w, "INT_INTERRUPTEUR1"));
    Click(w, "VALIDE1");
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "TF0");
  send("OUVRE,MENUIM");
  Then([&notice](QWidget* w) {
    EXPECT_TRUE(w->isVisible());
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  send("FERME");
  send("FERME");
  EXPECT_FALSE(notice);
  EXPECT_TRUE(actions_.empty());
}

// The notice is accepted only by its own button once its box is ticked, by
// the mouse or F10; the answer is the one that stores the consent.
// Unticked, neither the button nor F10 accepts, and the notice stays open.
TEST_F(QtHost, NoticeIsAcceptedOnlyWithItsBoxTicked) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  using Act = std::function<void(QWidget*)>;
  auto tick = [](QWidget* w) { TickBox(Child<QCheckBox>(w, "INT_INTERRUPTEUR1")); };
  auto valider = [](QWidget* w) { Click(w, "VALIDE1"); };
  auto escape = [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); };
  struct Case {
    const char* what;
    std::vector<Act> steps;  // then Escape when they were refused
    bool read_only;          // the notice reread from the menu
    const char* answer;
  };
  const Case cases[] = {
      {"ticked, Valider", {tick, valider}, false, "TF0"},
      {"ticked, F10", {tick, [](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }}, false, "TF0"},
      {"unticked, Valider", {valider}, false, "ESC"},
      {"unticked, F10", {[](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }}, false, "ESC"},
      {"ticked then unticked, Valider", {tick, tick, valider}, false, "ESC"},
      {"reread, F10", {[](QWidget* w) { QTest::keyClick(w, Qt::Key_F10); }}, true, "ESC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowHost host(&shipped, &front_, nullptr);
    host.Execute(record_, "OUVRE,AFFRGPD");
    if (c.read_only) {
      host.Execute(record_, "ECRAN,SELECTION,I,VALIDE1");
      host.Execute(record_, "ECRAN,SELECTION,I,INT_Interrupteur1");
    }
    Then([&c, escape](QWidget* w) {
      auto* valide = Child<QPushButton>(w, "VALIDE1");
      ASSERT_NE(valide, nullptr);
      // Nothing ticked yet: the button waits for the box.
      EXPECT_FALSE(valide->isEnabled());
      for (const Act& step : c.steps) step(w);
      if (std::string(c.answer) == "TF0") return;
      // Refused: the notice is still there, and Escape leaves it.
      EXPECT_TRUE(w->isVisible());
      escape(w);
    });
    host.Execute(record_, "ECRAN,SAISIE");
    EXPECT_EQ(Answer(), c.answer);
    host.Execute(record_, "FERME");
  }
  EXPECT_TRUE(actions_.empty());
}

// The program ends each row with a tab; the labels are long.
TEST_F(QtHost, SimulationListShowsItsThreeColumnsWithTheLabelsWhole) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  send("OUVRE,LSTSIMUL.WDW");
  send("TABLE,SUPPRIME,TABLEVISION,*");
  send("TABLE,AJOUTE,TABLEVISION=14-12-2026\t15:02\tPATRIMOINE REEL\t");
  send("TABLE,AJOUTE,TABLEVISION=05-01-2025\t10:00\tR\xE9" "emploi du compte-titres en "
       "assurance-vie et donation aux enfants\t");
  send("TABLE,SELECT,+,TABLEVISION,1");
  Then([](QWidget* w) {
    auto* table = Child<QTableWidget>(w, "TABLEVISION");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->columnCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(2)->text(), QString::fromUtf16(u"Libellé"));
    const QString libelle = table->item(1, 2)->text();
    EXPECT_TRUE(libelle.endsWith("aux enfants"));
    EXPECT_GE(table->columnWidth(2), table->fontMetrics().horizontalAdvance(libelle));
    EXPECT_GE(table->viewport()->width(),
              table->columnViewportPosition(2) + table->fontMetrics().horizontalAdvance(libelle));
    testing::ExpectCaptionedColumns(w, "LSTSIMUL");
    testing::ExpectFitsTheScreen(w, "LSTSIMUL");
    testing::SaveScreenshot(w, "simulation_list");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  send("FERME");
  EXPECT_TRUE(actions_.empty());
}

TEST_F(QtHost, MenuEntriesAndControlsFollowTheStatesTheProgramGives) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  send("OUVRE,MENUIM.WDW");
  send("AFFICHE,NOMCLI=Jean MARTIN");
  send("ECRAN,SELECTION,I,TAILLEWORDROUGE");
  send("ECRAN,SELECTION,+,TAILLEWORDNOIR");
  send("AFFICHE,TAILLEWORDNOIR=Document Word : 12 345 octets");
  send("ECRAN,SELECTION,I,COLLECTE");
  send("ECRAN,SELECTION,-,MODDATESIT");
  send("ECRAN,SELECTION,G,A03");
  send("ECRAN,SELECTION,I,G57");
  send("ECRAN,SELECTION,-,I33");
  send("ECRAN,SELECTION,G,TF1");
  struct Shown {
    const char* name;
    bool visible;
    bool enabled;
  };
  const Shown shown[] = {
      {"TAILLEWORDROUGE", false, true}, {"TAILLEWORDNOIR", true, true},
      {"NOMCLI", true, true},
      {"COLLECTE", false, true},        {"MODDATESIT", true, false},
      {"answer_A01", true, true},       {"answer_A03", true, false},
      {"answer_G57", false, true},      {"answer_I33", true, false},
      {"answer_TF1", true, false},      {"answer_FIN", true, true},
  };
  Then([&shown](QWidget* w) {
    QCoreApplication::processEvents();  // the layout settles
    for (const Shown& s : shown) {
      QWidget* control = w->findChild<QWidget*>(s.name);
      ASSERT_NE(control, nullptr) << s.name;
      EXPECT_EQ(control->isVisible(), s.visible) << s.name;
      if (s.visible) {
        EXPECT_EQ(control->isEnabled(), s.enabled) << s.name;
        // Rows shown after the window opened still get their height.
        EXPECT_GE(control->height(), control->minimumSizeHint().height()) << s.name;
      }
    }
    testing::SaveScreenshot(w, "menu_states");
    Click(w, "answer_A03");            // greyed: nothing
    QTest::keyClick(w, Qt::Key_F1);    // its button greyed: nothing either
    Click(w, "answer_A01");
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "A01");
  // Shown again, the entries answer.
  send("ECRAN,SELECTION,+,A03");
  send("ECRAN,SELECTION,+,TF1");
  Then([](QWidget* w) { Click(w, "answer_A03"); });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "A03");
  Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_F1); });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "TF1");
  // "*" locks the fields but leaves the buttons, so the window can be left.
  send("ECRAN,SELECTION,-,*");
  Then([](QWidget* w) {
    EXPECT_FALSE(Child<QPushButton>(w, "MODDATESIT")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>(w, "answer_A01")->isEnabled());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  send("FERME");
  EXPECT_TRUE(log_.empty());
}

TEST_F(QtHost, MenuHidesTheProgramsOwnFieldsAndCaptionsItsButtons) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  // What the program sends when a dossier is open, as in the sample's demo.
  send("OUVRE,MENUIM.WDW");
  send("AFFICHE,NOMCLI=Pierre MARTIN");
  send("AFFICHE,SITUATION=Situation arrêtée au 13-12-2026");
  send("AFFICHE,DATESIT=20261213");
  send("AFFICHE,TYPEPATRIMOINE=0");
  send("AFFICHE,SAICOMMANDE=WORD,DOSSIER,MARIE,DEBUG,");
  send("AFFICHE,numcli=010000011");
  const QStringList internal = {"20261213", "WORD,DOSSIER", "010000011", "0"};
  Then([&internal](QWidget* w) {
    for (const char* name : {"SAICOMMANDE", "NUMCLI", "DATESIT", "TYPEPATRIMOINE"})
      EXPECT_EQ(w->findChild<QWidget*>(name), nullptr) << name;
    // No text on screen, name or value, comes from those fields.
    QStringList shown;
    for (const QLabel* l : w->findChildren<QLabel*>())
      if (l->isVisibleTo(w)) shown << l->text();
    for (const QLineEdit* e : w->findChildren<QLineEdit*>())
      if (e->isVisibleTo(w)) shown << e->text();
    for (const QPushButton* b : w->findChildren<QPushButton*>())
      if (b->isVisibleTo(w)) shown << b->text();
    EXPECT_TRUE(shown.contains("Pierre MARTIN")) << shown.join('|').toStdString();
    for (const QString& text : shown) {
      EXPECT_FALSE(internal.contains(text)) << text.toStdString();
      EXPECT_FALSE(text.contains("SAICOMMANDE", Qt::CaseInsensitive) ||
                   text.contains("numcli", Qt::CaseInsensitive) || text.startsWith("WORD,"))
          << text.toStdString();
    }
    // Captions with their access keys.
    EXPECT_EQ(Child<QPushButton>(w, "COLLECTE")->text(), QString::fromUtf16(u"Co&llecte des données"));
    EXPECT_EQ(Child<QPushButton>(w, "MODDATESIT")->text(), "&Modifier la date de situation");
    testing::SaveScreenshot(w, "menu_dossier");
    Click(w, "MODDATESIT");
  });
  // The button leads to the situation date's entry.
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "DAT");
  EXPECT_EQ(Current(), "MODDATESIT");
  // The program still reads back what it set there.
  send("ECRAN,RECUPERE,numcli");
  EXPECT_EQ(Text(), "010000011");
  send("ECRAN,RECUPERE,SAICOMMANDE");
  EXPECT_EQ(Text(), "WORD,DOSSIER,MARIE,DEBUG,");
  send("FERME");
  EXPECT_TRUE(log_.empty());
}

// The dossier chooser as the program fills it: "LISTE" commands on the
// catalogue's table, cells separated by tabs, and the key read from CODCLI.
TEST_F(QtHost, DossierChooserShowsTheListedRowsInItsTableAndGivesBackTheChosenCode) {
  struct Case {
    const char* how;
    std::function<void(QTableWidget*)> choose;
    int row;  // 1-based
    const char* code;
  };
  const Case cases[] = {
      {"arrow down and Enter",
       [](QTableWidget* t) {
         QTest::keyClick(t, Qt::Key_Down);
         QTest::keyClick(t, Qt::Key_Return);
       },
       2, "010000011"},
      {"double click on the third row",
       [](QTableWidget* t) {
         const QRect cell = t->visualItemRect(t->item(2, 0));
         QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
         QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, cell.center());
       },
       3, "010000021"},
      {"Enter on the first row", [](QTableWidget* t) { QTest::keyClick(t, Qt::Key_Return); }, 1,
       "010000031"},
  };
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  for (const char* window : {"LSTCLI2", "LSTDOS"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(window) + ": " + c.how);
      WindowHost host(&shipped, &front_, nullptr);
      auto send = [&host, this](const std::string& command) {
        host.Execute(record_, command.c_str());
      };
      send(std::string("OUVRE,") + window + ".WDW");
      send("LISTE,SUPPRIME,TABLECLI,*");
      send("LISTE,AJOUTE,TABLECLI=DUPR\xC9 Andr\xE9\tLyon\t0478000000\t20200101\t20250101\t010000031");
      send("LISTE,AJOUTE,TABLECLI=MARTIN Pierre\tParis\t0102030405\t20240115\t\t010000011");
      send("LISTE,AJOUTE,TABLECLI=MARTIN Sophie\tNantes\t\t20240116\t20240201\t010000021");
      Then([&c, window](QWidget* w) {
        EXPECT_EQ(w->findChild<QListWidget*>("TABLECLI"), nullptr);
        EXPECT_EQ(w->findChild<QWidget*>("CODCLI"), nullptr);
        auto* table = Child<QTableWidget>(w, "TABLECLI");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(table->rowCount(), 3);
        ASSERT_EQ(table->columnCount(), 6);
        EXPECT_EQ(table->horizontalHeaderItem(5)->text(), "Code du dossier");
        EXPECT_EQ(table->horizontalHeaderItem(3)->text(), QString::fromUtf16(u"Cr\u00E9ation"));
        EXPECT_EQ(table->item(1, 3)->text(), "15/01/2024");
        EXPECT_EQ(table->item(0, 0)->text(), QString::fromUtf16(u"DUPR\u00C9 Andr\u00E9"));
        EXPECT_EQ(table->item(1, 1)->text(), "Paris");
        EXPECT_EQ(table->item(1, 4)->text(), "");
        EXPECT_EQ(table->item(2, 5)->text(), "010000021");
        EXPECT_FALSE(table->item(1, 0)->flags() & Qt::ItemIsEditable);
        EXPECT_EQ(w->focusWidget(), table);
        EXPECT_EQ(table->currentRow(), 0);
        if (c.row == 2) testing::SaveScreenshot(w, std::string("dossier_chooser_") + window);
        c.choose(table);
      });
      send("ECRAN,SAISIE");
      EXPECT_EQ(Answer(), "RET");
      // What the program reads after the entry.
      send("ECRAN,RECUPERE,CODCLI");
      EXPECT_EQ(Text(), c.code);
      send("LISTE,SELECT,?,TABLECLI");
      EXPECT_EQ(host.ValeurRetour(), c.row);
      send("FERME");
    }
  }
  EXPECT_TRUE(actions_.empty());
  EXPECT_TRUE(log_.empty());
}

// The demo household as the program shows it in the identity window.
void SendDemoIdentity(const std::function<void(const std::string&)>& send) {
  send("OUVRE,CLIENTIM.WDW");
  send("AFFICHE,CIVILITE=1");
  send("AFFICHE,PRENOM=Pierre");
  send("AFFICHE,NOM=MARTIN");
  send("AFFICHE,DATENAISS=19750312");
  send("AFFICHE,SITFAM=2");
  send("AFFICHE,PRENOMCONJ=Sophie");
  send("AFFICHE,DATENAISSCONJ=19770822");
}

TEST_F(QtHost, IdentityWindowShowsCaptionsAndCodesAsWordsAndGivesBackTheChosenCode) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  SendDemoIdentity(send);
  Then([](QWidget* w) {
    const std::pair<const char*, const char16_t*> captions[] = {
        {"CIVILITE", u"Civilit\u00E9"},          {"PRENOM", u"Pr\u00E9nom"},
        {"NOM", u"Nom"},                          {"DATENAISS", u"Date de naissance"},
        {"SITFAM", u"Situation de famille"},      {"PRENOMCONJ", u"Pr\u00E9nom du conjoint"},
        {"DATENAISSCONJ", u"Date de naissance du conjoint"},
    };
    for (const auto& [name, caption] : captions) {
      auto* label = Child<QLabel>(w, (std::string(name) + "_caption").c_str());
      ASSERT_NE(label, nullptr);
      EXPECT_EQ(label->text().remove('&'), QString::fromUtf16(caption)) << name;
      EXPECT_EQ(label->buddy(), w->findChild<QWidget*>(name)) << name;
    }
    auto* civilite = Child<QComboBox>(w, "CIVILITE");
    auto* sitfam = Child<QComboBox>(w, "SITFAM");
    ASSERT_TRUE(civilite && sitfam);
    EXPECT_EQ(civilite->currentText(), "Monsieur");
    EXPECT_EQ(sitfam->currentText(), QString::fromUtf16(u"Mari\u00E9(e)"));
    EXPECT_EQ(sitfam->count(), 6);
    EXPECT_EQ(Child<QLineEdit>(w, "DATENAISS")->text(), "12/03/1975");
    testing::SaveScreenshot(w, "adviser_CLIENTIM");
    // The user goes down the list to the next civility.
    civilite->setFocus();
    QTest::keyClick(civilite, Qt::Key_Down);
    EXPECT_EQ(civilite->currentText(), "Madame");
    Click(w, "answer_RET");
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "RET");
  const std::pair<const char*, const char*> back[] = {
      {"ECRAN,RECUPERE,CIVILITE", "2"},
      {"ECRAN,RECUPERE,SITFAM", "2"},
      {"ECRAN,RECUPERE,NOM", "MARTIN"},
      {"ECRAN,RECUPERE,DATENAISS", "19750312"},
  };
  for (const auto& [command, text] : back) {
    send(command);
    EXPECT_EQ(Text(), text) << command;
  }
  send("FERME");
  EXPECT_TRUE(log_.empty());
}

TEST_F(QtHost, CodedFieldKeepsACodeItDoesNotListAndShowsItAsItStands) {
  struct Case {
    std::vector<const char*> set;  // by the program, in turn
    const char* shown;             // the list's text
    int items;                     // the list's items
    const char* back;              // to the program, the user leaving it
  };
  const Case cases[] = {
      {{"1"}, "Monsieur", 3, "1"},
      {{"7"}, "7", 4, "7"},
      {{"7", "9"}, "9", 4, "9"},  // the earlier stray code goes
      {{"7", "2"}, "Madame", 3, "2"},
      {{""}, "", 3, ""},
      {{"2 "}, "Madame", 3, "2 "},  // as the program wrote it
  };
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("last set: '") + c.set.back() + "'");
    WindowHost host(&shipped, &front_, nullptr);
    auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
    send("OUVRE,CLIENTIM.WDW");
    for (const char* value : c.set) {
      send(std::string("AFFICHE,CIVILITE=") + value);
      if (value != c.set.back()) front_.ProcessPendingEvents(host.Top());
    }
    Then([&c](QWidget* w) {
      auto* civilite = Child<QComboBox>(w, "CIVILITE");
      ASSERT_NE(civilite, nullptr);
      EXPECT_EQ(civilite->currentText(), c.shown);
      EXPECT_EQ(civilite->count(), c.items);
      QTest::keyClick(w, Qt::Key_Return);
    });
    send("ECRAN,SAISIE");
    send("ECRAN,RECUPERE,CIVILITE");
    EXPECT_EQ(Text(), c.back);
    send("FERME");
  }
}

TEST_F(QtHost, AccessKeysOfTheCaptionsReachTheirFields) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  SendDemoIdentity(send);
  Then([](QWidget* w) {
    QApplication::setActiveWindow(w);
    const std::pair<Qt::Key, const char*> keys[] = {
        {Qt::Key_N, "NOM"},           {Qt::Key_S, "SITFAM"},   {Qt::Key_O, "DATENAISSCONJ"},
        {Qt::Key_J, "PRENOMCONJ"},    {Qt::Key_C, "CIVILITE"}, {Qt::Key_P, "PRENOM"}};
    for (const auto& [key, name] : keys) {
      QTest::keyClick(w, key, Qt::AltModifier);
      ASSERT_NE(QApplication::focusWidget(), nullptr) << name;
      EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
    }
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  EXPECT_EQ(Current(), "PRENOM");  // where the last key led
  send("FERME");
}

TEST_F(QtHost, TableColumnsShowDatesAndAmountsInFrenchFormAndGiveBackTheProgramsForm) {
  WindowCatalogue catalogue;
  WindowDescription d;
  std::string error;
  ASSERT_TRUE(WindowCatalogue::Parse("ECHEANCES",
                                     "table T LIBEL MONTANT JOUR\n"
                                     "column MONTANT amount Montant\n"
                                     "column JOUR date Date\n"
                                     "answer RET Valider\n",
                                     &d, &error))
      << error;
  catalogue.Add(d);
  WindowHost host(&catalogue, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  struct Row {
    const char* cells;             // as the program adds the row
    const char16_t* amount;        // on screen
    const char16_t* date;
    const char16_t* typed_amount;  // by the user over it; null: left alone
    const char* amount_back;       // to the program
    const char16_t* typed_date;
    const char* date_back;
  };
  const Row rows[] = {
      {"Loyer\t1234567.5\t20240115", u"1\u00A0234\u00A0567,5\u00A0\u20AC", u"15/01/2024",
       u"2 500,25 \u20AC", "2500.25", u"1/2/2023", "20230201"},
      {"Frais\t  -1234,50\t", u"-1\u00A0234,50\u00A0\u20AC", u"", nullptr, "  -1234,50", nullptr, ""},
      {"Cumul\t--> 12\t2024", u"--> 12", u"2024", nullptr, "--> 12", nullptr, "2024"},
      {"Petit\t12\t", u"12\u00A0\u20AC", u"", u"13", "13", nullptr, ""},
      {"Rien\t\t", u"", u"", u"1000", "1000", nullptr, ""},
  };
  send("OUVRE,ECHEANCES");
  for (const Row& r : rows) send(std::string("TABLE,AJOUTE,T=") + r.cells);
  Then([&rows](QWidget* w) {
    auto* table = Child<QTableWidget>(w, "T");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->horizontalHeaderItem(0)->text(), "LIBEL");
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), "Montant");
    for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
      EXPECT_EQ(table->item(r, 1)->text(), QString::fromUtf16(rows[r].amount)) << r;
      EXPECT_EQ(table->item(r, 2)->text(), QString::fromUtf16(rows[r].date)) << r;
      if (rows[r].typed_amount) table->item(r, 1)->setText(QString::fromUtf16(rows[r].typed_amount));
      if (rows[r].typed_date) table->item(r, 2)->setText(QString::fromUtf16(rows[r].typed_date));
    }
    QTest::keyClick(w, Qt::Key_Return);
  });
  send("ECRAN,SAISIE");
  for (int r = 0; r < static_cast<int>(std::size(rows)); ++r) {
    send("ECRAN,RECUPERE,T,2," + std::to_string(r + 1));
    EXPECT_EQ(Text(), rows[r].amount_back) << r;
    send("ECRAN,RECUPERE,T,3," + std::to_string(r + 1));
    EXPECT_EQ(Text(), rows[r].date_back) << r;
  }
}

TEST_F(QtHost, MenuShowsTheDossierOnTopAndItsEntriesInTitledGroups) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  auto send = [&host, this](const std::string& command) { host.Execute(record_, command.c_str()); };
  send("OUVRE,MENUIM.WDW");
  send("AFFICHE,DATEVERSION=VELMORA : Version 5");
  send("AFFICHE,NOMCLI=Pierre MARTIN");
  send("AFFICHE,SITUATION=Situation arr\xEAt\xE9""e au 13-12-2026");
  send("AFFICHE,MODIFICATION=Dossier modifi\xE9 le 13-12-2026");
  send("ECRAN,SELECTION,G,A03");
  struct Entry {
    const char* button;
    const char16_t* group;  // null: below the groups
  };
  const Entry entries[] = {
      {"answer_A01", u"Dossiers"},     {"COLLECTE", u"Dossiers"},
      {"PATRIMOINE", u"Dossiers"},
      {"MODDATESIT", u"Dossiers"},     {"answer_A04", u"\u00C9changes"},
      {"answer_A08", u"\u00C9changes"}, {"answer_G57", u"Simulations"},
      {"answer_I23", u"Impressions"},  {"answer_I06", u"Outils"},
      {"answer_ACR", u"Outils"},       {"answer_FIN", nullptr},
      {"answer_TF1", nullptr},
  };
  Then([&entries](QWidget* w) {
    QCoreApplication::processEvents();
    for (const Entry& e : entries) {
      QWidget* button = w->findChild<QWidget*>(e.button);
      ASSERT_NE(button, nullptr) << e.button;
      auto* box = qobject_cast<QGroupBox*>(button->parentWidget());
      if (e.group) {
        ASSERT_NE(box, nullptr) << e.button;
        EXPECT_EQ(box->title(), QString::fromUtf16(e.group)) << e.button;
      } else {
        EXPECT_EQ(box, nullptr) << e.button;
      }
    }
    // The dossier's name, with its caption, and its situation sit above the groups.
    auto* nom = Child<QLabel>(w, "NOMCLI");
    auto* caption = Child<QLabel>(w, "NOMCLI_caption");
    auto* situation = Child<QLabel>(w, "SITUATION");
    auto* first_group = Child<QGroupBox>(w, "group_1");
    ASSERT_TRUE(nom && caption && situation && first_group);
    EXPECT_EQ(caption->text(), "Dossier");
    EXPECT_LT(nom->mapTo(w, QPoint()).y(), situation->mapTo(w, QPoint()).y());
    EXPECT_LT(situation->mapTo(w, QPoint()).y(), first_group->mapTo(w, QPoint()).y());
    EXPECT_FALSE(Child<QPushButton>(w, "answer_A03")->isEnabled());
    // A group lists its answers and button fields in the catalogue's order.
    QStringList dossiers;
    for (int i = 0; i < first_group->layout()->count(); ++i)
      dossiers << first_group->layout()->itemAt(i)->widget()->objectName();
    EXPECT_EQ(dossiers.join(' ').toStdString(),
              "answer_A01 answer_A02 answer_A03 COLLECTE PATRIMOINE answer_DAT MODDATESIT "
              "answer_HIS");
    // One way to quit: its button; Escape asks the same question.
    QStringList quit;
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text().contains("Quitter")) quit << b->objectName();
    EXPECT_EQ(quit, QStringList{"answer_FIN"});
    testing::SaveScreenshot(w, "adviser_MENUIM");
    Click(w, "answer_A04");
  });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "A04");
  // The menu's access keys: Alt and the letter chooses the entry.
  Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_O, Qt::AltModifier); });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "A01");
  Then([](QWidget* w) { QTest::keyClick(w, Qt::Key_Q, Qt::AltModifier); });
  send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "FIN");
  // The suite's buttons answer with their name, for the program to say whose work they are.
  for (const char* button : {"COLLECTE", "PATRIMOINE"}) {
    Then([button](QWidget* w) { Click(w, button); });
    send("ECRAN,SAISIE");
    EXPECT_EQ(Answer(), "RET");
    EXPECT_EQ(Current(), button);
  }
  // With all its entries hidden a group goes; with one shown again it comes back.
  for (const char* code : {"G52", "G53", "G57"}) send(std::string("ECRAN,SELECTION,I,") + code);
  Then([](QWidget* w) {
    EXPECT_FALSE(Child<QGroupBox>(w, "group_3")->isVisible());
    EXPECT_TRUE(Child<QGroupBox>(w, "group_1")->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  send("ECRAN,SELECTION,+,G57");
  Then([](QWidget* w) {
    EXPECT_TRUE(Child<QGroupBox>(w, "group_3")->isVisible());
    QTest::keyClick(w, Qt::Key_Escape);
  });
  send("ECRAN,SAISIE");
  send("FERME");
  EXPECT_TRUE(log_.empty());
}

// The windows an adviser meets first, filled as the program fills them for
// the demo dossier, left as pictures of the test output.
TEST_F(QtHost, AdvisersWindowsReadInFrench) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  struct Window {
    const char* name;
    std::vector<std::string> commands;
    std::vector<std::pair<const char*, const char16_t*>> shown;  // control, text
  };
  const Window windows[] = {
      {"LSTCLI2",
       {"LISTE,SUPPRIME,TABLECLI,*",
        "LISTE,AJOUTE,TABLECLI=MARTIN Pierre\tLyon\t04 78 00 00 01\t20240110\t20250105\t010000011"},
       {}},
      {"SAICOMME",
       {"AFFICHE,NOMCONS=Claire DURAND", "AFFICHE,QUALCONS=Conseill\xE8re en gestion de patrimoine",
        "AFFICHE,VILLE=Lyon", "AFFICHE,CODPTT=69002"},
       {{"NOMCONS_caption", u"Nom du conseiller"}, {"CODPTT_caption", u"Code postal"},
        {"EMAIL_caption", u"Courriel"}}},
      {"SITUATION",
       {"ECRAN,SELECTION,I,AVERTEF", "AFFICHE,DATESITUATION=20261213", "AFFICHE,OPTIONFISCALE=2",
        "AFFICHE,AVERTNORMAL=La date de situation est la date \xE0 laquelle le patrimoine est "
        "d\xE9""crit."},
       {{"DATESITUATION_caption", u"Date de situation"}, {"OPTIONFISCALE_caption", u"Option fiscale"},
        {"DATESITUATION", u"13/12/2026"}, {"OPTIONFISCALE", u"Pr\u00E9l\u00E8vement forfaitaire unique"}}},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    WindowHost host(&shipped, &front_, nullptr);
    host.Execute(record_, (std::string("OUVRE,") + window.name + ".WDW").c_str());
    for (const std::string& command : window.commands) host.Execute(record_, command.c_str());
    Then([&window](QWidget* w) {
      for (const auto& [name, text] : window.shown) {
        QWidget* control = w->findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr) << name;
        QString shown;
        if (auto* label = qobject_cast<QLabel*>(control)) shown = label->text().remove('&');
        if (auto* line = qobject_cast<QLineEdit*>(control)) shown = line->text();
        if (auto* combo = qobject_cast<QComboBox*>(control)) shown = combo->currentText();
        EXPECT_EQ(shown, QString::fromUtf16(text)) << name;
      }
      if (auto* table = w->findChild<QTableWidget*>("TABLECLI")) {
        EXPECT_EQ(table->item(0, 3)->text(), "10/01/2024");
        EXPECT_EQ(table->item(0, 4)->text(), "05/01/2025");
        EXPECT_EQ(table->horizontalHeaderItem(0)->text(), QString::fromUtf16(u"Nom et pr\u00E9nom"));
      }
      testing::SaveScreenshot(w, std::string("adviser_") + window.name);
      QTest::keyClick(w, Qt::Key_Escape);
    });
    host.Execute(record_, "ECRAN,SAISIE");
    host.Execute(record_, "FERME");
  }
  EXPECT_TRUE(actions_.empty());
  EXPECT_TRUE(log_.empty());
}

TEST_F(QtHost, EntryWithNoWindowOpenIsAbandoned) {
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  EXPECT_EQ(waits_, 0);
  EXPECT_EQ(log_.size(), 1u);
}

// Screen texts, whatever the sources' execution character set.
QString Shown(const char16_t* text) { return QString::fromUtf16(text); }

// The first date field of every shipped window where the adviser types a
// date: an impossible one is refused there, quoted as typed, and the entry
// goes on until a date of the calendar is given.
TEST_F(QtHost, ImpossibleDatesAreRefusedInEveryDateWindowQuotingWhatWasTyped) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  const char* const impossible[] = {"31/02/1977", "45/13/1965", "29/02/2025"};
  int windows = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::string(VELMORA_SOURCE_DIR) +
                                                               "/resources/windows")) {
    if (entry.path().extension() != ".win") continue;
    const std::string name = UpperAscii(entry.path().stem().string());
    const WindowDescription* d = shipped.Find(name);
    ASSERT_NE(d, nullptr) << name;
    auto date = std::find_if(d->fields.begin(), d->fields.end(), [](const CatalogueField& f) {
      return f.kind == FieldKind::Date && f.values.empty();
    });
    if (date == d->fields.end()) continue;
    ++windows;
    const QString field = QString::fromStdString(date->name);
    const char* typed = impossible[windows % 3];
    host.Execute(record_, ("OUVRE," + name + ".WDW").c_str());
    QString refused;
    Then([&](QWidget* w) {
      auto* line = w->findChild<QLineEdit*>(field);
      ASSERT_NE(line, nullptr) << name;
      line->clear();
      QTest::keyClicks(line, typed);
      QTest::keyClick(line, Qt::Key_Return);
    });
    // The refusal comes while the entry goes on: the adviser mends the date
    // once the box is closed.
    Then([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        ADD_FAILURE() << name << ": " << typed << " taken";
        QTest::keyClick(w, Qt::Key_Escape);
        return;
      }
      EXPECT_EQ(box->objectName(), "ERREUR");
      refused = box->text();
      QWidget* window = box->parentWidget();
      Click(w, "ok");
      QTimer::singleShot(0, window, [&, window] {
        auto* line = window->findChild<QLineEdit*>(field);
        ASSERT_NE(line, nullptr) << name;
        EXPECT_EQ(line->text().toStdString(), typed) << name;  // kept for the adviser to mend
        line->clear();
        QTest::keyClicks(line, "28/02/1977");
        QTest::keyClick(line, Qt::Key_Return);
      });
    });
    host.Execute(record_, "ECRAN,SAISIE");
    EXPECT_TRUE(refused.contains(Shown(u"\u00AB ") + typed + Shown(u" \u00BB")))
        << name << ": " << refused.toStdString();
    host.Execute(record_, ("ECRAN,RECUPERE," + date->name).c_str());
    EXPECT_EQ(Text(), "19770228") << name;
    host.Execute(record_, "FERME");
    actions_.clear();
  }
  EXPECT_GE(windows, 10);
}

// Numbers typed in a form read as a French reader writes them, and go
// back to the program in its own writing.
TEST_F(QtHost, NumberFieldsShowFrenchFiguresAndGiveBackTheProgramsForm) {
  struct Case {
    const char* set;    // by the program
    const char16_t* shown;  // on screen
    const char* typed;      // by the user over it; null: left alone
    const char* back;       // to the program
  };
  const Case cases[] = {
      {"150000", u"150\u00A0000", nullptr, "150000"},
      {"0.00", u"0,00", "1,5", "1.5"},
      {"2025", u"2025", nullptr, "2025"},  // a year stays whole
      {"", u"", "12 500", "12500"},
      {"-147017", u"-147\u00A0017", nullptr, "-147017"},
      {"12a", u"12a", nullptr, "12a"},  // no number: as it stands, for the program's checks
  };
  Send("OUVRE,CLIENTE");
  for (const Case& c : cases) {
    Send(std::string("AFFICHE,MONTANT=") + c.set);
    Then([&c](QWidget* w) {
      auto* montant = Child<QLineEdit>(w, "MONTANT");
      EXPECT_EQ(montant->text(), Shown(c.shown)) << c.set;
      if (c.typed) {
        montant->clear();
        QTest::keyClicks(montant, c.typed);
      }
      QTest::keyClick(montant, Qt::Key_Return);
    });
    Send("ECRAN,SAISIE");
    Send("ECRAN,RECUPERE,MONTANT");
    EXPECT_EQ(Text(), c.back) << c.set;
  }
}

// The close button of a window in which the adviser typed asks whether to
// save; nothing typed, it leaves as Escape does.
TEST_F(QtHost, TheCloseButtonAsksBeforeTypedChangesAreLost) {
  struct Case {
    const char* how;
    bool typed;
    const char* button;  // in the question; null: no question expected
    const char* answer;
    const char* name;    // the program's NOM after a save
  };
  const Case cases[] = {
      {"nothing typed", false, nullptr, "ESC", "MARTIN"},
      {"saved", true, "yes", "TF0", "DURAND"},
      {"given up", true, "no", "ESC", "MARTIN"},
  };
  for (const Case& c : cases) {
    Send("OUVRE,CLIENTE");
    Send("AFFICHE,NOM=MARTIN");
    bool asked = false;
    Then([&c](QWidget* w) {
      if (c.typed) {
        auto* nom = Child<QLineEdit>(w, "NOM");
        nom->clear();
        QTest::keyClicks(nom, "DURAND");
      }
      w->close();
    });
    if (c.button)
      Then([&](QWidget* w) {
        asked = true;
        EXPECT_EQ(w->objectName(), "ENREGISTRER") << c.how;
        EXPECT_TRUE(qobject_cast<QMessageBox*>(w)->text().startsWith("Voulez-vous enregistrer"));
        Click(w, c.button);
      });
    Send("ECRAN,SAISIE");
    EXPECT_EQ(Answer(), c.answer) << c.how;
    EXPECT_EQ(asked, c.button != nullptr) << c.how;
    if (std::string(c.answer) == "TF0") {  // saved: the name typed reaches the program
      Send("ECRAN,RECUPERE,NOM");
      EXPECT_EQ(Text(), c.name) << c.how;
    }
    Send("FERME");
  }
  // "Annuler" keeps the window and what was typed; Escape then leaves it.
  Send("OUVRE,CLIENTE");
  QString kept;
  Then([](QWidget* w) {
    QTest::keyClicks(Child<QLineEdit>(w, "NOM"), "DURAND");
    w->close();
  });
  Then([&kept](QWidget* box) {
    QWidget* window = box->parentWidget();
    Click(box, "cancel");
    QTimer::singleShot(0, window, [&kept, window] {
      kept = Child<QLineEdit>(window, "NOM")->text();
      QTest::keyClick(window, Qt::Key_Escape);
    });
  });
  Send("ECRAN,SAISIE");
  EXPECT_EQ(Answer(), "ESC");
  EXPECT_EQ(kept, "DURAND");
  EXPECT_TRUE(actions_.empty());
}

// Opens a shipped window as a study's does: the program's values, then a
// yearly table of `years` rows from `first`, each its year and `cells`.
void OpenWithYears(WindowHost& host, const char* window, std::initializer_list<const char*> values,
                   const std::string& table, int first, int years, const std::string& cells) {
  uint8_t record[exchange::kSize] = {};
  host.Execute(record, ("OUVRE," + std::string(window) + ".WDW").c_str());
  for (const char* c : values) host.Execute(record, c);
  for (int year = first; year < first + years; ++year)
    host.Execute(record, ("TABLE,AJOUTE," + table + "=" + std::to_string(year) + cells).c_str());
}

// The rental study's results: each figure beside its wording, each yearly
// column under the heading the printed study gives it, the years whole, a
// count of parts without a euro sign, a sentence without its figure absent.
TEST_F(QtHost, ResultsWindowShowsEachFigureBesideItsWording) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  OpenWithYears(host, "SAIIMMO3",
                {"AFFICHE,LIBREC01=Loyers perçus", "AFFICHE,MTTREC01=117000",
                 "AFFICHE,LIBDEP01=Capital emprunté", "AFFICHE,MTTDEP01=180000",
                 "AFFICHE,TOTLOYER=117000", "AFFICHE,TEXTETRI=",
                 "AFFICHE,TEXTEBILAN=Le coût de l'opération sur la période, s'élève à 184 484 euros."},
                "IMPOT", 2024, 12, "\t3.0\t34671\t30.00\t0\t5963\t5963\t34671\t30.00\t0\t5963\t5963\t0\t-141");
  Then([](QWidget* w) {
    testing::SaveScreenshot(w, "rental_results");
    testing::ExpectFitsTheScreen(w, "SAIIMMO3");
    testing::ExpectCaptionedColumns(w, "SAIIMMO3");
    struct Beside { const char* field; const char16_t* wording; const char16_t* figure; };
    const Beside figures[] = {
        {"MTTREC01", u"Loyers per\u00E7us", u"117\u00A0000"},
        {"MTTDEP01", u"Capital emprunt\u00E9", u"180\u00A0000"},
        {"TOTLOYER", u"Total des loyers per\u00E7us", u"117\u00A0000"},
    };
    auto* form = w->findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    for (const Beside& b : figures) {
      auto* figure = Child<QLabel>(w, b.field);
      ASSERT_NE(figure, nullptr);
      EXPECT_EQ(figure->text(), Shown(b.figure)) << b.field;
      auto* wording = qobject_cast<QLabel*>(form->labelForField(figure));
      ASSERT_NE(wording, nullptr) << b.field;
      EXPECT_EQ(wording->text(), Shown(b.wording)) << b.field;
    }
    EXPECT_EQ(w->findChild<QLabel*>("LIBREC01"), nullptr);  // only beside its figure
    EXPECT_FALSE(Child<QLabel>(w, "TEXTETRI")->isVisibleTo(w));  // no rate: no empty box
    auto* impot = Child<QTableWidget>(w, "IMPOT");
    ASSERT_NE(impot, nullptr);
    const QStringList headings = {Shown(u"Ann\u00E9e"), "Nb parts", "Revenu net imposable (sans)", "TMI (sans)"};
    for (int c = 0; c < headings.size(); ++c)
      EXPECT_EQ(impot->horizontalHeaderItem(c)->text(), headings[c]) << c;
    EXPECT_FALSE(impot->item(0, 1)->text().contains(QChar(0x20AC)));  // parts, no amount
    EXPECT_EQ(impot->item(0, 13)->text(), Shown(u"-141\u00A0\u20AC"));
    // Every year in sight, not two at a time.
    const int last = impot->rowCount() - 1;
    EXPECT_LE(impot->visualItemRect(impot->item(last, 0)).bottom(), impot->viewport()->height() - 1);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  host.Execute(record_, "ECRAN,SAISIE");
  host.Execute(record_, "FERME");
}

// The furnished-letting form at its opening size on the adviser's laptop:
// its figures in sight, not past the right edge.
TEST_F(QtHost, FurnishedFormShowsItsFiguresAtItsOpeningSize) {
  WindowCatalogue shipped;
  ASSERT_NO_FATAL_FAILURE(LoadShipped(&shipped));
  WindowHost host(&shipped, &front_, nullptr);
  OpenWithYears(host, "VELMORABIC",
                {"AFFICHE,LIBELLE=LMNP résidence étudiante Lyon", "AFFICHE,VALIMMO=150000",
                 "AFFICHE,DUREE=15"},
                "FISCAL", 2025, 16, "\t3.0\t34671\t0\t0\t0\t5963\t5963\t1200\t7163");
  Then([](QWidget* w) {
    testing::SaveScreenshot(w, "furnished_form");
    testing::ExpectFitsTheScreen(w, "VELMORABIC");
    auto* zone = w->findChild<QScrollArea*>();
    ASSERT_NE(zone, nullptr);
    auto* figure = Child<QLineEdit>(w, "VALIMMO");
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->text(), Shown(u"150\u00A0000"));
    const QRect seen(zone->viewport()->mapTo(w, QPoint(0, 0)), zone->viewport()->size());
    const QRect where(figure->mapTo(w, QPoint(0, 0)), figure->size());
    EXPECT_LE(where.right(), seen.right()) << "the figure hides past the right edge";
    EXPECT_EQ(zone->horizontalScrollBar()->maximum(), 0);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  host.Execute(record_, "ECRAN,SAISIE");
  host.Execute(record_, "FERME");
}

}  // namespace
}  // namespace velmora
