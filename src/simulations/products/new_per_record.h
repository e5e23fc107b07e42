// The stored new-PER study (PRODUITS type "NEWPER  "): its first 408 bytes,
// completed on load and never written back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "foundation/database/records.h"

namespace velmora {

inline constexpr int kAnneesEpargnePER = 40;

struct RSimPER {
  TexteCourt<8> Type;
  TexteCourt<8> SousCode;
  TexteCourt<9> CodeClient;  // empty: the dossier's client
  TexteCourt<3> Sequence;
  uint8_t Saisie32[4];
  TexteCourt<138> Designation;
  ReelSimple RevenusSalaries;
  ReelSimple RevenusNonSalaries;
  ReelSimple PlafondDeduction;            // set on load
  EntierStocke<int32_t> AgeSouscription;  // set on load
  EntierStocke<int32_t> AgeTransformation;
  ReelSimple Cotisations[kAnneesEpargnePER];
  ReelSimple FraisEuro;
  ReelSimple FraisUC;
  ReelSimple RendementEuro;  // before the levies
  ReelSimple RendementUC;
  ReelSimple PartUC;
  uint8_t OptionFiscale;  // 1 not deducted, 2 deducted
  uint8_t TypeSortie;     // 1 life annuity, 2 capital
  uint8_t Saisie377;
  EntierStocke<int32_t> NombreFractions;
  uint8_t Saisie382[4];
  ReelSimple TauxReversion;
  EntierStocke<int32_t> AgeConjoint;
  ReelSimple IndexationRente;
  uint8_t Indicateur1;
  uint8_t Indicateur2;
  ReelSimple TMIEpargne;
  ReelSimple TMISortie;
};
static_assert(sizeof(RSimPER) == 408);
static_assert(offsetof(RSimPER, Designation) == 36);
static_assert(offsetof(RSimPER, RevenusSalaries) == 175);
static_assert(offsetof(RSimPER, AgeSouscription) == 187);
static_assert(offsetof(RSimPER, Cotisations) == 195);
static_assert(offsetof(RSimPER, FraisEuro) == 355);
static_assert(offsetof(RSimPER, OptionFiscale) == 375);
static_assert(offsetof(RSimPER, NombreFractions) == 378);
static_assert(offsetof(RSimPER, TauxReversion) == 386);
static_assert(offsetof(RSimPER, IndexationRente) == 394);
static_assert(offsetof(RSimPER, TMIEpargne) == 400);

}  // namespace velmora
