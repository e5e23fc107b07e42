#include "app/registry.h"

#include "reports/current/business/register.h"
#include "reports/current/legal_form/register.h"
#include "reports/current/products/register.h"
#include "reports/current/realestate/register.h"
#include "reports/current/tax_projection/register.h"
#include "reports/current/wealth_review/register.h"
#include "reports/older/business/register.h"
#include "reports/older/cover_savings/register.h"
#include "reports/older/legal_form/register.h"
#include "reports/older/products/register.h"
#include "reports/older/realestate/register.h"
#include "reports/older/wealth_review/register.h"
#include "shell/dossiers/asset_duplication.h"
#include "shell/dossiers/dossier_deletion.h"
#include "shell/menu/modules.h"
#include "simulations/business/register.h"
#include "simulations/business/succession_contributions.h"
#include "simulations/disposal/business_buildings_tab.h"
#include "simulations/disposal/register.h"
#include "simulations/furnished/register.h"
#include "simulations/products/household_tax.h"
#include "simulations/products/register.h"
#include "simulations/realestate/register.h"
#include "simulations/projection/projection_producer.h"
#include "simulations/projection/projection_services.h"
#include "simulations/projection/older_projection_producers.h"
#include "simulations/projection/projection_work_area.h"
#include "simulations/projection/yearly_succession_ifi.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/work_areas.h"
#include "simulations/tax_shield/tax_shield_rows.h"
#include "simulations/wealth_review/producers.h"
#include "shell/menu/menu_codes.h"
#include "shell/startup/startup.h"
#include "wizard/chapter_choice.h"
#include "wizard/print_by_code.h"

namespace velmora {

void RegisterAll() {
  // Menu modules, and what each menu code starts without.
  RegisterShellModules();
  InscritRemiseSuccessionCodeMenu();
  RegisterRealEstateModules(RegisterMenuHandler, [] { return ModeImpression; });
  RegisterFurnishedModules(RegisterMenuHandler, [] { return ModeImpression; });
  // Producers of print rows.
  RegisterWealthReviewProducers();
  RegisterProductProducers();
  RegisterRealEstateProducers();
  RegisterFurnishedProducers();
  RegisterDisposalProducers();
  RegisterBusinessProducers();
  // Report classes.
  RegisterWealthReviewReports();
  RegisterOlderWealthReviewReports();
  RegisterProductReports();
  RegisterBusinessReports();
  RegisterLegalFormReports();
  RegisterOlderLegalFormReports();
  RegisterOlderBusinessReports();
  RegisterOlderProductReports();
  RegisterCoverSavingsReports();
  RegisterTaxProjectionReports();
  RegisterRealEstateReports();
  RegisterOlderRealEstateReports();
  // Tax-shield producer.
  RegisterTaxShieldProducers();
  // At a death, the buildings on a business's balance sheet: its stored list.
  FixeLecteurBiensEntreprise(BiensImmobiliersEntrepriseStockes);
  // A business profit at a death bears the self-employed contributions.
  FixeCotisationsIndependant(CotisationsIndependantAnnee);
  // The product studies' household tax: the income-tax engine.
  InstalleImpotFoyer(&ImpotFoyerMoteurImpot());
  // Wealth projection: its producer, and the dossier copy it works on.
  RegisterProjectionProducers();
  ServicesProjectionCourants().DupliquePatrimoine = DupliquePatrimoine;
  ServicesProjectionCourants().SupprimeSimulationPatrimoine = SupprimeSimulationPatrimoine;
  // The wealth review of the open dossier, from the menu.
  RegisterMenuHandler("E01", "L'étude patrimoniale", [](std::string&) { OuvreEtudePatrimoniale(); });
  // The studies that no module, list or screen hands to the wizard: by their
  // print code and key.
  RegisterMenuHandler("E02", "L'impression d'une étude par son code",
                      [](std::string&) { ImprimeEtudeParCode(); });
  // Older projection studies: their work area and their producers; their
  // yearly simulation works on the same dossier copies.
  InscritZoneProjection();
  RegisterOlderProjectionProducers();
}

}  // namespace velmora
