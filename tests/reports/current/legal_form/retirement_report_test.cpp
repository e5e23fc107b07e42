// The retirement chapter of the four change-of-legal-form studies of both
// layouts: net pensions, totals and gaps, the detail of the first three
// schemes, the note on a lower company pension, the contributions and the
// saving with their page breaks, and what each class changes.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/settings/edition.h"
#include "platform/text_encoding.h"
#include "reports/current/legal_form/legal_form_fixture.h"

namespace velmora {
namespace {

// Names one study class by the four values the tests vary. `classe`, `code` and `champ` go
// straight to the harness's `Etude`; `code` also appears in the expected bookmark, and `lignes` is
// extended by one letter to form the row codes of each block of producer rows.
struct ClasseRetraite {
  const char* classe;
  const char* code;
  // In the eight constants below this value goes with the row stem: 15 with "IW_SIMSEL14" for the
  // sale studies, 12 with "IW_SIMSEL11" for the contribution studies.
  int champ;
  const char* lignes;  // the row codes' stem: "IW_SIMSEL14" or "IW_SIMSEL11"
};
// The `_V2` classes belong to the current layout, the others to the older one. Both layouts share
// the codes and row stems, so a sale study of either is fed identical rows and only `classe` tells
// them apart.
const ClasseRetraite kVenteBncActuelle = {"Timp_Sel_V2", "IMPSELARL", 15, "IW_SIMSEL14"};
const ClasseRetraite kApportBncActuelle = {"Timp_Sel2_V2", "IMPSELARL2", 12, "IW_SIMSEL11"};
const ClasseRetraite kApportBicActuelle = {"Timp_Bic_V2", "IMPBIC", 12, "IW_SIMSEL11"};
const ClasseRetraite kVenteBicActuelle = {"Timp_BicV_V2", "IMPBICV", 15, "IW_SIMSEL14"};
const ClasseRetraite kVenteBncAncienne = {"Timp_Sel", "IMPSELARL", 15, "IW_SIMSEL14"};
const ClasseRetraite kApportBncAncienne = {"Timp_Sel2", "IMPSELARL2", 12, "IW_SIMSEL11"};
const ClasseRetraite kApportBicAncienne = {"Timp_Bic", "IMPBIC", 12, "IW_SIMSEL11"};
const ClasseRetraite kVenteBicAncienne = {"Timp_BicV", "IMPBICV", 15, "IW_SIMSEL14"};
// For expectations that hold whatever the class. The elements are copies, but they only hold
// pointers to string literals, so nothing is owned or freed.
const ClasseRetraite kToutes[] = {kVenteBncActuelle, kApportBncActuelle, kApportBicActuelle,
                                  kVenteBicActuelle, kVenteBncAncienne, kApportBncAncienne,
                                  kApportBicAncienne, kVenteBicAncienne};

// The scheme rows, numbered from 0 as the producers write them.
std::string Regimes(const ClasseRetraite& c, const std::vector<std::string>& lignes) {
  std::string t;
  // Suffix "A" marks scheme rows. The index is the row number, so the order of `lignes` decides
  // which row is first, second or third. The temporary string behind `c_str()` lives until the end
  // of the full expression, long enough for the call.
  for (size_t i = 0; i < lignes.size(); ++i)
    t += testing::LigneJob(static_cast<int>(i), lignes[i], (std::string(c.lignes) + "A").c_str());
  return t;
}

// Two years of contributions, their totals and the saving.
std::string Cotisations(const ClasseRetraite& c) {
  // Suffix "B" marks the yearly rows, numbered from 1, unlike the scheme rows. Each holds the
  // year, four fields for the practice, four for the company and a last sum: for 2025, 8 625 + 3
  // 321 = 11 946.
  const std::string b = std::string(c.lignes) + "B";
  return testing::LigneJob(1, "2025,60 000,8 720,4 361,,47 000,8 625,3 321,,11 946", b.c_str()) +
         testing::LigneJob(2, "2026,62 000,8 903,4 517,,47 000,8 625,3 317,,11 942", b.c_str());
}
// Suffix "C", numbered 3 to follow the two years. The figures agree with `Cotisations`: 8 720 + 8
// 903 = 17 623 and 4 361 + 4 517 = 8 878, together 26 501; the company's 17 250 + 6 638 = 23 888;
// the gap is 2 613. Change a year and these must change too.
std::string Totaux(const ClasseRetraite& c) {
  return testing::LigneJob(3, "17 623,8 878,0,17 250,6 638,0,26 501,23 888,2 613 €",
                           (std::string(c.lignes) + "C").c_str());
}
// Suffix "D" marks the saving. The uneven blanks around the amounts are deliberate input, since a
// test below checks how they print. The last two fields, 11 733 € and 329 €, feed the closing
// sentence and not the table.
std::string Epargne(const ClasseRetraite& c) {
  return testing::LigneJob(1,
                           "Cotisations périodiques à investir,  2 219   ,  11 095,Versement unique "
                           "à effectuer,  10 790,  10 790,11 733 €,329 €",
                           (std::string(c.lignes) + "D").c_str());
}

// Each row is a label, then pension, reduction and increase for the practice, then the same three
// for the company. Net is pension - reduction + increase: Base gives 10000 - 500 + 0 = 9500
// against 8000 - 0 + 200 = 8200. Whole and decimal notations are mixed so that both get parsed.
const std::vector<std::string> kTroisRegimes = {
    "Base,10000,500,0,8000,0,200",
    "Complémentaire,1000.00,100.00,0.00,1200.00,0.00,0.00",
    "Supplémentaire,0.00,0.00,0.00,0.00,0.00,0.00",
};

// A cell without its aligning blanks.
std::string SansBlancs(std::string t) {
  // `remove` only shifts the kept characters forward; `erase` then cuts the leftover tail.
  // Thousands separators written as plain blanks go too, so "1 234" becomes "1234" and a test of
  // the separator itself has to read the raw cell.
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  return t;
}

// Adds readers of the traced rows, paragraphs and pages to the legal form harness. A test runs
// `Chapitre` and then queries the result; tests that call it several times expect the trace to
// hold the latest run alone.
class Retirement : public testing::LegalFormHarness {
 protected:
  void TearDown() override {
    // The edition is a global that some tests set to "TALMO". Clearing it here keeps it from
    // leaking into later tests, many of which never set it and count on the empty edition.
    CodeEdition = "";
    testing::LegalFormHarness::TearDown();
  }
  void Chapitre(const ClasseRetraite& c, const std::string& lignes) {
    Etude(c.classe, c.code, c.champ, lignes);
  }
  // The cells after the first of the first traced row of `n` cells whose
  // first is `libelle`, without their blanks; empty when there is none.
  std::vector<std::string> Montants(const std::string& libelle, size_t n, size_t rang = 0) const {
    // The cell count `n` tells the tables apart: 5 for the pension table, 4 for the detail, where
    // the same label recurs once per scheme.
    for (const auto& l : trace.rangees) {
      if (l.cellules.size() != n || l.cellules[0] != libelle) continue;
      // `rang` counts from 0 and skips that many matches: with 2, two rows are passed over and the
      // third is returned. Once it reaches 0 the decrement wraps the unsigned value, which is
      // harmless because the function returns in the same pass.
      if (rang-- > 0) continue;
      std::vector<std::string> r;
      // Starts at index 2 because index 1 is a separator column, so a 5-cell row gives practice,
      // company and gap, and a 4-cell row gives practice and company.
      for (size_t i = 2; i < n; ++i) r.push_back(SansBlancs(l.cellules[i]));
      return r;
    }
    // An empty vector means that no such row was printed. A row printed with blank amounts gives
    // empty strings instead, and the detail tests rely on that difference.
    return {};
  }
  // The descriptors of the body rows of the pension table, widths cut off.
  std::vector<std::string> StylesPensions() const {
    // Five cells alone would also let in the total and heading rows, so "Cumul", a blank first
    // cell and the "FMG" descriptors are filtered out, leaving one entry per scheme in print
    // order.
    std::vector<std::string> r;
    for (const auto& l : trace.rangees)
      if (l.cellules.size() == 5 && l.cellules[0] != "Cumul" && l.cellules[0] != " " &&
          l.descripteur.rfind("FMG", 0) != 0)
        r.push_back(l.descripteur.substr(0, l.descripteur.find('/')));
    return r;
  }
  // The rows of that style, whatever their widths.
  int Nombre(const std::string& style) const {
    // Accepts the bare style or the style followed by "/", so a longer style that merely starts
    // with the same letters is not counted.
    int n = 0;
    for (const std::string& d : Descripteurs())
      if (d == style || d.rfind(style + "/", 0) == 0) ++n;
    return n;
  }
  // Whether a paragraph written begins with `debut`.
  bool Paragraphe(const std::string& debut) const {
    // `rfind` with position 0 can only match at the very start, which makes it a prefix test.
    for (const std::string& p : trace.paragraphes)
      if (p.rfind(debut, 0) == 0) return true;
    return false;
  }
  // Returns the page holding the first occurrence of `texte`, or 0 when it is not printed. The
  // search text is converted first because `Pages()` is compared in UTF-8.
  int PageDe(const std::string& texte) const {
    const std::string p = Pages();
    const size_t at = p.find(Cp1252ToUtf8(texte));
    if (at == std::string::npos) return 0;
    // The nearest marker at or before the text is the page it stands on. The marker is 8
    // characters long, and `stoi` stops at the first character after the number.
    const size_t marque = p.rfind("== page ", at);
    return marque == std::string::npos ? 0 : std::stoi(p.substr(marque + 8));
  }
};

TEST_F(Retirement, NetPensionsTotalsAndGapsOfEveryClass) {
  for (const ClasseRetraite& c : kToutes) {
    SCOPED_TRACE(c.classe);
    Chapitre(c, Regimes(c, kTroisRegimes));
    // The gap is company minus practice: 8200 - 9500 = -1300, negative when the company pays less.
    EXPECT_EQ(Montants("Base", 5), (std::vector<std::string>{"9500", "8200", "-1300"}));
    EXPECT_EQ(Montants("Complémentaire", 5), (std::vector<std::string>{"900", "1200", "300"}));
    EXPECT_EQ(Montants("Supplémentaire", 5), (std::vector<std::string>{"0", "0", "0"}));
    // Totals add the nets of the three schemes: 9500 + 900 + 0 = 10400 and 8200 + 1200 + 0 = 9400.
    EXPECT_EQ(Montants("Cumul", 5), (std::vector<std::string>{"10400", "9400", "-1000"}));
    EXPECT_EQ(Element("Titre").find(";Retraite;DIVUVA") != std::string::npos, true);
    EXPECT_NE(std::find(signets.begin(), signets.end(), std::string("Retraite;") + c.code + ";12"),
              signets.end());
    EXPECT_TRUE(trace.anomalies.empty());
  }
}

// The producers' assessment row counts a reduction as its size; this chapter
// subtracts it as written, so a reduction written negative adds.
TEST_F(Retirement, AReductionWrittenNegativeIsSubtractedAsWritten) {
  Chapitre(kVenteBicActuelle, Regimes(kVenteBicActuelle, {"Base,1000,-100,0,1000,0,0",
                                                          "Complémentaire,0,0,0,0,0,0",
                                                          "Supplémentaire,0,0,0,0,0,0"}));
  // 1000 - (-100) = 1100 for the practice, so the gap against 1000 is -100. The detail still shows
  // the reduction with the sign it was given.
  EXPECT_EQ(Montants("Base", 5), (std::vector<std::string>{"1100", "1000", "-100"}));
  EXPECT_EQ(Montants("Minoration", 4), (std::vector<std::string>{"-100", "0"}));
}

TEST_F(Retirement, BodyRowsAndBandsOfEachLayoutAndEdition) {
  // Descriptors are compared character for character, so the blanks after the first three commas
  // here, and their absence before the last cell, are part of the expectation.
  const std::string cadre = "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9),(L)(B0)(R9)";
  const std::string g94 = "(L)(G94)(A7),(L)(G100)(A7),(L)(G94)(A7),(L)(G94)(A7),(L)(G94)(A7)";
  const std::string g90 = "(L)(G90)(A7),(L)(G100)(A7),(L)(G90)(A7),(L)(G90)(A7),(L)(G90)(A7)";
  const std::string gras = "(L)(B)(RG9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)";
  // Differs from `gras` only in the first cell, "R9" instead of "RG9": the older layout's
  // contribution study does not share the label style of the current one.
  const std::string grasAncien = "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)";
  struct Cas {
    // The older BNC sale study appears under both editions because its row style changes with the
    // edition, from shaded to framed. The older BIC contribution study keeps its shading and only
    // gains band rows.
    ClasseRetraite classe;
    const char* edition;
    std::vector<std::string> styles;
    int tbgc, efhc;  // the band rows of the pension and detail tables
  } cas[] = {
      {kVenteBncActuelle, "", {cadre, cadre, cadre}, 2, 2},
      {kApportBncActuelle, "", {gras, gras, gras}, 2, 2},
      {kApportBicActuelle, "", {g94, g90, g94}, 2, 1},
      {kVenteBicActuelle, "TALMO", {g94, g90, g94}, 2, 2},
      {kVenteBncAncienne, "", {g94, g90, g94}, 0, 0},
      {kVenteBncAncienne, "TALMO", {cadre, cadre, cadre}, 2, 2},
      {kApportBncAncienne, "TALMO", {grasAncien, grasAncien, grasAncien}, 2, 2},
      {kApportBicAncienne, "", {g94, g90, g94}, 0, 0},
      {kApportBicAncienne, "TALMO", {g94, g90, g94}, 2, 1},
      {kVenteBicAncienne, "TALMO", {g94, g90, g94}, 2, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.edition);
    // Must be set before `Chapitre`, since the edition has to be in place while the chapter is
    // produced.
    CodeEdition = c.edition;
    Chapitre(c.classe, Regimes(c.classe, {"Base,1000.00,100.00,0.00,1000.00,0.00,0.00",
                                          "Complémentaire,0,0,0,0,0,0",
                                          "Supplémentaire,0,0,0,0,0,0"}));
    // Checks that the rows were read before comparing their look: 1000 - 100 = 900. `at` throws on
    // an empty result where `[]` would read out of bounds.
    EXPECT_EQ(Montants("Base", 5).at(0), "900");
    EXPECT_EQ(StylesPensions(), c.styles);
    EXPECT_EQ(Nombre("TBGC"), c.tbgc);
    EXPECT_EQ(Nombre("EFHC"), c.efhc);
  }
}

TEST_F(Retirement, OpeningLinesOfEachLayoutAndEdition) {
  struct Cas {
    ClasseRetraite classe;
    const char* edition;
    bool lignes;  // six empty lines between the title and the first heading
  } cas[] = {
      {kVenteBncActuelle, "", false},     {kApportBncActuelle, "", true},
      {kApportBicActuelle, "", true},     {kVenteBncAncienne, "", true},
      {kVenteBncAncienne, "TALMO", false}, {kVenteBicAncienne, "TALMO", true},
      {kApportBncAncienne, "TALMO", true},
  };
  // Extremes over all cases: the lowest heading among studies without the empty lines and the
  // highest among those with them. They start at values that the first case of each kind replaces.
  float basSans = 0, hautAvec = 1000;
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.edition);
    CodeEdition = c.edition;
    Chapitre(c.classe, Regimes(c.classe, kTroisRegimes));
    // The heading's line: "<page> <x> <y> ... | <text>".
    const std::string p = Pages();
    // Only the BIC contribution studies use the other heading. The class prefix also matches the
    // BIC sale classes, so the code has to be exactly "IMPBIC" as well.
    const bool bic = std::string(c.classe.classe).rfind("Timp_Bic", 0) == 0 &&
                     std::string(c.classe.code) == "IMPBIC";
    const size_t at = p.find(Cp1252ToUtf8(bic ? "Retraite à percevoir" : "Retraite estimée"));
    ASSERT_NE(at, std::string::npos);
    // Goes back to the start of the line holding the heading. On the very first line `rfind` gives
    // npos, and adding 1 wraps it to 0, which is the right start.
    const size_t debut = p.rfind('\n', at) + 1;
    std::istringstream ligne(p.substr(debut, at - debut));
    int page = 0;
    float x = 0, y = 0;
    ligne >> page >> x >> y;
    // Y grows down the page, so empty lines raise it. Keeping the minimum on one side and the
    // maximum on the other lets the single comparison after the loop cover every pair of cases.
    if (c.lignes)
      hautAvec = std::min(hautAvec, y);
    else
      basSans = std::max(basSans, y);
  }
  // Six lines of the opening style are about 23 mm.
  EXPECT_GT(hautAvec, basSans + 20);
}

