// The assets report on small jobs of asset rows: the rows of its tables as the
// chapter drew them, the outline, and one page dump checked by hand.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "document/style/editions.h"
#include "foundation/settings/edition.h"
#include "foundation/text/wording.h"
#include "platform/text_encoding.h"
#include "reports/current/wealth_review/assets_report.h"
#include "reports/current/wealth_review/register.h"
#include "reports/current/wealth_review/review_tables.h"
#include "common/canvas_checks.h"
#include "common/test_files.h"
#include "reports/support/report_harness.h"

namespace velmora {
namespace {

const char kFoyer[] = R"(
records CLIENT
  record
    1 = DU
    2 = 000001
    3 = 1
    4 = DUPONT
    6 = Jean
records RUBRIQUE
  record
    1 = 01
    2 = 001
    3 = Immobilier d'usage
  record
    1 = 01
    2 = 003
    3 = Locaux professionnels
  record
    1 = 22
    2 = 001
    3 = Contrat d'assurance-Vie
  record
    1 = 30
    2 = 001
    3 = Liquidités
  record
    1 = 40
    2 = 001
    3 = Prêt amortissable
  record
    1 = 45
    2 = 000
    3 = Dettes diverses
  record
    1 = 45
    2 = 001
    3 = Dette fiscale
)";

// Own-use real estate: a professional good (number 0, written empty), a
// house of the client's and a flat held jointly.
const char kImmobilier[] = R"(
  IWPATRIM 0 1 | ,DU0000011010030000000,80000,80000,Cabinet,Propre,2010
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 1 2 | ,DU0000013010010000000,100000,50000,Appartement,Communauté,2005
)";

struct Rangee {
  std::string descripteur;
  std::vector<std::string> cellules;
};

class AssetsReport : public testing::ReportHarness {
 protected:
  void SetUp() override {
    testing::ReportHarness::SetUp();
    FixeDevise("euros");
    trace.rangee = [this](const std::string& d, const std::vector<std::string>& c) {
      rangees.push_back({d, c});
    };
    trace.element = [this](const std::string& m, const std::string& t) {
      elements.push_back(m + "|" + t);
    };
    trace.graphe = [this](const std::vector<std::string>& script) { scripts.push_back(script); };
    TraceRapportCourante = &trace;
  }
  void TearDown() override {
    TraceRapportCourante = nullptr;
    ReinitialiseDeviseCourante();
    testing::ReportHarness::TearDown();
  }

  void Imprime(const std::string& lignes, const std::string& options = "IMPPAT,1,N,O") {
    Charge(std::string(kFoyer) + "\nrows\n  IWTYPIMP 0 0 | " + options + "\n" + lignes);
    testing::ReportHarness::Imprime<Timp_actif_V2>("IMPPAT");
  }

  // The rows drawn whose descriptor begins with `style` and a "/" (or is it).
  std::vector<Rangee> Rangees(const std::string& style) const {
    std::vector<Rangee> r;
    for (const Rangee& x : rangees)
      if (x.descripteur == style || x.descripteur.rfind(style + "/", 0) == 0) r.push_back(x);
    return r;
  }

  std::vector<Rangee> rangees;
  std::vector<std::string> elements;  // "keyword|text"
  std::vector<std::vector<std::string>> scripts;
  TraceRapport trace;
};

using Cellules = std::vector<std::string>;

