// The heirs' reserve, the gift categories that are liberalities, and the
// split of the surviving spouse's rights by the option taken.
#pragma once

#include <string>

namespace velmora {

// What the heirs' reserve of an estate depends on.
struct DevolutionReserve {
  std::string ordre;  // the order of heirs: "1" the children
  int nbHeritiersRang = 0;
  std::string parents;        // "O" at 1 and 2: father, mother alive
  std::string grandsParents;  // "O" at 1 and 2: each line's grandparents alive
  std::string date;           // of the death (AAAAMMJJ)
  bool conjointReservataire = false;  // a spouse who did not take everything
};

// The heirs' reserve of an estate of that net asset; the rest is the
// available quota.
double ReserveHeritiers(const DevolutionReserve& d, double actif);

bool EstCategorieLiberalite(const std::string& categorie);

// The spouse's option of that category over the usufruct mass A and the
// full-ownership mass B: parts in usufruct Z, bare ownership Y and full
// ownership X, and what is left of the masses.
void RepartitOptionConjoint(const std::string& code, const std::string& categorie, double& a,
                            double& b, float& z, float& y, float& x);

}  // namespace velmora
