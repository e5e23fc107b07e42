// The real program on a fresh copy of the sample installation, running
// scenarios/print-code.txt: the studies that the suite's own screens print
// and no list of this program offers, printed by their print code ("E02")
// into a PDF and a Word file each, in the current layout, then in the older
// one.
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

class PrintCodeRun : public testing::ScenarioImprime {};

struct Cas {
  const char* fichier;  // without its extension
  const char* pages;
  std::vector<int> sansNumero;  // the divider
  std::vector<std::string> sommaire;  // the outline's titles, in order (UTF-8)
  std::vector<std::string> figures;
};

// The cover carries no bookmark of its own: the study's entry leads to it.
const std::vector<std::string> kSommaireCession = {
    "Simulation de Cession", "Param\xC3\xA8tres de la cession",
    "Plus-value de cession d'actifs", "Ventilation", "R\xC3\xA9investissement"};
const std::vector<std::string> kSommaireSyntheseCessions = {
    "Simulation de Cession", "Synth\xC3\xA8se", "Synth\xC3\xA8se budg\xC3\xA9taire"};
const std::vector<std::string> kSommaireSelarl = {"Simulation : BNC -&gt; SEL",
                                                  "Synth\xC3\xA8se des simulations"};
const std::vector<std::string> kSommaireSarl = {"Simulation : BIC -&gt; SARL",
                                                "Synth\xC3\xA8se des simulations"};

// Worked by hand from the stored studies and the law of 2025.
//
// The practice moved into a SELARL (Isabelle, born 1969, retiring at 64):
// nine years, 2025 to 2033; no period of activity is stored for her: her
// career runs from the practice's installation (1 January 1995), the
// pensions those its points give; the clientele's gain of the
// contribution, 90 000, a non-depreciable item's, is deferred until the
// shares are sold (CGI art. 151 octies I a). The synthesis prints the
// studies' own totals, not the ones the screens stored (407 384, 413 288,
// 12 253, 29 309): the company reached by contribution keeps its yearly
// profit after tax, its manager's contributions, CSG and CRDS from 2025 on
// the single base: her basic pension (8.73 % x 47 100 + 1.87 % x B), the
// 0.30 % for daily allowances and the family allowances (none below 1.1
// ceilings) on B, her fund on the 57 000 (4 428.82): B = 0.74 x (57 000 +
// 8 540.65 + 2.17 % x B) = 49 291.61; with the training contribution
// (0.25 % of the ceiling, 117.75) 9 728.03 of contributions in 2025, CSG
// and CRDS 9.7 % of B, the income with the contributions but the training
// one: 4 781.29. Each year's profit after 15 % of corporate
// tax, with 1.5 % on the reserve of the year before, is kept: 34 082 of
// reserves, rounded once (the available incomes follow the household's tax
// of the run's years).
//
// The shop moved into a SARL (Michel, born 1965, retiring at 64): five
// years, 2025 to 2029; the pensions 3 730 in the shop (3 730.07, rounded)
// and 3 374 in the SARL (basic 2 799.30 - 419.89 against 2 748.54 - 412.28,
// prorated on the 171 quarters of his generation; complementary 1 534.84
// against 1 179.39: each year's RCI contribution, at 8.1 % and 9.1 % of the
// single base from 2025, buys points at 21.532, paid 1.335, less 12 % for
// the 12 quarters short of the full rate: 184.18 and 141.53); the
// contribution defers the goodwill's gain, 170 000 (CGI art. 151 octies I
// a; the fittings' 10 000, depreciable, joins the SARL's results), which
// the sale does not.
//
// The partnership's business sold (SNC Garnier Matériaux, 1 200 000, book
// value 400 000, 12 000 of fees): a long-term gain of 788 000, Michel's half
// 394 000; 12.8 % of tax, 50 432, and 18.6 % of levies on a long-term
// business gain of 2025 (CSG 10.6 %), 73 284: 123 716; he receives his half
// of the price, 600 000, and bears 6 000 of the fees: left to reinvest
// 600 000 - 123 716 - 6 000 = 470 284, a cost of 123 716 + 6 000 = 129 716.
// A share: 1 200 000 / 1 000 = 1 200.
//
// Michel's parts sold (he does not work in the partnership: the flat rate,
// no exemption): 600 000 - 6 000 of fees - 50 000 paid = 544 000 of gain;
// 12.8 %, 69 632; 18.6 % on a gain on securities of 2025, 101 184; 170 816
// in all, 423 184 left, a cost of 176 816.
//
// DURAND's share sale: 385 000 of gain (1 000 x (400 - 5 - 10)), its levies
// 18.6 % x 385 000 = 71 610 (a gain of 2025: CSG 10.6 %) and the high-income
// contribution of an exceptional income (CGI art. 223 sexies II), her
// 85 500 of income standing for each of the two years before: 2 x 3 % x
// (470 500 / 2 + 85 500 / 2 - 250 000) = 1 680 (no income tax after the
// manager's fixed allowance): 73 290, with the 5 000 of fees 78 290; left to
// reinvest 400 000 - 73 290 - 5 000 = 321 710. The study stores no duties
// of a death just after the sale: no line of them, nor their notes. Her
// budget after the sale on her retirement: her 95 000 of salary end, and the
// scale's tax on the 85 500 - 85 500 left with them: nothing, 0 net.
const std::vector<std::string> kSelarl = {"34 082", "90 000", "2025", "2033", "Apport du cabinet"};
const std::vector<std::string> kSarl = {"3 730", "3 374", "170 000", "2025", "2029",
                                        "apportée"};
