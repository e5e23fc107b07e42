// The wizard in a real window under a window manager (run by run_on_x11.sh
// on a virtual X screen; skipped on the offscreen platform): closed from its
// title bar, or its window destroyed by another program, it is left as by
// its own button, and the program answers afterwards.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "platform/forms/qt_forms_front_end.h"
#include "platform_qt/qt_test_support.h"
#include "reports/current/wealth_review/register.h"
#include "simulations/wealth_review/one_note_dossier.h"
#include "simulations/wealth_review/producers.h"
#include "wizard/collect/producer_table.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

class WizardOnX11 : public testing::WizardTest {
 protected:
  void SetUp() override {
    testing::EnsureOffscreenApplication();
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X server";
    WizardTest::SetUp();
    ReinitialiseProducteurs();
    CodeDossierCourant = "DU0000011";
    RegisterWealthReviewProducers();
    RegisterWealthReviewReports();
    // Made once the application is there: it watches the X server's events.
    front = std::make_unique<QtFormsFrontEnd>();
    front->SetWaitingHook([this](QWidget* w) {
      if (actions.empty()) {
        ADD_FAILURE() << "a window waits with no action left";
        QTest::keyClick(w, Qt::Key_Escape);
        return;
      }
      auto act = std::move(actions.front());
      actions.erase(actions.begin());
      act(w);
    });
  }
  void TearDown() override {
    if (QGuiApplication::platformName() != "xcb") return;
    InstallFormFrontEnd(nullptr);
    DetailClientCourant.reset();
    ReinitialiseProducteurs();
    WizardTest::TearDown();
  }
  void Then(std::function<void(QWidget*)> act) { actions.push_back(std::move(act)); }

  std::unique_ptr<QtFormsFrontEnd> front;
  std::vector<std::function<void(QWidget*)>> actions;
};

// What another program does to the wizard's window, by its X window id.
struct Fermeture {
  const char* comment;
  std::string (*commande)(const std::string& fenetre);
};

TEST_F(WizardOnX11, ClosedFromOutsideTheWizardIsLeftAndTheProgramAnswers) {
  const Fermeture fermetures[] = {
      // The window manager's close, as its title bar's button asks it.
      {"title bar", [](const std::string& f) {
         return "xdotool windowactivate --sync " + f + " key --clearmodifiers alt+F4";
       }},
      {"destroyed by another program",
       [](const std::string& f) { return "xdotool windowclose " + f; }},
  };
  testing::EcritDossierUneNote();
  for (const Fermeture& c : fermetures) {
    SCOPED_TRACE(c.comment);
    testing::ScriptedHostForTest host("");
    InstallFormFrontEnd(front.get());
    bool montre = false;
    // The window manager may miss a request made as the window appears: it
    // is made again, a second apart, while the window stays (five times at
    // most, then the test fails and leaves the wizard by its own key).
    QPointer<QWidget> fenetre;
    std::string commande;
    int essais = 0;
    QTimer relance;
    relance.setInterval(1000);
    QObject::connect(&relance, &QTimer::timeout, [&] {
      if (!fenetre || !fenetre->isVisible()) {
        relance.stop();
      } else if (++essais > 5) {
        relance.stop();
        ADD_FAILURE() << "the window stayed after: " << commande;
        QTest::keyClick(fenetre, Qt::Key_Escape);
      } else {
        testing::RunCommand(commande);
      }
    });
    Then([&](QWidget* w) {
      montre = w->isVisible() && w->windowTitle() == "Impression";
      fenetre = w;
      commande = "timeout 10 " + c.commande(std::to_string(w->winId())) + " >/dev/null 2>&1";
      QCoreApplication::processEvents();
      testing::RunCommand(commande);
      relance.start();
    });
    {
      TForm1 f;
      FormeImpression = &f;
      f.ShowModal();
      relance.stop();
      FormeImpression = nullptr;
      EXPECT_TRUE(montre);
      EXPECT_TRUE(f.Closed());
      EXPECT_EQ(front->WidgetOf(f), nullptr);
    }
    // The program goes on: the next form shows and takes the adviser's click.
    FormModel suite("Suite", "Suite");
    suite.Add("BT1", ControlKind::Button, "", "Valider");
    bool clique = false;
    suite.OnClick("BT1", [&] {
      clique = true;
      suite.Close();
    });
    Then([](QWidget* w) {
      auto* bouton = w->findChild<QPushButton*>("BT1");
      ASSERT_NE(bouton, nullptr);
      QTest::mouseClick(bouton, Qt::LeftButton);
    });
    suite.ShowModal();
    EXPECT_TRUE(clique);
    EXPECT_TRUE(actions.empty());
    InstallFormFrontEnd(nullptr);
  }
}

}  // namespace
}  // namespace velmora
