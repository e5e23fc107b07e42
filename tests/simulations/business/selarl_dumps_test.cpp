// The sample installation's change-of-legal-form studies as their producers
// write them: the rows the legal-form report tests print from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "common/sample_installation.h"
#include "calc/dossier_fixture.h"
#include "foundation/database/database_fixture.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/print_rows.h"
#include "foundation/text/wording.h"
#include "simulations/business/company_study_loader.h"
#include "simulations/business/dismembered_shares.h"
#include "simulations/business/sample_business_fixture.h"
#include "simulations/business/selarl_rows.h"
#include "simulations/print_rows_support.h"

namespace velmora::testing {
namespace {

constexpr const char* kJobSelarl = "20250101130000";

class SelarlDumps : public BaseHFTest {
 protected:
  void SetUp() override {
    BaseHFTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(testing::ChargeEchantillon2025(dossier.chemin()));
    ASSERT_NO_FATAL_FAILURE(OuvreDossierEchantillon(dossier.chemin(), kDossierGarnier));
  }
  void TearDown() override {
    FermeDossierEchantillon();
    ReinitialiseDateSimulation();
    ReinitialiseDeviseCourante();
    BaseHFTest::TearDown();
  }
  static std::string Dump() {
    std::string t;
    for (const std::string& l : LignesInterfa(kJobSelarl)) t += l + "\n";
    return t;
  }
  static std::string Golden(const char* nom) {
    return std::string(VELMORA_SOURCE_DIR) + "/tests/simulations/business/golden/" + nom;
  }
};

// The profits a study takes out of the household's return are the
// practitioner's own: Isabelle's practice, not Michel's shop, and the other
// way round; a person without a profit has none.
TEST_F(SelarlDumps, ThePractitionersOwnProfitsAreTheOnesAStudyReplaces) {
  struct Cas {
    const char* client;
    double benefices;
  } const cas[] = {
      {"010000052SELARL01", 55000}, {"010000051", 60000}, {"010000031", 75000},
      {"010000053", 0},             {"", 0},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(BeneficesDuPraticien(c.client), c.benefices) << c.client;
}

TEST_F(SelarlDumps, GarnierPracticeSoldToItsSelarl) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_sale.txt"), Dump());
}

TEST_F(SelarlDumps, GarnierPracticeContributedToItsSelarl) {
  PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_contribution.txt"), Dump());
}

TEST_F(SelarlDumps, GarnierSaleAndContributionSideBySide) {
  PrepareImpSelarl3("SIM_SEL1        010000051001", kJobSelarl);
  CompareAuGolden(Golden("garnier_selarl_synthesis.txt"), Dump());
}

// The cells of every row of a code, blanks taken off each cell.
std::vector<std::vector<std::string>> Cellules(const std::string& code) {
  std::vector<std::vector<std::string>> r;
  for (const std::string& l : LignesInterfa(kJobSelarl)) {
    if (l.rfind(code + "|", 0) != 0) continue;
    std::string texte = l.substr(l.rfind("||") + 2);
    std::vector<std::string> c;
    size_t debut = 0;
    for (size_t fin; (fin = texte.find(',', debut)) != std::string::npos; debut = fin + 1)
      c.push_back(texte.substr(debut, fin - debut));
    c.push_back(texte.substr(debut));
    for (std::string& x : c) x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
    r.push_back(c);
  }
  return r;
}

// The treasuries compared, both ways of moving the practice: each year's
// gap is the difference of the two euros printed beside it, and the totals
// row adds the printed figures.
TEST_F(SelarlDumps, TheTreasuriesGapIsThatOfThePrintedEuros) {
  for (const bool vente : {true, false}) {
    SupprimeLignesInterfa(kJobSelarl);
    if (vente)
      PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
    else
      PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
    const auto lignes = Cellules("IW_SIMSEL6B");
    ASSERT_FALSE(lignes.empty()) << vente;
    long individuel = 0, societe = 0, ecart = 0;
    for (const auto& x : lignes) {
      ASSERT_GE(x.size(), 4u);
      EXPECT_EQ(std::stol(x[3]), std::stol(x[2]) - std::stol(x[1])) << vente << " " << x[0];
      individuel += std::stol(x[1]);
      societe += std::stol(x[2]);
      ecart += std::stol(x[3]);
    }
    const auto total = Cellules("IW_SIMSEL6C").at(0);
    EXPECT_EQ(std::stol(total[0]), individuel) << vente;
    EXPECT_EQ(std::stol(total[1]), societe) << vente;
    EXPECT_EQ(std::stol(total[2]), ecart) << vente;
  }
}

// The company's loan schedule: the year-to-date capital and interest add
// the euros printed above them in the year, as every schedule of the
// suite does (02-2025 printed 2 108 under 1 052 and 1 055).
// The schedule's year-to-date sums add the exact amounts, rounded once: the
// printed periods add to them within their rounding, and December's
// interest is the year's interest of the annual table (3 295 in 2025, where
// the twelve printed months add to 3 296).
TEST_F(SelarlDumps, TheLoanScheduleYearToDateSumsAreTheExactSumsOfTheAnnualTable) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  const auto euros = [](std::string x) {
    x.erase(std::remove(x.begin(), x.end(), ' '), x.end());
    return std::stol(x);
  };
  std::map<std::string, long> decembre;
  long capital = 0, interets = 0;
  std::string annee;
  int periodes = 0, dansAnnee = 0;
  for (const auto& x : Cellules("IW_SIMSEL2")) {
    if (x.size() < 8 || x[0].size() != 7 || x[0][2] != '-') continue;
    if (x[0].substr(3) != annee) {
      annee = x[0].substr(3);
      capital = interets = dansAnnee = 0;
    }
    interets += euros(x[1]);
    capital += euros(x[2]);
    ++dansAnnee;
    EXPECT_LE(std::labs(euros(x[3]) - capital) * 2, dansAnnee + 1) << x[0];
    EXPECT_LE(std::labs(euros(x[6]) - interets) * 2, dansAnnee + 1) << x[0];
    if (x[0].substr(0, 2) == "12") decembre[annee] = euros(x[6]);
    ++periodes;
  }
  EXPECT_EQ(periodes, 84);
  int annees = 0;
  for (const auto& x : Cellules("IW_SIMSEL9A")) {
    if (x.size() < 6 || !decembre.count(x[0])) continue;
    EXPECT_EQ(euros(x[5]), decembre[x[0]]) << x[0];
    ++annees;
  }
  EXPECT_EQ(decembre.size(), 7u);
  EXPECT_EQ(annees, static_cast<int>(decembre.size()));
}

// The synthesis sets the two studies' own totals side by side, from the same
// runs as its yearly chart, not the totals the entry screens stored with
// each study (407 384 kept in the practice, 413 288 after the sale, 12 253
// and 29 309 of reserves: figures of an older run). GARNIER, every year
// under the single base of 2025 (the practice's and the manager's
// contributions, CSG and CRDS on the income with the contributions less
// 26 %, the fund's own schemes on the income, the daily allowances' 0.30 %
// on the same base, each year's CSG on the base of its contributions), each
// way taxed with the household's other income (Michel's 60 000 of shop
// profit) on the couple's two parts, the 2025 incomes on the 2026 scale:
// without the practice 2 x (11 % x (29 579 - 11 600) + 30 % x (30 000 -
// 29 579)) = 4 208. Every year also bears the training contribution of the
// self-employed, 0.25 % of the year's ceiling, outside the base of the
// others and of the CSG. The practice keeps 357 718
// over nine years; the manager 360 103 after the sale, the withdrawals from
// the contract that makes up the shortfalls of 2027 to 2033 counted as the
// study adds them (no reserve: the company's cash stays negative); 357 872
// after the contribution, the same pay, with 34 082 of reserves. No period
// of activity is stored: her career runs from the practice's installation
// (1 January 1995), its points those the study's incomes give, so the
// pensions are 22 722 a year in the practice and 22 628 as manager, net of
// the reductions for leaving at 64 (a basic point at 2025's 0,6540). Each is the figure the study's own
// assessment prints ("IW_SimSel10A").
TEST_F(SelarlDumps, GarnierSynthesisPrintsTheStudiesOwnTotals) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  const auto vente = Cellules("IW_SIMSEL10A").at(0);
  PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
  const auto apport = Cellules("IW_SIMSEL10A").at(0);
  PrepareImpSelarl3("SIM_SEL1        010000051001", kJobSelarl);
  const auto s = Cellules("IW_SIMSEL1").at(0);
  ASSERT_GE(s.size(), 16u);
  struct Cellule {
    size_t rang;
    const char* valeur;
    std::string etude;
  };
  const Cellule attendues[] = {
      {0, "357718", vente[5]},   // the practice kept
      {1, "22722", ""},          // its pension
      {2, "360103", vente[1]},   // the manager after the sale, its withdrawals counted
      {3, "0", ""},              // the sale's reserves
      {11, "22628", ""},         // the pension after the sale
      {12, "357872", apport[0]}, // the manager after the contribution
      {13, "34082", apport[3]},  // the contribution's reserves
      {15, "22628", ""},         // the pension after the contribution
  };
  for (const Cellule& c : attendues) {
    SCOPED_TRACE(c.rang);
    EXPECT_EQ(s[c.rang], c.valeur);
    if (!c.etude.empty()) {
      EXPECT_EQ(s[c.rang], c.etude);
    }
  }
}

