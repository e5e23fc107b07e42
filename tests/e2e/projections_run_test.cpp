// The real program on a fresh copy of the sample installation, running
// scenarios/projections.txt: the four projection studies of MARTIN Pierre
// and Sophie (010000011) printed by their print code ("E02"), in the
// current layout, then in the older one. Every figure below is worked from
// the stored inputs (sample/fixtures: the projection parameters under the
// dossier's key, 15 years, inflation 2 %, growth by asset class 2.5, 3, 1,
// 4, 1.5, 2, 3, 3 % and by flow 2, 2.5, 1, 3, 1.5, 2 %) and the law, never
// read back from an earlier print.
#include <gtest/gtest.h>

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

class ProjectionsRun : public testing::ScenarioImprime {};

struct Projection {
  const char* fichier;  // without ".pdf"
  int pages;
  std::vector<std::vector<std::string>> lignes;  // table rows, cells in order (UTF-8)
};

// The wealth projection (year 1 ends on 31/12/2025; Pierre 50, Sophie 48):
// the assets 1 000 000 + 520 000 + 520 000 + 40 000 + 85 000 + 12 000
// + 35 000 + 150 000 = 2 362 000; owed on that day the in-fine loan 70 000,
// the amortising one 220 000 - 131 x 916.67 = 99 916.67 and the car debt
// 9 600 less the 4 800 repaid in 2025: 174 717, net 2 187 283. The IFI
// base, on the same day: the main home at 70 %, the other real estate
// whole, less the amortising loan's 99 916.67 and the in-fine loan less a
// fifteenth per full year elapsed since 01/01/2020, 70 000 x 9 / 15
// (CGI 974): 1 638 083; IFI 1 638 083.33 x 0.7 % - 6 600 = 4 867 (CGI 977).
// Each asset grows by its class's rate: 31/12/2026, the
// homes 1 520 000 x 1.025 = 1 558 000, the flat 520 000 x 1.03 = 535 600,
// the land 40 000 x 1.01 = 40 400, the securities 85 000 x 1.04 = 88 400,
// the accounts 47 000 x 1.015 = 47 705, the life insurance (no yield)
// 150 000: 2 420 105 (the asset projection's 2 372 652 in today's money,
// x 1.02); owed 99 916.67 - 11 000 + 70 000, the car debt repaid: 158 917.
// The same classification as the asset projection's: safe the land,
// accounts and life insurance 237 000, balanced the real estate 2 040 000,
// dynamic the securities 85 000; not liquid the real estate and land
// 2 080 000, fairly liquid the life insurance 150 000, very liquid the
// securities and accounts 132 000; by class money 47 000, real estate
// 2 040 000, shares 85 000, euro fund 150 000, land 40 000. The flows grow
// by their class's rate too: 2027, the salaries 110 000 x 1.02^2 = 114 444,
// the rents 14 400 x 1.025^2 = 15 129, the dividends 2 400 x 1.03^2 =
// 2 546.16: 132 119 (the budget projection's 2027 in today's money
// x 1.02^2); the expenses 27 600 x 1.02^2 = 28 715. The budget pays the car
// debt's 4 800 in 2025 and 2026 only: from 2027 the loans' 11 000 + 1 400
// = 12 400. At Sophie's death in year 1 the debt repaid in 2025
// leaves her estate 4 800 more, each child 4 800 x 3/4 / 2 = 1 800 more,
// taxed at 20 %: 45 614 + 360 = 45 974.
//
// The older wealth and budget projection, in euros of 2025: each class grows
// by its rate and is divided by the inflation, as in the other projections.
// 2026: the homes 1 520 000 x 1.025 / 1.02 = 1 527 451, the let flat
// 520 000 x 1.03 / 1.02 = 525 098, the land 40 000 x 1.01 / 1.02 = 39 608:
// 2 092 157; securities 85 000 x 1.04 / 1.02 and accounts 47 000 x 1.015
// / 1.02: 133 436; the life insurance earns nothing, so bears no levies and
// loses the inflation: 150 000 / 1.02 = 147 059; owed on 1 January 2026 the
// amortising loan 110 000 - 12 x 916.67 = 99 000, the in-fine loan 70 000
// and the car debt 9 600 - 4 800, 173 800 of 2026: 170 392 of 2025; total
// 2 202 260. The budget: salaries 110 000 x 1.02 / 1.02, rents 14 400 / 1.02
// (the flat's record keeps them flat), dividends 2 400 x 1.03 / 1.02:
// 126 541; expenses 27 600 and
// the loans' instalments 11 000 + 70 000 x 2 % and the car debt's 4 800,
// 17 200 / 1.02: 44 463. The in-fine loan's 70 000 falls due with its 180th
// instalment, January 2035: the year from the 2034 row (27 600 + 12 400 /
// 1.02^9 = 37 976) to the 2035 one pays it, 27 600 + (916.67 + 116.67
// + 70 000) / 1.02^10 = 85 872.
//
// The asset projection: each asset grows by its rate and is told in
// today's money, value x (1 + rate) / 1.02. 2025 by risk: the safe land,
// accounts and life insurance 40 000 + 47 000 + 150 000 = 237 000, the
// balanced real estate 2 040 000, the dynamic securities 85 000: 2 362 000.
// 2026: 40 000 x 1.01 / 1.02 + 47 000 x 1.015 / 1.02 + 150 000 / 1.02
// = 233 436; 1 520 000 x 1.025 / 1.02 + 520 000 x 1.03 / 1.02 = 2 052 549.
// The IFI of 2025 is the dossier's 4 763, and Pierre's death leaves each
// child 50 460 of duties (sample/README.md), 100 920 in all.
//
// The budget projection, year 0 the year to the work date: 2025's incomes
// 62 000 + 48 000 + 14 400 + 2 400 = 126 800; the uses, the expenses
// 24 000 + 3 600, the 2023 income tax 15 005, its social levies 2 147 and
// the IFI 4 763: 49 515;
// the repayments, twelve instalments of 916.67 of the zero-rate loan,
// 11 000, the in-fine loan's interest 70 000 x 2 % = 1 400 and the car
// debt's 4 800: 17 200; left 126 800 - 49 515 - 17 200 = 60 085. 2026:
// 110 000 x 1.02 / 1.02 + 14 400 / 1.02 + 2 400 x 1.03 / 1.02 = 126 541
// (the flat's rents flat, as its record has them); the loans and the
// debt's last 4 800, 17 200 / 1.02 = 16 862; from 2027 the loans alone,
// 12 400 / 1.02^2 = 11 918. Each year's IFI is the one simulated on that
// year's assets: 2026, 5 097 (below). The settings' tables start with
// the year 0, 2025. Both loans end with the instalment of 1 January 2035:
// that year pays 916.67 and 116.67 with the 70 000, 71 033 / 1.02^10.
//
// Each projection ends the debts alike: the car debt is repaid in 2025 and
// 2026, the loans on 1 January 2035. In the wealth projection the gift of
// 60 000 to Lucas on 1 January 2019 is recalled (CGI 784) until its
// fifteenth anniversary, 1 January 2034: at a death on 31 December 2033 his
// duties are his sister's; the next year 60 000 x 20 % = 12 000 less. Each
// estate bears half the year's taxes, the dividends' among them. The
// IFI base grows with the real estate: 2044, the homes 1 000 000 x 0.7 and
// 520 000 at 1.025^19, the flat 520 000 x 1.03^19 and the land 40 000 x
// 1.01^19, 2 910 501, no loan left: 2 500 + 1 270 000 x 0.7 % + 340 501 x
// 1 % = 14 795 (CGI 977).
const std::vector<std::string> kProject = {"31/12/2025", "50 - 48", "2 362 000", "174 717",
                                           "2 187 283", "1 638 083", "4 867"};
