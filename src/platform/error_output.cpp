#include "platform/error_output.h"

#include <cstdio>
#include <string>

#include "platform/text_encoding.h"

namespace velmora {

void SayOnErrorOutputUtf8(std::string_view sentence) {
  const std::string line = "velmora : " + std::string(sentence) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

void SayOnErrorOutput(std::string_view sentence) { SayOnErrorOutputUtf8(Cp1252ToUtf8(sentence)); }

}  // namespace velmora
