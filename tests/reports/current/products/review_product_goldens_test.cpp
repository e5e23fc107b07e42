// The wealth review's retirement, provident and needs classes and the
// provident projection, each printed whole from a small job as the wizard
// runs it (print code, dispatch table, registered class): the page dump and
// the RTF against goldens, the PDF left in test_output/reports/. Each golden
// was read against its job's rows before it was accepted: every sentence and
// table cell shows its row's value in the report's format, the totals and
// ratios follow from the rows, and each chart's values are the rows' own.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "reports/current/products/register.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenRevue[] = "tests/reports/current/products/golden/";

// Jean and Marie DUPONT, married; he retires at 62, she at 64.
const char kFoyerRevue[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
    13 = M
    14 = 1
    15 = 19790415
    20 = 62
    67 = J DUPONT
  record
    1 = DU
    2 = 000001
    3 = 2
    4 = DUPONT
    6 = Marie
    13 = M
    14 = 2
    15 = 19810920
    20 = 64
)";

class ReviewProductGoldens : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
    RegisterProductReports();
  }
  void TearDown() override {
    SituationCouple = 0;
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Verifie(const std::string& code, const std::string& classe, const std::string& records,
               const std::vector<std::string>& dump, const std::string& nom) {
    Charge(kFoyerRevue + records);
    SituationCouple = 1;
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    EXPECT_EQ(ImprimeParCode(code), classe);
    testing::CompareAvecGolden(std::string(kGoldenRevue) + nom + ".pages.txt", Pages());
    testing::CompareAvecGolden(std::string(kGoldenRevue) + nom + ".rtf", Rtf());
    EcritPdf("products_" + nom);
  }
};

TEST_F(ReviewProductGoldens, RetirementIncomeTopUp) {
  Verifie("IMPPUPP", "Timp_pupp_V2", "",
          {"IWTYPIMP|||IMPPUPP,1,O",
           "IWNUMCLI|||DU0000011,20240307",
           "IWPARAMPUPP|2||DU0000011,8",
           "IWPARAMPUPP|3||DU0000011,0.02000",
           "IWPARAMPUPP|4||DU0000011,12000",
           "IWPARAMPUPP|6||DU0000011,15",
           "IWPARAMPUPP|7||DU0000011,0.01000",
           "IWPARAMPUPP|8||DU0000011,0.03000",
           "IWPARAMPUPP|9||DU0000011,0.02000",
           "IWPARAMPUPP|10||DU0000011,0.03500,0.0289800",
           "IWPARAMPUPP|11||DU0000011,0.01500",
           "IWPARAMPUPP|12||DU0000011,0.03000,0.0248400",
           "IWPARAMPUPP|13||DU0000011,0.02500",
           "IWPARAMPUPP|14||DU0000011,1",
           "IWPARAMPUPP|15||DU0000011,9500,80750",
           "IWPARAMPUPP|16||DU0000011,11200,95200",
           "IWPARAMPUPP|17||DU0000011,160000,160000",
           "IWPARAMPUPP|18||DU0000011,190000,190000",
           "IWPARAMPUPP|19||DU0000011,0.40000",
           "IWPARAMPUPP|20||DU0000011,N,N",
           "IWPARAMPUPP|21||DU0000011,4",
           "IWPARAMPUPP|22||DU0000011,7000,59500",
           "IWPARAMPUPP|23||DU0000011,1,DUPONT,Jean",
           "IWPARAMPUPP|24||DU0000011,TNS"},
          "income_topup");
}

TEST_F(ReviewProductGoldens, ProvidentCoverReview) {
  std::vector<std::string> dump = {"IWTYPIMP|||IMPPREVO,1,O,O,O", "IWNUMCLI|||DU0000011,20240307"};
  for (const char* p : {"1", "2"}) {
    const std::string d = p;
    for (const char* v : {"1||45000", "2||100", "3||12", "4||540000", "5||1200", "6||300000",
                          "7||667"})
      dump.push_back("IWPREVO" + d + "|" + v);
    dump.push_back("IWTABPREVO" + d + "|1||200000,444,300000,667,100000,150000,333,50000,111");
    dump.push_back("IWTABPREVO" + d + "|2||100000,222,200000,444,100000,100000,222,0,0");
    dump.push_back("IWTABPREVO" + d + "|3||0,0,100000,222,100000,0,0,0,0");
    dump.push_back("IWTABPREVO" + d + "|4||12000,27,24000,53,12000,12000,27,0,0");
    dump.push_back("IWTABPREVO" + d + "|5||20000,44,30000,67,10000,20000,44,0,0");
    dump.push_back("IWTABPREVO" + d + "|6||0,0,20000,44,20000,0,0,0,0");
    dump.push_back("IWTABPREVO" + d + "|7||90,0,120,0,30,90,0,0,0");
  }
  Verifie("IMPPREVO", "Timp_prevo_V2", "", dump, "provident_review");
}

