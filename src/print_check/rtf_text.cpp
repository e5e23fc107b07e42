#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

#include "print_check/print_check.h"

namespace velmora::print_check {
namespace {

// Windows-1252 for the characters of Unicode the code page holds; "?" for
// the rest.
char FromUnicode(long u) {
  if (u < 0) u += 65536;
  if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) return static_cast<char>(u);
  static const unsigned short kHigh[32] = {
      0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
  for (int k = 0; k < 32; ++k)
    if (kHigh[k] == u) return static_cast<char>(0x80 + k);
  return '?';
}

// The groups whose text a reader never sees. A shape's properties ("sp")
// are names and values, its text box ("shptxt") is read.
bool Unseen(const std::string& word) {
  static const char* const kUnseen[] = {
      "fonttbl",  "colortbl", "stylesheet", "info",     "pict",     "fldinst",           "sp",
      "shppict",  "nonshppict", "object",   "listtable", "listoverridetable", "rsidtbl", "xmlnstbl",
      "themedata", "datastore", "latentstyles", "generator", "filetbl"};
  for (const char* u : kUnseen)
    if (word == u) return true;
  return false;
}

// The "\\*" destinations a word processor shows: a shape's frame, which holds
// its text box.
bool ShownDestination(const std::string& word) { return word == "shpinst"; }

// A header's, a footer's or a text box's text stands as a paragraph of its
// own, wherever the file sets it.
bool OwnParagraph(const std::string& word) {
  static const char* const kOwn[] = {"header",  "footer",  "headerl", "headerr", "headerf",
                                     "footerl", "footerr", "footerf", "shptxt"};
  for (const char* o : kOwn)
    if (word == o) return true;
  return false;
}

}  // namespace

bool RtfText(const std::string& rtf, std::string* text) {
  if (rtf.rfind("{\\rtf", 0) != 0) return false;
  struct State {
    bool skip = false;
    bool hidden = false;
    bool paragraph = false;  // closes with a line end of its own
    bool field = false;      // a field's group
    bool instruction = false;  // a field's instruction, read apart
    int uc = 1;  // the characters standing in for a \u character
  };
  // A field the file gives no result for shows what a word processor works
  // out: the page's number, the count of pages (known at the end).
  struct Field {
    std::string instruction;
    bool result = false;
  };
  constexpr char kPageCount = '\x02';
  std::vector<State> stack{State{}};
  std::vector<Field> fields;
  std::string out;
  int fallback = 0;  // stand-in characters still to drop
  const auto put = [&](const std::string& s) {
    const State& st = stack.back();
    if (fallback > 0) {
      --fallback;
      return;
    }
    if (st.instruction && !fields.empty()) fields.back().instruction += s;
    if (!st.skip && !st.hidden) out += s;
  };
  const auto pageBreaks = [&] {
    return std::count(out.begin(), out.end(), '\f') + std::count(out.begin(), out.end(), '\x01');
  };
  size_t i = 0;
  const size_t n = rtf.size();
  bool groupStart = false;  // the next control word opens its group
  bool starred = false;     // ... and is a "\\*" destination
  while (i < n) {
    const char c = rtf[i];
    if (c == '{') {
      stack.push_back(stack.back());
      stack.back().paragraph = false;
      stack.back().field = false;
      groupStart = true;
      starred = false;
      fallback = 0;
      ++i;
      continue;
    }
    if (c == '}') {
      if (stack.size() > 1) {
        const bool paragraph = stack.back().paragraph && !stack.back().skip;
        const bool field = stack.back().field;
        stack.pop_back();
        if (paragraph && !out.empty() && out.back() != '\n') out += '\n';
        if (field && !fields.empty()) {
          const Field f = fields.back();
          fields.pop_back();
          std::string name;
          for (const char k : f.instruction)
            if (k != ' ') name += static_cast<char>(std::toupper(static_cast<unsigned char>(k)));
          if (!f.result && name == "PAGE") put(std::to_string(pageBreaks() + 1));
          if (!f.result && name == "NUMPAGES") put(std::string(1, kPageCount));
        }
      }
      groupStart = false;
      starred = false;
      fallback = 0;
      ++i;
      continue;
    }
    if (c == '\r' || c == '\n') {
      ++i;
      continue;
    }
    if (c != '\\') {
      put(std::string(1, c));
      groupStart = false;
      starred = false;
      ++i;
      continue;
    }
    // A control symbol or word.
    if (i + 1 >= n) break;
    const char s = rtf[i + 1];
    if (!std::isalpha(static_cast<unsigned char>(s))) {
      i += 2;
      if (s == '\'' && i + 2 <= n) {
        put(std::string(1, static_cast<char>(std::strtol(rtf.substr(i, 2).c_str(), nullptr, 16))));
        i += 2;
      } else if (s == '*') {
        starred = groupStart;  // a destination a reader may not know, unless its word says
      } else if (s == '~') {
        put(" ");
      } else if (s == '_') {
        put("-");
      } else if (s == '\\' || s == '{' || s == '}') {
        put(std::string(1, s));
      }
      // "\-" (an optional hyphen) and the rest show nothing.
      groupStart = groupStart && s == '*';
      continue;
    }
    size_t j = i + 1;
    while (j < n && std::isalpha(static_cast<unsigned char>(rtf[j]))) ++j;
    const std::string word = rtf.substr(i + 1, j - i - 1);
    bool hasParam = false;
    long param = 0;
    if (j < n && (rtf[j] == '-' || std::isdigit(static_cast<unsigned char>(rtf[j])))) {
      size_t k = j + 1;
      while (k < n && std::isdigit(static_cast<unsigned char>(rtf[k]))) ++k;
      param = std::strtol(rtf.substr(j, k - j).c_str(), nullptr, 10);
      hasParam = true;
      j = k;
    }
    if (j < n && rtf[j] == ' ') ++j;
    i = j;
    State& st = stack.back();
    // A picture shows, though not as text: a line of its own says where.
    if (groupStart && word == "pict" && !st.skip && !st.hidden) {
      if (!out.empty() && out.back() != '\n' && out.back() != '\f') out += '\n';
      out += kPictureLine;
      out += '\n';
    }
    if (groupStart && word == "field") {
      st.field = true;
      fields.emplace_back();
    }
    if (groupStart && word == "fldinst") st.instruction = true;
    if (groupStart && word == "fldrslt" && !fields.empty()) fields.back().result = true;
    if (groupStart && (Unseen(word) || (starred && !ShownDestination(word)))) st.skip = true;
    if (groupStart && OwnParagraph(word)) {
      st.paragraph = true;
      if (!st.skip && !st.hidden && !out.empty() && out.back() != '\n' && out.back() != '\f') out += '\n';
    }
    groupStart = false;
    starred = false;
    if (word == "par" || word == "line" || word == "row") {
      fallback = 0;
      put("\n");
    } else if (word == "page") {
      put("\f");
    } else if (word == "sect") {
      // A new page, unless the next section says it runs on (\sbknone).
      put("\x01");
    } else if (word == "sbknone") {
      if (!out.empty() && out.back() == '\x01') out.back() = '\n';
    } else if (word == "column") {
      put("\n");
    } else if (word == "tab" || word == "cell") {
      put("  ");
    } else if (word == "v") {
      st.hidden = !hasParam || param != 0;
    } else if (word == "uc") {
      st.uc = static_cast<int>(param);
    } else if (word == "u") {
      put(std::string(1, FromUnicode(param)));
      fallback = st.uc;
    } else if (word == "emdash") {
      put("\x97");
    } else if (word == "endash") {
      put("\x96");
    } else if (word == "lquote") {
      put("\x91");
    } else if (word == "rquote") {
      put("\x92");
    } else if (word == "ldblquote") {
      put("\x93");
    } else if (word == "rdblquote") {
      put("\x94");
    } else if (word == "bullet") {
      put("\x95");
    } else if (word == "bin" && hasParam) {
      i += static_cast<size_t>(std::max(0L, param));
    }
  }
  for (char& c : out)
    if (c == '\x01') c = '\f';
  const std::string pages = std::to_string(pageBreaks() + 1);
  for (size_t at = out.find(kPageCount); at != std::string::npos; at = out.find(kPageCount, at))
    out.replace(at, 1, pages);
  *text = std::move(out);
  return true;
}

}  // namespace velmora::print_check
