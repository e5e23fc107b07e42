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
  std::vector<std::string> absents = {};  // printed nowhere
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
  for (const std::string& fichier : {stem + ".pdf", stem + "-ancienne.pdf"}) {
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
    for (const std::string& c : m.absents)
      EXPECT_EQ(texte.find(c), std::string::npos) << c;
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
// 394 608, all of it as their share of the estate: she left no will, so no
// bequest (the heirs' commitments to keep the shares, half each, bequeath
// nothing).
// The SARL's shares are under the pact deemed signed (she has held
// them alone and run the company since 2005) and both heirs commit to keep
// their half: 75 % of the 400 000 is exempt (CGI 787 B), 300 000, 150 000
// each, leaving a taxable estate of 489 216. Paul's duties, brother (CGI
// 777 III, 779 IV: 15 932 off, 35 % to 24 430, 45 % above): 394 608
// - 150 000 - 15 932 = 228 676; 24 430 x 35 % = 8 550.50 + 204 246 x 45 %
// = 91 910.70: 100 461.20. Anne, who died on 5 March 2019, takes nothing:
// no allowance, nothing subject to duties.
// Her income tax: the stored 2023 return, 85 500 on one part (2024
// campaign): 11 % x 17 503 + 30 % x 53 544 + 41 % x 3 159 = 19 283.72, the
// scale's tax and the net tax both 19 284 in whole euros, no social levies:
// 19 284 to pay, at a marginal rate of 41 %.
// Her IFI base: the flat, her main residence, at 70 %: 266 000 (CGI 973);
// the account and the life insurance are no real estate, the shares those
// of the company she runs (CGI 975): below 800 000, no IFI.
TEST(HouseholdReviewsRun, DurandPrintsHerWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-durand.txt", "durand", 42, 36,
                  {"Actif net successoral 789 216",
                   "Exon\xC3\xA9ration Participations entreprises -300 000 euros",
                   "Assiette fiscale 489 216 euros", "Exon\xC3\xA9ration : -150 000 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 100 461 \xE2\x82\xAC",
                   "Part de succession : 394 608 \xE2\x82\xAC",
                   "Total re\xC3\xA7u le jour du d\xC3\xA9" "c\xC3\xA8s : 394 608 \xE2\x82\xAC",
                   "D\xC3\xA9" "c\xC3\xA9" "d\xC3\xA9" "e le : 05-03-2019.",
                   "D\xC3\xA9" "c\xC3\xA9" "d\xC3\xA9" "e avant le d\xC3\xA9" "funt, cette h\xC3\xA9riti\xC3\xA8re ne re\xC3\xA7oit rien",
                   "Nombre de parts : 1,00", "Tranche marginale d'imposition : 41,00 %",
                   "Revenu net imposable 85 500", "Montant des droits simples 19 284",
                   "IMPOT NET 19 284", "Total \xC3\xA0 payer 19 284",
                   "l'I.F.I. est de : 266 000 euros"},
                  // She wishes no income on top of her pension: no chapter
                  // proposes one (each layout loses its pages).
                  {"Vous avez souhait\xC3\xA9 constituer un revenu de",
                   "Montant du compl\xC3\xA9ment de revenu souhait\xC3\xA9"}});
}

