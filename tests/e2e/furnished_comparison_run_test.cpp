// The real program on a fresh copy of the sample installation, running
// scenarios/furnished-comparison.txt: PETIT's stored furnished-rental study,
// whose record holds a comparison with a life-insurance contract, printed
// from the G57 list ("IMPSIMNBIC") in the current layout, then in the older
// one: the comparison chapter closes each print.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

class FurnishedComparisonRun : public testing::ScenarioImprime {};

// Worked by hand from the study (MARTIN's LMNP flat, its yearly cash 902 in
// 2025, -2 547 a year from 2026 to 2039, 4 351 in 2040 and nothing in 2041,
// which only receives the 2040 tax, nil; sample/README.md) and the contract stored with it: in euros, 1 % of fees
// on each deposit, 3 % a year.
// - The euro fund's yield bears the 17.2 % social levies each year:
//   3 % x (1 - 17.2 %) = 2.484 %, printed 2.48.
// - Each year's shortfall is paid in: 14 deposits of 2 547, 35 658 in all;
//   net of the 1 % fees 2 521.53 each, a year at 2.484 %: 2 584.16 at the
//   end of 2026, (2 584.16 + 2 521.53) x 1.02484 = 5 232.51 at the end of
//   2027.
// - The surplus year is taken out net: 4 351 in 2040. The first year's 902
//   finds nothing to take out.
const std::vector<std::vector<std::string>> kLignes = {
    {"2026", "2 547", "1,00", "3,00", "2,48", "2 584"},
    {"2027", "2 547", "1,00", "3,00", "2,48", "5 233"},
    {"2040", "4 351"},
    {"35 658", "4 351"}};

TEST_F(FurnishedComparisonRun, TheStoredComparisonPrintsInEitherLayout) {
  ASSERT_EQ(Lance("furnished-comparison.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  const struct {
    const char* fichier;
    const char* pages;
    int pageComparatif;
  } cas[] = {{"meuble-comparaison", "13", 13}, {"meuble-comparaison-ancien", "10", 10}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.fichier);
    const std::string pdf = install / (std::string(c.fichier) + ".pdf");
    ASSERT_TRUE(fs::exists(pdf)) << Transcript();
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + c.fichier + ".pdf",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), c.pages);
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    // The divider lists the chapter, the outline leads to its page.
    const std::vector<testing::EntreeSommaire> sommaire = testing::SommairePdf(pdf);
    ASSERT_FALSE(sommaire.empty());
    EXPECT_EQ(sommaire.back().titre, "Comparatif avec l'assurance-vie");
    EXPECT_EQ(sommaire.back().page, c.pageComparatif);
    const std::vector<std::string> pages = testing::TextesDesPages(pdf);
    ASSERT_GT(pages.size(), static_cast<size_t>(c.pageComparatif));
    const std::string& comparatif = pages[static_cast<size_t>(c.pageComparatif)];
    for (const std::vector<std::string>& l : kLignes)
      EXPECT_TRUE(testing::LigneAvecCellules(comparatif, l)) << l.front() << "\n" << comparatif;
  }
}

}  // namespace
}  // namespace velmora
