#include "calc/social/social_ceiling.h"

#include "calc/pensions/pension_records.h"
#include "calc/record_access.h"
#include "foundation/text/positions.h"

namespace velmora {

double PlafondSecuAnnee(const std::string& annee) {
  HLitRechercheOuSuivant("PLAFSECU", "ANNEE", CopyFrom(annee, 1, 4));
  if (HEnDehors()) HLitDernier("PLAFSECU", "ANNEE");
  if (HEnDehors()) return 0;
  return ReelItemHF("PLAFSECU", kPlafsecuPlafondAnnuel);
}

}  // namespace velmora