// Both annexes of the sale print one figure of each year's contributions:
// the results' tables (the practice's "IW_SimSel8A", cell 4, the company's
// "IW_SimSel9A", cell 4) and the statements of the contributions ("8B",
// "9B", their last cell), each year under its own rates and ceiling.
TEST_F(SelarlDumps, GarnierSaleAnnexesChargeOneFigureOfContributionsAYear) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  struct Paire {
    const char *resultats, *releve;
  };
  for (const Paire& p : {Paire{"IW_SIMSEL8A", "IW_SIMSEL8B"}, Paire{"IW_SIMSEL9A", "IW_SIMSEL9B"}}) {
    SCOPED_TRACE(p.resultats);
    const auto a = Cellules(p.resultats);
    const auto b = Cellules(p.releve);
    ASSERT_EQ(a.size(), 9u);  // 2025 to 2033
    ASSERT_EQ(b.size(), 9u);
    for (size_t i = 0; i < a.size(); ++i) {
      SCOPED_TRACE(a[i][0]);
      ASSERT_GE(b[i].size(), 14u);
      EXPECT_EQ(a[i][3], b[i][13]);
    }
  }
}

// The annexes' social charges and the retirement detail add the same yearly
// contributions: their totals are one figure, the exact amounts added and
// rounded once, so they may stand a rounding away from the printed rows'
// sum (the pages say so) but never from each other.
TEST_F(SelarlDumps, TheAnnexesAndTheRetirementDetailTotalTheContributionsAlike) {
  struct Cas {
    bool vente;
    const char* detail;
  } const cas[] = {{true, "IW_SIMSEL14C"}, {false, "IW_SIMSEL11C"}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.detail);
    SupprimeLignesInterfa(kJobSelarl);
    if (c.vente)
      PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
    else
      PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
    const auto detail = Cellules(c.detail);
    ASSERT_EQ(detail.size(), 1u);
    ASSERT_GE(detail[0].size(), 9u);
    // Printed "individual - company = gap": the gap of the two euros beside it.
    EXPECT_EQ(std::stol(detail[0][8]), std::stol(detail[0][6]) - std::stol(detail[0][7]));
    struct Annexe {
      const char *annees, *totaux;
      size_t premier, cumul;  // the side's first scheme and its cumul in the detail
    } const annexes[] = {{"IW_SIMSEL8B", "IW_SIMSEL8C", 0, 6}, {"IW_SIMSEL9B", "IW_SIMSEL9C", 3, 7}};
    for (const Annexe& a : annexes) {
      SCOPED_TRACE(a.totaux);
      const auto totaux = Cellules(a.totaux);
      ASSERT_EQ(totaux.size(), 1u);
      ASSERT_GE(totaux[0].size(), 5u);
      for (size_t k = 0; k < 3; ++k) EXPECT_EQ(totaux[0][1 + k], detail[0][a.premier + k]) << k;
      EXPECT_EQ(totaux[0][4], detail[0][a.cumul]);
      // Base, complementary, supplementary and the retirement total.
      const auto annees = Cellules(a.annees);
      ASSERT_FALSE(annees.empty());
      for (size_t k = 0; k < 4; ++k) {
        long imprimes = 0;
        for (const auto& l : annees) imprimes += std::stol(l.at(3 + k));
        EXPECT_LE(std::labs(std::stol(totaux[0][1 + k]) - imprimes), static_cast<long>(annees.size()) / 2) << k;
      }
    }
  }
}