// The older layout has no chart of the years.
const std::vector<std::string> kSarlAncien = {"3 730", "3 374", "170 000"};
// The partner's 500 parts were bought for 50 000, a fact the parameters
// name as the parts' cost; no part is sold: the chapter's sentence gives
// the book value his gain is worked from. He does not work in the
// partnership (his shareholding says he does not run it). His half of the
// business sold 1 200 000 - 12 000 of fees - 400 000 of book value: the
// gain 394 000 is his 594 000 net of fees less his 200 000 of the book
// value.
const std::vector<std::string> kFonds = {"n'exerce pas", "1 200 000", "1 200",
                                         "quote-part du fonds cédé retenue pour la plus-value est de 200 000",
                                         "788 000", "394 000", "50 432",
                                         "73 284", "200 000", "594 000", "394 000", "123 716",
                                         "470 284", "129 716"};
const std::vector<std::string> kParts = {"1 200 000", "544 000", "69 632", "101 184",
                                         "170 816", "423 184", "176 816"};
const std::vector<std::string> kCessions = {"73 290", "78 290", "321 710",
                                            "REVENUS RESTRUCTURES", "Total Net"};

TEST_F(PrintCodeRun, EachStudyPrintsFromItsCodeInEitherLayout) {
  ASSERT_EQ(Lance("print-code.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  const Cas cas[] = {
      {"synthese-selarl", "4", {}, kSommaireSelarl, kSelarl},
      {"synthese-sarl", "4", {}, kSommaireSarl, kSarl},
      {"cession-fonds-snc", "9", {2}, kSommaireCession, kFonds},
      {"cession-parts-snc", "8", {2}, kSommaireCession, kParts},
      {"synthese-cessions", "5", {}, kSommaireSyntheseCessions, kCessions},
      {"synthese-selarl-ancienne", "3", {}, kSommaireSelarl, kSelarl},
      {"synthese-sarl-ancienne", "3", {}, kSommaireSarl, kSarlAncien},
      {"cession-fonds-snc-ancienne", "8", {2}, kSommaireCession, kFonds},
      {"cession-parts-snc-ancienne", "8", {2}, kSommaireCession, kParts},
      {"synthese-cessions-ancienne", "3", {}, kSommaireSyntheseCessions, kCessions},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.fichier);
    const std::string texte =
        testing::VerifieEtudeImprimee(install.path(), c.fichier, c.pages, c.sansNumero, c.sommaire);
    ASSERT_FALSE(texte.empty()) << Transcript();
    testing::TrouveDansLOrdre(texte, c.figures);
    if (c.figures == kCessions) {
      for (const char* absent : {"95 000", "19 284", "Droits de succession restants",
                                 "990 I", "La seconde est th\xC3\xA9orique"})
        EXPECT_EQ(texte.find(absent), std::string::npos) << absent;
    }
    // The allowance of a third a year held beyond the fifth was abolished
    // before its first use (sales from 2011): a sale of 2025 does not quote it.
    EXPECT_EQ(testing::Lettres(texte).find(testing::Lettres("un tiers pour chaque ann\xC3\xA9" "e")),
              std::string::npos);
    // The detail's sentences quote rates with a decimal comma:
    // 788 000 x 50 % = 394 000 and 394 000 x 12,80 % = 50 432.
    for (const std::string& l : testing::LignesAPointDecimal(texte)) ADD_FAILURE() << "point: " << l;
  }
}

}  // namespace
}  // namespace velmora