// The contributions' and the saving's look: the group row, the first body
// cell and the saving's first row, by class and edition.
TEST_F(Retirement, ContributionsAndSavingLookOfEachClassAndEdition) {
  const std::string k5 = "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#),"
                         "(T)(K)(R9C#BLANC#),(T)(K)(R9C#BLANC#)";
  const std::string rg5 = "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#),"
                          "(T)(K)(RG9C#BLANC#),(T)(K)(RG9C#BLANC#)";
  // Shading alternates by cell here, unlike `k5` and `rg5`, whose five cells are alike.
  const std::string ombre =
      "(T)(G90)(AG8),(T)(G100)(AG8),(T)(G70)(AG8),(T)(G100)(AG8),(T)(G70)(AG8)";
  struct Cas {
    ClasseRetraite classe;
    const char* edition;
    std::string groupes;    // the row of the two sides' names
    const char* annee;      // the first year row's first two cells
    const char* epargne;    // the saving's first row, widths cut off
    int bandes;             // "TBGC" and "EFHC" rows of the two tables
  } cas[] = {
      {kVenteBncActuelle, "", k5, "(L)(B0)(R9),(T)(K)(R9C#BLANC#)",
       "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)", 4},
      {kApportBncActuelle, "", rg5, "(L)(B)(R9),(L)(B)(R9)", "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)", 4},
      {kVenteBicActuelle, "", ombre, "(L)(G94)(T8),(L)(G100)(AG8)",
       "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)", 4},
      {kVenteBncAncienne, "", ombre, "(L)(G94)(T8),(L)(G100)(AG8)",
       "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)", 0},
      {kVenteBncAncienne, "TALMO", k5, "(L)(B0)(R9),(T)(K)(R9C#BLANC#)",
       "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)", 4},
      {kApportBncAncienne, "TALMO", rg5, "(L)(B)(R9),(L)(B)(R9)",
       "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)", 4},
      {kVenteBicAncienne, "TALMO", ombre, "(L)(G94)(T8),(L)(G100)(AG8)",
       "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)", 4},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.edition);
    CodeEdition = c.edition;
    // No scheme rows are given, so the detail table is left out and its "EFHC" bands do not enter
    // the count at the end.
    Chapitre(c.classe, Cotisations(c.classe) + Totaux(c.classe) + Epargne(c.classe));
    std::vector<std::string> groupes;
    std::string annee, epargne;
    for (const auto& l : trace.rangees) {
      const std::string style = l.descripteur.substr(0, l.descripteur.find('/'));
      // Two rows share these widths, a label column and two wide sides with separators, so the
      // widths find them whatever their style, which is the thing under test.
      if (l.descripteur.find("/16,1,64,1,64/") != std::string::npos) groupes.push_back(style);
      if (!l.cellules.empty() && l.cellules[0] == "2025")
        annee = style.substr(0, style.find(',', style.find(',') + 1));
      if (!l.cellules.empty() && l.cellules[0] == "Cotisations périodiques à investir")
        epargne = style;
    }
    // An assertion and not an expectation, because both elements are indexed just below.
    ASSERT_EQ(groupes.size(), 2u);
    EXPECT_EQ(groupes[0], c.groupes);
    // The second row repeats the first one's style except in the BNC contribution studies, where
    // "RG9" in the first row becomes "R9" in the second.
    EXPECT_EQ(groupes[1], c.groupes == rg5 ? k5 : c.groupes);
    EXPECT_EQ(annee, c.annee);
    EXPECT_EQ(epargne, c.epargne);
    EXPECT_EQ(Nombre("TBGC") + Nombre("EFHC"), c.bandes);
  }
}

