#include "platform/host/qt_pictures.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "platform/forms/form_model.h"
#include "platform/host/exchange_record.h"
#include "platform/host/scenario.h"
#include "platform/host/scripted_front_end.h"
#include "platform/host/window_catalogue.h"
#include "platform/host/window_host.h"
#include "platform_qt/qt_test_support.h"

namespace velmora {
namespace {

// A forms front end that clicks one button and closes the form.
class ClickingForms : public FormFrontEnd {
 public:
  void RunAction(FormModel& form) override {
    std::string why;
    form.Apply({FormAction::Kind::Click, "OK", ""}, &why);
    form.Close();
  }
  void ShowMessage(FormModel*, MessageKind, const std::string&) override {}
  bool AskYesNo(FormModel*, const std::string&) override { return true; }
  bool AskSaveFile(FormModel*, const SaveDialogRequest&, std::string*) override { return false; }
};

TEST(ScriptedRunPictures, ScenarioAnswersWhileEachWindowAndFormIsSaved) {
  testing::EnsureOffscreenApplication();
  WindowCatalogue catalogue;
  WindowDescription d;
  std::string error;
  ASSERT_TRUE(WindowCatalogue::Parse("CLIENTE", "title Fiche\nfield NOM text\nanswer RET OK\n",
                                     &d, &error));
  catalogue.Add(d);
  Scenario scenario;
  ASSERT_TRUE(scenario.LoadText("window CLIENTE\n set NOM = Martin\n key RET\n", &error));
  ScriptedFrontEnd scripted(&scenario);
  WindowHost host(&catalogue, &scripted, nullptr);
  ClickingForms forms;
  InstallFormFrontEnd(&forms);
  testing::ScratchFolder folder;
  const std::string pictures = folder.path() + "/pictures";
  {
    ScriptedRunPictures run;
    ASSERT_TRUE(run.Attach(&host, pictures, &error)) << error;
    uint8_t record[exchange::kSize] = {};
    host.Execute(record, "OUVRE,CLIENTE");
    host.Execute(record, "AFFICHE,NOM=Dupont");
    host.Execute(record, "ECRAN,SAISIE");
    EXPECT_EQ(exchange::ReadText(record, exchange::kAnswerCode, exchange::kAnswerCodeLength), "RET");
    host.Execute(record, "ECRAN,RECUPERE,NOM");
    EXPECT_EQ(exchange::ReadText(record, exchange::kTextResult, exchange::kTextResultLength),
              "Martin");  // the scenario's value, not the picture's

    FormModel form("Impression", "Impressions");
    form.Add("OK", ControlKind::Button, "", "OK");
    bool clicked = false;
    form.OnClick("OK", [&clicked] { clicked = true; });
    form.ShowModal();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(run.saved(), 2);
  }
  // The scenario's front ends are back in place.
  EXPECT_EQ(host.front_end(), &scripted);
  EXPECT_EQ(InstalledFormFrontEnd(), &forms);
  InstallFormFrontEnd(nullptr);
  for (const char* name : {"001-CLIENTE.png", "002-form-Impression.png"}) {
    QImage image(QString::fromStdString(pictures + "/" + name));
    EXPECT_FALSE(image.isNull()) << name;
  }
}

TEST(ScriptedRunPictures, RefusesAFolderThatCannotBeMade) {
  testing::EnsureOffscreenApplication();
  testing::ScratchFolder folder;
  const std::string file = folder.path() + "/file";
  { std::ofstream(file) << "x"; }
  ScriptedFrontEnd scripted(nullptr);
  WindowHost host(nullptr, &scripted, nullptr);
  ScriptedRunPictures run;
  std::string error;
  EXPECT_FALSE(run.Attach(&host, file + "/pictures", &error));
  EXPECT_NE(error.find("picture folder"), std::string::npos);
  EXPECT_EQ(host.front_end(), &scripted);
}

}  // namespace
}  // namespace velmora
