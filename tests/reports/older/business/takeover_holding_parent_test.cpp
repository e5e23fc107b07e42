// The older study of the takeover through a holding under the
// parent-subsidiary regime: the class the wizard picks in the older layout
// and its chapters, the buyers' table and its totals from the summary row,
// the holding's and the treasury's tables from the first numbered year, the
// closing paragraphs each on a new page past 270 mm, and a study of
// GARNIER's from its producer's rows against its golden. The golden was read
// against the record before it was accepted: Lucie 60 % and Paul 40 % of
// 150 000 of equity, the summary's totals 100 and 150 000, a loan of 250 000 at
// 3.5 % over 7 years, a participation of 400 000 on both sides of the
// balance sheet, dividends of 80 000 a year less the annuity of 40 886.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/older/business/takeover_holding_parent.h"
#include "reports/older/business/takeover_older_fixture.h"
#include "simulations/business/takeover_holding_subsidiary.h"

namespace velmora {
namespace {

const char kGoldenReprH2Ancien[] = "tests/reports/older/business/golden/";

// Two buyers; the summary's cells 11 and 12 hold other figures than their
// sums. The holding's row with a blank second number is not a year.
std::vector<std::string> LignesReprH2Ancien(int annees = 2, bool resume = true) {
  std::vector<std::string> l = {
      "IWTYPIMP|||IMPSIMH2,1,O,O,O,O",
      "IW_SIMREPR|00001|00001|Lucie GARNIER,60.0000 %,150 000   ",
      "IW_SIMREPR|00001|00002|Paul GARNIER,40.0000 %,100 000   ",
      "IW_SIMREPR|00002||21 000,250 000",
      "IW_SIMREPR|00002|00001|  Année 1,8 750,46 633,55 383,203 367",
      "IW_SIMREPR|00002|00002|  Année 2,7 118,48 265,55 383,155 102",
      "IW_SIMREPR|00003||An 0,999 111,999 112,999 113,999 114,999 115,0,999 116,999 117,"
      "999 118,999 119,0"};
  if (resume)
    l.push_back(
        "IW_SIMREPR|00001||500 000,80 000,2.00 %,900 000,60 000,250 000,500 000,250 000,5,"
        "3.50 %,12 500,99 999,500 000");
  for (int a = 1; a <= annees; ++a) {
    char n[16];
    std::snprintf(n, sizeof n, "%05d", a);
    l.push_back(std::string("IW_SIMREPR|00003|") + n + "|An " + std::to_string(a) + ",76 0" +
                std::to_string(a % 10) + "0,3 800,8 750,-12 550,-12 550,0,76 000,55 383,20 617," +
                "20 617,0");
  }
  return l;
}

class OlderTakeoverHoldingParent : public testing::RepriseAncienneEssai {
 protected:
  std::string Lance(const std::vector<std::string>& lignes) {
    return LanceDumpAncienne("IMPSIMH2", lignes);
  }
  std::vector<std::vector<std::string>> Cellules(const std::string& style) const {
    std::vector<std::vector<std::string>> r;
    for (const auto& x : trace.RangeesDeStyle(style)) r.push_back(x.cellules);
    return r;
  }
  // The page and height of the first line drawn holding `texte`, and of the
  // body's line drawn just before it; {0, 0} when none.
  struct PlaceH2 {
    int page = 0;
    double y = 0;
  };
  std::pair<PlaceH2, PlaceH2> Place(const std::string& texte) const {
    std::istringstream in(Pages());
    const std::string cherche = Cp1252ToUtf8(texte);
    PlaceH2 avant, ici;
    for (std::string l; std::getline(in, l);) {
      if (l.rfind("== page ", 0) == 0) continue;
      std::istringstream champs(l);
      PlaceH2 p;
      double x = 0;
      champs >> p.page >> x >> p.y;
      if (l.find(cherche) != std::string::npos) return {avant, p};
      // The page's header, title and footer are not the text before it.
      if (p.y >= 40 && p.y <= 275) avant = p;
    }
    return {};
  }
};

TEST_F(OlderTakeoverHoldingParent, TheWizardPicksTheOlderClassAndItsFieldsChooseTheChapters) {
  EXPECT_EQ(Lance(LignesReprH2Ancien()), "Timp_ReprH2");
  EXPECT_EQ(Entrees(), (std::vector<std::string>{
                           "IMP_Simulation : Reprise", "Page de garde;IMPSIMH2;1",
                           "Informations générales;IMPSIMH2;5", "Compte de résultat;IMPSIMH2;4",
                           "Trésorerie du holding;IMPSIMH2;5"}));
  std::vector<std::string> lignes = LignesReprH2Ancien();
  lignes[0] = "IWTYPIMP|||IMPSIMH2,1,,N,N,O";
  Lance(lignes);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"IMP_Simulation : Reprise",
                                                 "Page de garde;IMPSIMH2;1",
                                                 "Trésorerie du holding;IMPSIMH2;5"}));
}

