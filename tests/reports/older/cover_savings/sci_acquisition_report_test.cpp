// The older SCI acquisition study: the chapters and divider sections each
// kind of acquisition takes from the option fields, the heading rows ruled
// cell by cell outside the Talmo edition and its bands in that edition only,
// the loan schedules' stripes running on from one loan to the next, the
// wizard's choice, and each kind's study from its producer's rows against a
// golden page dump.
#include "reports/older/cover_savings/sci_acquisition_report.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "reports/current/tax_projection/sci_harness.h"
#include "reports/current/tax_projection/sci_report.h"
#include "reports/older/cover_savings/older_harness.h"

namespace velmora {
namespace {

using testing::JobSCI;

class OlderSCIAcquisition : public testing::OlderCoverSavingsHarness<testing::SCIHarness> {
 protected:
  void SetUp() override {
    testing::OlderCoverSavingsHarness<testing::SCIHarness>::SetUp();
    EtudeSCIAncienneCourante = {};
  }
  void Lance(const std::vector<std::string>& lignes) {
    Recommence();
    ChargeJob(lignes);
    Imprime<Timp_SimAcquisSCI>("IMPSIMSCI");
  }
};

// The rows whose descriptor starts with `debut`.
size_t Prefixees(const testing::TraceEnregistree& trace, const std::string& debut) {
  size_t n = 0;
  for (const auto& r : trace.rangees) n += r.descripteur.rfind(debut, 0) == 0;
  return n;
}

size_t Occurrences(const std::string& texte, const std::string& motif) {
  size_t n = 0;
  for (size_t p = texte.find(motif); p != std::string::npos; p = texte.find(motif, p + 1)) ++n;
  return n;
}

const char kDebutIntercalaire[] = "DIVUVA; SIMULATION SCI ;Jean DUPONT;";

TEST_F(OlderSCIAcquisition, EachKindListsOnTheDividerWhatPrints) {
  verifieMiseEnPage = false;  // chapters without their rows
  struct Cas {
    int type;
    const char* flags;
    std::vector<std::string> sections;
    size_t titres;
  } cas[] = {
      // Kind 5: the parameters and the last three chapters, fields 4 to 7.
      {5, "IMPSIMSCI,1,O,O,O,O,O,O,O,O,O",
       {"Paramètres de l'étude", "Résultat fiscal pour la société d'exploitation",
        "Trésorerie pour la société d'exploitation", "Cession de l'immeuble au terme"},
       4},
      // Kind 3 at field 6 is the SCI's tax; field 5 (usufruct) not chosen.
      {3, "IMPSIMSCI,1,O,N,N,O",
       {"Evolution de la fiscalité de la SCI à l'IS (sans y avoir opté)"}, 1},
      // A kind the study does not know: no text for its taxation entry.
      {7, "IMPSIMSCI,1,O,N,N,O,O", {"Evolution de la trésorerie de l'associé de la SCI"}, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.type);
    Lance(JobSCI(c.type, c.flags));
    std::string attendu = kDebutIntercalaire;
    for (const std::string& section : c.sections) attendu += section + ";";
    EXPECT_EQ(Intercalaire(), attendu);
    EXPECT_EQ(Titres().size(), c.titres);
  }
}

// The kind read last is kept for a job without its row.
TEST_F(OlderSCIAcquisition, AJobWithoutItsKindKeepsThePreviousOne) {
  verifieMiseEnPage = false;
  Lance(JobSCI(5, "IMPSIMSCI,1,O,N,O"));
  Lance(JobSCI(-1, "IMPSIMSCI,1,O,N,O"));
  EXPECT_EQ(Intercalaire(), std::string(kDebutIntercalaire) + "Résultat fiscal pour la société d'exploitation;");
}

std::vector<std::string> JobSituationActuelle() {
  // Code 0: the current taxation's table as well.
  std::vector<std::string> l = {"IWTYPIMP|||IMPSIMSCI,1,N,O", "IWTYPESCI|||1,0,"};
  l.push_back("IWSIMSCIFONC|00001||0,12000,2000,1000,0,0,0,0");
  l.push_back("IWSIMSCIFISC|00001||0,2.5,60000,8000,500,8500");
  return l;
}

TEST_F(OlderSCIAcquisition, HeadingGroupsOutsideTalmoBandsInTalmoOnly) {
  const std::string groupes =
      "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1DG)(RTF_COULEUR),(T)(G90)(AG7)(1D)(RTF_COULEUR),"
      "(T)(G90)(AG7)()(RTF_COULEUR)/15,72,54,20/c,c,c,c";
  Lance(JobSituationActuelle());
  EXPECT_EQ(trace.RangeesDeStyle(groupes).size(), 3u);
  EXPECT_EQ(Prefixees(trace, "(T)(K)"), 0u);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  CodeEdition = "TALMO";
  Lance(JobSituationActuelle());
  EXPECT_EQ(trace.RangeesDeStyle("(T)(K)(R9C#BLANC#)/15,72,54,20/c,c,c,c").size(), 3u);
  EXPECT_EQ(Prefixees(trace, "(T)(G90)"), 0u);
  // The property result's table and the taxation's.
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 2u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 2u);
}

// The usufruct's table has its bands, its first heading band and its first
// closing band in the Talmo edition only; the formula's picture missing, its
// text takes its place.
TEST_F(OlderSCIAcquisition, TheUsufructTablesBandsInTalmoOnly) {
  std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,O", "1");
  l.push_back("IWSCIUSDET|00001||2025,30000,500,29500,5.00,28095");
  l.push_back("IWSCIUSTUSU|||28095");
  for (const char* edition : {"", "TALMO"}) {
    SCOPED_TRACE(edition);
    CodeEdition = edition;
    Lance(l);
    const size_t attendu = *edition ? 1 : 0;
    for (const char* style : {"TBGC", "TBAN6", "EFH", "EFHC"}) EXPECT_EQ(trace.RangeesDeStyle(style).size(), attendu) << style;
    const auto fmg = trace.RangeesDeStyle("FMG");
    ASSERT_EQ(fmg.size(), 1u);
    EXPECT_EQ(fmg[0].cellules, (std::vector<std::string>{" ", "", "", "", "Montant total :", "28 095"}));
    // The installation here has no picture of the formula: its text instead.
    EXPECT_TRUE(ContientTexteJoint("VAN = somme des Fi / (1 + t)^i, pour i de 1 à n"));
  }
}

// The operating company's loan table is ruled cell by cell in every edition.
TEST_F(OlderSCIAcquisition, TheCompanysLoanHeadingsAreRuledInEveryEdition) {
  std::vector<std::string> l = JobSCI(2, "IMPSIMSCI,1,N,N,N,N,N,N,O");
  l.push_back("IWSIMSCIEMPE|||020000011,emprunt amortissable,20250701,50000,84,3");
  l.push_back("IWSIMSCIEMPE|00001|00001|020000011,2025,612,2692,47308,0,0,0");
  for (const char* edition : {"", "TALMO"}) {
    SCOPED_TRACE(edition);
    CodeEdition = edition;
    Lance(l);
    EXPECT_EQ(Prefixees(trace, "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),"), 4u);
    EXPECT_EQ(Prefixees(trace, "(T)(K)"), 0u);
    EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  }
}

// Two loans of three and two years: five lines striped L1, L2, L1, L2, L1.
TEST_F(OlderSCIAcquisition, TheSecondLoansStripesRunOnFromTheFirst) {
  std::vector<std::string> l = JobSCI(1, "IMPSIMSCI,1,N,O");
  l.push_back("IWSIMSCIEMPR|00001||020000011,emprunt amortissable,20250701,30000,36,3");
  l.push_back("IWSIMSCIEMPR|00002||020000011,prêt in fine,20250701,20000,24,2");
  for (int a = 1; a <= 3; ++a)
    l.push_back("IWSIMSCIEMPR|00001|0000" + std::to_string(a) + "|020000011," + std::to_string(2024 + a) +
                ",100,10000," + std::to_string(30000 - 10000 * a));
  for (int a = 1; a <= 2; ++a)
    l.push_back("IWSIMSCIEMPR|00002|0000" + std::to_string(a) + "|020000011," + std::to_string(2024 + a) +
                ",50,0,20000");
  Lance(l);
  std::vector<std::string> styles;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("L1/30,", 0) == 0 || r.descripteur.rfind("L2/30,", 0) == 0)
      styles.push_back(r.descripteur.substr(0, 2));
  EXPECT_EQ(styles, (std::vector<std::string>{"L1", "L2", "L1", "L2", "L1"}));
  EXPECT_EQ(Occurrences(Pages(), "Financement de l'acquisition"), 2u);
  const std::string titre = "(T)(G90)(AG7)()(RTF_COULEUR),(T)(G90)(AG7)(1G)(RTF_COULEUR),"
                            "(T)(G90)(AG7)()(RTF_COULEUR)/30,90/c,c";
  EXPECT_EQ(trace.RangeesDeStyle(titre).size(), 4u);
  EXPECT_EQ(Prefixees(trace, "(T)(G90)(AG3)(1BD)(RTF_COULEUR),"), 2u);
}

TEST_F(OlderSCIAcquisition, TheWizardChoosesItForTheOlderLayout) {
  ChargeJob(JobSCI(5, "IMPSIMSCI,1,N,O"));
  verifieMiseEnPage = false;
  EXPECT_EQ(ImprimeParCode("IMPSIMSCI", "IMPSIMSCI,1,N,O", testing::Famille::Ancienne), "Timp_SimAcquisSCI");
  EXPECT_EQ(Titres(), (std::vector<std::string>{"SIMULATION SCI ; Paramètres de l'étude ;DIVUVA"}));
}

TEST_F(OlderSCIAcquisition, EachKindsStudyFromItsProducersRows) {
  for (int type = 1; type <= 5; ++type) {
    SCOPED_TRACE(type);
    Lance(testing::DumpSCI("sci_kind" + std::to_string(type)));
    testing::CompareAvecGolden(
        "tests/reports/older/cover_savings/golden/sci_acquisition_kind" + std::to_string(type) + ".pages.txt",
        Pages());
    EcritPdf("older_cover_savings_sci_acquisition_kind" + std::to_string(type));
  }
}

}  // namespace
}  // namespace velmora
