#include "foundation/text/page_numbers.h"

#include "foundation/text/conversions.h"

namespace velmora {

std::string NumerotationGlobaleSuivante(std::string& compteur, int typeNumerotation) {
  const long long n = static_cast<long long>(ConvertitEnEntier(compteur)) + 1;
  compteur = std::to_string(n);
  return (typeNumerotation & 4) != 0 ? compteur : "-1";
}

}  // namespace velmora
