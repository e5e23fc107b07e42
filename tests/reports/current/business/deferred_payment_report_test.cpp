// The deferred and split payment report: the divider and the schedule chosen
// by the job's own row or by the wizard's flags, the donation's parameters
// from the option row, and the instalments in alternating rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/scripted_host_support.h"
#include "common/test_files.h"
#include "document/style/editions.h"
#include "foundation/host/host_bridge.h"
#include "platform/text_encoding.h"
#include "reports/current/business/deferred_payment_report.h"
#include "reports/current/business/register.h"
#include "reports/support/report_harness.h"
#include "simulations/products/producers.h"
#include "wizard/wizard_form.h"

namespace velmora {
namespace {

// Fields 2 to 6: duties, date, amount, share of the rights, reduced rate.
std::string Travail(const std::string& options, int echeances) {
  std::string t = std::string(testing::kFoyerDupont) + "\nrows\n  IWTYPIMP 0 0 | " + options + "\n";
  for (int i = 1; i <= echeances; ++i)
    t += "  IWESSAIWIXU " + std::to_string(i) + " 0 | 15/0" + std::to_string(i) +
         "/2025,10000,2000,110,55,2110\n";
  return t;
}

class DeferredPayment : public testing::ReportHarness {
 protected:
  void Lance(const std::string& options, int echeances, const std::string& flags = "") {
    Recommence();
    Charge(Travail(options, echeances));
    Imprime<Timp_PayDiffere_V2>("IMPPDIFF", flags);
  }
  bool Element(const std::string& e) const {
    return std::find(trace.elements.begin(), trace.elements.end(), e) != trace.elements.end();
  }
  bool Signet(const std::string& s) const {
    return std::find(signets.begin(), signets.end(), s) != signets.end();
  }
  std::vector<std::vector<std::string>> Parametres() const {
    std::vector<std::vector<std::string>> r;
    for (const auto& l : trace.RangeesDeStyle("LB")) r.push_back(l.cellules);
    return r;
  }
};

const char kOptions[] = "IMPPDIFF,1,12000,15/03/2024,100000,12.5,1.1";
const char kIntercalaire[] =
    "INTERCALAIRE|DIVUVA; PAIEMENT DIFFERE ET FRACTIONNE ;Jean DUPONT;Echéancier;";

TEST_F(DeferredPayment, TheJobsOwnRowPrintsDividerParametersAndSchedule) {
  Lance(kOptions, 3);
  EXPECT_TRUE(Element(kIntercalaire));
  EXPECT_TRUE(Signet("IMP_Paiement différé et fractionné"));
  EXPECT_TRUE(Signet("Entête de chapitre...;IMPPDIFF;1"));
  EXPECT_TRUE(Signet("Echéancier;IMPPDIFF;2"));
  EXPECT_EQ(Parametres(),
            (std::vector<std::vector<std::string>>{
                {"Montant de la donation", ":", " 100 000 €"},
                {"Droits de donation", ":", " 12 000 €"},
                {"Date de donation", ":", " 15/03/2024"},
                {"Taux des crédits à taux fixe réduit des 2/3 ", ":", " 1,1 %"}}));
  // Date, capital due, yearly interest, half-yearly interest, to repay, total.
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l1.size(), 2u);
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l1[0].cellules,
            (std::vector<std::string>{"15/01/2025", "10 000", "110", "55", "2 000", "2 110"}));
  EXPECT_EQ(l2[0].cellules[0], "15/02/2025");
  EXPECT_EQ(l1[1].cellules[0], "15/03/2025");
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules,
            (std::vector<std::string>{"Soit 12,5000 % des droits sociaux transmis."}));
  EXPECT_NE(Pages().find(Cp1252ToUtf8("(Montants exprimés en euros)")), std::string::npos);
}

TEST_F(DeferredPayment, WizardFlagsChooseThePagesNeverTheFigures) {
  struct Cas {
    const char* flags;
    bool intercalaire;
    bool echeancier;
  } cas[] = {{"IMPPDIFF,1,N,O", false, true},
             {"IMPPDIFF,1,O,N", true, false},
             {"IMPPDIFF,1,,", true, true}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Lance(kOptions, 2, c.flags);
    EXPECT_EQ(Element(kIntercalaire), c.intercalaire);
    EXPECT_EQ(Signet("Echéancier;IMPPDIFF;2"), c.echeancier);
    // The outline names the document whether its divider prints or not.
    EXPECT_TRUE(Signet("IMP_Paiement différé et fractionné"));
    if (c.echeancier) {
      EXPECT_EQ(Parametres().size(), 4u);
    }
  }
}

