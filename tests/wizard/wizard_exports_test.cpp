#include <gtest/gtest.h>

#include "common/scripted_host_support.h"
#include "foundation/database/print_rows.h"
#include "platform/files.h"
#include "wizard/collect/producer_table.h"
#include "wizard/export/export_output.h"
#include "wizard/wizard_fixture.h"
#include "wizard/wizard_settings.h"

namespace velmora {
namespace {

using testing::JournalDocuments;
using testing::ScratchFolder;
using testing::ScriptedHostForTest;
using testing::WizardTest;

const std::string kJobExports = "20261213100000";

class WizardExports : public WizardTest {
 protected:
  void TearDown() override {
    ReinitialiseProducteurs();
    OublieFichiersEcrits();
    WizardTest::TearDown();
  }
};

TEST_F(WizardExports, PrintCodeRowsComeFromTheProducersBeforeThePreview) {
  std::vector<std::string> appels;
  EnregistreProducteur("EcritEnteteImpSimAcquisImmoNv", [&](AppelProducteur& a) {
    appels.push_back("entete " + a.cle);
    EcritLigneInterfa(a.cleImpression, "IWTYPIMP", 0, 0, "IMPVELMOR,1,O");
  });
  for (const char* p : {"EcritParametresSimAcquisImmoNv", "EcritFiscaliteSimAcquisImmoNv"})
    EnregistreProducteur(p, [&, p](AppelProducteur&) { appels.push_back(p); });
  ScriptedHostForTest hote("form Impression\n  click SBN_quitter\n");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPVELMOR", "SIMULATION-1", kJobExports, "", nullptr);
  EXPECT_EQ(appels, (std::vector<std::string>{"entete SIMULATION-1", "EcritParametresSimAcquisImmoNv",
                                              "EcritFiscaliteSimAcquisImmoNv"}));
  EXPECT_TRUE(f.ImpressionDirecte);
  ASSERT_FALSE(JournalDocuments().empty());
  EXPECT_EQ(JournalDocuments()[0], "IMPVELMOR|" + kJobExports + "|");
}

TEST_F(WizardExports, WordStepSavesTheRtfUnderADocName) {
  LigneOptions(kJobExports, "IMPVELMOR,1,O");
  const std::string cible = installation.path() + "/rapport";
  ScriptedHostForTest hote(
      "form Impression\n"
      "  click sb_word\n"
      "  click BitBtn1\n"
      "file " + cible + "\n"
      "form Impression\n"
      "  click SBN_quitter\n");
  TForm1 f;
  FormeImpression = &f;
  f.LanceImpression("IMPVELMOR", "", kJobExports, "", nullptr);
  ASSERT_TRUE(RegularFileExists(cible + ".doc"));
  EXPECT_EQ(ScratchFolder::Read(cible + ".doc").substr(0, 5), "{\\rtf");
  EXPECT_EQ(LitSysQor("DOCUMENTSWORDPDF", "FICHIER1").substr(LitSysQor("DOCUMENTSWORDPDF", "FICHIER1").size() - 11),
            "rapport.doc");
  bool message = false;
  for (const auto& l : hote.Lines()) message |= l.find("L'exportation vers Word est termin") != std::string::npos;
  EXPECT_TRUE(message);
}

// A Word file already on disk is replaced only when the adviser says so, as
// the PDF is; the name is the one the export completes (".doc" added).
TEST_F(WizardExports, WordStepAsksBeforeReplacingAFileOnDisk) {
  for (const bool remplace : {false, true}) {
    SCOPED_TRACE(remplace);
    LigneOptions(kJobExports, "IMPVELMOR,1,O");
    const std::string cible = installation.path() + "/rapport";
    installation.Write("rapport.doc", "the earlier study");
    ScriptedHostForTest hote(std::string("form Impression\n  click sb_word\n  click BitBtn1\n") +
                             "file " + cible + "\n" + (remplace ? "yes\n" : "no\n") +
                             "form Impression\n  click SBN_quitter\n");
    TForm1 f;
    FormeImpression = &f;
    f.LanceImpression("IMPVELMOR", "", kJobExports, "", nullptr);
    EXPECT_TRUE(hote.scenario().AtEnd());
    const std::string lu = ScratchFolder::Read(cible + ".doc");
    if (remplace) EXPECT_EQ(lu.substr(0, 5), "{\\rtf");
    else EXPECT_EQ(lu, "the earlier study");
  }
}

}  // namespace
}  // namespace velmora
