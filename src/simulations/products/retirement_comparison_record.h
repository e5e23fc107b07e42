// The stored retirement income comparison (PRODUITS type "RETRASIM"): its
// first 318 bytes, one comparison per person.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

// An exact image of stored bytes, copied to and from the PRODUITS buffer in one block, so order
// and sizes cannot change without making stored comparisons unreadable. A TexteCourt<N> takes N +
// 1 bytes: the first four fields take 9 + 9 + 10 + 4 = 32, where Libelle starts. Numbers follow
// without alignment gaps, Duree sitting at the odd offset 63.
struct RSimComplementRevenu {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> CodeClient;                  // the person's code
  TexteCourt<3> Numero;
  TexteCourt<30> Libelle;
  EntierStocke<int16_t> Duree;               // years of saving
  ReelSimple TauxInflation;
  ReelSimple ComplementSouhaite;             // yearly, in today's money
  EntierStocke<int16_t> DureeRetraits;
  ReelSimple TauxIndexationRetraits;
  ReelSimple TauxFraisPrimesPeriodiques;
  ReelSimple TauxIndexationPrimes;
  ReelSimple TauxRendement;
  ReelSimple TauxFraisPrecomptes;
  ReelSimple TauxRendementTerme;             // withdrawals' yield, annuities' revaluation
  ReelSimple TauxFraisPrimeUnique;
  // Fills bytes 103 to 106; it travels with the record so that a load followed by a save gives
  // back the same bytes.
  uint8_t Reserve103[4];
  // The four premiums and the fraction after them are results, overwritten each time the products
  // are computed.
  ReelSimple PrimeRetraitsPP;
  ReelSimple PrimeRenteViagerePP;
  ReelSimple PrimeRetraitsPU;
  ReelSimple PrimeRenteViagerePU;
  ReelSimple FractionImposable;
  ReelSimple TauxMarginal;
  TexteCourt<1> CalculTauxMarginal;
  // "O" here sets the comparison apart from one in euros; the parameter rows treat other values,
  // blank included, as euros.
  TexteCourt<1> UnitesDeCompte;
  // Must be read together with CodeTauxConverti, which tells the numbering it follows.
  uint8_t CodeTauxTechnique;
  uint8_t Reserve136[172];
  TexteCourt<1> ContratDSK;
  TexteCourt<1> Abattement;
  // Not worked out by the comparison: it is printed as stored, and is 0 in a new record.
  ReelSimple PrimeRenteMadelin;
  EntierStocke<int16_t> CodeTauxConverti;    // 1: the rate code in the current numbering
};
// The total size alone would not notice two fields of equal size changing places; the offsets
// below do.
static_assert(sizeof(RSimComplementRevenu) == 318);
static_assert(offsetof(RSimComplementRevenu, Libelle) == 32);
static_assert(offsetof(RSimComplementRevenu, Duree) == 63);
static_assert(offsetof(RSimComplementRevenu, TauxInflation) == 65);
static_assert(offsetof(RSimComplementRevenu, ComplementSouhaite) == 69);
static_assert(offsetof(RSimComplementRevenu, DureeRetraits) == 73);
static_assert(offsetof(RSimComplementRevenu, TauxIndexationRetraits) == 75);
static_assert(offsetof(RSimComplementRevenu, TauxFraisPrimesPeriodiques) == 79);
static_assert(offsetof(RSimComplementRevenu, TauxIndexationPrimes) == 83);
static_assert(offsetof(RSimComplementRevenu, TauxRendement) == 87);
static_assert(offsetof(RSimComplementRevenu, TauxFraisPrecomptes) == 91);
static_assert(offsetof(RSimComplementRevenu, TauxRendementTerme) == 95);
static_assert(offsetof(RSimComplementRevenu, TauxFraisPrimeUnique) == 99);
static_assert(offsetof(RSimComplementRevenu, PrimeRetraitsPP) == 107);
static_assert(offsetof(RSimComplementRevenu, PrimeRenteViagerePP) == 111);
static_assert(offsetof(RSimComplementRevenu, PrimeRetraitsPU) == 115);
static_assert(offsetof(RSimComplementRevenu, PrimeRenteViagerePU) == 119);
static_assert(offsetof(RSimComplementRevenu, FractionImposable) == 123);
static_assert(offsetof(RSimComplementRevenu, TauxMarginal) == 127);
static_assert(offsetof(RSimComplementRevenu, CalculTauxMarginal) == 131);
static_assert(offsetof(RSimComplementRevenu, UnitesDeCompte) == 133);
static_assert(offsetof(RSimComplementRevenu, CodeTauxTechnique) == 135);
static_assert(offsetof(RSimComplementRevenu, ContratDSK) == 308);
static_assert(offsetof(RSimComplementRevenu, Abattement) == 310);
static_assert(offsetof(RSimComplementRevenu, PrimeRenteMadelin) == 312);
static_assert(offsetof(RSimComplementRevenu, CodeTauxConverti) == 316);

}  // namespace velmora
