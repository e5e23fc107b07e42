/*
 * Runs the print checker on small planted pages, sources and RTF files, and compares the findings
 * with the kinds, lines or texts expected. Most tests loop over a table that sets a faulty text
 * beside its nearest right variant, so a rule that is too strict fails as surely as one that is
 * too lax. Page text goes straight to CheckText with a speller callback; Word files pass through
 * RtfText first, outlines through ReadOutline, and source literals through SpellLiterals. The stub
 * speller and the two helpers below are shared, and no state passes from one test to another.
 */
#include "print_check/print_check.h"
#include "print_check/reading_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velmora::print_check {
namespace {

// A speller that knows every word but the misspelt ones of the cases below.
bool Known(const std::string& word) {
  // Words are compared byte for byte, with one byte a letter as in Windows-1252. "DECES" and
  // "deces" are both refused, so lowering the capitals does not rescue the word: a test that wants
  // it accepted has to go through SpellingsOf, as the first one does. A new case with another
  // misspelling needs its word added here, or it passes as known.
  return word != "Param\xE8trage" && word != "immobiler" && word != "DECES" && word != "deces";
}

// One row of a table test. The struct is an aggregate filled by position, so a new field in the
// middle would shift the initialisers of the tables built on it.
struct Case {
  // Printed when the case fails; the tables run in a loop, so this text is what tells the failing
  // row from the others.
  const char* what;
  // The page as the checker takes it: a newline ends a line, a form feed ends a page, \x80 is the
  // euro sign and \x85 the ellipsis. A hex escape takes in as many hex digits as follow it, so a
  // literal is cut in two where the next letter is one of a to f: "Ann\xE9" "e" cannot be written
  // as one piece.
  const char* page;
  std::vector<Kind> kinds;  // the findings' kinds, in line order; none for a right page
};

// Keeps the order and the repeats of the findings, so comparing the result with a case's list also
// fails on a finding too many, on one reported twice and on two in the wrong order.
std::vector<Kind> KindsOf(const std::vector<Finding>& findings) {
  std::vector<Kind> kinds;
  for (const Finding& f : findings) kinds.push_back(f.kind);
  return kinds;
}

// Gives one line for each finding and an empty string for none. Some tests therefore compare it
// with "" to assert a right page: when that fails, the message shows the unwanted findings
// themselves instead of a bare count.
std::string Shown(const std::vector<Finding>& findings) {
  std::string s;
  for (const Finding& f : findings)
    s += std::string(KindName(f.kind)) + " line " + std::to_string(f.line) + ": " + f.text + "\n";
  return s;
}

TEST(CheckText, FindsEachFaultOnceAndPassesItsRightVariant) {
  // The totals, worked: 1,25 + 2,25 + 3,25 is 6,75, so 6,76 and 6,78 both fail on a page that says
  // nothing of rounding. In the grouped table the unlabelled 1 000 and 500 are subtotals, and
  // "Total de l'actif" is 1 500; counting them again as rows would make 3 000. The net total of 75
  // 716 is 95 000 less 19 284, but the taxes are printed without a minus, so the rows add up to
  // 114 284 and a finding is expected; 10 000 and -2 000 give 8 000 and pass.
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
      // A total adds its printed rows, unless its page says it is the
      // rounded exact sum: then each row added may be half a unit off, and
      // the total too (two rows, 1,5 at most).
      {"a total one unit off two rows, its page silent",
       "Loyers            100\nCharges           200\n\nTotal             301\n", {Kind::WrongTotal}},
      {"a total one unit off two rows, its page saying why",
       "Loyers            100\nCharges           200\n\nTotal             301\n"
       "Les totaux sont les sommes des montants exacts, arrondies \xE0 l'euro.\n",
       {}},
      {"a total two units off two rows, more than their rounding, its page saying why",
       "Loyers            100\nCharges           200\n\nTotal             302\n"
       "Les totaux sont les sommes des montants exacts, arrondies \xE0 l'euro.\n",
       {Kind::WrongTotal}},
      {"a total off three rows of cents by more than their rounding",
       "Frais            1,25\nLoyers           2,25\nCharges          3,25\n\nTotal            6,78\n",
       {Kind::WrongTotal}},
      {"a total of cents one cent off",
       "Frais            1,25\nLoyers           2,25\nCharges          3,25\n\nTotal            6,76\n",
       {Kind::WrongTotal}},
      {"a true total, across groups",
       "Ann\xE9" "e              Montant\n"
       "2025                    10\n"
       "2026                    10\n"
       "Total                   20\n\n"
       "Immobilier\n"
       "Maison               1 000\n"
       "                     1 000\n"
       "Placements\n"
       "Livret                 500\n"
       "                       500\n"
       "Total de l'actif     1 500\n",
       {}},
      {"a net total, income less taxes: added up, allowed where right",
       "Revenus               95 000\nImp\xF4ts                19 284\nTotal net             75 716\n",
       {Kind::WrongTotal}},
      {"a net total that is the sum of its rows",
       "Plus-value           10 000\nAbattement           -2 000\nTotal net             8 000\n", {}},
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
  // A speller that accepts capitals through their accented spellings. "DECES" is refused by Known,
  // but one of the spellings SpellingsOf gives for it is the accented word, so the lambda answers
  // true and the last case stays without a finding. With Known alone the same word is reported, as
  // the test on Word headers and footers expects.
  const WordKnown known = [](const std::string& w) {
    if (Known(w)) return true;
    // What the speller answers on the spellings capitals may stand for.
    for (const std::string& s : SpellingsOf(w))
      if (s == "d\xE9" "c\xE8s") return true;
    return false;
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, known);
    // EXPECT lets the loop go on after a failing case, so one run shows all the rows that a change
    // in a rule has broken.
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// Each kind of fault a client sees at once, planted in a line, and the
// right line it stands for.
TEST(CheckText, FindsWhatTheLayoutAndTheTextsSpoil) {
  // Several of these lines hold the same fault more than once and still expect a single finding:
  // three axis marks cut short, two labels without a value, three amounts without their thousands
  // blank. The pairs turn on small differences: "- 2 056" in a row of figures is a sign set apart
  // while "- 2 enfants" opens a list, and 125000 before a euro sign is an amount while 69100,
  // 150000 and 010000011 are codes or references.
  const Case cases[] = {
      {"a label with nothing after it", "Indexation des cotisations :\n", {Kind::Hole}},
      {"a label, two blanks, nothing", "Revenus non salari\xE9s per\xE7us :   \n", {Kind::Hole}},
      {"two labels side by side, no value", "Fax :          E-Mail :\n", {Kind::Hole, }},
      {"a label with its value", "Fax :          04 78 00 00 00\n", {}},
      {"a phone and no fax", "T\xE9l : 04 72 00 00 00 - Fax :\n", {Kind::Hole}},
      {"a label, its colon in a column apart, nothing", "- Dettes devenues exigibles         :      \n",
       {Kind::Hole}},
      {"the same with its figure", "- Dettes devenues exigibles         :      5 000 \x80\n", {}},
      {"a sentence announcing its list", "Les biens absents de cette assiette taxable sont les suivants :\n", {}},
      {"a label with its value in the next cell", "Indexation des cotisations :      2,00 %\n", {}},
      {"a colon inside a sentence", "Le montant retenu : voir ci-dessous\n", {}},
      {"a header cut short", "Ann\xE9" "e   Ta\x85   Montant\n", {Kind::Shortened}},
      {"an axis cut short", "   20\x85  20\x85  20\x85\n", {Kind::Shortened}},
      {"an elision in the law's text", "\xAB les plus-values (\x85) sont impos\xE9" "es \xBB\n2. \"\x85\"\n", {}},
      {"a sign apart from its figure", "2026       - 2 056        -2 464\n", {Kind::SignBlank}},
      {"a sign apart after a label", "Solde : - 1 200 \x80\n", {Kind::SignBlank}},
      {"negatives as printed", "2026       -2 056        -2 464\n", {}},
      {"a list's dash, a span of years", "- 2 enfants \xE0 charge\n- Dettes\nde 2025 - 2030\n", {}},
      {"no thousands blank", "Versements    1000     9235     12500\n", {Kind::Thousands}},
      {"an amount of five digits", "Capital   125000 \x80\n", {Kind::Thousands}},
      {"thousands apart, a postal code, an article, a reference",
       "Capital 125 000 \x80  69100 Villeurbanne  article 150000 du CGI  dossier 010000011  G53121\n", {}},
      {"a figure glued to its unit", "Dur\xE9" "e : 10ans\n", {Kind::Glued}},
      {"a rate glued to its %", "Majoration de 15% due aux travaux\n", {Kind::Glued}},
      {"the same rate set apart", "Majoration de 15 % due aux travaux (59,50 %)\n", {}},
      {"a legend's rate the layout closes up", "Liquidit\xE9s     2%      Participat\xB0 76 %\n", {}},
      {"a sentence glued to the one before", "soit 110 000 \x80.Le taux retenu\n", {Kind::Glued}},
      {"full stop glued after a word", "les charges.Les loyers\n", {Kind::Glued}},
      {"ordinals, an address, a sentence apart",
       "le 1er janvier, la 2e ann\xE9" "e. Les loyers  www.Velmora.fr  contact@Cabinet.fr\n", {}},
      {"two full stops", "les titres c\xE9" "d\xE9s..\n", {Kind::DoubleStop}},
      {"dots leading to a page, three dots", "Sommaire ........ 3   et cetera...\n", {}},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// A header word the layout breaks at its line's end, its end centred under
// it: joined before it is spelt, a finding where French never breaks it.
TEST(CheckText, JoinsAHeaderWordBrokenOverTwoLinesAndJudgesTheBreak) {
  // The left part is printed with a hyphen at the end of the header's first line and the right
  // part goes on the line below. The empty lists are as telling as the others: "Amortisse-ments"
  // passes and "Amortissem-ents" does not, "pu-blic" passes and "pub-lic" does not.
  const struct {
    const char* left;
    const char* right;
    std::vector<Kind> kinds;
  } cases[] = {
      {"An", "n\xE9" "e", {}},                     // An-née: between the two n
      {"Ann", "\xE9" "e", {Kind::BrokenWord}},     // a consonant torn from its vowel
      {"par", "ts", {Kind::BrokenWord}},            // its last letters alone
      {"c\xE9libatai", "re", {Kind::BrokenWord}},
      {"Investisseme", "nt", {Kind::BrokenWord}},
      {"Amortissem", "ents", {Kind::BrokenWord}},
      {"Amortisse", "ments", {}},
      {"Ren", "tr\xE9" "es", {}},
      {"Ren", "trees", {Kind::Spelling}},           // joined, then spelt
      {"Plus", "value", {}},                        // a compound at its own hyphen
      {"Amortis", "s\xE9ments", {Kind::Spelling}}, // broken right, misspelt
      {"cap", "ital", {Kind::BrokenWord}},          // a vowel after the break's consonant
      {"pu", "blic", {}},
      {"pub", "lic", {Kind::BrokenWord}},           // "bl" sounds as one
  };
  // Refuses the bad words both joined and with their hyphen, because the checker asks about both
  // forms and one accepted form is enough. "Plus-value" shows it: "Plusvalue" is refused here,
  // "Plus-value" is not, and the case expects no finding. Leaving "Ren-trees" out of the list
  // would let "Rentrees" through in the same way.
  const WordKnown known = [](const std::string& w) {
    return w != "Rentrees" && w != "Ren-trees" && w != "Amortiss\xE9ments" && w != "Amortis-s\xE9ments" &&
           w != "Plusvalue";
  };
  for (const auto& c : cases) {
    const std::string left = c.left;
    // "Ann\xE9" "e" and its three blanks take eight columns, so the broken word starts at column 8
    // counting from 0. The indent of the second line grows with half the length of the left part:
    // "An" gives 7 + 1 - 2 = 6 blanks and "Investisseme" 7 + 6 - 2 = 11, which keeps the end
    // roughly centred under its word. The sum is unsigned, but 7 - 2 leaves at least 5 whatever
    // the length.
    const std::string text = "Ann\xE9" "e   " + left + "-   Total\n" + std::string(7 + left.size() / 2 - 2, ' ') +
                             c.right + "\n";
    const std::vector<Finding> findings = CheckText("etude.pdf", text, known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << left << "-" << c.right << "\n" << text << Shown(findings);
  }
  // The speller is asked about the word joined, and as broken at a hyphen.
  const std::vector<std::string> words = WordsToSpell("Ann\xE9" "e   Plus-   Total\n        value\n");
  // Only the presence of both forms is tested, not their place in the list. A caller that gathers
  // the words first and asks a speller about them in one go needs both, since it cannot tell a
  // broken word from a compound before it has the answers.
  EXPECT_NE(std::find(words.begin(), words.end(), "Plusvalue"), words.end());
  EXPECT_NE(std::find(words.begin(), words.end(), "Plus-value"), words.end());
}

TEST(CheckText, NamesTheFilePageAndLine) {
  const std::vector<Finding> f =
      CheckText("etude.pdf", "Titre\n\f\nPremi\xE8re ligne\nAbattement : \x80\n", Known);
  // ASSERT ends the test here when the count is wrong, since the lines below read f[0] and would
  // run past an empty vector.
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].file, "etude.pdf");
  EXPECT_EQ(f[0].page, 2);
  EXPECT_EQ(f[0].line, 3);
  // The text of the finding is expected to be the line as printed, without its newline.
  EXPECT_EQ(f[0].text, "Abattement : \x80");
}

// A schedule cut by a page break: two rows on the first page, one on the second, and the total
// under the last. Three times 117 is 351, so the rows of both pages have to be added; those of the
// second page alone would give 117 and fail a right total.
TEST(CheckText, TotalsATableContinuedFromThePageBefore) {
  const std::string header = "   Mois-an      Int\xE9r\xEAts      Capital\n\n";
  // The first page ends on a row without any total, which is what leaves the table open for the
  // next page.
  const std::string first = header + "   01-2025          117       70 000\n"
                                     "   02-2025          117       70 000\n";
  // The second page opens on a title, some blank lines and the header printed again. The repeated
  // header must be taken for the same table going on, not for a new one, or the rows before it are
  // lost to the total.
  const std::string second = "   Pr\xEAt (suite)\n\n\n\n\n" + header + "   03-2025          117       70 000\n\n";
  // The capital column has no figure in the total line, so its 70 000 in each row is not to be
  // reported as a sum that is missing or wrong.
  EXPECT_EQ(Shown(CheckText("e.pdf", first + "\f" + second + "   TOTAL            351\n", Known)), "");
  EXPECT_EQ(KindsOf(CheckText("e.pdf", first + "\f" + second + "   TOTAL            360\n", Known)),
            std::vector<Kind>{Kind::WrongTotal});
}

// A table as a household review prints it (the heirs' duties at a first
// death): its totals add their rows; a total one euro off fails, and so
// does one euro off on a page that says nothing of rounding.
TEST(CheckText, FailsATotalOneEuroOffInACopyOfAPrint) {
  // Builds the table around the two totals handed in, so that each assertion changes one figure
  // and nothing of the layout. The header runs over three lines and the third row has no duties,
  // so the second column must cope with an empty cell.
  const auto page = [](const std::string& assiette, const std::string& droits) {
    return std::string(
               "                                            Successibles                                       Assiette                     Droits\n"
               "                                                                                                fiscale                       de\n"
               "                                                                                                                          succession\n\n\n"
               "                                           Camille PETIT                                       570 384                      92 271\n"
               "                                           Thomas PETIT                                        570 384                      92 271\n"
               "                                            Alain PETIT                                        380 256\n\n\n"
               "                                                 Total                                        ") +
           assiette + "                    " + droits + "\n";
  };
  // Worked: 570 384 + 570 384 + 380 256 is 1 521 024, and 92 271 twice is 184 542 with the blank
  // cell adding nothing.
  EXPECT_EQ(Shown(CheckText("etude-petit.pdf", page("1 521 024", "184 542"), Known)), "");
  // One total off while the other is right gives a single finding; the next assertion does the
  // same with the columns changed over, so neither column is judged by the other.
  EXPECT_EQ(KindsOf(CheckText("etude-petit.pdf", page("1 521 025", "184 542"), Known)),
            std::vector<Kind>{Kind::WrongTotal});
  EXPECT_EQ(KindsOf(CheckText("etude-petit.pdf", page("1 521 024", "184 543"), Known)),
            std::vector<Kind>{Kind::WrongTotal});
}

// A "Total" column adds the row's figures left of it, its year or label
// aside; on a page that says its totals are the rounded exact sums, within
// their rounding.
TEST(CheckText, TotalsEachRowUnderATotalColumn) {
  // The year stands left of the total like the other figures, but has to be left out: 1 000 - 200
  // is 800, whereas with 2025 counted the row would make 2 825. The charges carry their own minus,
  // so they are added as printed.
  const std::string header = "   Ann\xE9" "e        Loyers       Charges         Total\n";
  const std::string said = "Les totaux sont les sommes des montants exacts, arrondies \xE0 l'euro.\n";
  // None of these pages says how its totals are rounded, so the exact sum is required: 1 020 - 204
  // is 816 and a printed 817 is a fault. Only the second row of that case is wrong, and one
  // finding is expected for the two rows.
  const Case cases[] = {
      {"rows that add up", "   2025         1 000          -200           800\n   2026         1 020          -204           816\n", {}},
      {"a row one euro off", "   2025         1 000          -200           800\n   2026         1 020          -204           817\n",
       {Kind::WrongTotal}},
      {"a row off by more than a euro", "   2025         1 000          -200           900\n", {Kind::WrongTotal}},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("e.pdf", header + c.page, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
  // The sentence on rounding comes after the table, so the whole page has to be searched for it
  // and not only what stands above the rows. With two figures added, each half a unit off at most,
  // and the total half a unit off too, the allowance is 1,5: 817 against 816 passes.
  EXPECT_EQ(Shown(CheckText("e.pdf", header + "   2026         1 020          -204           817\n" + said, Known)), "");
  // The same sentence does not excuse everything: 900 against 816 is 84 off and still fails.
  EXPECT_EQ(KindsOf(CheckText("e.pdf", header + "   2026         1 020          -204           900\n" + said, Known)),
            std::vector<Kind>{Kind::WrongTotal});
}

// A figure a study prints once for the whole of it (a total, a result "sur
// la p�riode", a "label : amount" line) is one value wherever it stands: a
// copy a rounding apart under a related label fails, its sign aside; two
// figures that only happen to be near, or far apart, pass.
TEST(CheckText, FailsOneFigureOfAStudyPrintedTwoWays) {
  // Twenty years of cash adding up to 12 015: copies as far apart as the
  // rounding of twenty rows may be one value.
  const auto cash = [](const std::string& heading, const std::string& total) {
    // Builds a page with twenty yearly rows and a closing line that has two figures and no "Total"
    // label. The second figure is free: cases print 12 016 or -12 015 there although the rows add
    // up to 12 015, and expect no WrongTotal for it. Only the comparison with the copies is under
    // test.
    std::string t = "   Ann\xE9" "e         Recettes        " + heading + "\n\n";
    // The loop stops before 2044 because the last year is written apart with its own figure.
    // Nineteen rows of 600 make 11 400, and 615 brings them to 12 015; the receipts are twenty
    // times 1 000. Changing a bound or a row means changing the totals in the cases as well.
    for (int y = 2025; y < 2044; ++y) t += "   " + std::to_string(y) + "            1 000             600\n";
    return t + "   2044            1 000             615\n\n                  20 000          " + total + "\n";
  };
  // It opens with a form feed, so the copy stands on another page than the table it repeats.
  const std::string remaining = "\fTr\xE9sorerie restante \xE0 distribuer    :       12 015 \x80\n";
  // Here a page is a std::string where Case holds a pointer, because the texts are put together at
  // run time: a pointer into such a temporary would dangle by the time the loop reads it.
  struct {
    const char* what;
    std::string pages;
    // Three things have to hold together for a finding: related labels, a difference, and one
    // small enough to be rounding. 12 018 against 12 015 under two labels on "tr\xE9sorerie" is
    // reported; 12 115 is 100 away and passes as another figure; 12 016 passes under an unrelated
    // heading but not under the same one. The sign is ignored, so -12 015 and 12 015 agree while
    // -12 015 and 12 012 do not.
    std::vector<Kind> kinds;
  } const cases[] = {
      {"the total and its copy agree", (cash("Tr\xE9sorerie", "12 015") + remaining), {}},
      {"a copy 3 euros off", (cash("Tr\xE9sorerie", "12 015") +
                              "\fTr\xE9sorerie restante \xE0 distribuer    :       12 018 \x80\n"),
       {Kind::OneValue}},
      {"a copy 3 euros off, under a shortened heading", (cash("Cumul de la tr\xE9so.", "12 015") +
                              "\fTr\xE9sorerie restante \xE0 distribuer    :       12 018 \x80\n"),
       {Kind::OneValue}},
      {"the result over the study, its sign by its label",
       (cash("Flux de tr\xE9sorerie", "-12 015") +
        "\fLe co\xFBt de l'op\xE9ration sur la p\xE9riode s'\xE9l\xE8ve \xE0 12 015 \x80.\n"), {}},
      {"that result a rounding apart",
       (cash("Flux de tr\xE9sorerie", "-12 015") +
        "\fLe co\xFBt de l'op\xE9ration sur la p\xE9riode s'\xE9l\xE8ve \xE0 12 012 \x80.\n"),
       {Kind::OneValue}},
      {"one heading's totals in two tables", (cash("R\xE9gime de base", "12 015") + "\f" +
                                              cash("R\xE9gime de base", "12 016")),
       {Kind::OneValue}},
      {"unrelated totals that happen to be near", (cash("Taxes", "12 015") + "\f" +
                                                   cash("Gain fiscal", "12 016")),
       {}},
      {"a related figure far from it", (cash("Tr\xE9sorerie", "12 015") +
                                        "\fTr\xE9sorerie restante \xE0 distribuer    :       12 115 \x80\n"),
       {}},
  };
  for (const auto& c : cases) {
    const std::vector<Finding> findings = CheckText("sci.pdf", c.pages, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// The layout sets each page's text on its own margin and gaps: a schedule of
// 117 a month over three pages totals 351 whatever column its rows stand in
// on the pages before.
TEST(CheckText, TotalsATableOverPagesLaidOutApart) {
  // Lays out one page of the schedule with the margin and the gap asked for. A month is as long as
  // "Mois-an" and five blanks with 117 are as long as "Int\xE9r\xEAts", so the figures end under
  // the end of their header whatever the two widths are; a change to one of these strings has to
  // keep that.
  const auto page = [](const std::string& margin, const std::string& gap, bool title,
                       const std::vector<std::string>& months) {
    std::string p = title ? "   Pr\xEAt (suite)\n\n\n\n\n" : "";
    p += margin + "Mois-an" + gap + "Int\xE9r\xEAts" + gap + "Capital\n\n";
    for (const std::string& m : months) p += margin + m + gap + "     117" + gap + "70 000\n";
    return p;
  };
  // The page that carries the total is the same in all the cases, so what varies is only where the
  // rows of the two earlier pages stand.
  const std::string last = page("   ", "      ", true, {"03-2025"});
  const struct {
    const char* what;
    // The two pages before the last one hold one row each, so a right total is three times 117, or
    // 351. When the margins or the gaps differ, a column cannot be followed by its position in the
    // line: its rows have to be tied to the header of their own page first.
    std::string first, second;
    const char* total;
    std::vector<Kind> kinds;
  } cases[] = {
      {"pages alike",
       page("   ", "      ", false, {"01-2025"}),
       page("   ", "      ", true, {"02-2025"}),
       "351",
       {}},
      {"earlier pages set further right",
       page("         ", "      ", false, {"01-2025"}),
       page("       ", "      ", true, {"02-2025"}),
       "351",
       {}},
      {"an earlier page with wider gaps",
       page("   ", "              ", false, {"01-2025"}),
       page("  ", "      ", true, {"02-2025"}),
       "351",
       {}},
      {"a total the rows fall short of",
       page("         ", "      ", false, {"01-2025"}),
       page("       ", "      ", true, {"02-2025"}),
       "360",
       {Kind::WrongTotal}},
  };
  for (const auto& c : cases) {
    // The blanks put the total under the interest column of the last page: counting from 0 it
    // takes columns 22 to 24, and the 117 above it 21 to 23. They are tied to the margin and gap
    // given to that last page and have to change with them.
    const std::string text = c.first + "\f" + c.second + "\f" + last + "\n   TOTAL" +
                             std::string(14, ' ') + c.total + "\n";
    const std::vector<Finding> findings = CheckText("e.pdf", text, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}
// The faults a reading found in the printed studies that the check let
// through, each planted as it was printed, beside the right page it spoils.
TEST(CheckText, FindsTheZerosRepeatsAndEmptyTablesItOnceLetThrough) {
  // A 0 is judged by what surrounds it. The price of 247 902 and the balance of -47 515 leave 200
  // 387 for the sale, so a sale value printed as 0 contradicts its own block; a rebate of 0
  // between two equal taxes of 4 763 contradicts nothing. A 0 without its unit stands out only
  // beside a line in euros, and the first case expects one finding for each of its two lines.
  const Case cases[] = {
      {"a lone 0 among amounts in euros",
       "- Valeur d'origine de la client\xE8le : 20 000 \x80\n"
       "- Taxe sur les v\xE9hicules de soci\xE9t\xE9 :0\n"
       "- Capital restant d\xFB sur les emprunts : 0\n",
       {Kind::Zero, Kind::Zero}},
      {"the same block with its units", "- Valeur d'origine : 20 000 \x80\n- Taxe sur les v\xE9hicules : 0 \x80\n",
       {}},
      {"a value of 0 over the balance it makes",
       "Prix d'acquisition : 247 902 \x80\nValeur de cession : 0 \x80\nSolde de cession : -47 515 \x80\n",
       {Kind::Zero}},
      {"a rebate of 0 among taxes that have their figure",
       "D\xE9" "cote : 0 \x80\nI.F.I avant plafonnement : 4 763 \x80\n\xE0 payer : 4 763 \x80\n", {}},
      {"an allowance at 0 on its own", "Abattement :      0 \x80\n", {}},
      {"an amount of 0 in a sentence",
       "Vous avez souhait\xE9 constituer un revenu de 0 \x80 pour compl\xE9ter votre retraite\n",
       {Kind::Zero}},
      {"a rate of 0 in a sentence", "au taux de 0 % par an\n", {}},
      {"a word doubled over a line break",
       "Le montant de la plus-value est calcul\xE9 sur la base du\ndu prix de cession net des frais\n",
       {Kind::RepeatedWord}},
      {"the same word ending one cell and starting the next line",
       "Montant    Taux  Plus-value    Imp\xF4t\nImp\xF4t total    1 200\n", {}},
      {"a header's words over two lines", "Valeur nette      Valeur de\nde l'immeuble     d'inscription\n", {}},
      {"a legend's two items",
       "SELARL (Vente) : Vente du cabinet \xE0 la SELARL\nSELARL (Apport) : Apport du cabinet\n", {}},
      {"a header of ranks over labels with no figure",
       "Libell\xE9                     1re cot.       2e cot.       3e cot.\n\n"
       "Retraite de base\nRetraite compl\xE9mentaire\nPr\xE9voyance\n",
       {Kind::EmptyTable}},
      {"the same header over its figures",
       "Libell\xE9                     1re cot.       2e cot.       3e cot.\n\n"
       "Retraite de base                 1 200        1 250        1 300\n"
       "Pr\xE9voyance                       300          310          320\n",
       {}},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, Known);
    // The lists are compared whole, so a right page in this table also guards against findings of
    // the older rules and not only of those it was written for.
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// The faults a reading of the prints found the check let through, each
// planted as a client saw it, beside the right line it stands for.
TEST(CheckText, FindsTheSlipsAndStandInsItOnceLetThrough) {
  // Blanks decide many of these cases. A lone unit after a double blank inside a sentence is a
  // missing figure, but after a wide gap and before another cell it is a table's cell. A stop or
  // comma set apart after words is a slip, while the one in a column of its own and the one that
  // opens a decimal pass. For the sale value, 200 387 - 247 902 is -47 515, so the filled variant
  // agrees with its balance.
  const Case cases[] = {
      {"a value of 0 over the balance it makes, the balance's rule between",
       "Prix d'acquisition : 247 902 \x80\nValeur de cession : 0 \x80\n"
       "                     __________\nSolde de cession : -47 515 \x80\n",
       {Kind::Zero}},
      {"the same with its value",
       "Prix d'acquisition : 247 902 \x80\nValeur de cession : 200 387 \x80\n"
       "                     __________\nSolde de cession : -47 515 \x80\n",
       {}},
      {"a plural before a singular", "Le montant de tous les imp\xF4t dus\n", {Kind::Agreement}},
      {"the same agreed", "Le montant de tous les imp\xF4ts dus aux taux pr\xE9vus\n", {}},
      {"a plural before an article", "Caract\xE9ristiques des l'emprunt\n", {Kind::Agreement}},
      {"the article alone", "Caract\xE9ristiques de l'emprunt\n", {}},
      {"a pronoun before its verb, a number, a name",
       "il les verse pour les calculer avec les quatre enfants des DUPONT\n", {}},
      {"a stub of three full stops", "Objet de l'emprunt : ...\n", {Kind::Placeholder}},
      {"a stub alone on its line", "   ...\n", {Kind::Placeholder}},
      {"dots leading to a page, an elision", "Sommaire ........ 3   et cetera...\n", {}},
      {"a page model's cells", "Tab 1                Tab 2 Tab 3\n", {Kind::Placeholder}},
      {"a blank label, its unit glued to its colon", "Abattement :\x80\n", {Kind::Hole}},
      {"a rate's label, its unit glued", "Taux de rendement:%\n", {Kind::Hole}},
      {"the label with its figure", "Abattement : 1 200 \x80\n", {}},
      {"a figure missing before its unit inside a sentence",
       "Vous pourrez ainsi percevoir  \x80 par mois d\xE8s votre retraite\n", {Kind::Hole}},
      {"a figure missing inside a sentence that runs on",
       "Le capital ainsi constitu\xE9 de  sera vers\xE9 en rente\n", {Kind::Hole}},
      {"the same sentences with their figures",
       "Vous pourrez ainsi percevoir 1 200 \x80 par mois d\xE8s votre retraite\n"
       "Le capital ainsi constitu\xE9 de 10 000 \x80 sera vers\xE9 en rente\n",
       {}},
      {"a table's cells after a word", "Loyers nets de charges       \x80        2025\n", {}},
      {"a rate glued after its label's colon", "Taux de rendement : 5%\n", {Kind::Glued}},
      {"the same set apart", "Taux de rendement : 5 %\n", {}},
      {"a blank before a full stop", "conform\xE9ment \xE0 l'article 150-0 D du CGI .\n", {Kind::BlankStop}},
      {"a blank before a comma", "le montant net , apr\xE8s imp\xF4t\n", {Kind::BlankStop}},
      {"a cell opening on the comma of the one before",
       "Hypoth\xE8se rdt annuel moyen      3,50 %           , soit 2,90 % net\n", {Kind::BlankStop}},
      {"the same without it", "Hypoth\xE8se rdt annuel moyen      3,50 %           soit 2,90 % net\n", {}},
      {"the same closed up, decimals, a column of stops",
       "le montant net, apr\xE8s imp\xF4t du CGI.  Taux ,5   Total   .\n", {}},
  };
  for (const Case& c : cases) {
    // The stub speller knows all the words of these lines, so no spelling finding mixes with the
    // kinds listed.
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// What a client reads as a slip in running text, each planted in a line of
// a print, and its right variant.
TEST(CheckText, FindsTheStubsSignsAgreementsAndOldNamesOfRunningText) {
  // Agreement is the easiest rule to make too strict, so its right variants gather what looks like
  // a fault: "le temps" ends in s and is singular, "nous le versons" has a pronoun before a verb,
  // and a participle may agree with a noun further back or with two nouns joined. The decimals
  // case works alike: 100,0000 % is reported, but 33,3333 %, 100,00 % and an amount of 2 100,0000
  // are not. The last pair separates running text, where a unit opens the next line, from table
  // rows that only look so.
  const Case cases[] = {
      {"a stub inside a sentence", "Le conseil porte sur ... pour la suite.\n", {Kind::Placeholder}},
      {"a quotation closed on a stub", "     - 30 % s'il est \xE2g\xE9 de plus de 69 ans.\n     ...'\n",
       {Kind::Placeholder}},
      {"an elision in a quoted law", "Cette fraction (...) est fix\xE9" "e par la loi.\n", {}},
      {"a sign set apart from its amount", "La variation est de - 150 \x80 cette ann\xE9" "e.\n", {Kind::SignBlank}},
      {"a list's dash, a subtraction",
       "        - 70 % si l'int\xE9ress\xE9 a moins de 50 ans ;\n  soit 1 200 - 150 \x80 de frais.\n", {}},
      {"a singular determiner before a plural", "Il porte sur le montants vers\xE9s.\n", {Kind::Agreement}},
      {"a plural noun before a singular participle", "Les contrats exon\xE9r\xE9 ne sont pas repris.\n",
       {Kind::Agreement}},
      {"a singular label before a plural adjective", "Versement successifs programm\xE9s\n", {Kind::Agreement}},
      {"the same agreed, a singular in s, a pronoun before its verb",
       "Versements successifs programm\xE9s : le montant des contrats exon\xE9r\xE9s, le temps, "
       "nous le versons, un tiers.\n",
       {}},
      {"two nouns joined, a feminine agreeing further back",
       "une soci\xE9t\xE9 ou un groupement mentionn\xE9s ; une partie de ses biens fix\xE9" "e par la loi\n", {}},
      {"the tax the IFI replaced", "Vous \xEAtes redevable de l'ISF cette ann\xE9" "e.\n", {Kind::OldName}},
      {"the old tax named as such", "L'IFI a remplac\xE9 l'ISF en 2018.\n", {}},
      {"an amount of 0 after a sentence's colon", "La restitution est de : 0 euros.\n", {Kind::Zero}},
      {"a label's 0", "Abattement :      0 \x80\n", {}},
      {"a list announced over nothing",
       "Au titre de votre activit\xE9, vous avez acquis les droits suivants :\n\n\n"
       "   Le pr\xE9sent document reprend l'ensemble des informations.          Page 28/79\n",
       {Kind::Hole}},
      {"the list under it",
       "Au titre de votre activit\xE9, vous avez acquis les droits suivants :\n\n"
       "   - r\xE9gime g\xE9n\xE9ral : 120 trimestres\n",
       {}},
      {"a form of address and a participle of the other gender",
       "Madame Claire BERNARD, vous \xEAtes mari\xE9 sous le r\xE9gime de la communaut\xE9.\n"
       "Monsieur Marc BERNARD, vous \xEAtes veuve.\n",
       {Kind::Agreement, Kind::Agreement}},
      {"each agreeing with the one addressed",
       "Madame Claire BERNARD, vous \xEAtes n\xE9" "e le 17 mai 1972. Monsieur Marc BERNARD, vous \xEAtes veuf.\n",
       {}},
      {"an ordinal in \xE8me", "Le 5\xE8me alin\xE9" "a de l'article.\n", {Kind::Spelling}},
      {"the whole share with a share's decimals", "Soit 100,0000 % des droits sociaux transmis.\n",
       {Kind::Decimals}},
      {"a part with its decimals, the whole alone, a rate's column",
       "Soit 33,3333 % des droits, soit 100 % ; taux 100,00 % ; 2 100,0000 \x80\n", {}},
      {"a reference to the table above on a page with none",
       "        REPRISE D'UNE ENTREPRISE INDIVIDUELLE\n      D\xE9tail du cumul des charges\n"
       "(cf. tableau ci-dessus)\n\n     Ann\xE9" "e    Charges\n     2025    250 000\n",
       {Kind::Reference}},
      {"under its table",
       "     Ann\xE9" "e    Charges\n     2025    250 000\n\n"
       "Le d\xE9tail des charges (cf. tableau ci-dessus) suit.\n",
       {}},
      {"a figure and its unit on two lines",
       "Le capital transmis \xE0 vos enfants est \xE9valu\xE9 \xE0 2 100\neuros. Il est exon\xE9r\xE9.\n",
       {Kind::BrokenWord}},
      {"a table's figure over the next row's unit",
       "   Capital          2 100\n   euros            3 000\n", {}},
  };
  for (const Case& c : cases) {
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, Known);
    // The case with the two people addressed expects two findings of the same kind, one for each
    // line, so repeats on different lines are not to be merged.
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// A chapter's cover lists the sections its pages print, up to the next
// cover: one it lists and no page after it prints is found on the cover.
TEST(CheckText, FindsACoverListingASectionItsPagesDoNotPrint) {
  // The running footer closes the section pages with the same page number whatever their place, so
  // the tests do not depend on the number printed.
  const std::string footer =
      "\n\n   Le pr\xE9sent document reprend l'ensemble des informations.          Page 3/9\n";
  // The chapter's name comes first under the two title lines, and the sections follow, one to a
  // line with blank lines between. The "Page 2/9" at the foot is not a section and must not be
  // looked for among the pages after it.
  const std::string cover = "DOSSIER\nPATRIMONIAL\n\n  LE PATRIMOINE\n\n"
                            "  Composition de l'actif\n\n  Composition du passif\n      Page 2/9\n";
  const std::string actif = "LE PATRIMOINE\nComposition de l'actif\n\nMaison        300 000\n" + footer;
  const std::string passif = "LE PATRIMOINE\nComposition du passif\n\nEmprunt        90 000\n" + footer;
  const std::string rendement = "DOSSIER\nPATRIMONIAL\n\n  RENDEMENT\n\n  Rendement des biens\n";
  const std::string rendementPage = "LE PATRIMOINE\nRendement des biens\n\nMaison     3,5 %\n" + footer;
  // The cases fix how loosely a listed section is matched with a page. It may be a heading inside
  // a page, with a colon after it, and capitals without accents stand for the accented title. A
  // list may go on over a second cover page marked "(suite)" without ending the chapter. A section
  // printed after another cover does not count, even when its page exists.
  const struct {
    const char* what;
    std::vector<std::string> pages;
    std::vector<std::string> found;  // the sections found, in order
  } cases[] = {
      {"each section printed", {cover, actif, passif}, {}},
      {"a section listed and not printed", {cover, actif}, {"Composition du passif"}},
      {"a cover followed at once by the next one", {rendement, cover, actif, passif}, {"Rendement des biens"}},
      {"a section printed only after the next cover", {cover, actif, rendement, passif, rendementPage},
       {"Composition du passif"}},
      {"a list going on over a second cover page, its pages after both",
       {"DOSSIER\nPATRIMONIAL\n\n  LE PATRIMOINE\n\n  Composition de l'actif\n",
        "   (suite)\n  LE PATRIMOINE\n\n  Composition du passif\n", actif, passif},
       {}},
      {"the continued list's section not printed",
       {"DOSSIER\nPATRIMONIAL\n\n  LE PATRIMOINE\n\n  Composition de l'actif\n",
        "   (suite)\n  LE PATRIMOINE\n\n  Composition du passif\n", actif},
       {"Composition du passif"}},
      {"sections printed as headings of one page",
       {"DOSSIER\nPATRIMONIAL\n\n  SYNTHESE DE LA FISCALITE\n\n  Imp\xF4t sur le revenu\n\n  Droits de succession\n",
        "SYNTHESE DE LA FISCALITE\nSituation fiscale\n\n   Imp\xF4t sur le revenu :\nMontant     15 005\n\n"
        "   Droits de succession :\nMontant     20 000\n" + footer},
       {}},
      {"a page titled in capitals without its accents",
       {"DOSSIER\nPATRIMONIAL\n\n  \xC9VOLUTION DU PATRIMOINE\n\n  R\xE9partition du patrimoine\n",
        "REPARTITION DU PATRIMOINE\n\nMaison        300 000\n" + footer},
       {}},
      {"the older layout: the name, the title, the list",
       {"Jean DUPONT\nLE PATRIMOINE\nComposition de l'actif\nComposition du passif\n",
        "LE PATRIMOINE  >  Composition de l'actif\n\nMaison        300 000\n" + footer},
       {"Composition du passif"}},
  };
  for (const auto& c : cases) {
    // The text opens on a plain page, and each page of the case is added behind a form feed. The
    // cover under test is therefore not the first page of the study, and the case lists need no
    // separators of their own.
    std::string text = "Couverture\n";
    for (const std::string& p : c.pages) text += "\f" + p;
    std::vector<std::string> found;
    // Findings of other kinds are passed over, so these short pages may break another rule without
    // upsetting the test. What is compared is the section's title, which tells which one is
    // missing, where the kind alone would not.
    for (const Finding& f : CheckText("etude.pdf", text, Known))
      if (f.kind == Kind::Cover) found.push_back(f.text);
    EXPECT_EQ(found, c.found) << c.what;
  }
}

// The PDF's outline lists what prints as a cover does: each entry under the
// study's own leads to a page that prints what it names.
TEST(CheckText, FindsAnOutlineEntryItsPageDoesNotPrint) {
  // Three pages: a chapter's cover, the section it lists, and a simulation whose heading is only
  // "Tr\xE9sorerie". The page numbers in the dumps below refer to them, counting from 1, so a page
  // added here shifts the numbers there.
  const std::string text =
      "DOSSIER\nPATRIMONIAL\n\n  LA RETRAITE\n\n  Reconstitution de carri\xE8re\n"
      "\fRETRAITE\nReconstitution de carri\xE8re\n\nPr\xE9" "ambule\nTous les calculs.\n"
      "\fSIMULATION LOUEUR EN MEUBLE\nTr\xE9sorerie\n\nAnn\xE9" "e    Recettes\n";
  const struct {
    const char* what;
    // One entry a line, with tabs between its level, its page and its title; "null" stands for an
    // entry that leads to no page.
    const char* dump;
    // The level decides in the second case: at level 0 a title its page does not print passes. At
    // level 1, "Evolution de la tr\xE9sorerie" is found because page 3 prints only its last word,
    // and an entry without a page is found whatever its title.
    std::vector<std::string> found;
  } cases[] = {
      {"the chapter's entry on its cover, the section's on its page",
       "0\t1\tLa retraite\n1\t2\tReconstitution de carri\xE8re\n", {}},
      {"the study's own entry names the study", "0\t3\tSimulation immobili\xE8re\n", {}},
      {"an entry named otherwise than its page", "1\t3\tEvolution de la tr\xE9sorerie\n",
       {"Evolution de la tr\xE9sorerie"}},
      {"an entry for a section that printed nothing, leading nowhere",
       "0\t1\tLa retraite\n1\tnull\tRetraite estim\xE9" "e de Madame DURAND\n",
       {"Retraite estim\xE9" "e de Madame DURAND"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> found;
    for (const Finding& f : OutlineFindings("etude.pdf", text, ReadOutline(c.dump))) {
      // The kind is asserted inside the loop instead of filtered as for the covers, because the
      // outline check has no other kind to give here.
      EXPECT_EQ(f.kind, Kind::Cover);
      found.push_back(f.text);
    }
    EXPECT_EQ(found, c.found) << c.what;
  }
}

// What prints with nothing in it: a page under its header, a table with
// its header and total and no row, a column no row fills.
TEST(CheckText, FindsThePagesTablesAndColumnsWithNothingInThem) {
  // Like the titles below, the footer is repeated on page after page, so a page holding nothing
  // besides them counts as empty. A page with one sentence more passes, and so does a divider that
  // has no footer at all.
  const std::string footer =
      "\n\n   Le pr\xE9sent document reprend l'ensemble des informations.          Page 32/79\n";
  const std::string header = "                                        RETRAITE\n"
                             "                     Retraite estim\xE9" "e de Monsieur Antoine MOREAU\n\n";
  // The table header most cases on empty columns share. In the rows under it, 117 ends where
  // "Int\xE9r\xEAts" ends and 500 falls under "Amortiss."; the blanks in those rows are what
  // leaves that column empty or fills it, so they cannot be tidied.
  const std::string schedule = "Mois-an      Int\xE9r\xEAts      Amortiss.      Capital\n\n";
  // A column is judged over the whole table, not over a page. When the first page ends on a row
  // and the next repeats the header, the 500 of the first page fills the column for both. Once a
  // total and a sentence have closed the table, the same second page is a new one and its empty
  // column is found. Two parts under one header on a page are taken together: "Madame" is empty
  // among the assets but holds 9 600 among the debts, so it passes.
  const struct {
    const char* what;
    std::string page;
    std::vector<Kind> kinds;
  } cases[] = {
      {"a page with its header only", header + footer, {Kind::EmptyPage}},
      {"the page saying why in one line",
       header + "Aucune estimation de retraite n'est enregistr\xE9" "e pour Monsieur Antoine MOREAU.\n" + footer, {}},
      {"a divider: a title and a name, no footer", "Pierre MARTIN\n TEMPORAIRE VIE\n", {}},
      {"a header straight over its total",
       "Les biens absents de cette assiette taxable sont les suivants :\n\n"
       "      D\xE9signation                        Montant\n\n      Total\n",
       {Kind::EmptyTable}},
      {"the same table with its row",
       "Les biens absents de cette assiette taxable sont les suivants :\n\n"
       "      D\xE9signation                        Montant\n\n"
       "      Tableau de ma\xEEtre                  12 000\n      Total                               12 000\n",
       {}},
      {"a column no row fills",
       schedule + "02-2020           117                   70 000\n03-2020           117                   70 000\n",
       {Kind::EmptyColumn}},
      {"a table of three columns, the last empty on its two rows",
       "Ann\xE9" "e          Versement        Rachat\n\n2025              1 000\n2026              1 000\n",
       {Kind::EmptyColumn}},
      {"the column filled on one row",
       schedule + "02-2020           117                   70 000\n03-2020           117         500       69 500\n",
       {}},
      {"figures standing past their headers, a row with its label only",
       "Age      Arr\xE9rages      Imp\xF4ts      Cumul\n\n"
       "64              854          66          854\n"
       "Reprise\n"
       "65              862          66        1 716\n",
       {}},
      {"figures standing short of their headers",
       "                 Libell\xE9        Valeur     Taux\n\n"
       "Maison                    500 000        2,50\nTerrain                    40 000        1,00\n",
       {}},
      {"a row's text wrapped under its column, the column filled further down",
       "                                  Date       Date       Tx        D\xE9pense\n\n"
       "Salaire                           2025                  2,00      Non d\xE9" "fini\n"
       "Frais                             2025                  2,00      Usage\n"
       "                                                                  indispensable\n"
       "Pr\xEAt                              2015       2035                Usage\n",
       {}},
      {"a table run to the page's end, gone on under its header on the next page",
       schedule + "02-2020           117         500       69 500\n03-2020           117         500       69 000\n" +
           footer + "\f" + schedule + "04-2020           117                   69 000\n05-2020           117                   69 000\n" +
           footer,
       {}},
      {"a total closing one part, the next part under the same header again",
       "                    Monsieur       Madame         Commun         Total\n\n"
       "Immobilier           150 000                       300 000        450 000\n"
       "Livrets                                             50 000         50 000\n"
       "\n\n"
       "Total actif          150 000                       350 000        500 000\n\n\n"
       "                    Monsieur       Madame         Commun         Total\n\n"
       "Emprunts                              9 600                         9 600\n"
       "Dettes                                               1 000          1 000\n"
       "\n\n"
       "Total passif                          9 600          1 000         10 600\n",
       {}},
      {"the same with the column empty in both parts",
       "                    Monsieur       Madame         Commun         Total\n\n"
       "Immobilier           150 000                       300 000        450 000\n"
       "Livrets                                             50 000         50 000\n"
       "\n\n"
       "Total actif          150 000                       350 000        500 000\n\n\n"
       "                    Monsieur       Madame         Commun         Total\n\n"
       "Emprunts                                             9 600          9 600\n"
       "Dettes                                               1 000          1 000\n"
       "\n\n"
       "Total passif                                        10 600         10 600\n",
       {Kind::EmptyColumn}},
      {"the same table closed on its page, a text under it",
       schedule + "02-2020           117         500       69 500\n03-2020           117         500       69 000\n"
                  "Total             234       1 000\n\nLe pr\xEAt est rembours\xE9 en 2040.\n" +
           footer + "\f" + schedule + "04-2020           117                   69 000\n05-2020           117                   69 000\n" +
           footer,
       {Kind::EmptyColumn}},
  };
  for (const auto& c : cases) {
    // A page is put in front so that the one under test is not the first page of the study. A case
    // that goes on to another page brings its own form feed.
    const std::string text = "Couverture\n\f" + c.page;
    const std::vector<Finding> findings = CheckText("etude.pdf", text, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings);
  }
}

// A Word section holding only its running header, footer and titles is
// read as the page it starts: its text shows no picture, so a section whose
// chart is all it says has its picture's line.
TEST(CheckText, FindsAWordSectionHoldingOnlyItsTitles) {
  // The running header and footer in RTF. The two fields carry an instruction but no stored
  // result, so the page number and the count have to be worked out by the reader. None of this
  // text may count as content, or the page under it would not be empty.
  const std::string pied =
      "{\\header{\\tab\\par }}{\\footer{Le pr\\'e9sent document reprend l\\rquote ensemble des "
      "informations.\\tab Page {\\field{\\*\\fldinst {\\cs17  page}}}/{\\field{\\*\\fldinst {\\cs17  "
      "NUMPAGES }}}\\par }}";
  // The title in two columns, as the current layout sets it; the older one
  // sets it in a text box.
  const std::string titre =
      "\\sect \\sectd\\sbknone \\cols2 {\\par \\column \\par LE PATRIMOINE\\par Composition du passif\\par "
      "\\sect }\\sectd\\sbknone \\par\\par ";
  // The same title as a shape's text. The shape's property group before it is no text of the page;
  // only what stands in the \shptxt group is.
  const std::string titreBoite =
      "{\\shp{\\*\\shpinst{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard LE PATRIMOINE >   Composition du "
      "passif\\par}}}\\par\\par ";
  const struct {
    const char* what;
    std::string corps;
    std::vector<Kind> kinds;
  } cases[] = {
      {"a title over nothing", titre, {Kind::EmptyPage}},
      {"a title in a text box over nothing", titreBoite, {Kind::EmptyPage}},
      {"a title over a table row",
       titre + "\\trowd\\cellx3000\\cellx5000\\pard\\intbl Emprunt\\cell 12 000\\cell\\row ", {}},
      {"a title over a chart", titre + "\\pard \\qc {\\pict\\pngblip 89504e47}\\par ", {}},
      {"a title in a text box over a chart", titreBoite + "\\pard \\qc {\\pict\\pngblip 89504e47}\\par ", {}},
      {"a title over its line saying why",
       titre + "Aucune dette n\\rquote est enregistr\\'e9e dans le dossier.\\par ", {}},
  };
  for (const auto& c : cases) {
    // Three pages: a cover, the one under test, and one with the same header and title and a
    // sentence. A plain section opens a new page, while those marked \sbknone inside the title run
    // on, so the title stays on page 2 with what follows it. The last page is right in all the
    // cases and shows that a title with one line under it is enough.
    const std::string rtf = "{\\rtf1\\ansi \\sectd Couverture\\par \\sect \\sectd " + pied + c.corps +
                            "\\sect \\sectd " + pied + titre + "Le passif est nul.\\par }";
    std::string text;
    // ASSERT ends the test at once here, since a text that was not read would make the comparison
    // below meaningless.
    ASSERT_TRUE(RtfText(rtf, &text)) << c.what;
    const std::vector<Finding> findings = CheckText("etude.doc", text, Known);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.what << "\n" << Shown(findings) << text;
    // The page number shows that the finding belongs to the section under test, and not to the
    // cover or to the last page that shares its title.
    for (const Finding& f : findings) EXPECT_EQ(f.page, 2) << c.what;
  }
}

// A word printed both with and without an accent is read as the slip
// where it goes without: "periodiques" in a title, "Grace" at a sentence's
// start; a capital may go without its own (Etude).
TEST(CheckText, FindsAWordThatLostItsAccent) {
  // Stands for the answers on accented spellings: it says which variants exist as words. It knows
  // the accented forms behind "verse" and "Etude" too, so those two cases pass because of the rule
  // and not because the variant was unknown.
  const WordKnown accented = [](const std::string& v) {
    return v == "p\xE9riodiques" || v == "gr\xE2" "ce" || v == "vers\xE9" || v == "\xE9tude";
  };
  const struct {
    const char* page;
    std::vector<Kind> kinds;
  } cases[] = {
      {"Versements periodiques\n", {Kind::Accent}},
      {"Versements p\xE9riodiques\n", {}},
      {"Grace aux retraits\n", {Kind::Accent}},
      {"Gr\xE2" "ce aux retraits\n", {}},
      {"Etude des versements\n", {}},
      // Its closing "e" tells a form of its own: versé, verse.
      {"le montant verse\n", {}},
  };
  for (const auto& c : cases) {
    // The fourth argument is what turns the accent rule on. Known accepts "periodiques" and
    // "Grace" as they stand, so these slips cannot come out as spelling faults and have to be
    // found by comparison with their accented variant.
    const std::vector<Finding> findings = CheckText("etude.pdf", c.page, Known, accented);
    EXPECT_EQ(KindsOf(findings), c.kinds) << c.page << Shown(findings);
  }
  // Without the answers, nothing is read as a slip.
  EXPECT_TRUE(CheckText("etude.pdf", "Versements periodiques\n", Known).empty());
  // Only the presence of the right variant is tested: the list is made of candidates, and it is
  // the callback that tells which of them are words.
  const std::vector<std::string> v = AccentedVariants("periodiques");
  EXPECT_NE(std::find(v.begin(), v.end(), "p\xE9riodiques"), v.end());
  EXPECT_TRUE(AccentedVariants("DECES").empty());  // capitals have SpellingsOf
}

// A misspelling in every Word footer once passed: the header, the footer
// and the text boxes of a Word file are read and spelt as its body is.
TEST(CheckText, SpellsTheWordFilesHeadersFootersAndTextBoxes) {
  // One misspelling is planted in each place, a header, a footer and a text box, while the body is
  // right. If one of the three were skipped in reading, its word would be missing below and name
  // the place.
  const char* const rtf =
      "{\\rtf1{\\header Param\\'e8trage\\par}{\\footer Bilan immobiler\\par}"
      "{\\shp{\\*\\shpinst\\shpleft0{\\sp{\\sn shapeType}{\\sv 202}}{\\shptxt \\pard CAPITAL DECES\\par}}}"
      "\\pard Texte\\par}";
  std::string text;
  ASSERT_TRUE(RtfText(rtf, &text));
  std::vector<std::string> misspelt;
  for (const Finding& f : CheckText("etude.doc", text, Known))
    if (f.kind == Kind::Spelling) misspelt.push_back(f.text);
  // The order is that of the groups in the RTF. "DECES" is reported here because Known refuses it
  // and nothing tries its accented spellings, unlike the speller of the first test.
  EXPECT_EQ(misspelt, (std::vector<std::string>{"Param\xE8trage", "immobiler", "DECES"})) << text;
}

// SpellingsOf gives candidates, not words: both accented endings of "deces" are in the list
// although the speller will accept one at most. A caller takes the capitals as right as soon as
// one candidate is known.
TEST(SpellingsOf, GivesTheAccentsCapitalsGoWithout) {
  const std::vector<std::string> s = SpellingsOf("DECES");
  // The word as printed has to come first; the place of the others is left free.
  EXPECT_EQ(s.front(), "DECES");
  for (const char* w : {"deces", "d\xE9" "c\xE8s", "d\xE9" "c\xE9s"})
    EXPECT_NE(std::find(s.begin(), s.end(), w), s.end()) << w;
  // A name in capitals, as the speller knows it.
  const std::vector<std::string> saone = SpellingsOf("SAONE");
  // A name keeps its first capital in one of the candidates, since a speller that knows proper
  // names would refuse it in lower case.
  EXPECT_NE(std::find(saone.begin(), saone.end(), "Sa\xF4ne"), saone.end());
  // A word in lower case could have carried its accents, so it stands for itself alone and gains
  // no excuse from variants.
  EXPECT_EQ(SpellingsOf("imposable"), std::vector<std::string>{"imposable"});
}

TEST(WordsToSpell, KeepsHyphenatedWordsWholeAndByPartAndSkipsReferences) {
  // The list is in order of appearance, a compound before its parts, and the second "Plus-value"
  // adds nothing. "1\xE8re" and "757B" hold digits and are left out, while an elided article stays
  // with its word in "l'IFI".
  EXPECT_EQ(WordsToSpell("Plus-value 1\xE8re  article 757B l'IFI\nPlus-value"),
            (std::vector<std::string>{"Plus-value", "Plus", "value", "article", "l'IFI"}));
}

TEST(ProseLiterals, ReadsTheFrenchTextsOfASourceOnly) {
  // The quote between apostrophes and the apostrophe inside 1'000 are there to mislead: taken for
  // the start of a string or a character, either would shift the pairing of quotes and spoil the
  // literals after it. The backslashes are doubled so that the source under test holds an escape
  // such as \xE9 spelt out, which the reader has to turn into its byte.
  const std::string source =
      "#include \"reports/etude.h\"\n"
      "// Le commentaire n'est pas un texte\n"
      "const char* kCode = \"IMPVELMORRF\";\n"
      "const char* kChamp = \"DATEACQ\";\n"
      "std::string t = \"D\\xE9\" \"c\\xE8s du \"\n"
      "                \"conjoint\";\n"
      "std::string u = \"Plus values immobilieres\";\n"
      "char c = '\"'; int n = 1'000;\n"
      "std::string v = \"%s:%d\";\n"
      "std::string w = R\"(texte de la loi)\";\n"
      "Ajoute(\"{\\\\shp{\\\\*\\\\shpinst\\\\shpleft\");\n"
      "Echoue(\"velmora: cannot read %s\");\n"
      "Ouvre(\"OUVRE,ATTENTE.wdw\", \"https://aide.velmora.example/documentation\");\n";
  // Three of the strings are sentences for a reader. The include path, the names in capitals, the
  // format, the RTF code, the log message, the file name and the address are expected to be left
  // out, and so is the comment.
  const std::vector<Literal> l = ProseLiterals(source);
  ASSERT_EQ(l.size(), 3u) << (l.empty() ? "" : l.back().text);
  EXPECT_EQ(l[0].line, 5);
  EXPECT_EQ(l[0].text, "D\xE9" "c\xE8s du conjoint");
  EXPECT_EQ(l[1].line, 7);
  EXPECT_EQ(l[2].text, "texte de la loi");
  const std::vector<Finding> f =
      SpellLiterals("src/reports/x.cpp", source, [](const std::string& w) { return w != "immobilieres"; });
  // The speller refuses a single word, so the finding's text has to be that word and not the whole
  // literal, and its line that of the literal in the source.
  ASSERT_EQ(f.size(), 1u);
  EXPECT_EQ(f[0].kind, Kind::Spelling);
  EXPECT_EQ(f[0].file, "src/reports/x.cpp");
  EXPECT_EQ(f[0].line, 7);
  EXPECT_EQ(f[0].text, "immobilieres");
}

// The texts of the sources are read for agreement as the prints are: a text
// that would print wrong is found at its line before it prints.
TEST(SpellLiterals, ReadsTheTextsForAgreementAsThePrints) {
  const std::string source =
      "const char* a = \"Versement successifs programm\xE9s\";\n"
      "const char* b = \"sur les l'ensemble des biens\";\n"
      "const char* c = \"Indexation des arr\xE9rage de rente\";\n"
      "const char* d = \"Les conditions pr\xE9vues aux quatri\xE8me \xE0 avant-dernier alin\xE9" "as\";\n"
      "const char* e = \"Un dossier existe. Voulez-vous les remplacer ?\";\n"
      "const char* f = \"Madame, vous \xEAtes divorc\xE9\";\n"
      "const char* g = \"le 5\xE8me alin\xE9" "a\";\n";
  std::vector<int> lines;
  std::vector<Kind> kinds;
  for (const Finding& f : SpellLiterals("src/reports/x.cpp", source, Known)) {
    kinds.push_back(f.kind);
    lines.push_back(f.line);
  }
  EXPECT_EQ(lines, (std::vector<int>{1, 2, 3, 6, 7}));
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Agreement, Kind::Agreement, Kind::Agreement, Kind::Agreement,
                                      Kind::Spelling}));
}

// The exact text matters because the checks read layout from it: a cell ends in two blanks, which
// keeps columns apart, a row or paragraph ends in a newline, a new page gives a form feed, and a
// picture leaves a line of its own. A header or footer comes out where its group stands in the
// file. In the "2/3" case, \sect opens page 2, the \sbknone section stays on it and \page opens
// page 3, hence page 2 of 3.
TEST(RtfText, ReadsWhatAWordProcessorShows) {
  const struct {
    const char* what;
    const char* rtf;
    const char* text;
  } cases[] = {
      {"paragraphs, escapes, hex characters",
       "{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0 Arial;}}{\\colortbl;\\red0\\green0\\blue0;}"
       "\\pard Ann\\'e9e\\par Taux \\{2\\}\\par}",
       "Ann\xE9" "e\nTaux {2}\n"},
      {"a table's cells apart, a row a line",
       "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Revenus\\cell 1 200\\cell\\row}",
       "Revenus  1 200  \n"},
      {"hidden text and fields' instructions left out, a picture a line of its own",
       "{\\rtf1{\\v cach\\'e9}Vu"
       "{\\pict\\pngblip 89504e47}{\\field{\\*\\fldinst DATE}{\\fldrslt 17/12}}\\par}",
       "Vu\n[image]\n17/12\n"},
      {"a page number and count the file gives no result for, worked out",
       "{\\rtf1 Un\\sect\\sectd {\\footer Page {\\field{\\*\\fldinst {\\cs17  page}}}/"
       "{\\field{\\*\\fldinst {\\cs17  NUMPAGES }}}\\par}Deux\\sect\\sectd\\sbknone Trois\\page Quatre}",
       "Un\f\nPage 2/3\nDeux\nTrois\fQuatre"},
      {"a header, a footer and a text box a paragraph each, a shape's properties and unknown "
       "destinations left out",
       "{\\rtf1{\\header Cabinet {\\b Conseil}}{\\footer Page {\\field{\\*\\fldinst page}{\\fldrslt 2}}}"
       "Texte{\\shp{\\*\\shpinst\\shpleft10{\\sp{\\sn fillColor}{\\sv 255}}{\\shptxt \\pard Zone\\par}}}"
       "{\\*\\bkmkstart x}suite\\par}",
       "Cabinet Conseil\nPage 2\nTexte\nZone\nsuite\n"},
      {"unicode with its stand-in, a page break, symbols",
       "{\\rtf1\\uc1 Ta\\u8230?\\page\\ldblquote x\\rdblquote\\~\\emdash}",
       "Ta\x85\f\x93x\x94 \x97"},
      {"a section on a new page, one running on, columns",
       "{\\rtf1 Un\\sect\\sectd Deux\\sect\\sectd\\sbknone Trois\\column Quatre}",
       "Un\fDeux\nTrois\nQuatre"},
  };
  for (const auto& c : cases) {
    std::string text;
    ASSERT_TRUE(RtfText(c.rtf, &text)) << c.what;
    EXPECT_EQ(text, c.text) << c.what;
  }
  // Input that does not start as RTF is refused by the return value, so a caller has to test it
  // before using the text.
  std::string text;
  EXPECT_FALSE(RtfText("%PDF-1.4", &text));
}

TEST(ReadEntries, ReadsKindFileTextAndReasonAndRefusesTheRest) {
  std::vector<std::string> errors;
  // An entry has four fields set apart by bars: kind, file, text and reason. The comment line is
  // skipped without an error. The two bad lines are dropped, each with an error of its own, and do
  // not stop the good one from being read.
  const std::vector<Entry> e = ReadEntries(
      "# comment\n"
      "decimal-point | * | Taux 2.5 | the rate as the law writes it\n"
      "hole | etude.pdf | Abattement : \x80 |\n"
      "colour | * | x | why\n",
      &errors);
  // The good entry has to be the only one, and the test ends here if it is not, as the lines below
  // read e[0].
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].kind, Kind::DecimalPoint);
  EXPECT_EQ(e[0].text, "Taux 2.5");
  EXPECT_EQ(errors.size(), 2u);  // no reason; no such kind
  // The columns' blanks are the layout's: the words are compared.
  Finding f{"autre.pdf", 1, 1, Kind::DecimalPoint, "Taux       2.5", ""};
  // The entry's file is "*", so a finding in a file the entry does not name is covered. Runs of
  // blanks count as one: the wide gap in the finding equals the single blank of the entry.
  EXPECT_TRUE(Covers(e[0], f));
  f.text = "Taux 2.50";
  // "2.50" begins with the entry's "2.5" but is another word; accepting a beginning would let one
  // entry excuse figures nobody allowed.
  EXPECT_FALSE(Covers(e[0], f));
  f.text = "Taux 2.5";
  f.kind = Kind::Hole;
  // The text matches again here, so only the kind differs: an entry excuses one kind of fault in a
  // line and leaves the others to be reported.
  EXPECT_FALSE(Covers(e[0], f));
}

}  // namespace
}  // namespace velmora::print_check