TEST_F(OlderTakeoverHoldingParent, TheHoldingTablesStartFromTheFirstNumberedYear) {
  Lance(LignesReprH2Ancien());
  const std::string wh = "/16,16,2,16,16,16,16/c,c,c,c,c,c,c";
  const std::string h =
      "(T)(G90)(AG7),(T)(G90)(AG7),(T)(G100)(AG7),(T)(G90)(AG7),(T)(G90)(AG7),(T)(G90)(AG7),(T)("
      "G90)(AG7)";
  EXPECT_EQ(Cellules(h + wh),
            (std::vector<std::vector<std::string>>{
                {"Année", "Dividendes", "", "Quote-part", "Intérêts", "Déficit /", "Cumul"},
                {"", "nets reçus", "", "frais-charges", "emprunt", "", "Bénéfice"}}));
  // Two years in each table, counted from 1; the unnumbered row nowhere.
  EXPECT_FALSE(Ecrit("999 1"));
  bool holding = false;
  for (const auto& r : trace.rangees)
    if (r.descripteur.rfind("(L)(G94)(T8)()(RTF_NOIR),(L)(G94)", 0) == 0 &&
        r.cellules[0].rfind("Année", 0) == 0) {
      EXPECT_EQ(r.cellules, (std::vector<std::string>{"Année 1", "76 010", "", "3 800", "8 750",
                                                      "-12 550", "-12 550"}));
      holding = true;
    }
  EXPECT_TRUE(holding);
  EXPECT_EQ(Cellules("L2/20,20,20,20,20/c,c,c,c,c"),
            (std::vector<std::vector<std::string>>{
                {"Année 1", "76 000", "55 383", "20 617", "20 617"}}));
  EXPECT_EQ(Cellules("L1/20,20,20,20,20/c,c,c,c,c").size(), 1u);
  // The loan's schedule takes its totals row; its Talmo closing band is for
  // that edition only.
  EXPECT_EQ(Cellules("FMG/15,15,16,15,15/c,c,c,c,c"),
            (std::vector<std::vector<std::string>>{{"", "21 000", "250 000"}}));
  EXPECT_TRUE(Cellules("EFHC/15,15,16,15,15/c,c,c,c,c").empty());
  const std::string edition = CodeEdition;
  CodeEdition = "TALMO";
  Lance(LignesReprH2Ancien());
  CodeEdition = edition;
  EXPECT_EQ(Cellules("EFHC/15,15,16,15,15/c,c,c,c,c").size(), 1u);
}

