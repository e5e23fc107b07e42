#include "foundation/database/key_rules.h"

#include <algorithm>
#include <cstring>

#include "foundation/database/catalogue.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

constexpr size_t kCle = 64;
constexpr size_t kPiece = 51;
constexpr size_t kPieces = 5;
constexpr size_t kTexteCompletCle = 255;

void AfficheParLHote(const std::string& commande) { EnvoieCommandeWD(commande); }

AfficheurHF gAfficheur = AfficheParLHote;

std::string TexteItem(const FichierHF& f, int item) {
  const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
  return ReadRecordText(f.tampon + it.offset, it.octets - 1);
}

// The rule runs after every read and copies many short texts. With a size it
// can bound, the compiler would inline their copies as rep movs / rep stos,
// slow to start: up to 16 bytes are moved as two overlapping words, longer
// ones by the C library.
void CopieCourte(void* vers, const void* depuis, size_t n) {
  auto* d = static_cast<char*>(vers);
  const auto* s = static_cast<const char*>(depuis);
  if (n >= 8 && n <= 16) {
    uint64_t debut, fin;
    std::memcpy(&debut, s, 8);
    std::memcpy(&fin, s + n - 8, 8);
    std::memcpy(d, &debut, 8);
    std::memcpy(d + n - 8, &fin, 8);
  } else if (n >= 4 && n < 8) {
    uint32_t debut, fin;
    std::memcpy(&debut, s, 4);
    std::memcpy(&fin, s + n - 4, 4);
    std::memcpy(d, &debut, 4);
    std::memcpy(d + n - 4, &fin, 4);
  } else if (n > 16) {
    asm("" : "+r"(n));
    std::memcpy(d, s, n);
  } else {
    for (size_t i = 0; i < n; ++i) d[i] = s[i];
  }
}

void RemplitCourt(void* vers, unsigned char octet, size_t n) {
  auto* d = static_cast<char*>(vers);
  if (n >= 8 && n <= 16) {
    const uint64_t mot = octet * 0x0101010101010101ull;
    std::memcpy(d, &mot, 8);
    std::memcpy(d + n - 8, &mot, 8);
  } else if (n >= 4 && n < 8) {
    const uint32_t mot = octet * 0x01010101u;
    std::memcpy(d, &mot, 4);
    std::memcpy(d + n - 4, &mot, 4);
  } else if (n > 16) {
    asm("" : "+r"(n));
    std::memset(d, octet, n);
  } else {
    for (size_t i = 0; i < n; ++i) d[i] = static_cast<char>(octet);
  }
}

// A text item of the record, read and rewritten where it stands: the rule
// runs after every read of a client and makes no string for it.
uint8_t* TexteEnPlace(const FichierHF& f, int item) {
  return f.tampon + f.items[static_cast<size_t>(item - 1)].offset;
}

size_t LongueurEnPlace(const FichierHF& f, int item) {
  const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
  return std::min<size_t>(f.tampon[it.offset], static_cast<size_t>(std::max(it.octets - 1, 0)));
}

// Blanks only (as EstVide has it), tested here at every read of a client
// without a call per character.
bool SansTexte(std::string_view s) {
  for (char c : s)
    if (c != ' ' && c != '\xFF') return false;
  return true;
}

// The item's first `garde` characters padded with blanks to `largeur`, cut to
// the item's size, zeros after them.
void CompleteEnPlace(const FichierHF& f, int item, size_t garde, size_t largeur) {
  const ItemHF& it = f.items[static_cast<size_t>(item - 1)];
  const size_t taille = static_cast<size_t>(std::max(it.octets - 1, 0));
  uint8_t* p = f.tampon + it.offset;
  const size_t n = std::min(largeur, taille);
  garde = std::min(garde, n);
  RemplitCourt(p + 1 + garde, ' ', n - garde);
  RemplitCourt(p + 1 + n, 0, taille - n);
  p[0] = static_cast<uint8_t>(n);
}

// Ends a record text written in place: its length, zeros after it.
void TermineTexte(uint8_t* texte, size_t taille, size_t n) {
  RemplitCourt(texte + 1 + n, 0, taille - n);
  texte[0] = static_cast<uint8_t>(n);
}

