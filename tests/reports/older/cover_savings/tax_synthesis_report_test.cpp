// The older tax synthesis on the job and household its current twin's tests
// print: the sections by the dossier's choice and the fields, the income-tax
// rows and their separator in the theme's colour, the donations counted, the
// Talmo bands and breaks of that edition only, whose household the job is
// printed for, and the whole synthesis against a golden page dump (checked
// against the job's figures).
#include "reports/older/cover_savings/tax_synthesis_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "reports/current/tax_projection/tax_synthesis_job.h"
#include "reports/current/tax_projection/trace_cells.h"
#include "reports/older/cover_savings/register.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

using testing::DonationsSynthese;
using testing::FoyerSynthese;
using testing::JobSynthese;

class OlderTaxSynthesis : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    RegisterCoverSavingsReports();
    TraceRapportCourante->paragraphe = [this](const std::string& t) { phrases.push_back(t); };
  }
  void TearDown() override {
    CodeEdition = "";
    ReinitialiseEtatMenage();
    testing::ReportHarness::TearDown();
  }
  // The open dossier's household (DU0000011) with `plus`, and the job.
  void Lance(const std::string& foyer, const std::vector<std::string>& lignes) {
    Recommence();
    phrases.clear();
    Charge(foyer);
    std::string erreur;
    ASSERT_TRUE(testing::ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Timp_SynthFisc>("IMPSYFI");
  }
  std::vector<std::string> Cellules(const std::string& debut) const {
    return testing::CellulesJointes(trace, debut);
  }
  // The section names of the tables, in drawing order.
  std::vector<std::string> SousTitres() const {
    std::vector<std::string> r;
    for (const std::string& x : Cellules("TMG/130/c"))
      if (x != " ") r.push_back(x);
    return r;
  }
  std::string Intercalaire() const {
    for (const std::string& e : trace.elements)
      if (e.rfind("INTERCALAIRE|", 0) == 0) return e.substr(13);
    return "";
  }
  std::vector<std::string> phrases;
};

const std::vector<std::vector<std::string>> kToutSynthese = {testing::kImpotRevenu, testing::kIfi,
                                                             testing::kSuccession};

struct CasSectionsSynthese {
  const char* choix;
  const char* flags;
  const char* sections;  // on the divider; nullptr: no divider
  std::vector<std::string> sousTitres;  // the section names of the tables
};

const CasSectionsSynthese kCasSectionsSynthese[] = {
    {"OOO", "IMPSYFI,1,O,O,O,O",
     "Impôt sur le revenu;Impôt sur la fortune immobilière (IFI);Droits de succession;",
     {"Impôt sur le revenu", "Impôt sur la fortune immobilière (IFI)", "Droits de succession",
      "Droits de succession"}},
    {"NON", "IMPSYFI,1,O,O,O,O", "Impôt sur la fortune immobilière (IFI);",
     {"Impôt sur la fortune immobilière (IFI)"}},
    // Field 4 alone prints all three.
    {"OOO", "IMPSYFI,1,N,O,N,N", nullptr,
     {"Impôt sur le revenu", "Impôt sur la fortune immobilière (IFI)", "Droits de succession",
      "Droits de succession"}},
    {"OOO", "IMPSYFI,1,O,N,N,N", "", {}},
};

// One case a test: each needs the open dossier's own choice.
class OlderTaxSynthesisSections : public OlderTaxSynthesis,
                                  public ::testing::WithParamInterface<CasSectionsSynthese> {};

TEST_P(OlderTaxSynthesisSections, ByTheChoiceAndTheFields) {
  const CasSectionsSynthese& c = GetParam();
  Lance(FoyerSynthese(1, "M", "N", "", c.choix), JobSynthese(1, c.flags, kToutSynthese));
  EXPECT_EQ(Intercalaire().empty(), c.sections == nullptr);
  if (c.sections) {
    EXPECT_EQ(Intercalaire(), std::string("DIVUVA;SYNTHESE DE LA FISCALITE ;Jean DUPONT;") + c.sections);
  }
  EXPECT_EQ(SousTitres(), c.sousTitres);
  // One chapter holds the sections (a page break inside repeats its entry).
  std::vector<std::string> entrees;
  for (const std::string& e : signets)
    if (entrees.empty() || entrees.back() != e) entrees.push_back(e);
  EXPECT_EQ(std::count(entrees.begin(), entrees.end(), "Situation fiscale;IMPSYFI;2"),
            c.sousTitres.empty() ? 0 : 1);
  EXPECT_EQ(signets.front(), "IMP_Synthèse de la fiscalité ");
}

