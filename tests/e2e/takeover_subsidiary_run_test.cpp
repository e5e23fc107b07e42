// The real program on a fresh copy of the sample installation, running
// scenarios/takeover-subsidiary.txt: GARNIER's takeover of SARL Quincaillerie
// du Centre through a holding under the parent-subsidiary regime, ticked by
// its label in the print wizard's list and exported as PDF and Word, first in
// the current layout, then in the older one.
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

class TakeoverSubsidiaryRun : public testing::ScenarioImprime {};

// Worked by hand from the stored study: the holding holds 300 000 of a
// target worth 400 000 whose distributable profit is 80 000 before its
// corporate tax of 15 % x 42 500 + 25 % x 37 500 = 15 750, so it receives
// 64 250 x 300 000 / 400 000 = 48 187.50 of dividends a year; the
// parent-subsidiary regime taxes only the 5 % share of costs, 2 409.38. Its
// loan of 200 000 at 4 % over 7 yearly instalments costs
// 200 000 x 0.04 / (1 - 1.04^-7) = 33 321.92 a year; the first year's
// interest is 8 000, so the taxable result is 2 409.38 - 8 000 = -5 590.63
// and the year's cash 48 187.50 - 33 321.92 = 14 865.58; the second year's
// interest is 4 % of the 174 678.08 still owed, 6 987, its result
// -4 577.75. Seven years of the same cash: 7 x 14 865.58 = 104 059. Lucie
// alone brings the 100 000 of equity (100 %), which with the loan finance
// the 300 000.
const std::vector<std::string> kFigures = {
    "GARNIER", "100 %",      "100 000", "400 000", "300 000", "200 000", "8 000", "33 322",
    "6 987",   "48 188",     "2 409",   "-5 591",  "-4 578", "14 866",  "104 059"};

struct Cas {
  const char* pdf;
  const char* pages;
  std::vector<std::string> figures;
};

TEST_F(TakeoverSubsidiaryRun, TheParentSubsidiaryHoldingPrintsInEitherLayout) {
  ASSERT_EQ(Lance("takeover-subsidiary.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  const Cas cas[] = {
      {"reprise-mere-fille.pdf", "6", kFigures},
      {"reprise-mere-fille-ancienne.pdf", "4", kFigures},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pdf);
    const std::string pdf = install / c.pdf;
    ASSERT_TRUE(fs::exists(pdf)) << Transcript();
    EXPECT_TRUE(fs::exists(pdf.substr(0, pdf.size() - 4) + ".doc"));
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + c.pdf,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), c.pages);
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    testing::VerifieNumerotation(testing::TextesDesPages(pdf));
    std::vector<std::string> titres;
    for (const testing::EntreeSommaire& e : testing::SommairePdf(pdf)) titres.push_back(e.titre);
    EXPECT_EQ(titres, (std::vector<std::string>{"Simulation : Reprise",
                                                "Informations g\xC3\xA9n\xC3\xA9rales",
                                                "Compte de r\xC3\xA9sultat",
                                                "Tr\xC3\xA9sorerie du holding"}));
    testing::TrouveDansLOrdre(testing::RunCommand("pdftotext -layout '" + pdf + "' -"),
                              c.figures);
  }
}

}  // namespace
}  // namespace velmora