// The key's text as ValeurCleHF gives it, cut to the key's 64 characters,
// written in its place without a string made for each item.
void EcritTexteCle(const FichierHF& f, const CleHF& cle) {
  if (cle.sansRemplissage && cle.composants.size() == 3) {
    WriteRecordText(f.tampon + cle.texte, static_cast<int>(kCle),
                    CopyFrom(ValeurCleHF(f, cle), 1, static_cast<int>(kCle)));
    return;
  }
  uint8_t* texte = f.tampon + cle.texte;
  char* valeur = reinterpret_cast<char*>(texte + 1);
  size_t n = 0;
  for (const auto& c : cle.composants) {
    const ItemHF& it = f.items[static_cast<size_t>(c.item - 1)];
    const uint8_t* p = f.tampon + it.offset;
    const size_t longueur = std::min<size_t>(p[0], static_cast<size_t>(std::max(it.octets - 1, 0)));
    const size_t largeur = static_cast<size_t>(std::max(c.largeur, 0));
    const size_t prend = std::min(largeur, kCle - n);
    const size_t copie = std::min(longueur, prend);
    CopieCourte(valeur + n, p + 1, copie);
    RemplitCourt(valeur + n + copie, ' ', prend - copie);
    n += prend;
    if (n == kCle) break;
  }
  TermineTexte(texte, kCle, n);
}

// Sixteen bytes moved as one: the read rule builds each text aside in such
// steps, letting a step run past its end where the next step or the closing
// zeros write again.
using Octets16 = unsigned char __attribute__((vector_size(16)));