TEST_F(AssetsReport, GroupsTheGoodsByFamilyWithEachHoldersShare) {
  Imprime(kImmobilier);
  // The professional good's empty number sorts it first, under its own heading.
  const std::vector<Rangee> titres = Rangees("SST1");
  ASSERT_EQ(titres.size(), 2u);
  EXPECT_EQ(titres[0].cellules[0], "Immobilier d'usage professionnel");
  EXPECT_EQ(titres[1].cellules[0], "Immobilier d'usage privé");

  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[0].cellules,
            (Cellules{"Locaux professionnels : Cabinet", "2010", "Propre", "80 000", "", "", "80 000"}));
  EXPECT_EQ(details[1].cellules,
            (Cellules{"Immobilier d'usage : Maison", "2001", "Propre", "100 000", "", "", "100 000"}));
  EXPECT_EQ(details[2].cellules, (Cellules{"Immobilier d'usage : Appartement", "2005",
                                           "Communauté", "", "", "50 000", "100 000"}));

  const std::vector<Rangee> sousTotaux = Rangees("FSST1");
  ASSERT_EQ(sousTotaux.size(), 2u);
  EXPECT_EQ(sousTotaux[0].cellules, (Cellules{" ", " ", "", "80 000", "", "", "80 000"}));
  EXPECT_EQ(sousTotaux[1].cellules, (Cellules{" ", " ", "", "100 000", "", "50 000", "200 000"}));

  // The total's second cell adds the shares (230 000), not the goods' values
  // (280 000).
  const std::vector<Rangee> total = Rangees("FMG");
  ASSERT_EQ(total.size(), 1u);
  EXPECT_EQ(total[0].cellules,
            (Cellules{"Total de l'actif  ", "", "", "180 000", "", "50 000", "230 000"}));

  // The order of the steps: a group's subtotal before the next heading, the
  // total after the last subtotal.
  std::vector<std::string> ordre;
  for (const Rangee& r : rangees) {
    const std::string style = r.descripteur.substr(0, r.descripteur.find('/'));
    if (style == "SST1" || style == "L1" || style == "FSST1" || style == "FMG") ordre.push_back(style);
  }
  EXPECT_EQ(ordre, (std::vector<std::string>{"SST1", "L1", "FSST1", "SST1", "L1", "L1", "FSST1",
                                             "FMG"}));
}

TEST_F(AssetsReport, DetailLabelsFollowTheRubric) {
  Imprime(R"(
  IWPATRIM 5 1 | ,DU0000012220010000000,30000,30000,Contrat A,Propre,2015
  IWPATRIM 7 1 | ,DU0000011300010000000,2000,2000,Livret,Propre,2019
  IWPATRIM 9 1 | ,DU0000011990990000000,500,500,Inconnu,Propre,2020
)");
  const std::vector<Rangee> titres = Rangees("SST1");
  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(titres.size(), 3u);
  ASSERT_EQ(details.size(), 3u);
  const struct {
    const char* titre;
    const char* designation;
  } attendus[] = {
      {"Assurance-vie", "Assurance-Vie : Contrat A"},
      {"Liquidités", "Liquidités : Livret"},
      // A rubric the file does not hold: no label, and no bare colon either.
      {"", "Inconnu"},
  };
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(titres[i].cellules[0], attendus[i].titre) << i;
    EXPECT_EQ(details[i].cellules[0], attendus[i].designation) << i;
  }
  // The partner's share goes to the partner's column.
  EXPECT_EQ(details[0].cellules[4], "30 000");
  EXPECT_EQ(details[0].cellules[3], "");
}

TEST_F(AssetsReport, AHolderOutsideTheHouseholdCountsOnlyTheGoodsValue) {
  Imprime(R"(
  IWPATRIM 7 1 | ,DU0000011300010000000,2000,2000,Livret,Propre,2019
  IWPATRIM 7 2 | ,DU0000014300010000000,3000,3000,Compte,Propre,2019
)");
  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 2u);
  // Not the previous row's shares carried over.
  EXPECT_EQ(details[1].cellules, (Cellules{"Liquidités : Compte", "2019", "Propre", "", "", "", "3 000"}));
  EXPECT_EQ(Rangees("FSST1")[0].cellules, (Cellules{" ", " ", "", "2 000", "", "", "5 000"}));
}

TEST_F(AssetsReport, SumsStayExactAboveSinglePrecision) {
  Imprime(R"(
  IWPATRIM 7 1 | ,DU0000011300010000000,16777216,16777216,A,Propre,2019
  IWPATRIM 7 2 | ,DU0000011300010000000,1,1,B,Propre,2019
)");
  EXPECT_EQ(Rangees("FMG")[0].cellules[6], "16 777 217");
  EXPECT_EQ(Rangees("FSST1")[0].cellules[6], "16 777 217");
}

TEST_F(AssetsReport, TheOkapiWealthCoEditionMovesTheValueFirstAndClosesGroupsOnEightColumns) {
  CodeEdition = "OKAPIWEALTHCO";
  TitreProduit = "KORVANE IV";
  ASSERT_TRUE(EstEditionOkapiWealthCo());
  Imprime(kImmobilier);
  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 3u);
  EXPECT_EQ(details[2].cellules,
            (Cellules{"Appartement", "2005", "Communauté", "100 000", "", "", "50 000"}));
  const std::vector<Rangee> sousTotaux = Rangees("(L)(G100)(TGC#RTF_BLEU#9)(1BH)(RTF_BLANC)");
  ASSERT_EQ(sousTotaux.size(), 2u);
  EXPECT_EQ(sousTotaux[1].cellules, (Cellules{"Total Immobilier d'usage privé", "200 000", " ", "",
                                              "", "100 000", "", "50 000"}));
  EXPECT_EQ(Rangees("FMG")[0].cellules,
            (Cellules{"Total de l'actif  ", "", "", "230 000", "180 000", "", "50 000"}));
}

