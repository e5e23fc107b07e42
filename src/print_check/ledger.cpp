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

struct Place {
  std::string file;
  int page = 0;
};

std::string PlaceName(const Place& p) { return p.file + " p" + std::to_string(p.page); }

// "a.pdf p7, b.pdf p6"; false on the first place that does not read.
bool ReadPlaces(const std::string& field, std::vector<Place>* places, std::string* bad) {
  for (const std::string& part : Split(field, ',')) {
    const std::string p = OneBlank(part);
    // One blank between the file's name and the page's.
    const size_t blank = p.find(' ');
    bool ok = blank != std::string::npos && blank > 0 && p.rfind(' ') == blank &&
              blank + 1 < p.size() && p[blank + 1] == 'p';
    if (ok) {
      const std::string digits = p.substr(blank + 2);
      ok = !digits.empty() && digits.size() < 5;
      for (char c : digits) ok = ok && IsAsciiDigit(c);
      if (ok) ok = std::atoi(digits.c_str()) >= 1;
      if (ok) places->push_back({p.substr(0, blank), std::atoi(digits.c_str())});
    }
    if (!ok) {
      *bad = p;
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

bool OnPage(const Page& page, const std::string& label, const std::string& figure) {
  for (size_t i = 0; i < page.size(); ++i) {
    const auto [s, e] = Find(page[i], label, 0);
    if (s == std::string::npos) continue;
    if (HoldsFigure(page[i], figure, e)) return true;
    const size_t next = NextNonBlank(page, i);
    if (next < page.size() && HoldsFigure(page[next], figure, 0)) return true;
  }
  return false;
}

// Why the figure is not on page `p` (from 0): what the page prints by the
// label, or where else the label and the figure are.
std::string Missing(const std::vector<Page>& pages, size_t p, const std::string& label,
                    const std::string& figure) {
  std::string others, labelElsewhere;
  for (size_t q = 0; q < pages.size(); ++q) {
    if (q == p) continue;
    if (OnPage(pages[q], label, figure)) others += (others.empty() ? "p" : ", p") + std::to_string(q + 1);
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
    if (Stripped(pages[p][i].substr(e)).empty()) {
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
              double* value, std::string* error, std::set<std::string>* used) {
  try {
    Parser parser(expression, names, used);
    const std::unique_ptr<Node> tree = parser.Parse();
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
                          const std::map<std::string, std::string>& texts) {
  LedgerReport report;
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
        double value = 0;
        std::string error;
        if (!Evaluate(fields[0].substr(eq + 1), state.names, &value, &error, &used)) {
          fail("set " + name + ": " + Because(error, used, state));
          state.failedNames[name] = lineNo;
          value = std::nan("");
        }
        state.names[name] = value;
        continue;
      }

      if (keyword != "fig") {
        fail("bad syntax: a line is a comment (#), family, set or fig, not \"" + keyword + "\"");
        continue;
      }

      // fig PLACES | LABEL | FIGURE | EXPR | REFERENCE
      std::vector<std::string> fields = Split(rest, '|');
      for (std::string& f : fields) f = Stripped(f);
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
      if (!ReadPlaces(fields[0], &places, &badPlace)) fail("bad syntax: place \"" + badPlace + "\" is not FILE pN");
      const std::string label = OneBlank(fields[1]);
      const std::string figureText = OneBlank(fields[2]);
      PrintedFigure figure;
      const bool figureRead = ReadPrintedFigure(figureText, &figure);
      if (!figureRead) fail("figure unparsable: \"" + fields[2] + "\"");

      // 1. The derivation gives the figure written down.
      std::set<std::string> used;
      double derived = 0;
      std::string error;
      if (!Evaluate(fields[3], state.names, &derived, &error, &used)) {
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

      // 2. and 3. The figure prints by its label on each page named.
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
        if (!OnPage(pages[place.page - 1], label, figureText))
          fail(Missing(pages, place.page - 1, label, figureText), PlaceName(place));
      }
      ++report.families[familyCounted].figures;
      if (report.failures.size() > failuresBefore) ++report.families[familyCounted].failed;
    }
    if (!state.figureSeen && !state.family.empty()) ++report.families[state.family].ledgers;
    if (!state.figureSeen && state.family.empty())
      report.failures.push_back({ledger.name, 1, "", "family missing: the ledger has no family line"});
  }
  return report;
}

}  // namespace velmora::print_check
