// Each report class of the family printed whole from a small job, as the
// wizard runs it (print code, dispatch table, registered class): the page
// dump and the RTF against goldens, the PDF left in test_output/reports/.
// Each golden was read against its job's rows before it was accepted: every
// parameter line shows its row's value in the report's format, every yearly
// row is one table row in order, the totals are the sums of their columns,
// and the notices follow from the sums and the client's age (44).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "reports/current/products/register.h"
#include "reports/current/products/retirement_plan_fixture.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

// Prints retirement, annuity, capital exit and surrender reports from rows written by hand and
// compares the results with stored files. Each test makes a single call to one shared helper,
// which loads the household and any extra records, then the job rows, prints by code, and compares
// pages and RTF before writing the PDF. Setup fixes the currency and rebuilds the class
// registrations, both of which outlive a fixture object, so teardown resets them. The figures are
// inputs, not results of a simulation, so a change to a row calls for the matching golden to
// change with it.
const char kGoldenProduits[] = "tests/reports/current/products/golden/";

// The four-space indent makes this one more field of the household's last record, so it must
// follow kFoyerDupont directly. With the jobs dated 20240307, a birth on 19790415 gives 44 and not
// 45, because the birthday is still to come that year.
const std::string kFoyerProduits = std::string(testing::kFoyerDupont) + "    15 = 19790415\n";

// Holds the print setup and the one check shared by the tests; it keeps no data of its own, so
// whatever one test changes globally must be undone in TearDown.
class ProductReportGoldens : public testing::ReportHarness {
 protected:
  // The base fixture is set up first, then the currency and registrations are laid over it. The
  // class table is emptied before registering, so ImprimeParCode finds what RegisterProductReports
  // put there and not entries left by another suite.
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
    RegisterProductReports();
  }
  // Undoes SetUp in reverse: the registrations and currency go first, and the base fixture is torn
  // down last.
  void TearDown() override {
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  // `records` is appended to the household text, so indented fields extend the client record while
  // a "records" heading opens another table. `dump` holds the job rows, and `nom` names both
  // goldens and the PDF, so it must be unique among the tests.
  void Verifie(const std::string& code, const std::string& classe, const std::string& records,
               const std::vector<std::string>& dump, const std::string& nom) {
    // Stored records are loaded before the job rows and before printing.
    Charge(kFoyerProduits + records);
    std::string erreur;
    // A rejected row ends the helper here with the loader's message, so no report is printed from
    // a partial job. The checks below are non-fatal, and one run can therefore show a wrong class,
    // page dump and RTF together.
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    // This call also does the printing: Pages, Rtf and EcritPdf below all depend on it. The
    // returned name proves that the code was routed to the expected class.
    EXPECT_EQ(ImprimeParCode(code), classe);
    testing::CompareAvecGolden(std::string(kGoldenProduits) + nom + ".pages.txt", Pages());
    testing::CompareAvecGolden(std::string(kGoldenProduits) + nom + ".rtf", Rtf());
    EcritPdf("products_" + nom);
  }
};

