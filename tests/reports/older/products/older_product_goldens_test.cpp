// The older life, provident and projection classes, each printed whole from
// a small job as the wizard runs it with the older layout chosen (print
// code, dispatch table, registered class): the page dump against a golden,
// the PDF left in test_output/reports/. Each golden was read against its
// job's rows before it was accepted: every parameter line shows its row's
// value, every yearly row is one table row in order, the totals are the sums
// of their columns and the estate total of a year is its fields times their
// bases, loans and debts taken off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/text/wording.h"
#include "reports/older/products/register.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenAnciens[] = "tests/reports/older/products/golden/";

// Jean DUPONT, born 15 April 1979 (44), retiring at 62.
const char kFoyerAncien[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
    13 = C
    14 = 1
    15 = 19790415
    20 = 62
    67 = J DUPONT
)";

class OlderProductGoldens : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
    RegisterOlderProductReports();
  }
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Verifie(const std::string& code, const std::string& classe,
               const std::vector<std::string>& dump, const std::string& nom) {
    Charge(kFoyerAncien);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    EXPECT_EQ(ImprimeParCode(code, "", testing::Famille::Ancienne), classe);
    testing::CompareAvecGolden(std::string(kGoldenAnciens) + nom + ".pages.txt", Pages());
    EcritPdf("older_products_" + nom);
  }
};

TEST_F(OlderProductGoldens, WholeLifePeriodicPremiums) {
  Verifie("IMPPPVE", "Timp_SimVieEntPP",
          {"IWTYPIMP|||IMPPPVE,1,O,O",
           "IWCTXPRODUIT|||1,N,N",
           "IWPARAMPPVE|1||DU0000011,Succession de Jean",
           "IWPARAMPPVE|2||DU0000011,3",
           "IWPARAMPPVE|3||DU0000011,0.02000",
           "IWPARAMPPVE|4||DU0000011,1200",
           "IWPARAMPPVE|5||DU0000011,50000",
           "IWPARAMPPVE|6||DU0000011,0.03000",
           "IWPARAMPPVE|8||DU0000011,0.03000,0.0248400",
           "IWPARAMPPVE|10||DU0000011,O",
           "IWEVOL1PPVE|1||45,1200,1200,1164,1193,50000,48807,0.2500,122",
           "IWEVOL1PPVE|2||46,1176,1200,1164,2416,50000,47584,0.2700,128",
           "IWEVOL1PPVE|3||47,1153,1200,1164,3668,50000,46332,0.2900,134"},
          "whole_life_pp");
}

TEST_F(OlderProductGoldens, WholeLifeSinglePremium) {
  Verifie("IMPPUVE", "Timp_SimVieEntPU",
          {"IWTYPIMP|||IMPPUVE,1,O,O",
           "IWCTXPRODUIT|||1,N,N",
           "IWPARAMPUVE|1||DU0000011,Capital de Jean",
           "IWPARAMPUVE|2||DU0000011,2",
           "IWPARAMPUVE|4||DU0000011,30000",
           "IWPARAMPUVE|5||DU0000011,60000",
           "IWPARAMPUVE|6||DU0000011,0.02000",
           "IWPARAMPUVE|7||DU0000011,0.03000",
           "IWPARAMPUVE|8||DU0000011,O",
           "IWEVOL1PUVE|1||45,882,30282,60000,29718,0.2500,74",
           "IWEVOL1PUVE|2||46,908,31190,60000,28810,0.2700,78"},
          "whole_life_pu");
}

TEST_F(OlderProductGoldens, WholeLifeSelfFinanced) {
  Verifie("IMPPUVU", "Timp_SimVieEntPPAuto",
          {"IWTYPIMP|||IMPPUVU,1,N,O",
           "IWCTXPRODUIT|||1,N,N",
           "IWPARAMPUVU|1||DU0000011,Prime autofinancée",
           "IWPARAMPUVU|2||DU0000011,2",
           "IWPARAMPUVU|4||DU0000011,40000",
           "IWPARAMPUVU|5||DU0000011,60000",
           "IWPARAMPUVU|7||DU0000011,0.03000",
           "IWEVOL1PUVU|1||45,1200,41200,60000,18800,0.2500,47,41153",
           "IWEVOL1PUVU|2||46,1235,42388,60000,17612,0.2700,48,42340"},
          "whole_life_self_financed");
}

TEST_F(OlderProductGoldens, ProvidentProjection) {
  std::vector<std::string> dump = {"IWTYPIMP|||IMPPROJP,1", "IWNUMCLI|||DU0000011,20240307",
                                   "IWPREVASSUR|||ACME PREVOYANCE", "PREVODUREE|||4"};
  for (int n = 1; n <= 4; ++n)
    dump.push_back("TABCYCLE3|" + std::to_string(n) + "||" + std::to_string(43 + n) +
                   ",350000,350000,150000,200000," + std::to_string(600 + 40 * n) + ",60000");
  Verifie("IMPPROJP", "Timp_ProjEvolPrev", dump, "provident_projection");
}

