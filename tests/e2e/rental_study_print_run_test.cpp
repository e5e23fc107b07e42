// The real program on a fresh copy of the sample installation, running
// scenarios/rental-study.txt: the demo household's rental-investment study
// printed from the G53 list through the wizard into rental-study.pdf.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"
#include "platform/text_encoding.h"

namespace velmora {
namespace {

using testing::Lance;
using testing::ScratchFolder;

TEST(RentalStudyPrintRun, TheListsPrintKeyExportsTheWholeStudy) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  testing::DemandeListesDePages(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script",
                   install / "scenarios/rental-study.txt", "--transcript",
                   install / "transcript.txt"}),
            0);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;
  const std::string pdf = install / "rental-study.pdf";
  const std::string texte = testing::RunCommand("pdftotext '" + pdf + "' - 2>/dev/null");
  ASSERT_FALSE(texte.empty()) << t;
  // The chapters in the order the wizard prints them, the land-income
  // study's regime, loan and yearly reduction among them; the study types
  // no household income in, so its taxation says the tax is the
  // investment's alone.
  testing::TrouveDansLOrdre(texte, {"Paramètres de l'étude", "U - Pinel / Denormandie",
        "Un emprunt amortissable d'un montant de 180 000 €", "Évolution des flux fiscaux",
        "Évolution de la fiscalité", "2 867",
        "Attention : les revenus du foyer n'ont pas été saisis dans l'étude.",
        "Évolution de la trésorerie", "Bilan de l'étude"});
  // Divider, parameters and their continuation, the tax flows on two
  // landscape pages, taxation, cash flow, balance.
  const auto tailles = testing::TaillesPages(pdf);
  ASSERT_EQ(tailles.size(), 8u);
  for (size_t i = 0; i < tailles.size(); ++i)
    EXPECT_EQ(tailles[i].first > tailles[i].second, i == 3 || i == 4) << "page " << i + 1;
  testing::VerifieMiseEnPageEtude(pdf + ".pages");
  testing::VerifieNumerotation(testing::TextesDesPages(pdf));
}

// The line of a page's text that begins, once its leading blanks are
// skipped, with `debut`; empty when none does.
std::string LigneCommencant(const std::string& page, const std::string& debut) {
  std::istringstream lignes(page);
  for (std::string l; std::getline(lignes, l);) {
    const size_t p = l.find_first_not_of(' ');
    if (p != std::string::npos && l.compare(p, debut.size(), debut) == 0) return l;
  }
  return "";
}

// The amounts of a table line, left to right, as printed ("-2 867" and
// "109 080" each one amount).
std::vector<std::string> Montants(const std::string& ligne) {
  std::vector<std::string> r;
  std::string courant;
  int blancs = 0;
  for (char c : ligne + "  ") {
    if (c == ' ') {
      ++blancs;
      continue;
    }
    // One blank inside an amount separates its thousands (or follows its
    // sign); two or more end it.
    if (!courant.empty() && blancs >= 2) {
      r.push_back(courant);
      courant.clear();
    } else if (!courant.empty() && blancs == 1) {
      courant += ' ';
    }
    blancs = 0;
    courant += c;
  }
  if (!courant.empty()) r.push_back(courant);
  return r;
}

// MARTIN's second Pinel study types the couple's own tax in: taxable income
// 109 080 and 3 parts every year. 2024, on the 2025 scale (30 % from 29 315
// a part, 6 834.52 a part to subtract) with the quotient advantage capped at
// 1 791 a half part (CGI art. 197 I-2):
//   without the flat: 2 parts 109 080 x 30 % - 2 x 6 834.52 = 19 054.96,
//     less 2 x 1 791 = 15 472.96 (3 parts would give 12 220.44: capped);
//   with its result 9 000 - 1 200 - 900 - 3 859.33 of interest = 3 040.67:
//     112 120.67 x 30 % - 13 669.04 - 3 582 = 16 385.16;
//   extra income tax 912.20 (3 040.67 at the 30 % bracket); the reduction
//   215 000 x 12 % / 9 = 2 866.67 is under the tax, so taken whole; levies
//   3 040.67 x 17.2 % = 522.99; in all -2 866.67 + 912.20 + 522.99 = -1 431.48.
TEST(RentalStudyPrintRun, TheHouseholdsOwnTaxCountsTheIncomeTaxAndTakesTheReduction) {
  ScratchFolder install;
  testing::InstalleEchantillon(install.path());
  ASSERT_EQ(Lance(install / "VELMORA/velmora",
                  {"--install", install / "VELMORA", "--script",
                   install / "scenarios/rental-study-tax.txt", "--transcript",
                   install / "transcript.txt"}),
            0);
  const std::string t = ScratchFolder::Read(install / "transcript.txt");
  EXPECT_EQ(testing::LignesErreur(t), "") << t;
  const std::vector<std::string> pages = testing::TextesDesPages(install / "rental-study-tax.pdf");
  std::string annee2024;
  for (const std::string& page : pages)
    if (page.find(Cp1252ToUtf8("Évolution de la fiscalité")) != std::string::npos &&
        page.find("Revenu Net") != std::string::npos)
      annee2024 = LigneCommencant(page, "2024");
  ASSERT_FALSE(annee2024.empty());
  // Taxable income now, rental result now (none) and with the flat, its
  // effect on the income, reduction possible and taken, extra income tax,
  // levies, in all.
  EXPECT_EQ(Montants(annee2024), (std::vector<std::string>{"2024", "109 080", "3 041", "3 041",
                                                           "-2 867", "-2 867", "912", "523",
                                                           "-1 431"}));
  for (const std::string& page : pages)
    EXPECT_EQ(page.find(Cp1252ToUtf8("les revenus du foyer n'ont pas été saisis")), std::string::npos);
}

}  // namespace
}  // namespace velmora
