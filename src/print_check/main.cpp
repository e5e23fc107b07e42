// velmora-check-prints words TEXT...
// velmora-check-prints check [--unknown FILE] [--words FILE] [--allowed FILE]
//                            [--pending FILE] TEXT...
// velmora-check-prints ledgers --dir DIR [--fixtures DIR] [--not-yet-derived FILE] TEXT...
// velmora-check-prints rtf-text FILE
//
// Reads the texts of printed studies (`pdftotext -layout`, UTF-8; a text
// named "study.pdf.txt" stands for "study.pdf"). "words" prints the words a
// speller is to be asked about, with the spellings their capitals may stand
// for and those with an accent they may have lost, one a line. "check"
// prints every finding as FILE:PAGE:LINE, then the findings the pending
// list still expects, then a count by kind; --unknown
// names the speller's list of the words it does not know (without it no
// spelling is checked), --words the project's own right words. Exit status
// 0 when every finding is allowed or pending and every entry of both lists
// is still found, 1 otherwise. "ledgers" checks each ledger of printed
// figures in DIR (*.ledger, tests/print_check/ledgers/README.md) against the
// texts: it prints each failure as LEDGER:LINE: [FILE pN: ]why, then the
// ledgers and figures of each family; exit status 0 when none fails (an empty
// folder passes), 1 otherwise. --fixtures names the sample's fixture folder
// the stored values are read from (without it, a set naming one is refused);
// --not-yet-derived a list of ledgers whose refused lines are printed apart
// and do not fail, while each entry still has one.
// A C++ source among the TEXTs of "words" and "check" (.cpp, .h) stands for
// the French texts of its string literals: they are spelt, by source line.
// "check --studies LIST" also fails unless it read each file LIST names (the
// studies.txt of a `run-sample --all` folder: CODE LAYOUT FILE PAGES) and
// each Word file of the same name (FILE.doc) found beside it, and no other.
// "rtf-text" prints the text of a Word file (RTF) as a reader sees it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text_encoding.h"
#include "print_check/facts.h"
#include "print_check/ledger.h"
#include "print_check/print_check.h"
#include "print_check/table_text.h"
#include "print_check/reading_rules.h"

namespace {

using namespace velmora;
using namespace velmora::print_check;

bool ReadFile(const std::string& path, std::string* content) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  *content = s.str();
  return true;
}

bool IsSource(const std::string& path) {
  const auto ends = [&](const char* e) {
    const std::string x = e;
    return path.size() > x.size() && path.compare(path.size() - x.size(), x.size(), x) == 0;
  };
  return ends(".cpp") || ends(".h");
}

// The French texts of a source's literals, a line each.
std::string LiteralsText(const std::string& source) {
  std::string text;
  for (const Literal& l : ProseLiterals(source)) text += l.text + "\n";
  return text;
}

std::string StudyName(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0) name.resize(name.size() - 4);
  return name;
}

// The speller reads straight apostrophes.
std::string ForSpeller(std::string word) {
  for (char& c : word)
    if (static_cast<unsigned char>(c) == 0x92) c = '\'';
  return word;
}

int Usage() {
  std::fprintf(stderr,
               "usage: velmora-check-prints words TEXT...\n"
               "       velmora-check-prints check [--unknown FILE] [--words FILE] "
               "[--allowed FILE] [--pending FILE] [--studies LIST]\n"
               "                            [--fixtures DIR --scenarios DIR] TEXT...\n"
               "       velmora-check-prints ledgers --dir DIR [--fixtures DIR] [--not-yet-derived FILE] TEXT...\n"
               "       velmora-check-prints rtf-text FILE\n");
  return 2;
}

int Words(const std::vector<std::string>& texts) {
  std::set<std::string> printed;
  for (const std::string& path : texts) {
    std::string utf8;
    if (!ReadFile(path, &utf8)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
      return 2;
    }
    const std::string text = IsSource(path) ? LiteralsText(Utf8ToCp1252(utf8)) : Utf8ToCp1252(utf8);
    for (const std::string& word : WordsToSpell(text)) {
      for (const std::string& s : SpellingsOf(ForSpeller(word)))
        if (printed.insert(s).second) std::printf("%s\n", Cp1252ToUtf8(s).c_str());
      for (const std::string& s : AccentedVariants(ForSpeller(word)))
        if (printed.insert(s).second) std::printf("%s\n", Cp1252ToUtf8(s).c_str());
    }
  }
  return 0;
}

