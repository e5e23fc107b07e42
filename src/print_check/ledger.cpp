#include "print_check/ledger.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace velmora::print_check {
namespace {

// The blanks and signs the PDF's text and a ledger may spell differently:
// non-breaking and thin blanks, tabs, the typographic minus and apostrophe.
std::string Normalised(const std::string& s) {
  std::string r;
  r.reserve(s.size());
  for (size_t i = 0; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c == '\t') {
      r += ' ';
    } else if (c == '\r') {
      continue;
    } else if (c == 0xC2 && i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xA0) {
      r += ' ';
      ++i;
    } else if (c == 0xE2 && i + 2 < s.size()) {
      const std::string three = s.substr(i, 3);
      if (three == "\xE2\x80\xAF" || three == "\xE2\x80\x89") {
        r += ' ';
      } else if (three == "\xE2\x88\x92") {
        r += '-';
      } else if (three == "\xE2\x80\x99") {
        r += '\'';
      } else {
        r += three;
      }
      i += 2;
    } else {
      r += static_cast<char>(c);
    }
  }
  return r;
}

std::string Stripped(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Normalised, trimmed, each run of blanks one blank.
std::string OneBlank(const std::string& s) {
  std::string r;
  for (char c : Normalised(s)) {
    if (c == ' ' && (r.empty() || r.back() == ' ')) continue;
    r += c;
  }
  if (!r.empty() && r.back() == ' ') r.pop_back();
  return r;
}

constexpr const char* kNotANumber = "the value is not a number";

bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNameStart(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}
bool IsNameChar(char c) { return IsNameStart(c) || IsAsciiDigit(c); }

// ---------------------------------------------------------------------------
// Expressions: parsed into a tree, names resolved as they are read, then
// evaluated (a branch of `if` not taken is never evaluated).

struct Node {
  enum class Kind { Number, Name, Bound, Negate, Binary, Call, Sum };
  Kind kind = Kind::Number;
  double number = 0;
  std::string name;  // a name, a bound index's, a function's or an operator
  std::vector<std::unique_ptr<Node>> args;
};

struct ExpressionError {
  std::string message;
};

struct FunctionArity {
  const char* name;
  size_t least;
  size_t most;
};
constexpr FunctionArity kFunctions[] = {
    {"round", 1, 2}, {"floor", 1, 1}, {"ceil", 1, 1},  {"trunc", 1, 1}, {"abs", 1, 1},
    {"min", 1, 999}, {"max", 1, 999}, {"if", 3, 3},    {"sum", 4, 4},
};
const FunctionArity* FunctionNamed(const std::string& name) {
  for (const FunctionArity& f : kFunctions)
    if (name == f.name) return &f;
  return nullptr;
}

class Parser {
 public:
  Parser(const std::string& text, const std::map<std::string, double>& names,
         std::set<std::string>* used)
      : text_(Normalised(text)), names_(names), used_(used) {}

  std::unique_ptr<Node> Parse() {
    if (Stripped(text_).empty()) throw ExpressionError{"empty expression"};
    std::unique_ptr<Node> node = Comparison();
    if (Peek() != '\0') Fail("bad syntax");
    return node;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) {
    const std::string rest = Stripped(text_.substr(pos_));
    throw ExpressionError{what + (rest.empty() ? " at the end" : " at \"" + rest + "\"")};
  }

  char Peek() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  bool Accept(const char* op) {
    Peek();
    const size_t n = std::char_traits<char>::length(op);
    if (text_.compare(pos_, n, op) != 0) return false;
    pos_ += n;
    return true;
  }
  void Expect(char c) {
    if (Peek() != c) Fail(std::string("bad syntax: '") + c + "' expected");
    ++pos_;
  }

  static std::unique_ptr<Node> Binary(const std::string& op, std::unique_ptr<Node> a,
                                      std::unique_ptr<Node> b) {
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Binary;
    n->name = op;
    n->args.push_back(std::move(a));
    n->args.push_back(std::move(b));
    return n;
  }

  std::unique_ptr<Node> Comparison() {
    std::unique_ptr<Node> left = Additive();
    for (;;) {
      const char* op = nullptr;
      for (const char* o : {"<=", ">=", "==", "!=", "<", ">"})
        if (Accept(o)) {
          op = o;
          break;
        }
      if (!op) return left;
      left = Binary(op, std::move(left), Additive());
    }
  }
  std::unique_ptr<Node> Additive() {
    std::unique_ptr<Node> left = Term();
    for (;;) {
      if (Accept("+")) {
        left = Binary("+", std::move(left), Term());
      } else if (Accept("-")) {
        left = Binary("-", std::move(left), Term());
      } else {
        return left;
      }
    }
  }
  std::unique_ptr<Node> Term() {
    std::unique_ptr<Node> left = Unary();
    for (;;) {
      if (Accept("*")) {
        left = Binary("*", std::move(left), Unary());
      } else if (Accept("/")) {
        left = Binary("/", std::move(left), Unary());
      } else {
        return left;
      }
    }
  }
  // -2^2 is -(2^2); 2^-1 and 2^3^2 = 2^9 read as written.
  std::unique_ptr<Node> Unary() {
    if (Accept("-")) {
      auto n = std::make_unique<Node>();
      n->kind = Node::Kind::Negate;
      n->args.push_back(Unary());
      return n;
    }
    if (Accept("+")) return Unary();
    std::unique_ptr<Node> base = Primary();
    if (Accept("^")) return Binary("^", std::move(base), Unary());
    return base;
  }

  std::string Name() {
    const size_t start = pos_;
    while (pos_ < text_.size() && IsNameChar(text_[pos_])) ++pos_;
    return text_.substr(start, pos_ - start);
  }

  std::unique_ptr<Node> Primary() {
    const char c = Peek();
    if (c == '(') {
      ++pos_;
      std::unique_ptr<Node> inner = Comparison();
      Expect(')');
      return inner;
    }
    if (IsAsciiDigit(c) || c == '.') {
      const size_t start = pos_;
      while (pos_ < text_.size() && IsAsciiDigit(text_[pos_])) ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        while (pos_ < text_.size() && IsAsciiDigit(text_[pos_])) ++pos_;
      }
      const std::string digits = text_.substr(start, pos_ - start);
      if (digits == ".") {
        pos_ = start;
        Fail("bad syntax");
      }
      if (pos_ < text_.size() && (IsNameChar(text_[pos_]) || text_[pos_] == '.')) {
        pos_ = start;
        Fail("bad number");
      }
      auto n = std::make_unique<Node>();
      n->number = std::strtod(digits.c_str(), nullptr);
      return n;
    }
    if (!IsNameStart(c)) Fail("bad syntax");
    const size_t start = pos_;
    const std::string name = Name();
    if (Peek() == '(') {
      const FunctionArity* f = FunctionNamed(name);
      if (!f) {
        pos_ = start;
        Fail("unknown function \"" + name + "\"");
      }
      ++pos_;
      if (name == "sum") return Sum(start);
      auto n = std::make_unique<Node>();
      n->kind = Node::Kind::Call;
      n->name = name;
      if (Peek() != ')') {
        n->args.push_back(Comparison());
        while (Accept(",")) n->args.push_back(Comparison());
      }
      Expect(')');
      if (n->args.size() < f->least || n->args.size() > f->most) {
        pos_ = start;
        Fail(name + " takes " +
             (f->least == f->most ? std::to_string(f->least)
              : f->most == 999    ? std::to_string(f->least) + " or more"
                                  : std::to_string(f->least) + " or " + std::to_string(f->most)) +
             " arguments, not " + std::to_string(n->args.size()));
      }
      return n;
    }
    for (size_t b = bound_.size(); b-- > 0;)
      if (bound_[b] == name) {
        auto n = std::make_unique<Node>();
        n->kind = Node::Kind::Bound;
        n->name = name;
        n->number = static_cast<double>(b);
        return n;
      }
    if (!names_.count(name)) {
      pos_ = start;
      Fail("unknown name \"" + name + "\"");
    }
    if (used_) used_->insert(name);
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Name;
    n->name = name;
    return n;
  }

  // sum(i, from, to, expr): `i` is known inside `expr` only.
  std::unique_ptr<Node> Sum(size_t start) {
    Peek();
    const size_t at = pos_;
    const std::string index = Name();
    if (index.empty() || !IsNameStart(index[0])) {
      pos_ = at;
      Fail("bad syntax: sum's first argument is the name of its index");
    }
    if (names_.count(index) || FunctionNamed(index)) {
      pos_ = at;
      Fail("sum's index \"" + index + "\" is already a name");
    }
    for (const std::string& b : bound_)
      if (b == index) {
        pos_ = at;
        Fail("sum's index \"" + index + "\" is already a name");
      }
    auto n = std::make_unique<Node>();
    n->kind = Node::Kind::Sum;
    n->name = index;
    Expect(',');
    n->args.push_back(Comparison());
    Expect(',');
    n->args.push_back(Comparison());
    Expect(',');
    bound_.push_back(index);
    n->number = static_cast<double>(bound_.size() - 1);
    n->args.push_back(Comparison());
    bound_.pop_back();
    if (Peek() == ',') {
      pos_ = start;
      Fail("sum takes 4 arguments: sum(i, from, to, expr)");
    }
    Expect(')');
    return n;
  }

  std::string text_;
  size_t pos_ = 0;
  const std::map<std::string, double>& names_;
  std::set<std::string>* used_;
  std::vector<std::string> bound_;  // sum indices, innermost last
};

