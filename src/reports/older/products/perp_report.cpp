#include "reports/older/products/perp_report.h"

#include "reports/current/products/perp_report.h"

namespace velmora {

void Timp_SimPERP::ImprimeChapitres(const std::string& flags) {
  personne_ = LitPersonnePlan();
  // Fields 4 to 10 (from 1) choose the chapters, each listed on the divider
  // under its own flag; the PEP chapter has no line there and no page
  // without its rows.
  std::vector<ChapitreRapport> chapitres = {
      Chapitre(3, "Plafond global de déduction", [this] { ImprimePlafondDeduction(); }),
      Chapitre(4, "Incidence fiscale", [this] { ImprimeIncidenceFiscale(); }),
      Chapitre(5, "Evolution du PERP", [this] { ImprimeEvolutionPERP(); }),
      Chapitre(6, "Evolution des rentes", [this] { ImprimeEvolutionRentes(); }),
      Chapitre(7, "Réinvestissement de l'économie fiscale, sortie en capital",
               [this] { ImprimeReinvestissementCapital(); }),
      Chapitre(8, "Réinvestissement de l'économie fiscale, sortie en rente",
               [this] { ImprimeReinvestissementRente(); })};
  if (RenteReinvestiePEPEcrite(CleInterfa, Variante(), personne_))
    chapitres.push_back(Chapitre(9, "", [this] { ImprimeReinvestissementRentePEP(); }));
  ExecuteChapitresAnciens(LitDrapeaux(flags), chapitres, nullptr);
}

void Timp_SimPERP::ImprimePlafondDeduction() { ImprimePlafondDeductionPERP(*this, true, personne_); }
void Timp_SimPERP::ImprimeIncidenceFiscale() {
  ImprimeIncidenceFiscalePlan(*this, Variante(), personne_);
}
void Timp_SimPERP::ImprimeEvolutionPERP() {
  ImprimeEvolutionComptePlan(*this, Variante(), personne_);
}
void Timp_SimPERP::ImprimeEvolutionRentes() {
  ImprimeEvolutionRentesPlan(*this, Variante(), personne_);
}
void Timp_SimPERP::ImprimeReinvestissementCapital() {
  ImprimeReinvestissementCapitalPlan(*this, Variante(), personne_);
}
void Timp_SimPERP::ImprimeReinvestissementRente() {
  ImprimeReinvestissementRentePlan(*this, Variante(), personne_);
}
void Timp_SimPERP::ImprimeReinvestissementRentePEP() {
  ImprimeReinvestissementRentePlan(*this, Variante(), personne_, true);
}

}  // namespace velmora