void Print(const Finding& f) {
  std::printf("%s:%d:%d: %s: %s%s%s\n", f.file.c_str(), f.page, f.line, KindName(f.kind),
              Cp1252ToUtf8(f.text).c_str(), f.detail.empty() ? "" : "  <- ",
              Cp1252ToUtf8(f.detail).c_str());
}

bool ReadList(const std::string& path, std::vector<Entry>* entries) {
  if (path.empty()) return true;
  std::string content;
  if (!ReadFile(path, &content)) {
    std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
    return false;
  }
  std::vector<std::string> errors;
  *entries = ReadEntries(Utf8ToCp1252(content), &errors);
  for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", path.c_str(), Cp1252ToUtf8(e).c_str());
  return errors.empty();
}

// The dossier's facts rule: the households the fixtures hold, and the
// dossier each printed file belongs to by the scenarios that print it.
struct FactsOfPrints {
  std::map<std::string, HouseholdFacts> households;
  std::map<std::string, std::string> dossiers;  // printed file -> dossier number
  FactCount count;
  std::set<std::string> unplaced;  // files no scenario names, or of a dossier the fixtures lack
  std::map<std::string, std::vector<SharedReading>> shared;  // by dossier

  void Check(const std::string& file, const std::string& text, std::vector<Finding>* findings) {
    if (households.empty()) return;
    const auto dossier = dossiers.find(file);
    const auto household = dossier == dossiers.end() ? households.end() : households.find(dossier->second);
    if (household == households.end()) {
      unplaced.insert(file);
      return;
    }
    for (Finding& f : CheckFacts(file, text, household->second, &count)) findings->push_back(std::move(f));
    for (SharedReading& r : ReadSharedFacts(file, text)) shared[household->first].push_back(std::move(r));
  }
  // The facts read as one value across each household's studies, once
  // every study is read.
  std::vector<Finding> Across() {
    std::vector<Finding> findings;
    for (const auto& [dossier, readings] : shared)
      for (Finding& f : CompareSharedFacts(readings, &count)) findings.push_back(std::move(f));
    return findings;
  }
  void Report() const {
    if (households.empty()) return;
    std::printf("The dossiers' facts: %d printed facts read, %d differing from the dossier\n", count.read,
                count.differing);
    for (const std::string& f : unplaced) std::printf("  no household of the fixtures for %s\n", f.c_str());
  }
};

bool ReadFactsOfPrints(const std::string& fixtureDir, const std::string& scenarioDir, FactsOfPrints* facts) {
  namespace fs = std::filesystem;
  if (fixtureDir.empty() != scenarioDir.empty()) {
    std::fprintf(stderr, "velmora-check-prints: --fixtures and --scenarios go together\n");
    return false;
  }
  if (fixtureDir.empty()) return true;
  std::map<std::string, std::string> fixtures;
  std::vector<std::string> scenarios;
  for (const auto& [dir, isFixture] : {std::pair{fixtureDir, true}, std::pair{scenarioDir, false}}) {
    std::error_code error;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, error)) {
      if (e.path().extension() != ".txt") continue;
      std::string content;
      if (!ReadFile(e.path().string(), &content)) {
        std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", e.path().c_str());
        return false;
      }
      if (isFixture)
        fixtures[e.path().filename().string()] = Utf8ToCp1252(content);
      else
        scenarios.push_back(content);
    }
    if (error) {
      std::fprintf(stderr, "velmora-check-prints: cannot read the folder %s\n", dir.c_str());
      return false;
    }
  }
  facts->households = DeriveHouseholds(fixtures);
  facts->dossiers = DossiersOfPrints(scenarios);
  return true;
}

