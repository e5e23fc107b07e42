#include "print_check/reading_rules.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace velmora::print_check {
namespace {

bool Letter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 0xC0; }
bool Lower(unsigned char c) { return (c >= 'a' && c <= 'z') || c >= 0xDF; }
bool Digit(unsigned char c) { return c >= '0' && c <= '9'; }

std::string Lowered(std::string s) {
  for (char& ch : s) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) ch = static_cast<char>(c + 32);
  }
  return s;
}

std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

bool In(const std::string& w, std::initializer_list<const char*> set) {
  for (const char* s : set)
    if (w == s) return true;
  return false;
}

bool EndsWith(const std::string& w, const char* end) {
  const std::string e(end);
  return w.size() > e.size() && w.compare(w.size() - e.size(), e.size(), e) == 0;
}

struct Word {
  size_t start = 0;
  std::string text;
};

// The blank-separated words of a line.
std::vector<Word> WordsOf(const std::string& line) {
  std::vector<Word> words;
  for (size_t i = 0; i < line.size();) {
    while (i < line.size() && line[i] == ' ') ++i;
    size_t j = i;
    while (j < line.size() && line[j] != ' ') ++j;
    if (j > i) words.push_back({i, line.substr(i, j - i)});
    i = j;
  }
  return words;
}

// Whether words[k] follows words[k - 1] by a single blank: running text.
bool NextInSentence(const std::vector<Word>& w, size_t k) {
  return w[k].start == w[k - 1].start + w[k - 1].text.size() + 1;
}

// The word without the punctuation around it.
std::string Bare(const std::string& w) {
  size_t a = 0, b = w.size();
  while (a < b && std::string("(\"'\xAB").find(w[a]) != std::string::npos) ++a;
  while (b > a && std::string(".,;:!?)\"'\xBB").find(w[b - 1]) != std::string::npos) --b;
  return w.substr(a, b - a);
}

bool AllLower(const std::string& w) {
  if (w.empty()) return false;
  for (unsigned char c : w)
    if (!Lower(c) && c != '-') return false;
  return true;
}

// A word in small letters in the plural: its "s" is no singular's
// ("temps", "cours", "fonds", "frais", "prix") nor a verb's ("versons").
bool Plural(const std::string& w) {
  // A compound's number is its own ("compte-titres").
  if (!AllLower(w) || w.size() < 4 || w.back() != 's' || w.find('-') != std::string::npos) return false;
  for (const char* end : {"ss", "ais", "ois", "as", "os", "is", "\xE8s", "ons", "ez"})
    if (EndsWith(w, end)) return false;
  if (EndsWith(w, "us") && !EndsWith(w, "nus") && !EndsWith(w, "\xE9us")) return false;
  return !In(w, {"temps", "cours", "discours", "parcours", "recours", "secours", "concours", "fonds",
                 "sens", "corps", "poids", "legs", "mets", "puits", "remords", "univers", "travers",
                 "revers", "divers", "alors", "hors", "lors", "dehors", "toujours", "ailleurs",
                 "plusieurs", "leurs", "moins", "plus", "dessus", "dessous", "jamais", "apr\xE8s",
                 "depuis", "puis", "vers", "sans", "dans", "tous", "nous", "vous", "ans", "mois",
                 "fois", "pr\xE8s", "tr\xE8s", "d\xE8s", "acc\xE8s", "d\xE9" "c\xE8s", "succ\xE8s",
                 "exc\xE8s", "proc\xE8s", "progr\xE8s", "tiers"});
}

// A noun or participle in the singular, in small letters, that a plural
// of the same kind would end in "s" ("contrat", "exon\xE9r\xE9").
bool SingularParticiple(const std::string& w) {
  // Masculine only: a feminine one agrees with a noun further back ("une
  // partie de ses biens fix\xE9" "e").
  return AllLower(w) && w.size() >= 4 && EndsWith(w, "\xE9");
}
bool PluralAdjective(const std::string& w) {
  return AllLower(w) && w.size() >= 5 &&
         (EndsWith(w, "\xE9s") || EndsWith(w, "\xE9" "es") || EndsWith(w, "ifs") || EndsWith(w, "ives"));
}

}  // namespace

