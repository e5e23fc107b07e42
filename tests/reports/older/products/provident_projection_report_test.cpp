// The older provident projection: its divider and chapter whatever the
// flags, the twin's chapter with the older layout's rows, and the person of
// the job's "IWNUMCLI" row only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "document/base/print_constants.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
#include "reports/older/products/provident_projection_report.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

std::string AnneesPrevoyance(int annees) {
  std::string r;
  for (int n = 1; n <= annees; ++n)
    r += "  TABCYCLE3 " + std::to_string(n) + " 0 | " + std::to_string(43 + n) +
         ",300000,300000,100000,200000,900,50000\n";
  return r;
}

class OlderProvidentProjection : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    RegisterOlderProductReports();
    installation_ = InstallFolder();
    SetInstallFolder(dossier_.path());
  }
  void TearDown() override {
    SetInstallFolder(installation_);
    ImpressionsActuelles = true;
    CodeEdition = "";
    testing::ReportHarness::TearDown();
  }
  void Lance(const std::string& lignes, const std::string& flags = "") {
    Recommence();
    SupprimeParPrefixe("CLIENT", "CODCLI", "DU");
    Charge(std::string(testing::kFoyerDupont) + "    67 = J DUPONT\n\nrows\n" + lignes);
    ImpressionsActuelles = false;
    Imprime<Timp_ProjEvolPrev>("IMPPROJP", flags);
    ImpressionsActuelles = true;
  }
  bool Dessine(const std::string& texte) const {
    return Pages().find("| " + Cp1252ToUtf8(texte) + "\n") != std::string::npos;
  }
  std::string Element(const std::string& motCle) const {
    for (const std::string& e : trace.elements)
      if (e.rfind(motCle + "|", 0) == 0) return e.substr(motCle.size() + 1);
    return "<absent>";
  }

  std::string installation_;
  testing::ScratchFolder dossier_;
};

TEST_F(OlderProvidentProjection, DividerAndChapterWhateverTheFlags) {
  for (const char* flags : {"IMPPROJP,1,N,N,N", "", "IMPPROJP,1,O,O"}) {
    SCOPED_TRACE(flags);
    Lance("  IWNUMCLI 0 0 | DU0000011\n  PREVODUREE 0 0 | 12\n" + AnneesPrevoyance(2), flags);
    EXPECT_EQ(Element("INTERCALAIRE"),
              "DIVUVA; EVOLUTION PREVOYANCE ;Jean DUPONT;Evolution du capital décès;");
    EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Evolution prévoyance",
                                                 "Entête de chapitre...;IMPPROJP;1",
                                                 "Evolution du capital décès ;IMPPROJP;2"}));
    EXPECT_TRUE(Dessine("Durée jusqu'à la retraite  :  12 ans")) << Pages();
  }
}

TEST_F(OlderProvidentProjection, TableTotalAndNoteAsTheTwin) {
  Lance("  IWNUMCLI 0 0 | DU0000011\n" + AnneesPrevoyance(3));
  const auto l1 = trace.RangeesDeStyle("L1");
  ASSERT_EQ(l1.size(), 2u);
  ASSERT_EQ(trace.RangeesDeStyle("L2").size(), 1u);
  // The table's years from the work year; the chart's axis reads them.
  const int annee = std::stoi(l1[0].cellules[0]);
  EXPECT_EQ(trace.RangeesDeStyle("L2")[0].cellules[0], std::to_string(annee + 1));
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules,
            (std::vector<std::string>{" ", " ", " ", " ", " ", " ", "2 700"}));
  EXPECT_EQ(Element("MONTANT"), "130;");
  ASSERT_EQ(trace.scripts.size(), 1u);
  const auto& script = trace.scripts[0];
  const auto etiquette = std::find_if(script.begin(), script.end(), [](const std::string& l) {
    return l.rfind("#ETIQUETTES=", 0) == 0;
  });
  ASSERT_NE(etiquette, script.end());
  EXPECT_EQ(*etiquette, "#ETIQUETTES=" + std::to_string(annee));
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  EXPECT_TRUE(Dessine("Capitaux décès de JDUPONT")) << Pages();
}

// The chart heading names the job's person only: no row, or a row naming
// another dossier, gives the heading alone.
TEST_F(OlderProvidentProjection, ThePersonOfTheJobOnly) {
  CodeDossierCourant = "DU0000011";
  for (const char* ligne : {"", "  IWNUMCLI 0 0 | XX0000011\n"}) {
    SCOPED_TRACE(ligne);
    Lance(std::string(ligne) + AnneesPrevoyance(1));
    EXPECT_TRUE(Dessine("Capitaux décès de ")) << Pages();
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
  }
}

TEST_F(OlderProvidentProjection, TheConfiguredInsurerIsTheStandardTariff) {
  ASSERT_TRUE(RegistryWriteString("Tariffs", "FixedFeeInsurer", "ACME VIE"));
  Lance("  IWPREVASSUR 0 0 | ACME  VIE\n");
  EXPECT_EQ(Pages().find(Cp1252ToUtf8("Etude réalisée")), std::string::npos);
  Lance("  IWPREVASSUR 0 0 | QOR STANDARD\n");
  EXPECT_TRUE(Dessine("Etude réalisée à partir des tarifs de la société QOR STANDARD."))
      << Pages();
}

}  // namespace
}  // namespace velmora