const std::vector<std::string> kProject2026 = {"31/12/2026", "51 - 49", "2 420 105", "158 917",
                                               "2 261 188"};
const std::vector<std::string> kProjectRisque = {"31/12/2025", "237 000", "2 040 000", "85 000", "0"};
const std::vector<std::string> kProjectLiquidite = {"31/12/2025", "2 080 000", "0", "150 000",
                                                    "132 000"};
const std::vector<std::string> kProjectClasses = {"31/12/2025", "47 000", "2 040 000", "0", "85 000",
                                                  "150 000", "40 000", "0"};
// The taxes of 2027 take the rents of 2026 grown at 2.5 %: the flat's return
// 14 760 - 2 920 - 1 400, income tax 16 020 and levies 1 796; the dividends
// received in 2026, 2 472, 12.8 % of flat-rate tax (316) and 18.6 % of
// levies (460, the CSG on investment income at 10.6 % from 2026); IFI 5 746
// (the loans owed on 31/12/2027): 24 338. Left of the year: 132 119
// - 28 715 - 12 400 - 24 338 = 66 666.
const std::vector<std::string> kProjectBudget2027 = {"31/12/2027", "52 - 50", "132 119", "28 715",
                                                     "12 400", "24 338", "66 666"};
const std::vector<std::string> kProjectDecesConjoint = {"2025", "91 948", "45 974", "45 974"};
// What the household must pay, its expenses 27 600 and repayments 17 200,
// an indispensable use of its income.
const std::vector<std::string> kProjectUsages = {"31/12/2025", "0", "44 800", "0"};
const std::vector<std::string> kProjBiens = {"2026", "2 092 157", "133 436", "147 059",
                                             "170 392", "2 202 260"};