TEST_F(AssetsReport, OutlineAndDividerFollowTheFlags) {
  const struct {
    const char* options;
    std::vector<std::string> signets;
    bool table;
  } cas[] = {
      {"IMPPAT,1,O,O", {"IMP_Le patrimoine ", "Entête de chapitre;IMPPAT;1", "Actif;IMPPAT;2"}, true},
      {"IMPPAT,1,N,O", {"IMP_Le patrimoine ", "Actif;IMPPAT;2"}, true},
      {"IMPPAT,1,N,N", {}, false},
  };
  Imprime(kImmobilier);
  for (const auto& c : cas) {
    signets.clear();
    rangees.clear();
    // The wizard hands the chosen flags over; they replace the job's row.
    testing::ReportHarness::Imprime<Timp_actif_V2>("IMPPAT", c.options);
    EXPECT_EQ(signets, c.signets) << c.options;
    EXPECT_EQ(!Rangees("FMG").empty(), c.table) << c.options;
  }
}

TEST_F(AssetsReport, OwnUseRealEstateOfAnotherKindStartsAGroupUnderTheSameNumber) {
  Imprime(R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 1 2 | ,DU0000011010030000000,80000,80000,Cabinet,Propre,2010
  IWPATRIM 1 3 | ,DU0000011010010000000,60000,60000,Studio,Propre,2012
  IWPATRIM 7 1 | ,DU0000011300010000000,2000,2000,Livret,Propre,2019
)");
  std::vector<std::string> titres;
  for (const Rangee& r : Rangees("SST1")) titres.push_back(r.cellules[0]);
  EXPECT_EQ(titres, (std::vector<std::string>{"Immobilier d'usage privé",
                                              "Immobilier d'usage professionnel",
                                              "Immobilier d'usage privé", "Liquidités"}));
  std::vector<std::string> sommes;
  for (const Rangee& r : Rangees("FSST1")) sommes.push_back(r.cellules[6]);
  EXPECT_EQ(sommes, (std::vector<std::string>{"100 000", "80 000", "60 000", "2 000"}));
}

TEST_F(AssetsReport, LiabilitiesGroupByKindOfLoanWithTheCapitalDueByEachHolder) {
  Imprime(R"(
  IWPASSIF 1 1 | ,DU0000011400010000000,,40000,Prêt cabinet,20300101
  IWPASSIF 2 1 | ,DU0000013400010000000,,120000,Prêt maison,20400101
  IWPASSIF 2 2 | ,DU0000012400010000000,,10000,Prêt travaux,20280101
  IWPASSIF 7 1 | ,DU0000011450010000000,,3000,Impôt 2024,20250915
)",
          "IMPPAT,1,N,N,O");
  const std::vector<Rangee> titres = Rangees("SST1");
  ASSERT_EQ(titres.size(), 3u);
  EXPECT_EQ(titres[0].cellules[0], "Emprunts sur l'immobilier d'usage professionnel");
  EXPECT_EQ(titres[1].cellules[0], "Emprunts sur l'immobilier d'usage privé");
  // Past the five kinds of loan, the rubric's family names the group.
  EXPECT_EQ(titres[2].cellules[0], "Dettes diverses");

  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 4u);
  EXPECT_EQ(details[1].cellules,
            (Cellules{"Prêt amortissable : Prêt maison", "20400101", "", "", "120 000"}));
  EXPECT_EQ(details[2].cellules,
            (Cellules{"Prêt amortissable : Prêt travaux", "20280101", "", "10 000", ""}));

  std::vector<Cellules> sousTotaux;
  for (const Rangee& r : Rangees("FSST1")) sousTotaux.push_back(r.cellules);
  EXPECT_EQ(sousTotaux, (std::vector<Cellules>{{"", "", "40 000", "", ""},
                                               {"", "", "", "10 000", "120 000"},
                                               {"", "", "3 000", "", ""}}));
  // The overall capital due stands in the due-date column.
  EXPECT_EQ(Rangees("FMG")[0].cellules,
            (Cellules{"Total du passif", "", "43 000", "10 000", "120 000"}));
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Le patrimoine ", "Passif;IMPPAT;3"}));
  // Only the chosen chapter: no asset table.
  EXPECT_TRUE(Rangees("FMG/80,19,13,19,19,19,19/g,c,c,d,d,d,d").empty());
}