std::string StubIn(const std::string& line) {
  for (const Word& w : WordsOf(line)) {
    const std::string& t = w.text;
    size_t dots = 0;
    while (dots < t.size() && t[dots] == '.') ++dots;
    // More are a leader to a page's number ("Sommaire ........ 3").
    if (dots < 3 || dots > 4) continue;
    const std::string rest = t.substr(dots);
    // A cell of its own, alone on its line, is the placeholder rule's.
    if (rest.empty() && Trimmed(line) == t) continue;
    if (rest.empty() || In(rest, {"'", "\"", "\xBB", "\x92"})) return "\"" + t + "\"";
  }
  return {};
}

std::string SignApartIn(const std::string& line) {
  const std::vector<Word> w = WordsOf(line);
  for (size_t k = 1; k + 2 < w.size() + 1 && k + 1 < w.size(); ++k) {
    if (w[k].text != "-" || !NextInSentence(w, k) || !NextInSentence(w, k + 1)) continue;
    // After a word of the sentence, not after a figure it is taken from.
    const std::string before = Bare(w[k - 1].text);
    if (before.empty() || !Letter(static_cast<unsigned char>(before.back())) ||
        !Lower(static_cast<unsigned char>(before[0])))
      continue;
    if (!Digit(static_cast<unsigned char>(w[k + 1].text[0]))) continue;
    // The figure and its unit, its thousands one blank apart.
    size_t u = k + 2;
    while (u < w.size() && NextInSentence(w, u) && Digit(static_cast<unsigned char>(w[u].text[0]))) ++u;
    if (u >= w.size() || !NextInSentence(w, u)) continue;
    const std::string unit = Bare(w[u].text);
    if (In(unit, {"\x80", "euros", "euro", "%"})) return "\"- " + w[k + 1].text + "\"";
  }
  return {};
}

std::string NumberAgreementIn(const std::string& line) {
  const std::vector<Word> w = WordsOf(line);
  for (size_t k = 1; k < w.size(); ++k) {
    if (!NextInSentence(w, k)) continue;
    const std::string a = w[k - 1].text;
    const std::string b = w[k].text;
    const std::string det = Lowered(a);
    const std::string shown = "\"" + a + " " + b + "\"";
    // A pronoun "le" before its verb: "nous le versons", "il le fixe".
    const std::string before = k >= 2 ? Lowered(w[k - 2].text) : "";
    const bool pronoun = In(before, {"nous", "vous", "il", "elle", "on", "ils", "elles", "je", "tu", "ne",
                                     "qui", "que", "n'", "se"});
    if (In(det, {"le", "la", "un", "une", "du", "au", "ce", "cet", "cette", "son", "sa", "mon", "ma",
                 "chaque", "quel", "quelle"}) &&
        !pronoun && Plural(b))
      return shown;
    // "les contrats exon\xE9r\xE9": a plural determiner, its noun, then the
    // participle that agrees with it.
    if (k >= 2 && In(Lowered(w[k - 2].text), {"les", "des", "ces", "vos", "nos", "ses", "leurs", "aux"}) &&
        NextInSentence(w, k - 1) && Plural(a) && SingularParticiple(b))
      return shown;
    // "Versement successifs": a singular noun at a label's start, or after
    // a singular determiner, before a plural adjective.
    // Not one noun of two joined ("une soci\xE9t\xE9 ou un groupement mentionn\xE9s").
    const bool joined = k >= 3 && In(Lowered(w[k - 3].text), {"ou", "et"});
    const bool head = k == 1 || (k >= 2 && !joined &&
                                 In(Lowered(w[k - 2].text), {"le", "un", "du", "au", "son", "ce"}) &&
                                 NextInSentence(w, k - 1));
    const std::string noun = Lowered(a);
    if (head && noun.size() >= 4 && Letter(static_cast<unsigned char>(noun.back())) && noun.back() != 's' &&
        noun.back() != 'x' && (EndsWith(noun, "ment") || EndsWith(noun, "tion") || EndsWith(noun, "at")) &&
        PluralAdjective(b))
      return shown;
  }
  return {};
}