// The pensions are rounded to the euro, as the assessment and the synthesis
// print them: 2 603.08 - 390.46 + 1 430.31 is 3 643 in every place, not 3 642.
TEST_F(Retirement, ThePensionTableRoundsEachAmountToTheEuro) {
  Chapitre(kVenteBicActuelle, Regimes(kVenteBicActuelle, {"Base,2603.08,390.46,0,2603.08,390.46,0",
                                                          "Complémentaire,1430.31,0,0,1085.70,0,0",
                                                          "Supplémentaire,0,0,0,0,0,0"}));
  // 2603.08 - 390.46 = 2212.62, which rounds up to 2213 on both sides.
  EXPECT_EQ(Montants("Base", 5), (std::vector<std::string>{"2213", "2213", "0"}));
  // The gap is rounded from the exact amounts: 1085.70 - 1430.31 = -344.61 gives -345, while
  // subtracting the printed 1086 and 1430 would give -344.
  EXPECT_EQ(Montants("Complémentaire", 5), (std::vector<std::string>{"1430", "1086", "-345"}));
  // Totals also add the exact amounts. For the company, 2212.62 + 1085.70 = 3298.32 prints 3298,
  // although the printed rows add up to 3299. Rounding before summing would break this line.
  EXPECT_EQ(Montants("Cumul", 5), (std::vector<std::string>{"3643", "3298", "-345"}));
}

