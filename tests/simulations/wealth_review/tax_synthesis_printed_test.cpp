// The tax synthesis from the producer to the page: the rows the chapter
// producer writes for a married couple are the ones the report lays out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calc/record_access.h"
#include "common/scripted_host_support.h"
#include "document/base/rtf_writer.h"
#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "platform/canvas/report_canvas.h"
#include "reports/common/current_frame.h"
#include "reports/current/tax_projection/tax_synthesis_report.h"
#include "simulations/succession/succession_driver_fixture.h"
#include "simulations/wealth_review/chapter_rows_support.h"
#include "simulations/wealth_review/tax_synthesis_chapter.h"

namespace velmora {
namespace {

using namespace testing;

// The couple of the producer's own tests, both deaths computed (duties:
// his first 10 164 then hers 26 014; hers first 0 then his 41 014).
class TaxSynthesisPrinted : public FoyerTest {
 protected:
  // Item 67 holds the names the expected labels show. The CLIPART record must be read before item
  // 74 is set, since HModifie writes back the record just read, hence the assertion. The currency
  // chosen here gives the amounts their € sign.
  void SetUp() override {
    FoyerTest::SetUp();
    ModifieClient(kDefunt, 67, "MARTIN Pierre");
    ModifieClient(kConjoint, 67, "MARTIN Claire");
    ASSERT_TRUE(LitEnregistrementExact("CLIPART", "CODCLI", kDefunt));
    EcritTexteItemHF("CLIPART", 74, "NNO");
    HModifie("CLIPART");
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    FoyerTest::TearDown();
  }
};

// The producer writes its work rows under a single key, and the report is built on that key and
// the same client, so a mismatch between what one writes and the other reads shows up here.
TEST_F(TaxSynthesisPrinted, TheProducersDutiesAreTheReportsTables) {
  ScriptedHostForTest hote("");
  PrepareImpSyfi(kDefunt, 1);
  const std::vector<std::string> cles = ClesTravaux("IMPSYFI");
  ASSERT_EQ(cles.size(), 1u);

  std::vector<std::string> totaux, lignes;
  TraceRapport trace;
  // Sorts the printed rows by the start of their layout description: totals are joined as printed,
  // detail lines as label=amount.
  trace.rangee = [&](const std::string& d, const std::vector<std::string>& c) {
    if (d.rfind("FMG/100,30", 0) == 0) totaux.push_back(c.at(0) + c.at(1));
    if (d.rfind("L", 0) == 0) lignes.push_back(c.at(0) + "=" + c.at(1));
  };
  // The trace pointer and the current dossier are globals. The pointer must be cleared before the
  // local trace goes out of scope, and the dossier put back for later tests.
  TraceRapportCourante = &trace;
  const std::string dossier = CodeDossierCourant;
  CodeDossierCourant = kDefunt;
  ReportCanvas canevas;
  Trtf_parseur rtf;
  std::vector<std::string> signets;
  Timp_SynthFisc_V2 rapport("IMPSYFI", cles[0], kDefunt, &signets, nullptr, &rtf, &canevas);
  rapport.Imprime("");
  TraceRapportCourante = nullptr;
  CodeDossierCourant = dossier;

  // A duty of 0 prints as an empty cell, so nothing follows the equals sign.
  EXPECT_EQ(lignes, (std::vector<std::string>{
                        "- Décès de MARTIN Pierre en premier=10 164 €",
                        "- Décès de MARTIN Claire en second=26 014 €",
                        "- Décès de MARTIN Claire en premier=",
                        "- Décès de MARTIN Pierre en second=41 014 €"}));
  // One total for each order of deaths: 10 164 + 26 014 = 36 178, then 0 + 41 014 = 41 014.
  EXPECT_EQ(totaux, (std::vector<std::string>{" TOTAL : 36 178 €", " TOTAL : 41 014 €"}));
}

}  // namespace
}  // namespace velmora