TEST_F(OlderProductGoldens, FreePaymentsAnnuity) {
  Verifie("IMPVLIBRV", "Timp_VerLibRtViag",
          {"IWTYPIMP|||IMPVLIBRV,1,O,O,O,N",
           "IWPARAVLIBRV|1||DU0000011,Rente de Jean",
           "IWPARAVLIBRV|2||DU0000011,2",
           "IWPARAVLIBRV|3||DU0000011,2",
           "IWPARAVLIBRV|4||DU0000011,0.02000",
           "IWPARAVLIBRV|5||DU0000011,1",
           "IWEVO2VLIBRV|1||2024,5000,2.00,3.00,2.48,5024,44",
           "IWEVO2VLIBRV|2||2025,5000,2.00,3.00,2.48,10173,45",
           "IWEVO3VLIBRV|1||2024,600,60,540,540,240,11,46",
           "IWEVO3VLIBRV|2||2025,612,61,551,1091,245,11,47"},
          "free_payments_annuity");
}

TEST_F(OlderProductGoldens, AssetBudgetProjection) {
  CodeDossierCourant = "DU0000011";
  Verifie("IMPPROJ", "Timp_ProjBienBudg",
          {"IWTYPIMP|||IMPPROJ,1",
           "CYCLEDUREE|||2",       "CYCLEINFLA|||2",
           "CYCLEBIEN|1||1.5",     "CYCLEBIEN|2||2",     "CYCLEBIEN|3||0",
           "CYCLEBIEN|4||3",       "CYCLEBIEN|5||1",     "CYCLEBIEN|6||0.5",
           "CYCLEBIEN|7||2.5",     "CYCLEBIEN|8||4",     "CYCLEFLUX|1||2",
           "CYCLEFLUX|2||1.5",     "CYCLEFLUX|3||1",     "CYCLEFLUX|4||0",
           "CYCLEFLUX|5||1",       "CYCLEFLUX|6||2",
           "TABCYCLE1|||200000,100000,0,50000,10000,0,0,0,50000,5000,1000",
           "TABCYCLE1|1||1.02,1.03,0,1.05,1.01,0,0,0,0.9,1,1",
           "TABCYCLE1|2||1.0404,1.0609,0,1.1025,1.0201,0,0,0,0.8,1,1",
           "TABCYCLE2|||40000,0,0,0,1000,0,12000,0,20000,5000,0,0,0,30000",
           "TABCYCLE2|1||1.02,0,0,0,1,0,1,0,1.02,1,0,0,0,1.02",
           "TABCYCLE2|2||1.0404,0,0,0,1,0,1,0,1.0404,1,0,0,0,1.0404"},
          "asset_budget_projection");
}

TEST_F(OlderProductGoldens, CapitalExitPeriodicPremiums) {
  Verifie("IMPPPCT", "Timp_SortCapPP",
          {"IWTYPIMP|||IMPPPCT,1,O,O",
           "IWCTXPRODUIT|||2,N,N",
           "IWPARAMPPCT|1||DU0000011,Capital de Jean",
           "IWPARAMPPCT|2||DU0000011,3",
           "IWPARAMPPCT|3||DU0000011,0.02000",
           "IWPARAMPPCT|4||DU0000011,6000",
           "IWPARAMPPCT|5||DU0000011,0",
           "IWPARAMPPCT|6||DU0000011,0.03000",
           "IWPARAMPPCT|7||DU0000011,0.01000",
           "IWPARAMPPCT|8||DU0000011,0.03500,0.0289800",
           "IWPARAMPPCT|9||DU0000011,0.01000",
           "IWPARAMPPCT|20||DU0000011,N",
           "IWEVOL1PPCT|1||45,6000,6000,180,5820,5934,5817",
           "IWEVOL1PPCT|2||46,5941,6060,182,5878,12169,11697",
           "IWEVOL1PPCT|3||47,5883,6121,184,5937,18704,17625"},
          "capital_exit_pp");
}

