// What the yearly tables of the business takeovers and of the legal-form
// annexes share in their headings: a row of cells placed by number, and the
// mark-up's heading line of a year.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace velmora {

// A row of `nombre` cells, empty but those given (numbered from 1).
std::vector<std::string> CellulesPlacees(int nombre,
                                         const std::vector<std::pair<int, std::string>>& placees);

// The second line over the increase of non-members' profits: "125%" up to
// 2019, then "120%", "115%", "110%", and nothing from 2023.
std::string EnteteMajorationAnnexe(int annee);

}  // namespace velmora
