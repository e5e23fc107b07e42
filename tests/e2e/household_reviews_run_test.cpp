// The whole wealth review of each sample household but the demo one, every
// chapter ticked, as sample/scenarios/review-*.txt prints it: the current
// layout, then the older one ("Anciennes impressions" ticked) in the same
// run. Each household's estate and one heir's duties are worked by hand from
// its fixtures; the rules are those of sample/README.md (community assets
// halved, the main residence at 80 % while a spouse survives, CGI 764 bis,
// contracts with named beneficiaries outside the estate, 1 500 of funeral
// expenses, CGI 775; a spouse with common children takes a quarter in full
// ownership; direct line CGI 777 and 779: 100 000 off, then 5 % to 8 072,
// 10 % to 12 109, 15 % to 15 932, 20 % to 552 324).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "common/test_files.h"
#include "e2e/printed_study.h"
#include "e2e/program_run.h"

namespace velmora {
namespace {

using testing::ScratchFolder;
namespace fs = std::filesystem;

struct Menage {
  const char* scenario;     // in sample/scenarios/
  const char* nom;          // the file stem of its two studies
  int pagesCourantes;       // the current layout
  int pagesAnciennes;       // the older layout
  std::vector<std::string> chiffres;  // printed as such, blanks squeezed
};

// The layout text with every run of blanks made one blank: labels and
// their amounts read the same whatever the columns.
std::string TexteSerre(const std::string& pdf) {
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  std::string r;
  for (char c : texte)
    if (c != ' ' || r.empty() || r.back() != ' ') r += c;
  return r;
}

int Pages(const std::string& pdf) {
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "'");
  const size_t p = info.find("Pages:");
  return p == std::string::npos ? -1 : std::atoi(info.c_str() + p + 6);
}

void ImprimeLaRevue(const Menage& m) {
  ScratchFolder work;
  testing::InstalleEchantillon(work.path());
  if (::testing::Test::HasFatalFailure()) return;
  testing::DemandeListesDePages(work.path());
  const int statut = testing::LanceScenario(work.path(), m.scenario);
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  ASSERT_EQ(statut, 0) << transcript;
  EXPECT_EQ(testing::LignesErreur(transcript), "");
  EXPECT_EQ(transcript.find("n'est pas encore disponible"), std::string::npos) << transcript;

  const std::string stem = std::string("etude-") + m.nom;
  for (const std::string fichier : {stem + ".pdf", stem + "-ancienne.pdf"}) {
    SCOPED_TRACE(fichier);
    const std::string pdf = work / fichier;
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(Pages(pdf), fichier == stem + ".pdf" ? m.pagesCourantes : m.pagesAnciennes);
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    const std::string texte = TexteSerre(pdf);
    // Every chapter group printed, the heirs' duties last.
    testing::TrouveDansLOrdre(testing::Lettres(texte),
                              {"INFORMATIONSGENERALES", "PATRIMOINE", "IMPOTSURLAFORTUNEIMMOBILIERE",
                               "RETRAITE", "ETATDESBESOINS", "DOSSIERSUCCESSORAL"});
    for (const std::string& c : m.chiffres)
      EXPECT_NE(texte.find(c), std::string::npos) << c;
    const std::string sortie = testing::OutputDir("household_reviews");
    fs::copy_file(pdf, sortie + "/" + fichier, fs::copy_options::overwrite_existing);
  }
  // The current layout's pages are numbered and its outline leads to them.
  const std::vector<std::string> pages = testing::TextesDesPages(work / (stem + ".pdf"));
  testing::VerifieNumerotation(pages);
  testing::VerifieSommaire(testing::SommairePdf(work / (stem + ".pdf")), pages);
}

// DURAND Hélène, single, no child, order of heirs 2: her brother Paul and,
// for her sister Anne who died in 2019, Anne's son Julien.
// Estate: the flat 380 000 (her main residence, in full: no spouse and no
// child), the account 30 000 and the SARL's shares 400 000, all her own;
// her life insurance (120 000, to Julien by name) stays outside. Less the
// 2023 income tax of 19 284 (stored under the household's key: a person
// alone owes all of it) and 1 500 of funeral expenses: 789 216.
// Paul and Julien (by representation of his mother) take half each:
// 394 608. Paul's duties, brother (CGI 777 III, 779 IV: 15 932 off, 35 % to
// 24 430, 45 % above; no heir's commitment to keep the shares is entered,
// so no CGI 787 B exemption): 394 608 - 15 932 = 378 676;
// 24 430 x 35 % = 8 550.50 + 354 246 x 45 % = 159 410.70 = 167 961.20.
// Her IFI base: the flat, her main residence, at 70 %: 266 000 (CGI 973);
// the account and the life insurance are no real estate, the shares those
// of the company she runs (CGI 975): below 800 000, no IFI.
TEST(HouseholdReviewsRun, DurandPrintsHerWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-durand.txt", "durand", 48, 40,
                  {"Actif net successoral 789 216", "Part de succession : 394 608 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 167 961 \xE2\x82\xAC",
                   "l'I.F.I. est de : 266 000 euros"}});
}

