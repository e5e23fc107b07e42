#include "simulations/succession/heirs_computation.h"

#include "foundation/text/positions.h"

namespace velmora {

double ReserveHeritiers(const DevolutionReserve& d, double actif) {
  const int n = d.nbHeritiersRang;
  if (d.ordre > "1") {
    if (d.date >= "20070101") return d.conjointReservataire ? actif * 0.25 : 0;
    if (d.ordre == "2" || d.ordre == "3") {
      // Before 2007 the surviving parents (or grandparents' lines) each kept
      // a quarter.
      const std::string& vivants = d.ordre == "2" ? d.parents : d.grandsParents;
      const int nb = (CharAt(vivants, 1) == 'O') + (CharAt(vivants, 2) == 'O');
      return actif / 4 * nb;
    }
    return 0;
  }
  if (n >= 3) return actif * 0.75;
  if (n > 0) return actif / (n + 1) * n;
  return 0;
}

bool EstCategorieLiberalite(const std::string& categorie) {
  if (categorie == "20002" || categorie == "26002") return true;
  const std::string debut = CopyFrom(categorie, 1, 2);
  for (const char* d : {"21", "22", "23", "24", "25", "27"})
    if (debut == d) return true;
  return false;
}

void RepartitOptionConjoint(const std::string& /*code*/, const std::string& categorie, double& a,
                            double& b, float& z, float& y, float& x) {
  const double t = a + b;
  if (categorie == "22001") {
    x = static_cast<float>(b);
    z = y = 0;
    b = 0;
  } else if (categorie == "22002") {
    x = static_cast<float>(t * 0.25);
    z = static_cast<float>(t * 0.75);
    y = 0;
    a -= z;
    b -= x;
  } else if (categorie == "22003") {
    x = y = 0;
    z = static_cast<float>(t);
    a = b = 0;
  } else if (categorie == "22100") {
    a -= z;
    b -= x + y;
  } else if (categorie == "23001") {
    x = static_cast<float>(t * 0.5);
    y = static_cast<float>(t * 0.5);
    z = 0;
    a = b = 0;
  } else if (categorie == "24001") {
    x = static_cast<float>(t * 0.75);
    y = static_cast<float>(t * 0.25);
    z = 0;
    a = b = 0;
  } else if (categorie == "25001") {
    x = static_cast<float>(t);
    y = z = 0;
    b = 0;
  }
}

}  // namespace velmora
