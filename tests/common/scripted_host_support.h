// A scripted window host for the tests of screens: a catalogue (the shipped
// one plus the test's own windows), a scenario, and the transcript kept in
// memory, installed for the time of the test.
#pragma once

#include <algorithm>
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

// How many commands sent begin with `debut`.
inline size_t CompteCommandes(ScriptedHostForTest& hote, const std::string& debut) {
  const auto c = CommandesAvecTabulations(hote);
  return static_cast<size_t>(
      std::count_if(c.begin(), c.end(), [&](const std::string& l) { return l.rfind(debut, 0) == 0; }));
}
// Whether exactly that command was sent.
inline bool CommandeEnvoyee(ScriptedHostForTest& hote, const std::string& commande) {
  const auto c = CommandesAvecTabulations(hote);
  return std::find(c.begin(), c.end(), commande) != c.end();
}
// Rows a procedure replaced in a table.
inline size_t LignesModifieesTable(ScriptedHostForTest& hote, const std::string& table) {
  const auto& appels = hote.host().ProcedureCalls();
  return static_cast<size_t>(std::count_if(appels.begin(), appels.end(), [&](const auto& a) {
    return a.size() > 1 && a[0] == "NouveauTableModifieLigne" && a[1] == table;
  }));
}

}  // namespace velmora::testing