// The page as drawn, with the divider. Checked by hand against the rows: the
// divider names the report and the one chosen section; the table's headings
// come in row order (professional first), each detail line carries the
// rubric label and designation, the date and mode, the share under its
// holder's column and the good's value at the right; the subtotals are
// 80 000 and 100 000 / 50 000 / 200 000, the total 230 000 with 180 000 and
// 50 000; the currency line closes the table.
TEST_F(AssetsReport, PageGolden) {
  Imprime(kImmobilier, "IMPPAT,1,O,O");
  testing::CompareAvecGolden("tests/reports/current/wealth_review/golden/assets.pages.txt",
                             Pages());
}

TEST_F(AssetsReport, NoAssetRowDrawsNoTable) {
  Imprime("");
  EXPECT_TRUE(rangees.empty());
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Le patrimoine ", "Actif;IMPPAT;2"}));
  EXPECT_EQ(Pages().find("Montants exprimés"), std::string::npos);
}

// The off-balance items' holders in dossier DU<numero> (the records of a
// table's earlier cases stay in the database): the partner's record with its
// designation, a joint record under a given regime and status.
std::string FoyerHorsBilan(const std::string& numero, const char* regime, const char* statut) {
  return "records CLIENT\n  record\n    1 = DU\n    2 = " + numero +
         "\n    3 = 2\n    4 = DUPONT\n    67 = Mme DUPONT\n  record\n    1 = DU\n    2 = " +
         numero + "\n    3 = 3\n    13 = " + statut + "\n    23 = " + regime + "\n";
}

// The off-balance items of dossier DU<numero>: the partner's, then a joint one.
std::string LignesHorsBilan(const std::string& numero) {
  return "rows\n  IWPATHB 1 1 | ,DU" + numero + "2500010000000,15000,,Prêt de Paul\n" +
         "  IWPATHB 1 2 | ,DU" + numero + "3500010000000,30000,,Bail commercial\n";
}

const char kRubriquesHorsBilan[] = R"(
records RUBRIQUE
  record
    1 = 50
    2 = 000
    3 = Engagements donnés
  record
    1 = 50
    2 = 001
    3 = Caution
)";

TEST_F(AssetsReport, OffBalanceItemsNameTheirBeneficiary) {
  const struct {
    const char* numero;
    const char* regime;
    const char* statut;
    const char* commun;
  } cas[] = {
      {"100001", "30005", "M", "Indivision"},
      {"100002", "30001", "P", "Indivision"},
      {"100003", "30001", "M", "Commun    "},
  };
  Charge(kRubriquesHorsBilan);
  for (const auto& c : cas) {
    SCOPED_TRACE(std::string(c.regime) + c.statut);
    Recommence();
    rangees.clear();
    elements.clear();
    Imprime(FoyerHorsBilan(c.numero, c.regime, c.statut) + LignesHorsBilan(c.numero),
            "IMPPAT,1,N,N,N,O");
    EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Le patrimoine ", "Eléments hors bilan;IMPPAT;4"}));
    // The reader sees the chapter's name with its capital É, on the page and
    // in the PDF outline.
    EXPECT_NE(Pages().find(Cp1252ToUtf8("Éléments hors bilan")), std::string::npos);
    EXPECT_EQ(Pages().find(Cp1252ToUtf8("Eléments hors bilan")), std::string::npos);
    std::vector<std::string> plan;
    for (const auto& e : canevas.Outline()) plan.push_back(e.title);
    EXPECT_EQ(plan, (std::vector<std::string>{"Le patrimoine", "Éléments hors bilan"}));
    const std::vector<Rangee> titres = Rangees("SST1");
    ASSERT_EQ(titres.size(), 1u);
    EXPECT_EQ(titres[0].cellules[0], "Engagements donnés");
    std::vector<Cellules> details;
    for (const Rangee& r : Rangees("L1")) details.push_back(r.cellules);
    // The partner's designation loses its blanks.
    EXPECT_EQ(details, (std::vector<Cellules>{{"Caution : Prêt de Paul", "15 000", "MmeDUPONT"},
                                              {"Caution : Bail commercial", "30 000", c.commun}}));
    EXPECT_EQ(Rangees("FSST1")[0].cellules, (Cellules{"", "45 000", ""}));
    EXPECT_EQ(Rangees("FMG")[0].cellules, (Cellules{"Total", "45 000", ""}));
    EXPECT_NE(std::find(elements.begin(), elements.end(), "MONTANT|140"), elements.end());
  }
}

