// The chapter flags of the wealth review kept in the dossier's CLIPART
// records: the print wizard writes the adviser's choice there and the
// dossier print reads it back. Positions are bytes of the record in memory.
#pragma once

#include <string>
#include <string_view>

#include "foundation/database/catalogue.h"

namespace velmora::items::clipart_chapitres {

inline constexpr int Sommaire = 14;  // 1 to 20: summary; 21 to 30: tax analysis
inline constexpr int Generalites = 257;
inline constexpr int Biens = 268;
inline constexpr int Rendement = 279;
inline constexpr int Flux = 290;
inline constexpr int ImpotRevenu = 301;
inline constexpr int Ifi = 312;  // 1 and 2: IFI; 3: IFI simulation
inline constexpr int Retraite = 323;
inline constexpr int Prevoyance = 334;
inline constexpr int Besoins = 345;
inline constexpr int DecesClientPremier = 356;
inline constexpr int DecesConjointPremier = 367;
inline constexpr int DecesClientSecond = 378;
inline constexpr int DecesConjointSecond = 389;
inline constexpr int ComplementRevenu = 400;  // 1: client; 2: partner
inline constexpr int Evolution = 778;
inline constexpr int SimulationRetenue = 794;  // "O": a restructuring simulation to list
inline constexpr int DateSituation = 890;
inline constexpr int SyntheseFiscale = 1134;

// The item of a file's record that starts at that byte; 0 when none does.
inline int ItemOctet(std::string_view fichier, int octet) {
  const FichierHF* f = TrouveFichierHF(fichier);
  if (!f) return 0;
  for (size_t i = 0; i < f->items.size(); ++i)
    if (f->items[i].offset == octet && f->items[i].symbole != 'K') return static_cast<int>(i) + 1;
  return 0;
}

// The flag text at that byte of the CLIPART buffer.
inline std::string TexteOctet(int octet) {
  const int item = ItemOctet("CLIPART", octet);
  return item ? TexteItemHF("CLIPART", item) : std::string();
}

}  // namespace velmora::items::clipart_chapitres
