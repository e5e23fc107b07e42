#include "simulations/business/succession_contributions.h"

#include <cstdint>
#include <cstdlib>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/items/client.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/business/social_charges.h"

namespace velmora {

CotisationsAnnee CotisationsIndependantAnnee(const std::string& personne, double benefice) {
  std::string profession = "COMMER";
  {
    const SavedBuffer garde("CLIENT", "CODCLI");
    if (LitEnregistrementExact("CLIENT", "CODCLI", personne) &&
        CopyFrom(TexteItemHF("CLIENT", items::client::Statut), 1, 2) == "08")
      profession = "ARTISA";
  }
  RChargesSociales r{};
  r.CodeDossier.Set(CopyFrom(personne, 1, 9));
  r.CodeProfession.Set(profession);
  r.Annee.Set(static_cast<int16_t>(std::atoi(CopyFrom(DonneDateDuJour(0), 1, 4).c_str())));
  r.IndicateurSociete.Set("N");
  r.RevenuN1.Set(static_cast<float>(benefice));
  r.RevenuN2.Set(static_cast<float>(benefice));
  CotisationsAnnee c;
  c.deductibles = CalculeChargesSociales(r) + r.MontantCSGDeductible.Get();
  c.total = c.deductibles + r.MontantCSGNonDeductible.Get() + r.MontantCRDS.Get();
  return c;
}

}  // namespace velmora