TEST_F(Retirement, DetailAmountsOfTheCurrentSaleStudyAreRoundedToTheEuro) {
  // Chosen to sit on halves: 1234.50 and 0.5 must go down, 1235.50 and 1.5 up. That is rounding
  // half to even; rounding halves away from zero would give 1235 and 1.
  const std::vector<std::string> lignes = {"Base,1234.50,1235.50,999.40,1000,0.5,1.5",
                                           "Complémentaire,0,0,0,0,0,0",
                                           "Supplémentaire,0,0,0,0,0,0"};
  Chapitre(kVenteBncActuelle, Regimes(kVenteBncActuelle, lignes));
  EXPECT_EQ(Montants("Rente", 4), (std::vector<std::string>{"1234", "1000"}));
  EXPECT_EQ(Montants("Minoration", 4), (std::vector<std::string>{"1236", "0"}));
  EXPECT_EQ(Montants("Majoration", 4), (std::vector<std::string>{"999", "2"}));
  // Written with its thousands apart, without aligning blanks.
  bool trouve = false;
  // Reads the raw cell because `Montants` strips the blanks that are being checked. The flag makes
  // the test fail if no such row exists, rather than pass without having compared anything.
  for (const auto& l : trace.rangees)
    if (l.cellules.size() == 4 && l.cellules[0] == "Rente") {
      EXPECT_EQ(l.cellules[2], "1 234");
      trouve = true;
      break;
    }
  EXPECT_TRUE(trouve);
  // The other classes keep the decimals.
  Chapitre(kVenteBicActuelle, Regimes(kVenteBicActuelle, lignes));
  // Cents print with two digits after a comma, whole amounts without any, and an amount below one
  // has no leading zero: 0.5 is ",50".
  EXPECT_EQ(Montants("Rente", 4), (std::vector<std::string>{"1234,50", "1000"}));
  EXPECT_EQ(Montants("Minoration", 4), (std::vector<std::string>{"1235,50", ",50"}));
  EXPECT_EQ(Montants("Majoration", 4), (std::vector<std::string>{"999,40", "1,50"}));
}

