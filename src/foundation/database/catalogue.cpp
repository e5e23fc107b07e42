#include "foundation/database/catalogue.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "foundation/database/catalogue_data.h"
#include "foundation/database/key_rules.h"
#include "foundation/database/name_compare.h"
#include "foundation/database/records.h"
#include "foundation/database/stored_values.h"
#include "foundation/text/conversions.h"

namespace velmora {

int32_t ContexteHF = 0;
EnregInterfa RInterfa;
EnregProduits RProduits;

namespace {

constexpr int kTexteCle = 65;     // a length byte and 64 characters
constexpr int kTexteComplet = 256;

// "2xT1" gives two items T1; "K36" one key of 36 characters.
std::vector<ItemHF> LitDisposition(std::string_view disposition) {
  std::vector<ItemHF> items;
  size_t i = 0;
  while (i < disposition.size()) {
    while (i < disposition.size() && disposition[i] == ' ') ++i;
    if (i >= disposition.size()) break;
    size_t fin = disposition.find(' ', i);
    if (fin == std::string_view::npos) fin = disposition.size();
    std::string symbole(disposition.substr(i, fin - i));
    i = fin;
    int repetition = 1;
    const size_t x = symbole.find('x');
    if (x != std::string::npos) {
      repetition = std::atoi(symbole.substr(0, x).c_str());
      symbole = symbole.substr(x + 1);
    }
    ItemHF item;
    item.symbole = symbole[0];
    item.taille = std::atoi(symbole.c_str() + 1);
    switch (item.symbole) {
      case 'T': item.largeur = item.octets = item.taille + 1; break;
      case 'B': item.largeur = item.octets = item.taille; break;
      case 'R': item.largeur = item.octets = 4 * item.taille; break;
      default:
        item.largeur = item.taille + 2;
        item.octets = kTexteCle;
        break;
    }
    for (int k = 0; k < repetition; ++k) items.push_back(item);
  }
  return items;
}

// "1(14)+2(12)" gives {1, 14}, {2, 12}.
std::vector<ComposantCle> LitComposants(std::string_view texte) {
  std::vector<ComposantCle> composants;
  const std::string t(texte);
  const char* p = t.c_str();
  while (*p) {
    ComposantCle c;
    char* suite = nullptr;
    c.item = static_cast<int>(std::strtol(p, &suite, 10));
    if (*suite != '(') break;
    c.largeur = static_cast<int>(std::strtol(suite + 1, &suite, 10));
    composants.push_back(c);
    p = suite;
    while (*p == ')' || *p == '+') ++p;
  }
  return composants;
}

uint8_t* TamponType(const std::string& nom) {
  if (nom == "INTERFA") return reinterpret_cast<uint8_t*>(&RInterfa);
  if (nom == "PRODUITS") return reinterpret_cast<uint8_t*>(&RProduits);
  return nullptr;
}

std::vector<FichierHF> Construit() {
  using namespace catalogue_data;
  std::vector<FichierHF> fichiers;
  fichiers.reserve(static_cast<size_t>(kNbFichiers));
  for (int f = 0; f < kNbFichiers; ++f) {
    const DescriptionFichier& d = kFichiers[f];
    FichierHF fh;
    fh.nom = d.nom;
    fh.nbItems = d.nbItems;
    fh.disposition = d.disposition;
    fh.tailleDeclaree = d.tailleDeclaree;
    fh.items = LitDisposition(d.disposition);

    // Data items up to the first key, then the unused byte and the key
    // texts, then the items the catalogue places after the keys.
    int offset = 0;
    size_t i = 0;
    for (; i < fh.items.size() && fh.items[i].symbole != 'K'; ++i) {
      fh.items[i].offset = offset;
      offset += fh.items[i].octets;
    }
    fh.partieDonnees = offset;
    const bool aCles = i < fh.items.size();
    if (aCles) ++offset;
    fh.octetsStockes = offset;
    fh.longueurExportee = offset;
    for (; i < fh.items.size() && fh.items[i].symbole == 'K'; ++i) {
      fh.items[i].offset = offset;
      offset += kTexteCle;
      ++fh.nbClesComposees;
    }
    fh.debutSuite = offset;
    for (; i < fh.items.size(); ++i) {
      fh.items[i].offset = offset;
      offset += fh.items[i].octets;
    }
    fh.tailleSuite = offset - fh.debutSuite;
    for (int t = 0; t < kNbTextesLongs; ++t)
      if (fh.nom == kTextesLongs[t].fichier) {
        fh.textesLongs.push_back({kTextesLongs[t].item, offset});
        offset += kTexteComplet;
      }
    fh.tailleMemoire = offset;
    if (fh.nom == "LEGITELA") fh.longueurExportee = 0;
    fichiers.push_back(std::move(fh));
  }

  auto trouve = [&](const char* nom) -> FichierHF* {
    for (auto& fh : fichiers)
      if (fh.nom == nom) return &fh;
    return nullptr;
  };

  for (int k = 0; k < kNbClesComposees; ++k) {
    const DescriptionCle& d = kClesComposees[k];
    FichierHF* fh = trouve(d.fichier);
    if (!fh) continue;
    fh->aRegle = true;
    if (!d.composants) continue;
    CleHF cle;
    cle.composants = LitComposants(d.composants);
    for (const auto& c : cle.composants) cle.longueur += c.largeur;
    cle.sansRemplissage = fh->nom == "CHARSOC";
    // The n-th composite key of the rule table is the n-th key item.
    int rang = 0;
    for (const auto& cc : fh->cles)
      if (cc.texte >= 0) ++rang;
    int vu = 0;
    for (const auto& item : fh->items)
      if (item.symbole == 'K' && vu++ == rang) cle.texte = item.offset;
    cle.nom = d.nom ? d.nom : "CLE" + std::to_string(rang + 1);
    cle.colonne = cle.nom;
    fh->cles.push_back(std::move(cle));
  }
  for (int k = 0; k < kNbClesRecherche; ++k) {
    const DescriptionCle& d = kClesRecherche[k];
    FichierHF* fh = trouve(d.fichier);
    if (!fh) continue;
    CleHF cle;
    cle.nom = d.nom;
    if (d.composants[0] == '=') {
      const CleHF* autre = fh->Cle(d.composants + 1);
      if (!autre) continue;
      cle = *autre;
      cle.nom = d.nom;
      cle.colonnePropre = cle.colonne == cle.nom;
    } else {
      cle.colonne = d.nom;
      cle.composants = LitComposants(d.composants);
      for (const auto& c : cle.composants) cle.longueur += c.largeur;
    }
    fh->cles.push_back(std::move(cle));
  }

  // Areas for the whole run, as the records are.
  static std::vector<std::unique_ptr<uint8_t[]>> zones;
  for (auto& fh : fichiers) {
    fh.place = static_cast<size_t>(&fh - fichiers.data());
    fh.tampon = TamponType(fh.nom);
    if (!fh.tampon) {
      zones.push_back(std::make_unique<uint8_t[]>(static_cast<size_t>(fh.tailleMemoire)));
      fh.tampon = zones.back().get();
    }
  }
  return fichiers;
}

}  // namespace


const CleHF* FichierHF::Cle(std::string_view nomCle) const {
  // A name equal to a key's is already in normal form.
  for (const auto& c : cles)
    if (MemeNom(c.nom, nomCle)) return &c;
  const std::string n = NomFichierNormalise(nomCle);
  for (const auto& c : cles)
    if (c.nom == n) return &c;
  return nullptr;
}

std::string FichierHF::Largeurs() const {
  std::string s;
  for (const auto& item : items) s += item.Nature();
  return s;
}

const std::vector<FichierHF>& CatalogueHF() {
  static const std::vector<FichierHF> catalogue = Construit();
  return catalogue;
}

std::string NomFichierNormalise(std::string_view nom) {
  // Names come as written in the code, in capitals, nearly always.
  bool simple = true;
  for (char c : nom)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) {
      simple = false;
      break;
    }
  if (simple) return std::string(nom);
  return MetEnMajuscules(SupprimeEspaces(nom));
}

