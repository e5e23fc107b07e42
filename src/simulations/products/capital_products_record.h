// Work records of the death-cover, whole-life and capital-exit products:
// copies of the first bytes of their PRODUITS record (offsets as stored).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesMaxProduitsDeces = 60;

// Temporary death cover priced from an insurer's tariff (839 bytes).
struct RSimCapitalDeces {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<40> Libelle;
  TexteCourt<20> Assureur;
  TexteCourt<6> CodeProduit;
  TexteCourt<3> CodeGarantie;
  uint8_t AgeDepartOctets[4];
  uint8_t DureeOctets[4];
  uint8_t Reserve113[6];
  ReelSimple Capitaux[kAnneesMaxProduitsDeces];
  ReelSimple Primes[kAnneesMaxProduitsDeces];          // filled by the header
  ReelSimple PrimesCumulees[kAnneesMaxProduitsDeces];  // filled by the header

  int32_t AgeDepart() const { return Entier(AgeDepartOctets); }
  int32_t Duree() const { return Entier(DureeOctets); }
  void SetAgeDepart(int32_t v) { std::memcpy(AgeDepartOctets, &v, 4); }
  void SetDuree(int32_t v) { std::memcpy(DureeOctets, &v, 4); }

 private:
  static int32_t Entier(const uint8_t (&o)[4]) {
    int32_t v;
    std::memcpy(&v, o, 4);
    return v;
  }
};
static_assert(sizeof(RSimCapitalDeces) == 839);
static_assert(offsetof(RSimCapitalDeces, Assureur) == 73);
static_assert(offsetof(RSimCapitalDeces, CodeProduit) == 94);
static_assert(offsetof(RSimCapitalDeces, CodeGarantie) == 101);
static_assert(offsetof(RSimCapitalDeces, AgeDepartOctets) == 105);
static_assert(offsetof(RSimCapitalDeces, DureeOctets) == 109);
static_assert(offsetof(RSimCapitalDeces, Capitaux) == 119);
static_assert(offsetof(RSimCapitalDeces, Primes) == 359);
static_assert(offsetof(RSimCapitalDeces, PrimesCumulees) == 599);

// Single premium (whole life, self-financed whole life, capital exit; 154
// bytes copied) and periodic premiums (148 bytes copied), which use two
// more fields at 82 and 90 and, for the capital exit, its tax option in the
// last byte copied.
struct RSimPrimeUnique {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<30> Libelle;
  uint8_t ModeCalcul;  // 2: the premium is found from the capital
  uint8_t DureeOctets[2];
  ReelSimple TauxRevalorisation;
  ReelSimple Prime;
  ReelSimple Capital;  // 0 (whole life single premium): derived
  ReelSimple TauxFrais;
  ReelSimple TauxProgressionPrime;  // periodic premiums only
  ReelSimple TauxRendement;
  ReelSimple TauxFraisPremiereAnnee;  // periodic premiums only
  uint8_t Option;
  TexteCourt<1> ExonerationPS;  // "O": the yield bears no social levies
  uint8_t Reserve97[16];
  TexteCourt<29> AssureurProduit;  // insurer (20, blank-filled) + tariff product (9)
  uint8_t Reserve143[4];
  uint8_t OptionFiscalePP;  // periodic capital exit: the tax option
  uint8_t Reserve148[6];

  int16_t Duree() const {
    int16_t d;
    std::memcpy(&d, DureeOctets, 2);
    return d;
  }
  void SetDuree(int16_t d) { std::memcpy(DureeOctets, &d, 2); }
};
static_assert(sizeof(RSimPrimeUnique) == 154);
static_assert(offsetof(RSimPrimeUnique, ModeCalcul) == 63);
static_assert(offsetof(RSimPrimeUnique, DureeOctets) == 64);
static_assert(offsetof(RSimPrimeUnique, TauxRevalorisation) == 66);
static_assert(offsetof(RSimPrimeUnique, Prime) == 70);
static_assert(offsetof(RSimPrimeUnique, Capital) == 74);
static_assert(offsetof(RSimPrimeUnique, TauxFrais) == 78);
static_assert(offsetof(RSimPrimeUnique, TauxProgressionPrime) == 82);
static_assert(offsetof(RSimPrimeUnique, TauxRendement) == 86);
static_assert(offsetof(RSimPrimeUnique, TauxFraisPremiereAnnee) == 90);
static_assert(offsetof(RSimPrimeUnique, Option) == 94);
static_assert(offsetof(RSimPrimeUnique, ExonerationPS) == 95);
static_assert(offsetof(RSimPrimeUnique, AssureurProduit) == 113);
static_assert(offsetof(RSimPrimeUnique, OptionFiscalePP) == 147);

}  // namespace velmora
