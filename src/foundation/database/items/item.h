// A record item named once: its number in the layout table, and the kind and
// size its readers rely on (a 16-bit integer needs a 2-byte block, a loop over
// singles needs that many of them, texts side by side need the item's width).
#pragma once

namespace velmora::items {

struct Item {
  int numero = 0;     // 1-based, as the item accessors take it
  char symbole = 'T';  // as the layout table writes it: T text, B block, R singles
  int taille = 0;      // characters, bytes or count of singles

  constexpr operator int() const { return numero; }
};

}  // namespace velmora::items