// A pension past what a 32-bit integer holds prints whole in the detail,
// of either sign, never wrapped.
TEST_F(Retirement, DetailAmountsPastTwoToTheThirtyOnePrintWhole) {
  Chapitre(kVenteBncActuelle,
           Regimes(kVenteBncActuelle, {"Base,3000000000,0,0,-2147483649,0,0",
                                       "Complémentaire,0,0,0,0,0,0", "Supplémentaire,0,0,0,0,0,0"}));
  // The values lie just outside the 32-bit signed range on the low side, which ends at
  // -2147483648, and well past 2147483647 on the high side. Raw cells are read so the separators
  // are checked as well.
  bool trouve = false;
  for (const auto& l : trace.rangees)
    if (l.cellules.size() == 4 && l.cellules[0] == "Rente") {
      EXPECT_EQ(l.cellules[2], "3 000 000 000");
      EXPECT_EQ(l.cellules[3], "-2 147 483 649");
      trouve = true;
      break;
    }
  EXPECT_TRUE(trouve);
}

// The detail table's caption row centres all four cells, its empty label
// cell included, while the amounts rows keep their labels to the left.
TEST_F(Retirement, DetailCaptionRowCentredOverBothSides) {
  struct Cas {
    ClasseRetraite classe;
    const char* edition;
    const char* individuel;
    const char* societe;
  } cas[] = {
      {kVenteBncActuelle, "", "BNC/BIC", "SEL/SARL"},
      {kApportBicActuelle, "", "BIC", "SARL"},
      {kVenteBncAncienne, "", "BNC/BIC", "SEL/SARL"},
      {kVenteBncAncienne, "TALMO", "BNC/BIC", "SEL/SARL"},
      {kApportBncAncienne, "TALMO", "BNC/BIC", "SEL/SARL"},
      {kApportBicAncienne, "", "BIC", "SARL"},
      {kVenteBicAncienne, "TALMO", "BIC", "SARL"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.edition);
    CodeEdition = c.edition;
    Chapitre(c.classe, Regimes(c.classe, kTroisRegimes));
    // The cells come joined, each followed by a bar: a blank label, the empty separator, then the
    // two sides' names. The last descriptor part holds one alignment letter per cell.
    EXPECT_EQ(Cellules("TMG/30,1,24,24/c,c,c,c"),
              (std::vector<std::string>{std::string(" ||") + c.individuel + "|" + c.societe + "|"}));
    // The same row with a left-aligned label must not exist, so a caption printed in both forms
    // would be caught.
    EXPECT_TRUE(Cellules("TMG/30,1,24,24/g,c,c,c").empty());
    ASSERT_EQ(Montants("Rente", 4).size(), 2u);
  }
}

TEST_F(Retirement, DetailShowsTheFirstThreeRowsUnderTheSchemesFixedNames) {
  const std::vector<std::string> quatre = {
      "Régime A,100,0,0,50,0,0", "Régime B,200,0,0,50,0,0", "Régime C,300,0,0,50,0,0",
      "Régime D,400,0,0,50,0,0"};
  Chapitre(kApportBncActuelle, Regimes(kApportBncActuelle, quatre));
  // The fourth row gets a body row and counts in the totals.
  EXPECT_EQ(Montants("Régime D", 5), (std::vector<std::string>{"400", "50", "-350"}));
  // 100 + 200 + 300 + 400 = 1000 against 4 × 50 = 200.
  EXPECT_EQ(Montants("Cumul", 5), (std::vector<std::string>{"1000", "200", "-800"}));
  // The producer's labels "Régime A" to "Régime C" do not reach the detail: its headings are fixed
  // by position, so the order of the rows decides which name an amount falls under.
  EXPECT_EQ(Cellules("(L)(B)(RG9)/79/g"),
            (std::vector<std::string>{"Régime de Base|", "Régime Complémentaire|",
                                      "Régime Supplémentaire|"}));
  EXPECT_EQ(Montants("Rente", 4, 0), (std::vector<std::string>{"100", "50"}));
  EXPECT_EQ(Montants("Rente", 4, 2), (std::vector<std::string>{"300", "50"}));
  // Rank 3 would be a fourth block; the empty result shows that the fourth scheme has none.
  EXPECT_TRUE(Montants("Rente", 4, 3).empty());
  EXPECT_TRUE(trace.anomalies.empty());

  // Two rows: the third block keeps its name, its amounts empty, traced.
  Chapitre(kVenteBicAncienne, Regimes(kVenteBicAncienne, {quatre[0], quatre[1]}));
  EXPECT_EQ(Cellules("LB/79/g"), (std::vector<std::string>{"Régime de Base|",
                                                           "Régime Complémentaire|",
                                                           "Régime Supplémentaire|"}));
  // Two empty strings, not an empty vector: the block is printed, with blank amounts.
  EXPECT_EQ(Montants("Rente", 4, 2), (std::vector<std::string>{"", ""}));
  EXPECT_EQ(Montants("Majoration", 4, 2), (std::vector<std::string>{"", ""}));
  // A missing row is reported as an anomaly, unlike a row present with zeros on both sides, which
  // drops the block silently.
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("Régime Supplémentaire"), std::string::npos);
}

