// A scripted window host for the tests of screens: a catalogue (the shipped
// one plus the test's own windows), a scenario, and the transcript kept in
// memory, installed for the time of the test.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "platform/host/scripted_session.h"

namespace velmora::testing {

class ScriptedHostForTest {
 public:
  // `scenario` is UTF-8; `windows` are extra catalogue entries
  // ("NAME" -> description text).
  explicit ScriptedHostForTest(const std::string& scenario,
                               const std::vector<std::pair<std::string, std::string>>& windows = {});
  ~ScriptedHostForTest();

  // The transcript lines so far, UTF-8.
  std::vector<std::string> Lines() const;
  // Only the lines of commands sent ("> ..."), without their prefix,
  // converted back to Windows-1252.
  std::vector<std::string> Commands() const;
  void ClearTranscript() { out_.str(""); }
  WindowHost& host() { return *session_.host(); }
  Scenario& scenario() { return session_.scenario(); }

 private:
  std::ostringstream out_;
  ScriptedHostSession session_;
};

// The commands sent, their tabs as the transcript escapes them put back.
inline std::vector<std::string> CommandesAvecTabulations(ScriptedHostForTest& hote) {
  std::vector<std::string> c;
  for (std::string l : hote.Commands()) {
    for (size_t p = l.find("\\t"); p != std::string::npos; p = l.find("\\t", p + 1)) l.replace(p, 2, "\t");
    c.push_back(l);
  }
  return c;
}

}  // namespace velmora::testing
