// Global work areas: single shared instances through which the simulations,
// producers and reports pass their working data. AlloueZonesGlobales makes
// them at start-up and LibereZonesGlobales frees them at shutdown; a few
// tables are made and freed by the computations around each use. An area's
// layout belongs to the subsystem that fills it; the areas a subsystem owns
// outright are that subsystem's globals.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "foundation/database/records.h"

namespace velmora {

// The table of text lines: entries 1 to 1000 (0 is spare), all empty when made.
using TableTextes = std::array<std::string, 1001>;
extern TableTextes* PtrTab;

// The two lists of pending message codes are the message lists' own
// (foundation/screens/message_lists.h): one instance each, made empty.

// Dossier codes: entries 1 to 6000, each up to 9 characters (0 unused).
using ListeCodesDossiers = std::array<TexteCourt<9>, 6001>;
static_assert(sizeof(ListeCodesDossiers) == 60010);
extern ListeCodesDossiers* ListeTransfert;
extern ListeCodesDossiers* DossiersUtilisateur;  // the adviser's real dossiers
extern int NbDossiersUtilisateur;

// The income-tax parameters of the loaded year: the year, then 108 doubles.
struct EnregParamIR {
  TexteCourt<4> Annee;
  uint8_t Valeurs[108 * 8];

  // i from 1 to 108; 0 outside.
  double Valeur(int i) const {
    if (i < 1 || i > 108) return 0.0;
    double v;
    std::memcpy(&v, Valeurs + 8 * (i - 1), 8);
    return v;
  }
  void FixeValeur(int i, double v) {
    if (i >= 1 && i <= 108) std::memcpy(Valeurs + 8 * (i - 1), &v, 8);
  }
};
static_assert(sizeof(EnregParamIR) == 869);
extern EnregParamIR* RParamIR;

// The exclusion list of rubric codes read by the rubric choice lists.
inline constexpr int kTailleExclusionRubriques = 300;
extern uint8_t* ExclusionRubriques;
extern int16_t NbExclusionRubriques;

// The cached income-tax scale: 20 brackets of 5 doubles (lower bound, upper
// bound, rate, amount to subtract, spare), then the year of the scale.
struct EnregCacheBareme {
  uint8_t Tranches[20 * 5 * 8];
  TexteCourt<4> Annee;

  double Valeur(int tranche, int colonne) const {  // 1-based
    if (tranche < 1 || tranche > 20 || colonne < 1 || colonne > 5) return 0.0;
    double v;
    std::memcpy(&v, Tranches + 40 * (tranche - 1) + 8 * (colonne - 1), 8);
    return v;
  }
  void FixeValeur(int tranche, int colonne, double v) {
    if (tranche >= 1 && tranche <= 20 && colonne >= 1 && colonne <= 5)
      std::memcpy(Tranches + 40 * (tranche - 1) + 8 * (colonne - 1), &v, 8);
  }
};
static_assert(sizeof(EnregCacheBareme) == 805);
extern EnregCacheBareme CacheBareme;

// The household's incomes in eight situations (now, at retirement, reversion,
// after either death, wished, and the two gaps), per person (client,
// partner, household) and column (total, professional income, basic,
// complementary and supplementary schemes, personal contracts): entry
// (s, p, c) at 18 s + 6 p + c. Filled by the retirement chapter, read by
// the needs chapter.
inline constexpr int kTailleTableauRetraite = 144;
extern std::array<float, kTailleTableauRetraite> TableauRetraite;
// The labels of the chart drawn from a table: rows (15) and columns (8).
extern std::array<std::string, 15> LibellesLignesGraphe;
extern std::array<std::string, 8> LibellesColonnesGraphe;

void AlloueZonesGlobales();
void LibereZonesGlobales();

// An area owned by a layer above the foundation, made and freed with the
// global areas: its two routines are called by AlloueZonesGlobales and
// LibereZonesGlobales, in the order given. Giving the same routines again
// adds nothing.
void InscritZoneGlobale(void (*alloue)(), void (*libere)());

// Empties the cached income-tax scale, so that the next tax computation
// reloads the scale of its year.
void RazZoneCalcul();

// Tables a computation makes at its start and frees at its end. Making one
// again frees the one it replaces; freeing an absent one does nothing.
inline constexpr int kTailleTableVersementsLibres = 99 * 48;
extern uint8_t* TableVersementsLibres;  // 99 rows of 48 bytes, not cleared
uint8_t* AlloueTableAnnuelle();
void LibereTableAnnuelle();

inline constexpr int kTailleTableRachats = 1616;
inline constexpr int kTailleTableFiscaliteRachats = 2828;
extern uint8_t* TableRachats;           // cleared
extern uint8_t* TableFiscaliteRachats;  // cleared
void AlloueZonesSimulation();
void LibereZonesSimulation();

inline constexpr int kTailleAssietteIFI = 208;
inline constexpr int kTailleLibellesIFI = 372;
extern uint8_t* AssietteIFI;   // 13 rows of four singles, not cleared
extern uint8_t* LibellesIFI;   // 12 labels of up to 30 characters, not cleared
void AlloueZonesAssietteIFI();
void LibereZonesAssietteIFI();

inline constexpr int kTailleTableCoefficients = 4592;
extern uint8_t* TableCoefficients;  // 14 series of 41 doubles, not cleared
uint8_t* AlloueTableCoefficients();
void LibereTableCoefficients();

void AlloueTableLignes();
void LibereTableLignes();

}  // namespace velmora
