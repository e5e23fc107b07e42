// The two capital-gain reports on the rows the producers write for the
// sample's Annecy home (a golden dump of the producer's test) and on small
// jobs: the net amount to reinvest, the divider and chapters chosen, the
// inheritance text by age, and the chart scripts.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/system/files.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/realestate/property_gain_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

std::vector<std::string> LignesGolden(const char* nom) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/" + nom,
                   std::ios::binary);
  std::vector<std::string> r;
  for (std::string l; std::getline(in, l);)
    if (!l.empty()) r.push_back(l);
  return r;
}

class PropertyGainReports : public testing::ReportHarness {
 protected:
  void ChargeDump(const char* nom) {
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(LignesGolden(nom), &erreur)) << erreur;
  }
  // The cells of the net-amount table of the gain chapter.
  std::vector<std::vector<std::string>> TableNette() const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle("LB"))
      if (x.descripteur == "LB/50,5,35/g,c,d") r.push_back(x.cellules);
    return r;
  }
  // The text drawn from `debut` to the end of its line.
  std::string Paragraphe(const std::string& debut) const {
    std::istringstream in(Utf8ToCp1252(Pages()));
    for (std::string l; std::getline(in, l);)
      if (l.find(debut) != std::string::npos) return l.substr(l.find(debut));
    return {};
  }
  // The chart's script with the run's work folder taken out.
  std::string Script(size_t i) const {
    std::string s;
    for (std::string l : trace.scripts.at(i)) {
      const size_t p = l.find(RepertoireTemporaire);
      if (!RepertoireTemporaire.empty() && p != std::string::npos)
        l.erase(p, RepertoireTemporaire.size());
      s += l + "\n";
    }
    return s;
  }
};

TEST_F(PropertyGainReports, AnnecyHomeNetAmountAndChapters) {
  Charge(testing::kFoyerDupont);
  ChargeDump("property_sale_annecy.txt");
  Imprime<Timp_PlusValuesImmoUsa_V2>("IMPPLUVAIM");
  const std::vector<std::vector<std::string>> attendu = {
      {"Valeur de cession", ":", "520 000 €"},
      {"Impôts sur plus-value réalisée", ":", "-14 297 €"},
      {"", "", "______________"},
      {"Montant net à réinvestir", ":", "505 703 €"},
  };
  EXPECT_EQ(TableNette(), attendu);
  EXPECT_NE(std::find(trace.elements.begin(), trace.elements.end(),
                      "Titre|PLUS-VALUES IMMOBILIERES ; Immobilier d'usage ;DIVUVA"),
            trace.elements.end());
  std::vector<std::string> attendus = {"IMP_Plus-values immobilières",
                                       "Entête de chapitre...;IMPPLUVAIM;1",
                                       "Immobilier d'usage;IMPPLUVAIM;2",
                                       "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIM;3",
                                       "Comparatif immobilier de rapport / Assurance vie;IMPPLUVAIM;4"};
  EXPECT_EQ(signets, attendus);
  // The yearly table: ten years, four columns.
  size_t annees = 0;
  for (const auto& r : trace.rangees)
    if (r.descripteur == "L1/20,20,20,20/c,d,d,d" || r.descripteur == "L2/20,20,20,20/c,d,d,d")
      ++annees;
  EXPECT_EQ(annees, 10u);
  testing::CompareAvecGolden("tests/reports/current/realestate/golden/property_gain_chart_usage.txt",
                             Script(0));
  EcritPdf("property_gain_annecy");
}

TEST_F(PropertyGainReports, RentedFlatEveryChapterFromTheProducersRows) {
  Charge(testing::kFoyerDupont);
  ChargeDump("property_sale_rented_flat.txt");
  // The flat's record says the contract is unit-linked.
  Charge("records IMMORAPP\n  record\n    1 = 010000013\n    2 = 02001\n    3 = 001\n"
         "    45 = O\n");
  Imprime<Timp_PlusValuesImmo_V2>("IMPPLUVAIR");
  const std::vector<std::vector<std::string>> attendu = {
      {"Valeur de cession", ":", "520 000 €"},
      // 70 000 owed and six months of its 2 % interest for repaying it early.
      {"Solde d'emprunt(s)", ":", "-70 700 €"},
      // The flat's 4 320 of charges less its loan's 1 400 of interest of the
      // year, which the loan's line pays.
      {"Charges annuelles (hors intérêts)", ":", "-2 920 €"},
      {"Impôts sur plus-value réalisée", ":", "-8 724 €"},
      // 6 x (90 % x 14 400 - 2 920) / 12 - 700 = 4 320 at 30 %.
      {"Impôts généré par le loyer", ":", "1 296 €"},
      {"", "", "___________"},
      // 520 000 - 70 700 - 2 920 - 8 724 - 1 296.
      {"Montant net à réinvestir", ":", "436 360 €"},
  };
  EXPECT_EQ(TableNette(), attendu);
  // Three years of seven columns, and the yield the rents were placed at.
  size_t annees = 0;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/20,20,20,20,20,20,20/", 0) == 0 ||
        r.descripteur.rfind("L2/20,20,20,20,20,20,20/", 0) == 0)
      ++annees;
  EXPECT_EQ(annees, 3u);
  EXPECT_EQ(Paragraphe("Les loyers ont été capitalisés"),
            "Les loyers ont été capitalisés au même taux que l'assurance-vie soit : 3.00");
  EXPECT_EQ(Paragraphe("Simulation établie"), "Simulation établie pour un contrat en unités de compte.");
  EcritPdf("property_gain_rented_flat");
}