TEST_F(OlderProductGoldens, CapitalExitSinglePremium) {
  Verifie("IMPPUCT", "Timp_SortCapPU",
          {"IWTYPIMP|||IMPPUCT,1,O,O",
           "IWPARAMPUCT|1||DU0000011,",
           "IWPARAMPUCT|2||DU0000011,3",
           "IWPARAMPUCT|3||DU0000011,0.02000",
           "IWPARAMPUCT|4||DU0000011,50000",
           "IWPARAMPUCT|5||DU0000011,0",
           "IWPARAMPUCT|6||DU0000011,0.02000",
           "IWPARAMPUCT|7||DU0000011,0.03000",
           "IWPARAMPUCT|8||DU0000011,0.03000,0.0248400",
           "IWPARAMPUCT|20||DU0000011,O",
           "IWEVOL1PUCT|1||45,1470,1441,50470,49480",
           "IWEVOL1PUCT|2||46,1514,1455,51984,49965",
           "IWEVOL1PUCT|3||47,1560,1470,53544,50456"},
          "capital_exit_pu");
}

TEST_F(OlderProductGoldens, FreePaymentsAndWithdrawals) {
  Verifie("IMPVLIB", "Timp_VerRetLib",
          {"IWTYPIMP|||IMPVLIB,1,O,O",
           "IWCTXPRODUIT|||1,N,N",
           "IWPARAMVLIB|1||DU0000011,Epargne de Jean",
           "IWPARAMVLIB|2||DU0000011,3",
           "IWPARAMVLIB|7||DU0000011,9852,2.485,2.102,1",
           "IWPARAMVLIB|20||DU0000011,N",
           "IWEVOL2VLIB|1||2024,10000,3.00,3.00,2.50,0,0,10094,45",
           "IWEVOL2VLIB|2||2025,0,0.00,3.00,2.50,2000,1950,8397,46",
           "IWEVOL2VLIB|3||2026,1000,3.00,3.00,2.50,0,0,9627,47"},
          "free_payments");
}

TEST_F(OlderProductGoldens, PartialWithdrawalsPeriodicPremiums) {
  Verifie("IMPPPRP", "Timp_RetPartPP",
          {"IWTYPIMP|||IMPPPRP,1,O,O,O,O",
           "IWCTXPRODUIT|||1,N,N",
           "IWPARAMPPRP|1||DU0000011,Retraite de Jean",
           "IWPARAMPPRP|2||DU0000011,3",
           "IWPARAMPPRP|3||DU0000011,0.02000",
           "IWPARAMPPRP|4||DU0000011,12000",
           "IWPARAMPPRP|5||DU0000011,6000,6367",
           "IWPARAMPPRP|6||DU0000011,3",
           "IWPARAMPPRP|7||DU0000011,0.01000",
           "IWPARAMPPRP|8||DU0000011,0.03000",
           "IWPARAMPPRP|9||DU0000011,0.02000",
           "IWPARAMPPRP|10||DU0000011,0.03500,0.0289800",
           "IWPARAMPPRP|11||DU0000011,0.00000",
           "IWPARAMPPRP|12||DU0000011,0.03000,0.0248400",
           "IWPARAMPPRP|20||DU0000011,N,N",
           "IWEVOL1PPRP|1||45,12000.00,12000.00,360.00,11640.00,12047.40",
           "IWEVOL1PPRP|2||46,12000.00,12240.00,367.20,11872.80,24759.13",
           "IWEVOL1PPRP|3||47,12000.00,12484.80,374.54,12110.26,38161.90",
           "IWEVOL2PPRP|1||48,6367.25,6000.00,1150.00,172.50,162.55,6194.75,5837.45,6194.75,"
           "5837.45,33044.60,31139.09",
           "IWEVOL2PPRP|2||49,6430.92,5941.18,1300.00,195.00,180.15,6235.92,5761.03,12430.67,"
           "11598.48,27572.96,25473.59",
           "IWEVOL2PPRP|3||50,6495.23,5883.21,1420.00,213.00,192.93,6282.23,5690.28,18712.90,"
           "17288.76,21749.24,19700.33"},
          "partial_withdrawals_pp");
}

TEST_F(OlderProductGoldens, PartialWithdrawalsSinglePremium) {
  Verifie("IMPPURP", "Timp_RetPartPU",
          {"IWTYPIMP|||IMPPURP,1,O,O,O,O,O",
           "IWCTXPRODUIT|||2,N,N",
           "IWPARAMPURP|1||DU0000011,Capital placé",
           "IWPARAMPURP|2||DU0000011,3",
           "IWPARAMPURP|3||DU0000011,0.02000",
           "IWPARAMPURP|4||DU0000011,100000",
           "IWPARAMPURP|5||DU0000011,8000,8490",
           "IWPARAMPURP|6||DU0000011,3",
           "IWPARAMPURP|7||DU0000011,0.01000",
           "IWPARAMPURP|8||DU0000011,0.02000",
           "IWPARAMPURP|10||DU0000011,0.03000,0.0248400",
           "IWPARAMPURP|12||DU0000011,0.03000,0.0248400",
           "IWPARAMPURP|20||DU0000011,N,O",
           "IWEVOL1PURP|1||45,2940.00,100940.00,98960.78",
           "IWEVOL1PURP|2||46,3028.20,103968.20,99930.99",
           "IWEVOL1PURP|3||47,3119.05,107087.25,100910.10",
           "IWEVOL2PURP|1||48,8489.66,8000.00,1400.00,240.80,226.91,8248.86,7773.09,8248.86,"
           "7773.09,101809.81,95938.31",
           "IWEVOL2PURP|2||49,8574.56,7921.57,1600.00,275.20,254.24,8299.36,7667.33,16548.22,"
           "15440.42,96274.33,88941.86",
           "IWEVOL2PURP|3||50,8660.30,7843.91,1800.00,309.60,280.40,8350.70,7563.51,24898.92,"
           "23003.93,90471.79,81939.27"},
          "partial_withdrawals_pu");
}

