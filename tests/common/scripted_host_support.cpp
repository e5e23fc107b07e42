#include "common/scripted_host_support.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "common/window_texts.h"

#include "foundation/host/host_bridge.h"
#include "platform/text_encoding.h"

namespace velmora::testing {

ScriptedHostForTest::ScriptedHostForTest(
    const std::string& scenario,
    const std::vector<std::pair<std::string, std::string>>& windows) {
  ReinitialiseHoteWD();
  std::string error;
  if (!session_.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", scenario,
                              &out_, &error))
    throw std::runtime_error(error);
  for (const auto& [name, text] : windows) {
    WindowDescription d;
    if (!WindowCatalogue::Parse(name, text, &d, &error)) throw std::runtime_error(error);
    session_.AddWindow(std::move(d));
  }
}

std::string ShippedWindowText(const std::string& name) {
  std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/resources/windows/" + name + ".win",
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ScriptedHostForTest::~ScriptedHostForTest() { ReinitialiseHoteWD(); }

std::vector<std::string> ScriptedHostForTest::Lines() const {
  std::vector<std::string> lines;
  std::istringstream in(out_.str());
  std::string l;
  while (std::getline(in, l)) lines.push_back(l);
  return lines;
}

std::vector<std::string> ScriptedHostForTest::Commands() const {
  std::vector<std::string> commands;
  for (const std::string& l : Lines())
    if (l.rfind("> ", 0) == 0) commands.push_back(Utf8ToCp1252(l.substr(2)));
  return commands;
}

}  // namespace velmora::testing
