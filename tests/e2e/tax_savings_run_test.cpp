// The real program on a fresh copy of the sample installation, running
// scenarios/tax-savings.txt, its older twin and deferred-payment.txt: three
// studies that no list of this program offers, printed through the menu's
// "Étude par son code d'impression" (E02), one PDF each: MARTIN's tax
// synthesis (both layouts), Pierre's life-insurance savings simulation (one
// class serves both layouts) and the deferred payment of the duties on
// GARNIER's gift of his shop (both layouts). Every figure below is worked
// from the stored inputs (sample/fixtures, the scenario's window) and the
// law, never read back from an earlier print.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

struct EtudeFiscaleImprimee {
  const char* code;
  const char* fichier;
  int pages;
  std::vector<std::string> sommaire;  // the outline's titles, in order (UTF-8)
  std::vector<std::vector<std::string>> lignes;  // cells of one printed line (UTF-8)
};

// The tax synthesis of MARTIN Pierre and Sophie (010000011), the three
// sections the dossier holds:
//  Income tax: the household's 2023 return as stored, net tax 15 005
//  (14 698 at the scale on 105 480 and three parts, 307 of flat tax on the
//  2 400 of dividends), on the 2024 campaign's scale. The cap of the two
//  half parts (2 x 1 759) binds: the tax is the two parts' less 3 518 from
//  the income R where 11 % x (R - 3 x 11 294) = 2 x (11 % x 17 503 + 30 %
//  x (R / 2 - 28 797)) - 3 518, 0.19 R = 13 218.52, R = 69 571.16; every
//  euro above it is taxed at 30 %, so the income taxed in the marginal
//  rate is 105 480 - 69 571.16 = 35 908.84. Rents 14 400 less 30 %:
//  10 080; the levies 17.2 % x (10 080 + 2 400) = 2 147.
//  IFI: 1 000 000 x 0.7 + 520 000 + 520 000 + 40 000 - 110 000 - 70 000 x
//  10 / 15 = 1 623 333 of net taxable real estate; its marginal bracket is
//  1 300 000 to 2 570 000 at 0.7 % (CGI art. 977): 323 333 taxed in it, a
//  cost of 2 263; the tax 500 000 x 0.5 % + 2 263 = 4 763.
//  Succession, the community kept (no whole attribution): Pierre first,
//  his two children taxed on 261 328 each, 50 460 each, 100 920; Sophie
//  second, each child taxed on 642 414: 135 686, 271 372 for both. Sophie
//  first, 45 240 each, 90 480; Pierre second, 143 516 each, 287 032 (the
//  estates as the wealth review's figures test works them, each less half
//  the income tax, the levies paid with it and the IFI).
const std::vector<std::vector<std::string>> kSynthese = {
    {"Montant de l'imp\xC3\xB4t", "15 005"},
    {"Tranche Marginale d'Imposition (TMI)", "30,00 %"},
    {"Revenus tax\xC3\xA9s dans la TMI", "35 909"},
    {"Montant des revenus fonciers taxables", "10 080"},
    {"Montant de CSG CRDS et pr\xC3\xA9l\xC3\xA8vements sociaux", "17,20 %", "2 147"},
    {"Montant de l'imp\xC3\xB4t", "4 763"},
    {"Tranche marginale de taxation (TM)", "0,70 %"},
    {"Actifs tax\xC3\xA9s dans la Tranche marginale", "323 333"},
    {"Co\xC3\xBBt fiscal engendr\xC3\xA9 par les actifs tax\xC3\xA9s dans TM", "2 263"},
    {"D\xC3\xA9" "c\xC3\xA8s de Monsieur en premier", "100 920"},
    {"D\xC3\xA9" "c\xC3\xA8s de Madame en second", "271 372"},
    {"D\xC3\xA9" "c\xC3\xA8s de Madame en premier", "90 480"},
    {"D\xC3\xA9" "c\xC3\xA8s de Monsieur en second", "287 032"},
};
const std::vector<std::string> kSommaireSynthese = {
    "Synth\xC3\xA8se de la fiscalit\xC3\xA9", "Situation fiscale"};

// Pierre's savings simulation: 20 000 paid in 2025 less 2 % of fees,
// 19 600; 30 % on units of account, 5 880 at 4 %: 6 115 at the end of
// 2025, 5 880 x 1.04^8 = 8 047 at the end of 2032 (no levy while the gain
// stays in the contract); 70 %, 13 720, on the euro fund at 2.5 %, whose
// yield bears the social levies of 17.2 % each year as it is credited
// (CSS art. L136-7): 2.5 % x 0.828 = 2.07 % net, 343 gross and 284 net the
// first year, 14 004; 20 119 in all. Pierre, born 12 March 1975, is 49 when
// subscribing on 1 January 2025, as in every product study.
const std::vector<std::vector<std::string>> kEpargne = {
    {"Taux de r\xC3\xA9partition UC / \xE2\x82\xAC", "30 % UC / 70 % \xE2\x82\xAC."},
    {"2025", "49", "20 000", "2,000 %", "4,000 %", "2,500 %", "2,070 %", "6 115", "14 004",
     "20 119"},
    {"2032", "56", "8 047"},
};

