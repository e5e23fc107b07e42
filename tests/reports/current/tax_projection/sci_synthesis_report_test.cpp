// The synthesis of SCI studies on jobs in the shape of the host suite's rows:
// the running total of the partner's cash, studies of unequal length, the
// landscape page of four studies, the heading of a name, the chapter's flag,
// and a whole synthesis page by page.
//
// The golden was checked against SyntheseSCIDeux() before it was accepted: two
// studies side by side, three and two years, the second study's third row
// empty; cumulative cash 1 000, 750, 2 750 and 500, 1 500; totals, balance
// values, the "_________" rule, the grand-total lines and the balance lines
// under each study, names headed "Acquisition par la SCI" and "Acquisition
// par la société".
#include "reports/current/tax_projection/sci_synthesis_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/conversions.h"
#include "reports/current/tax_projection/sci_harness.h"
#include "reports/current/tax_projection/sci_synthesis_job.h"

namespace velmora {
namespace {

const char kGoldenSyntheseSCI[] = "tests/reports/current/tax_projection/golden/";

using testing::EtudeSyntheseSCI;
using testing::JobSyntheseSCI;
using testing::SyntheseSCIDeux;

class SCISynthesisReport : public testing::SCIHarness {
 protected:
  void Lance(const std::vector<std::string>& lignes) {
    ChargeJob(lignes);
    TImp_Synth_SimSCI_V2 rapport("IMPSYNSCI", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    rapport.Imprime("");
    paysage = rapport.Orientation == 1 || rapport.LargeurPage > rapport.HauteurPage;
  }
  // The data rows: those drawn between the heading band and the closing rows.
  std::vector<std::vector<std::string>> Donnees() const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("(L)(B0)", 0) == 0) r.push_back(x.cellules);
    return r;
  }
  bool paysage = false;
};

TEST_F(SCISynthesisReport, ThePartnersCashRunsOnStudyByStudy) {
  Lance(SyntheseSCIDeux());
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0], (std::vector<std::string>{"1 000  ", "1 000  ", "-300  ", "500  ", "500  ", "200  "}));
  EXPECT_EQ(d[1], (std::vector<std::string>{"-250  ", "750  ", "-300  ", "1 000  ", "1 500  ", "200  "}));
  // The second study has no third year: its cells stay empty.
  EXPECT_EQ(d[2], (std::vector<std::string>{"2 000  ", "2 750  ", "-300  ", "", "", ""}));
  EXPECT_TRUE(paysage);
}

// The studies say their first year: each row starts with its year, and the
// heading with "Année" over them.
TEST_F(SCISynthesisReport, EachRowPrintsItsYearWhereTheStudiesGiveIt) {
  std::vector<std::string> l = SyntheseSCIDeux();
  l.push_back("IWANNEE|00001||2025");
  l.push_back("IWANNEE|00002||2025");
  Lance(l);
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 3u);
  EXPECT_EQ(d[0], (std::vector<std::string>{"2025", "1 000  ", "1 000  ", "-300  ", "500  ", "500  ", "200  "}));
  EXPECT_EQ(d[2], (std::vector<std::string>{"2027", "2 000  ", "2 750  ", "-300  ", "", "", ""}));
  bool annee = false;
  for (const auto& x : trace.rangees) annee = annee || (!x.cellules.empty() && x.cellules.front() == "Année");
  EXPECT_TRUE(annee);
}

TEST_F(SCISynthesisReport, TheLongestStudyGivesTheRows) {
  std::vector<std::string> douze, quinze;
  for (int i = 0; i < 12; ++i) douze.push_back("100,10");
  for (int i = 0; i < 15; ++i) quinze.push_back("200,20");
  std::vector<std::string> l = JobSyntheseSCI("IMPSYNSCI,1,N,O", 2);
  for (const auto& x : EtudeSyntheseSCI(1, "A", douze)) l.push_back(x);
  for (const auto& x : EtudeSyntheseSCI(2, "B", quinze)) l.push_back(x);
  Lance(l);
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 15u);
  EXPECT_EQ(d[11][1], "1 200  ");
  for (size_t s = 12; s < 15; ++s) {
    EXPECT_EQ(d[s][0], "") << s;
    EXPECT_EQ(d[s][1], "") << s;
    EXPECT_EQ(d[s][2], "") << s;
  }
  EXPECT_EQ(d[14][4], "3 000  ");
}