// A scheme the person belongs to on neither side (a trader has no
// supplementary scheme) keeps its row of the pensions, at 0, but no detail.
TEST_F(Retirement, DetailLeavesOutASchemeWithNothingOnEitherSide) {
  Chapitre(kApportBncActuelle, Regimes(kApportBncActuelle, {"Base,1000,100,0,900,90,0",
                                                            "Complémentaire,500,0,0,400,0,0",
                                                            "Supplémentaire,0,0,0,0,0,0"}));
  EXPECT_EQ(Montants("Supplémentaire", 5), (std::vector<std::string>{"0", "0", "0"}));
  EXPECT_EQ(Cellules("(L)(B)(RG9)/79/g"),
            (std::vector<std::string>{"Régime de Base|", "Régime Complémentaire|"}));
  // The second block is still the complementary scheme, and no third one follows it.
  EXPECT_EQ(Montants("Rente", 4, 1), (std::vector<std::string>{"500", "400"}));
  EXPECT_TRUE(Montants("Rente", 4, 2).empty());
  EXPECT_TRUE(trace.anomalies.empty());
}

TEST_F(Retirement, ALowerCompanyTotalPointsToTheNextPage) {
  // The pointer to the next page needs a company total strictly below the practice's, so equal
  // totals of 1000 give none. 999.99 does, although the gap of 0.01 would round to 0 in the table.
  // The BIC contribution studies never show it in these cases, even at 0; they print no
  // contributions after the pensions.
  struct Cas {
    ClasseRetraite classe;
    const char* societe;  // the company's base pension; the practice's is 1 000
    bool suite;
  } cas[] = {
      {kVenteBncActuelle, "992", true},   {kVenteBncActuelle, "1000", false},
      {kVenteBncActuelle, "1200", false}, {kApportBncActuelle, "992", true},
      {kVenteBicActuelle, "992", true},   {kApportBicActuelle, "992", false},
      {kVenteBncAncienne, "992", true},   {kApportBncAncienne, "999.99", true},
      {kVenteBicAncienne, "1000", false}, {kApportBicAncienne, "0", false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.classe.classe) + " " + c.societe);
    // With a single scheme the base pension is the whole total, so `societe` alone decides the
    // outcome.
    Chapitre(c.classe, Regimes(c.classe, {std::string("Base,1000,0,0,") + c.societe + ",0,0"}));
    // Counting instead of searching also catches a pointer printed twice.
    EXPECT_EQ(std::count(trace.paragraphes.begin(), trace.paragraphes.end(),
                         " (voir page suivante)"),
              c.suite ? 1 : 0);
  }
}

TEST_F(Retirement, WithoutSchemeRowsTheContributionsStillPrint) {
  for (const ClasseRetraite& c : {kVenteBncActuelle, kVenteBicAncienne}) {
    SCOPED_TRACE(c.classe);
    Chapitre(c, Cotisations(c) + Totaux(c) + Epargne(c));
    // Without schemes neither the detail nor its note may appear, while the contributions and the
    // saving depend only on their own rows.
    EXPECT_FALSE(Contient("DETAIL DES CALCULS"));
    EXPECT_FALSE(Paragraphe("L'exploitation en"));
    EXPECT_TRUE(Contient("Détail des cotisations retraite"));
    EXPECT_TRUE(Contient("Cotisations périodiques à investir"));
  }
}

TEST_F(Retirement, TheContributionStudiesOfTheTradingBusinessPrintThePensionsAlone) {
  for (const ClasseRetraite& c : {kApportBicActuelle, kApportBicAncienne}) {
    SCOPED_TRACE(c.classe);
    // Suffix "E" marks sentences from the producer, printed as they come after the chapter's own
    // note.
    const std::string notes = std::string(c.lignes) + "E";
    // Contributions, totals and saving are supplied on purpose: their absence from the output must
    // come from the class and not from missing rows.
    Chapitre(c, Regimes(c, kTroisRegimes) + Cotisations(c) + Totaux(c) + Epargne(c) +
                    testing::LigneJob(1, "Les pensions ne comptent que les revenus des années de "
                                         "l'étude (2025 à 2029) : aucun droit acquis auparavant "
                                         "n'est enregistré dans le dossier.", notes.c_str()) +
                    testing::LigneJob(2, "Le point y est compté à sa valeur de 2025.", notes.c_str()));
    EXPECT_TRUE(Contient("Retraite à percevoir"));
    EXPECT_TRUE(Contient("DETAIL DES CALCULS"));
    EXPECT_FALSE(Contient("Détail des cotisations retraite"));
    EXPECT_FALSE(Contient("Cotisation à investir"));
    EXPECT_FALSE(Paragraphe("Dans le cas où"));
    // Guards the `size() - 3` below, which would wrap around on an unsigned size with fewer
    // paragraphs.
    ASSERT_GE(trace.paragraphes.size(), 3u);
    EXPECT_EQ(trace.paragraphes[trace.paragraphes.size() - 3],
              "L'exploitation en SARL peut avoir pour conséquence une diminution de la pension de "
              "retraite lorsque la rémunération de la gérance de la SARL est inférieur au BIC.");
    // The sentences the producer wrote, what the pensions stand on and the
    // point value taken, each under the note in its order.
    EXPECT_EQ(trace.paragraphes[trace.paragraphes.size() - 2],
              "Les pensions ne comptent que les revenus des années de l'étude (2025 à 2029) : "
              "aucun droit acquis auparavant n'est enregistré dans le dossier.");
    EXPECT_EQ(trace.paragraphes.back(), "Le point y est compté à sa valeur de 2025.");
  }
}