// BERNARD Marc and Claire, community, Julie (2001) and Hugo (2004, attached
// to the household): a doctor and a lawyer, profits of 75 000 and 45 000,
// taxed in 2023 on 120 000 on two parts and a half: 2 x (11 % x 17 503
// + 30 % x 31 203) = 22 572.46, less the half part's capped advantage
// 1 759: 20 813 (2024 campaign).
// Marc's estate: half the main residence 300 000 x 0.8 = 240 000, half the
// let building 475 000, half the accounts 12 500, less half the in-fine
// loan still owed in full (20 000 / 2), half the stored taxes (income tax
// and IFI: community debts) (20 813 + 2 355) / 2 = 11 584 and 1 500:
// 704 416. Claire takes a quarter, 176 104 (exempt); each child
// (704 416 - 176 104) / 2 = 264 156, taxed on 164 156: 403.60 + 403.70
// + 573.45 + (164 156 - 15 932) x 20 % = 29 644.80, in all 31 025.55.
// Claire's estate at the second death: her half at its whole value (no
// spouse survives, the children are of age) 300 000 + 475 000 + 12 500
// - 10 000 - 11 584, the quarter received 176 104, less 1 500: 940 520.
// IFI (CGI 973, 974, 977): the main residence 600 000 x 70 % = 420 000 and
// the building 950 000, less the in-fine loan counted as if repaid by
// fifteenths, 20 000 x 10 / 15 = 13 333: 1 356 667 (the accounts are no
// real estate). 500 000 x 0.5 % + 56 666.67 x 0.7 % = 2 896.67; the décote
// 17 500 - 1.25 % x 1 356 666.67 = 541.67: 2 355. The cap (CGI 979) takes
// what the IFI and the 2023 income taxes exceed of 75 % of the 2023
// incomes: 2 355 + 20 813 = 23 168 against 75 % x 120 000 = 90 000, none.
// Flows: each profit row counts in the budget at the remuneration it holds
// (the profit itself): 75 000 + 45 000 = 120 000. Charges: the in-fine loan
// repays no capital before 2035, its last twelve months cost the interest,
// 20 000 x 1.5 % = 300; the stored income tax 20 813 and IFI 2 355: 23 468.
// Available budget 120 000 - 23 468 = 96 532.
TEST(HouseholdReviewsRun, BernardPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-bernard.txt", "bernard", 76, 62,
                  {"Actif net successoral 704 416", "Part de succession : 264 156 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 31 026 \xE2\x82\xAC", "Actif net successoral 940 520",
                   "Total 1 370 000 13 333 1 356 667", "Imp\xC3\xB4t brut : 2 897 \xE2\x82\xAC",
                   "D\xC3\xA9" "cote IFI : 542 \xE2\x82\xAC", "Plafonnement IFI : 0",
                   "Montant de l'I.F.I. : 2 355 \xE2\x82\xAC",
                   "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 120 000 \xE2\x82\xAC.",
                   "Le cumul des charges s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 23 468 \xE2\x82\xAC.",
                   "un budget disponible de 96 532 \xE2\x82\xAC"}});
}

// PETIT Alain and Nathalie, community, Camille and Thomas of age: his pay
// as a company manager, 140 000, her profit as an architect, 72 000, taxed
// in 2023 on 140 000 x 0.9 + 72 000 = 198 000 on two parts:
// 2 x (11 % x 17 503 + 30 % x 53 544 + 41 % x 16 659) = 49 637.
// Alain's estate: the house 1 500 000 / 2 x 0.8 = 600 000, the chalet
// 450 000, the let building 600 000, the accounts 30 000, less half the
// in-fine loan 125 000, half the stored taxes (49 637 + 15 315) / 2
// = 32 476 and 1 500: 1 521 024. Nathalie's quarter 380 256; each child
// (1 521 024 - 380 256) / 2 = 570 384, taxed on 470 384: 1 380.75
// + 454 452 x 20 % = 90 890.40, in all 92 271.15.
// IFI: 1 500 000 x 70 % + 900 000 + 1 200 000 - 250 000 x 15 / 20 (the
// in-fine loan by twentieths) = 2 962 500; 2 962 500 x 1 % - 14 310
// = 15 315; the cap (CGI 979): 15 315 + 49 637 = 64 952 is under 75 % of
// the 212 000 of incomes, 159 000: none.
// Flows: his pay 140 000 and her profit at the remuneration her row holds,
// 72 000: 212 000 (the profit was left out before, 140 000). Charges: the
// in-fine loan's interest 250 000 x 1.8 % = 4 500, the income tax 49 637
// and the IFI 15 315: 69 452; available budget 212 000 - 69 452 = 142 548.
TEST(HouseholdReviewsRun, PetitPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-petit.txt", "petit", 76, 62,
                  {"Actif net successoral 1 521 024", "Part de succession : 570 384 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 92 271 \xE2\x82\xAC",
                   "l'I.F.I. est de : 2 962 500 euros", "Imp\xC3\xB4t brut : 15 315 \xE2\x82\xAC",
                   "Montant de l'I.F.I. : 15 315 \xE2\x82\xAC",
                   "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 212 000 \xE2\x82\xAC.",
                   "Le cumul des charges s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 69 452 \xE2\x82\xAC.",
                   "un budget disponible de 142 548 \xE2\x82\xAC"}});
}

