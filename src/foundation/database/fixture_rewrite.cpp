#include "foundation/database/fixture_rewrite.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace velmora {
namespace {

std::string Epure(std::string_view s) {
  const size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string_view::npos) return "";
  const size_t b = s.find_last_not_of(" \t\r");
  return std::string(s.substr(a, b - a + 1));
}

// The value of "NAME = value" on the line when its name is one of the two
// given; the value without a trailing comment.
bool ValeurItem(const std::string& ligne, const char* nom, const char* numero, std::string* valeur) {
  const size_t egal = ligne.find('=');
  if (egal == std::string::npos) return false;
  const std::string n = Epure(std::string_view(ligne).substr(0, egal));
  if (n != nom && n != numero) return false;
  std::string v = std::string(ligne.substr(egal + 1));
  const size_t diese = v.find(" #");
  if (diese != std::string::npos) v.resize(diese);
  *valeur = Epure(v);
  if (valeur->size() >= 2 && valeur->front() == '"' && valeur->back() == '"')
    *valeur = valeur->substr(1, valeur->size() - 2);
  return true;
}

// The offset of an "@<offset> = ..." line, or -1.
long long OffsetLigne(const std::string& ligne) {
  const std::string t = Epure(ligne);
  if (t.empty() || t[0] != '@') return -1;
  char* fin = nullptr;
  const long long o = std::strtoll(t.c_str() + 1, &fin, 10);
  return fin == t.c_str() + 1 ? -1 : o;
}

bool DebutEnregistrement(const std::string& ligne) { return Epure(ligne) == "record"; }

// A record's block ends at the next record, at a blank line or at a
// comment that starts a line.
bool FinBloc(const std::string& ligne) {
  return DebutEnregistrement(ligne) || Epure(ligne).empty() || (!ligne.empty() && ligne[0] == '#');
}

}  // namespace

std::string TexteValeurFixture(double valeur, bool double_) {
  char texte[64];
  for (int decimales = 0; decimales <= 9; ++decimales) {
    std::snprintf(texte, sizeof texte, "%.*f", decimales, valeur);
    const bool pareil = double_ ? std::strtod(texte, nullptr) == valeur
                                : std::strtof(texte, nullptr) == static_cast<float>(valeur);
    if (pareil) return texte;
  }
  std::snprintf(texte, sizeof texte, double_ ? "%.17g" : "%.9g", valeur);
  return texte;
}

bool ReecritValeursFixture(std::string& texte, std::string_view type, std::string_view dossier,
                           std::string_view sequence, const std::vector<ValeurFixture>& valeurs) {
  std::vector<std::string> lignes;
  {
    std::istringstream in(texte);
    for (std::string l; std::getline(in, l);) lignes.push_back(l);
  }
  const bool finSautDeLigne = !texte.empty() && texte.back() == '\n';
  bool trouve = false;
  for (size_t i = 0; i < lignes.size(); ++i) {
    if (!DebutEnregistrement(lignes[i])) continue;
    size_t fin = i + 1;
    while (fin < lignes.size() && !FinBloc(lignes[fin])) ++fin;
    std::string t, d, s, v;
    for (size_t k = i + 1; k < fin; ++k) {
      if (ValeurItem(lignes[k], "TYPE", "1", &v)) t = Epure(v);
      else if (ValeurItem(lignes[k], "DOSSIER", "3", &v)) d = Epure(v);
      else if (ValeurItem(lignes[k], "SEQUENCE", "4", &v)) s = Epure(v);
    }
    if (t != Epure(type) || d != Epure(dossier) || s != Epure(sequence)) continue;
    trouve = true;
    for (const ValeurFixture& val : valeurs) {
      const std::string ligne = "  @" + std::to_string(val.offset) + " = " +
                                (val.double_ ? "double: " : "single: ") +
                                TexteValeurFixture(val.valeur, val.double_);
      size_t place = fin;
      bool remplace = false;
      for (size_t k = i + 1; k < fin; ++k) {
        const long long o = OffsetLigne(lignes[k]);
        if (o == static_cast<long long>(val.offset)) {
          lignes[k] = ligne;
          remplace = true;
          break;
        }
        if (o > static_cast<long long>(val.offset) && place == fin) place = k;
      }
      if (remplace) continue;
      lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(place), ligne);
      ++fin;
    }
    i = fin - 1;
  }
  if (!trouve) return false;
  std::string sortie;
  for (size_t k = 0; k < lignes.size(); ++k) {
    sortie += lignes[k];
    if (k + 1 < lignes.size() || finSautDeLigne) sortie += '\n';
  }
  texte = std::move(sortie);
  return true;
}

}  // namespace velmora
