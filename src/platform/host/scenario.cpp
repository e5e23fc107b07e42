#include "platform/host/scenario.h"

#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/text_encoding.h"

namespace velmora {
namespace {

std::string Trim(const std::string& s) {
  const std::size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const std::size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string LowerAscii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// "#" after a blank (or at the start) opens a comment, outside double quotes.
std::string WithoutComment(const std::string& line) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') quoted = !quoted;
    if (!quoted && line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
      return line.substr(0, i);
  }
  return line;
}

// A value in double quotes keeps its blanks; "" inside stands for one quote.
bool Unquote(const std::string& v, std::string* out) {
  if (v.empty() || v[0] != '"') {
    *out = v;
    return true;
  }
  if (v.size() < 2 || v.back() != '"') return false;
  std::string r;
  for (std::size_t i = 1; i + 1 < v.size(); ++i) {
    if (v[i] == '"') {
      if (i + 2 < v.size() && v[i + 1] == '"') {
        r += '"';
        ++i;
        continue;
      }
      return false;
    }
    r += v[i];
  }
  *out = r;
  return true;
}

}  // namespace

bool Scenario::LoadText(const std::string& utf8, std::string* error) {
  steps_.clear();
  next_ = 0;
  // An editor may start the file with a byte-order mark.
  const std::string_view bom = "\xEF\xBB\xBF";
  std::istringstream in(utf8.compare(0, bom.size(), bom) == 0 ? utf8.substr(bom.size()) : utf8);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    const std::string line = Trim(WithoutComment(raw));
    if (line.empty()) continue;
    ScenarioStep step;
    step.line = number;
    step.source = line;
    const std::size_t sp = line.find_first_of(" \t");
    step.verb = LowerAscii(line.substr(0, sp));
    const std::string rest = sp == std::string::npos ? "" : Trim(line.substr(sp));
    auto fail = [&](const std::string& why) {
      if (error) *error = "scenario line " + std::to_string(number) + ": " + why;
      return false;
    };
    if (step.verb == "set" || step.verb == "select" || step.verb == "drag") {
      const std::size_t eq = rest.find('=');
      if (eq == std::string::npos || Trim(rest.substr(0, eq)).empty())
        return fail("expected: " + step.verb + " NAME = VALUE");
      std::string value;
      if (!Unquote(Trim(rest.substr(eq + 1)), &value)) return fail("unbalanced quotes");
      step.name = Utf8ToCp1252(Trim(rest.substr(0, eq)));
      step.value = Utf8ToCp1252(value);
      step.has_value = true;
    } else if ((step.verb == "check" || step.verb == "uncheck") &&
               rest.find('=') != std::string::npos) {
      // A row of a list named by its text rather than its number.
      const std::size_t eq = rest.find('=');
      std::string value;
      if (Trim(rest.substr(0, eq)).empty() || Trim(rest.substr(eq + 1)).empty())
        return fail("expected: " + step.verb + " LIST = ROW TEXT");
      if (!Unquote(Trim(rest.substr(eq + 1)), &value)) return fail("unbalanced quotes");
      step.name = Utf8ToCp1252(Trim(rest.substr(0, eq)));
      step.value = Utf8ToCp1252(value);
      step.has_value = true;
    } else if (step.verb == "window" || step.verb == "key" || step.verb == "current") {
      if (rest.empty() || rest.find_first_of(" \t") != std::string::npos)
        return fail("expected: " + step.verb + " NAME");
      step.name = Utf8ToCp1252(rest);
    } else if (step.verb == "yes" || step.verb == "no") {
      if (!rest.empty()) return fail("nothing may follow " + step.verb);
    } else {
      // Steps of the scripted forms: kept as written for their reader.
      std::string value;
      if (!Unquote(rest, &value)) return fail("unbalanced quotes");
      step.name = Utf8ToCp1252(value);
    }
    steps_.push_back(std::move(step));
  }
  return true;
}

bool Scenario::LoadFile(const std::string& path, std::string* error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    if (error) *error = "cannot read the scenario " + path;
    return false;
  }
  // A scenario is typed by hand: a line this long is no scenario (a device
  // or a binary file named by mistake) and would only exhaust the memory.
  constexpr std::size_t kMaxLine = 64 * 1024;
  constexpr int kMaxLines = 1000000;
  std::string text, line;
  int number = 0;
  char c;
  while (f.get(c)) {
    if (c != '\n') {
      if (line.size() >= kMaxLine) {
        if (error)
          *error = "scenario line " + std::to_string(number + 1) + ": longer than " +
                   std::to_string(kMaxLine) + " characters";
        return false;
      }
      line += c;
      continue;
    }
    if (++number > kMaxLines) {
      if (error) *error = "scenario longer than " + std::to_string(kMaxLines) + " lines";
      return false;
    }
    text += line;
    text += '\n';
    line.clear();
  }
  text += line;
  return LoadText(text, error);
}

const ScenarioStep* Scenario::Peek() const {
  return AtEnd() ? nullptr : &steps_[next_];
}

const ScenarioStep* Scenario::Take() {
  return AtEnd() ? nullptr : &steps_[next_++];
}

int Scenario::LastLine() const {
  return next_ == 0 ? 0 : steps_[next_ - 1].line;
}

}  // namespace velmora
