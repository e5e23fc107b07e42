// The chart program the simulation screens start with their script file
// (in place of the suite's RURERE.EXE): draws the chart into the picture file
// the script names, inside the script's own folder (the run's work folder).
#include <cstdio>
#include <string>

#include "document/charts/chart.h"
#include "platform/text_encoding.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: rurere SCRIPT\n");
    return 2;
  }
  const std::string script = argv[1];
  const size_t slash = script.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : script.substr(0, slash);
  std::string message;
  if (!velmora::DessineGrapheFichier(script, folder.empty() ? "/" : folder, &message)) {
    std::fprintf(stderr, "%s\n", velmora::Cp1252ToUtf8(message).c_str());
    return 1;
  }
  return 0;
}