// BERNARD Marc and Claire, community, Julie (2001) and Hugo (2004).
// Marc's estate: half the main residence 300 000 x 0.8 = 240 000, half the
// let building 475 000, half the accounts 12 500, less half the in-fine
// loan still owed in full (20 000 / 2) and 1 500: 716 000. Claire takes a
// quarter, 179 000 (exempt); each child (716 000 - 179 000) / 2 = 268 500,
// taxed on 168 500: 403.60 + 403.70 + 573.45 + (168 500 - 15 932) x 20 %
// = 30 513.60, in all 31 894.35.
// Claire's estate at the second death: her half at its whole value (no
// spouse survives, the children are of age) 300 000 + 475 000 + 12 500
// - 10 000, the quarter received 179 000, less 1 500: 955 000.
// IFI (CGI 973, 974, 977): the main residence 600 000 x 70 % = 420 000 and
// the building 950 000, less the in-fine loan counted as if repaid by
// fifteenths, 20 000 x 10 / 15 = 13 333: 1 356 667 (the accounts are no
// real estate). 500 000 x 0.5 % + 56 666.67 x 0.7 % = 2 896.67; the décote
// 17 500 - 1.25 % x 1 356 666.67 = 541.67. The dossier holds no income, so
// the 75 % cap (CGI 979) brings the tax to 0.
TEST(HouseholdReviewsRun, BernardPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-bernard.txt", "bernard", 81, 66,
                  {"Actif net successoral 716 000", "Part de succession : 268 500 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 31 894 \xE2\x82\xAC", "Actif net successoral 955 000",
                   "Total 1 370 000 13 333 1 356 667", "Imp\xC3\xB4t brut : 2 897 \xE2\x82\xAC",
                   "D\xC3\xA9" "cote IFI : 542 \xE2\x82\xAC"}});
}

// PETIT Alain and Nathalie, community, Camille and Thomas of age.
// Alain's estate: the house 1 500 000 / 2 x 0.8 = 600 000, the chalet
// 450 000, the let building 600 000, the accounts 30 000, less half the
// in-fine loan 125 000 and 1 500: 1 553 500. Nathalie's quarter 388 375;
// each child (1 553 500 - 388 375) / 2 = 582 562.50, printed 582 563, taxed
// on 482 562.50: 1 380.75 + 466 630.50 x 20 % = 93 326.10, in all 94 706.85.
// IFI: 1 500 000 x 70 % + 900 000 + 1 200 000 - 250 000 x 15 / 20 (the
// in-fine loan by twentieths) = 2 962 500; 2 962 500 x 1 % - 14 310
// = 15 315 before the cap (no income stored: 0 to pay).
TEST(HouseholdReviewsRun, PetitPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-petit.txt", "petit", 81, 66,
                  {"Actif net successoral 1 553 500", "Part de succession : 582 563 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 94 707 \xE2\x82\xAC",
                   "l'I.F.I. est de : 2 962 500 euros", "Imp\xC3\xB4t brut : 15 315 \xE2\x82\xAC"}});
}