// Isabelle's SELARL repays its loan out of its cash, as any company does.
// 2025: 100 000 at 3.5 % over 84 months repays 12 832.37 of capital (r =
// 0.035 / 12, 100 000 - [100 000 (1 + r)^12 - 1 343.99 ((1 + r)^12 - 1) / r])
// beside 3 295.45 of interest and 300 of insurance. Its outflows: charges
// 40 000 + duties 2 610 + set-up 2 000, contributions 9 728.03, interest,
// capital, insurance, CSG 6.8 % and 2.9 % of the manager's single base B
// below, the one her contributions stand on (from 2025 the allowance of
// 26 %, between 1.76 % and 130 % of the ceiling of 47 100): 3 351.83 and
// 1 429.46, pay 55 000, Madelin 2 000: 132 547.13; no profit, no tax; its
// cash 120 000 + 5 000 of working capital - 132 547.13 = -7 547, so nothing
// repays the vendor credit (the 14 610 of the price that 105 000 - 2 610 -
// 2 000 - 5 000 = 95 390 leaves unpaid, still owed) and the shortfall
// weighs on 2026. The manager, a physiotherapist with agreed fees on 57 000:
// her fund on the income, 2 312 + 3 % x (57 000 - 25 246) = 3 264.62,
// 211 + 0.16 % x 57 000 = 302.20 and 862 of invalidity (4 428.82); on the
// single base B her basic pension 8.73 % x 47 100 + 1.87 % x B, the daily
// allowances 0.30 % x B, no family allowances (B below 1.1 ceilings):
// B = 0.74 x (57 000 + 4 428.82 + 4 111.83 + 2.17 % x B), B = 48 500.08 /
// (1 - 0.74 x 0.0217) = 49 291.61; basic pension 5 033.58, daily allowances
// 147.87; and the training contribution every self-employed person owes,
// 0.25 % x 47 100 = 117.75, no social-security contribution and outside
// the single base: 9 728.03.
// Her practice kept: on 67 000 its contributions 10 956.05 (the base
// 57 600.35: 5 188.96 of basic pension, 731.73 of family allowances, 172.80
// of daily allowances, the fund's 3 564.62 + 318.20 + 862, the training's
// 117.75; worked in the engine's tests); its CSG stands on the same base
// (CSS art. L136-3), 57 600.35, not the 70 000 earned in 2024: CSG 6.8 %
// deductible 3 916.82, 2.4 % + 0.5 % CRDS not deductible 1 670.41; result
// 120 000 - 45 000 - 10 956.05 - 3 916.82 - 2 000 = 58 127.13, cash
// 58 127.13 - 1 670.41 = 56 457.
TEST_F(SelarlDumps, GarnierSaleCompanysCashRepaysTheLoan) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  const auto tresorerie = Cellules("IW_SIMSEL6A");
  ASSERT_EQ(tresorerie.size(), 18u);
  const auto& societe2025 = tresorerie[9];
  EXPECT_EQ(societe2025[0], "2025");
  EXPECT_EQ(societe2025[2], "132547");
  EXPECT_EQ(societe2025[4], "");  // no repayment of the vendor credit
  EXPECT_EQ(societe2025[5], "14610");
  EXPECT_EQ(societe2025[6], "-7547");
  const auto annexe = Cellules("IW_SIMSEL9A");
  ASSERT_GE(annexe.size(), 2u);
  EXPECT_EQ(annexe[0][3], "9728");   // the manager's contributions
  EXPECT_EQ(annexe[0][8], "3352");   // her deductible CSG
  EXPECT_EQ(annexe[0][16], "1429");  // and the rest
  EXPECT_EQ(annexe[0][14], "12832");
  EXPECT_EQ(annexe[1][14], "13289");
  EXPECT_EQ(annexe[1][25], "7547");  // 2025's shortfall carried

  const auto individuel = Cellules("IW_SIMSEL8A");
  ASSERT_FALSE(individuel.empty());
  const auto& i2025 = individuel[0];
  EXPECT_EQ(i2025[3], "10956");
  EXPECT_EQ(i2025[6], "3917");
  EXPECT_EQ(i2025[9], "58127");
  EXPECT_EQ(i2025[20], "1670");
  EXPECT_EQ(i2025[23], "56457");
}