std::string OldTaxNameIn(const std::string& line) {
  const std::vector<Word> w = WordsOf(line);
  for (size_t k = 0; k < w.size(); ++k) {
    std::string t = Bare(w[k].text);
    if (t.size() > 2 && (t.compare(0, 2, "l'") == 0 || t.compare(0, 2, "l\x92") == 0)) t = t.substr(2);
    if (t != "ISF") continue;
    // The old tax named as such: "l'ancien ISF", "l'ISF, remplac\xE9 par l'IFI".
    const std::string low = Lowered(line);
    if (low.find("ifi") != std::string::npos || low.find("ancien") != std::string::npos) continue;
    return "\"" + w[k].text + "\"";
  }
  return {};
}

std::string ZeroAfterColonIn(const std::string& line) {
  const std::vector<Word> w = WordsOf(line);
  for (size_t k = 2; k + 1 < w.size(); ++k) {
    if (w[k - 1].text != ":" || w[k].text != "0" || !NextInSentence(w, k) || !NextInSentence(w, k + 1) ||
        !NextInSentence(w, k - 1))
      continue;
    if (!In(Lowered(w[k - 2].text), {"de", "est", "soit", "\xE0", "sera", "serait", "atteint"})) continue;
    if (In(Bare(w[k + 1].text), {"\x80", "euros", "euro", "EUR"}))
      return "\"" + w[k - 2].text + " : 0 " + w[k + 1].text + "\"";
  }
  return {};
}

namespace {

// The footer lines the studies end their pages with.
bool FooterLike(const std::string& t) {
  const std::string low = Lowered(t);
  return low.rfind("page ", 0) == 0 || low.find("le pr\xE9sent document") != std::string::npos ||
         (low.find(" - page") != std::string::npos);
}

// A sentence that announces what follows it by its colon: running text of
// several words, not a label of a table.
bool AnnouncesAList(const std::string& line) {
  const std::string t = Trimmed(line);
  if (t.size() < 2 || t.back() != ':') return false;
  const std::vector<Word> w = WordsOf(t);
  if (w.size() < 5) return false;
  for (size_t k = 1; k < w.size(); ++k)
    if (!NextInSentence(w, k)) return false;
  // A chart under it shows in no text.
  const std::string low = Lowered(t);
  if (low.find("graphe") != std::string::npos || low.find("graphique") != std::string::npos) return false;
  return Lower(static_cast<unsigned char>(w[w.size() - 2].text[0]));
}

}  // namespace

std::string ListOverNothingAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at) {
  const std::vector<std::string>& lines = pages[page];
  if (!AnnouncesAList(lines[at])) return {};
  // What comes under it on its page, up to the footer.
  for (size_t i = at + 1; i < lines.size(); ++i) {
    const std::string t = Trimmed(lines[i]);
    if (t.empty()) continue;
    if (FooterLike(t)) return "a list announced over nothing";
    // The next sentence announcing its own list closes this one unopened.
    if (AnnouncesAList(lines[i])) return "a list announced, another announced under it";
    return {};
  }
  return {};
}

namespace {

// A page's running footer ("... Page 5/42"), a picture's line of a Word
// text: no text of the page's own.
bool RunningLine(const std::string& t) {
  if (t == "[image]" || Lowered(t).rfind("le pr\xE9sent document", 0) == 0) return true;
  for (size_t p = t.find("Page "); p != std::string::npos; p = t.find("Page ", p + 1)) {
    size_t i = p + 5, digits = 0;
    while (i < t.size() && Digit(static_cast<unsigned char>(t[i]))) ++i, ++digits;
    if (digits > 0 && i < t.size() && t[i] == '/') return true;
  }
  return false;
}

// The lines of a page that carry its own text, trimmed, with their number;
// a Word text's curly apostrophe read as the PDF's.
std::vector<std::pair<size_t, std::string>> TextLines(const std::vector<std::string>& lines) {
  std::vector<std::pair<size_t, std::string>> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string t = Trimmed(lines[i]);
    for (char& c : t)
      if (c == '\x92') c = '\'';
    if (!t.empty() && !RunningLine(t)) out.push_back({i, std::move(t)});
  }
  return out;
}

bool Capitals(const std::string& t) {
  int letters = 0;
  for (unsigned char c : t) {
    if (Lower(c)) return false;
    letters += Letter(c);
  }
  return letters >= 2;
}