double WholeNumber(double x, const char* what) {
  if (!std::isfinite(x) || x != std::floor(x)) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "%s must be a whole number, not %.10g", what, x);
    throw ExpressionError{buf};
  }
  return x;
}

class Evaluator {
 public:
  explicit Evaluator(const std::map<std::string, double>& names) : names_(names) {}

  double Value(const Node& n) {
    switch (n.kind) {
      case Node::Kind::Number: return n.number;
      case Node::Kind::Name: return names_.at(n.name);
      case Node::Kind::Bound: return bound_.at(static_cast<size_t>(n.number));
      case Node::Kind::Negate: return -Value(*n.args[0]);
      case Node::Kind::Binary: return BinaryValue(n);
      case Node::Kind::Call: return CallValue(n);
      case Node::Kind::Sum: {
        const double from = WholeNumber(Value(*n.args[0]), "sum's first bound");
        const double to = WholeNumber(Value(*n.args[1]), "sum's last bound");
        if (to - from > 100000) throw ExpressionError{"sum over more than 100000 terms"};
        const size_t slot = static_cast<size_t>(n.number);
        if (bound_.size() <= slot) bound_.resize(slot + 1);
        double total = 0;
        for (double i = from; i <= to; ++i) {
          bound_[slot] = i;
          total += Value(*n.args[2]);
        }
        return total;
      }
    }
    return 0;
  }

 private:
  double BinaryValue(const Node& n) {
    const double a = Value(*n.args[0]);
    const double b = Value(*n.args[1]);
    const std::string& op = n.name;
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "*") return a * b;
    if (op == "/") {
      if (b == 0) throw ExpressionError{"division by zero"};
      return a / b;
    }
    if (op == "^") return std::pow(a, b);
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    if (op == "==") return a == b;
    return a != b;
  }

  double CallValue(const Node& n) {
    const std::string& f = n.name;
    if (f == "if") return Value(*n.args[0]) != 0 ? Value(*n.args[1]) : Value(*n.args[2]);
    std::vector<double> v;
    for (const auto& a : n.args) v.push_back(Value(*a));
    if (f == "round") {
      const double d = v.size() > 1 ? WholeNumber(v[1], "round's decimals") : 0;
      if (std::fabs(d) > 15) throw ExpressionError{"round's decimals must lie between -15 and 15"};
      return RoundHalfAway(v[0], static_cast<int>(d));
    }
    if (f == "floor") return std::floor(v[0]);
    if (f == "ceil") return std::ceil(v[0]);
    if (f == "trunc") return std::trunc(v[0]);
    if (f == "abs") return std::fabs(v[0]);
    double r = v[0];
    for (double x : v) r = f == "min" ? std::min(r, x) : std::max(r, x);
    return r;
  }

  const std::map<std::string, double>& names_;
  std::vector<double> bound_;
};

// The numbers an expression writes, but round's decimals.
void CollectLiterals(const Node& n, std::vector<double>* literals) {
  if (n.kind == Node::Kind::Number) literals->push_back(n.number);
  for (size_t i = 0; i < n.args.size(); ++i) {
    if (n.kind == Node::Kind::Call && n.name == "round" && i == 1) continue;
    CollectLiterals(*n.args[i], literals);
  }
}

// ---------------------------------------------------------------------------
// Ledger lines.

std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t i = s.find(sep); i != std::string::npos; i = s.find(sep, start)) {
    parts.push_back(s.substr(start, i - start));
    start = i + 1;
  }
  parts.push_back(s.substr(start));
  return parts;
}

// ---------------------------------------------------------------------------
// Stored values: the sample's fixture texts, read as text (the loader's format,
// src/foundation/database/fixtures.h). A reference is "FILE.txt KEY... FIELD":
// the KEY's words, blanks left out, are the values of some of a record's
// items, in the order the record writes them or by item number, and select
// one record;
// FIELD is an item's name, "NAME[i]", "item N" or "@OFFSET".

// A fixture line without its comment; quotes keep blanks and "#".
std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsAsciiDigit(c)) return false;
  return true;
}

// "LINES[6]" -> "6[6]" with the file's names; "@12" and numbers stay.
std::string ItemKey(const std::string& written, const StoredFile& file) {
  const std::string w = Stripped(written);
  const size_t bracket = w.find('[');
  const std::string base = w.substr(0, bracket);
  const std::string index = bracket == std::string::npos ? "" : w.substr(bracket);
  const auto named = file.numbers.find(base);
  return (named == file.numbers.end() ? base : named->second) + index;
}

}  // namespace