TEST_F(OlderTakeoverHoldingParent, TheBuyersTotalsComeFromTheSummaryRow) {
  const struct {
    bool resume;
    const char* soulte;  // a balancing payment does not hide the buyers here
    std::vector<std::string> totaux;
  } cas[] = {{true, nullptr, {" ", "12 500", "99 999"}},
             {true, "IW_SOULTE|00001||O,", {" ", "12 500", "99 999"}},
             {false, nullptr, {" ", "", ""}}};
  for (const auto& c : cas) {
    // Without the summary the search lands on the first buyer's row, which
    // holds no totals.
    SCOPED_TRACE(c.resume ? (c.soulte ? "summary, balancing payment" : "summary") : "none");
    std::vector<std::string> lignes = LignesReprH2Ancien(2, c.resume);
    if (c.soulte) lignes.push_back(c.soulte);
    Lance(lignes);
    EXPECT_TRUE(Ecrit("LES REPRENEURS"));
    EXPECT_EQ(Cellules("FMG/20,20,20/c,c,c"), (std::vector<std::vector<std::string>>{c.totaux}));
    EXPECT_EQ(Cellules("L1/20,20,20/c,c,c"),
              (std::vector<std::vector<std::string>>{{"Lucie GARNIER", "60,0000 %", "150 000"}}));
  }
}

TEST_F(OlderTakeoverHoldingParent, EachClosingParagraphPast270mmStartsANewPage) {
  const char* debuts[] = {"La société cible, après avoir acquitté",
                          "L'article 216 du CGI prévoit cependant",
                          "Aussi longtemps que les frais financiers"};
  std::set<int> coupes;
  for (int annees = 1; annees <= 40; ++annees) {
    SCOPED_TRACE(annees);
    Lance(LignesReprH2Ancien(annees));
    for (int k = 0; k < 3; ++k) {
      const auto [avant, ici] = Place(debuts[k]);
      ASSERT_GT(ici.page, 0) << debuts[k];
      if (ici.page == avant.page) {
        // Left on its page: it started above the threshold.
        EXPECT_LE(ici.y, 276.0) << debuts[k];
      } else {
        // Moved: the text before it ended near the foot of its page (past
        // the threshold, or too low for the lines before the paragraph and
        // the whole paragraph to fit).
        EXPECT_GT(avant.y, 240.0) << debuts[k];
        coupes.insert(k);
      }
    }
  }
  EXPECT_EQ(coupes, (std::set<int>{0, 1, 2}));
}

// A study of GARNIER's under the parent-subsidiary regime beside her sample
// studies, from its producer's own rows.
class OlderTakeoverHoldingParentSample : public testing::RepriseAncienneEchantillon {};

TEST_F(OlderTakeoverHoldingParentSample, GarnierAgainstItsGolden) {
  CodeDossierCourant = "010000051";
  Charge(
      "records PRODUITS\n  record\n    1 = REPREN\n    3 = 010000051\n    4 = 002\n    13 = E\n"
      "    @856 = text(40): GARNIER Lucie\n    @897 = text(40): GARNIER Paul\n"
      "    @2804 = single: 250000\n    @2852 = single: 3.5\n    @2926 = int16: 7\n"
      "    @3026 = single: 150000\n    @3030 = single: 80000\n    @3034 = single: 400000\n"
      "    @3038 = single: 400000\n    @3042 = single: 1200000\n    @3086 = single: 60\n"
      "    @3090 = single: 40\n"
      "    @3126 = text(60): Reprise SARL Quincaillerie du Centre (holding)\n");
  PrepareImpSimH2("REPREN          010000051002", testing::kCleRapport);
  // Printed as the wizard prints it with the older layout chosen.
  EXPECT_EQ(ImprimeParCode("IMPSIMH2", "", testing::Famille::Ancienne), "Timp_ReprH2");
  const std::string pages = Pages();
  for (const char* t : {"Paul", "250 000", "3,50 %", "TRESORERIE DU HOLDING", "Bénéfice"})
    EXPECT_NE(pages.find(Cp1252ToUtf8(t)), std::string::npos) << t;
  testing::CompareAvecGolden(std::string(kGoldenReprH2Ancien) +
                                 "older_garnier_takeover_holding_parent.pages.txt",
                             pages);
  EcritPdf("business_older_garnier_takeover_holding_parent");
}

}  // namespace
}  // namespace velmora