// A cover's list: the lines under its title in capitals, above which stand
// the edition's "DOSSIER PATRIMONIAL" or the household's name. A page of a
// chapter has figures or sentences, or its titles alone.
std::vector<std::pair<size_t, std::string>> CoverList(const std::vector<std::string>& page) {
  const auto lines = TextLines(page);
  if (lines.size() < 2 || lines.size() > 20) return {};
  size_t title = lines.size(), before = 0;
  bool edition = false;
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& t = lines[k].second;
    for (unsigned char c : t)
      if (Digit(c)) return {};
    if (t.back() == '.' || t.back() == ':' || t.size() > 70) return {};
    if (title < lines.size()) {
      if (Capitals(t)) return {};
      continue;
    }
    if (In(t, {"DOSSIER", "PATRIMONIAL", "DOSSIER PATRIMONIAL"})) {
      edition = true;
      continue;
    }
    if (Capitals(t)) {
      title = k;
    } else if (++before > 1) {
      return {};
    }
  }
  // A chapter's page under its title alone has nothing above it.
  if (title + 1 >= lines.size() || (!edition && before == 0)) return {};
  return {lines.begin() + static_cast<std::ptrdiff_t>(title + 1), lines.end()};
}

// A word in small letters without its accents: a title in capitals drops
// them ("REPARTITION").
std::string Unaccented(std::string t) {
  static const char kBase[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyby";
  for (char& ch : t)
    if (const auto c = static_cast<unsigned char>(ch); c >= 0xE0) ch = kBase[c - 0xE0];
  return t;
}

// The words that name a section: in small letters, without the article
// glued to them, its small words left out.
std::vector<std::string> NamingWords(const std::string& text) {
  std::vector<std::string> out;
  for (const Word& w : WordsOf(text)) {
    std::string t = Unaccented(Lowered(Bare(w.text)));
    if (t.size() > 2 && (t[1] == '\'' || t[1] == '\x92')) t = t.substr(2);
    if (t.size() < 3 || In(t, {"les", "des", "une", "pour", "par", "sur", "avec", "aux", "dans", "(suite)"})) continue;
    out.push_back(t);
  }
  return out;
}

// What a chapter's page says of its section where it opens: its first
// lines, a title in capitals included ("ÉVOLUTION DE L'ACTIF").
std::vector<std::string> PageTitleWords(const std::vector<std::string>& page) {
  std::vector<std::string> out;
  const auto lines = TextLines(page);
  for (size_t k = 0; k < lines.size() && k < 3; ++k) {
    std::string t = lines[k].second;
    for (size_t p = t.find(" > "); p != std::string::npos; p = t.find(" > ", p)) t.replace(p, 3, "   ");
    for (size_t i = 0; i < t.size();) {
      size_t j = t.find("  ", i);
      if (j == std::string::npos) j = t.size();
      const std::string piece = Trimmed(t.substr(i, j - i));
      if (!piece.empty())
        for (std::string& w : NamingWords(piece)) out.push_back(std::move(w));
      i = j + 1;
    }
  }
  return out;
}

}  // namespace

std::vector<CoverSection> CoverSectionsNotPrinted(const std::vector<std::vector<std::string>>& pages) {
  std::vector<std::vector<std::pair<size_t, std::string>>> lists(pages.size());
  std::vector<std::vector<std::string>> titles(pages.size());
  // A list too long for one page goes on over a second one, "(suite)": the
  // same cover, its chapter's pages after both.
  std::vector<bool> continued(pages.size());
  // A section a page of the chapter prints under its title, as a heading
  // line of its own ("Imp\xF4t sur le revenu :").
  const auto heading = [](std::string t) {
    while (!t.empty() && (t.back() == ':' || t.back() == ' ')) t.pop_back();
    return Unaccented(Lowered(Trimmed(t)));
  };
  std::vector<std::vector<std::string>> headings(pages.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    lists[p] = CoverList(pages[p]);
    if (lists[p].empty()) titles[p] = PageTitleWords(pages[p]);
    if (lists[p].empty())
      for (const auto& [line, t] : TextLines(pages[p])) headings[p].push_back(heading(t));
    const auto lines = TextLines(pages[p]);
    continued[p] = p > 0 && !lists[p].empty() && !lists[p - 1].empty() && lines.front().second == "(suite)";
  }
  std::vector<CoverSection> out;
  for (size_t p = 0; p < pages.size(); ++p) {
    for (const auto& [line, section] : lists[p]) {
      const std::vector<std::string> words = NamingWords(section);
      bool printed = words.empty();
      // Its chapter's pages run to the next cover; one names the section
      // when it opens on more than half of its words (a cover may word it
      // a little apart: "Comparatif assurance-vie").
      for (size_t q = p + 1; q < pages.size() && (lists[q].empty() || continued[q]) && !printed; ++q) {
        size_t found = 0;
        for (const std::string& w : words)
          found += std::find(titles[q].begin(), titles[q].end(), w) != titles[q].end();
        printed = 2 * found > words.size() ||
                  std::find(headings[q].begin(), headings[q].end(), heading(section)) != headings[q].end();
      }
      if (!printed) out.push_back({p, line, section});
    }
  }
  return out;
}