int Check(const std::map<std::string, std::string>& options, const std::vector<std::string>& texts) {
  const auto option = [&](const char* name) {
    const auto it = options.find(name);
    return it == options.end() ? std::string() : it->second;
  };
  std::set<std::string> unknown, words;
  bool spell = false;
  if (const std::string path = option("--unknown"); !path.empty()) {
    std::string content;
    if (!ReadFile(path, &content)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
      return 2;
    }
    std::istringstream in(Utf8ToCp1252(content));
    for (std::string w; std::getline(in, w);)
      if (!w.empty()) unknown.insert(w);
    spell = true;
  }
  if (const std::string path = option("--words"); !path.empty()) {
    std::string content;
    if (!ReadFile(path, &content)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
      return 2;
    }
    std::istringstream in(Utf8ToCp1252(content));
    for (std::string w; std::getline(in, w);) {
      while (!w.empty() && (w.back() == ' ' || w.back() == '\r')) w.pop_back();
      if (!w.empty() && w[0] != '#') words.insert(LowerCase(ForSpeller(w)));
    }
  }
  std::vector<Entry> allowed, pending;
  if (!ReadList(option("--allowed"), &allowed) || !ReadList(option("--pending"), &pending)) return 2;

  const WordKnown known = [&](const std::string& raw) {
    if (!spell) return true;
    const std::string word = ForSpeller(raw);
    if (words.count(LowerCase(word))) return true;
    // An elided article or preposition before a word of the list: l'IFI, d'IS, qu'...
    if (const size_t a = word.find('\''); a != std::string::npos && a <= 2 &&
        words.count(LowerCase(word.substr(a + 1))))
      return true;
    for (const std::string& s : SpellingsOf(word))
      if (!unknown.count(s)) return true;
    return false;
  };

  // A word with an accent the prints give it elsewhere: every accented
  // spelling was asked (see Words), and one not in the speller's list of
  // unknown words is a word.
  std::set<std::string> printed;
  for (const std::string& path : texts) {
    std::string utf8;
    if (IsSource(path) || !ReadFile(path, &utf8)) continue;
    for (const std::string& w : WordsToSpell(Utf8ToCp1252(utf8))) printed.insert(LowerCase(w));
  }
  const WordKnown accented =
      spell ? WordKnown([&](const std::string& v) { return !unknown.count(v) && printed.count(v); }) : WordKnown();

  FactsOfPrints facts;
  if (!ReadFactsOfPrints(option("--fixtures"), option("--scenarios"), &facts)) return 2;

  std::vector<Finding> open, expected;
  std::set<std::string> studies, sources;
  std::vector<int> allowedUsed(allowed.size()), pendingUsed(pending.size());
  std::map<std::string, int> byKind, pendingByKind;
  const auto classify = [&](const Finding& f) {
    bool covered = false;
    for (size_t i = 0; i < allowed.size(); ++i)
      if (Covers(allowed[i], f)) covered = ++allowedUsed[i];
    if (covered) return;
    for (size_t i = 0; i < pending.size(); ++i)
      if (Covers(pending[i], f)) covered = ++pendingUsed[i];
    if (covered) {
      expected.push_back(f);
      ++pendingByKind[KindName(f.kind)];
    } else {
      open.push_back(f);
      ++byKind[KindName(f.kind)];
    }
  };
  size_t figuresOnce = 0;  // the figures printed once for a whole study, on the PDFs
  int twoWays = 0;
  for (const std::string& path : texts) {
    std::string utf8;
    if (!ReadFile(path, &utf8)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
      return 2;
    }
    const bool source = IsSource(path);
    if (source) sources.insert(path);
    if (!source && !studies.insert(StudyName(path)).second) {
      std::fprintf(stderr, "velmora-check-prints: %s read twice\n", StudyName(path).c_str());
      return 2;
    }
    const std::string text = Utf8ToCp1252(utf8);
    // A Word file holds its PDF's text without its columns, indents and
    // the page breaks its sections do not make: what rests on them (totals,
    // empty tables and columns, a title over its running title) is read on
    // the PDF. A section holding only its titles is read on both.
    const std::string name = StudyName(path);
    const bool word = name.size() > 4 && name.compare(name.size() - 4, 4, ".doc") == 0;
    std::vector<Finding> findings = source ? SpellLiterals(path, text, known) : CheckText(name, text, known, accented);
    if (!source) facts.Check(name, text, &findings);
    if (!source && !word) {
      size_t read = 0;
      FiguresPrintedTwoWays(PageLinesOf(text), &read);
      figuresOnce += read;
    }
    // A PDF's outline, dumped beside its text, lists what prints as its covers do.
    if (std::string outline; !source && path.size() > 4 &&
                             ReadFile(path.substr(0, path.size() - 4) + ".outline", &outline))
      for (Finding& f : OutlineFindings(name, text, ReadOutline(Utf8ToCp1252(outline))))
        findings.push_back(std::move(f));
    for (const Finding& f : findings) {
      if (word && (f.kind == Kind::WrongTotal || f.kind == Kind::EmptyTable || f.kind == Kind::EmptyColumn ||
                   f.kind == Kind::RepeatedLine || f.kind == Kind::OneValue))
        continue;
      twoWays += f.kind == Kind::OneValue;
      classify(f);
    }
  }
  for (const Finding& f : facts.Across()) classify(f);

  for (const Finding& f : open) Print(f);
  if (!expected.empty()) {
    std::printf("\nPending (known and open, listed in %s):\n", option("--pending").c_str());
    for (const Finding& f : expected) Print(f);
  }
  int stale = 0;
  const auto staleEntries = [&](const std::vector<Entry>& list, const std::vector<int>& used,
                                const std::string& path) {
    for (size_t i = 0; i < list.size(); ++i) {
      if (used[i] || (list[i].file != "*" && !studies.count(list[i].file) && !sources.count(list[i].file)))
        continue;
      if (stale++ == 0) std::printf("\nEntries no print shows any more (remove them):\n");
      std::printf("%s: %s | %s | %s\n", path.c_str(), KindName(list[i].kind), list[i].file.c_str(),
                  Cp1252ToUtf8(list[i].text).c_str());
    }
  };
  staleEntries(allowed, allowedUsed, option("--allowed"));
  staleEntries(pending, pendingUsed, option("--pending"));

  // Every file the sample printed, and only those: a check that skips some
  // passes on what it never read.
  int unread = 0;
  if (const std::string listing = option("--studies"); !listing.empty()) {
    std::string content;
    if (!ReadFile(listing, &content)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", listing.c_str());
      return 2;
    }
    const std::string folder = listing.substr(0, listing.find_last_of('/') + 1);
    std::set<std::string> listed;
    std::istringstream in(content);
    for (std::string line; std::getline(in, line);) {
      std::istringstream fields(line);
      std::string code, layout, file;
      if (!(fields >> code >> layout >> file)) continue;
      listed.insert(file);
      if (const size_t dot = file.rfind(".pdf"); dot != std::string::npos && dot + 4 == file.size()) {
        const std::string doc = file.substr(0, dot) + ".doc";
        if (std::filesystem::exists(folder + doc)) listed.insert(doc);
      }
    }
    for (const std::string& f : listed)
      if (!studies.count(f)) {
        if (unread++ == 0) std::printf("\nFiles printed and not read:\n");
        std::printf("%s\n", f.c_str());
      }
    for (const std::string& f : studies)
      if (!listed.count(f)) {
        if (unread++ == 0) std::printf("\nFiles read that %s does not list:\n", listing.c_str());
        std::printf("%s\n", f.c_str());
      }
  }

  int wordFiles = 0;
  for (const std::string& f : studies) wordFiles += f.size() > 4 && f.compare(f.size() - 4, 4, ".doc") == 0;
  std::printf("\n%zu files read (%d Word files); %zu findings open, %zu pending, %d stale entries%s\n",
              studies.size(), wordFiles, open.size(), expected.size(), stale,
              unread ? ("; " + std::to_string(unread) + " files not read as listed").c_str() : "");
  facts.Report();
  std::printf("A study's figures printed once for the whole of it: %zu read, %d printed two ways\n", figuresOnce,
              twoWays);
  for (const auto& [kind, n] : byKind) std::printf("  open %-14s %d\n", kind.c_str(), n);
  for (const auto& [kind, n] : pendingByKind) std::printf("  pending %-11s %d\n", kind.c_str(), n);
  return open.empty() && stale == 0 && unread == 0 ? 0 : 1;
}