// GARNIER Michel and Isabelle, community, Lucie of age. Michel's estate: the
// shop's goodwill 300 000, its premises 240 000 and his half of SNC Garnier
// Matériaux 600 000, all his own, half the joint accounts 20 000, less half
// the 2023 income tax 21 072 / 2 = 10 536 and 1 500: 1 147 964. Isabelle's
// quarter 286 991 (exempt); Lucie 860 973, taxed on 760 973: 1 380.75 +
// 536 392 x 20 % + 208 649 x 30 % = 171 253.85, owed 171 254.
TEST(HouseholdReviewsRun, GarnierPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-garnier.txt", "garnier", 79, 64,
                  {"Actif net successoral 1 147 964", "Part de succession : 860 973 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 171 254 \xE2\x82\xAC"}});
}

// An adviser who enters contradictory heirs: DURAND's record says she has
// no brother or sister while her heirs list two. The review stops on the
// check, which names the field to correct, and the study already in the
// work folder is kept as it was.
TEST(HouseholdReviewsRun, ContradictoryHeirsStopTheReviewAndNameTheFieldToCorrect) {
  ScratchFolder work;
  fs::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", work.path(), fs::copy_options::recursive);
  fs::remove(work / "BASE/.keep");
  {
    std::string clients = ScratchFolder::Read(work / "fixtures/CLIENT.txt");
    const size_t p = clients.find("  FAMILY = NNO\n");
    ASSERT_NE(p, std::string::npos);
    clients.replace(p, 15, "  FAMILY = NNN\n");
    std::ofstream(work / "fixtures/CLIENT.txt", std::ios::binary) << clients;
  }
  ASSERT_EQ(testing::Lance(VELMORA_FIXTURES_TOOL, {work / "fixtures", work / "BASE"}), 0);
  fs::create_symlink(VELMORA_PROGRAM, work / "VELMORA/velmora");
  std::ofstream(work / "etude-durand.pdf", std::ios::binary) << "the earlier study";
  std::string scenario = ScratchFolder::Read(work / "scenarios/review-durand.txt");
  // The first print only; each succession computed says what stops it.
  scenario = scenario.substr(0, scenario.find("window MENUIM\n  key E01", scenario.find("SBN_quitter")));
  const std::string prepare = "  click ENBUT_1";
  const size_t p = scenario.find(prepare);
  ASSERT_NE(p, std::string::npos);
  scenario.insert(scenario.find('\n', p) + 1,
                  "window MESSERR\n  key RET\nwindow MESSERR\n  key RET\nform Impression\n");
  scenario += "window MENUIM\n  key ESC\nyes\n";
  scenario = testing::AccepteRemplacementPdf(scenario, "../etude-durand.pdf");
  std::ofstream(work / "scenarios/heirs-check.txt", std::ios::binary) << scenario;

  const int statut = testing::LanceScenario(work.path(), "heirs-check.txt");
  const std::string transcript = ScratchFolder::Read(work / "transcript.txt");
  // A study left incomplete is a failed output.
  EXPECT_EQ(statut, 1) << transcript;
  for (const char* ligne : {"Fr\xC3\xA8res et s\xC5\x93urs : saisie contraire \xC3\xA0 la fiche.",
                            "Corrigez \xC2\xAB fr\xC3\xA8res et s\xC5\x93urs \xC2\xBB sur la fiche du",
                            "d\xC3\xA9" "funt, ou ses fr\xC3\xA8res, s\xC5\x93urs et neveux saisis",
                            "parmi les successibles.",
                            "Le fichier pr\xC3\xA9" "c\xC3\xA9" "dent, s'il existait, est conserv\xC3\xA9."})
    EXPECT_NE(transcript.find(ligne), std::string::npos) << ligne << "\n" << transcript;
  EXPECT_EQ(ScratchFolder::Read(work / "etude-durand.pdf"), "the earlier study");
}

}  // namespace
}  // namespace velmora
