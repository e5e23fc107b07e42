// The stored death-cover studies that fund a life annuity or a temporary
// income: the first 688 bytes of their PRODUITS record, one layout for both.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesCapitalDeces = 59;
inline constexpr int kAnneesPrimesDeces = 61;

struct RSimCapitalDecesRente {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> Dossier;
  TexteCourt<3> Sequence;
  TexteCourt<40> Libelle;
  TexteCourt<20> Assureur;               // first key part of the tariff
  EntierStocke<int32_t> AgeAssure;       // at the simulation date (temporary income)
  ReelSimple TauxRevalorisation;         // of the amount wanted up to the death
  ReelSimple Capital;
  ReelSimple Revenu;                     // yearly annuity or income wanted
  EntierStocke<int32_t> Duree;           // years of cover
  ReelSimple TauxIndexation;             // of the income once paid
  ReelSimple TauxFrais;                  // on the capital invested
  uint8_t Inutilise122[4];
  ReelSimple TauxRendement;              // of the contract that receives the capital
  ReelSimple TauxFraisVersement;         // replaces TauxFrais when not 0 (temporary income)
  ReelSimple TauxRendementRevenus;       // while the income is paid
  ReelSimple CapitalNet;
  TexteCourt<1> UnitesDeCompte;          // "O": no yearly levies on the yield
  uint8_t Inutilise144[16];
  TexteCourt<8> DateNaissanceBeneficiaire;
  uint8_t Inutilise169[17];
  TexteCourt<6> CodeProduit1;
  TexteCourt<3> CodeProduit2;            // also printed
  ReelSimple Capitaux[kAnneesCapitalDeces];  // year k in element k - 1
  uint8_t Inutilise433[4];
  ReelSimple Primes[kAnneesPrimesDeces];
  uint8_t CodeTauxTechnique;             // of the annuity (life annuity)
  uint8_t Inutilise682[6];
};
static_assert(sizeof(RSimCapitalDecesRente) == 688);
static_assert(offsetof(RSimCapitalDecesRente, Libelle) == 32);
static_assert(offsetof(RSimCapitalDecesRente, Assureur) == 73);
static_assert(offsetof(RSimCapitalDecesRente, AgeAssure) == 94);
static_assert(offsetof(RSimCapitalDecesRente, TauxRevalorisation) == 98);
static_assert(offsetof(RSimCapitalDecesRente, Capital) == 102);
static_assert(offsetof(RSimCapitalDecesRente, Revenu) == 106);
static_assert(offsetof(RSimCapitalDecesRente, Duree) == 110);
static_assert(offsetof(RSimCapitalDecesRente, TauxIndexation) == 114);
static_assert(offsetof(RSimCapitalDecesRente, TauxFrais) == 118);
static_assert(offsetof(RSimCapitalDecesRente, TauxRendement) == 126);
static_assert(offsetof(RSimCapitalDecesRente, TauxFraisVersement) == 130);
static_assert(offsetof(RSimCapitalDecesRente, TauxRendementRevenus) == 134);
static_assert(offsetof(RSimCapitalDecesRente, CapitalNet) == 138);
static_assert(offsetof(RSimCapitalDecesRente, UnitesDeCompte) == 142);
static_assert(offsetof(RSimCapitalDecesRente, DateNaissanceBeneficiaire) == 160);
static_assert(offsetof(RSimCapitalDecesRente, CodeProduit1) == 186);
static_assert(offsetof(RSimCapitalDecesRente, CodeProduit2) == 193);
static_assert(offsetof(RSimCapitalDecesRente, Capitaux) == 197);
static_assert(offsetof(RSimCapitalDecesRente, Primes) == 437);
static_assert(offsetof(RSimCapitalDecesRente, CodeTauxTechnique) == 681);

}  // namespace velmora