TEST_F(AssetsReport, AJointItemWithoutItsJointRecordHasNoBeneficiary) {
  // No "3" record: the previous row's beneficiary does not carry over.
  Imprime(std::string(kRubriquesHorsBilan) +
              "records CLIENT\n  record\n    1 = DU\n    2 = 000001\n    3 = 2\n"
              "    67 = Mme DUPONT\n" + LignesHorsBilan("000001"),
          "IMPPAT,1,N,N,N,O");
  const std::vector<Rangee> details = Rangees("L1");
  ASSERT_EQ(details.size(), 2u);
  EXPECT_EQ(details[0].cellules[2], "MmeDUPONT");
  EXPECT_EQ(details[1].cellules[2], "");
}

TEST_F(AssetsReport, TheOffBalanceParagraphFollowsTheTableOrItsOwnPage) {
  const struct {
    int lignes;
    bool pageSuivante;
  } cas[] = {{0, false}, {2, false}, {24, true}};
  Charge(std::string(kRubriquesHorsBilan) + FoyerHorsBilan("000001", "30001", "M"));
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    Recommence();
    rangees.clear();
    std::string lignes;
    for (int i = 1; i <= c.lignes; ++i)
      lignes += "  IWPATHB 1 " + std::to_string(i) + " | ,DU0000012500010000000,1000,,Caution " +
                std::to_string(i) + "\n";
    Imprime("rows\n" + lignes, "IMPPAT,1,N,N,N,O");
    EXPECT_EQ(Rangees("FMG").empty(), c.lignes == 0);
    const std::string pages = Pages();
    const size_t paragraphe = pages.find("| Les garanties personnelles (cautions");
    ASSERT_NE(paragraphe, std::string::npos) << pages;
    const size_t suite = pages.find("hors bilan (suite)");
    EXPECT_EQ(suite != std::string::npos, c.pageSuivante) << pages;
    // The paragraph is on the last page drawn.
    EXPECT_EQ(pages.substr(paragraphe - 40).find("== page"), std::string::npos);
    const int pageParagraphe = std::stoi(pages.substr(pages.rfind("\n", paragraphe - 1) + 1));
    EXPECT_EQ(pageParagraphe, c.pageSuivante ? 2 : 1);
  }
}

// A client's house (100 000), a joint flat (50 000 in group 5's cash, as the
// row says), and a tiny joint account of 3.
const char kResume[] = R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 5 1 | ,DU0000013300010000000,50000,50000,Compte,Communauté,2005
  IWPATRIM 5 2 | ,DU0000013300010000000,3,3,Livret,Communauté,2005
)";

// The value lines of a script, in order.
std::vector<std::string> LignesDebutant(const std::vector<std::string>& script, const char* debut) {
  std::vector<std::string> r;
  for (const std::string& l : script)
    if (l.rfind(debut, 0) == 0) r.push_back(l);
  return r;
}

