// The rental-investment study's frame on the demo study's producer rows: the
// options choose the outline, the divider's lines and the chapters' pages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "reports/current/realestate/rental_study_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

std::vector<std::string> LignesGolden(const std::string& nom) {
  std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/realestate/golden/" + nom);
  std::vector<std::string> r;
  for (std::string l; std::getline(f, l);)
    if (l.rfind("IWTYPIMP|", 0) != 0) r.push_back(l);  // the options come from each case
  return r;
}

class RentalStudyReport : public testing::ReportHarness {
 protected:
  void Lance(const std::string& options, const std::vector<std::string>& extra = {}) {
    Recommence();
    Charge(testing::kFoyerDupont);
    std::vector<std::string> lignes = LignesGolden("pinel_study_rf.txt");
    ASSERT_FALSE(lignes.empty());
    lignes.push_back("IWTYPIMP|||" + options);
    lignes.insert(lignes.end(), extra.begin(), extra.end());
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SimAcquisImmoRF_V2>("IMPVELMORRF");
  }
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e.substr(13);
    return {};
  }
};

TEST_F(RentalStudyReport, OptionsChooseTheOutlineAndTheDividersChapters) {
  const std::string debut = "DIVUVA; SIMULATION IMMOBILIERE ;Jean DUPONT;";
  const std::string cinq = "Paramètres de l'étude;Evolution des flux fiscaux;"
                           "Evolution de la fiscalité;Evolution de la trésorerie;Bilan de l'étude;";
  const std::string vie = "IWEVOL2VLIB|00001||010000013,2024,1000";
  struct Cas {
    const char* options;
    bool assuranceVie;
    std::vector<std::string> signets;
    std::string intercalaire;
  };
  const Cas cas[] = {
      {"IMPVELMORRF,1,N,O,N,N,N,N,N", true,
       {"IMP_Simulation immobilière", "Paramètres de l'étude;IMPVELMORRF;2"}, ""},
      {"IMPVELMORRF,1,O,O,O,O,O,O,O", false,
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1",
        "Paramètres de l'étude;IMPVELMORRF;2"},
       debut + cinq},
      {"IMPVELMORRF,1,O,O,O,O,O,O,O", true,
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1",
        "Paramètres de l'étude;IMPVELMORRF;2"},
       debut + cinq + "Comparatif avec l'assurance-vie;"},
      {"IMPVELMORRF,1,O,O,O,O,O,O,N", true,
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1",
        "Paramètres de l'étude;IMPVELMORRF;2"},
       debut + cinq},
      // Blanks inside the option text are removed before the split.
      {"IMPVELMORRF, 1, O, N, N, N, N, N", true,
       {"IMP_Simulation immobilière", "Entête de chapitre...;IMPVELMORRF;1"}, debut},
  };
  for (const Cas& c : cas) {
    Lance(c.options, c.assuranceVie ? std::vector<std::string>{vie} : std::vector<std::string>{});
    EXPECT_EQ(signets, c.signets) << c.options;
    EXPECT_EQ(Intercalaire(), c.intercalaire) << c.options;
  }
}

TEST_F(RentalStudyReport, ParametersChapterOpensOnTheFirstPageWithoutDivider) {
  Lance("IMPVELMORRF,1,N,O,N,N,N,N,N");
  ASSERT_FALSE(trace.elements.empty());
  EXPECT_EQ(trace.elements.front(),
            "Titre|SIMULATION IMMOBILIERE ; Paramètres de l'étude ;DIVUVA");
  EXPECT_EQ(canevas.Pages().size(), 1u);
}

TEST_F(RentalStudyReport, ForecastFlowsNetTheChargesYearByYear) {
  Lance("IMPVELMORRF,1,N,O,N,N,N,N,N");
  std::vector<std::vector<std::string>> bandes;
  for (const auto& r : trace.rangees)
    if (r.descripteur == "L1/20,25,25,25,25,25/c,d,d,d,d,d" ||
        r.descripteur == "L2/20,25,25,25,25,25/c,d,d,d,d,d")
      bandes.push_back(r.cellules);
  ASSERT_EQ(bandes.size(), 13u);
  EXPECT_EQ(bandes[0][0], "2024");
  EXPECT_EQ(bandes[12][0], "2036");
  EXPECT_EQ(bandes[0][1], "9 000");
  EXPECT_EQ(bandes[0][5], "6 900");
  const auto totaux = trace.RangeesDeStyle("FMG");
  ASSERT_EQ(totaux.size(), 1u);
  EXPECT_EQ(totaux[0].cellules.back(), "89 700");  // 13 x 6 900
}

TEST(RealEstateFamily, EveryClassOfTheFamilyHasOneRowOfItsTable) {
  struct Cas {
    const char* classe;
    const char* code;
    const char* pied;
  };
  const Cas cas[] = {{"Timp_SimAcquisImmoNv_V2", "IMPVELMOR", "PIED1"},
                     {"Timp_SimAcquisImmoRF_V2", "IMPVELMORRF", "PIED1"},
                     {"Timp_emp_V2", "IMPEMPR", "PIED2"},
                     {"Timp_AmortiEmp_V2", "IMPEMPR1", "PIED2"}};
  for (const Cas& c : cas) {
    const DescriptionRapportImmobilier* d = DescriptionRapportImmobilierDeClasse(c.classe);
    ASSERT_NE(d, nullptr) << c.classe;
    EXPECT_STREQ(d->codeImpression, c.code);
    EXPECT_STREQ(d->styleDebutPied, c.pied);
  }
  EXPECT_EQ(DescriptionRapportImmobilierDeClasse("Timp_Inconnu"), nullptr);
}

}  // namespace
}  // namespace velmora
