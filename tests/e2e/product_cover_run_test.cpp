// The real program on a fresh copy of the sample installation, running
// scenarios/product-cover.txt and its older twin: nine savings, annuity,
// capital-exit and death-cover studies of MARTIN Pierre (born 1975, 49 on
// the situation date 01/01/2025), each ticked by its label in the print
// wizard's list of simulations, printed into one PDF. Every figure below is
// worked from the study's stored inputs (sample/fixtures/PRODUITS.txt) and
// the law or the contract, never read back from an earlier print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct Ligne {
  const char* etude;
  std::vector<std::string> cellules;
};

// Rows both layouts print, worked by hand.
//  Periodic premiums then withdrawals (6 000 a year for 10 years, 3 % fees,
//  3 % a year credited gross): the account at term is 5 820 x 1.03 x
//  (1.03^10 - 1) / 0.03 = 68 721.37; the first withdrawal, 5 000 of today's
//  money, is 5 000 x 1.02^10 = 6 094.97 at age 59; its taxable share is the
//  gain's share of the account, 6 095 x (1 - 60 000 / 68 721.37) = 773.5,
//  and the contract, past eight years, keeps it under the couple's yearly
//  allowance of 9 200 (CGI art. 125-0 A): the levies alone, 17.2 % x 773.5
//  = 133. No duration is set: 6 095 a year out of 68 721 credited 3 % last
//  14 years (59 to 72, the last one short), which the header states.
//  Periodic premiums into a life annuity: the same 68 721; the annuity of
//  1 855 is 1 521 in today's money (1 855 / 1.02^10), half of it taxable on
//  entering at 59 (CGI art. 158-6: 50 % from 50 to 59), 761, bearing the
//  levies on a life annuity paid from 2025, 18.6 % (CSG 10.6 %, CRDS 0.5 %,
//  solidarity levy 7.5 %), and the household's marginal rate of 2035, 30 %: the
//  couple, both still at work (retiring at 64 in 2039 and 2041), declare
//  salaries of 62 000 + 48 000 less 10 % = 99 000, rents of 14 400 less the
//  flat 30 % = 10 080 and the annuity, about 111 000 over 2 to 3 parts, a
//  share between 29 316 and 83 823: the 30 % band. 48.6 % x 760.7 = 369.7,
//  leaving 1 521.4 - 369.7 = 1 152.
//  Single premium into a life annuity (100 000, 2 % fees, 3 % a year): each
//  of the 10 years of saving earns its yield, 98 000 x 1.03^10 = 131 704;
//  its annuity (life table) of 3 554 is 2 916 in today's money from 59
//  (/ 1.02^10), 1 458 taxable, the same 48.6 %: 709, leaving 2 916 - 709 =
//  2 207.
//  Periodic premiums to a capital over 8 years: 5 820 x 1.03 x (1.03^8 - 1)
//  / 0.03 = 53 306, in today's money 53 306 / 1.02^7 = 46 406.
//  Single premium to a capital over 8 years: 98 000 x 1.03^8 = 124 143.47,
//  in today's money / 1.02^7 = 108 074; 26 143 of interest in all.
//  Free payments into an annuity: 20 000 less 2 % paid in 2025, 3 % a year
//  over the 5 years to 2029: 19 600 x 1.03^5 = 22 721.8; the annuity of 543
//  (current money: the study has no inflation) from 54 is half taxable
//  (158-6), 271.6, and bears the levies of 2030, 18.6 %, and the
//  household's 30 % of 2030 (the same band as above): 48.6 % x 271.6 = 132.0,
//  leaving 543.3 - 132.0 = 411.
//  Temporary death cover of 200 000 on the sample tariff (per cent of the
//  capital a year: 0.25 from 41 to 50, 0.55 from 51 to 60): 500 at 49 and
//  50, then 1 100 a year, 2 x 500 + 8 x 1 100 = 9 800 over the 10 years.
//  Temporary income of 12 000 a year for the years of cover left, placed
//  with 2 % fees and no yield: 10 x 12 000 / 0.98 = 122 449 at 49, priced
//  0.25 % = 306; at 51, 8 x 12 000 / 0.98 = 97 959, priced 0.55 % = 539.
//  Life annuity for Sophie: the capital net of the 2 % fees is 98 % of the
//  capital, 588 038 x 0.98 = 576 277, priced 0.25 % at Pierre's 49 (1 470),
//  his full years on 1 January 2025 as in his other covers; at 50, 575 891 x
//  0.25 % = 1 440; at 51, 563 758 x 0.55 % = 3 101.
const std::vector<Ligne>& LignesCalculees() {
  static const std::vector<Ligne> lignes = {
      {"IMPPPRP", {"58", "6 000", "180", "5 820", "68 721"}},
      {"IMPPPRP", {"5 000 \xE2\x82\xAC constants, soit 6 095 \xE2\x82\xAC courants"}},
      {"IMPPPRP", {"59", "6 095", "774", "133", "5 962"}},
      {"IMPPPRP", {"Dur\xC3\xA9" "e des retraits", ":", "14 ans"}},
      {"IMPPPRV", {"59", "1 855", "1 855", "1 521", "761", "48,6", "370", "1 152"}},
      {"IMPPPRV", {"Tranche marginale d'imposition", ":", "30,00 %"}},
      {"IMPPURV", {"131 704"}},
      {"IMPPURV", {"59", "3 554", "3 554", "2 916", "1 458", "48,60", "709", "2 207"}},
      {"IMPPPCT", {"56", "6 000", "180", "5 820", "53 306", "46 406"}},
      {"IMPPUCT", {"56", "124 143", "108 074"}},
      {"IMPPUCT", {"26 143"}},
      {"IMPVLIBRV", {"2029", "53", "22 722"}},
      {"IMPVLIBRV", {"2030", "54", "543", "272", "30,00", "132", "411"}},
      {"IMPVLIBRV", {"Hypoth\xC3\xA8se de revalorisation de la rente", ":", "0,00 %"}},
      {"IMPKDECES", {"49", "200 000", "500", "500"}},
      {"IMPKDECES", {"51", "200 000", "1 100", "2 100"}},
      {"IMPKDECES", {"58", "200 000", "1 100", "9 800"}},
      {"IMPREVTMP", {"2025", "49", "122 449", "120 000", "306"}},
      {"IMPREVTMP", {"2027", "51", "97 959", "96 000", "539"}},
      {"IMPREVIAG", {"2025", "49", "47", "588 038", "576 277", "1 470"}},
      {"IMPREVIAG", {"2026", "50", "48", "575 891", "564 373", "1 440"}},
      {"IMPREVIAG", {"2027", "51", "49", "563 758", "552 482", "3 101"}},
  };
  return lignes;
}

