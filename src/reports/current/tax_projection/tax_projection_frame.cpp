/*
 * Turns a choice number into the household's name, read from the current client detail (empty
 * without one), and derives that number from the couple status: 1 or 2 names both partners,
 * otherwise the client.
 */
#include "reports/current/tax_projection/tax_projection_frame.h"

#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"

namespace velmora {

std::string DesignationMenage(int16_t choix) {
  if (!DetailClientCourant) return {};
  const TDetailClient& d = *DetailClientCourant;
  if (choix == 1) return d.CivilitePrenomNom();
  if (choix == 2) return d.CivilitePrenomNomConjoint();
  return d.CivilitePrenomNomConjoint() + " et " + d.CivilitePrenomNom();
}

int16_t ChoixDesignationMenage() {
  return (SituationCouple == 1 || SituationCouple == 2) ? 0 : 1;
}

}  // namespace velmora