TEST_F(DeferredPayment, EmptyOrNilParametersLeaveTheirLinesOut) {
  Lance("IMPPDIFF,1,12000,15/03/2024,0,,", 0);
  EXPECT_EQ(Parametres(), (std::vector<std::vector<std::string>>{
                              {"Droits de donation", ":", " 12 000 €"},
                              {"Date de donation", ":", " 15/03/2024"}}));
  EXPECT_TRUE(trace.RangeesDeStyle("L1").empty());
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 1u);
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" "}));
}

TEST_F(DeferredPayment, TheWizardFindsTheClassByItsPrintCode) {
  RegisterBusinessReports();
  EXPECT_EQ(ImprimeParCode("IMPPDIFF"), "Timp_PayDiffere_V2");
}

// The worked example: duties of 15 000 € repaid in 25 half-yearly
// instalments of 600 € from 01/08/2020, interest at 0.33 % a year on the
// capital still due (15 000 € first: 49.50 a year, 24.75 the half-year).
std::string EcheancierExemple() {
  std::string t;
  for (int i = 1; i <= 25; ++i) {
    const int capital = 15000 - 600 * (i - 1);
    const double annuel = capital * 0.0033;
    const int mois = 8 + 6 * (i - 1);
    char ligne[128];
    std::snprintf(ligne, sizeof ligne, "  IWESSAIWIXU %d 0 | 01/%02d/%d,%d,600,%.2f,%.3f,%.3f\n", i,
                  (mois - 1) % 12 + 1, 2020 + (mois - 1) / 12, capital, annuel, annuel / 2,
                  600 + annuel / 2);
    t += ligne;
  }
  return t;
}

TEST_F(DeferredPayment, WorkedExampleAgainstGoldens) {
  // Read against the rows: amount 100 000 €, duties 15 000 €, date
  // 01/02/2020, rate 0.33 %; the first line 01/08/2020, 15 000, 50, 25,
  // 600, 625 (amounts rounded to the euro), the last 01/08/2032, 600, 2, 1,
  // 600, 601; "Soit 12.5000 %".
  Recommence();
  Charge(std::string(testing::kFoyerDupont) +
         "\nrows\n  IWTYPIMP 0 0 | IMPPDIFF,1,15000,01/02/2020,100000,12.5,0.33\n" +
         EcheancierExemple());
  Imprime<Timp_PayDiffere_V2>("IMPPDIFF");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Paiement différé et fractionné",
                                               "Entête de chapitre...;IMPPDIFF;1",
                                               "Echéancier;IMPPDIFF;2"}));
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  ASSERT_EQ(l1.size(), 13u);
  ASSERT_EQ(l2.size(), 12u);
  EXPECT_EQ(l1.back().cellules,
            (std::vector<std::string>{"01/08/2032", "600", "2", "1", "600", "601"}));
  const std::string cle = "tests/reports/current/business/golden/deferred_payment.";
  testing::CompareAvecGolden(cle + "pages.txt", Pages());
  testing::CompareAvecGolden(cle + "rtf", Rtf());

  // The note ends at the right edge of the centred 120 mm table: 155 mm
  // from the left margin of an A4 portrait page.
  EXPECT_NE(Pages().find(Cp1252ToUtf8("2 165.0 249.0 Calibri 8 #565d67 | (Montants exprimés en euros)")),
            std::string::npos);
  EXPECT_NE(Rtf().find("\\tqr\\tx8788 "), std::string::npos);

  // The wizard's regeneration from the preview's list: one flag per
  // distinct entry after the document's title, divider then schedule (the
  // schedule unticked; every page ticked gives no flags at all).
  testing::ScriptedHostForTest hote("");
  TForm1 f;
  f.Signets = signets;
  f.ConstruitListePages();
  f.PrepareChapitres(2);
  EXPECT_EQ(f.DrapeauxChapitres, std::vector<std::string>{"IMPPDIFF="});
  const int derniere = static_cast<int>(f["treeview1"].items.size()) - 1;
  f.treeview1ClickCheck(derniere, false);
  f["treeview1"].items[static_cast<size_t>(derniere)].checked = false;
  f.PrepareChapitres(2);
  EXPECT_EQ(f.DrapeauxChapitres, std::vector<std::string>{"IMPPDIFF=IMPPDIFF,1,O,N,"});
}