class ProductCoverRun : public testing::ScenarioImprime {
 protected:
  // Runs the scenario, checks what every print must show and returns the
  // PDF's laid-out text.
  std::string Imprime(const std::string& scenario, const std::string& nom, int pages) {
    EXPECT_EQ(Lance(scenario), 0) << Transcript();
    VerifieFinNormale();
    const std::string pdf = install / nom;
    EXPECT_TRUE(fs::exists(pdf)) << Transcript();
    if (!fs::exists(pdf)) return {};
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + nom,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(std::atoi(testing::InfoPdf(pdf, "Pages").c_str()), pages);
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    return testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  }
};

TEST_F(ProductCoverRun, TheNineStudiesPrintTheirWorkedFiguresInTheCurrentLayout) {
  const std::string texte = Imprime("product-cover.txt", "produits-couverture.pdf", 30);
  for (const Ligne& l : LignesCalculees())
    EXPECT_TRUE(testing::LigneAvecCellules(texte, l.cellules))
        << l.etude << ": " << l.cellules.front();
  // The current layout's own sentences: the constant-euro term of the
  // single premium, 131 704 / 1.02^9 = 110 204.
  testing::TrouveDansLOrdre(
      texte, {"Versements successifs programm\xE9s, sortie en retraits partiels",
              "Versements successifs programm\xE9s, sortie en rente viag\xE8re",
              "Versement unique - Sortie en rente viag\xE8re",
              "le montant en compte atteindrait 131 704 \x80.",
              "Le capital terme en \x80 constants serait de 110 204 \x80.",
              "Versements successifs programm\xE9s sortie en capital",
              "Versement unique sortie en capital", "Versements libres, sortie en rente viag\xE8re",
              "TEMPORAIRE DECES", "Constitution de revenus temporaires",
              "Constitution de revenus viagers"});
  testing::VerifieNumerotation(testing::TextesDesPages(install / "produits-couverture.pdf"));
  // The law text's levies on an annuity bought for value, paid from 2030 at
  // the earliest: 18.6 % (CSG on incomes of assets 10.6 % from 2025, CRDS
  // 0.5 %, solidarity levy 7.5 %); and no sentence with a hole where the
  // revaluation goes.
  EXPECT_NE(texte.find("pr\xC3\xA9l\xC3\xA8vements sociaux \xC3\xA0 18,6 % sur les rentes "
                       "vers\xC3\xA9" "es \xC3\xA0 partir de 2025."),
            std::string::npos);
  EXPECT_EQ(texte.find("diff\xC3\xA9rence entre % et"), std::string::npos);
  EXPECT_EQ(texte.find("diff\xC3\xA9rence entre  et"), std::string::npos);
}

TEST_F(ProductCoverRun, TheNineStudiesPrintTheSameFiguresInTheOlderLayout) {
  const std::string texte =
      Imprime("product-cover-older.txt", "produits-couverture-anciens.pdf", 27);
  for (const Ligne& l : LignesCalculees())
    EXPECT_TRUE(testing::LigneAvecCellules(texte, l.cellules))
        << l.etude << ": " << l.cellules.front();
  EXPECT_EQ(texte.find("DOSSIER\nPATRIMONIAL"), std::string::npos);
  // The older dividers, one per study but the first, go without a number.
  testing::VerifieNumerotation(
      testing::TextesDesPages(install / "produits-couverture-anciens.pdf"),
      {5, 9, 13, 15, 17, 22, 24, 26});
  VerifieMiseEnPageCouranteReglee();
}

}  // namespace
}  // namespace velmora
