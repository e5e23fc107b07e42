// The yield report on small jobs of yield rows: groups by family, amounts as
// the producer wrote them, the owner's column, and the chapter's flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/yield_report.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

// Household DU<numero>: Jean and Marie under a regime and a status.
std::string YieldFoyer(const std::string& numero, const char* regime, const char* statut) {
  std::string r = "records CLIENT\n";
  for (const char* personne : {"1", "2"}) {
    r += std::string("  record\n    1 = DU\n    2 = ") + numero + "\n    3 = " + personne +
         "\n    4 = DUPONT\n    6 = " +
         (personne[0] == '1' ? "Jean" : "Marie") + "\n    13 = " + statut + "\n    23 = " + regime + "\n    67 = " +
         (personne[0] == '1' ? "Jean DUPONT" : "Marie DUPONT") + "\n";
  }
  return r;
}

const char kYieldRubriques[] = R"(
records RUBRIQUE
  record
    1 = 03
    2 = 000
    3 = Immobilier de rapport
  record
    1 = 04
    2 = 000
    3 = Foncier
)";

// Two rental goods (the client's, a common one) and a plot of the partner's.
std::string YieldLignes(const std::string& numero) {
  return "rows\n"
         "  IWTABREND 1 3001 | DU" + numero + "1030010001,Studio Lyon,120000,7200,1800,5400,4.50\n"
         "  IWTABREND 1 3002 | DU" + numero + "3030020001,Duplex,250000,0,1200,-1200,0.00\n"
         "  IWTABREND 2 4001 | DU" + numero + "2040010001,Terre,30000,600,0,600,2.00\n";
}

class YieldReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
  }
  void TearDown() override {
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }
  // Prints the job of household DU<numero>, opened.
  void Lance(const std::string& numero, const char* regime, const char* statut,
             const std::string& options = "IMPREND,1,N,O") {
    CodeDossierCourant = "DU" + numero + "1";
    Charge(std::string(kYieldRubriques) + YieldFoyer(numero, regime, statut) +
           "rows\n  IWTYPIMP 0 0 | " + options + "\n" + YieldLignes(numero));
    Imprime<Timp_rend_V2>("IMPREND");
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
};

using YieldCells = std::vector<std::vector<std::string>>;

TEST_F(YieldReport, GoodsGroupByFamilyWithTheirOwner) {
  const struct {
    const char* numero;
    const char* regime;
    const char* statut;
    const char* commun;
  } cas[] = {
      {"100001", "30001", "M", "Commun  "},
      {"100002", "30005", "M", "Indivision"},
      {"100003", "30001", "P", "Indivision"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.regime) + c.statut);
    Recommence();
    Lance(c.numero, c.regime, c.statut);
    EXPECT_EQ(Cellules("SST1"), (YieldCells{{"Immobilier de rapport", "", "", "", "", "", ""},
                                           {"Foncier", "", "", "", "", "", ""}}));
    // "0" amounts and a "0.00" yield print nothing; the yield as written.
    EXPECT_EQ(Cellules("L1"),
              (YieldCells{
                  {"Studio Lyon", "120 000", "7 200", "1 800", "5 400", "4,50 %", "Jean DUPONT"},
                  {"Duplex", "250 000", "", "1 200", "-1 200", "", c.commun},
                  {"Terre", "30 000", "600", "", "600", "2,00 %", "Marie DUPONT"}}));
    EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Rendement", "Rendement des biens ;IMPREND;2"}));
    EXPECT_EQ(trace.elements.back(), "MONTANT|172");
  }
}

TEST_F(YieldReport, TheCommonLabelFollowsTheOpenDossierNotTheRecordLeftInTheBuffer) {
  // Another report leaves a household under "30005" in the CLIENT buffer.
  Charge(YieldFoyer("200001", "30005", "M"));
  HLitRecherche("CLIENT", "CODCLI", "DU2000011");
  ASSERT_FALSE(HEnDehors());
  Lance("100001", "30001", "M");
  ASSERT_EQ(Cellules("L1").size(), 3u);
  EXPECT_EQ(Cellules("L1")[1][6], "Commun  ");
}

TEST_F(YieldReport, TheDividerAndTheChapterFollowTheirFlags) {
  const struct {
    const char* numero;
    const char* options;
    std::vector<std::string> signets;
    const char* intercalaire;
    bool table;
  } cas[] = {
      {"100011", "IMPREND,1,O,O",
       {"IMP_Rendement", "Entête de chapitre.;IMPREND;1", "Rendement des biens ;IMPREND;2"},
       "INTERCALAIRE|DIVUVA;Rendement;Jean DUPONT;Rendement des biens;", true},
      {"100012", "IMPREND,1,O,N", {"IMP_Rendement", "Entête de chapitre.;IMPREND;1"},
       "INTERCALAIRE|DIVUVA;Rendement;Jean DUPONT;", false},
      {"100013", "IMPREND,1,N,N", {}, "", false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    Recommence();
    Lance(c.numero, "30001", "M", c.options);
    EXPECT_EQ(signets, c.signets);
    std::string intercalaire;
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaire = e;
    EXPECT_EQ(intercalaire, c.intercalaire);
    EXPECT_EQ(!Cellules("L1").empty(), c.table);
  }
}

// Without a property and its yield the chapter has nothing to say: neither
// its title nor its divider prints, whatever the option row asks.
TEST_F(YieldReport, NoRowLeavesTheChapterAndItsDividerOut) {
  RegisterWealthReviewReports();
  CodeDossierCourant = "DU1000211";
  for (const char* options : {"IMPREND,1,N,O", "IMPREND,1,O,O"}) {
    SCOPED_TRACE(options);
    Recommence();
    Charge(YieldFoyer("100021", "30001", "M") + "rows\n  IWTYPIMP 0 0 | " + options + "\n");
    EXPECT_EQ(ImprimeParCode("IMPREND"), "Timp_rend_V2");
    EXPECT_TRUE(trace.rangees.empty());
    EXPECT_TRUE(trace.elements.empty());
    EXPECT_EQ(Pages().find("Rendement des biens"), std::string::npos);
  }
}

}  // namespace
}  // namespace velmora
