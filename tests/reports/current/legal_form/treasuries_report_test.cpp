// The treasuries chapter of the four studies of both layouts: the practice
// table bounded by the study's years, the company tables from their own
// first rows, the comparison with its totals and the chart of its first N
// rows, and what each class changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "reports/current/legal_form/yearly_chapters_fixture.h"

namespace velmora {
namespace test_tresoreries {

struct ClasseTresoreries {
  const char* classe;
  const char* code;
  int champ;
  bool vente;
  int decalage;  // the company's first line after the practice's N
  bool bic;
};
const ClasseTresoreries kClasses[] = {
    {"Timp_Sel_V2", "IMPSELARL", 11, true, 2, false},
    {"Timp_BicV_V2", "IMPBICV", 11, true, 2, true},
    {"Timp_Sel2_V2", "IMPSELARL2", 9, false, 2, false},
    {"Timp_Bic_V2", "IMPBIC", 9, false, 1, true},
    {"Timp_Sel", "IMPSELARL", 11, true, 2, false},
    {"Timp_BicV", "IMPBICV", 11, true, 2, true},
    {"Timp_Sel2", "IMPSELARL2", 9, false, 2, false},
    {"Timp_Bic", "IMPBIC", 9, false, 1, true},
};

std::string Ligne(const char* code, int numero, const std::string& texte) {
  return testing::LigneJob(numero, texte, code);
}

// The job of a study moved in `move` (Jean DUPONT retires in 2022, so 2020
// gives N = 3), its rows dated from 2021: the practice's turnover 100 000,
// the company's 200 000 before the distributions and 300 000 after.
std::string JobTresoreries(const ClasseTresoreries& c, int move = 2020, int annees = 3) {
  std::string j = std::string("  IW_SIMSELEXC 1 0 | ") + (c.vente ? "False,1," : "1,") + "\n" +
                  Ligne("IW_SIMSEL1", 1, "01/07/" + std::to_string(move) + ",");
  for (int i = 0; i < annees; ++i) {
    const std::string an = std::to_string(2021 + i);
    j += Ligne("IW_SIMSEL6A", i + 1, an + ",100 000,60 000,40 000,");
    j += Ligne("IW_SIMSEL6A", annees + c.decalage + i,
               an + ",300 000,250 000,1 000,5 000,10 000,20 000,3 000,1 500,");
    j += Ligne("IW_SIMSEL6D", annees + 2 + i,
               an + ",200 000,150 000,2 000,6 000,11 000,21 000,4 000,2 500,");
    j += Ligne("IW_SIMSEL6B", i, an + ",40000,20000,-20000,");
  }
  // The sale studies' line N + 1 is no row of either table.
  if (c.decalage == 2) j += Ligne("IW_SIMSEL6A", annees + 1, "9999,300 000,");
  j += Ligne("IW_SIMSEL6C", annees, "120 000,60 000,- 60 000,");
  j += Ligne("IW_SIMSEL6E", 1, "15 000,9 000,");
  return j;
}

// The job without the rows of that code.
std::string SansCode(const std::string& job, const std::string& code) {
  std::string r;
  for (size_t p = 0, q; p < job.size(); p = q + 1) {
    q = job.find('\n', p);
    const std::string l = job.substr(p, q - p + 1);
    if (l.find(code + " ") == std::string::npos) r += l;
  }
  return r;
}

class Treasuries : public testing::YearlyChapterHarness {
 protected:
  std::vector<std::string> TotauxDe(const std::string& largeurs) const {
    return Cellules("FMG" + largeurs);
  }
};

TEST_F(Treasuries, EachClassPrintsItsTablesFromTheirOwnLines) {
  for (const ClasseTresoreries& c : kClasses) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, c.champ, JobTresoreries(c));
    EXPECT_NE(Element("Titre").find(";Evolution des trésoreries;DIVUVA"), std::string::npos);
    // The practice: lines 1 to N, alternating.
    EXPECT_EQ(Annees("100 000"), (std::vector<std::string>{"L2|2021", "L1|2022", "L2|2023"}));
    // The company after the distributions: from line N + 1 or N + 2 on.
    const std::vector<std::string> apres = Annees("300 000");
    ASSERT_EQ(apres.size(), 3u);
    EXPECT_EQ(apres.front().substr(apres.front().find('|')), "|2021");
    EXPECT_EQ(Annees("200 000").size(), 3u);
    EXPECT_EQ(Annees("40 000"), (std::vector<std::string>{"L2|2021", "L1|2022", "L2|2023"}));
    EXPECT_EQ(TotauxDe("/16,28,28,28/c,c,c,c").back(), "|120 000|60 000|- 60 000|");
    // The chart: the comparison's three years on two digits.
    EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"21", "22", "23"}));
    EXPECT_EQ(Script(0, "#VALEURS=#1 "), (std::vector<std::string>{"40000", "40000", "40000"}));
    EXPECT_EQ(Script(0, "#VALEURS=#2 "), (std::vector<std::string>{"20000", "20000", "20000"}));
    EXPECT_FALSE(Contient("9999"));
  }
}

