// The reading of a printed study's text that a client would do: holes where
// a figure belongs, raw dates, figures the program failed to compute,
// tables left empty, repeated words and lines, negative taxable bases,
// totals that are not the sum of their rows, and unknown words. The text is
// the study's PDF as `pdftotext -layout` lays it out, pages separated by form
// feeds, in the program's encoding.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora::print_check {

enum class Kind {
  Hole,          // a unit or a sentence with no figure where one belongs
  RawDate,       // a date printed as its stored digits (20190305)
  NotANumber,    // nan, inf
  DecimalPoint,  // 2.5 where the studies print 2,5
  EmptyTable,    // a column header over no row, or over rows with no cell
  RepeatedLine,  // the same text line twice in a row
  RepeatedWord,  // "Emprunt Emprunt"
  NegativeBase,  // a taxable base or a duty printed negative
  WrongTotal,    // a total (row or column) its printed rows do not add up to, nor
                 // within their rounding where the page says it adds the exact amounts
  Spelling,      // a word the speller and the project's word list do not know
  BrokenWord,    // a word broken over two lines outside its syllables ("Ann-ée")
  Shortened,     // a text cut short by an ellipsis ("Ta…")
  SignBlank,     // a negative figure with a blank after its sign ("- 2 056")
  Thousands,     // five digits or more without the thousands blank ("12345")
  Glued,         // a figure glued to the next word, a full stop to the next sentence
  DoubleStop,    // a sentence closed by two full stops
  Zero,          // 0 where its block prints amounts: a figure missing, or one with no unit
  Agreement,     // a plural determiner before a singular ("les impôt") or an article ("des l'emprunt")
  Placeholder,   // a stand-in for a text never written: "...", "Tab 1", "XXX"
  BlankStop,     // a blank before a comma or a full stop ("du CGI .")
  Accent,        // a word the speller takes without the accent it is printed with elsewhere
  EmptyPage,     // a page that prints its header and nothing under it
  EmptyColumn,   // a column with no figure on any of its table's rows
  Fact,          // a dossier's fact printed otherwise than its records and the law give it
  Cover,         // a chapter's cover listing a section no page after it prints
  OldName,       // "ISF" for the IFI
  OneValue,      // one figure of a study (a total, a result over the study) printed two ways
  Decimals,      // the whole of a share printed with its zero decimals ("100,0000 %")
  Reference,     // "(cf. tableau ci-dessus)" on a page with no table above it
};

// The name a finding's kind goes by in reports, allow-lists and pending lists.
const char* KindName(Kind kind);
// The kind of that name; false when there is none.
bool KindFromName(const std::string& name, Kind* kind);

struct Finding {
  std::string file;
  int page = 0;  // from 1
  int line = 0;  // from 1, within the page
  Kind kind = Kind::Hole;
  std::string text;  // the line, trimmed; for Spelling, the word
  std::string detail;
};

// Whether a word (as it stands in the text) is known; only called for words
// of two letters or more.
using WordKnown = std::function<bool(const std::string&)>;

// Every finding of one study's text.
// `accented`, when given, tells whether a word's accented spelling
// (AccentedVariants) is a word the studies print: the one printed without
// it is read as the slip.
std::vector<Finding> CheckText(const std::string& file, const std::string& text,
                               const WordKnown& known, const WordKnown& accented = {});

// The spellings a word in small letters (a title's capital aside) may have
// lost an accent from, one letter at a time: periodiques, périodiques, ...
// Its closing "e" or "es" is left as it stands (versé, verse), and so is
// its capital (Etude).
std::vector<std::string> AccentedVariants(const std::string& word);

// The words of a text the speller is asked about, each once, in order of
// first appearance: hyphenated words whole and by part, a word broken over
// two lines joined.
std::vector<std::string> WordsToSpell(const std::string& text);

// The spellings a word of the text may stand for: the word lowered and, where
// it was written in capitals, with the accents capitals go without (DECES:
// deces, décès, ...). The word itself first.
std::vector<std::string> SpellingsOf(const std::string& word);

// The texts of the string literals of a C++ source that read as French
// prose (words and blanks, not codes or names of fields), each with the line
// it starts on (from 1), escapes read; the source in the program's encoding.
struct Literal {
  int line = 0;
  std::string text;
};
std::vector<Literal> ProseLiterals(const std::string& source);

// The words of those literals the speller and the word list do not know,
// as Spelling findings of the file at the literal's line; and the literals
// whose words do not agree, as Agreement findings, as CheckText reads them.
std::vector<Finding> SpellLiterals(const std::string& file, const std::string& source,
                                   const WordKnown& known);

// The text of a Word file (RTF) as a word processor shows it, in the
// program's encoding: paragraphs and table rows a line each, a table's cells
// and tab stops apart by two blanks, a page break or a section on a new page
// a form feed; a picture a line of its own, kPictureLine; a page-number or
// page-count field the file gives no result for, its number (pages counted
// from the text's start); fields' instructions, hidden text, shapes'
// properties and the tables of fonts, colours and styles left out; headers,
// footers and text boxes a paragraph each where the file sets them. False
// when it is not RTF.
inline constexpr const char* kPictureLine = "[image]";
bool RtfText(const std::string& rtf, std::string* text);

// The word in small letters, accents kept.
std::string LowerCase(const std::string& word);

// One line of an allow-list or of the pending list:
//   KIND | FILE | TEXT | why
// FILE is a study's file name or "*" for every study; TEXT the trimmed line
// (for spelling, the word).
struct Entry {
  Kind kind = Kind::Hole;
  std::string file;
  std::string text;
  std::string why;
};

// The entries of such a list (# starts a comment line); a line that does not
// read goes into `errors`, as do entries without a reason.
std::vector<Entry> ReadEntries(const std::string& content, std::vector<std::string>* errors);

// Whether the entry covers the finding.
bool Covers(const Entry& entry, const Finding& finding);

}  // namespace velmora::print_check