TEST_F(ReviewProductGoldens, NeedsSummary) {
  Verifie("IMPPRECO", "Timp_preco_V2", "",
          {"IWTYPIMP|||IMPPRECO,1,O,O,O", "IWNUMCLI|||DU0000011,20240307",
           "IWPRECO1|1||28000,8000,1500", "IWPRECO1|2||300000,100000,0.00150",
           "IWPRECO1|3||200000,0,0.00000", "IWPRECO1|4||0,0,0.00000",
           "IWPRECO1|5||24000,12000,0.00000", "IWPRECO1|6||0,0,0.01200",
           "IWPRECO1|7||0,0,0.00000", "IWPRECO1|8||120,30,0.01500",
           "IWPRECO1|9||0,45000", "IWPRECO1|10||0,0",
           "IWPRECO2|1||20000,0,0", "IWPRECO2|2||200000,50000,0.00180",
           "IWPRECO2|9||0,0", "IWPRECO2|10||0,0"},
          "needs_summary");
}

TEST_F(ReviewProductGoldens, RetirementReport) {
  Verifie("IMPRETRA", "Timp_retraite_V2",
          "records PERIOCLI\n  record\n    1 = DU0000011\n    2 = 10001\n    3 = 19980901\n"
          "  record\n    1 = DU0000011\n    2 = 10002\n    3 = 20100101\n"
          "  record\n    1 = DU0000012\n    2 = 10001\n    3 = 20030901\n"
          "records PROFCLI\n"
          "  record\n    1 = DU0000011\n    2 = 10001\n    3 = N\n    6 = 4200 0\n"
          "  record\n    1 = DU0000011\n    2 = 10002\n    3 = O\n    6 = 3100 6900\n"
          "    7 = 350\n    8 = 120\n    12 = 2500 4800\n"
          "  record\n    1 = DU0000012\n    2 = 10001\n    3 = O\n    6 = 5200 7400\n"
          "records PROFES\n"
          "  record\n    1 = 10\n    2 = 001\n    3 = Salarié du privé\n"
          "  record\n    1 = 10\n    2 = 002\n    3 = Commerçant\n",
          {"IWTYPIMP|||IMPRETRA,1,O,O,O,O,O",
           "IWRETRA1|1||14800,8880,8880",
           "IWRETRA1|2||6200,3720,3720",
           "IWRETRA1|2||1050,630,630",
           "IWRETRA1|4||2400,,1200",
           "IWRETRA2|1||12600,7560,7560",
           "IWRETRA2|2||4300,2580,2580",
           "IWRETRA2|4||0,,0",
           "IWREVPROF1|||52000",
           "IWRETESTI1|||24450",
           "IWRAPESTI1|||47.0192307692",
           "IWRAPSOUH1|||70",
           "IWRETSOUH1|||36400",
           "IWRETSUPP1|||11950",
           "IWREVPROF2|||38000",
           "IWRETESTI2|||16900",
           "IWRAPESTI2|||44.4736842105",
           "IWRAPSOUH2|||60",
           "IWRETSOUH2|||22800",
           "IWRETSUPP2|||5900",
           "IWTABRETRA|1||52000,38000,90000",
           "IWTABRETRA|2||24450,16900,41350",
           "IWTABRETRA|3||13230,10140,23370",
           "IWTABRETRA|4||0,26950,26950",
           "IWTABRETRA|5||33610,0,33610",
           "IWTABRETRA|6||36400,22800,59200",
           "IWTABRETRA|7||-27550,-21100,-48650",
           "IWTABRETRA|8||-15600,-15200,-30800"},
          "retirement");
}

TEST_F(ReviewProductGoldens, ProvidentProjection) {
  std::vector<std::string> dump = {"IWTYPIMP|||IMPPROJP,1", "IWNUMCLI|||DU0000011,20240307",
                                   "IWPREVASSUR|||ACME PREVOYANCE", "PREVODUREE|||6"};
  for (int n = 1; n <= 6; ++n)
    dump.push_back("TABCYCLE3|" + std::to_string(n) + "||" + std::to_string(43 + n) +
                   ",350000,350000,150000,200000," + std::to_string(600 + 40 * n) + ",60000");
  Verifie("IMPPROJP", "Timp_ProjEvolPrev_V2", "", dump, "provident_projection");
}

}  // namespace
}  // namespace velmora