TEST_F(PropertyGainReports, NoDeductionsLeaveTheSaleValueToReinvest) {
  Charge(testing::kFoyerDupont);
  Charge("rows\n  IWTYPIMP 0 0 | IMPPLUVAIM,1\n  IWCLEF17 0 0 | DU000001301002001\n"
         "  IWPVCALCUL 1 0 | 300000\n  IWPVCALCUL 2 0 | 0\n  IWPVCALCUL 3 0 | 0\n"
         "  IWPVCALCUL 4 0 | 0\n  IWPVSIMUL 1 0 | 0\n");
  Imprime<Timp_PlusValuesImmoUsa_V2>("IMPPLUVAIM");
  const std::vector<std::vector<std::string>> attendu = {
      {"Valeur de cession", ":", "300 000 €"},
      {"", "", "______________"},
      {"Montant net à réinvestir", ":", "300 000 €"},
  };
  EXPECT_EQ(TableNette(), attendu);
}

TEST_F(PropertyGainReports, InheritanceTextByTheClientsAge) {
  struct Cas {
    const char* naissance;
    bool court;
  };
  // The work date is 7 March 2024.
  const Cas cas[] = {{"19540307", true}, {"19540308", false}, {"19400101", true}};
  int foyer = 0;
  for (const Cas& c : cas) {
    Recommence();
    // One household a case: the records loaded stay.
    const std::string numero = "00000" + std::to_string(++foyer);
    CodeDossierCourant = "DU" + numero + "1";
    Charge("records CLIENT\n  record\n    1 = DU\n    2 = " + numero +
           "\n    3 = 1\n    4 = DUPONT\n    6 = Jean\n    15 = " + c.naissance + "\n");
    Charge("rows\n  IWTYPIMP 0 0 | IMPPLUVAIM,1\n  IWPVSIMUL 1 0 | 0\n");
    Imprime<Timp_PlusValuesImmoUsa_V2>("IMPPLUVAIM");
    const std::string texte = Paragraphe("- Exonération totale de droits de succession");
    EXPECT_EQ(texte == "- Exonération totale de droits de succession.", c.court)
        << c.naissance << " " << texte;
  }
}

TEST_F(PropertyGainReports, RentalReportChaptersByTheirFlags) {
  Charge(testing::kFoyerDupont);
  Charge("rows\n  IWTYPIMP 0 0 | IMPPLUVAIR,1,N,O,N\n  IWCLEF17 0 0 | DU000001102001001\n"
         "  IWPVCALCUL 1 0 | 400000\n  IWPVCALCUL 5 0 | 1200\n");
  Imprime<Timp_PlusValuesImmo_V2>("IMPPLUVAIR");
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Plus-values immobilières",
                                               "Immobilier de rapport;IMPPLUVAIR;2"}));
  const std::vector<std::vector<std::string>> attendu = {
      {"Valeur de cession", ":", "400 000 €"},
      {"Impôts généré par le loyer", ":", "1 200 €"},
      {"", "", "___________"},
      {"Montant net à réinvestir", ":", "398 800 €"},
  };
  EXPECT_EQ(TableNette(), attendu);
  EXPECT_TRUE(trace.scripts.empty());
}

TEST_F(PropertyGainReports, RentalChartTakesTheCumulatedColumnAndEveryYear) {
  Charge(testing::kFoyerDupont);
  std::string rows = "rows\n  IWTYPIMP 0 0 | IMPPLUVAIR,1,1\n  IWPVSIMUL 1 0 | 3\n";
  for (int i = 1; i <= 3; ++i)
    rows += "  IWPVTAB " + std::to_string(i) + " 0 | " + std::to_string(2024 + i) + "," +
            std::to_string(100 * i) + ",2,3,4," + std::to_string(500 * i) + "," +
            std::to_string(700 * i) + "\n";
  Charge(rows);
  Imprime<Timp_PlusValuesImmo_V2>("IMPPLUVAIR");
  ASSERT_EQ(trace.scripts.size(), 1u);
  testing::CompareAvecGolden("tests/reports/current/realestate/golden/property_gain_chart_rental.txt",
                             Script(0));
}

}  // namespace
}  // namespace velmora