Octets16 Charge16(const uint8_t* p) {
  Octets16 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

void Pose16(uint8_t* p, Octets16 v) { std::memcpy(p, &v, sizeof v); }

// n zeros (at most 64) in 16-byte steps, none past them.
void ZerosCourts(uint8_t* d, size_t n) {
  if (n < 16) {
    RemplitCourt(d, 0, n);
    return;
  }
  for (size_t k = 0; k + 16 < n; k += 16) Pose16(d + k, Octets16{});
  Pose16(d + n - 16, Octets16{});
}

// For each count l of bytes kept (0 to 16): the lanes kept, and blanks in the
// others, so that a read pads a text in two operations.
struct Masques {
  alignas(16) uint8_t garde[17][16];
  alignas(16) uint8_t blancs[17][16];
};

constexpr Masques FaitMasques() {
  Masques m{};
  for (size_t l = 0; l <= 16; ++l)
    for (size_t i = 0; i < 16; ++i) {
      m.garde[l][i] = i < l ? 0xFF : 0;
      m.blancs[l][i] = i < l ? 0 : ' ';
    }
  return m;
}

constexpr Masques kMasques = FaitMasques();

// The first l bytes of v (0 to 16), the rest blanks.
Octets16 GardeDebut(Octets16 v, size_t l) {
  return (v & Charge16(kMasques.garde[l])) | Charge16(kMasques.blancs[l]);
}

// What a read rebuilds, laid out once per file: for each key text its
// components' places and widths, which do not depend on the record, and the
// long texts' places.
struct PlanLecture {
  struct Composant {
    uint16_t source;   // the item's text (length byte first)
    uint16_t maximum;  // characters it may give: the item's size and the room left
    uint16_t dest;     // in the key's characters
    uint16_t largeur;  // characters it takes, blanks after its text
    uint8_t blocs;     // 16-byte steps that cover it; 0: its item ends too near
  };
  struct Cle {
    uint16_t texte;
    uint16_t longueur;  // characters of the key text: every component's width
    // Every component fits one step, and each step stays within the key's
    // 64 characters: the text is built where it lies, a step's overrun
    // written again by the next component or the closing zeros.
    bool enPlace;
    std::vector<Composant> composants;
  };
  struct TexteLong {
    uint16_t pieces;
    uint16_t texte;
    bool enBloc;  // every piece may be read in whole 64-byte runs
  };
  std::vector<Cle> cles;
  std::vector<TexteLong> textesLongs;
  bool parChaines = false;  // a key joined as the items stand
};

PlanLecture Planifie(const FichierHF& f) {
  PlanLecture plan;
  const size_t taille = static_cast<size_t>(f.tailleMemoire);
  for (const auto& cle : f.cles) {
    if (cle.texte < 0 || !cle.colonnePropre) continue;
    if (cle.sansRemplissage && cle.composants.size() == 3) plan.parChaines = true;
    PlanLecture::Cle c{static_cast<uint16_t>(cle.texte), 0, true, {}};
    size_t n = 0;
    for (const auto& comp : cle.composants) {
      const ItemHF& it = f.items[static_cast<size_t>(comp.item - 1)];
      const size_t prend = std::min(static_cast<size_t>(std::max(comp.largeur, 0)), kCle - n);
      const size_t blocs = (prend + 15) / 16;
      const bool enBloc = static_cast<size_t>(it.offset) + 1 + blocs * 16 <= taille;
      c.composants.push_back(
          {static_cast<uint16_t>(it.offset),
           static_cast<uint16_t>(std::min(static_cast<size_t>(std::max(it.octets - 1, 0)), prend)),
           static_cast<uint16_t>(n), static_cast<uint16_t>(prend),
           static_cast<uint8_t>(enBloc ? blocs : 0)});
      c.enPlace = c.enPlace && enBloc && blocs == 1 && n + 16 <= kCle;
      n += prend;
      if (n == kCle) break;
    }
    c.longueur = static_cast<uint16_t>(n);
    plan.cles.push_back(std::move(c));
  }
  for (const auto& tl : f.textesLongs) {
    const size_t pieces = static_cast<size_t>(f.items[static_cast<size_t>(tl.item - 1)].offset);
    plan.textesLongs.push_back({static_cast<uint16_t>(pieces), static_cast<uint16_t>(tl.offset),
                                pieces + (kPieces - 1) * (kPiece + 1) + 1 + 64 <= taille});
  }
  return plan;
}

const PlanLecture& PlanDe(const FichierHF& f) {
  static const std::vector<PlanLecture> plans = [] {
    std::vector<PlanLecture> p;
    for (const FichierHF& fh : CatalogueHF()) p.push_back(Planifie(fh));
    return p;
  }();
  return plans[f.place];
}

// A key text as EcritTexteCle writes it.
void LitTexteCle(const FichierHF& f, const PlanLecture::Cle& cle) {
  if (cle.enPlace) {
    uint8_t* texte = f.tampon + cle.texte;
    for (const auto& c : cle.composants) {
      const uint8_t* p = f.tampon + c.source;
      Pose16(texte + 1 + c.dest,
             GardeDebut(Charge16(p + 1), std::min<size_t>(p[0], c.maximum)));
    }
    ZerosCourts(texte + 1 + cle.longueur, kCle - cle.longueur);
    texte[0] = static_cast<uint8_t>(cle.longueur);
    return;
  }
  // Built aside and laid in one copy.
  alignas(16) uint8_t texte[1 + kCle + 16] = {};
  uint8_t* valeur = texte + 1;
  for (const auto& c : cle.composants) {
    const uint8_t* p = f.tampon + c.source;
    const size_t copie = std::min<size_t>(p[0], c.maximum);
    if (c.blocs == 1) {
      Pose16(valeur + c.dest, GardeDebut(Charge16(p + 1), copie));
    } else if (c.blocs > 1) {
      for (size_t k = 0; k < c.largeur; k += 16)
        Pose16(valeur + c.dest + k,
               GardeDebut(Charge16(p + 1 + k), copie > k ? std::min<size_t>(copie - k, 16) : 0));
    } else {
      CopieCourte(valeur + c.dest, p + 1, copie);
      RemplitCourt(valeur + c.dest + copie, ' ', c.largeur - copie);
    }
  }
  // No step ran more than 15 bytes past the last component.
  Pose16(valeur + cle.longueur, Octets16{});
  texte[0] = static_cast<uint8_t>(cle.longueur);
  std::memcpy(f.tampon + cle.texte, texte, 1 + kCle);
}

// The pieces put end to end, as many characters as the whole text holds,
// where the text lies. A piece is moved in 64-byte runs while the run stays
// within the text: the next piece or the closing zeros write its overrun
// again.
void LitTexteLong(const FichierHF& f, const PlanLecture::TexteLong& tl) {
  uint8_t* texte = f.tampon + tl.texte;
  uint8_t* entier = texte + 1;
  size_t n = 0;
  for (size_t k = 0; k < kPieces && n < kTexteCompletCle; ++k) {
    const uint8_t* piece = f.tampon + tl.pieces + k * (kPiece + 1);
    const size_t copie =
        std::min({static_cast<size_t>(piece[0]), kPiece, kTexteCompletCle - n});
    if (copie == 0) continue;
    if (tl.enBloc && n + 64 <= kTexteCompletCle) {
      for (size_t o = 0; o < 64; o += 16) Pose16(entier + n + o, Charge16(piece + 1 + o));
    } else {
      CopieCourte(entier + n, piece + 1, copie);
    }
    n += copie;
  }
  RemplitCourt(entier + n, 0, kTexteCompletCle - n);
  texte[0] = static_cast<uint8_t>(n);
}

void ReconstruitEcriture(const FichierHF& f) {
  for (const auto& cle : f.cles)
    if (cle.texte >= 0 && cle.colonnePropre) EcritTexteCle(f, cle);

  for (const auto& tl : f.textesLongs) {
    const ItemHF& it = f.items[static_cast<size_t>(tl.item - 1)];
    uint8_t* pieces = f.tampon + it.offset;
    uint8_t* texte = f.tampon + tl.offset;
    // The whole text cut into its pieces, the ones beyond its end empty.
    const size_t longueur = std::min<size_t>(texte[0], kTexteCompletCle);
    for (size_t k = 0; k < kPieces; ++k) {
      const size_t debut = std::min(longueur, k * kPiece);
      const size_t n = std::min<size_t>(longueur - debut, kPiece);
      uint8_t* piece = pieces + k * (kPiece + 1);
      CopieCourte(piece + 1, texte + 1 + debut, n);
      TermineTexte(piece, kPiece, n);
    }
  }
}

void ReconstruitLecture(const FichierHF& f) {
  const PlanLecture& plan = PlanDe(f);
  if (plan.parChaines) {
    for (const auto& cle : f.cles)
      if (cle.texte >= 0 && cle.colonnePropre) EcritTexteCle(f, cle);
  } else {
    for (const auto& cle : plan.cles) LitTexteCle(f, cle);
  }
  for (const auto& tl : plan.textesLongs) LitTexteLong(f, tl);
}

void Reconstruit(const FichierHF& f, bool ecriture) {
  if (ecriture)
    ReconstruitEcriture(f);
  else
    ReconstruitLecture(f);

  static const FichierHF* const client = TrouveFichierHF("CLIENT");
  if (&f == client) {
    // The two date-times stay in shape: out-of-range values are dropped.
    uint8_t* horodatage = TexteEnPlace(f, 84);
    const std::string_view lu(reinterpret_cast<const char*>(horodatage + 1),
                              LongueurEnPlace(f, 84));
    const bool garde = SansTexte(lu) || (lu >= "20000101000000001" && lu <= "99991231235959001");
    CompleteEnPlace(f, 84, garde ? lu.size() : 0, 17);
    CompleteEnPlace(f, 82, LongueurEnPlace(f, 82), 14);
  }
}

}  // namespace