INSTANTIATE_TEST_SUITE_P(Cases, OlderTaxSynthesisSections, ::testing::ValuesIn(kCasSectionsSynthese),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(OlderTaxSynthesis, IncomeTaxRowsAndTheThemesSeparator) {
  Lance(FoyerSynthese(1, "M", "N", "", "ONN"), JobSynthese(1, "IMPSYFI,1,N,O", {testing::kImpotRevenu}));
  const auto lignes = trace.RangeesDeStyle("L2");
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes.front().descripteur, "L2/85,20,25/g,c,d");
  EXPECT_EQ(lignes.front().cellules, (std::vector<std::string>{"Montant de l'impôt", "", "4 331 €"}));
  EXPECT_EQ(Cellules("(T)(G100)(AG7)()(RTF_COULEUR)/130/c").size(), 1u);
  EXPECT_EQ(trace.RangeesDeStyle("FMG").front().descripteur, "FMG/85,20,25/g,c,d");
}

// A category from 22000 to 25999 counts unless it ends in "999"; the second
// counted one says "aussi".
TEST_F(OlderTaxSynthesis, DonationsCountedAndTheSecondSaysAussi) {
  Lance(FoyerSynthese(1, "M", "N", "") +
            DonationsSynthese(1, {{"25999", "N"}, {"22100", "O"}, {"21000", "N"}, {"23001", "N"}}),
        JobSynthese(1, "IMPSYFI,1,N,N,N,O", {testing::kSuccession}));
  std::vector<std::string> dons;
  for (const std::string& p : phrases)
    if (p.find("vous bénéficiez") != std::string::npos) dons.push_back(p);
  EXPECT_EQ(dons, (std::vector<std::string>{
                      "Madame Marie DUPONT, vous bénéficiez d'une convention matrimoniale.",
                      "Madame Marie DUPONT, vous bénéficiez aussi d'une donation au dernier vivant."}));
}

TEST_F(OlderTaxSynthesis, TalmoBandsInThatEditionOnly) {
  const std::vector<std::string> job = JobSynthese(1, "IMPSYFI,1,N,O,O,O", kToutSynthese);
  Lance(FoyerSynthese(1, "M", "N", "", "OOO"), job);
  EXPECT_TRUE(trace.RangeesDeStyle("TBGC").empty());
  EXPECT_TRUE(trace.RangeesDeStyle("EFHC").empty());
  // Over the two income-tax and IFI tables, and the two duty tables.
  EXPECT_EQ(trace.RangeesDeStyle("TBG").size(), 4u);
  CodeEdition = "TALMO";
  Lance(FoyerSynthese(1, "M", "N", "", "OOO"), job);
  EXPECT_EQ(trace.RangeesDeStyle("TBGC").size(), 4u);
  EXPECT_EQ(trace.RangeesDeStyle("EFHC").size(), 4u);
  // The duty tables draw no "TBG" in that edition.
  EXPECT_EQ(trace.RangeesDeStyle("TBG").size(), 2u);
}

// The job's household is taken when it is the open dossier's (its partner's
// code included), never another dossier's; the open one is back afterwards.
TEST_F(OlderTaxSynthesis, TheJobsHouseholdWhenItIsTheOpenDossiers) {
  const std::string foyers = FoyerSynthese(1, "M", "N", "", "NNO") + R"(
records CLIPART
  record
    1 = DU0000012
    74 = NON
)";
  const struct {
    const char* client;
    const char* premiereSection;  // "" none
  } cas[] = {
      {"DU0000011", "Droits de succession"},
      {"DU0000012", "Impôt sur la fortune immobilière (IFI)"},
      // Another dossier's code: the open dossier's choice.
      {"DU0000021", "Droits de succession"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.client);
    std::vector<std::string> job = JobSynthese(1, "IMPSYFI,1,N,O,O,O", kToutSynthese);
    job[1] = std::string("IWNUMCLI|||") + c.client + ",20240101";
    Lance(foyers, job);
    ASSERT_FALSE(SousTitres().empty());
    EXPECT_EQ(SousTitres().front(), c.premiereSection);
    EXPECT_EQ(CodeDossierCourant, "DU0000011");
  }
}

TEST_F(OlderTaxSynthesis, TheWizardChoosesItForTheOlderLayout) {
  Charge(FoyerSynthese(1, "M", "N", "", "NON"));
  std::string erreur;
  ASSERT_TRUE(testing::ChargeLignesDump(JobSynthese(1, "IMPSYFI,1,N,O", kToutSynthese), &erreur))
      << erreur;
  EXPECT_EQ(ImprimeParCode("IMPSYFI", "", testing::Famille::Ancienne), "Timp_SynthFisc");
  EXPECT_EQ(SousTitres(), std::vector<std::string>{"Impôt sur la fortune immobilière (IFI)"});
}

TEST_F(OlderTaxSynthesis, Golden) {
  Lance(FoyerSynthese(1, "M", "O", "34001") + DonationsSynthese(1, {{"22001", "N"}}),
        JobSynthese(1, "IMPSYFI,1,O,O,O,O", kToutSynthese));
  testing::CompareAvecGolden("tests/reports/older/cover_savings/golden/tax_synthesis.pages.txt",
                             Pages());
  EcritPdf("older_cover_savings_tax_synthesis");
}

}  // namespace
}  // namespace velmora
