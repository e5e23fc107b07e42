// The stored life-insurance savings simulation (PRODUITS type "ASSUVIEN"):
// its first 2 542 bytes, offsets as in the file's record. Rates are
// fractions; the yearly columns hold years 1 to 50.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesAssuranceVie = 50;

struct RSimAssuranceVie {
  TexteCourt<8> Type;  // "ASSUVIEN"
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<64> Libelle;
  uint8_t Civilite;  // 1 "Monsieur.", other "Madame."
  uint8_t DureeOctets[4];
  uint8_t Reserve102[4];
  uint8_t OptionFiscale;  // 1 flat rate, 2 income tax, 3 the more favourable
  uint8_t IndiceTMI;      // 1-based position in the list of marginal rates
  uint8_t Reserve108[2];
  uint8_t PartsAbattement;
  uint8_t PartUC;       // percent
  uint8_t TypeRetrait;  // 2: the scheduled withdrawals are net
  TexteCourt<8> DateSouscription;
  uint8_t Reserve122[600];
  ReelSimple TauxFrais[kAnneesAssuranceVie];
  ReelSimple Versements[kAnneesAssuranceVie];
  ReelSimple VersementsComplementaires[kAnneesAssuranceVie];
  ReelSimple RendementsEuro[kAnneesAssuranceVie];
  ReelSimple RendementsUC[kAnneesAssuranceVie];
  ReelSimple RetraitsBruts[kAnneesAssuranceVie];
  uint8_t Reserve1922[200];
  ReelSimple RetraitsNets[kAnneesAssuranceVie];
  uint8_t Reserve2322[200];
  uint8_t Mode;                  // 1 free, 2 scheduled; 0 reads as 1
  uint8_t TypeCalcul;            // 1: deposits given, withdrawals solved
  uint8_t TypeVersement;         // 1 plan per year, 2 regular, 3 single payment
  uint8_t TypeRetraitProgramme;  // 1 net per year, 2 over years, 3 capital at term
  ReelSimple VersementUnique;
  ReelSimple CapitalTerme;
  ReelSimple MontantRetrait;
  ReelSimple NombreAnneesRetrait;

  int32_t Duree() const {
    int32_t d;
    std::memcpy(&d, DureeOctets, 4);
    return d;
  }
  void SetDuree(int32_t d) { std::memcpy(DureeOctets, &d, 4); }
};
static_assert(sizeof(RSimAssuranceVie) == 2542);
static_assert(offsetof(RSimAssuranceVie, Libelle) == 32);
static_assert(offsetof(RSimAssuranceVie, Civilite) == 97);
static_assert(offsetof(RSimAssuranceVie, DureeOctets) == 98);
static_assert(offsetof(RSimAssuranceVie, OptionFiscale) == 106);
static_assert(offsetof(RSimAssuranceVie, PartsAbattement) == 110);
static_assert(offsetof(RSimAssuranceVie, TypeRetrait) == 112);
static_assert(offsetof(RSimAssuranceVie, DateSouscription) == 113);
static_assert(offsetof(RSimAssuranceVie, TauxFrais) == 722);
static_assert(offsetof(RSimAssuranceVie, Versements) == 922);
static_assert(offsetof(RSimAssuranceVie, VersementsComplementaires) == 1122);
static_assert(offsetof(RSimAssuranceVie, RendementsEuro) == 1322);
static_assert(offsetof(RSimAssuranceVie, RendementsUC) == 1522);
static_assert(offsetof(RSimAssuranceVie, RetraitsBruts) == 1722);
static_assert(offsetof(RSimAssuranceVie, RetraitsNets) == 2122);
static_assert(offsetof(RSimAssuranceVie, Mode) == 2522);
static_assert(offsetof(RSimAssuranceVie, VersementUnique) == 2526);
static_assert(offsetof(RSimAssuranceVie, NombreAnneesRetrait) == 2538);

// Element annee (1 to 50) of a yearly column; 0 outside.
inline double ValeurAnnuelle(const ReelSimple (&colonne)[kAnneesAssuranceVie], int annee) {
  return annee >= 1 && annee <= kAnneesAssuranceVie ? colonne[annee - 1].Get() : 0.0;
}

}  // namespace velmora