const FichierHF* TrouveFichierHF(std::string_view nom) {
  // Every database operation starts here, nearly always with a name as the
  // catalogue spells it. The files last found, by the name's length and
  // ends: a walk that reads another file at each row finds both without
  // hashing their names (nor building the catalogue's index).
  static constinit std::array<std::atomic<const FichierHF*>, 16> vus{};
  std::atomic<const FichierHF*>& vu =
      vus[(nom.size() * 7 + (nom.empty() ? 0 : static_cast<unsigned char>(nom.front()) * 3 +
                                                  static_cast<unsigned char>(nom.back()))) &
          15];
  if (const FichierHF* f = vu.load(std::memory_order_relaxed); f && MemeNom(f->nom, nom))
    return f;
  const auto& cat = CatalogueHF();
  static const std::unordered_map<std::string_view, const FichierHF*> parNom = [&cat] {
    std::unordered_map<std::string_view, const FichierHF*> m;
    for (const auto& f : cat) m.emplace(f.nom, &f);
    return m;
  }();
  if (const auto tel = parNom.find(nom); tel != parNom.end()) {
    vu.store(tel->second, std::memory_order_relaxed);
    return tel->second;
  }
  const std::string n = NomFichierNormalise(nom);
  auto it = std::lower_bound(cat.begin(), cat.end(), n,
                             [](const FichierHF& f, const std::string& v) { return f.nom < v; });
  if (it != cat.end() && it->nom == n) return &*it;
  return nullptr;
}

uint8_t* TamponHF(std::string_view fichier) {
  const FichierHF* fh = TrouveFichierHF(fichier);
  return fh ? fh->tampon : nullptr;
}

