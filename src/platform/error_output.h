// The program's lines on the error output: French, as every message of the
// program, and UTF-8, as the terminal and the logs read them.
#pragma once

#include <string_view>

namespace velmora {

// "velmora : <sentence>", the sentence in the system's text (Windows-1252).
void SayOnErrorOutput(std::string_view sentence);

// The same for a sentence already in UTF-8 (a file name from the file
// system, a library's own message).
void SayOnErrorOutputUtf8(std::string_view sentence);

}  // namespace velmora
