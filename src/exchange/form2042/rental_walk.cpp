#include "exchange/form2042/rental_walk.h"

#include "calc/social/social_ceiling.h"
#include "exchange/form2042/declaration_filling.h"

namespace velmora {

std::string AnneeReductionsImmoRapport(const std::string& annee) {
  std::string a = remplissage2042::AnneeOuCourante(annee);
  if (a < "1994") a = "1994";
  return a;
}

void CumuleReductionsImmoRapport(const std::string& client, const std::string& annee, int /*mode*/,
                                 Ovd2042* /*objet*/) {
  ChargeParametresIR(AnneeReductionsImmoRapport(annee));
  // The walk leaves the IMMORAPP buffer on the household's last property,
  // as the callers found it after the fill.
  remplissage2042::ParcourtClient("IMMORAPP", client, [] {});
}

}  // namespace velmora