TEST_F(AssetsReport, WithoutLiabilitiesTheSynthesisNetsTheAssets) {
  Imprime(kResume, "IMPPAT,1,N,N,N,N,N,O");
  // Below the pie the net chart would run into the footer: it goes on with
  // the chapter on a second page, which repeats its outline entry.
  EXPECT_EQ(signets, (std::vector<std::string>{"IMP_Le patrimoine ", "Synthèse du patrimoine;IMPPAT;6",
                                               "Synthèse du patrimoine;IMPPAT;6"}));
  const std::vector<Rangee> corps = Rangees("STYLE2");
  ASSERT_FALSE(corps.empty());
  EXPECT_EQ(corps[0].cellules, (Cellules{" Immobilier d'usage professionnel", "", "",
                                         " Emprunts/imm. d'usage professionnel", "", ""}));
  // Line 1 is the second body row (first "STYLE1"); line 5 the third "STYLE1".
  const std::vector<Rangee> impairs = Rangees("STYLE1");
  ASSERT_EQ(impairs.size(), 4u);
  EXPECT_EQ(impairs[0].cellules, (Cellules{" Immobilier d'usage privé", "100 000", "66,7 % ",
                                           " Emprunts/imm. d'usage privé", "", ""}));
  EXPECT_EQ(impairs[2].cellules,
            (Cellules{" Liquidités", "50 003", "33,3 % ", " Dettes et engagements", "", ""}));
  const std::vector<Rangee> totaux = Rangees("FMG");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0].cellules, (Cellules{"Total actif", "150 003", "", "Total passif", "", ""}));
  EXPECT_EQ(totaux[1].cellules, (Cellules{"", "", "", " Actif net", "150 003", ""}));

  ASSERT_EQ(scripts.size(), 2u);  // the pie, then the bars
  EXPECT_EQ(LignesDebutant(scripts[0], "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 100000", "#VALEURS=#1 050003"}));
  EXPECT_EQ(LignesDebutant(scripts[0], "#ETIQUETTES="),
            (std::vector<std::string>{"#ETIQUETTES=Imm. usage", "#ETIQUETTES=Liquidités"}));
  EXPECT_EQ(LignesDebutant(scripts[1], "#VALEURS="),
            (std::vector<std::string>{"#VALEURS=#1 150003", "#VALEURS=#2 0", "#VALEURS=#3 0",
                                      "#VALEURS=#4 0", "#VALEURS=#2 0", "#VALEURS=#1 0",
                                      "#VALEURS=#3 0", "#VALEURS=#4 0", "#VALEURS=#3 150003",
                                      "#VALEURS=#1 0", "#VALEURS=#2 0", "#VALEURS=#4 0"}));
  EXPECT_EQ(LignesDebutant(scripts[1], "#ETIQUETTES="),
            (std::vector<std::string>{"#ETIQUETTES=Actif ", "#ETIQUETTES=Passif ",
                                      "#ETIQUETTES=Actif net"}));
  EXPECT_EQ(scripts[1].front(), "INIT=!");
  EXPECT_EQ(scripts[1].back(), "FIN=!");
}

TEST_F(AssetsReport, MoreLiabilitiesThanAssetsGiveANetLiability) {
  Imprime(R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPASSIF 2 1 | ,DU0000011400010000000,,120000,Prêt maison,20400101
)",
          "IMPPAT,1,N,N,N,N,N,O");
  EXPECT_EQ(Rangees("FMG").back().cellules, (Cellules{" Passif net", "20 000", "", "", "", ""}));
  ASSERT_EQ(scripts.size(), 2u);
  EXPECT_EQ(scripts[1][scripts[1].size() - 2], "#ETIQUETTES=Passif net");
  EXPECT_EQ(LignesDebutant(scripts[1], "#VALEURS=#3 ")[2], "#VALEURS=#3 -20000");
}

TEST_F(AssetsReport, NoRowDrawsNoChartAndAnEmptyNet) {
  Imprime("", "IMPPAT,1,N,N,N,N,O,O");
  EXPECT_TRUE(scripts.empty());
  EXPECT_EQ(Rangees("FMG").back().cellules, (Cellules{"", "", "", " Actif net", "", ""}));
}

TEST_F(AssetsReport, ChartValuesGoToThousandsFromFiftyMillion) {
  const struct {
    const char* lignes;
    const char* actif;
  } cas[] = {
      {"  IWPATRIM 4 1 | ,DU0000011200010000000,49999999,49999999,Titres,Propre,2001\n",
       "#VALEURS=#1 49999999"},
      {"  IWPATRIM 4 1 | ,DU0000011200010000000,50000000,50000000,Titres,Propre,2001\n",
       "#VALEURS=#1 50000"},
      // The liabilities alone reach the threshold.
      {"  IWPATRIM 4 1 | ,DU0000011200010000000,60000,60000,Titres,Propre,2001\n"
       "  IWPASSIF 5 1 | ,DU0000011400010000000,,50000000,Prêt,20400101\n",
       "#VALEURS=#1 60"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.lignes);
    Recommence();
    scripts.clear();
    Imprime(c.lignes, "IMPPAT,1,N,N,N,N,N,O");
    ASSERT_EQ(scripts.size(), 2u);
    EXPECT_EQ(LignesDebutant(scripts[1], "#VALEURS=")[0], c.actif);
  }
}

