// The real program on a fresh copy of the sample installation, running
// scenarios/legal_form.txt: GARNIER's four stored change-of-legal-form
// studies and the dismemberment ticked in the print wizard's list of
// simulations and exported as one PDF in the current layout, then the four
// again with "Anciennes impressions" ticked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/test_files.h"
#include "e2e/decimal_comma_check.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The pages (from 1) printed landscape: the annexes' detail tables.
std::vector<int> PagesPaysage(const std::string& pdf) {
  std::vector<int> r;
  const auto tailles = testing::TaillesPages(pdf);
  for (size_t i = 0; i < tailles.size(); ++i)
    if (tailles[i].first > tailles[i].second) r.push_back(static_cast<int>(i) + 1);
  return r;
}

// In list order, each study's title, then figures of its README table worked
// by hand: Isabelle's practice sold for 110 000 (the SELARL keeps 95 390 once
// it has paid 2 610 of duties, 3 % x (110 000 - 23 000), 2 000 of set-up and
// 5 000 of working capital out of 105 000; its
// loan of 100 000 at 3.5 % repaid by 1 369 a month with insurance), then
// contributed (the clientele's 90 000 of gain); Michel's shop contributed
// (the goodwill's 170 000 of gain deferred until the shares are sold, the
// fittings' 10 000 joining the SARL's result by fifths, 2 000 a year, CGI
// art. 151 octies I a and b), then sold for 280 000 (53 380 of
// tax on the gain, 12.8 % + 18.6 % of 170 000, 9 310 of registration duties
// on the goodwill with its fittings, CGI art. 719: 3 % x 177 000 + 5 % x
// 80 000; 183 690 left to the SARL, 2 784 a month). The sale's first figures come from its characteristics,
// which the cover precedes.
const std::vector<std::string> kFigures = {
    "TRANSFORMATION EN SOCIETE (vente)", "Prix de vente total", "110 000", "95 390",
    "1 369",
    "TRANSFORMATION EN SOCIETE (apport)", "90 000",
    "TRANSFORMATION BIC / SARL (Apport)", "170 000", "2 000",
    "TRANSFORMATION BIC / SARL (vente)", "280 000", "53 380", "9 310", "183 690", "2 784",
};

class LegalFormRun : public testing::ScenarioImprime {
 protected:
  std::string Pdf(const char* nom) const { return install / nom; }
};