// The taxes of 2026, worked in euros of 2026 then divided by 1.02, hold the
// social levies paid with the income tax, by the law: 17.2 % of the rents as
// the tax takes them, 70 % of 14 400 / 1.02, and 18.6 % of the dividends
// 2 400 x 1.03 / 1.02 (the CSG on dividends at 10.6 % from 2026), 1 699.76
// + 450.78 = 2 151, beside the income tax by the law (the salaries less 10 %
// and the rents less 30 % on three parts, on the last scale revalued by the
// inflation, with the dividends' flat-rate tax, 15 569) and the IFI: 22 774,
// and 126 541 - 44 463 - 22 774 = 59 304 left.
const std::vector<std::string> kProjBudget = {"2026", "126 541", "44 463", "22 774", "59 304"};
// 2034: the expenses 27 600 and a full year of both loans; 2035: their last
// instalments and the in-fine capital, 27 600 + 71 033 / 1.02^10.
const std::vector<std::string> kProjBudget2034 = {"2034", "37 976"};
const std::vector<std::string> kProjBudget2035 = {"2035", "85 872"};
const std::vector<std::string> kRisque2025 = {"2025", "237 000", "2 040 000", "85 000",
                                              "2 362 000"};
const std::vector<std::string> kRisque2026 = {"2026", "233 436", "2 052 549"};
const std::vector<std::string> kSuccession = {"2025", "4 763", "100 920", "50 460", "50 460"};
// The car debt's last 4 800 is repaid in 2026: on 1 January 2027 only the
// loans are owed, 220 000 - 144 x 916.67 + 70 000 = 158 000 of 2027,
// 151 865 of 2025 (151 864.67, to the nearest euro). The IFI of 2026 on the
// study's real estate in euros of
// 2026: 1 000 000 x 0.7 x 1.025 + 520 000 x 1.025 + 520 000 x 1.03
// + 40 000 x 1.01 - 99 000 - 70 000 x 9 / 15 = 1 685 500, taxed 2 500
// + 385 500 x 0.7 % = 5 198.50, 5 097 of 2025.
// Ages on 1 January 2027, the study's day of that year: Pierre 51, Sophie 49.
const std::vector<std::string> kActifs2027 = {"2027", "51", "49", "151 865"};
const std::vector<std::string> kIfi2026 = {"2026", "5 097"};
// 2025: the levies the return stores beside the tax, (14 400 x 70 % +
// 2 400) x 17.2 % = 2 147, among the charges: the review's budget, 60 085.
const std::vector<std::string> kBudget2025 = {"2025", "60 085", "126 800", "49 515", "17 200"};
// 2026: the income tax of the year by the law, 15 569 (the salaries less
// 10 %, 70 % of the rents, three parts, the dividends' flat-rate tax), and the
// levies by the law on that year's rents and dividends, 2 151, among the
// charges with the expenses 27 600 and the IFI 5 097: 50 416; left
// 126 541 - 50 416 - 16 863 = 59 262.
const std::vector<std::string> kBudget2026 = {"2026", "59 262", "126 541", "50 416", "16 863"};
const std::vector<std::string> kBudgetParametres = {"2025", "2026", "2027"};
const std::vector<std::string> kBudget2027 = {"2027", "126 288", "11 918"};
const std::vector<std::string> kBudget2035 = {"2035", "124 459", "58 272"};
const std::vector<std::string> kProjectIfi2044 = {"31/12/2044", "69 - 67", "3 781 545", "0",
                                                  "3 781 545", "2 910 501", "14 795"};