TEST_F(AssetsReport, TheBreakdownShowsEachHoldersShareAndLeavesTinyPercentagesOut) {
  Imprime(kResume, "IMPPAT,1,N,N,N,N,O");
  // Below the table the chart would run into the footer: it goes on with the
  // chapter on a second page, which repeats the outline entry.
  EXPECT_EQ(signets,
            (std::vector<std::string>{"IMP_Le patrimoine ", "Répartition du patrimoine;IMPPAT;5",
                                      "Répartition du patrimoine;IMPPAT;5"}));
  std::vector<Rangee> corps;
  for (const Rangee& r : rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0) corps.push_back(r);
  ASSERT_EQ(corps.size(), 15u);  // lines 0-8 and 10-15
  EXPECT_EQ(corps[1].cellules, (Cellules{"Immobilier d'usage privé", "100 000", "66,7 %", "", "",
                                         "", "", "100 000", "66,7 %"}));
  EXPECT_EQ(corps[5].cellules, (Cellules{"Liquidités", "", "", "", "", "50 003", "33,3 %",
                                         "50 003", "33,3 %"}));
  const std::vector<Rangee> totaux = Rangees("(L)(K0)(RB9C#BLANC#)()(RTF_COULEUR)");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0].cellules, (Cellules{"Total actif", "100 000", "66,7 %", "", "0,0 %",
                                          "50 003", "33,3 %", "150 003", "100,0 %"}));
  // No liability: the joint and total amounts print "0", no percentage.
  EXPECT_EQ(totaux[1].cellules,
            (Cellules{"Total passif", "", "", "", "", "0", "", "0", ""}));

  ASSERT_EQ(scripts.size(), 1u);
  const std::vector<std::string> valeurs = LignesDebutant(scripts[0], "#VALEURS=");
  ASSERT_EQ(valeurs.size(), 27u);
  EXPECT_EQ(valeurs[3], "#VALEURS=#1 100000");
  EXPECT_EQ(valeurs[17], "#VALEURS=#3 50003");
  EXPECT_EQ(LignesDebutant(scripts[0], "#SERIES=")[2], "#SERIES=#3 Indivision");
}

TEST_F(AssetsReport, TinyAmountsKeepTheirPercentageOff) {
  Imprime(R"(
  IWPATRIM 5 1 | ,DU0000011300010000000,3,3,Livret,Propre,2005
  IWPATRIM 6 1 | ,DU0000011300010000000,4,4,Bijou,Propre,2005
)",
          "IMPPAT,1,N,N,N,N,O");
  std::vector<Rangee> corps;
  for (const Rangee& r : rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0) corps.push_back(r);
  ASSERT_EQ(corps.size(), 15u);
  EXPECT_EQ(corps[5].cellules[2], "");        // 3: none
  EXPECT_EQ(corps[6].cellules[2], "57,1 %");  // 4 of 7
}

TEST_F(AssetsReport, RowsOfAFamilyBeyondTheLinesCountOnceOnTheCatchAllLine) {
  std::vector<std::string> anomalies;
  trace.anomalie = [&](const std::string& m) { anomalies.push_back(m); };
  Imprime(R"(
  IWPATRIM 1 1 | ,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM 9 1 | ,DU0000011990010000000,7000,7000,Inconnu,Propre,2001
  IWPASSIF 2 1 | ,DU0000011400010000000,,20000,Prêt,20400101
  IWPASSIF 7 1 | ,DU0000011450010000000,,3000,Impôt,20250915
)",
          "IMPPAT,1,N,N,N,N,O,O");
  // Both chapters report the asset row; only the breakdown the liability
  // (group 7 is a line of its own in the synthesis).
  EXPECT_EQ(anomalies.size(), 3u);
  // Breakdown: "Biens divers" 7 000, "Dettes et engagements" 3 000, and the
  // totals add up the lines.
  const std::vector<Rangee> totaux = Rangees("(L)(K0)(RB9C#BLANC#)()(RTF_COULEUR)");
  ASSERT_EQ(totaux.size(), 2u);
  EXPECT_EQ(totaux[0].cellules[7], "107 000");
  EXPECT_EQ(totaux[1].cellules[7], "23 000");
  std::vector<std::string> divers;
  for (const Rangee& r : rangees)
    if (r.descripteur.rfind("STYLE", 0) == 0 && !r.cellules.empty() &&
        (r.cellules[0] == "Biens divers" || r.cellules[0] == "Dettes et engagements" ||
         r.cellules[0] == " Biens divers"))
      divers.push_back(r.cellules[0] + "=" + r.cellules[r.cellules.size() == 9 ? 7 : 1]);
  EXPECT_EQ(divers, (std::vector<std::string>{"Biens divers=7 000", "Dettes et engagements=3 000",
                                              " Biens divers=7 000"}));
  // Synthesis: group 7 of the liabilities is a line of its own there.
  const std::vector<Rangee> fmg = Rangees("FMG");
  EXPECT_EQ(fmg[fmg.size() - 2].cellules,
            (Cellules{"Total actif", "107 000", "", "Total passif", "23 000", ""}));
}