std::string ReadRecordText(const uint8_t* p, int taille) {
  const int n = std::min<int>(p[0], taille);
  return std::string(reinterpret_cast<const char*>(p + 1), static_cast<size_t>(n));
}

void WriteRecordText(uint8_t* p, int taille, std::string_view texte) {
  const int n = std::min<int>(static_cast<int>(texte.size()), taille);
  std::memset(p + 1, 0, static_cast<size_t>(taille));
  std::memcpy(p + 1, texte.data(), static_cast<size_t>(n));
  p[0] = static_cast<uint8_t>(n);
}

namespace {

// A dossier's own record (keyed by the dossier code): those whose unreadable
// amounts the adviser is warned of (MontantsNonFinisDuDossier).
bool DuDossier(std::string_view fichier) {
  const FichierHF* fh = TrouveFichierHF(fichier);
  return fh != nullptr && (fh->Cle("CODCLEF") != nullptr || fh->Cle("CODCLI") != nullptr ||
                           fh->Cle("CODDON") != nullptr || fh->Cle("CODENF") != nullptr);
}

const ItemHF* Item(std::string_view fichier, int item, uint8_t** tampon) {
  const FichierHF* fh = TrouveFichierHF(fichier);
  if (!fh || item < 1 || item > static_cast<int>(fh->items.size())) return nullptr;
  *tampon = fh->tampon;
  return &fh->items[static_cast<size_t>(item - 1)];
}

}  // namespace

std::string TexteItemHF(std::string_view fichier, int item) {
  uint8_t* t = nullptr;
  const ItemHF* it = Item(fichier, item, &t);
  if (!it || (it->symbole != 'T' && it->symbole != 'K')) return std::string();
  return ReadRecordText(t + it->offset, it->octets - 1);
}

void EcritTexteItemHF(std::string_view fichier, int item, std::string_view texte) {
  uint8_t* t = nullptr;
  const ItemHF* it = Item(fichier, item, &t);
  if (!it || it->symbole != 'T') return;
  WriteRecordText(t + it->offset, it->octets - 1, texte);
}

float ReelItemHF(std::string_view fichier, int item, int indice) {
  uint8_t* t = nullptr;
  const ItemHF* it = Item(fichier, item, &t);
  if (!it || it->symbole != 'R' || indice < 0 || indice >= it->taille) return 0.0f;
  float f;
  std::memcpy(&f, t + it->offset + 4 * indice, 4);
  // What the adviser is told is left out (MontantsNonFinisDuDossier) is left
  // out by every reader: no NaN or absurd figure reaches a study.
  if (!std::isfinite(f)) return 0.0f;
  return std::fabs(f) > kLimiteMontant && DuDossier(fichier) ? 0.0f : f;
}

void EcritReelItemHF(std::string_view fichier, int item, float valeur, int indice) {
  uint8_t* t = nullptr;
  const ItemHF* it = Item(fichier, item, &t);
  if (!it || it->symbole != 'R' || indice < 0 || indice >= it->taille) return;
  std::memcpy(t + it->offset + 4 * indice, &valeur, 4);
}

std::string TexteCleHF(std::string_view fichier, std::string_view cle) {
  const FichierHF* fh = TrouveFichierHF(fichier);
  if (!fh) return std::string();
  const CleHF* c = fh->Cle(cle);
  if (!c) return std::string();
  if (c->texte >= 0) return ReadRecordText(fh->tampon + c->texte, kTexteCle - 1);
  // A search key the record holds no text for: its value is made of the
  // items, as the store's column is.
  if (c->composants.size() == 1) {
    const ItemHF& it = fh->items[static_cast<size_t>(c->composants[0].item - 1)];
    return ReadRecordText(fh->tampon + it.offset, it.octets - 1);
  }
  return ValeurCleHF(*fh, *c);
}

void ReinitialiseTamponsHF() {
  for (const auto& fh : CatalogueHF())
    std::memset(fh.tampon, 0, static_cast<size_t>(fh.tailleMemoire));
}

void DecritFichiersHF() { (void)CatalogueHF(); }

void DemarreContexteHF() {
  // The store takes the host's place: the context is ours and the analysis is
  // the catalogue compiled in.
  ContexteHF = 1;
  DecritFichiersHF();
}

int RubriqueNonFinie(const FichierHF& f, const uint8_t* r, size_t taille) {
  for (int n = 1; n <= f.nbItems; ++n) {
    const ItemHF& it = f.items[static_cast<size_t>(n - 1)];
    if (it.symbole != 'R') continue;
    for (int j = 0; j < it.taille; ++j) {
      const size_t o = static_cast<size_t>(it.offset) + 4u * static_cast<size_t>(j);
      if (o + 4 > taille) break;
      float v;
      std::memcpy(&v, r + o, 4);
      if (!std::isfinite(v)) return n;
    }
  }
  return 0;
}

}  // namespace velmora
