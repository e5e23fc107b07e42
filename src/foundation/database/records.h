// Typed views of the records the whole system shares. Every member is made of
// bytes, so the structs have no padding and lie exactly on the stored layout;
// the static_asserts pin the offsets other code reads by position.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace velmora {

// A text of up to N characters: a length byte, then N Windows-1252 bytes.
template <int N>
struct TexteCourt {
  uint8_t longueur;
  char car[N];

  std::string Get() const {
    const int n = longueur < N ? longueur : N;
    return std::string(car, static_cast<size_t>(n));
  }
  void Set(std::string_view s) {
    const size_t n = s.size() < static_cast<size_t>(N) ? s.size() : static_cast<size_t>(N);
    std::memset(car, 0, sizeof car);
    std::memcpy(car, s.data(), n);
    longueur = static_cast<uint8_t>(n);
  }
};

// A single-precision number stored little-endian, readable at any offset.
struct ReelSimple {
  uint8_t octets[4];

  float Get() const {
    float f;
    std::memcpy(&f, octets, 4);
    return f;
  }
  void Set(float f) { std::memcpy(octets, &f, 4); }
};

// An integer stored little-endian, readable at any offset.
template <class T>
struct EntierStocke {
  uint8_t octets[sizeof(T)];

  T Get() const {
    T v;
    std::memcpy(&v, octets, sizeof v);
    return v;
  }
  void Set(T v) { std::memcpy(octets, &v, sizeof v); }
};

// A print row (file INTERFA).
struct EnregInterfa {
  TexteCourt<14> CleImpression;
  TexteCourt<12> CODMOT;
  TexteCourt<5> Numero1;
  TexteCourt<5> Numero2;
  TexteCourt<51> Texte[5];
  TexteCourt<1> Reserve6;
  TexteCourt<1> Marqueur;
  uint8_t Reserve8[2];
  TexteCourt<9> CodeDossier;
  uint8_t Inutilise;
  TexteCourt<64> CODINT;   // job key (14) + code (12) + numbers (5, 5)
  TexteCourt<64> MOTCLEF;  // code + numbers + job key
  TexteCourt<255> TexteComplet;  // the whole row text; never stored as such
};
static_assert(sizeof(EnregInterfa) == 703);
static_assert(offsetof(EnregInterfa, CODMOT) == 15);
static_assert(offsetof(EnregInterfa, Numero1) == 28);
static_assert(offsetof(EnregInterfa, Numero2) == 34);
static_assert(offsetof(EnregInterfa, Texte) == 40);
static_assert(offsetof(EnregInterfa, Marqueur) == 302);
static_assert(offsetof(EnregInterfa, CodeDossier) == 306);
static_assert(offsetof(EnregInterfa, CODINT) == 317);
static_assert(offsetof(EnregInterfa, MOTCLEF) == 382);
static_assert(offsetof(EnregInterfa, TexteComplet) == 447);

// A stored simulation (file PRODUITS): bytes 32 to 4001 hold the simulation's
// own record, which each simulation subsystem lays out and copies in and out.
struct EnregProduits {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  uint8_t Simulation[3970];
  TexteCourt<1> Indicateur;
  uint8_t Reserve14[4];
  TexteCourt<14> Reserve15;
  uint8_t Inutilise;
  TexteCourt<64> CLEFPROD;  // type (8) + sub-code (8) + dossier (9) + sequence (3)
  TexteCourt<64> CLIPROD;   // dossier (9) + type (8)
  TexteCourt<64> CLE3;      // sub-code (8) + type (8)
};
static_assert(sizeof(EnregProduits) == 4219);
static_assert(offsetof(EnregProduits, Simulation) == 32);
static_assert(offsetof(EnregProduits, Indicateur) == 4002);
static_assert(offsetof(EnregProduits, CLEFPROD) == 4024);
static_assert(offsetof(EnregProduits, CLIPROD) == 4089);

extern EnregInterfa RInterfa;
extern EnregProduits RProduits;

}  // namespace velmora