TEST_F(Retirement, ContributionsTotalsAndCumulatedLines) {
  struct Cas {
    ClasseRetraite classe;
    const char* largeurs;  // of the cumulated lines
    const char* individuel;
    const char* societe;
  } cas[] = {
      {kVenteBncActuelle, "/60,70/g,g", "Cumul des cotisations BNC/BIC ",
       "Cumul des cotisations SELARL/SARL"},
      {kApportBncActuelle, "/52,70/g,g", "Cumul des cotisations BNC ou BIC",
       "Cumul des cotisations SELARL ou SARL"},
      {kVenteBicActuelle, "/43,70/g,g", "Cumul des cotisations BIC ", "Cumul des cotisations SARL"},
      {kApportBncAncienne, "/43,70/g,g", "Cumul des cotisations BNC ou BIC",
       "Cumul des cotisations SELARL ou SARL"},
      {kVenteBncAncienne, "/60,70/g,g", "Cumul des cotisations BNC/BIC ",
       "Cumul des cotisations SELARL/SARL"},
  };
  // The column part shared by the totals row; only the style in front of it varies, so the
  // expectations put the two together.
  const std::string colonnes = "/16,1,16,16,16,16,1,16,16,16,16/c,c,c,c,c,c,c,c,c,c,c,c,c";
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe.classe);
    Chapitre(c.classe, Regimes(c.classe, kTroisRegimes) + Cotisations(c.classe) +
                           Totaux(c.classe));
    EXPECT_TRUE(Contient("Détail des cotisations retraite"));
    // The six contribution totals fill cells 3 to 5 and 8 to 10, leaving the income columns empty.
    // The remaining three figures of the row go to the cumulated lines below.
    EXPECT_EQ(Cellules("FMG" + colonnes),
              std::vector<std::string>{" |||17 623|8 878|0|||17 250|6 638|0|"});
    EXPECT_EQ(Cellules(std::string("LB") + c.largeurs),
              (std::vector<std::string>{std::string(c.individuel) + "| : 26 501 €|",
                                        std::string(c.societe) + "| : 23 888 €|",
                                        "Ecart| : 26 501 - 23 888 = 2 613 €|"}));
    bool annee = false;
    for (const auto& l : trace.rangees)
      if (!l.cellules.empty() && l.cellules[0] == "2026") {
        // Ten fields become eleven cells: a separator is inserted before each side, and the last
        // field, 11 942, is not shown.
        EXPECT_EQ(l.cellules, (std::vector<std::string>{"2026", "", "62 000", "8 903", "4 517", "",
                                                        "", "47 000", "8 625", "3 317", ""}));
        annee = true;
      }
    EXPECT_TRUE(annee);
    EXPECT_FALSE(Contient("Cotisation à investir"));
    EXPECT_TRUE(trace.anomalies.empty());
  }
}

// The producer always writes the totals with the years; without them the
// totals and the cumulated amounts stay empty, never another row's cells.
TEST_F(Retirement, YearsWithoutTheirTotalsLeaveTheTotalsEmpty) {
  const ClasseRetraite& c = kVenteBicActuelle;
  Chapitre(c, Regimes(c, kTroisRegimes) + Cotisations(c));
  // The row is still printed with its blank label and eleven cells, so the layout holds even when
  // the amounts are missing.
  EXPECT_EQ(Cellules("FMG/16,1,16,16,16,16,1,16,16,16,16/c,c,c,c,c,c,c,c,c,c,c,c,c"),
            std::vector<std::string>{" |||||||||||"});
  EXPECT_EQ(Cellules("LB/43,70/g,g"),
            (std::vector<std::string>{"Cumul des cotisations BIC ||", "Cumul des cotisations SARL||",
                                      "Ecart||"}));
  // Exactly one anomaly, although both the totals row and the cumulated lines are left without
  // amounts.
  ASSERT_EQ(trace.anomalies.size(), 1u);
  EXPECT_NE(trace.anomalies[0].find("totals"), std::string::npos);
}