std::string AddressAgreementIn(const std::string& line) {
  const size_t vous = line.find("vous \xEAtes ");
  if (vous == std::string::npos) return {};
  const size_t madame = line.rfind("Madame", vous), monsieur = line.rfind("Monsieur", vous);
  if (madame == std::string::npos && monsieur == std::string::npos) return {};
  // The nearest form of address before "vous" is the one spoken to.
  const bool femme = monsieur == std::string::npos || (madame != std::string::npos && madame > monsieur);
  const std::vector<Word> w = WordsOf(line.substr(vous));
  if (w.size() < 3) return {};
  const std::string p = Bare(w[2].text);
  static const char* const kMasculins[] = {"n\xE9", "mari\xE9", "pacs\xE9", "divorc\xE9", "veuf",
                                           "s\xE9par\xE9", "remari\xE9", "domicili\xE9"};
  for (const char* m : kMasculins) {
    const std::string masculin = m;
    const std::string feminin = masculin == "veuf" ? "veuve" : masculin + "e";
    if ((femme && p == masculin) || (!femme && p == feminin))
      return "\"" + std::string(femme ? "Madame" : "Monsieur") + " ... vous \xEAtes " + p + "\"";
  }
  return {};
}

std::string OrdinalIn(const std::string& line) {
  for (const Word& w : WordsOf(line)) {
    const std::string t = Bare(w.text);
    size_t d = 0;
    while (d < t.size() && Digit(static_cast<unsigned char>(t[d]))) ++d;
    if (d > 0 && (t.substr(d) == "\xE8me" || t.substr(d) == "\xE8mes")) return "\"" + t + "\"";
  }
  return {};
}

std::string WholeShareDecimalsIn(const std::string& line) {
  for (size_t p = line.find("100,"); p != std::string::npos; p = line.find("100,", p + 1)) {
    // Not the end of a larger figure ("1100,0", "2 100,000").
    if (p > 0 && Digit(static_cast<unsigned char>(line[p - 1]))) continue;
    if (p > 1 && line[p - 1] == ' ' && Digit(static_cast<unsigned char>(line[p - 2]))) continue;
    size_t e = p + 4;
    while (e < line.size() && line[e] == '0') ++e;
    // Two decimals are a rate's column; more are a share's, and the whole has none.
    if (e >= p + 7 && line.compare(e, 2, " %") == 0) return "\"" + line.substr(p, e + 2 - p) + "\"";
  }
  return {};
}

std::string ReferenceAboveNothingAt(const std::vector<std::vector<std::string>>& pages, size_t page,
                                    size_t at) {
  const std::vector<std::string>& lines = pages[page];
  if (lines[at].find("ci-dessus") == std::string::npos || lines[at].find("tableau") == std::string::npos)
    return {};
  // A table above prints figures on its rows.
  for (size_t i = 0; i < at; ++i)
    if (std::any_of(lines[i].begin(), lines[i].end(), [](char c) { return Digit(static_cast<unsigned char>(c)); }))
      return {};
  return "\"" + Trimmed(lines[at]) + "\"";
}

