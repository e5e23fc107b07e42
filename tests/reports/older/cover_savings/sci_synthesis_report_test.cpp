// The older synthesis of SCI studies on jobs in the shape of the host suite's
// rows: two columns a study, light and dark lines, studies of unequal length,
// the chapter's and the divider's flags tested for being empty, every study
// and every year of the job printed, the Talmo bands of that edition only,
// the wizard's choice, and a whole synthesis against a golden page dump.
//
// The golden was checked against SyntheseSCIDeux() before it was accepted:
// two studies side by side on a landscape page, three and two years, the
// second study's third line empty; the partner's and the company's cash of
// each year (1 000 and - 300, - 250 and - 300, 2 000 and - 300; 500 and 200,
// 1 000 and 200); totals 2 750 and - 900, 1 500 and - 900, balance values
// 1850 and 1900, the "_________" rule, the grand-total and balance lines.
#include "reports/older/cover_savings/sci_synthesis_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/tax_projection/sci_harness.h"
#include "reports/current/tax_projection/sci_synthesis_job.h"
#include "reports/older/cover_savings/older_harness.h"

namespace velmora {
namespace {

using testing::EtudeSyntheseSCI;
using testing::JobSyntheseSCI;
using testing::SyntheseSCIDeux;

class OlderSCISynthesis : public testing::OlderCoverSavingsHarness<testing::SCIHarness> {
 protected:
  void Lance(const std::vector<std::string>& lignes) {
    Recommence();
    ChargeJob(lignes);
    TImp_Synth_SimSCI rapport("IMPSYNSCI", testing::kCleRapport, "DU000001", &signets, &riche, &rtf, &canevas);
    rapport.Imprime("");
    paysage = rapport.LargeurPage > rapport.HauteurPage;
  }
  // The data rows: their attributes and their cells.
  std::vector<const testing::TraceEnregistree::Rangee*> Donnees() const {
    std::vector<const testing::TraceEnregistree::Rangee*> r;
    for (const auto& x : trace.rangees)
      if (x.descripteur.rfind("(L)(", 0) == 0) r.push_back(&x);
    return r;
  }
  bool paysage = false;
};

std::vector<std::string> SynthAncAnnees(int n, const std::string& ligne) {
  return std::vector<std::string>(static_cast<size_t>(n), ligne);
}

// Three studies of 10, 12 and 8 years: 12 lines, the third study's cells
// empty from line 9; light lines first, then dark, the first column of each
// study but the first ruled at its left.
TEST_F(OlderSCISynthesis, TheLongestStudyGivesTheLines) {
  std::vector<std::string> l = JobSyntheseSCI("IMPSYNSCI,1,N,O", 3);
  const int annees[] = {10, 12, 8};
  for (int p = 1; p <= 3; ++p)
    for (const auto& x : EtudeSyntheseSCI(p, "Etude", SynthAncAnnees(annees[p - 1], std::to_string(p) + "00,10")))
      l.push_back(x);
  Lance(l);
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 12u);
  EXPECT_EQ(d[0]->cellules, (std::vector<std::string>{"100  ", "10  ", "200  ", "10  ", "300  ", "10  "}));
  EXPECT_EQ(d[7]->cellules[4], "300  ");
  EXPECT_EQ(d[8]->cellules[4], "");
  EXPECT_EQ(d[8]->cellules[5], "");
  EXPECT_EQ(d[10]->cellules[0], "");
  EXPECT_EQ(d[11]->cellules[2], "200  ");
  const std::string clair = "(L)(G94)(T8)()", fonce = "(L)(G90)(T8)()";
  EXPECT_EQ(d[0]->descripteur,
            clair + "," + clair + "," + "(L)(G94)(T8)(1G)()," + clair + ",(L)(G94)(T8)(1G)()," + clair +
                "/30,30,30,30,30,30/d,d,d,d,d,d");
  EXPECT_EQ(d[1]->descripteur.substr(0, fonce.size()), fonce);
  EXPECT_TRUE(paysage);
}

// Field 4 asks for the chapter by holding anything, "N" too; field 3 the
// divider likewise.
TEST_F(OlderSCISynthesis, FlagsAreTestedForBeingEmpty) {
  struct Cas {
    const char* flags;
    const char* intercalaire;  // empty: no divider
    bool synthese;
  } cas[] = {
      {"IMPSYNSCI,1,O,O", "DIVUVA; SIMULATION SCI ;Jean DUPONT;Synthèse des simulations SCI;", true},
      {"IMPSYNSCI,1,N,N", "DIVUVA; SIMULATION SCI ;Jean DUPONT;Synthèse des simulations SCI;", true},
      {"IMPSYNSCI,1,O,", "DIVUVA; SIMULATION SCI ;Jean DUPONT;", false},
      {"IMPSYNSCI,1,,N", "", true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.flags);
    std::vector<std::string> l = SyntheseSCIDeux();
    l[0] = std::string("IWTYPIMP|||") + c.flags;
    Lance(l);
    EXPECT_EQ(Intercalaire(), c.intercalaire);
    EXPECT_EQ(Titres() == std::vector<std::string>{" SIMULATION SCI ; Synthèse ;DIVUVA"}, c.synthese);
    ASSERT_FALSE(signets.empty());
    EXPECT_EQ(signets.front(), "IMP_Simulation de Cession");
  }
}

// Five studies: five pairs of columns; 601 years: 601 lines. Nothing the job
// holds is left out.
TEST_F(OlderSCISynthesis, EveryStudyAndEveryYearPrints) {
  std::vector<std::string> l = JobSyntheseSCI("IMPSYNSCI,1,N,O", 5);
  for (int p = 1; p <= 5; ++p)
    for (const auto& x : EtudeSyntheseSCI(p, "Etude " + std::to_string(p), SynthAncAnnees(p == 5 ? 601 : 1, "100,10")))
      l.push_back(x);
  Lance(l);
  const auto d = Donnees();
  ASSERT_EQ(d.size(), 601u);
  EXPECT_EQ(d[0]->cellules.size(), 10u);
  EXPECT_EQ(d[600]->cellules[8], "100  ");
  EXPECT_EQ(d[600]->cellules[0], "");
  const auto tmg = trace.RangeesDeStyle("TMG");
  ASSERT_FALSE(tmg.empty());
  EXPECT_EQ(tmg[0].cellules.size(), 5u);
  EXPECT_TRUE(trace.anomalies.empty());
}

// Without the number of studies: one column of each width, no study.
TEST_F(OlderSCISynthesis, NoStudyCountGivesOneEmptyColumn) {
  std::vector<std::string> l = SyntheseSCIDeux();
  l.erase(l.begin() + 2);  // "IWNBSCI"
  Lance(l);
  EXPECT_TRUE(Donnees().empty());
  const auto thg = trace.RangeesDeStyle("THG");
  ASSERT_EQ(thg.size(), 1u);
  EXPECT_EQ(thg[0].descripteur, "THG/60/c");
  EXPECT_EQ(trace.RangeesDeStyle("FMG").front().descripteur, "FMG/30/d");
}

TEST_F(OlderSCISynthesis, TalmoBandsInThatEditionOnly) {
  Lance(SyntheseSCIDeux());
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  CodeEdition = "TALMO";
  Lance(SyntheseSCIDeux());
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 1u);
}

TEST_F(OlderSCISynthesis, TheWizardChoosesItForTheOlderLayout) {
  ChargeJob(SyntheseSCIDeux());
  EXPECT_EQ(ImprimeParCode("IMPSYNSCI", "IMPSYNSCI,1,O,O", testing::Famille::Ancienne),
            "TImp_Synth_SimSCI");
  EXPECT_EQ(Donnees().size(), 3u);
}

TEST_F(OlderSCISynthesis, Golden) {
  Lance(SyntheseSCIDeux());
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/sci_synthesis.pages.txt", Pages());
  EcritPdf("older_cover_savings_sci_synthesis");
}

}  // namespace
}  // namespace velmora