// The rows agree with their parameters. The 12000 premium grows by 2% to 12240 and 12484.80, with
// 3% fees of 360, 367.20 and 374.54. The withdrawal of 6000 becomes 6000 x 1.02^3 = 6367.25 after
// three years, less 172.50 tax = 6194.75, and the running total reaches 12430.67 in the second
// year. Long rows are two adjacent literals joined into one; a comma between them would split the
// row in two.
TEST_F(ProductReportGoldens, PartialWithdrawalsPeriodicPremiums) {
  Verifie("IMPPPRP", "Timp_RetPartPP_V2", "",
          {"IWTYPIMP|||IMPPPRP,1,O,O,O,O",
           "IWNUMCLI|||DU0000011,20240307",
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

// From 100000 less 2% fees, 98000 earns 3% = 2940, giving 100940, or 98960.78 once divided by
// 1.02. The first withdrawal is 8000 x 1.02^3 = 8489.66, shown as 8490 in the parameters; its tax
// of 240.80 is 17.2% of 1400 and leaves 8248.86.
TEST_F(ProductReportGoldens, PartialWithdrawalsSinglePremium) {
  Verifie("IMPPURP", "Timp_RetPartPU_V2", "",
          {"IWTYPIMP|||IMPPURP,1,O,O,O,O,O",
           "IWNUMCLI|||DU0000011,20240307",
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

// The key in IWRACHAT is fields 1 and 2 of the RACHPART record joined, so the two must change
// together. Each balance carries into the next row: 98000 + 2940 - 5000 = 95940, then 95940 + 2878
// - 5050 = 93768. The recap adds the last balance to the withdrawals, 91480 + 15151 = 106631,
// takes off 100000 for a gain of 6631, then 78 of tax for 6553; 78 / 6631 gives the 1.18%.
TEST_F(ProductReportGoldens, PartialSurrenderTaxation) {
  Verifie("IMPRACH", "Timp_FiscaRetraitPU_V2", R"(
records RACHPART
  record
    1 = DU0000011
    2 = 001
    3 = Contrat Jean
    5 = 100000 5000
    6 = 0.02 0.03 0.01
    11 = N
    17 = hex: 03
)",
          {"IWTYPIMP|||IMPRACH,1",
           "IWNUMCLI|||DU0000011,20240307",
           "IWRACHAT|||DU0000011001",
           "IWCTXPRODUIT|||3,N,N",
           "IWDETRACHAT|1||60,5000,2940,95940",
           "IWDETRACHAT|2||61,5050,2878,93768",
           "IWDETRACHAT|3||62,5101,2813,91480",
           "IWTOTRACHAT|1||15151",
           "IWTOTRACHAT|2||8631",
           "IWDETFISRACH|1||5000,4900,100,17,4983,0.34",
           "IWDETFISRACH|2||5050,4896,154,26,5024,0.51",
           "IWDETFISRACH|3||5101,4894,207,35,5066,0.69",
           "IWTOTFISRACH|1||78",
           "IWRECRACH|1||91480",
           "IWRECRACH|2||15151",
           "IWRECRACH|3||106631",
           "IWRECRACH|4||100000",
           "IWRECRACH|5||6631",
           "IWRECRACH|6||78",
           "IWRECRACH|7||6553",
           "IWRECRACH|8||1.18",
           "IWGRARACH|1||6553",
           "IWGRARACH|2||78"},
          "partial_surrender_tax");
}

// The annuity of 1500 becomes 1591.81 after three years at 2%. Its 40% taxable share is 636.72,
// taxed at 30% = 191.02, and the remaining 1400.79 divided by 1.02^3 gives 1320.00. Later
// annuities rise by 2.5%, faster than the 2% inflation, so the constant-money column climbs as
// well.
TEST_F(ProductReportGoldens, LifeAnnuityPeriodicPremiums) {
  Verifie("IMPPPRV", "Timp_RenViagPP_V2", "",
          {"IWTYPIMP|||IMPPPRV,1,O,O,O,O",
           "IWNUMCLI|||DU0000011,20240307",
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
           "IWPARAMPPRV|21||DU0000011,3",
           "IWEVOL1PPRV|1||62,6000.00,6000.00,180.00,5820.00,5934.00",
           "IWEVOL1PPRV|2||63,5941.18,6060.00,181.80,5878.20,12168.62",
           "IWEVOL1PPRV|3||64,5882.93,6120.60,183.62,5936.98,18704.19",
           "IWEVOL2PPRV|1||65,1591.81,1591.81,1500.00,636.72,30.00,191.02,1320.00,1320.00",
           "IWEVOL2PPRV|2||66,1631.61,3223.42,1507.35,652.64,30.00,195.79,1326.47,2646.47",
           "IWEVOL2PPRV|3||67,1672.40,4895.82,1514.74,668.96,30.00,200.69,1332.97,3979.44"},
          "life_annuity_pp");
}

// The name after the comma is left empty, which covers a study without a label. The annuity rises
// at the same 2% as inflation, so it stays at 2500.00 and the net at 2417.50 in constant money,
// and two years total 4835.00. There are three capital rows but only two annuity rows, so the two
// tables differ in length.
TEST_F(ProductReportGoldens, LifeAnnuitySinglePremium) {
  Verifie("IMPPURV", "Timp_RenViagPU_V2", "",
          {"IWTYPIMP|||IMPPURV,1,O,O,O,O",
           "IWNUMCLI|||DU0000011,20240307",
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

// ---- Retirement plans and capital exits ------------------------------------

TEST_F(ProductReportGoldens, CapitalExitPeriodicPremiums) {
  // The yearly rows are those of the periodic-premium annuity test rounded to whole euros, for
  // example 12168.62 as 12169, with one more column at the end.
  Verifie("IMPPPCT", "Timp_SortCapPP_V2", "",
          {"IWTYPIMP|||IMPPPCT,1,O,O",
           "IWNUMCLI|||DU0000011,20240307",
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

// The same 50000 placement as in the single-premium annuity test, in whole euros and again with an
// empty label. The extra column is the interest in constant money: 1470 / 1.02 = 1441.
TEST_F(ProductReportGoldens, CapitalExitSinglePremium) {
  Verifie("IMPPUCT", "Timp_SortCapPU_V2", "",
          {"IWTYPIMP|||IMPPUCT,1,O,O",
           "IWNUMCLI|||DU0000011,20240307",
           "IWPARAMPUCT|1||DU0000011,",
           "IWPARAMPUCT|2||DU0000011,3",
           "IWPARAMPUCT|3||DU0000011,0.02000",
           "IWPARAMPUCT|4||DU0000011,50000",
           "IWPARAMPUCT|5||DU0000011,0",
           "IWPARAMPUCT|6||DU0000011,0.02000",
           "IWPARAMPUCT|8||DU0000011,0.03000",
           "IWPARAMPUCT|20||DU0000011,O",
           "IWEVOL1PUCT|1||45,1470,1441,50470,49480",
           "IWEVOL1PUCT|2||46,1514,1455,51984,49965",
           "IWEVOL1PUCT|3||47,1560,1470,53544,50456"},
          "capital_exit_pu");
}

// Fields 14 and 20 must come before kDossierMadelin, while the text still belongs to the client
// record. The job rows are shared constants, so editing them also alters what this golden is
// compared with.
TEST_F(ProductReportGoldens, MadelinStudy) {
  Verifie("IMPMADEL", "Timp_SimMad_V2",
          std::string("    14 = 1\n    20 = 62\n") + testing::kDossierMadelin,
          testing::kJobMadelin,
          "madelin");
}

// Job combines the two rows specific to this print with the shared PERP rows. The header carries
// the dossier code where the withdrawal and annuity jobs have a 1.
TEST_F(ProductReportGoldens, PerpStudy) {
  Verifie("IMPPERP", "Timp_SimPERP_V2", "    20 = 62\n    67 = M. DUPONT Jean\n",
          testing::Job({"IWTYPIMP|||IMPPERP,DU0000011,O,N,O,O,O,O,O,O", "IWNUMCLI|||DU0000011,20240307"},
                       testing::kLignesPERP),
          "perp");
}

// Each payment of 2000 gives 1188 and 792, a 60/40 split of 1980. At 1.5% and 4% these become 1206
// and 824, together 2030. In the payout phase half of each final balance leaves each year at
// first, 3673 / 2 and 2571 / 2; net of tax the first year is 1486 + 996 = 2482, and the second
// brings the running total to 4991.
TEST_F(ProductReportGoldens, NewPerStudy) {
  Verifie("IMPNEWPER", "Timp_SimNewPER_V2", "",
          {"IWTYPIMP|||IMPNEWPER,DU0000011,O,O,O,O",
           "IWNUMCLI|||DU0000011,20240307",
           "IWPARAMPER|1||PER de Jean",
           "IWPARAMPER|2||DU0000011",
           "IWPARAMPER|3||40000",
           "IWPARAMPER|4||0",
           "IWPARAMPER|5||4000",
           "IWPARAMPER|6||45",
           "IWPARAMPER|7||47",
           "IWPARAMPER|8||2000",
           "IWPARAMPER|9||40",
           "IWPARAMPER|10||0.8",
           "IWPARAMPER|11||0.6",
           "IWPARAMPER|12||4",
           "IWPARAMPER|13||1.5",
           "IWPARAMPER|14||0",
           "IWPARAMPER|15||30",
           "IWPARAMPER|16||11",
           "IWPARAMPER|17||0",
           "IWPARAMPER|40||2",
           "IWPHASE1PER|1||45,1400,2000,1188,792,1.5,4,1206,824,2030",
           "IWPHASE1PER|2||46,1400,2000,1188,792,1.5,4,2430,1680,4110",
           "IWPHASE1PER|3||47,1400,2000,1188,792,1.5,4,3673,2571,6244",
           "IWPHASE2PER|1||48,1836,1286,350,290,1486,996,2482,2482",
           "IWPHASE2PER|2||49,1864,1305,360,300,1504,1005,2509,4991"},
          "new_per");
}

}  // namespace
}  // namespace velmora
