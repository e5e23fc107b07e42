// The older death-cover, notes, documents, deferred-payment and Talmo
// classes, each printed whole as the wizard runs it with the older layout
// chosen (print code, dispatch table, registered class), from the rows
// their producers write: the page dump against a golden, the PDF left in
// test_output/reports/. Each golden was read against its rows before it
// was accepted: every parameter line shows its row's value and every
// yearly row is one table row in order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/wording.h"
#include "reports/common/older_frame.h"
#include "reports/older/cover_savings/register.h"
#include "reports/support/report_harness.h"
#include "wizard/report_classes.h"

namespace velmora {
namespace {

const char kGoldenCouverture[] = "tests/reports/older/cover_savings/golden/";

class OlderCoverSavingsGoldens : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    ReinitialiseClassesImpression();
    RegisterCoverSavingsReports();
  }
  void TearDown() override {
    ReinitialiseTablesAnciennes();
    ReinitialiseClassesImpression();
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Verifie(const std::string& code, const std::string& classe,
               const std::vector<std::string>& dump, const std::string& nom) {
    Charge(testing::kFoyerDupont);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(dump, &erreur)) << erreur;
    EXPECT_EQ(ImprimeParCode(code, "", testing::Famille::Ancienne), classe);
    testing::CompareAvecGolden(std::string(kGoldenCouverture) + nom + ".pages.txt", Pages());
    EcritPdf("older_cover_savings_" + nom);
  }
};

// The capital products' producer: a three-year cover of 100 000 from 47.
TEST_F(OlderCoverSavingsGoldens, TemporaryDeathCover) {
  Verifie("IMPKDECES", "Timp_SimTempDec",
          {"IWTYPIMP|||IMPKDECES,1,O,O,O,O,O", "IWNUMCLI|||DU0000011,20250101",
           "IWPARAMCAPDC|00001||DU0000011,Décès  3 ans", "IWPARAMCAPDC|00002||DU0000011,3",
           "IWPARAMCAPDC|00003||DU0000011,ASSUREUR TEST", "IWPARAMCAPDC|00004||DU0000011,P01",
           "IWEVOLKDECES|00001||47,100000,120,120", "IWEVOLKDECES|00002||48,100000,120,240",
           "IWEVOLKDECES|00003||49,100000,200,440"},
          "death_cover_kdeces");
}

// The temporary-income producer's rows, with two years of income.
TEST_F(OlderCoverSavingsGoldens, DeathCoverFundingAnIncome) {
  Verifie("IMPREVTMP", "Timp_SimKDCRevAut",
          {"IWTYPIMP|||IMPREVTMP,1,O,O,O,O",
           "IWPARAMRTEMP|00001||DU0000011,Garantie  famille",
           "IWPARAMRTEMP|00002||DU0000011,12000",
           "IWPARAMRTEMP|00003||DU0000011,2",
           "IWPARAMRTEMP|00004||DU0000011,ASSUREUR TEST",
           "IWPARAMRTEMP|00005||DU0000011,N",
           "IWPARAMRTEMP|00006||DU0000011,2",
           "IWPARAMRTEMP|00007||DU0000011,3",
           "IWPARAMRTEMP|00008||DU0000011,1",
           "IWPARAMRTEMP|00009||DU0000011,001",
           "IWEVOL1RTEMP|00001||2025,49,23430,22962,0",
           "IWEVOL1RTEMP|00002||2026,50,11888,11650,0",
           "IWEVOL2RTEMP|00001||12000,1800,270,11730,11730,11651,2025",
           "IWEVOL2RTEMP|00002||12120,1900,285,11835,23565,0,2026",
           "IWEVOL3RTEMP|00001||12000,270,11730,11730,11651,2025",
           "IWEVOL3RTEMP|00002||11883,279,11604,23334,0,2026"},
          "death_cover_income");
}

TEST_F(OlderCoverSavingsGoldens, DeathCoverFundingALifeAnnuity) {
  Verifie("IMPREVIAG", "Timp_SimKDCViag",
          {"IWTYPIMP|||IMPREVIAG,1,O,O,O",
           "IWPARAMRVIAG|00001||DU0000011,Rente famille",
           "IWPARAMRVIAG|00002||DU0000011,ASSUREUR TEST",
           "IWPARAMRVIAG|00003||DU0000011,001",
           "IWPARAMRVIAG|00004||DU0000011,12000",
           "IWPARAMRVIAG|00005||DU0000011,O",
           "IWPARAMRVIAG|00006||DU0000011,2",
           "IWPARAMRVIAG|00007||DU0000011,3",
           "IWEVOL1RVIAG|00001||2025,49,47,310000,303800,0",
           "IWEVOL1RVIAG|00002||2026,50,48,305000,298900,0",
           "IWEVOL2RVIAG|00001||47,12000,12000,12000,4800,11.00,528,11472,11472",
           "IWEVOL2RVIAG|00002||48,12000,24000,11765,4706,11.00,518,11247,22719"},
          "death_cover_annuity");
}

TEST_F(OlderCoverSavingsGoldens, Notes) {
  Verifie("IMPNOTES", "Timp_Notes",
          {"IWTYPIMP|||IMPNOTES,1,O", "IWNOTES|00001||Objectifs",
           "IWNOTES|00001|00001|Préparer la retraite\rProtéger le conjoint#les enfants",
           "IWNOTES|00002||Suivi", "IWNOTES|00002|00001|Revoir le dossier en juin."},
          "notes");
}

TEST_F(OlderCoverSavingsGoldens, DocumentsToPrepare) {
  Verifie("IMPDOCU", "TImp_DocAPreparer", {"IWTYPIMP|||IMPDOCU,1,O"}, "documents");
}

// The deferred-payment producer: its figures in the option row.
TEST_F(OlderCoverSavingsGoldens, DeferredPayment) {
  Verifie("IMPPDIFF", "Timp_PayDiffere",
          {"IWTYPIMP|||IMPPDIFF,1,12000,15/03/2024,150000,25,2.55",
           "IWESSAIWIXU|00001||15/03/2025,100000,10000,1500,750,11500",
           "IWESSAIWIXU|00002||15/03/2026,90000,10000,1350,675,11350"},
          "deferred_payment");
}

TEST_F(OlderCoverSavingsGoldens, TalmoPageModel) {
  Verifie("IMPTALMO", "Timp_Talmo", {"IWTYPIMP|||IMPTALMO,1,O"}, "talmo");
}

}  // namespace
}  // namespace velmora