// The sale studies say the manager's pay is kept low while the vendor
// credit is repaid only where the budget rows show it: a pay lower in the
// years of a repayment than in every year after the last one. The note under
// the comparison names the repayment only when the company makes one.
TEST_F(Treasuries, TheVendorCreditSentencesFollowTheBudgetRows) {
  struct Cas {
    const char* quoi;
    int remuneration[3], remboursement[3];
    bool minimisee, rembourse;
  };
  const Cas cas[] = {
      {"a low pay while the credit is repaid", {30000, 30000, 50000}, {10000, 10000, 0}, true,
       true},
      {"the same pay every year, nothing repaid", {55000, 55000, 55000}, {0, 0, 0}, false, false},
      {"repaid every year: no year after to compare", {30000, 30000, 30000},
       {10000, 10000, 10000}, false, true},
      {"a pay no lower while repaid", {50000, 50000, 45000}, {10000, 0, 0}, false, true},
  };
  const std::string minimisee = "volontairement minimisée tant que le crédit-vendeur";
  const std::string remboursement = "la rémunération de la gérance et le remboursement du crédit";
  for (const ClasseTresoreries& c : kClasses) {
    if (!c.vente) continue;
    for (const Cas& k : cas) {
      SCOPED_TRACE(std::string(c.classe) + " " + k.quoi);
      std::string job = JobTresoreries(c);
      for (int i = 0; i < 3; ++i)
        job += Ligne("IW_SIMSEL7B", i,
                     std::to_string(2021 + i) + "," + std::to_string(k.remuneration[i]) + ",," +
                         std::to_string(k.remboursement[i]) + ",1 000,40 000,");
      Etude(c.classe, c.code, c.champ, job);
      EXPECT_EQ(Note(minimisee), k.minimisee);
      EXPECT_EQ(Note("trésorerie plus importante pendant la période de remboursement"),
                k.minimisee);
      EXPECT_EQ(Note(remboursement), k.rembourse);
      EXPECT_TRUE(Note("intègre la rémunération de la gérance"));
    }
  }
}

TEST_F(Treasuries, DistributionTotalsComeFromTheirRowOfExactCode) {
  for (const ClasseTresoreries& c : kClasses) {
    SCOPED_TRACE(c.classe);
    Etude(c.classe, c.code, c.champ, JobTresoreries(c));
    std::vector<std::string> totaux;
    for (const auto& l : trace.rangees)
      if (l.descripteur.rfind("FMG", 0) == 0 && l.cellules.size() >= 6) {
        std::string t;
        for (const std::string& x : l.cellules) t += x + "|";
        totaux.push_back(t);
      }
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0], c.vente ? "| | | |15 000| | | |9 000|" : "| | | | |15 000|");
    // Without their rows the totals cells stay empty; a row of the next code
    // is not taken for them.
    const std::string sans = SansCode(SansCode(JobTresoreries(c), "IW_SIMSEL6C"), "IW_SIMSEL6E");
    Etude(c.classe, c.code, c.champ, sans + Ligne("IW_SIMSEL6F", 1, "1,2,3,4,5,6,7,8,9,"));
    for (const auto& l : trace.rangees) {
      if (l.descripteur.rfind("FMG", 0) != 0) continue;
      for (const std::string& x : l.cellules) EXPECT_TRUE(x == "" || x == " ") << x;
    }
  }
}

TEST_F(Treasuries, ChartStopsAtTheLastComparisonRowAndTakesNoYearFromN) {
  const ClasseTresoreries& c = kClasses[0];
  // N = 5 but three comparison rows: three points, none from the totals row.
  Etude(c.classe, c.code, c.champ, JobTresoreries(c, 2018, 3));
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"21", "22", "23"}));
  // N = 2: the first two rows.
  Etude(c.classe, c.code, c.champ, JobTresoreries(c, 2021, 3));
  EXPECT_EQ(Script(0, "#ETIQUETTES="), (std::vector<std::string>{"21", "22"}));
  // No comparison row: no table, no chart, the notes still print.
  Etude(c.classe, c.code, c.champ, SansCode(JobTresoreries(c), "IW_SIMSEL6B"));
  EXPECT_TRUE(trace.scripts.empty());
  EXPECT_TRUE(Annees("40000").empty());
  EXPECT_TRUE(Note("L'écart de trésorerie très important"));
}

