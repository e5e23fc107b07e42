#include "foundation/database/fixtures.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <vector>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "platform/files.h"
#include "platform/text_encoding.h"

namespace velmora {

namespace {

// The characters of a long text (the suite's text of up to 255 characters).
constexpr int kTexteLong = 255;

std::string Trim(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return std::string(s.substr(b, e - b));
}

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

// The line without its comment; a "#" inside quotes stays.
std::string SansCommentaire(const std::string& ligne) {
  bool guillemets = false;
  for (size_t i = 0; i < ligne.size(); ++i) {
    if (ligne[i] == '"') guillemets = !guillemets;
    if (ligne[i] == '#' && !guillemets && (i == 0 || ligne[i - 1] == ' ' || ligne[i - 1] == '\t'))
      return ligne.substr(0, i);
  }
  return ligne;
}

bool Entier(const std::string& t, long long* n) {
  if (t.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  *n = std::strtoll(t.c_str(), &fin, 10);
  return *fin == '\0' && errno != ERANGE;
}

// An integer that fits `taille` bytes, read as signed or as unsigned.
bool EntierSur(const std::string& t, int taille, long long* n) {
  if (!Entier(t, n)) return false;
  const long long bits = 8LL * taille;
  return *n >= -(1LL << (bits - 1)) && *n < (1LL << bits);
}

// Amounts are finite: a NaN or an infinity in a record prints as nothing
// and drops out of every total.
bool Reel(const std::string& t, float* f) {
  if (t.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  *f = std::strtof(t.c_str(), &fin);
  return *fin == '\0' && errno != ERANGE && std::isfinite(*f);
}

// Fixture files are UTF-8; a text that is not (a test's own text, compiled
// as Windows-1252) is taken as it stands.
bool EstUtf8(std::string_view t) {
  size_t i = 0;
  while (i < t.size()) {
    const auto c = static_cast<uint8_t>(t[i]);
    const size_t suite = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : 9;
    if (suite == 9 || i + suite >= t.size() + (suite == 0)) return false;
    for (size_t k = 1; k <= suite; ++k)
      if ((static_cast<uint8_t>(t[i + k]) >> 6) != 2) return false;
    i += suite + 1;
  }
  return true;
}

// The text as the program holds it; false when a character has no place in
// Windows-1252 (it would be stored as a "?").
bool TexteSysteme(std::string_view t, std::string* texte, std::string* pourquoi) {
  if (!EstUtf8(t)) {
    *texte = std::string(t);
    return true;
  }
  *texte = Utf8ToCp1252(t);
  const auto points = [](std::string_view s) { return std::count(s.begin(), s.end(), '?'); };
  if (points(*texte) == points(t)) return true;
  *pourquoi = "a character outside Windows-1252 in " + std::string(t);
  return false;
}

// A value in quotes keeps its blanks: the quotes taken off, and one left
// open refused rather than read as part of the text.
bool SansGuillemets(std::string& valeur, std::string* pourquoi) {
  if (valeur.empty() || valeur.front() != '"') return true;
  if (valeur.size() < 2 || valeur.back() != '"') {
    *pourquoi = "a quote left open in " + valeur;
    return false;
  }
  valeur = valeur.substr(1, valeur.size() - 2);
  return true;
}

std::vector<std::string> Mots(const std::string& t) {
  std::vector<std::string> mots;
  std::istringstream in(t);
  std::string m;
  while (in >> m) mots.push_back(m);
  return mots;
}

bool Hexa(const std::string& t, std::string* octets) {
  std::string chiffres;
  for (char c : t)
    if (c != ' ') chiffres += c;
  if (chiffres.size() % 2 != 0) return false;
  for (size_t i = 0; i < chiffres.size(); i += 2) {
    char* fin = nullptr;
    const std::string paire = chiffres.substr(i, 2);
    const long v = std::strtol(paire.c_str(), &fin, 16);
    if (*fin != '\0') return false;
    octets->push_back(static_cast<char>(v));
  }
  return true;
}

class LecteurFixture {
 public:
  explicit LecteurFixture(const FichierHF& f) : f_(f) {
    // A one-item key names its item.
    for (const CleHF& c : f.cles)
      if (c.composants.size() == 1) noms_[Upper(c.nom)] = c.composants[0].item;
  }

  bool Charge(std::string_view texte, std::string* erreur) {
    std::istringstream in{std::string(texte)};
    std::string brute;
    int numero = 0;
    bool enregistrement = false;
    while (std::getline(in, brute)) {
      ++numero;
      const std::string ligne = Trim(SansCommentaire(brute));
      if (ligne.empty()) continue;
      std::string pourquoi;
      if (ligne == "record") {
        if (enregistrement && !Ajoute(&pourquoi)) return Faute(numero, pourquoi, erreur);
        HRaz(f_.nom);
        enregistrement = true;
      } else if (ligne.rfind("name", 0) == 0 && (ligne.size() == 4 || ligne[4] == ' ')) {
        if (!Noms(ligne.substr(4), &pourquoi)) return Faute(numero, pourquoi, erreur);
      } else if (!enregistrement) {
        return Faute(numero, "an item before the first \"record\"", erreur);
      } else if (!Item(ligne, &pourquoi)) {
        return Faute(numero, pourquoi, erreur);
      }
    }
    std::string pourquoi;
    if (enregistrement && !Ajoute(&pourquoi)) return Faute(numero, pourquoi, erreur);
    return true;
  }

 private:
  bool Faute(int numero, const std::string& pourquoi, std::string* erreur) {
    if (erreur) *erreur = f_.nom + " line " + std::to_string(numero) + ": " + pourquoi;
    return false;
  }

  bool Ajoute(std::string* pourquoi) {
    HAjoute(f_.nom);
    if (HErreur() != 0) {
      *pourquoi = "the record could not be added (error " + std::to_string(HErreur()) + ")";
      return false;
    }
    return true;
  }

  bool Noms(const std::string& texte, std::string* pourquoi) {
    std::string t = texte;
    for (char& c : t)
      if (c == '=') c = ' ';
    const std::vector<std::string> mots = Mots(t);
    if (mots.empty() || mots.size() % 2 != 0) {
      *pourquoi = "\"name\" wants NAME = number pairs";
      return false;
    }
    for (size_t i = 0; i < mots.size(); i += 2) {
      long long n = 0;
      if (!Entier(mots[i + 1], &n) || n < 1 || n > f_.nbItems) {
        *pourquoi = "no item " + mots[i + 1] + " in " + f_.nom;
        return false;
      }
      // A second meaning of a name would silently move every later line
      // that uses it to another item.
      const std::string nom = Upper(mots[i]);
      const auto deja = noms_.find(nom);
      if (donnes_.count(nom) != 0 || (deja != noms_.end() && deja->second != n)) {
        *pourquoi = "the name " + mots[i] + " is given twice";
        return false;
      }
      donnes_.insert(nom);
      noms_[nom] = static_cast<int>(n);
    }
    return true;
  }

  bool Item(const std::string& ligne, std::string* pourquoi) {
    const size_t egal = ligne.find('=');
    if (egal == std::string::npos) {
      *pourquoi = "expected <item> = <value>";
      return false;
    }
    std::string nom = Trim(ligne.substr(0, egal));
    std::string valeur = Trim(ligne.substr(egal + 1));
    if (!nom.empty() && nom[0] == '@') return Octets(nom, valeur, pourquoi);
    // "NAME[i]": element i (from 0) of an item of singles.
    long long element = -1;
    const size_t crochet = nom.find('[');
    if (crochet != std::string::npos) {
      if (nom.back() != ']' || !Entier(Trim(nom.substr(crochet + 1, nom.size() - crochet - 2)), &element) ||
          element < 0) {
        *pourquoi = "bad element number in " + nom;
        return false;
      }
      nom = Trim(nom.substr(0, crochet));
    }
    long long n = 0;
    if (!Entier(nom, &n)) {
      const auto it = noms_.find(Upper(nom));
      if (it == noms_.end()) {
        *pourquoi = "no item named " + nom + " in " + f_.nom;
        return false;
      }
      n = it->second;
    }
    if (n < 1 || n > f_.nbItems) {
      *pourquoi = "no item " + nom + " in " + f_.nom;
      return false;
    }
    const ItemHF& item = f_.items[n - 1];
    if (item.symbole == 'K') {
      *pourquoi = "item " + nom + " is a key, built from the other items";
      return false;
    }
    uint8_t* p = f_.tampon + item.offset;
    if (element >= 0) {
      float f = 0;
      if (item.symbole != 'R' || element >= item.taille) {
        *pourquoi = "item " + nom + " has no element " + std::to_string(element);
        return false;
      }
      if (!Reel(valeur, &f)) {
        *pourquoi = "not a number: " + valeur;
        return false;
      }
      std::memcpy(p + 4 * element, &f, 4);
      return true;
    }
    if (valeur.rfind("hex:", 0) == 0) {
      std::string octets;
      if (!Hexa(valeur.substr(4), &octets) || static_cast<int>(octets.size()) > item.octets) {
        *pourquoi = "bad hexadecimal bytes for item " + nom;
        return false;
      }
      std::memset(p, 0, item.octets);
      std::memcpy(p, octets.data(), octets.size());
      return true;
    }
    if (!SansGuillemets(valeur, pourquoi)) return false;
    std::string texte;
    if (valeur.rfind("texts(", 0) != 0 && !TexteSysteme(valeur, &texte, pourquoi)) return false;
    switch (item.symbole) {
      case 'T': {
        if (valeur.rfind("texts(", 0) == 0) return Textes(item, p, valeur, nom, pourquoi);
        // A long text is kept whole in its work text; writing the record
        // cuts it into the item's pieces, which are never set here.
        uint8_t* cible = p;
        int taille = item.taille;
        for (const auto& tl : f_.textesLongs)
          if (tl.item == n) {
            cible = f_.tampon + tl.offset;
            taille = kTexteLong;
          }
        if (static_cast<int>(texte.size()) > taille) {
          *pourquoi = "text longer than the " + std::to_string(taille) +
                      " characters of item " + nom;
          return false;
        }
        WriteRecordText(cible, taille, texte);
        return true;
      }
      case 'R': {
        const std::vector<std::string> mots = Mots(valeur);
        if (mots.empty() || static_cast<int>(mots.size()) > item.taille) {
          *pourquoi = "item " + nom + " holds " + std::to_string(item.taille) + " number(s)";
          return false;
        }
        for (size_t i = 0; i < mots.size(); ++i) {
          float f = 0;
          if (!Reel(mots[i], &f)) {
            *pourquoi = "not a number: " + mots[i];
            return false;
          }
          std::memcpy(p + 4 * i, &f, 4);
        }
        return true;
      }
      case 'B': {
        long long v = 0;
        if ((item.taille != 1 && item.taille != 2 && item.taille != 4) ||
            !EntierSur(valeur, item.taille, &v)) {
          *pourquoi = "block item " + nom + " takes an integer (1, 2 or 4 bytes) or hex: bytes";
          return false;
        }
        for (int i = 0; i < item.taille; ++i) p[i] = static_cast<uint8_t>((v >> (8 * i)) & 0xFF);
        return true;
      }
      default:
        *pourquoi = "item " + nom + " cannot be given";
        return false;
    }
  }

  // "@<offset> = <kind>: <value>": bytes of the record that no item names
  // (the simulations' own records inside a stored one).
  bool Octets(const std::string& nom, const std::string& brute, std::string* pourquoi) {
    long long offset = 0;
    const size_t deuxPoints = brute.find(':');
    if (!Entier(Trim(nom.substr(1)), &offset) || offset < 0 || deuxPoints == std::string::npos) {
      *pourquoi = "expected @<offset> = <kind>: <value>";
      return false;
    }
    const std::string genre = Trim(brute.substr(0, deuxPoints));
    std::string valeur = Trim(brute.substr(deuxPoints + 1));
    if (!SansGuillemets(valeur, pourquoi)) return false;
    std::string octets;
    long long n = 0;
    float f = 0;
    double d = 0;
    if (genre == "single") {
      if (!Reel(valeur, &f)) return NonNombre(valeur, pourquoi);
      octets.assign(reinterpret_cast<const char*>(&f), 4);
    } else if (genre == "double") {
      char* fin = nullptr;
      d = std::strtod(valeur.c_str(), &fin);
      if (valeur.empty() || *fin != '\0' || !std::isfinite(d)) return NonNombre(valeur, pourquoi);
      octets.assign(reinterpret_cast<const char*>(&d), 8);
    } else if (genre == "byte" || genre == "int16" || genre == "int32") {
      const int taille = genre == "byte" ? 1 : genre == "int16" ? 2 : 4;
      if (!EntierSur(valeur, taille, &n)) {
        *pourquoi = "not a " + genre + ": " + valeur;
        return false;
      }
      for (int i = 0; i < taille; ++i) octets += static_cast<char>((n >> (8 * i)) & 0xFF);
    } else if (genre.rfind("text(", 0) == 0 && genre.back() == ')') {
      long long w = 0;
      std::string texte;
      if (!TexteSysteme(valeur, &texte, pourquoi)) return false;
      if (!Entier(genre.substr(5, genre.size() - 6), &w) || w < 1 || w > 255 ||
          static_cast<long long>(texte.size()) > w) {
        *pourquoi = "bad text(<width>) or a text longer than its width at " + nom;
        return false;
      }
      octets.assign(static_cast<size_t>(w) + 1, '\0');
      WriteRecordText(reinterpret_cast<uint8_t*>(octets.data()), static_cast<int>(w), texte);
    } else if (genre == "hex") {
      if (!Hexa(valeur, &octets)) {
        *pourquoi = "bad hexadecimal bytes at " + nom;
        return false;
      }
    } else {
      *pourquoi = "unknown kind " + genre + " (single, double, byte, int16, int32, text(n), hex)";
      return false;
    }
    const long long fin = f_.partieDonnees > 0 ? f_.partieDonnees : f_.tailleMemoire;
    if (offset > fin - static_cast<long long>(octets.size())) {
      *pourquoi = nom + " lies past the " + std::to_string(fin) + " bytes of a " + f_.nom +
                  " record";
      return false;
    }
    std::memcpy(f_.tampon + offset, octets.data(), octets.size());
    return true;
  }

  static bool NonNombre(const std::string& valeur, std::string* pourquoi) {
    *pourquoi = "not a number: " + valeur;
    return false;
  }

  // "texts(w): a,b,c": short texts of w characters side by side, each with
  // its length byte.
  bool Textes(const ItemHF& item, uint8_t* p, const std::string& valeur, const std::string& nom,
              std::string* pourquoi) {
    const size_t fin = valeur.find("):");
    long long w = 0;
    if (fin == std::string::npos || !Entier(valeur.substr(6, fin - 6), &w) || w < 1) {
      *pourquoi = "expected texts(<width>): a,b,...";
      return false;
    }
    std::vector<std::string> parts;
    std::string reste = valeur.substr(fin + 2);
    size_t debut = 0;
    for (;;) {
      const size_t virgule = reste.find(',', debut);
      std::string part;
      if (!TexteSysteme(Trim(reste.substr(debut, virgule - debut)), &part, pourquoi)) return false;
      parts.push_back(part);
      if (virgule == std::string::npos) break;
      debut = virgule + 1;
    }
    if (static_cast<long long>(parts.size()) * (w + 1) > item.octets) {
      *pourquoi = "too many texts for item " + nom;
      return false;
    }
    std::memset(p, 0, item.octets);
    for (size_t i = 0; i < parts.size(); ++i) {
      if (static_cast<long long>(parts[i].size()) > w) {
        *pourquoi = "text longer than " + std::to_string(w) + " in item " + nom;
        return false;
      }
      WriteRecordText(p + i * (w + 1), static_cast<int>(w), parts[i]);
    }
    return true;
  }

  const FichierHF& f_;
  std::map<std::string, int> noms_;
  std::set<std::string> donnes_;  // the names the text gave
};

}  // namespace

bool ChargeFixture(std::string_view fichier, std::string_view texteUtf8, std::string* erreur) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (f == nullptr) {
    if (erreur) *erreur = std::string(fichier) + " is not a file of the catalogue";
    return false;
  }
  TransactionHF transaction;
  // A text without records still stands for a file the installation ships.
  HCreationSiInexistant(f->nom);
  LecteurFixture lecteur(*f);
  if (!lecteur.Charge(texteUtf8, erreur)) return false;
  if (!transaction.Valide()) {
    if (erreur) *erreur = f->nom + ": the records could not be saved";
    return false;
  }
  return true;
}

bool ChargeFixturesDossier(const std::string& dossierFixtures, const std::string& dossierBase,
                           std::string* erreur) {
  if (!FolderExists(dossierFixtures)) {
    if (erreur) *erreur = "no fixture folder " + dossierFixtures;
    return false;
  }
  HSubstRep("D:\\KORVAN", dossierBase);
  TransactionHF transaction;
  for (const std::string& nom : MatchingEntries(dossierFixtures, "*.txt")) {
    const std::string fichier = nom.substr(0, nom.size() - 4);
    std::ifstream in(dossierFixtures + "/" + nom, std::ios::binary);
    std::ostringstream texte;
    texte << in.rdbuf();
    if (!in.good() && !in.eof()) {
      if (erreur) *erreur = "cannot read " + nom;
      return false;
    }
    if (!ChargeFixture(fichier, texte.str(), erreur)) return false;
  }
  if (!transaction.Valide()) {
    if (erreur) *erreur = "the fixtures could not be saved in " + dossierBase;
    return false;
  }
  HFerme("");
  return true;
}

}  // namespace velmora