TEST_F(Retirement, SavingToMakeUpTheLostIncome) {
  struct Cas {
    ClasseRetraite classe;
    // The width of the first column, 45 or 48, goes with sale or contribution, while the style
    // also depends on the layout.
    const char* rangee;  // the first saving row's descriptor
    const char* qui;
  } cas[] = {
      {kVenteBncActuelle, "(L)(B0)(R9), (L)(B0)(R9), (L)(B0)(R9)/45,30,30/g,c,c",
       "Le praticien/exploitant peut"},
      {kApportBncActuelle, "(L)(B)(R9),(L)(B)(R9),(L)(B)(R9)/48,30,30/g,c,c", "L'exploitant peut"},
      {kVenteBicActuelle, "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)/45,30,30/g,c,c",
       "Le dirigeant peut"},
      {kApportBncAncienne, "(L)(G90)(T8),(L)(G90)(T8),(L)(G90)(T8)/48,30,30/g,c,c",
       "L'exploitant peut"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe.classe);
    Chapitre(c.classe, Regimes(c.classe, kTroisRegimes) + Cotisations(c.classe) +
                           Totaux(c.classe) + Epargne(c.classe));
    ASSERT_FALSE(Cellules(c.rangee).empty());
    // The producer's runs of blanks around the amounts read back as a single blank: "  2 219   "
    // becomes " 2 219 ".
    EXPECT_EQ(Cellules(c.rangee)[0], "Cotisations périodiques à investir| 2 219 | 11 095|");
    EXPECT_TRUE(Contient("Cotisation à investir pour compenser la perte de revenu différé"));
    EXPECT_EQ(trace.paragraphes.back(),
              "Il doit pour cela se constituer un capital de 11 733 € qui lui permettra de "
              "percevoir le revenu manquant de 329 €.");
    // The second-to-last paragraph names who may save, and its wording changes with the class; the
    // sentence about the capital after it is the same for all.
    EXPECT_NE(trace.paragraphes.end()[-2].find(c.qui), std::string::npos);
  }
}

// The sections after the pensions start a page, the chapter's title repeated,
// when the last paragraph before them ends strictly below their threshold.
TEST_F(Retirement, ContributionsAndSavingBreakThePageBelowTheirThresholds) {
  struct Cas {
    bool annees, epargne;
    // Each threshold is tried exactly on it and half a unit past: 150 stays and 150.5 breaks for
    // the contributions, 200 and 200.5 for the saving. A comparison with "or equal" would fail the
    // exact cases.
    float y;     // where the pensions' last paragraph ends
    bool saut;   // the section opens the next page
  } cas[] = {
      {true, false, 150, false},  {true, false, 150.5f, true}, {false, true, 180, false},
      {false, true, 200, false},  {false, true, 200.5f, true},
  };
  const ClasseRetraite& c = kVenteBncActuelle;
  // Three schemes with a detail each: the notes end where the cases put them.
  std::vector<std::string> regimes = kTroisRegimes;
  // With its usual zeros the third scheme would lose its detail block, so it is given amounts on
  // both sides.
  regimes[2] = "Supplémentaire,300.00,0.00,0.00,400.00,0.00,0.00";
  // A reference to the trace's own callback slot, so assigning to it changes what the chapter
  // calls. The harness's callback is copied first, as the slot is about to be overwritten.
  auto& paragraphe = TraceRapportCourante->paragraphe;
  const auto traceHarnais = paragraphe;
  for (const Cas& k : cas) {
    SCOPED_TRACE(std::to_string(k.y) + (k.annees ? " contributions" : " saving"));
    int pageNotes = 0;
    paragraphe = [&](const std::string& texte) {
      // The harness's callback is passed on first, so the paragraphs are still recorded.
      traceHarnais(texte);
      if (texte.rfind("Dans le cas où", 0) != 0) return;
      // Notes the page where the pensions end, then moves the canvas to the height under test, so
      // the decision to break depends on `k.y` and not on the length of the text above.
      pageNotes = canevas.PageCount();
      canevas.SetY(k.y);
    };
    Chapitre(c, Regimes(c, regimes) + (k.annees ? Cotisations(c) + Totaux(c) : "") +
                    (k.epargne ? Epargne(c) : ""));
    const char* titre = k.annees ? "Détail des cotisations retraite"
                                 : "Cotisation à investir pour compenser";
    // Zero would mean that the awaited paragraph was never written and the height never forced,
    // making the comparison below meaningless.
    ASSERT_GT(pageNotes, 0);
    EXPECT_EQ(PageDe(titre), pageNotes + (k.saut ? 1 : 0));
    // The repeated title heads the page the section opens.
    if (k.saut) {
      const std::string p = Pages();
      const size_t page = p.find("== page " + std::to_string(PageDe(titre)));
      // Both searches start at the page marker. If the repeated title is missing, `find` returns
      // npos, the largest value, and the comparison fails as it should.
      EXPECT_LT(p.find("Retraite (suite)", page), p.find(Cp1252ToUtf8(titre), page));
    }
  }
  // The wrapper captures locals of this test by reference, so the harness's callback is put back
  // before they go out of scope.
  paragraphe = traceHarnais;
}

TEST_F(Retirement, PagesOfEachLayout) {
  // Two classes of each layout, one sale and one contribution, fed with every block of rows, so
  // the whole chapter is compared page by page with a stored text.
  struct Cas {
    ClasseRetraite classe;
    const char* golden;
  } cas[] = {
      {kVenteBncActuelle, "current/legal_form/golden/retirement_impselarl"},
      {kApportBncActuelle, "current/legal_form/golden/retirement_impselarl2"},
      {kVenteBicAncienne, "older/legal_form/golden/retirement_impbicv"},
      {kApportBicAncienne, "older/legal_form/golden/retirement_impbic"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.golden);
    Chapitre(c.classe, Regimes(c.classe, kTroisRegimes) + Cotisations(c.classe) +
                           Totaux(c.classe) + Epargne(c.classe));
    testing::CompareAvecGolden(std::string("tests/reports/") + c.golden + ".pages.txt", Pages());
    // The PDF takes the last part of the golden path as its name, for example "retirement_impbic".
    EcritPdf(std::string(c.golden).substr(std::string(c.golden).rfind('/') + 1));
  }
}

}  // namespace
}  // namespace velmora
