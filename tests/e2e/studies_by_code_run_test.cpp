// The real program on a fresh copy of the sample installation, running
// scenarios/studies-by-code.txt and its older twin: ten studies of MARTIN
// Pierre and Sophie (010000011) whose entry screens lie outside this
// program, each printed through the menu's "Étude par son code
// d'impression" (E02) as its own module prints it, one PDF each. Every
// figure below is worked from the stored inputs (sample/fixtures) and the
// law or the contract, never read back from an earlier print.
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

struct Etude {
  const char* code;
  const char* fichier;  // without ".pdf"
  int pages;
  int pagesAnciennes;
  std::vector<std::vector<std::string>> lignes;  // UTF-8
};

// The figures, worked by hand:
//  New PER (Pierre, salaries 62 000): the deduction ceiling is 10 % of the
//  salaries less 10 %, 0.1 x 55 800 = 5 580 (between one and eight PASS);
//  3 000 deducted from a 30 % band cost 2 100; on units of account with 2 %
//  fees at 3 %, 2 940 x 1.03 = 3 028 the first year; the euro fund's 2 %
//  bears the 17.2 % levies: 1.656 %.
//  Whole life, single premium 50 000 with 2 % fees at 3 %: 49 000 x 1.03 =
//  50 470, leaving 80 000 - 50 470 = 29 530 to cover; ten years on, at 58,
//  49 000 x 1.03^10 = 65 852 (interest 3 % x 63 934 = 1 918), 14 148 to
//  cover.
//  Whole life, 6 000 a year with 3 % fees at 3 %: 5 820 x 1.03 = 5 995
//  (74 005 to cover); after its 10 premiums 5 820 x 1.03 x (1.03^10 - 1) /
//  0.03 = 68 721, 11 279 to cover.
//  Self-financed whole life: 3 % bearing the 17.2 % levies is 2.484 %;
//  49 000 x 1.02484 = 50 217; 29 783 at risk priced 0.25 % at 49 (the
//  sample tariff) = 74, leaving 50 143.
//  PERP (Sophie, salary 48 000): 48 000 less 10 % is 43 200, under one PASS
//  of 2024 (46 368), so the ceiling is 10 % of the PASS, 4 637; 3 000 from a
//  30 % band save 900 and cost 2 100; 3 000 less 3 % credited gross at 3 %:
//  2 910 x 1.03 = 2 997. The annuity from 64 (2041), 2 000 of the
//  conversion table, is 2 000 / 1.02^17 = 1 428 of today's money; the study
//  taxes it by its entered rate of 30 % as a pension: 30 % of 90 % (the
//  10 % allowance) = 385.6, with the levies on pensions, 8.3 % + 0.5 % +
//  0.3 % = 9.1 %, 130.0: 516 (where 80 % at 30 % gave 343), leaving 913.
//  Ceiling of tax reductions: 12 000 of reductions for 2025 outside the
//  overseas schemes against a ceiling of 10 000 (CGI art. 200-0 A): 10 000
//  retained, 2 000 lost.
//  Provident projection: Pierre, 49, retires at 64: 15 years; the death
//  cover wished and held, 200 000, leaves nothing to cover.
const std::vector<Etude>& Etudes() {
  static const std::vector<Etude> etudes = {
      {"IMPNEWPER", "nouveau-per", 4, 4,
       {{"Limite de cotisation d\xC3\xA9" "ductible", "5 580 \xE2\x82\xAC"},
        {"49", "2 100", "3 000", "2 940", "1,66", "3,00", "3 028"}}},
      {"IMPNOTES", "notes", 2, 2,
       {{"Assurance-vie Pierre"},
        {"Rachat partiel de 20 000 \xE2\x82\xAC envisag\xC3\xA9"}}},
      {"IMPDOCU", "documents", 1, 1, {{"DOCUMENTS A PREPARER"}, {"Avis d'imposition"}}},
      {"IMPPUVE", "vie-entiere-pu", 2, 2,
       {{"49", "50 470", "80 000", "29 530"}, {"58", "1 918", "65 852", "80 000", "14 148"}}},
      {"IMPPPVE", "vie-entiere-pp", 2, 2,
       {{"49", "6 000", "5 820", "5 995", "80 000", "74 005"},
        {"58", "6 000", "5 820", "68 721", "80 000", "11 279"}}},
      {"IMPPUVU", "vie-entiere-autofinancee", 2, 2,
       {{"49", "50 217", "80 000", "29 783", "74", "50 143"},
        {"3,00 %", "2,48 % net de pr\xC3\xA9l\xC3\xA8vements sociaux"}}},
      // The divider and all six chapters ticked on the PERP's screens, the
      // last one (the tax saving reinvested, annuity exit) over two pages;
      // the older layout's chapters are shorter.
      {"IMPPERP", "perp", 9, 7,
       {{"Cotisation maximale", "4 637"},
        {"3 000", "30", "15 318", "14 418", "900", "2 100"},
        {"47", "3 000", "2 910", "900", "2 100", "2 997"},
        {"64", "2 000", "2 000", "1 428", "516", "913", "913"}}},
      {"IMPSIMPNF", "plafonnement-niches", 11, 8,
       {{"hors OM 2025", "10 000 \xE2\x82\xAC"}, {"La restitution est de : 2 000 \xE2\x82\xAC"}}},
      {"IMPPROJP", "projection-prevoyance", 3, 2,
       {{"Dur\xC3\xA9" "e jusqu'\xC3\xA0 la retraite : 15 ans"},
        {"2025", "49", "200 000", "200 000", "200 000"}}},
  };
  return etudes;
}

class StudiesByCodeRun : public testing::ScenarioImprime {
 protected:
  void VerifieEtudes(bool anciennes) {
    for (const Etude& e : Etudes()) {
      const std::string nom = std::string(e.fichier) + (anciennes ? "-ancien.pdf" : ".pdf");
      const std::string pdf = install / nom;
      ASSERT_TRUE(fs::exists(pdf)) << e.code << "\n" << Transcript();
      fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + nom,
                    fs::copy_options::overwrite_existing);
      EXPECT_EQ(std::atoi(testing::InfoPdf(pdf, "Pages").c_str()),
                anciennes ? e.pagesAnciennes : e.pages)
          << e.code;
      testing::VerifieMiseEnPageEtude(pdf + ".pages");
      const std::string texte =
          testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
      for (const auto& l : e.lignes)
        EXPECT_TRUE(testing::LigneAvecCellules(texte, l)) << e.code << ": " << l.front();
    }
  }
};

TEST_F(StudiesByCodeRun, TenStudiesPrintByTheirCodeInTheCurrentLayout) {
  ASSERT_EQ(Lance("studies-by-code.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieEtudes(false);
}

TEST_F(StudiesByCodeRun, TheSameTenPrintInTheOlderLayoutAndTheSettingIsPutBack) {
  ASSERT_EQ(Lance("studies-by-code-older.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieEtudes(true);
  VerifieMiseEnPageCouranteReglee();
}

}  // namespace
}  // namespace velmora
