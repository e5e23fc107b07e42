#include "print_check/print_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::print_check {
namespace {

// A speller that knows every word but the misspelt ones of the cases below.
bool Known(const std::string& word) {
  return word != "Param\xE8trage" && word != "immobiler" && word != "DECES" && word != "deces";
}

struct Case {
  const char* what;
  const char* page;
  std::vector<Kind> kinds;  // the findings' kinds, in line order; none for a right page
};

std::vector<Kind> KindsOf(const std::vector<Finding>& findings) {
  std::vector<Kind> kinds;
  for (const Finding& f : findings) kinds.push_back(f.kind);
  return kinds;
}

std::string Shown(const std::vector<Finding>& findings) {
  std::string s;
  for (const Finding& f : findings)
    s += std::string(KindName(f.kind)) + " line " + std::to_string(f.line) + ": " + f.text + "\n";
  return s;
}

TEST(CheckText, FindsEachFaultOnceAndPassesItsRightVariant) {
  const Case cases[] = {
      {"a monthly payment without its amount", "Montant de la mensualit\xE9 : euros\n", {Kind::Hole}},
      {"the same with it", "Montant de la mensualit\xE9 : 116,67 euros\n", {}},
      {"an allowance without its amount", "Abattement :        \x80\n", {Kind::Hole}},
      {"an allowance at 0", "Abattement :      0 \x80\n", {}},
      {"a rate announced and missing", "Le taux de rentabilit\xE9 interne est de .\n", {Kind::Hole}},
      {"a duration without its years", "Dur\xE9" "e de la simulation : ans\n", {Kind::Hole}},
      {"a span with its first rate gone", "la diff\xE9rence entre  et 0 %\n", {Kind::Hole}},
      {"units named, not announced", "(Montants exprim\xE9s en euros)   1 200 \x80 par an\n", {}},
      {"a stored date", "D\xE9" "c\xE9" "d\xE9" "e le        :     20190305.\n", {Kind::RawDate}},
      {"a date spelt out", "D\xE9" "c\xE9" "d\xE9" "e le 5 mars 2019, soit le 05/03/2019\n", {}},
      {"a division by zero", "Rendement           nan %\n", {Kind::NotANumber}},
      {"words that start like it", "inf\xE9rieure au b\xE9n\xE9" "fice (inf. \xE0 10 %)\n", {}},
      {"a decimal point", "Taux de rendement : 2.5 %\n", {Kind::DecimalPoint}},
      {"a decimal comma, an article's number", "Taux : 2,5 %   Texte de l'article 158.6 du CGI\n", {}},
      {"a word twice", "Emprunt Emprunt immobilier locatif\n", {Kind::RepeatedWord}},
      {"a pronoun twice, two columns alike",
       "Vous vous engagez\n       Montant         Montant\n", {}},
      {"a line twice", "Pr\xEAt appartement lou\xE9\n\nPr\xEAt appartement lou\xE9\n", {Kind::RepeatedLine}},
      {"figures twice", "        1 000\n        1 000\n", {}},
      {"a negative base of duties", "Montant soumis aux droits      :     -94 027 \x80\n",
       {Kind::NegativeBase}},
      {"a deficit, duties at 0", "D\xE9" "ficit foncier      -3 000 \x80\nDroits \xE0 payer    0 \x80\n", {}},
      {"a total off its rows",
       "Loyers            100\nCharges           200\n\nTotal             400\n", {Kind::WrongTotal}},
      {"a true total, within rounding and across groups",
       "Ann\xE9" "e              Montant\n"
       "2025                    10\n"
       "2026                    10\n"
       "Total                   21\n\n"
       "Immobilier\n"
       "Maison               1 000\n"
       "                     1 000\n"
       "Placements\n"
       "Livret                 500\n"
       "                       500\n"
       "Total de l'actif     1 500\n",
       {}},
      {"a net total, income less taxes",
       "Revenus               95 000\nImp\xF4ts                19 284\nTotal net             75 716\n", {}},
      {"a header over rows with no figure",
       "Ann\xE9" "e     Recettes     Charges     Int\xE9r\xEAts\n\n   2025\n   2026\n   2027\n",
       {Kind::EmptyTable}},
      {"the same header over its figures",
       "Ann\xE9" "e     Recettes     Charges     Int\xE9r\xEAts\n\n   2025       1 000         200"
       "          50\n   2026       1 000         200          40\n",
       {}},
      {"a misspelt word", "Param\xE8trage de l'\xE9tude\n", {Kind::Spelling}},
      {"capitals without their accents", "CAPITAL DECES\n", {}},
  };
  const WordKnown known = [](const std::string& w) {
    if (Known(w)) return true;
    // What the speller answers on the spellings capitals may stand for.
    for (const std::string& s : SpellingsOf(w))
      if (s == "d\xE9" "c\xE8s") return true;
    return false;
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

TEST(CheckText, NamesTheFilePageAndLine) {
  const std::vector<Finding> f =
      CheckText("etude.pdf", "Titre\n\f\nPremi\xE8re ligne\nAbattement : \x80\n", Known);
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].file, "etude.pdf");
  EXPECT_EQ(f[0].page, 2);
  EXPECT_EQ(f[0].line, 3);
  EXPECT_EQ(f[0].text, "Abattement : \x80");
}

TEST(CheckText, TotalsATableContinuedFromThePageBefore) {
  const std::string header = "   Mois-an      Int\xE9r\xEAts      Capital\n\n";
  const std::string first = header + "   01-2025          117       70 000\n"
                                     "   02-2025          117       70 000\n";
  const std::string second = "   Pr\xEAt (suite)\n\n\n\n\n" + header + "   03-2025          117       70 000\n\n";
  EXPECT_EQ(Shown(CheckText("e.pdf", first + "\f" + second + "   TOTAL            351\n", Known)), "");
  EXPECT_EQ(KindsOf(CheckText("e.pdf", first + "\f" + second + "   TOTAL            360\n", Known)),
            std::vector<Kind>{Kind::WrongTotal});
}

// The layout sets each page's text on its own margin and gaps: a schedule of
// 116,67 a month printed 117, over three pages, totals 350 (3 x 116,67)
// whatever column its rows stand in on the pages before.
TEST(CheckText, TotalsATableOverPagesLaidOutApart) {
  const auto page = [](const std::string& margin, const std::string& gap, bool title,
                       const std::vector<std::string>& months) {
    std::string p = title ? "   Pr\xEAt (suite)\n\n\n\n\n" : "";
    p += margin + "Mois-an" + gap + "Int\xE9r\xEAts" + gap + "Capital\n\n";
    for (const std::string& m : months) p += margin + m + gap + "     117" + gap + "70 000\n";
    return p;
  };
  const std::string last = page("   ", "      ", true, {"03-2025"});
  const struct {
    const char* what;
    std::string first, second;
    const char* total;
    std::vector<Kind> kinds;
  } cases[] = {
      {"pages alike",
       page("   ", "      ", false, {"01-2025"}),
       page("   ", "      ", true, {"02-2025"}),
       "350",
       {}},
      {"earlier pages set further right",
       page("         ", "      ", false, {"01-2025"}),
       page("       ", "      ", true, {"02-2025"}),
       "350",
       {}},
      {"an earlier page with wider gaps",
       page("   ", "              ", false, {"01-2025"}),
       page("  ", "      ", true, {"02-2025"}),
       "350",
       {}},
      {"a total the rows fall short of",
       page("         ", "      ", false, {"01-2025"}),
       page("       ", "      ", true, {"02-2025"}),
       "360",
       {Kind::WrongTotal}},
  };
  for (const auto& c : cases) {
    const std::string text = c.first + "\f" + c.second + "\f" + last + "\n   TOTAL" +
                             std::string(14, ' ') + c.total + "\n";
    const std::vector<Finding> findings = CheckText("e.pdf", text, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}
TEST(SpellingsOf, GivesTheAccentsCapitalsGoWithout) {
  const std::vector<std::string> s = SpellingsOf("DECES");
  EXPECT_EQ(s.front(), "DECES");
  for (const char* w : {"deces", "d\xE9" "c\xE8s", "d\xE9" "c\xE9s"})
    EXPECT_NE(std::find(s.begin(), s.end(), w), s.end()) << w;
  // A name in capitals, as the speller knows it.
  const std::vector<std::string> saone = SpellingsOf("SAONE");
  EXPECT_NE(std::find(saone.begin(), saone.end(), "Sa\xF4ne"), saone.end());
  EXPECT_EQ(SpellingsOf("imposable"), std::vector<std::string>{"imposable"});
}

TEST(WordsToSpell, KeepsHyphenatedWordsWholeAndByPartAndSkipsReferences) {
  EXPECT_EQ(WordsToSpell("Plus-value 1\xE8re  article 757B l'IFI\nPlus-value"),
            (std::vector<std::string>{"Plus-value", "Plus", "value", "article", "l'IFI"}));
}

TEST(ReadEntries, ReadsKindFileTextAndReasonAndRefusesTheRest) {
  std::vector<std::string> errors;
  const std::vector<Entry> e = ReadEntries(
      "# comment\n"
      "decimal-point | * | Taux 2.5 | the rate as the law writes it\n"
      "hole | etude.pdf | Abattement : \x80 |\n"
      "colour | * | x | why\n",
      &errors);
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, Kind::DecimalPoint);
  EXPECT_EQ(e[0].text, "Taux 2.5");
  EXPECT_EQ(errors.size(), 2u);  // no reason; no such kind
  // The columns' blanks are the layout's: the words are compared.
  Finding f{"autre.pdf", 1, 1, Kind::DecimalPoint, "Taux       2.5", ""};
  EXPECT_TRUE(Covers(e[0], f));
  f.text = "Taux 2.50";
  EXPECT_FALSE(Covers(e[0], f));
  f.text = "Taux 2.5";
  f.kind = Kind::Hole;
  EXPECT_FALSE(Covers(e[0], f));
}

}  // namespace
}  // namespace velmora::print_check
