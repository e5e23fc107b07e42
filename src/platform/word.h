// Word documents handed to the word processor: the program that the
// settings' "Programs" section names for "WINWORD.EXE", else LibreOffice
// Writer when it is installed. Started with an argument vector, never
// through a shell, and not waited for.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The executable and the arguments that come before the document; an empty
// executable when no word processor is configured or installed.
struct WordProcessor {
  std::string executable;
  std::vector<std::string> leadingArguments;
};
WordProcessor FindWordProcessor();

// False, with the reason in `error`, when no word processor could be started.
bool OpenInWordProcessor(const std::string& nativeDocument, std::string* error = nullptr);

}  // namespace velmora
