// Writes values back into a fixture text (see fixtures.h), so that the
// sample's stored studies hold what the program computes rather than
// figures typed by hand.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct ValeurFixture {
  size_t offset = 0;
  bool double_ = false;  // "double", else "single"
  double valeur = 0;
};

// Sets bytes of the record whose TYPE, DOSSIER and SEQUENCE items (by those
// names or by the numbers 1, 3 and 4) hold the values given: each value
// replaces the "@<offset> = ..." line of its offset, or is added among the
// record's offset lines in the order of the offsets. Comments and the other
// lines stay as they are. False when no record matches.
bool ReecritValeursFixture(std::string& texte, std::string_view type, std::string_view dossier,
                           std::string_view sequence, const std::vector<ValeurFixture>& valeurs);

// The shortest plain decimal that reads back as the same single (or double).
std::string TexteValeurFixture(double valeur, bool double_);

}  // namespace velmora