TEST_F(OlderProductGoldens, LifeAnnuityPeriodicPremiums) {
  Verifie("IMPPPRV", "Timp_RenViagPP",
          {"IWTYPIMP|||IMPPPRV,1,O,O,O,O",
           "IWPARAMPPRV|1||DU0000011,Rente de Jean",
           "IWPARAMPPRV|2||DU0000011,3",
           "IWPARAMPPRV|3||DU0000011,0.02000",
           "IWPARAMPPRV|4||DU0000011,6000",
           "IWPARAMPPRV|5||DU0000011,1500",
           "IWPARAMPPRV|6||DU0000011,0.60000",
           "IWPARAMPPRV|7||DU0000011,0.03000",
           "IWPARAMPPRV|8||DU0000011,0.01000",
           "IWPARAMPPRV|9||DU0000011,0.03500,0.0289800",
           "IWPARAMPPRV|10||DU0000011,0.01000",
           "IWPARAMPPRV|11||DU0000011,0.02500",
           "IWPARAMPPRV|12||DU0000011,0.30000",
           "IWPARAMPPRV|13||DU0000011,0.40000",
           "IWPARAMPPRV|14||DU0000011,N",
           "IWPARAMPPRV|20||DU0000011,N",
           "IWPARAMPPRV|21||DU0000011,8",
           "IWEVOL1PPRV|1||62,6000.00,6000.00,180.00,5820.00,5934.00",
           "IWEVOL1PPRV|2||63,5941.18,6060.00,181.80,5878.20,12168.62",
           "IWEVOL1PPRV|3||64,5882.93,6120.60,183.62,5936.98,18704.19",
           "IWEVOL2PPRV|1||65,1591.81,1591.81,1500.00,636.72,30.00,191.02,1320.00,1320.00",
           "IWEVOL2PPRV|2||66,1631.61,3223.42,1507.35,652.64,30.00,195.79,1326.47,2646.47",
           "IWEVOL2PPRV|3||67,1672.40,4895.82,1514.74,668.96,30.00,200.69,1332.97,3979.44"},
          "life_annuity_pp");
}

TEST_F(OlderProductGoldens, LifeAnnuitySinglePremium) {
  Verifie("IMPPURV", "Timp_RenViagPU",
          {"IWTYPIMP|||IMPPURV,1,O,O,O,O",
           "IWPARAMPURV|1||DU0000011,",
           "IWPARAMPURV|2||DU0000011,3",
           "IWPARAMPURV|3||DU0000011,0.02000",
           "IWPARAMPURV|4||DU0000011,50000",
           "IWPARAMPURV|5||DU0000011,2500",
           "IWPARAMPURV|6||DU0000011,1.00000",
           "IWPARAMPURV|7||DU0000011,0.02000",
           "IWPARAMPURV|9||DU0000011,0.03000,0.0248400",
           "IWPARAMPURV|11||DU0000011,0.02000",
           "IWPARAMPURV|12||DU0000011,0.11000",
           "IWPARAMPURV|13||DU0000011,0.30000",
           "IWPARAMPURV|14||DU0000011,O",
           "IWPARAMPURV|20||DU0000011,O,O",
           "IWPARAMPURV|21||DU0000011,1",
           "IWEVOL1PURV|1||67,1470.00,50470.00,49480.39",
           "IWEVOL1PURV|2||68,1514.10,51984.10,49965.49",
           "IWEVOL1PURV|3||69,1559.52,53543.62,50455.60",
           "IWEVOL2PURV|1||70,2653.02,2653.02,2500.00,795.91,11.00,87.55,2417.50,2417.50",
           "IWEVOL2PURV|2||71,2706.08,5359.10,2500.00,811.82,11.00,89.30,2417.50,4835.00"},
          "life_annuity_pu");
}

}  // namespace
}  // namespace velmora
