// The scenario of a scripted run: every user action, one step a line (UTF-8,
// "#" starts a comment, indentation free). The scripted window host and the
// scripted forms read it through one cursor, so that steps are taken in the
// order the program asks for them.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace velmora {

struct ScenarioStep {
  int line = 0;
  std::string verb;   // lower case: window, key, set, select, current, yes, no, form, ...
  std::string name;   // window, field, code or form; Windows-1252
  std::string value;  // after "=" for set and select; Windows-1252
  bool has_value = false;
  std::string source;  // the line as written, UTF-8, without its comment
};

// The scenario does not match what the program waits for, or is exhausted.
// A run ends on it with exit status 2; the message names the window (or
// form) and the scenario line.
class ScenarioMismatch : public std::runtime_error {
 public:
  static constexpr int kExitStatus = 2;
  explicit ScenarioMismatch(const std::string& message) : std::runtime_error(message) {}
};

class Scenario {
 public:
  // Returns false and says which line is malformed.
  bool LoadText(const std::string& utf8_text, std::string* error);
  bool LoadFile(const std::string& path, std::string* error);

  bool AtEnd() const { return next_ >= steps_.size(); }
  // The next step, or nullptr at the end.
  const ScenarioStep* Peek() const;
  // Takes the next step (nullptr at the end).
  const ScenarioStep* Take();
  // Line of the last step taken (0 before the first).
  int LastLine() const;
  std::size_t size() const { return steps_.size(); }

 private:
  std::vector<ScenarioStep> steps_;
  std::size_t next_ = 0;
};

}  // namespace velmora