// GARNIER Michel and Isabelle, legal community since 1992, Lucie of age.
// All they own was bought since: the shop's goodwill 300 000, its premises
// 240 000, the parts of SNC Garnier Matériaux 600 000 and the accounts
// 40 000 are common, half in each estate (590 000), less half the 2023
// income tax 21 072 / 2 = 10 536 and 1 500: 577 964, whichever dies first
// (never the whole shop in Michel's: 1 147 964). The survivor's quarter
// 144 491 (exempt); Lucie 433 473, taxed on 333 473: 1 380.75 + 317 541 x
// 20 % = 64 888.95, owed 64 889. At the second death, 590 000 + 144 491 -
// 10 536 - 1 500 = 722 455.
// IFI: the shop's premises are the one real estate, and they serve the
// business Michel runs as his main profession: exempt (CGI 975). The table
// shows them, 240 000 and as much exempted; the base is 0 and no IFI is due.
// The household's IFI analysis holds them as the exempt business assets,
// 240 000: with them the base would be 240 000, under the 1 300 000
// threshold (CGI 964), so the new IFI and its supplement are 0.
// No taxable base below zero: the spouse's quarter is wholly exempt, never
// an allowance larger than the share left negative (5 973 - 100 000 =
// -94 027 when the sample held everything as Michel's).
// Flows: the two profits at the remuneration their rows hold, 60 000 +
// 55 000 = 115 000 (0 before); the one charge the stored 2023 income tax,
// 21 072; available budget 115 000 - 21 072 = 93 928.
TEST(HouseholdReviewsRun, GarnierPrintsTheirWholeReviewInBothLayouts) {
  ImprimeLaRevue({"review-garnier.txt", "garnier", 74, 59,
                  {"Actif net successoral 577 964", "Part de succession : 433 473 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 64 889 \xE2\x82\xAC",
                   "Actif net successoral 722 455",
                   "Immobilier d'usage 240 000 240 000",
                   "Aucun bien n'entre actuellement dans l'assiette taxable de l'I.F.I.",
                   "Biens professionnels exon\xC3\xA9r\xC3\xA9s 240 000",
                   "La valeur des biens professionnels exon\xC3\xA9r\xC3\xA9s est de : 240 000 euros.",
                   "Le cumul des revenus s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 115 000 \xE2\x82\xAC.",
                   "Le cumul des charges s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 21 072 \xE2\x82\xAC.",
                   "un budget disponible de 93 928 \xE2\x82\xAC"},
                  {"-94 027", "1 147 964"}});
}