int PrintRtfText(const std::string& path) {
  std::string rtf, text;
  if (!ReadFile(path, &rtf)) {
    std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
    return 2;
  }
  if (!RtfText(rtf, &text)) {
    std::fprintf(stderr, "velmora-check-prints: %s is not an RTF file\n", path.c_str());
    return 2;
  }
  std::fputs(Cp1252ToUtf8(text).c_str(), stdout);
  return 0;
}

int Ledgers(const std::map<std::string, std::string>& options, const std::vector<std::string>& paths) {
  namespace fs = std::filesystem;
  const std::string dir = options.at("--dir");
  std::error_code error;
  std::vector<std::string> names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir, error))
    if (e.path().extension() == ".ledger") names.push_back(e.path().filename().string());
  if (error) {
    std::fprintf(stderr, "velmora-check-prints: cannot read the folder %s\n", dir.c_str());
    return 2;
  }
  std::sort(names.begin(), names.end());
  std::vector<LedgerFile> ledgers;
  for (const std::string& name : names) {
    LedgerFile ledger{name, {}};
    if (!ReadFile(dir + "/" + name, &ledger.content)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s/%s\n", dir.c_str(), name.c_str());
      return 2;
    }
    ledgers.push_back(std::move(ledger));
  }
  std::map<std::string, std::string> texts;
  for (const std::string& path : paths)
    if (!ReadFile(path, &texts[StudyName(path)])) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", path.c_str());
      return 2;
    }

  // The sample's stored values, for the sets that name them.
  std::map<std::string, std::string> fixtures;
  if (const auto it = options.find("--fixtures"); it != options.end()) {
    std::vector<std::string> files;
    for (const fs::directory_entry& e : fs::directory_iterator(it->second, error))
      if (e.path().extension() == ".txt") files.push_back(e.path().filename().string());
    if (error || files.empty()) {
      std::fprintf(stderr, "velmora-check-prints: no fixture in the folder %s\n", it->second.c_str());
      return 2;
    }
    for (const std::string& name : files)
      if (!ReadFile(it->second + "/" + name, &fixtures[name])) {
        std::fprintf(stderr, "velmora-check-prints: cannot read %s/%s\n", it->second.c_str(), name.c_str());
        return 2;
      }
  }
  std::vector<NotYetDerived> notYet;
  const auto listed = options.find("--not-yet-derived");
  if (listed != options.end()) {
    std::string content;
    if (!ReadFile(listed->second, &content)) {
      std::fprintf(stderr, "velmora-check-prints: cannot read %s\n", listed->second.c_str());
      return 2;
    }
    std::vector<std::string> errors;
    notYet = ReadNotYetDerived(content, &errors);
    for (const std::string& e : errors) std::fprintf(stderr, "%s: %s\n", listed->second.c_str(), e.c_str());
    if (!errors.empty()) return 2;
  }

  LedgerReport report = CheckLedgers(ledgers, texts, fixtures);
  SetApartNotYetDerived(notYet, ledgers, &report);
  for (const LedgerFailure& f : report.failures) std::printf("%s\n", FailureLine(f).c_str());
  // Where the refused lines are, ledger by ledger: what is left to derive.
  std::map<std::string, int> refusedBy;
  for (const LedgerFailure& f : report.failures)
    if (f.restated) ++refusedBy[f.ledger];
  if (!refusedBy.empty()) {
    std::printf("\nRefused lines (numbers not derived), by ledger:\n");
    for (const auto& [ledger, n] : refusedBy) std::printf("  %-45s %4d refused\n", ledger.c_str(), n);
  }
  if (!report.notYetDerived.empty()) {
    std::printf("\nNot yet derived (listed in %s, refused lines set apart):\n", listed->second.c_str());
    std::map<std::string, int> byLedger;
    for (const LedgerFailure& f : report.notYetDerived) ++byLedger[f.ledger];
    for (const auto& [ledger, n] : byLedger) std::printf("  %-45s %4d refused\n", ledger.c_str(), n);
    for (const LedgerFailure& f : report.notYetDerived) std::printf("%s\n", FailureLine(f).c_str());
  }
  for (const StaleEntry& e : report.stale)
    std::printf("%s:%d: %s: %s\n", listed->second.c_str(), e.entry.line, e.entry.ledger.c_str(), e.why.c_str());
  int figures = 0, failed = 0, restated = 0;
  for (const auto& [family, n] : report.families) {
    figures += n.figures;
    failed += n.failed;
    restated += n.restated;
  }
  std::printf("%sLedgers in %s: %zu, figures %d, failing %d, lines refused %d (%zu failures, %zu not yet derived, "
              "%zu stale entries)\n",
              report.failures.empty() ? "" : "\n", dir.c_str(), ledgers.size(), figures, failed, restated,
              report.failures.size(), report.notYetDerived.size(), report.stale.size());
  if (!report.families.empty())
    std::printf("  %-20s %8s %8s %8s %8s\n", "family", "ledgers", "figures", "failing", "refused");
  for (const auto& [family, n] : report.families)
    std::printf("  %-20s %8d %8d %8d %8d\n", family.c_str(), n.ledgers, n.figures, n.failed, n.restated);
  return report.failures.empty() && report.stale.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string command = argv[1];
  std::map<std::string, std::string> options;
  std::vector<std::string> texts;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a.rfind("--", 0) == 0) {
      if (i + 1 >= argc) return Usage();
      options[a] = argv[++i];
    } else {
      texts.push_back(a);
    }
  }
  if (command == "words" && options.empty()) return Words(texts);
  if (command == "check") {
    for (const auto& [name, value] : options)
      if (name != "--unknown" && name != "--words" && name != "--allowed" && name != "--pending" &&
          name != "--studies" && name != "--fixtures" && name != "--scenarios")
        return Usage();
    return Check(options, texts);
  }
  if (command == "rtf-text" && options.empty() && texts.size() == 1) return PrintRtfText(texts[0]);
  if (command == "ledgers") {
    if (!options.count("--dir")) return Usage();
    for (const auto& [name, value] : options)
      if (name != "--dir" && name != "--fixtures" && name != "--not-yet-derived") return Usage();
    return Ledgers(options, texts);
  }
  return Usage();
}