TEST_F(Treasuries, SeriesColoursAndLegendsOfEachStudy) {
  std::vector<std::vector<std::string>> couleurs;
  for (const ClasseTresoreries& c : kClasses) {
    Etude(c.classe, c.code, c.champ, JobTresoreries(c));
    couleurs.push_back(Script(0, "#COULEURS="));
    ASSERT_EQ(couleurs.back().size(), 2u) << c.classe;
  }
  // The BIC contribution studies draw the practice in the colour the others
  // give the company, and the reverse.
  const std::string pratique = couleurs[0][0].substr(3), societe = couleurs[0][1].substr(3);
  EXPECT_NE(pratique, societe);
  for (size_t i = 0; i < couleurs.size(); ++i) {
    SCOPED_TRACE(kClasses[i].classe);
    const bool inverse = kClasses[i].bic && !kClasses[i].vente;
    EXPECT_EQ(couleurs[i][0], "#1 " + (inverse ? societe : pratique));
    EXPECT_EQ(couleurs[i][1], "#2 " + (inverse ? pratique : societe));
  }
}

TEST_F(Treasuries, CompanyRowStylesOfEachClassAndEdition) {
  struct Cas {
    const char* classe;
    const char* code;
    int champ;
    const char* edition;
    bool alterne;        // the table before the distributions alternates its rows
    const char* impair;  // its first row's first group
    bool bandes;
  } cas[] = {
      {"Timp_Sel_V2", "IMPSELARL", 11, "", false, "(L)(B0)(R9)()(RTF_NOIR)", true},
      {"Timp_BicV_V2", "IMPBICV", 11, "", true, "(L)(G94)(T8)()(RTF_NOIR)", true},
      {"Timp_Sel2_V2", "IMPSELARL2", 9, "", false, "(L)(B0)(R9)()(RTF_NOIR)", true},
      {"Timp_Bic_V2", "IMPBIC", 9, "", true, "(L)(G94)(T8)()(RTF_NOIR)", true},
      {"Timp_Sel", "IMPSELARL", 11, "", true, "(L)(G94)(T8)()(RTF_NOIR)", false},
      {"Timp_Sel", "IMPSELARL", 11, "TALMO", false, "(L)(B0)(R9)()(RTF_NOIR)", true},
      {"Timp_Sel2", "IMPSELARL2", 9, "TALMO", false, "(L)(B0)(R9)()(RTF_NOIR)", true},
      {"Timp_BicV", "IMPBICV", 11, "TALMO", true, "(L)(G94)(T8)()(RTF_NOIR)", true},
      {"Timp_Bic", "IMPBIC", 9, "", true, "(L)(G94)(T8)()(RTF_NOIR)", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.edition);
    CodeEdition = c.edition;
    const ClasseTresoreries* k =
        std::find_if(std::begin(kClasses), std::end(kClasses),
                     [&](const auto& x) { return c.classe == std::string(x.classe); });
    Etude(c.classe, c.code, c.champ, JobTresoreries(*k));
    std::vector<std::string> avant;
    for (const auto& l : trace.rangees)
      if (l.cellules.size() > 1 && l.cellules[1] == "200 000") avant.push_back(l.descripteur);
    ASSERT_EQ(avant.size(), 3u);
    EXPECT_EQ(avant[0].rfind(c.impair, 0), 0u) << avant[0];
    EXPECT_EQ(avant[0] != avant[1], c.alterne);
    EXPECT_EQ(avant[0], avant[2]);
    const std::vector<std::string> d = Descripteurs();
    EXPECT_EQ(std::count(d.begin(), d.end(), "TBGC"), c.bandes ? 4 : 0);
  }
}

TEST_F(Treasuries, LowTextBreaksThePageWithTheTitleCarriedOver) {
  const ClasseTresoreries& c = kClasses[0];
  // 20 practice years end the page low: the company's table starts on the
  // next page under the chapter's title.
  Etude(c.classe, c.code, c.champ, JobTresoreries(c, 2003, 20));
  EXPECT_EQ(Annees("100 000").size(), 20u);
  EXPECT_TRUE(Contient("(suite)"));
  const std::string pages = Pages();
  EXPECT_LT(pages.find("== page 2"),
            pages.find(Cp1252ToUtf8("Evolution de la trésorerie en SELARL")));
}

}  // namespace test_tresoreries
}  // namespace velmora