StoredFile ReadStoredFile(const std::string& text) {
  StoredFile file;
  std::vector<std::pair<std::string, std::string>> raw;  // of the record being read
  const auto close = [&] {
    if (raw.empty()) return;
    StoredRecord record;
    for (const auto& [item, value] : raw) record.push_back({ItemKey(item, file), value});
    file.records.push_back(std::move(record));
    raw.clear();
  };
  bool inRecord = false;
  for (const std::string& full : Split(text, '\n')) {
    const std::string line = Stripped(Normalised(WithoutComment(full)));
    if (line.empty()) continue;
    if (line == "record") {
      close();
      inRecord = true;
      continue;
    }
    if (line.rfind("name ", 0) == 0) {
      // name  A = 1  B = 2
      std::vector<std::string> words;
      for (const std::string& w : Split(OneBlank(line.substr(5)), ' '))
        if (!w.empty()) words.push_back(w);
      for (size_t i = 0; i + 2 < words.size(); i += 3)
        if (words[i + 1] == "=") file.numbers[words[i]] = words[i + 2];
      continue;
    }
    const size_t eq = line.find('=');
    if (!inRecord || eq == std::string::npos) continue;
    std::string value = Stripped(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    raw.emplace_back(line.substr(0, eq), value);
  }
  close();
  return file;
}

namespace {

std::string WithoutBlanks(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}

// Whether the key's words, blanks left out, are the values of some of the
// record's plain items, in the order the record writes them or by item number.
bool KeyOf(const StoredRecord& record, const std::string& key) {
  std::vector<std::string> written;
  std::vector<std::pair<int, std::string>> numbered;
  for (const StoredItem& i : record)
    if (i.item.find('[') == std::string::npos && i.item[0] != '@') {
      written.push_back(WithoutBlanks(i.value));
      if (AllDigits(i.item)) numbered.emplace_back(std::atoi(i.item.c_str()), written.back());
    }
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::string> byNumber;
  for (const auto& n : numbered) byNumber.push_back(n.second);
  for (const std::vector<std::string>* values : {&written, &byNumber}) {
    // reached[k]: the key's first k characters are matched by items so far
    std::vector<char> reached(key.size() + 1, 0);
    reached[0] = 1;
    for (const std::string& v : *values) {
      if (v.empty()) continue;
      for (size_t k = key.size() + 1; k-- > 0;)
        if (reached[k] && k + v.size() <= key.size() && key.compare(k, v.size(), v) == 0) reached[k + v.size()] = 1;
    }
    if (reached[key.size()]) return true;
  }
  return false;
}

// A stored number: "12", "0.128", "single: 0.128", "int16: -3".
bool StoredNumber(const std::string& stored, double* value) {
  std::string v = stored;
  for (const char* type : {"single:", "double:", "byte:", "int16:", "int32:"})
    if (v.rfind(type, 0) == 0) v = Stripped(v.substr(std::char_traits<char>::length(type)));
  // Some studies keep a number in a text field ("text(8): 100"), which the
  // program reads as a number: only a plain decimal is taken so.
  if (v.rfind("text(", 0) == 0) {
    const size_t colon = v.find("):");
    if (colon == std::string::npos) return false;
    v = Stripped(v.substr(colon + 2));
    const size_t digits = v.find_first_not_of("0123456789", v[0] == '-' ? 1 : 0);
    if (v.empty() || (digits != std::string::npos &&
                      (v[digits] != '.' || v.find_first_not_of("0123456789", digits + 1) != std::string::npos)))
      return false;
  }
  if (v.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(v.c_str(), &end);
  return end == v.c_str() + v.size() && std::isfinite(*value);
}

bool IsFixtureFile(const std::string& word) {
  if (word.size() <= 4 || word.compare(word.size() - 4, 4, ".txt") != 0) return false;
  for (size_t i = 0; i + 4 < word.size(); ++i)
    if (!((word[i] >= 'A' && word[i] <= 'Z') || IsAsciiDigit(word[i]) || word[i] == '_')) return false;
  return true;
}

// The words of a source, split at blanks and at the punctuation after them.
std::vector<std::string> SourceWords(const std::string& source) {
  std::vector<std::string> words;
  std::string w;
  for (char c : source + " ") {
    if (c == ' ' || c == ',' || c == ';' || c == ':' || c == '(' || c == ')') {
      if (!w.empty()) words.push_back(w);
      w.clear();
    } else {
      w += c;
    }
  }
  return words;
}

class StoredValues {
 public:
  explicit StoredValues(const std::map<std::string, std::string>& texts) : texts_(texts) {}

  // The value stored where `reference` says, or false with the reason.
  bool Find(const std::string& reference, double* value, std::string* error) {
    std::vector<std::string> words;
    for (const std::string& w : Split(OneBlank(reference), ' '))
      if (!w.empty()) words.push_back(w);
    const std::string& fileName = words[0];
    const size_t n = words.size();
    // "item 15" or the last word
    const bool byNumber = n >= 3 && words[n - 2] == "item" && AllDigits(words[n - 1].substr(0, words[n - 1].find('[')));
    const size_t fieldAt = byNumber ? n - 2 : n - 1;
    const std::string field = words[n - 1];
    const std::string fieldText = byNumber ? "item " + field : field;
    const bool fieldReads = byNumber || (field[0] == '@' ? AllDigits(field.substr(1)) : IsNameStart(field[0]));
    if (fieldAt < 2 || !fieldReads) {
      *error = "the reference \"" + reference + "\" is not FILE.txt KEY FIELD (a name, NAME[i], item N or @OFFSET)";
      return false;
    }
    const auto text = texts_.find(fileName);
    if (text == texts_.end()) {
      *error = "no fixture " + fileName + " among the sample's";
      return false;
    }
    auto read = files_.find(fileName);
    if (read == files_.end()) read = files_.emplace(fileName, ReadStoredFile(text->second)).first;
    const StoredFile& file = read->second;
    std::string key;
    for (size_t i = 1; i < fieldAt; ++i) key += words[i];
    const StoredRecord* record = nullptr;
    int matches = 0;
    for (const StoredRecord& r : file.records)
      if (KeyOf(r, key)) {
        record = &r;
        ++matches;
      }
    std::string keyText;
    for (size_t i = 1; i < fieldAt; ++i) keyText += (i > 1 ? " " : "") + words[i];
    if (matches != 1) {
      *error = fileName + " has " + (matches ? std::to_string(matches) : std::string("no")) +
               " record" + (matches > 1 ? "s" : "") + " of key \"" + keyText + "\"";
      return false;
    }
    const std::string item = ItemKey(field, file);
    const size_t bracket = item.find('[');
    const std::string base = item.substr(0, bracket);
    if (!AllDigits(base) && base[0] != '@') {
      *error = "\"" + fieldText + "\" is no item of " + fileName;
      return false;
    }
    const std::string where = fileName + " " + keyText + " " + fieldText;
    for (const StoredItem& i : *record)
      if (i.item == item) return Number(i.value, where, value, error);
    // An array given whole: "33 = 1 2 3", read "33[1]".
    if (bracket != std::string::npos)
      for (const StoredItem& i : *record)
        if (i.item == base) {
          const std::vector<std::string> elements = Split(OneBlank(i.value), ' ');
          const size_t index = static_cast<size_t>(std::atoi(item.c_str() + bracket + 1));
          if (index < elements.size()) return Number(elements[index], where, value, error);
          *error = where + ": the record stores " + std::to_string(elements.size()) + " elements";
          return false;
        }
    for (const StoredItem& i : *record)
      if (i.item.rfind(base + "[", 0) == 0) {
        *error = where + " is an array: name one element, as FIELD[i] from 0";
        return false;
      }
    if (base[0] == '@') {
      *error = where + ": the record stores nothing at that offset";
      return false;
    }
    *value = 0;  // an item not named stays empty
    return true;
  }

 private:
  static bool Number(const std::string& stored, const std::string& where, double* value, std::string* error) {
    if (StoredNumber(stored, value)) return true;
    const std::vector<std::string> parts = Split(OneBlank(stored), ' ');
    double element = 0;
    if (parts.size() > 1 && std::all_of(parts.begin(), parts.end(),
                                        [&](const std::string& p) { return StoredNumber(p, &element); })) {
      *error = where + " is an array: name one element, as FIELD[i] from 0";
      return false;
    }
    *error = where + " stores \"" + stored + "\", not a number";
    return false;
  }

  const std::map<std::string, std::string>& texts_;
  std::map<std::string, StoredFile> files_;
};

// ---------------------------------------------------------------------------
// Where the numbers of a ledger come from.

// A figure of the law: a code and an article, and the year it is taken for.
bool NamesLawAndYear(const std::string& source) {
  static const char* const kCodes[] = {"CGI", "CSS", "Civil Code", "Code civil", "Consumer Code", "Insurance Code",
                                       "Labour Code", "Code du travail", "CCH", "CMF", "LPF", "CASF",
                                       "ordonnance", "Ord.", "LFSS", "LF", "decree", "décret", "law", "loi"};
  const std::vector<std::string> words = SourceWords(source);
  size_t article = std::string::npos;
  for (size_t i = 0; i < words.size() && article == std::string::npos; ++i)
    for (const char* code : kCodes) {
      const std::vector<std::string> parts = SourceWords(code);
      if (i + parts.size() >= words.size()) continue;
      bool same = true;
      for (size_t k = 0; k < parts.size(); ++k) same = same && words[i + k] == parts[k];
      if (!same) continue;
      // "L136-8", "L. 136-6", "219", "96-50"
      size_t a = i + parts.size();
      if ((words[a] == "L." || words[a] == "R." || words[a] == "D." || words[a] == "art.") && a + 1 < words.size()) ++a;
      const std::string& w = words[a];
      const size_t digit = (w[0] == 'L' || w[0] == 'R' || w[0] == 'D') ? 1 : 0;
      if (digit < w.size() && IsAsciiDigit(w[digit])) {
        article = a;
        break;
      }
    }
  if (article == std::string::npos) return false;
  for (size_t i = 0; i < words.size(); ++i)
    if (i != article && words[i].size() == 4 && AllDigits(words[i])) {
      const int year = std::atoi(words[i].c_str());
      if (year >= 1900 && year <= 2100) return true;
    }
  return false;
}

// A row of a published table: "... table ..., row ...".
bool NamesTableRow(const std::string& source) {
  bool table = false, row = false;
  for (const std::string& w : SourceWords(source)) {
    table = table || w == "table";
    row = row || w == "row";
  }
  return table && row;
}

// A count: an integer below 1000, a half below 100, a calendar year.
bool PlainCount(double x) {
  if (x == std::floor(x)) return x < 1000 || (x >= 1900 && x <= 2100);
  return x * 2 == std::floor(x * 2) && x < 100;
}

std::string NumberText(double x) {
  char buf[64];
  // A code or a date in full, not as 1.000006101e+15.
  if (x == std::floor(x) && std::fabs(x) < 1e16)
    std::snprintf(buf, sizeof buf, "%.0f", x);
  else
    std::snprintf(buf, sizeof buf, "%.10g", x);
  return buf;
}

// The column a figure is looked for in: its rank among the figures after the
// label (from 1), or the header it stands under; neither: anywhere after it.
struct Column {
  int index = 0;
  std::string header;
  // The figure is on the line after the label's, a row of its own (a
  // totals row printed without a label).
  bool nextRow = false;
};

// "[column N]" or "[column HEADER]", the brackets' content given: false when
// it names no column.
bool ReadColumnSpec(const std::string& spec, Column* column) {
  if (spec.empty() || spec.find_first_of("[]") != std::string::npos) return false;
  if (AllDigits(spec)) {
    column->index = spec.size() < 4 ? std::atoi(spec.c_str()) : 0;
    return column->index > 0;
  }
  column->header = OneBlank(spec);
  return true;
}

// Splits a trailing "[column C]" off `text`: 1 when there was one and it
// reads, 0 when there was none, -1 when it does not read.
int SplitColumn(std::string* text, Column* column) {
  const size_t open = text->rfind("[column");
  if (open == std::string::npos || text->empty() || text->back() != ']')
    return text->find("[column") == std::string::npos ? 0 : -1;
  const std::string spec = Stripped(text->substr(open + 7, text->size() - open - 8));
  *text = Stripped(text->substr(0, open));
  return !text->empty() && ReadColumnSpec(spec, column) ? 1 : -1;
}

// A page a figure prints on, and the column it takes there when it is not
// the line's (the same fact may sit in other columns of another layout).
struct Place {
  std::string file;
  int page = 0;
  bool ownColumn = false;
  Column column;
};

std::string PlaceName(const Place& p) { return p.file + " p" + std::to_string(p.page); }

// "a.pdf p7, b.pdf p6 [column 2]"; false on the first place that does not read.
bool ReadPlaces(const std::string& field, std::vector<Place>* places, std::string* bad) {
  for (const std::string& part : Split(field, ',')) {
    std::string p = OneBlank(part);
    Column column;
    const int columned = SplitColumn(&p, &column);
    if (columned < 0) {
      *bad = OneBlank(part);
      return false;
    }
    // One blank between the file's name and the page's.
    const size_t blank = p.find(' ');
    bool ok = blank != std::string::npos && blank > 0 && p.rfind(' ') == blank &&
              blank + 1 < p.size() && p[blank + 1] == 'p';
    if (ok) {
      const std::string digits = p.substr(blank + 2);
      ok = !digits.empty() && digits.size() < 5;
      for (char c : digits) ok = ok && IsAsciiDigit(c);
      if (ok) ok = std::atoi(digits.c_str()) >= 1;
      if (ok) places->push_back({p.substr(0, blank), std::atoi(digits.c_str()), columned > 0, column});
    }
    if (!ok) {
      *bad = OneBlank(part);
      return false;
    }
  }
  return true;
}

std::string Formatted(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// ---------------------------------------------------------------------------
// Finding a figure beside its label on a page.

// Where `needle` (collapsed) stands in `line` (normalised) from `from` on, a
// blank of the needle matching any run of blanks; npos when it does not.
std::pair<size_t, size_t> Find(const std::string& line, const std::string& needle, size_t from) {
  if (needle.empty()) return {from, from};
  for (size_t s = from; s < line.size(); ++s) {
    size_t i = s;
    size_t k = 0;
    while (k < needle.size() && i < line.size()) {
      if (needle[k] == ' ') {
        if (line[i] != ' ') break;
        while (i < line.size() && line[i] == ' ') ++i;
      } else {
        if (line[i] != needle[k]) break;
        ++i;
      }
      ++k;
    }
    if (k == needle.size()) return {s, i};
  }
  return {std::string::npos, std::string::npos};
}

// Whether the figure found at [s, e) stands alone: not the tail or head of a
// longer number. A single blank is a thousands separator where the digits on
// its other side make a group of three; a wider gap is the layout's.
bool StandsAlone(const std::string& line, size_t s, size_t e, const std::string& figure) {
  const auto digit = [&](size_t i) { return i < line.size() && IsAsciiDigit(line[i]); };
  if (s > 0) {
    const char c = line[s - 1];
    if (IsAsciiDigit(c) || c == ',' || c == '-' || c == '+' || c == '.') return false;
    if (IsAsciiDigit(figure[0]) && c == ' ' && s >= 2) {
      const char b = line[s - 2];
      const bool leadingGroupOfThree = figure.size() >= 3 && IsAsciiDigit(figure[1]) && IsAsciiDigit(figure[2]) &&
                                       (figure.size() == 3 || !IsAsciiDigit(figure[3]));
      if (IsAsciiDigit(b) && leadingGroupOfThree) return false;
      // "- 2 056": the sign set apart from its figure
      if ((b == '-' || b == '+') && (s < 3 || line[s - 3] == ' ')) return false;
    }
  }
  if (IsAsciiDigit(figure.back())) {
    if (digit(e)) return false;
    if (e < line.size() && (line[e] == ',' || line[e] == '.') && digit(e + 1)) return false;
    if (e < line.size() && line[e] == ' ' && digit(e + 1) && digit(e + 2) && digit(e + 3) && !digit(e + 4))
      return false;
  }
  return true;
}

bool HoldsFigure(const std::string& line, const std::string& figure, size_t from) {
  for (auto [s, e] = Find(line, figure, from); s != std::string::npos; std::tie(s, e) = Find(line, figure, s + 1))
    if (StandsAlone(line, s, e, figure)) return true;
  return false;
}

using Page = std::vector<std::string>;  // normalised lines

std::vector<Page> PagesOf(const std::string& text) {
  std::vector<Page> pages;
  for (const std::string& page : Split(text, '\f')) {
    Page lines;
    for (const std::string& line : Split(page, '\n')) lines.push_back(Normalised(line));
    pages.push_back(std::move(lines));
  }
  // The form feed after the last page opens no page.
  if (pages.size() > 1) {
    bool blank = true;
    for (const std::string& l : pages.back()) blank = blank && Stripped(l).empty();
    if (blank) pages.pop_back();
  }
  return pages;
}

size_t NextNonBlank(const Page& page, size_t i) {
  for (++i; i < page.size(); ++i)
    if (!Stripped(page[i]).empty()) return i;
  return page.size();
}

}  // namespace

std::vector<std::pair<size_t, size_t>> FiguresOf(const std::string& line, size_t from) {
  std::vector<std::pair<size_t, size_t>> figures;
  const auto digit = [&](size_t i) { return i < line.size() && IsAsciiDigit(line[i]); };
  size_t i = from;
  while (i < line.size()) {
    const bool after = i == 0 || !(IsNameChar(line[i - 1]) || line[i - 1] == ',' || line[i - 1] == '.');
    size_t j = i;
    if ((line[j] == '-' || line[j] == '+') && (digit(j + 1) || (line[j + 1 < line.size() ? j + 1 : j] == ' ' && digit(j + 2))))
      j += digit(j + 1) ? 1 : 2;
    if (!after || !digit(j)) {
      ++i;
      continue;
    }
    while (digit(j)) ++j;
    while (j + 3 < line.size() && line[j] == ' ' && digit(j + 1) && digit(j + 2) && digit(j + 3) && !digit(j + 4))
      j += 4;
    if (j + 1 < line.size() && line[j] == ',' && digit(j + 1))
      for (++j; digit(j);) ++j;
    figures.emplace_back(i, j);
    i = j;
  }
  return figures;
}

namespace {

// Characters, not bytes, before `at`: where a text stands on the line.
size_t ColumnAt(const std::string& line, size_t at) {
  size_t n = 0;
  for (size_t i = 0; i < at && i < line.size(); ++i) n += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
  return n;
}

// Whether `figure` is the one in `column` of the label's line (at `i`, the
// label ending at `e`) or, the line holding no figure after its label, of
// the next one.
bool InColumn(const Page& page, size_t i, size_t e, const std::string& figure, const Column& column) {
  size_t at = i;
  std::vector<std::pair<size_t, size_t>> figures = FiguresOf(page[i], e);
  if (figures.empty()) {
    at = NextNonBlank(page, i);
    if (at >= page.size()) return false;
    figures = FiguresOf(page[at], 0);
  }
  const std::string& line = page[at];
  size_t chosen = figures.size();
  if (column.index > 0) {
    chosen = static_cast<size_t>(column.index - 1);
  } else {
    // The nearest line above that holds the header. Headers and figures are
    // laid out apart (a header centred or set left, its figures to the
    // right): the figure is the one whose middle is nearest the header's,
    // and the header the one of its line nearest that figure's.
    for (size_t h = i; h-- > 0;) {
      const auto [hs, he] = Find(page[h], column.header, 0);
      if (hs == std::string::npos) continue;
      const auto middle = [](const std::string& l, size_t a, size_t b) {
        return (static_cast<double>(ColumnAt(l, a)) + static_cast<double>(ColumnAt(l, b))) / 2;
      };
      const double centre = middle(page[h], hs, he);
      double best = 1e9;
      for (size_t k = 0; k < figures.size(); ++k) {
        const double d = std::fabs(middle(line, figures[k].first, figures[k].second) - centre);
        if (d < best) {
          best = d;
          chosen = k;
        }
      }
      // the header line's texts, split at runs of two blanks or more
      const double figureAt = chosen < figures.size() ? middle(line, figures[chosen].first, figures[chosen].second) : 0;
      const std::string& hl = page[h];
      for (size_t a = hl.find_first_not_of(' '); a != std::string::npos;) {
        size_t b = hl.find("  ", a);
        if (b == std::string::npos) b = hl.size();
        while (b > a && hl[b - 1] == ' ') --b;
        const bool same = a <= hs && he <= b;
        if (!same && std::fabs(middle(hl, a, b) - figureAt) < best) chosen = figures.size();
        a = hl.find_first_not_of(' ', b);
      }
      break;
    }
  }
  if (chosen >= figures.size()) return false;
  const auto [s, e2] = Find(line, figure, figures[chosen].first);
  return s == figures[chosen].first && StandsAlone(line, s, e2, figure);
}

// Whether the page prints `figure` by `label`: after it on its line or, the
// line holding no figure after its label, on the next line. `loose` also
// takes the next line when the label's holds figures, a wrong cell's way
// through; it only tells such a line apart from a figure missing.
bool OnPage(const Page& page, const std::string& label, const std::string& figure, const Column& column = {},
            bool loose = false) {
  for (size_t i = 0; i < page.size(); ++i) {
    const auto [s, e] = Find(page[i], label, 0);
    if (s == std::string::npos) continue;
    if (column.nextRow) {
      const size_t next = NextNonBlank(page, i);
      if (next >= page.size()) continue;
      if (column.index > 0 || !column.header.empty() ? InColumn(page, next, 0, figure, column)
                                                      : HoldsFigure(page[next], figure, 0))
        return true;
      continue;
    }
    if (column.index > 0 || !column.header.empty()) {
      if (InColumn(page, i, e, figure, column)) return true;
      continue;
    }
    if (HoldsFigure(page[i], figure, e)) return true;
    if (!loose && !FiguresOf(page[i], e).empty()) continue;
    const size_t next = NextNonBlank(page, i);
    if (next < page.size() && HoldsFigure(page[next], figure, 0)) return true;
  }
  return false;
}

// How many of the figures after the label, on the first line of the page
// that holds the label and the figure, are the figure.
int TimesInRow(const Page& page, const std::string& label, const std::string& figure, bool nextRow) {
  for (size_t i = 0; i < page.size(); ++i) {
    auto [s, e] = Find(page[i], label, 0);
    if (s == std::string::npos) continue;
    const size_t row = nextRow ? NextNonBlank(page, i) : i;
    if (row >= page.size()) continue;
    if (nextRow) e = 0;
    int n = 0;
    for (const auto& [a, b] : FiguresOf(page[row], e)) {
      const auto [fs, fe] = Find(page[row], figure, a);
      if (fs == a && StandsAlone(page[row], fs, fe, figure)) ++n;
    }
    if (n > 0) return n;
  }
  return 0;
}

// Why the figure is not on page `p` (from 0): what the page prints by the
// label, or where else the label and the figure are.
std::string Missing(const std::vector<Page>& pages, size_t p, const std::string& label,
                    const std::string& figure, const Column& column) {
  std::string others, labelElsewhere;
  for (size_t q = 0; q < pages.size(); ++q) {
    if (q == p) continue;
    if (OnPage(pages[q], label, figure, column)) others += (others.empty() ? "p" : ", p") + std::to_string(q + 1);
    bool hasLabel = false;
    for (const std::string& l : pages[q]) hasLabel = hasLabel || Find(l, label, 0).first != std::string::npos;
    if (hasLabel) labelElsewhere += (labelElsewhere.empty() ? "p" : ", p") + std::to_string(q + 1);
  }
  std::string message;
  std::string shown;
  int lines = 0;
  for (size_t i = 0; i < pages[p].size() && lines < 3; ++i) {
    const auto [s, e] = Find(pages[p][i], label, 0);
    if (s == std::string::npos) continue;
    ++lines;
    shown += (shown.empty() ? "" : " | ") + ("\"" + OneBlank(pages[p][i]) + "\"");
    if (column.nextRow || Stripped(pages[p][i].substr(e)).empty()) {
      const size_t next = NextNonBlank(pages[p], i);
      if (next < pages[p].size()) shown += " then \"" + OneBlank(pages[p][next]) + "\"";
    }
  }
  if (shown.empty()) {
    message = "label \"" + label + "\" is not on the page";
    if (!labelElsewhere.empty()) message += " (it is on " + labelElsewhere + ")";
  } else {
    message = "\"" + figure + "\" is not by its label; the page prints " + shown;
  }
  if (!others.empty()) message += "; by this label the figure prints on " + others;
  return message;
}

struct LedgerState {
  std::string family;
  bool figureSeen = false;
  bool familyMissingSaid = false;
  std::map<std::string, double> names;
  std::map<std::string, int> failedNames;  // name -> its line
};

// A value that is not a number because a name it reads failed above: the
// cause is that name, whose own line says why.
std::string Because(const std::string& error, const std::set<std::string>& used,
                    const LedgerState& state) {
  if (error.rfind(kNotANumber, 0) != 0) return error;
  for (const std::string& u : used)
    if (const auto f = state.failedNames.find(u); f != state.failedNames.end())
      return "\"" + u + "\" has no value (line " + std::to_string(f->second) + ")";
  return error;
}

// Why a line's numbers are not derived ("" when they are): each is a count, or
// the one figure of a set whose source gives the law's article and year or a
// published table's row. A stored value is checked apart.
std::string Unsourced(const std::vector<double>& literals, const std::string& source, bool isSet) {
  const bool sourced = isSet && (NamesLawAndYear(source) || NamesTableRow(source));
  std::vector<double> figures;
  for (double x : literals)
    if (!PlainCount(x)) figures.push_back(x);
  if (figures.size() <= (sourced ? 1u : 0u)) return {};
  if (sourced) {
    std::string list;
    for (double x : figures) list += (list.empty() ? "" : ", ") + NumberText(x);
    return "restated: one figure of the law or of a table a set, not " + list;
  }
  const double x = figures[0];
  return "restated: " + NumberText(x) + " is no count" +
         std::string(isSet ? "; a figure has a source: the fixture that stores it (FILE.txt KEY FIELD), "
                             "the law's article and year, or a published table's row"
                           : "; derive it from the sets above");
}

}  // namespace

double RoundHalfAway(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const double y = std::fabs(x) * scale;
  const double whole = std::floor(y);
  // Noise of the sums and products that lead to a half (2.675 * 100).
  const double noise = std::max(1e-7, y * 1e-12);
  const double rounded = y - whole >= 0.5 - noise ? whole + 1 : whole;
  return std::copysign(rounded / scale, x);
}

bool Evaluate(const std::string& expression, const std::map<std::string, double>& names,
              double* value, std::string* error, std::set<std::string>* used,
              std::vector<double>* literals) {
  try {
    Parser parser(expression, names, used);
    const std::unique_ptr<Node> tree = parser.Parse();
    if (literals) CollectLiterals(*tree, literals);
    const double v = Evaluator(names).Value(*tree);
    if (!std::isfinite(v)) {
      *error = kNotANumber + (" (" + Formatted(v, 0) + ")");
      return false;
    }
    *value = v;
    return true;
  } catch (const ExpressionError& e) {
    *error = e.message;
    return false;
  }
}

bool ReadPrintedFigure(const std::string& text, PrintedFigure* figure) {
  const std::string t = OneBlank(text);
  size_t i = 0;
  bool negative = false;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) {
    negative = t[i] == '-';
    ++i;
    if (i < t.size() && t[i] == ' ') ++i;
  }
  const size_t first = i;
  while (i < t.size() && IsAsciiDigit(t[i])) ++i;
  if (i == first) return false;
  std::string digits = t.substr(first, i - first);
  // Groups of three after a first of one to three digits.
  if (digits.size() <= 3)
    while (i + 3 < t.size() && t[i] == ' ' && IsAsciiDigit(t[i + 1]) && IsAsciiDigit(t[i + 2]) &&
           IsAsciiDigit(t[i + 3]) && (i + 4 == t.size() || !IsAsciiDigit(t[i + 4]))) {
      digits += t.substr(i + 1, 3);
      i += 4;
    }
  int decimals = 0;
  if (i + 1 < t.size() && t[i] == ',' && IsAsciiDigit(t[i + 1])) {
    digits += '.';
    for (++i; i < t.size() && IsAsciiDigit(t[i]); ++i, ++decimals) digits += t[i];
  }
  // A unit may follow: €, %, euros, ans; never another figure.
  const std::string unit = t.substr(i);
  for (char c : unit)
    if (IsAsciiDigit(c)) return false;
  if (!unit.empty() && unit[0] != ' ' && (unit[0] == ',' || unit[0] == '.' || IsNameChar(unit[0])) &&
      static_cast<unsigned char>(unit[0]) < 0x80)
    return false;
  const double v = std::strtod(digits.c_str(), nullptr);
  figure->value = negative ? -v : v;
  figure->decimals = decimals;
  return true;
}

std::string FailureLine(const LedgerFailure& f) {
  return f.ledger + ":" + std::to_string(f.line) + ": " + (f.place.empty() ? "" : f.place + ": ") + f.message;
}

LedgerReport CheckLedgers(const std::vector<LedgerFile>& ledgers,
                          const std::map<std::string, std::string>& texts,
                          const std::map<std::string, std::string>& fixtures) {
  LedgerReport report;
  StoredValues stored(fixtures);
  std::map<std::string, std::vector<Page>> pagesOf;
  for (const LedgerFile& ledger : ledgers) {
    LedgerState state;
    // An editor's byte-order mark is no part of the first line.
    const bool bom = ledger.content.rfind("\xEF\xBB\xBF", 0) == 0;
    const std::vector<std::string> lines = Split(ledger.content.substr(bom ? 3 : 0), '\n');
    std::string familyCounted;  // the family the figures went to
    for (size_t n = 0; n < lines.size(); ++n) {
      const int lineNo = static_cast<int>(n + 1);
      const auto fail = [&](const std::string& message, const std::string& place = "") {
        report.failures.push_back({ledger.name, lineNo, place, message});
      };
      const auto refuse = [&](const std::string& message) {
        report.failures.push_back({ledger.name, lineNo, "", message, true});
      };
      const std::string line = Stripped(Normalised(lines[n]));
      if (line.empty() || line[0] == '#') continue;
      const size_t blank = line.find(' ');
      const std::string keyword = line.substr(0, blank);
      const std::string rest = blank == std::string::npos ? "" : Stripped(line.substr(blank + 1));

      if (keyword == "family") {
        if (rest.empty() || rest.find(' ') != std::string::npos || rest.find('|') != std::string::npos) {
          fail("bad syntax: family NAME (one word)");
        } else if (!state.family.empty()) {
          fail("a second family (\"" + rest + "\"); the file's is \"" + state.family + "\"");
        } else if (state.figureSeen) {
          fail("family after the first fig: it comes before them");
        } else {
          state.family = rest;
        }
        continue;
      }

      if (keyword == "set") {
        const std::vector<std::string> fields = Split(rest, '|');
        const size_t eq = fields[0].find('=');
        if (fields.size() != 2 || eq == std::string::npos || Stripped(fields[1]).empty()) {
          fail("bad syntax: set NAME = EXPR | SOURCE");
          continue;
        }
        const std::string name = Stripped(fields[0].substr(0, eq));
        bool isName = !name.empty() && IsNameStart(name[0]);
        for (char c : name) isName = isName && IsNameChar(c);
        if (!isName) {
          fail("bad syntax: \"" + name + "\" is not a name (letters, digits and _, from a letter)");
          continue;
        }
        if (FunctionNamed(name)) {
          fail("duplicate name: \"" + name + "\" is a function");
          continue;
        }
        if (state.names.count(name)) {
          fail("duplicate name \"" + name + "\"");
          continue;
        }
        std::set<std::string> used;
        std::vector<double> literals;
        double value = 0;
        std::string error;
        const bool evaluated = Evaluate(fields[0].substr(eq + 1), state.names, &value, &error, &used, &literals);
        if (!evaluated) {
          fail("set " + name + ": " + Because(error, used, state));
          state.failedNames[name] = lineNo;
          value = std::nan("");
        }
        state.names[name] = value;
        const std::string source = Stripped(fields[1]);
        const std::vector<std::string> words = SourceWords(source);
        const auto fixtureCount = std::count_if(words.begin(), words.end(), IsFixtureFile);
        if (fixtureCount == 0) {
          if (const std::string why = Unsourced(literals, source, true); !why.empty()) refuse(why);
          continue;
        }
        // A stored value: the number alone, as the fixture stores it.
        if (!IsFixtureFile(words[0]) || source.rfind(words[0], 0) != 0) {
          refuse("a stored value's source starts with its fixture: FILE.txt KEY FIELD");
        } else if (fixtureCount > 1) {
          refuse("one stored value a set: the source names " + std::to_string(fixtureCount) + " fixtures");
        } else if (literals.size() != 1 || !used.empty()) {
          refuse("a stored value is set alone, the number the fixture stores (derive from it in another set)");
        } else {
          const std::string reference = Stripped(source.substr(0, source.find_first_of(",;:(=")));
          double expected = 0;
          if (!stored.Find(reference, &expected, &error)) {
            refuse("stored value unread: " + error);
          } else if (evaluated && value != expected) {
            refuse(NumberText(value) + " written, " + OneBlank(reference) + " stores " + NumberText(expected));
          }
        }
        continue;
      }

      if (keyword == "copy") {
        // copy EXPR | SOURCE [| own PLACES | LABEL | FIGURE]: a record holding
        // a copy of a fact the lines above derive holds that fact, or the
        // study prints its own hypothesis.
        std::vector<std::string> fields = Split(rest, '|');
        for (std::string& f : fields) f = Stripped(f);
        bool empty = false;
        for (const std::string& f : fields) empty = empty || f.empty();
        const bool own = fields.size() == 5 && fields[2].rfind("own ", 0) == 0;
        if ((fields.size() != 2 && !own) || empty) {
          fail("bad syntax: copy EXPR | SOURCE, or copy EXPR | SOURCE | own PLACES | LABEL | FIGURE");
          continue;
        }
        const std::string reference = Stripped(fields[1].substr(0, fields[1].find_first_of(",;:(=")));
        const std::vector<std::string> words = SourceWords(reference);
        if (words.empty() || !IsFixtureFile(words[0])) {
          fail("a copy's source is the record that holds it: FILE.txt KEY FIELD");
          continue;
        }
        if (familyCounted.empty()) {
          state.figureSeen = true;
          familyCounted = state.family.empty() ? "(none)" : state.family;
          ++report.families[familyCounted].ledgers;
        }
        ++report.families[familyCounted].figures;
        const size_t failuresBefore = report.failures.size();
        std::set<std::string> used;
        std::vector<double> literals;
        double fact = 0;
        std::string error;
        const bool evaluated = Evaluate(fields[0], state.names, &fact, &error, &used, &literals);
        if (const std::string why = Unsourced(literals, "", false); !why.empty()) refuse(why);
        double copy = 0;
        if (!evaluated) {
          fail("copy: " + Because(error, used, state));
        } else if (!stored.Find(reference, &copy, &error) &&
                   error.find(": the record stores nothing at that offset") == std::string::npos) {
          fail("copy unread: " + error);
        } else {
          // Bytes a record never wrote read as zero, as the program reads them.
          if (!error.empty()) copy = 0;
          // Codes and dates are whole numbers compared whole; a rate within
          // a computer's noise of the stored one agrees.
          const bool whole = copy == std::floor(copy) && fact == std::floor(fact);
          const bool agrees =
              copy == fact || (!whole && std::fabs(copy - fact) <= 1e-9 * std::max({1.0, std::fabs(copy), std::fabs(fact)}));
          if (!own && !agrees) {
            fail("copy disagrees: " + OneBlank(reference) + " holds " + NumberText(copy) + ", the dossier gives " +
                 NumberText(fact));
          } else if (own && agrees) {
            fail("own hypothesis named where there is none: " + OneBlank(reference) + " holds the dossier's " +
                 NumberText(fact));
          } else if (own) {
            // The study's own value, printed where the client reads it.
            std::vector<Place> places;
            std::string badPlace;
            const std::string label = OneBlank(fields[3]);
            const std::string figureText = OneBlank(fields[4]);
            PrintedFigure figure;
            if (!ReadPrintedFigure(figureText, &figure)) {
              fail("figure unparsable: \"" + fields[4] + "\"");
            } else if (!ReadPlaces(Stripped(fields[2].substr(4)), &places, &badPlace)) {
              fail("bad syntax: place \"" + badPlace + "\" is not FILE pN");
            } else {
              const bool percent = figureText.find('%') != std::string::npos;
              const double scale = std::pow(10.0, figure.decimals);
              const auto same = [&](double x) {
                return std::llround(RoundHalfAway(x, figure.decimals) * scale) == std::llround(figure.value * scale);
              };
              if (!same(copy) && !(percent && same(copy * 100)))
                fail("own hypothesis \"" + figureText + "\" is not what " + OneBlank(reference) + " holds (" +
                     NumberText(copy) + ")");
              for (const Place& place : places) {
                const auto text = texts.find(place.file);
                if (text == texts.end()) {
                  fail("not printed: no study of that name among the texts read", PlaceName(place));
                  continue;
                }
                auto cached = pagesOf.find(place.file);
                if (cached == pagesOf.end()) cached = pagesOf.emplace(place.file, PagesOf(text->second)).first;
                const std::vector<Page>& pages = cached->second;
                if (static_cast<size_t>(place.page) > pages.size()) {
                  fail("the study has " + std::to_string(pages.size()) + " pages", PlaceName(place));
                } else if (!OnPage(pages[place.page - 1], label, figureText, place.column)) {
                  fail("own hypothesis unprinted: " + Missing(pages, place.page - 1, label, figureText, place.column),
                       PlaceName(place));
                }
              }
            }
          }
        }
        if (std::any_of(report.failures.begin() + static_cast<std::ptrdiff_t>(failuresBefore), report.failures.end(),
                        [](const LedgerFailure& f) { return !f.restated; }))
          ++report.families[familyCounted].failed;
        continue;
      }

      if (keyword != "fig") {
        fail("bad syntax: a line is a comment (#), family, set or fig, not \"" + keyword + "\"");
        continue;
      }

      // fig [NAME =] PLACES | LABEL | FIGURE | EXPR | REFERENCE
      std::vector<std::string> fields = Split(rest, '|');
      for (std::string& f : fields) f = Stripped(f);
      std::string figName;
      if (const size_t eq = fields[0].find('='); eq != std::string::npos) {
        figName = Stripped(fields[0].substr(0, eq));
        fields[0] = Stripped(fields[0].substr(eq + 1));
        bool isName = !figName.empty() && IsNameStart(figName[0]);
        for (char c : figName) isName = isName && IsNameChar(c);
        if (!isName) {
          fail("bad syntax: \"" + figName + "\" is not a name (letters, digits and _, from a letter)");
          continue;
        }
        if (FunctionNamed(figName) || state.names.count(figName)) {
          fail("duplicate name \"" + figName + "\"");
          continue;
        }
      }
      bool empty = false;
      for (const std::string& f : fields) empty = empty || f.empty();
      if (fields.size() != 5 || empty) {
        fail("bad syntax: fig PLACES | LABEL | FIGURE | EXPR | REFERENCE, each given");
        continue;
      }
      if (!state.figureSeen) {
        state.figureSeen = true;
        familyCounted = state.family.empty() ? "(none)" : state.family;
        ++report.families[familyCounted].ledgers;
      }
      if (state.family.empty() && !state.familyMissingSaid) {
        fail("family missing: a family line comes before the first fig");
        state.familyMissingSaid = true;
      }
      const size_t failuresBefore = report.failures.size();
      std::vector<Place> places;
      std::string badPlace;
      if (!ReadPlaces(fields[0], &places, &badPlace))
        fail("bad syntax: place \"" + badPlace + "\" is not FILE pN or FILE pN [column C]");
      std::string label = OneBlank(fields[1]);
      Column column;
      bool labelRead = SplitColumn(&label, &column) >= 0;
      if (labelRead && label.size() > 10 && label.compare(label.size() - 10, 10, "[next row]") == 0) {
        label = Stripped(label.substr(0, label.size() - 10));
        column.nextRow = true;
        labelRead = !label.empty();
      }
      if (!labelRead || label.find("[column") != std::string::npos || label.find("[next row]") != std::string::npos) {
        fail("bad syntax: a label is LABEL, LABEL [column N] (N from 1), LABEL [column HEADER], "
             "LABEL [next row] or LABEL [next row] [column C]");
        places.clear();
      }
      const std::string figureText = OneBlank(fields[2]);
      PrintedFigure figure;
      const bool figureRead = ReadPrintedFigure(figureText, &figure);
      if (!figureRead) fail("figure unparsable: \"" + fields[2] + "\"");

      // 1. The derivation gives the figure written down, from counts and the sets above.
      std::set<std::string> used;
      std::vector<double> literals;
      double derived = 0;
      std::string error;
      const bool evaluated = Evaluate(fields[3], state.names, &derived, &error, &used, &literals);
      if (const std::string why = Unsourced(literals, "", false); !why.empty()) refuse(why);
      if (!figName.empty()) {
        state.names[figName] = evaluated ? derived : std::nan("");
        if (!evaluated) state.failedNames[figName] = lineNo;
      }
      if (!evaluated) {
        fail("derivation: " + Because(error, used, state));
      } else if (figureRead) {
        const double scale = std::pow(10.0, figure.decimals);
        if (std::llround(RoundHalfAway(derived, figure.decimals) * scale) != std::llround(figure.value * scale)) {
          const std::string rounded = Formatted(RoundHalfAway(derived, figure.decimals), figure.decimals);
          char raw[64];
          std::snprintf(raw, sizeof raw, "%.10g", derived);
          fail("\"" + figureText + "\" written, the derivation gives " + rounded +
               (std::strtod(raw, nullptr) == std::strtod(rounded.c_str(), nullptr) ? "" : std::string(" (") + raw + ")"));
        }
      }

      // 2. and 3. The figure prints by its label on each page named; a row
      // holding it in two columns names the column, or a wrong cell passes.
      bool columnSaid = false;
      for (const Place& place : places) {
        const auto text = texts.find(place.file);
        if (text == texts.end()) {
          fail("not printed: no study of that name among the texts read", PlaceName(place));
          continue;
        }
        auto cached = pagesOf.find(place.file);
        if (cached == pagesOf.end()) cached = pagesOf.emplace(place.file, PagesOf(text->second)).first;
        const std::vector<Page>& pages = cached->second;
        if (static_cast<size_t>(place.page) > pages.size()) {
          fail("the study has " + std::to_string(pages.size()) + " pages", PlaceName(place));
          continue;
        }
        Column col = place.ownColumn ? place.column : column;
        col.nextRow = column.nextRow;
        const Page& page = pages[place.page - 1];
        if (col.index == 0 && col.header.empty() && !columnSaid) {
          if (const int n = TimesInRow(page, label, figureText, col.nextRow); n > 1) {
            refuse("column unnamed: the row of \"" + label + "\" holds \"" + figureText + "\" in " +
                   std::to_string(n) + " columns (" + PlaceName(place) +
                   "): name its column, LABEL [column N] or FILE pN [column N]");
            columnSaid = true;
          }
        }
        if (OnPage(page, label, figureText, col)) continue;
        if (col.index == 0 && col.header.empty() && !col.nextRow && OnPage(page, label, figureText, col, true)) {
          // Refused rather than failed, so that a ledger still being reworked
          // sets it apart with its other refusals.
          report.failures.push_back({ledger.name, lineNo, PlaceName(place),
                                     "next row: the row of \"" + label +
                                         "\" holds figures of its own, and \"" + figureText +
                                         "\" prints only on the line after it: name that line's label, or "
                                         "LABEL [next row]",
                                     true});
          continue;
        }
        fail((col.index > 0    ? "column " + std::to_string(col.index) + ": "
              : col.header.empty() ? ""
                                   : "column \"" + col.header + "\": ") +
                 Missing(pages, place.page - 1, label, figureText, col),
             PlaceName(place));
      }
      ++report.families[familyCounted].figures;
      if (std::any_of(report.failures.begin() + static_cast<std::ptrdiff_t>(failuresBefore), report.failures.end(),
                      [](const LedgerFailure& f) { return !f.restated; }))
        ++report.families[familyCounted].failed;
    }
    if (!state.figureSeen && !state.family.empty()) ++report.families[state.family].ledgers;
    const std::string family = !familyCounted.empty() ? familyCounted : state.family.empty() ? "(none)" : state.family;
    const auto refused = std::count_if(report.failures.begin(), report.failures.end(), [&](const LedgerFailure& f) {
      return f.restated && f.ledger == ledger.name;
    });
    if (refused) report.families[family].restated += static_cast<int>(refused);
    if (!state.figureSeen && state.family.empty())
      report.failures.push_back({ledger.name, 1, "", "family missing: the ledger has no family line"});
  }
  return report;
}

std::vector<NotYetDerived> ReadNotYetDerived(const std::string& content, std::vector<std::string>* errors) {
  std::vector<NotYetDerived> list;
  const std::vector<std::string> lines = Split(content, '\n');
  for (size_t n = 0; n < lines.size(); ++n) {
    const std::string line = Stripped(Normalised(lines[n]));
    if (line.empty() || line[0] == '#') continue;
    const std::vector<std::string> fields = Split(line, '|');
    const std::string ledger = fields.size() == 2 ? Stripped(fields[0]) : "";
    const std::string reason = fields.size() == 2 ? Stripped(fields[1]) : "";
    if (ledger.empty() || reason.empty() || ledger.find(' ') != std::string::npos ||
        ledger.size() < 8 || ledger.compare(ledger.size() - 7, 7, ".ledger") != 0) {
      errors->push_back("line " + std::to_string(n + 1) + ": LEDGER.ledger | REASON, both given");
      continue;
    }
    bool twice = false;
    for (const NotYetDerived& e : list) twice = twice || e.ledger == ledger;
    if (twice) {
      errors->push_back("line " + std::to_string(n + 1) + ": " + ledger + " listed twice");
      continue;
    }
    list.push_back({ledger, reason, static_cast<int>(n + 1)});
  }
  return list;
}

void SetApartNotYetDerived(const std::vector<NotYetDerived>& list, const std::vector<LedgerFile>& ledgers,
                           LedgerReport* report) {
  for (const NotYetDerived& entry : list) {
    const bool checked = std::any_of(ledgers.begin(), ledgers.end(),
                                     [&](const LedgerFile& l) { return l.name == entry.ledger; });
    std::vector<LedgerFailure> kept, apart;
    for (LedgerFailure& f : report->failures)
      (f.restated && f.ledger == entry.ledger ? apart : kept).push_back(std::move(f));
    report->failures = std::move(kept);
    if (!checked) {
      report->stale.push_back({entry, "no ledger of that name"});
    } else if (apart.empty()) {
      report->stale.push_back({entry, "nothing restated any more: remove the entry"});
    }
    for (LedgerFailure& f : apart) report->notYetDerived.push_back(std::move(f));
  }
}

}  // namespace velmora::print_check