// Every chapter of the report from one job, made by its print code as the
// wizard makes it.
const char kCompletActif[] = R"(
  IWPATRIM|1|1|,DU0000011010010000000,100000,100000,Maison,Propre,2001
  IWPATRIM|1|2|,DU0000013010010000000,100000,50000,Appartement,Communauté,2005
  IWPATRIM|5|1|,DU0000011300010000000,20000,20000,Livret,Propre,2019
  IWPATRIM|7|1|,DU0000012220010000000,60000,60000,Contrat Avenir,Propre,2012
  IWPASSIF|2|1|,DU0000013400010000000,,120000,Prêt maison,20400101
  IWPATHB|1|1|,DU0000011300010000000,15000,,Caution de Paul
)";

TEST_F(AssetsReport, TheWizardsClassForThePrintCodeDrawsEveryChapter) {
  RegisterWealthReviewReports();
  const struct {
    const char* options;
    int pages;
  } cas[] = {
      {" IMPPAT , 1 , O , O ", 2},  // the divider and the assets
      // The breakdown's chart and the net chart each on a page of their own.
      {"IMPPAT,1,O,O,O,O,O,O", 8},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.options);
    Recommence();
    Charge(std::string(kFoyer) + "\nrows\n  IWTYPIMP 0 0 | " + c.options + "\n" + kCompletActif);
    EXPECT_EQ(ImprimeParCode("IMPPAT"), "Timp_actif_V2");
    int pages = 0;
    for (const auto& page : canevas.Pages()) pages += page.items.empty() ? 0 : 1;
    EXPECT_EQ(pages, c.pages);
  }
  EXPECT_EQ(signets, (std::vector<std::string>{
                         "IMP_Le patrimoine ", "Entête de chapitre;IMPPAT;1", "Actif;IMPPAT;2",
                         "Passif;IMPPAT;3", "Eléments hors bilan;IMPPAT;4",
                         "Répartition du patrimoine;IMPPAT;5", "Répartition du patrimoine;IMPPAT;5",
                         "Synthèse du patrimoine;IMPPAT;6", "Synthèse du patrimoine;IMPPAT;6"}));
  std::string intercalaire;
  for (const std::string& e : elements)
    if (e.rfind("INTERCALAIRE|", 0) == 0) intercalaire = e;
  EXPECT_EQ(intercalaire,
            "INTERCALAIRE|DIVUVA;LE PATRIMOINE;Jean DUPONT;Composition de l'actif;Composition du "
            "passif;Eléments hors bilan;Répartition du patrimoine;Synthèse du patrimoine;");
  EXPECT_EQ(scripts.size(), 3u);  // breakdown, pie, net bars
  const std::string pdf = EcritPdf("assets_report");
  const std::string info = testing::RunCommand("pdfinfo '" + pdf + "' 2>&1");
  EXPECT_NE(info.find("Pages:           8"), std::string::npos) << info;
}

// Under the breakdown table and under the pie there is no room left for the
// next chart: each chart starts a page of its own with its title, so that
// none runs into the footer and no title is left alone above it.
TEST_F(AssetsReport, EveryChartEndsAboveTheFooterUnderItsTitle) {
  Imprime(kCompletActif, "IMPPAT,1,O,O,O,O,O,O");
  EXPECT_EQ(testing::ImagesSurLePied(canevas), std::vector<std::string>{});
  int titres = 0;
  for (const CanvasPage& page : canevas.Pages()) {
    for (const CanvasItem& titre : page.items) {
      if (titre.kind != CanvasItem::Kind::Text ||
          (titre.text != "Répartition de l'actif brut" && titre.text != "Actif net"))
        continue;
      ++titres;
      const bool graphe = std::any_of(page.items.begin(), page.items.end(), [&](const CanvasItem& i) {
        return i.kind == CanvasItem::Kind::Picture && i.y > titre.y;
      });
      EXPECT_TRUE(graphe) << titre.text << " at " << titre.y << " has no chart below it";
    }
  }
  EXPECT_EQ(titres, 3);  // the breakdown's chart, the pie, the net bars
}

}  // namespace
}  // namespace velmora