std::string UnitOnNextLineAt(const std::vector<std::vector<std::string>>& pages, size_t page, size_t at) {
  const std::vector<std::string>& lines = pages[page];
  if (at + 1 >= lines.size()) return {};
  const std::vector<Word> here = WordsOf(lines[at]), next = WordsOf(lines[at + 1]);
  if (here.size() < 3 || next.empty()) return {};
  // Running text: the line's last words one blank apart, a word before the figure.
  const size_t k = here.size() - 1;
  if (!NextInSentence(here, k) || !Digit(static_cast<unsigned char>(here[k].text.back()))) return {};
  size_t f = k;
  while (f > 0 && NextInSentence(here, f) && Digit(static_cast<unsigned char>(here[f - 1].text.back())) &&
         here[f].text.size() == 3)
    --f;
  if (f == 0 || !NextInSentence(here, f) || !Letter(static_cast<unsigned char>(Bare(here[f - 1].text).back())))
    return {};
  const std::string unit = Bare(next.front().text);
  if (!In(unit, {"euros", "euro", "\x80", "%"})) return {};
  return "\"" + here[k].text + "\" / \"" + next.front().text + "\"";
}

std::vector<OutlineEntry> ReadOutline(const std::string& dump) {
  std::vector<OutlineEntry> out;
  size_t start = 0;
  while (start < dump.size()) {
    size_t end = dump.find('\n', start);
    if (end == std::string::npos) end = dump.size();
    const std::string line = dump.substr(start, end - start);
    start = end + 1;
    const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b == std::string::npos) continue;
    OutlineEntry e;
    e.depth = std::atoi(line.substr(0, a).c_str());
    e.page = std::atoi(line.substr(a + 1, b - a - 1).c_str());
    e.title = Trimmed(line.substr(b + 1));
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<Finding> OutlineFindings(const std::string& file, const std::string& text,
                                     const std::vector<OutlineEntry>& entries) {
  std::vector<std::vector<std::string>> pages(1);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\f') continue;
    pages.back().push_back(text.substr(start, i - start));
    if (i < text.size() && text[i] == '\f') pages.emplace_back();
    start = i + 1;
  }
  std::vector<Finding> out;
  for (const OutlineEntry& e : entries) {
    // The study's own entry names the study, not a page's section.
    if (e.depth == 0) continue;
    const std::vector<std::string> words = NamingWords(e.title);
    if (words.empty()) continue;
    bool printed = false;
    if (e.page >= 1 && static_cast<size_t>(e.page) <= pages.size()) {
      const std::vector<std::string>& page = pages[static_cast<size_t>(e.page - 1)];
      // A cover's entry is named by its title or its list.
      std::vector<std::string> named = PageTitleWords(page);
      for (const auto& [line, section] : CoverList(page))
        for (std::string& w : NamingWords(section)) named.push_back(std::move(w));
      size_t found = 0;
      for (const std::string& w : words) found += std::find(named.begin(), named.end(), w) != named.end();
      printed = 2 * found > words.size();
    }
    if (!printed)
      out.push_back({file, e.page, 0, Kind::Cover, e.title,
                     e.page ? "in the outline, leading to a page that does not print it"
                            : "in the outline, leading to no page"});
  }
  return out;
}

std::vector<LineFinding> ReadingFindingsAt(const std::vector<std::vector<std::string>>& pages, size_t page,
                                           size_t at) {
  const std::string& line = pages[page][at];
  std::vector<LineFinding> out;
  const auto add = [&](Kind kind, const std::string& detail) {
    if (!detail.empty()) out.push_back({kind, detail});
  };
  add(Kind::Placeholder, StubIn(line));
  add(Kind::SignBlank, SignApartIn(line));
  add(Kind::Agreement, NumberAgreementIn(line));
  add(Kind::OldName, OldTaxNameIn(line));
  add(Kind::Zero, ZeroAfterColonIn(line));
  add(Kind::Hole, ListOverNothingAt(pages, page, at));
  add(Kind::Agreement, AddressAgreementIn(line));
  add(Kind::Spelling, OrdinalIn(line));
  add(Kind::Decimals, WholeShareDecimalsIn(line));
  add(Kind::Reference, ReferenceAboveNothingAt(pages, page, at));
  add(Kind::BrokenWord, UnitOnNextLineAt(pages, page, at));
  return out;
}

}  // namespace velmora::print_check