// One run for both layouts: the scenario prints twice.
TEST_F(LegalFormRun, GarniersFourStudiesPrintInEitherLayout) {
  ASSERT_EQ(Lance("legal_form.txt"), 0) << Transcript();
  VerifieFinNormale();
  struct Cas {
    const char* pdf;
    const char* pages;
    std::vector<int> sansNumero;  // each later study's cover
    std::vector<int> paysage;
  };
  const Cas cas[] = {
      // Each sale's assessment counts the company's position: the practice's
      // runs onto a second page, the shop's gap sentence onto its own; the
      // shop's retirement notes take a page of their own.
      {"transformation.pdf", "141", {42, 73, 104}, {37, 39, 40, 70, 71, 98, 99, 137, 138, 139, 140}},
      {"transformation_ancienne.pdf", "100", {30, 53, 74}, {27, 28, 51, 72, 98, 99}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.pdf);
    const std::string pdf = Pdf(c.pdf);
    ASSERT_TRUE(fs::exists(pdf)) << Transcript();
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + c.pdf,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), c.pages);
    EXPECT_EQ(PagesPaysage(pdf), c.paysage);
    testing::VerifieNumerotation(testing::TextesDesPages(pdf), c.sansNumero);
    const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
    testing::TrouveDansLOrdre(texte, kFigures);
    // The sums behind the needs and the comparison tables group their
    // thousands as the rest: 105 000 - (2 610 + 2 000 + 5 000) = 95 390 to
    // the SELARL; 210 000 - (9 310 + 2 000 + 15 000 of working capital) =
    // 183 690 to the SARL. The contributed SARL's 2025 treasury of 46 450
    // (its manager's CSG and CRDS without the training contribution: 8.45
    // less, the corporate tax 2.11 more) against the trade's 62 664 (900 000
    // - 810 000 - 19 628.79 of contributions, the basic pension 17.87 % up to
    // the ceiling, the family allowances' rate unrounded - 2 000 of Madelin -
    // 5 707.30 of CSG and CRDS on the base of those contributions without the
    // training contribution, (60 000 + 19 628.79 - 117.75) x 0.74 x 9.7 %)
    // leaves a gap of -16 214, the difference of the printed euros;
    // the annex shows the 15 000 of working capital beside the 900 000 of
    // turnover.
    testing::TrouveDansLOrdre(texte, {"(105 000 - 9 610)", "62 664", "46 450", "-16 214",
                                      "(210 000 - 26 310)", "900 000", "15 000"});
    EXPECT_EQ(texte.find("(105000"), std::string::npos);
  }
  testing::VerifieMiseEnPageEtude(Pdf("transformation.pdf") + ".pages");

  // The older layout has its own study titles and running heads; the box is
  // unticked before leaving.
  const std::string courant = testing::RunCommand("pdftotext '" + Pdf("transformation.pdf") + "' -");
  const std::string ancien =
      testing::RunCommand("pdftotext '" + Pdf("transformation_ancienne.pdf") + "' -");
  EXPECT_NE(ancien.find("TRANSFORMATION EN SOCIETE (VENTE) > Caract"), std::string::npos);
  EXPECT_EQ(courant.find("TRANSFORMATION EN SOCIETE (VENTE) > "), std::string::npos);

  // Isabelle's studies store her profession, physiotherapist (05008), which
  // both layouts name in her situation.
  for (const std::string* t : {&courant, &ancien})
    EXPECT_NE(t->find(Cp1252ToUtf8("Masseur-kinésithérapeute")), std::string::npos);

  // The dismemberment, ticked in the current layout only, between the shop's
  // contribution and its sale: Michel keeps the usufruct of 100 000 of the
  // SCI's shares for 15 years, 23 % per started period of ten years (CGI
  // art. 669 II): 46 %, the economic bare ownership 74 731 (100 000 x
  // 1.02^15 discounted 15 years at 4 %).
  testing::TrouveDansLOrdre(courant, {"TRANSFORMATION BIC / SARL (Apport)",
                                      "Démembrement de propriété", "100 000 €", "74 731",
                                      "46,00 %", "10 à 20 ans", "46 %",
                                      "Démembrement économique (formules de calcul)",
                                      "TRANSFORMATION BIC / SARL (vente)"});
  EXPECT_EQ(ancien.find(Cp1252ToUtf8("Démembrement de propriété")), std::string::npos);
  VerifieMiseEnPageCouranteReglee();

  // Each export is also saved for Word.
  for (const char* doc : {"transformation.doc", "transformation_ancienne.doc", "demembrement_ancien.doc"})
    EXPECT_GT(fs::exists(Pdf(doc)) ? fs::file_size(Pdf(doc)) : 0u, 0u) << doc;

  // The dismemberment alone in the older layout, worked by hand from the
  // stored study: the SCI's shares worth 100 000 grow 2 % a year over the
  // 15 years of the usufruct, 100 000 x 1.02^15 = 134 587, worth
  // 134 587 / 1.04^15 = 74 731 today at 4 %: the economic bare ownership.
  const std::string pdf = Pdf("demembrement_ancien.pdf");
  ASSERT_TRUE(fs::exists(pdf)) << Transcript();
  fs::copy_file(pdf, testing::OutputDir("e2e") + "/demembrement_ancien.pdf",
                fs::copy_options::overwrite_existing);
  EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), "2");
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' -");
  testing::TrouveDansLOrdre(texte, {"100 000", "74 731"});
  EXPECT_EQ(texte.find("TRANSFORMATION BIC"), std::string::npos);

  // Every rate and decimal the studies print reads with a comma, in both
  // layouts and in the Word files. The SELARL borrows at 3,50 % with 0,30 %
  // of insurance and pays 1,50 % on undistributed dividends; the SARL at
  // 4,00 %, 2,00 % on dividends. The seller's contract takes 3 % of fees and
  // earns 3,5 % less 17,2 % of levies, 3,5 x 0,828 = 2,8980 % net. In 2025
  // the practice leaves 56 448 less the 17 436 its profit adds to the
  // household's tax, 39 012, below the SELARL's 55 000 - 15 237 = 39 763:
  // nothing drawn, the 20 000 paid in are worth 20 000 x 0,97 x 1,02898 =
  // 19 962 after the first year. The shop's sale places 87 931 of what
  // Michel has at once on his contract; the SARL leaves him 48 274 against
  // the trade's 45 936, nothing drawn: 87 931 x 0,97 x 1,02898 = 87 765
  // (grouped as the other amounts). The
  // dismemberment's parameters: 4 % of return, 2 % of growth, 1,5 % of
  // inflation.
  const testing::LignesAVirgule selarl = {
      {"Taux de l'emprunt", ":", "3,50 %"},
      {"Taux de l'assurance décès", ":", "0,30 %"},
      {"Rémunération des dividendes non distribués", ":", "1,50 %"},
      {"2025", "55", "20 000", "3,00", "3,50", "2,8980", "0", "0", "19 962"},
      {"Taux de l'emprunt", ":", "4,00 %"},
      {"Rémunération des dividendes non distribués", ":", "2,00 %"},
      {"2025", "59", "87 931", "3,00", "3,50", "2,8980", "0", "0", "87 765"}};
  const testing::LignesAVirgule demembrement = {
      {"Espérance de rendement annuel moyen", ":", "4,00 %"},
      {"Revalorisation", ":", "2,00 %"},
      {"Inflation", ":", "1,50 %"}};
  testing::LignesAVirgule courantes = selarl;
  courantes.insert(courantes.end(), demembrement.begin(), demembrement.end());
  testing::VerifieDecimalesAVirgule(Pdf("transformation.pdf"), courantes);
  testing::VerifieDecimalesAVirgule(Pdf("transformation_ancienne.pdf"), selarl);
  testing::VerifieDecimalesAVirgule(Pdf("demembrement_ancien.pdf"), demembrement);
  for (const char* doc : {"transformation.doc", "transformation_ancienne.doc", "demembrement_ancien.doc"})
    for (const std::string& l : testing::LignesAPointDecimal(testing::ScratchFolder::Read(Pdf(doc))))
      ADD_FAILURE() << doc << ": " << l;
}

}  // namespace
}  // namespace velmora
