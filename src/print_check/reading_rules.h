// More of what a client reads wrong in a printed study, in the same text as
// CheckText reads (pdftotext -layout, Windows-1252): words that do not agree
// in number, stand-ins and old names, an amount's sign set apart, a list
// announced over nothing, and a chapter's cover that lists a section the
// pages after it do not print. Each answers what it found, empty for none.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "print_check/print_check.h"

namespace velmora::print_check {

// What the rules below find on line `at` of page `page`, each with its kind.
struct LineFinding {
  Kind kind;
  std::string detail;
};
std::vector<LineFinding> ReadingFindingsAt(const std::vector<std::vector<std::string>>& pages, size_t page,
                                           size_t at);

// Three full stops standing as a word ("porte sur ... pour"), or closing a
// quotation ("...'"): a text never written. "(...)" and "[...]" mark an
// elision.
std::string StubIn(const std::string& line);

// A minus sign set apart from its amount in running text ("de - 150 \x80");
// a list's dash at the line's start is no sign.
std::string SignApartIn(const std::string& line);

// A singular determiner before a plural ("le montants"), a plural noun
// after its determiner before a singular participle ("les contrats
// exon\xE9r\xE9"), or a singular noun before a plural one ("Versement
// successifs").
std::string NumberAgreementIn(const std::string& line);

// A form of address and the participle that says what the person is, of
// the other gender: "Madame ..., vous \xEAtes mari\xE9", "Monsieur ..., vous
// \xEAtes n\xE9" "e".
std::string AddressAgreementIn(const std::string& line);

// An ordinal written "5\xE8me": French writes "5e".
std::string OrdinalIn(const std::string& line);

// A share of the whole printed with decimals that are all zeros
// ("100,0000 %").
std::string WholeShareDecimalsIn(const std::string& line);

// A reference to the table "ci-dessus" on a page that prints no table
// above it: the table is on the page before.
std::string ReferenceAboveNothingAt(const std::vector<std::vector<std::string>>& pages, size_t page,
                                    size_t at);

// A figure at a line's end whose unit opens the next line ("2 100" /
// "euros."): one reading, split.
std::string UnitOnNextLineAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at);

// "ISF": the tax the IFI replaced, named as if it were still levied.
std::string OldTaxNameIn(const std::string& line);

// An amount of 0 a sentence announces after its colon ("est de : 0 euros.").
std::string ZeroAfterColonIn(const std::string& line);

// A sentence that announces a list by its colon ("vous avez acquis les
// droits suivants :") with nothing under it before the next sentence, the
// footer or the page's end. `pages` as CheckText splits them.
std::string ListOverNothingAt(const std::vector<std::vector<std::string>>& pages, size_t page,
                              size_t at);

// A section a chapter's cover lists that no page after it, up to the next
// cover, prints as its title.
struct CoverSection {
  size_t page = 0;  // from 0
  size_t line = 0;  // from 0, within the page
  std::string text;
};
std::vector<CoverSection> CoverSectionsNotPrinted(const std::vector<std::vector<std::string>>& pages);

// An entry of a PDF's outline: its level (0: the study's own), the page it
// leads to (from 1; 0: none) and its title.
struct OutlineEntry {
  int depth = 0;
  int page = 0;
  std::string title;
};
// The outline as scripts/check-prints dumps it: "depth<TAB>page<TAB>title"
// a line, the page "null" where the entry leads nowhere.
std::vector<OutlineEntry> ReadOutline(const std::string& dump);
// The outline's entries under a study's own that lead to no page, or to one
// that does not print what they name, found as cover findings: the outline
// lists what prints as a cover does. `text` as CheckText reads it.
std::vector<Finding> OutlineFindings(const std::string& file, const std::string& text,
                                     const std::vector<OutlineEntry>& entries);

}  // namespace velmora::print_check