const std::vector<std::string> kProjectDeces2033 = {"2033", "142 434", "71 217", "71 217"};
const std::vector<std::string> kProjectDeces2034 = {"2034", "136 090", "62 045", "74 045"};

TEST_F(ProjectionsRun, EachProjectionPrintsFromItsCodeInEitherLayout) {
  ASSERT_EQ(Lance("projections.txt"), 0) << Transcript();
  VerifieFinNormale();
  VerifieMiseEnPageCouranteReglee();
  const Projection projections[] = {
      {"projection-patrimoniale",
       19,
       {kProject, kProject2026, kProjectRisque, kProjectLiquidite, kProjectClasses, kProjectBudget2027,
        kProjectUsages, kProjectDecesConjoint, kProjectIfi2044, kProjectDeces2033,
        kProjectDeces2034}},
      {"projection-biens-budget", 4, {kProjBiens, kProjBudget, kProjBudget2034, kProjBudget2035}},
      {"projection-actifs", 24, {kRisque2025, kRisque2026, kSuccession, kActifs2027, kIfi2026}},
      {"projection-budgetaire",
       11,
       {kBudget2025, kBudget2026, kBudget2027, kBudget2035, kBudgetParametres}},
      {"projection-patrimoniale-ancienne", 15, {kProject, kProject2026}},
      {"projection-biens-budget-ancienne", 4, {kProjBiens, kProjBudget, kProjBudget2034, kProjBudget2035}},
      {"projection-actifs-ancienne", 20, {kRisque2026, kSuccession, kActifs2027, kIfi2026}},
      {"projection-budgetaire-ancienne", 10, {kBudget2026, kBudget2035, kBudgetParametres}},
  };
  for (const Projection& p : projections) {
    SCOPED_TRACE(p.fichier);
    const std::string pdf = install / (std::string(p.fichier) + ".pdf");
    ASSERT_TRUE(fs::exists(pdf)) << Transcript();
    fs::copy_file(pdf, testing::OutputDir("e2e") + "/" + p.fichier + ".pdf",
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(testing::InfoPdf(pdf, "Pages"), std::to_string(p.pages));
    testing::VerifieMiseEnPageEtude(pdf + ".pages");
    EXPECT_FALSE(testing::SommairePdf(pdf).empty());
    const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
    for (const auto& l : p.lignes) EXPECT_TRUE(testing::LigneAvecCellules(texte, l)) << l[1];
    // The three projections in today's money say so; the wealth projection's
    // amounts are those of each year.
    const bool constants = std::string(p.fichier).rfind("projection-patrimoniale", 0) != 0;
    EXPECT_EQ(texte.find("en euros constants de 2025") != std::string::npos, constants);
  }
}

// The hypotheses the adviser entered for the older projection travel with
// the dossier: MARTIN exported ("A10"), imported into another installation
// ("A09") under the code 010000161, and his older projection printed there
// by its code from them: 15 years, the flat's in-fine capital in 2035.
TEST_F(ProjectionsRun, AnImportedDossierKeepsItsOlderProjectionsHypotheses) {
  testing::ScratchFolder depart;
  testing::InstalleEchantillon(depart.path());
  if (HasFatalFailure()) return;
  ASSERT_EQ(testing::LanceScenario(depart.path(), "export-martin.txt"), 0)
      << testing::ScratchFolder::Read(depart / "transcript.txt");
  fs::copy_file(depart / "martin.zxt", install / "martin.zxt");
  install.Write("scenarios/projection-importee.txt", R"(
window AFFRGPD
  key TF0
window MENUIM
  key A09
file ../martin.zxt
yes
window MENUIM
  key A01
window CHERCHCL
  set NOM = MAR
  key TF0
window LSTCLI2
  set CODCLI = 010000161
  key RET
window LSTSIMUL
  key RET
window CLIENTIM
  key RET
window MENUIM
  key E02
window IMPCODE
  set CODE = IMPPROJ
  set CLE = 010000161
  key TF0
form Impression
  click sb_mail
form Assistant Connexion Internet
  click Button_Annuler
form Impression
  set EDTNomPDF = ../projection-importee.pdf
  click EncartaButton11
  click SBN_quitter
window MENUIM
  key ESC
yes
)");
  ASSERT_EQ(Lance("projection-importee.txt"), 0) << Transcript();
  VerifieFinNormale();
  const std::string pdf = install / "projection-importee.pdf";
  ASSERT_TRUE(fs::exists(pdf)) << Transcript();
  const std::string texte = testing::RunCommand("pdftotext -layout '" + pdf + "' - 2>/dev/null");
  EXPECT_NE(texte.find("15 ans"), std::string::npos) << texte;
  for (const auto& l : {kProjBiens, kProjBudget, kProjBudget2035})
    EXPECT_TRUE(testing::LigneAvecCellules(texte, l)) << l[0];
}

// A dossier without the older projection's hypotheses (DURAND's) has no
// study to show: the adviser is told why, no file is saved, the run fails.
TEST_F(ProjectionsRun, WithoutItsHypothesesTheOlderProjectionSavesNothing) {
  install.Write("scenarios/projection-sans-hypotheses.txt", R"(
window AFFRGPD
  key TF0
window MENUIM
  key A01
window CHERCHCL
  set NOM = DUR
  key TF0
window LSTCLI2
  set CODCLI = 010000021
  key RET
window CLIENTIM
  key RET
window MENUIM
  key E02
window IMPCODE
  set CODE = IMPPROJ
  set CLE = 010000021
  key TF0
form Impression
  click sb_mail
form Assistant Connexion Internet
  click Button_Annuler
form Impression
  set EDTNomPDF = ../projection-durand.pdf
  click EncartaButton11
  click SBN_quitter
window MENUIM
  key ESC
yes
)");
  EXPECT_EQ(Lance("projection-sans-hypotheses.txt"), 1) << Transcript();
  EXPECT_FALSE(fs::exists(install / "projection-durand.pdf"));
  const std::string erreurs = testing::LignesErreur(Transcript());
  EXPECT_NE(erreurs.find("Les hypoth\xC3\xA8ses de la projection du dossier 010000021"),
            std::string::npos)
      << erreurs;
  EXPECT_EQ(erreurs.find("doit \xC3\xAAtre comprise"), std::string::npos) << erreurs;
}

}  // namespace
}  // namespace velmora