// MOREAU Antoine and Céline, community, Maxime of age. Antoine runs his
// joinery as a sole proprietorship (created 2005, worth 250 000, its other
// assets bought 60 000 and booked 20 000); its workshop, on the business's
// list of real estate, was bought on 1 July 2014 for 200 000, is worth
// 320 000 and is depreciated over 25 years. His death on the work date, 1
// January 2025, ends the business and taxes its gains (CGI art. 201):
// the depreciation taken back on the other assets 60 000 - 20 000 = 40 000
// and the goodwill's 250 000 - 60 000 = 190 000; the workshop, 10 1/2
// years depreciated pro rata temporis (CGI art. 39 1 2°): 84 000 (book
// value 116 000): its 84 000 of depreciation taxed whole and the 120 000
// above its price with 50 % off (10 % a year beyond the fifth, CGI art. 151
// septies B), 60 000: 144 000.
// Sales of 400 000 leave no art. 151 septies relief, no art. 238 quindecies
// option: 374 000 taxable. The depreciation taken back, 40 000 + 84 000 =
// 124 000, is short-term (CGI art. 39 duodecies): profit of the year, it
// bears the self-employed contributions (2025 scales, one base for the
// contributions and the CSG, the basic pension 17.87 % up to the ceiling),
// 35 274, and, net of the deductible ones, the
// income tax of 2025 on the household's stored 2023 return, 97 000 on two
// parts, both on the scale of the 2025 incomes (the year of the
// contributions and levies beside it): 2 x tax(48 500) = 2 x (11 % x 17 979
// + 30 % x 18 921) = 15 307.98; with the 91 261 of net profit printed, a
// taxable income of 188 261, 2 x tax(94 130.50) = 2 x (11 % x 17 979 + 30 %
// x 54 998 + 41 % x 9 553.50) = 44 788.05: 29 480 more. The long-term
// 250 000 (190 000 + 60 000) at 12.8 % (32 000) and, a 2025 income, 18.6 %
// of levies (CSG 10.6 % from the 2025 incomes: 46 500). The tax on the
// gains, the sum of its parts, 32 000 + 46 500 + 29 480.07 + 35 274 =
// 143 254, falls on the business's income, the couple's: a debt of the
// community (Civil Code 1409), half of it in his estate, 71 627.
// His estate: half the business and the workshop (created and bought during
// the marriage under the legal community, the couple's), 125 000 + 160 000,
// half the house at 80 % 160 000, half the accounts 15 000, less half the
// 2023 income tax 15 672 / 2 = 7 836, 71 627 and 1 500: 379 037.
// Céline's quarter 94 759 (exempt); Maxime 284 278, taxed on 184 278:
// 1 380.75 + 168 346 x 20 % = 35 049.95, owed 35 050.
// IFI: the house at 70 %, 280 000; the workshop serves his main profession,
// exempt (CGI 975): shown with its exemption, below 800 000. The IFI
// analysis holds the workshop, 320 000, as the exempt business assets: the
// base with it, 280 000 + 320 000 = 600 000, stays under the 1 300 000
// threshold (CGI 964).
// His pension, from his joiner's career since 2005 at today's profit, takes
// the retirement chapter two more pages in the current layout (the estimate
// and the synthesis's chart), one in the older (its ledger works it).
TEST(HouseholdReviewsRun, MoreauPrintsTheirWholeReviewWithTheBusinessTaxedAtDeath) {
  ImprimeLaRevue({"review-moreau.txt", "moreau", 74, 59,
                  {"La plus-value s'\xC3\xA9l\xC3\xA8ve \xC3\xA0 374 000 \xE2\x82\xAC",
                   "La plus-value sur l'immobilier d'exploitation : 144 000 \xE2\x82\xAC.",
                   "La plus-value \xC3\xA0 court terme de 124 000 \xE2\x82\xAC est un b\xC3\xA9n\xC3\xA9" "fice de l'ann\xC3\xA9" "e",
                   "35 274 \xE2\x82\xAC.",
                   "Nette des cotisations d\xC3\xA9" "ductibles, soit 91 261 \xE2\x82\xAC, elle majore l'imp\xC3\xB4t sur le "
                   "revenu au bar\xC3\xA8me de 29 480 \xE2\x82\xAC.",
                   "La Plus-value \xC3\xA0 long terme tax\xC3\xA9" "e \xC3\xA0 12,8 % occasionne un suppl\xC3\xA9ment d'imp\xC3\xB4t de "
                   "32 000 \xE2\x82\xAC.",
                   "Les pr\xC3\xA9l\xC3\xA8vements sociaux tax\xC3\xA9s \xC3\xA0 18,6 % repr\xC3\xA9sentent un montant de 46 500 \xE2\x82\xAC.",
                   "La fiscalit\xC3\xA9 globale des plus-values est \xC3\xA9gale \xC3\xA0 143 254 \xE2\x82\xAC.",
                   "Actif net successoral 379 037", "Part de succession : 284 278 \xE2\x82\xAC",
                   "Droits \xC3\xA0 payer (*) : 35 050 \xE2\x82\xAC",
                   "soumise \xC3\xA0 l'I.F.I. est de : 280 000 euros",
                   "Assiette taxable totale 600 000",
                   "La valeur des biens professionnels exon\xC3\xA9r\xC3\xA9s est de : 320 000 euros."}});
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