std::string ValeurCleHF(const FichierHF& f, const CleHF& cle) {
  if (cle.sansRemplissage && cle.composants.size() == 3) {
    const std::string deux = CopyFrom(TexteItem(f, cle.composants[0].item) +
                                          TexteItem(f, cle.composants[1].item),
                                      1, 9);
    return CopyFrom(deux + TexteItem(f, cle.composants[2].item), 1, 10);
  }
  std::string valeur;
  for (const auto& c : cle.composants) valeur += AjusteLongueur(TexteItem(f, c.item), c.largeur);
  return valeur;
}

void AppliqueReglesCles(std::string_view fichier, std::string_view operation,
                        bool horsFichier) {
  const std::string op = NomFichierNormalise(operation);
  const bool ecriture = op == "HMODIFIE" || op == "HAJOUTE";
  const bool reconstruit = ecriture || (!horsFichier && op != "HSUPPRIME");
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f || !f->aRegle) return;
  if (reconstruit) {
    Reconstruit(*f, ecriture);
  } else {
    std::memset(f->tampon, 0, static_cast<size_t>(f->tailleMemoire));
  }
}

void AppliqueReglesClesLecture(const FichierHF& f, bool horsFichier) {
  if (!f.aRegle) return;
  if (horsFichier)
    std::memset(f.tampon, 0, static_cast<size_t>(f.tailleMemoire));
  else
    Reconstruit(f, false);
}

void AppliqueReglesClesEcriture(const FichierHF& f) {
  if (f.aRegle) Reconstruit(f, true);
}

uint16_t TailleEnregistrement(std::string_view fichier) {
  const std::string nom = SupprimeEspaces(MetEnMajuscules(fichier));
  const FichierHF* f = TrouveFichierHF(nom);
  if (f && f->longueurExportee > 0) return static_cast<uint16_t>(f->longueurExportee);
  // The name may come from an archive: it must not add to the command.
  if (gAfficheur)
    gAfficheur("INFO,Impossible de déterminer la taille de : " + TexteSurPourCommande(nom));
  return 0;
}

void DefinitAfficheurHF(AfficheurHF afficheur) {
  gAfficheur = afficheur ? afficheur : AfficheParLHote;
}

}  // namespace velmora