// The GARNIER couple's gift of Michel's SNC parts to Lucie on 1 June 2025
// (600 000, common: each spouse gives 300 000, 200 000 after his 100 000
// allowance, 38 194 of duties each, 76 388), paid under CGI ann. III art.
// 397 A: deferred five years, the interest paid each year, then split over
// ten years in 21 half-yearly fractions, each but the first bearing the
// half-year's interest on what is still due (art. 404 GA); the schedule
// prints whole euros. The rate of 2025, 2.3 %, less two thirds, first
// decimal kept: 0.7 %. A year's interest 76 388 x 0.7 % = 534.72; a
// fraction 76 388 / 21 = 3 637.52; on 1 June 2030 the fifth year's interest
// and the first fraction, 4 172.24; on 1 December 2030 the fraction and
// 72 750.48 x 0.35 % = 254.63, 3 892.15; the last fraction 76 388 - 20 x
// 3 637.52 = 3 637.60 with 12.73 of interest, 3 650.33.
const std::vector<std::vector<std::string>> kPaiementDiffere = {
    {"Droits de donation", "76 388"},
    {"r\xC3\xA9" "duit des 2/3", "0,7 %"},
    {"01/06/2026", "76 388", "535", "535"},
    {"01/06/2030", "76 388", "535", "3 638", "4 172"},
    {"01/12/2030", "72 750", "255", "3 638", "3 892"},
    {"01/06/2040", "3 638", "13", "3 638", "3 650"},
};
const std::vector<std::string> kSommairePaiement = {
    "Paiement diff\xC3\xA9r\xC3\xA9 et fractionn\xC3\xA9", "Ech\xC3\xA9" "ancier"};

class TaxSavingsRun : public testing::ScenarioImprime {
 protected:
  void Verifie(const EtudeFiscaleImprimee& e) {
    SCOPED_TRACE(e.fichier);
    const std::string pdf = install / (std::string(e.fichier) + ".pdf");
    ASSERT_TRUE(fs::exists(pdf)) << e.code << "\n" << Transcript();
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + e.fichier + ".pdf",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(std::atoi(testing::InfoPdf(pdf, "Pages").c_str()), e.pages) << e.code;
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    std::vector<std::string> titres;
    for (const testing::EntreeSommaire& s : testing::SommairePdf(pdf)) titres.push_back(s.titre);
    EXPECT_EQ(titres, e.sommaire) << e.code;
    const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const auto& l : e.lignes)
      EXPECT_TRUE(testing::LigneAvecCellules(texte, l)) << e.code << ": " << l.front() << "\n"
                                                        << texte;
  }
};

TEST_F(TaxSavingsRun, TheTaxSynthesisAndTheSavingsSimulationPrintByTheirCodes) {
  ASSERT_EQ(Lance("tax-savings.txt"), 0) << Transcript();
  VerifieFinNormale();
  Verifie({"IMPSYFI", "synthese-fiscale", 3, kSommaireSynthese, kSynthese});
  Verifie({"IMPSIMAVN", "simulation-epargne", 2,
           {"Simulation", "D\xC3\xA9tails de la simulation"}, kEpargne});
}

// A whole review leaves the tax synthesis no section chosen (its box is not
// in the review's choice). Asked for by its code right after, the synthesis
// prints its three sections rather than an empty study, and the dossier's
// choice is left as the review stored it: a second request prints them again.
TEST_F(TaxSavingsRun, AfterAWholeReviewTheTaxSynthesisStillPrintsItsThreeSections) {
  std::string scenario = ScratchFolder::Read(install / "scenarios/tax-savings.txt");
  const std::string e02 = "window MENUIM\n  key E02               # the tax synthesis";
  const size_t p = scenario.find(e02);
  ASSERT_NE(p, std::string::npos);
  const std::string revue =
      "window MENUIM\n  key E01\nform Impression\n  check CBX_info_gene\n  click ENBUT_1\n"
      "  click sb_mail\nform Assistant Connexion Internet\n  click Button_Annuler\n"
      "form Impression\n  set EDTNomPDF = ../revue.pdf\n  click EncartaButton11\n"
      "  click SBN_quitter\n";
  const size_t fin = scenario.find("window MENUIM", p + e02.size());
  const std::string synthese = scenario.substr(p, fin - p);
  std::string encore = synthese;
  encore.replace(encore.find("../synthese-fiscale.pdf"), 23, "../synthese-encore.pdf");
  scenario.replace(p, fin - p, revue + synthese + encore);
  std::ofstream(install / "scenarios/review-then-synthesis.txt", std::ios::binary) << scenario;

  ASSERT_EQ(Lance("review-then-synthesis.txt"), 0) << Transcript();
  VerifieFinNormale();
  ASSERT_TRUE(fs::exists(install / "revue.pdf"));
  Verifie({"IMPSYFI", "synthese-fiscale", 3, kSommaireSynthese, kSynthese});
  Verifie({"IMPSYFI", "synthese-encore", 3, kSommaireSynthese, kSynthese});
}

TEST_F(TaxSavingsRun, TheTaxSynthesisPrintsInTheOlderLayoutAndTheSettingIsPutBack) {
  ASSERT_EQ(Lance("tax-savings-older.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  Verifie({"IMPSYFI", "synthese-fiscale-ancienne", 3, kSommaireSynthese, kSynthese});
}

TEST_F(TaxSavingsRun, TheDeferredPaymentPrintsWhatItsWindowShowsInBothLayouts) {
  ASSERT_EQ(Lance("deferred-payment.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  Verifie({"IMPPDIFF", "paiement-differe", 2, kSommairePaiement, kPaiementDiffere});
  Verifie({"IMPPDIFF", "paiement-differe-ancien", 2, kSommairePaiement, kPaiementDiffere});
}

}  // namespace
}  // namespace velmora