// Each study's cumulated available income is one figure on every page that
// prints it: the budgets' totals ("IW_SimSel7D", "7E"), the assessment
// ("10A"), summed once and rounded once.
TEST_F(SelarlDumps, GarnierCumulatedIncomesOneFigureOnEveryPage) {
  PrepareImpSelarl("SIM_SEL1        010000051001", kJobSelarl);
  auto d = Cellules("IW_SIMSEL7D").at(0);
  auto bilan = Cellules("IW_SIMSEL10A").at(0);
  EXPECT_EQ(d[4], bilan[0]);  // the company's
  EXPECT_EQ(d[0], bilan[5]);  // the practice's
  SupprimeLignesInterfa(kJobSelarl);
  PrepareImpSelarl2("SIM_SEL3        010000051001", kJobSelarl);
  d = Cellules("IW_SIMSEL7D").at(0);
  const auto e = Cellules("IW_SIMSEL7E").at(0);
  bilan = Cellules("IW_SIMSEL10A").at(0);
  EXPECT_EQ(d[3], e[1]);
  EXPECT_EQ(d[3], bilan[0]);
  EXPECT_EQ(d[0], e[0]);
  EXPECT_EQ(d[0], bilan[1]);
}

// Michel keeps the usufruct of 100 000 for 15 years: a fixed-term usufruct
// is 23 % of the full ownership per period of ten years, a started period
// counting whole, whatever his age (CGI art. 669 II): two periods, 46 000,
// the bare ownership 54 000.
TEST_F(SelarlDumps, GarnierSharesDismembered) {
  PrepareImpSelDembr("PUDEMEMB        010000051001", kJobSelarl);
  const std::string dump = Dump();
  EXPECT_NE(dump.find("Parts SCI familiale,T,,15,,100000,"), std::string::npos) << dump;
  EXPECT_NE(dump.find(",54 000 \x80,46 000 \x80,54.00,46.00,"), std::string::npos) << dump;
  CompareAuGolden(Golden("garnier_dismemberment.txt"), Dump());
}

}  // namespace
}  // namespace velmora::testing
