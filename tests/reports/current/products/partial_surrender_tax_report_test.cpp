// The partial-surrender taxation report: the account sentences from the
// contract record, the two yearly tables, the split of the gain and the
// recapitulation, and a contract row that names another dossier.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/style/style_printing.h"
#include "foundation/database/operations.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/products/partial_surrender_tax_report.h"
#include "reports/current/products/product_report_charts.h"
#include "reports/current/products/product_report_tables.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// A contract of the open dossier: 10 000 paid, 500 a year, 2 % fees, 3 %
// yield, 1 % indexation.
std::string ContratRachat(const std::string& dossier, const char* option,
                          const char* uniteCompte = "N") {
  return std::string("records RACHPART\n  record\n    1 = ") + dossier +
         "\n    2 = 001\n    5 = 10000 500\n    6 = 0.02 0.03 0.01\n    11 = " + uniteCompte +
         "\n    17 = hex: " + option + "\n";
}

class PartialSurrenderTax : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Lance(const std::string& flags, const std::string& records, const std::string& lignes) {
    Recommence();
    SupprimeParPrefixe("RACHPART", "CODPROD", "DU");
    SupprimeParPrefixe("RACHPART", "CODPROD", "ZZ");
    Charge(std::string(testing::kFoyerDupont) + records + "\nrows\n" + lignes);
    Imprime<Timp_FiscaRetraitPU_V2>("IMPRACH", flags);
  }
  bool PagesMontrent(const std::string& texte) const {
    return Pages().find(Cp1252ToUtf8(texte)) != std::string::npos;
  }
};

TEST_F(PartialSurrenderTax, YieldSentenceNetOfTheYearsLevies) {
  EXPECT_EQ(PhraseRendementRachat(0.03, false, 0.092, 0.005, 0.075),
            "L'hypothèse de rendement annuel net moyen est de 3,00 %, soit 2,484 % net de "
            "prélèvements sociaux.");
  EXPECT_EQ(PhraseRendementRachat(0.03, true, 0.092, 0.005, 0.075),
            "L'hypothèse de rendement annuel net moyen est de 3,00 %.");
}

TEST_F(PartialSurrenderTax, ContractSentencesAndTaxOptionFromTheRecord) {
  struct Cas {
    const char* option;
    const char* attendu;
  } cas[] = {{"01", "Type de fiscalité : Imposition à l'IR"},
             {"02", "Type de fiscalité : Le plus favorable entre l'IR et le PL"},
             {"00", "Type de fiscalité : Imposition au prélèvement libératoire"},
             {"03", "Type de fiscalité : Imposition au prélèvement libératoire"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.option);
    Lance("IMPRACH,1,N,O,N,N", ContratRachat("DU0000011", c.option),
          "  IWRACHAT 0 0 | DU0000011001\n");
    EXPECT_TRUE(PagesMontrent(c.attendu)) << Pages();
    EXPECT_TRUE(PagesMontrent("Le montant versé en assurance-vie s'élève à 10 000 €."));
    EXPECT_TRUE(PagesMontrent("Les frais d'entrée étant de 2,00 %, le montant investi est donc "
                              "de 9 800 €."));
    EXPECT_TRUE(PagesMontrent("Les retraits annuels sont indexés au taux de 1,00 %."));
  }
}

TEST_F(PartialSurrenderTax, AContractOfAnotherDossierPrintsNoneOfIt) {
  Lance("IMPRACH,1,N,O,N,N", ContratRachat("ZZ0000011", "01"),
        "  IWRACHAT 0 0 | ZZ0000011001\n");
  EXPECT_TRUE(PagesMontrent("Le montant versé en assurance-vie s'élève à ."));
  EXPECT_FALSE(PagesMontrent("10 000"));
  EXPECT_TRUE(PagesMontrent("Type de fiscalité : Imposition au prélèvement libératoire"));
}