TEST_F(DeferredPayment, ADonationOfNothingHidesOnlyItsLine) {
  Lance("IMPPDIFF,1,15000,01/02/2020,0,12.5,0.33", 25);
  std::vector<std::string> libelles;
  for (const auto& l : Parametres()) libelles.push_back(l[0]);
  EXPECT_EQ(libelles, (std::vector<std::string>{"Droits de donation", "Date de donation",
                                                "Taux des crédits à taux fixe réduit des 2/3 "}));
  EXPECT_EQ(trace.RangeesDeStyle("L1").size() + trace.RangeesDeStyle("L2").size(), 25u);
  EXPECT_EQ(trace.RangeesDeStyle("FMG")[0].cellules[0],
            "Soit 12,5000 % des droits sociaux transmis.");
}

TEST_F(DeferredPayment, APartOfTheSharesHasItsFourDecimalsAndTheWholeNone) {
  const struct {
    const char* part;
    const char* phrase;
  } cas[] = {
      {"12.5", "Soit 12,5000 % des droits sociaux transmis."},
      {"100", "Soit 100 % des droits sociaux transmis."},
      {"100.0000", "Soit 100 % des droits sociaux transmis."},
      {"99.99999", "Soit 100 % des droits sociaux transmis."},
  };
  for (const auto& c : cas) {
    Lance(std::string("IMPPDIFF,1,15000,01/02/2020,100000,") + c.part + ",0.33", 25);
    EXPECT_EQ(trace.RangeesDeStyle("FMG").back().cellules[0], c.phrase) << c.part;
  }
}

// The wizard collects the deferred payment from the window the suite shows
// (it never opens it), which a scenario cannot script: the window is opened
// and filled here, the producer reads it, the class prints its rows into a
// PDF file.
TEST_F(DeferredPayment, FromTheWindowToThePdf) {
  std::string scenario = "window SAIPAYDIF\n  set DROITS = 15000\n  set DATEDON = 01/02/2020\n"
                         "  set MONTANT1 = 100000\n  set TOTALCAL = 12.5\n  set TAUXINT = 0.33\n";
  std::vector<std::string> dates;
  for (int i = 1; i <= 25; ++i) {
    const int mois = 8 + 6 * (i - 1);
    char date[16];
    std::snprintf(date, sizeof date, "01/%02d/%d", (mois - 1) % 12 + 1, 2020 + (mois - 1) / 12);
    dates.push_back(date);
    const int capital = 15000 - 600 * (i - 1);
    scenario += "  set DATE," + std::to_string(i) + " = " + date + "\n  set CAPREST," +
                std::to_string(i) + " = " + std::to_string(capital) + "\n  set AREMBOURSER," +
                std::to_string(i) + " = 600\n  set TOTALDU," + std::to_string(i) + " = " +
                std::to_string(600 + capital * 33 / 20000) + "\n";
  }
  scenario += "  key TF0\n";
  testing::ScriptedHostForTest hote(scenario);
  Recommence();
  Charge(testing::kFoyerDupont);
  EnvoieCommandeWD("OUVRE,SAIPAYDIF");
  EnvoieCommandeWD("ECRAN,SAISIE");
  ASSERT_TRUE(hote.scenario().AtEnd());
  ImprimePaiementDiffere(testing::kCleRapport);
  Imprime<Timp_PayDiffere_V2>("IMPPDIFF");

  const std::string pdf = EcritPdf("business_deferred_payment");
  const std::string texte = testing::PdfTextLines(pdf);
  EXPECT_NE(texte.find(Cp1252ToUtf8("Echéancier")), std::string::npos) << texte;
  for (const std::string& d : dates) EXPECT_NE(texte.find(d), std::string::npos) << d;
  EXPECT_NE(texte.find("Soit 12,5000 %"), std::string::npos);
  // The divider, then the schedule on one page.
  EXPECT_EQ(testing::PdfPageCount(pdf), 2);
}

}  // namespace
}  // namespace velmora
