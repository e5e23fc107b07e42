#include "app/registry.h"

#include "reports/current/products/register.h"
#include "reports/current/wealth_review/register.h"
#include "shell/menu/modules.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/register.h"
#include "shell/dossiers/asset_duplication.h"
#include "shell/dossiers/dossier_deletion.h"
#include "simulations/projection/older_projection_producers.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/yearly_succession_ifi.h"
#include "simulations/tax_shield/tax_shield_rows.h"
#include "simulations/wealth_review/producers.h"

namespace velmora {

void RegisterAll() {
  // Menu modules.
  RegisterShellModules();
  // Producers of print rows.
  RegisterWealthReviewProducers();
  RegisterProductProducers();
  // Report classes.
  RegisterWealthReviewReports();
  RegisterProductReports();
  // Tax-shield producer.
  RegisterTaxShieldProducers();
  // The product studies' household tax: the income-tax engine.
  InstalleImpotFoyer(&ImpotFoyerMoteurImpot());
  // Older projection studies: their work area, their producers, and the
  // dossier copy their yearly simulation works on.
  InscritZoneProjection();
  RegisterOlderProjectionProducers();
  ServicesSimulationAnnuelleCourants().DupliquePatrimoine = DupliquePatrimoine;
  ServicesSimulationAnnuelleCourants().SupprimeSimulationPatrimoine = SupprimeSimulationPatrimoine;
}

}  // namespace velmora
