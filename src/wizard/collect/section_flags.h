// The section flags a header or chapter producer reads: one "O"/"N" per
// section of its report. A type of its own, not a bare text, so that two
// producer shapes that differ only in where the flags and the job key come
// are two types, and a list entry naming the wrong one does not build.
#pragma once

#include <string>
#include <utility>

namespace velmora {

class DrapeauxSections {
 public:
  DrapeauxSections(std::string texte) : texte_(std::move(texte)) {}
  DrapeauxSections(const char* texte) : texte_(texte) {}
  const std::string& texte() const { return texte_; }
  operator const std::string&() const { return texte_; }

 private:
  std::string texte_;
};

}  // namespace velmora
