#include "simulations/succession/work_areas.h"

#include "foundation/system/menu_code_resets.h"
#include "foundation/text/conversions.h"
#include "simulations/succession/business_figures.h"
#include "simulations/succession/estate_table.h"

namespace velmora {

bool EstO(const std::string& flag) { return MetEnMajuscules(SupprimeBlancs(flag, 2)) == "O"; }

bool AttributionIntegrale = false;
bool AcquetsCommuns = false;
bool CalculSecondDeces = false;
double TotalExonerationsSuccessibles = 0;
double TotalPactesEntreprise = 0;
double TotalAssuranceVieNonDenouee = 0;
int ErreursCalculDroits = 0;

std::array<LigneActifSuccessoral, kLignesActifSuccessoral + 1> ActifSuccessoral;
ListeBiensExoneres ListeFoncier03002;
ListeBiensExoneres ListeFoncier0300506;
ListeBiensExoneres ListeFoncier0300304;
ListeBiensExoneres ListePactesEntreprise;
ListeBiensExoneres ListeImmobilierEntreprise;
ListeBiensExoneres ListeFoncierEntreprise;
ListeDepuisUn<RetourBien> ListeRetoursBiens;
std::array<RCalculSuccessible, kLignesSuccessibles + 1> TableSuccessibles;
int16_t NbSuccessiblesCalcul = 0;
std::array<RAssietteDroitsClasse, kLignesActifSuccessoral + 1> TableAssietteDroits;

void ReinitialiseZonesSuccession() {
  OublieLecturesActifs();
  AttributionIntegrale = false;
  AcquetsCommuns = false;
  CalculSecondDeces = false;
  TotalExonerationsSuccessibles = 0;
  TotalPactesEntreprise = 0;
  TotalAssuranceVieNonDenouee = 0;
  ErreursCalculDroits = 0;
  for (REntreprisePersonne& e : TableEntreprisePersonne) e = REntreprisePersonne{};
  DebuteExecutionSuccession();
  ActifSuccessoral.fill({});
  for (ListeBiensExoneres* l : {&ListeFoncier03002, &ListeFoncier0300506, &ListeFoncier0300304,
                                &ListePactesEntreprise, &ListeImmobilierEntreprise,
                                &ListeFoncierEntreprise})
    l->Vide();
  ListeRetoursBiens.Vide();
  TableSuccessibles.fill({});
  NbSuccessiblesCalcul = 0;
  TableAssietteDroits.fill({});
}

void InscritRemiseSuccessionCodeMenu() {
  // A second-death computation left unfinished must not carry into the next
  // module.
  InscritRemiseCodeMenu([] { CalculSecondDeces = false; });
}

}  // namespace velmora
