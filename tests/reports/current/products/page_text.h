// The texts a report drew, read as running text, so that a paragraph the
// page wrapped over several lines can be looked for whole.
#pragma once

#include <string>

namespace velmora::testing {

// The texts of a page dump (PagesEnTexte) in drawing order, joined by
// blanks, every run of blanks reduced to one.
inline std::string TexteSuiviPages(const std::string& pages) {
  std::string r;
  for (size_t debut = 0; debut < pages.size();) {
    size_t fin = pages.find('\n', debut);
    if (fin == std::string::npos) fin = pages.size();
    const std::string ligne = pages.substr(debut, fin - debut);
    const size_t barre = ligne.find(" | ");
    if (barre != std::string::npos) r += ligne.substr(barre + 3) + " ";
    debut = fin + 1;
  }
  for (size_t p = r.find("  "); p != std::string::npos; p = r.find("  ", p)) r.erase(p, 1);
  return r;
}

}  // namespace velmora::testing