TEST_F(SCISynthesisReport, FourStudiesFillTwelveColumnsAFifthIsLogged) {
  struct Cas {
    int etudes;
    size_t anomalies;
  } cas[] = {{4, 0}, {5, 1}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.etudes);
    Recommence();
    std::vector<std::string> l = JobSyntheseSCI("IMPSYNSCI,1,N,O", c.etudes);
    for (int p = 1; p <= c.etudes; ++p)
      for (const auto& x : EtudeSyntheseSCI(p, "Etude " + std::to_string(p), {"100,10"})) l.push_back(x);
    Lance(l);
    const auto d = Donnees();
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].size(), 12u);
    for (const auto& x : trace.rangees) {
      if (x.descripteur.rfind("(L)(B0)", 0) != 0) continue;
      EXPECT_NE(x.descripteur.find("/20,20,20,20,20,20,20,20,20,20,20,20/d,d,d,d,d,d,d,d,d,d,d,d"),
                std::string::npos);
    }
    EXPECT_EQ(trace.anomalies.size(), c.anomalies);
    EXPECT_TRUE(paysage);
  }
}

TEST_F(SCISynthesisReport, ANameIsHeadedWithACapitalOnlyFromAToZ) {
  std::vector<std::string> l = JobSyntheseSCI("IMPSYNSCI,1,N,O", 3);
  for (const auto& x : EtudeSyntheseSCI(1, "projet", {"1,1"})) l.push_back(x);
  for (const auto& x : EtudeSyntheseSCI(2, "étude", {"1,1"})) l.push_back(x);
  for (const auto& x : EtudeSyntheseSCI(3, "2e projet", {"1,1"})) l.push_back(x);
  Lance(l);
  const auto tmg = trace.RangeesDeStyle("TMG");
  ASSERT_FALSE(tmg.empty());
  EXPECT_EQ(tmg[0].cellules, (std::vector<std::string>{"Projet", "étude", "2e projet"}));
}

// The chapter prints on "O" only; the divider lists it then.
TEST_F(SCISynthesisReport, TheChapterPrintsOnItsFlag) {
  struct Cas {
    const char* flags;
    bool intercalaire;
    const char* section;
    bool synthese;
  } cas[] = {
      {"IMPSYNSCI,1,O,O", true, "Synthèse des simulations SCI;", true},
      {"IMPSYNSCI,1,O,N", true, "", false},
      {"IMPSYNSCI,1,N,O", false, "", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    Recommence();
    std::vector<std::string> l = SyntheseSCIDeux();
    l[0] = std::string("IWTYPIMP|||") + c.flags;
    Lance(l);
    const std::string intercalaire = Intercalaire();
    EXPECT_EQ(!intercalaire.empty(), c.intercalaire);
    if (c.intercalaire) {
      EXPECT_EQ(intercalaire, std::string("DIVUVA; SIMULATION SCI ;Jean DUPONT;") + c.section);
    }
    EXPECT_EQ(Titres() == std::vector<std::string>{" SIMULATION SCI ; Synthèse ;DIVUVA"}, c.synthese);
    EXPECT_EQ(signets.front(), "IMP_Simulation SCI");
  }
}

// Without the number of studies: the table's heading, closing and balance
// rows, no study in them.
TEST_F(SCISynthesisReport, NoStudyCountGivesAnEmptyTable) {
  std::vector<std::string> l = SyntheseSCIDeux();
  l.erase(l.begin() + 2);  // "IWNBSCI"
  Lance(l);
  EXPECT_TRUE(Donnees().empty());
  EXPECT_EQ(trace.RangeesDeStyle("FMG").size(), 7u);
  EXPECT_EQ(Titres(), std::vector<std::string>{" SIMULATION SCI ; Synthèse ;DIVUVA"});
}

TEST_F(SCISynthesisReport, TwoStudiesPageByPage) {
  Lance(SyntheseSCIDeux());
  testing::CompareAvecGolden(std::string(kGoldenSyntheseSCI) + "sci_synthesis.pages.txt", Pages());
  EcritPdf("sci_synthesis");
}

}  // namespace
}  // namespace velmora