TEST_F(PartialSurrenderTax, YearlyTablesStartWithTheirOwnBand) {
  Lance("IMPRACH,1,N,O,O,N", ContratRachat("DU0000011", "01"),
        "  IWRACHAT 0 0 | DU0000011001\n"
        "  IWDETRACHAT 1 0 | 60,500,300,9800\n"
        "  IWDETRACHAT 2 0 | 61,505,294,9589\n"
        "  IWTOTRACHAT 1 0 | 1005\n"
        "  IWTOTRACHAT 2 0 | 594\n"
        "  IWTOTRACHAT 9 0 | 77\n"
        "  IWDETFISRACH 1 0 | 500,490,10,1,499,0.20\n"
        "  IWTOTFISRACH 1 0 | 1\n");
  const auto l1 = trace.RangeesDeStyle("L1");
  const auto l2 = trace.RangeesDeStyle("L2");
  // Account table: L2 then L1; taxation table: L1 first.
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_EQ(l2[0].cellules, (std::vector<std::string>{"1", "60", "500", "300", "9 800"}));
  ASSERT_EQ(l1.size(), 2u);
  EXPECT_EQ(l1[0].cellules, (std::vector<std::string>{"2", "61", "505", "294", "9 589"}));
  EXPECT_EQ(l1[1].cellules,
            (std::vector<std::string>{"1", "500", "490", "10", "1", "499", "0,20"}));
  const auto fmg = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(fmg.size(), 2u);
  EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{"", "", "1 005", "594", ""}));
  EXPECT_EQ(fmg[1].cellules, (std::vector<std::string>{"", "", "", "", "1", "", ""}));
  // Both amounts notes end at their table's right edge.
  EXPECT_EQ(PositionNoteMontants(100, 180), 140);
  EXPECT_EQ(PositionNoteMontants(135, 180), 157);
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), "MONTANT|100;"),
            trace.elements.end());
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(), "MONTANT|135;"),
            trace.elements.end());
}

TEST_F(PartialSurrenderTax, GainSplitAndRecapitulation) {
  Lance("IMPRACH,1,N,N,N,O", ContratRachat("DU0000011", "01"),
        "  IWRACHAT 0 0 | DU0000011001\n"
        "  IWGRARACH 1 0 | 9000\n"
        "  IWGRARACH 2 0 | -1000\n"
        "  IWRECRACH 1 0 | 5000\n"
        "  IWRECRACH 8 0 | 17.6\n");
  ASSERT_EQ(trace.scripts.size(), 1u);
  Timp_FiscaRetraitPU_V2 rapport("IMPRACH", testing::kCleRapport, "DU000001", &signets, nullptr,
                                 &rtf, &canevas);
  Tsimpression s(&rapport);
  const std::vector<std::string>& script = trace.scripts[0];
  EXPECT_NE(std::find(script.begin(), script.end(),
                      "#AJOUTEC=9000+Gain net  (90,00 %)+" + s.CouleurGraphe(1)),
            script.end());
  EXPECT_NE(std::find(script.begin(), script.end(),
                      "#AJOUTEC=1000+Impôts  (10,00 %)+" + s.CouleurGraphe(3)),
            script.end());
  EXPECT_EQ(script.back(), "FIN=!");
  bool taux = false;
  bool epargne = false;
  for (const auto& r : trace.RangeesDeStyle("LB")) {
    if (r.cellules[0] == "Taux global d'imposition") taux = r.cellules[3] == "18 %";
    if (r.cellules[0] == "Epargne en compte") epargne = r.cellules[3] == "5 000 €";
  }
  EXPECT_TRUE(taux);
  EXPECT_TRUE(epargne);
  // No withdrawal: two zero slices, no share shown.
  const std::vector<std::string> vide = ScriptPartageGain(0, 0, s);
  EXPECT_NE(std::find(vide.begin(), vide.end(), "#AJOUTEC=0+Gain net  ()+" + s.CouleurGraphe(1)),
            vide.end());
}

}  // namespace
}  // namespace velmora
