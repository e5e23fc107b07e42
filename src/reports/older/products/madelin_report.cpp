#include "reports/older/products/madelin_report.h"

#include "reports/current/products/madelin_report.h"

namespace velmora {

void Timp_SimMad::ImprimeChapitres(const std::string& flags) {
  // The base has put the person's code in CodeDossierCourant; option field
  // 10 has no chapter and is not read.
  personne_ = LitPersonnePlan();
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {Chapitre(3, "Texte de loi", [this] { ImprimeTexteDeLoi(); }),
       Chapitre(4, "Marges disponibles", [this] { ImprimeMargesDisponibles(); }),
       Chapitre(5, "Incidence fiscale", [this] { ImprimeIncidenceFiscale(); }),
       Chapitre(6, "Evolution du compte Madelin", [this] { ImprimeEvolutionCompte(); }),
       Chapitre(7, "Evolution des rentes", [this] { ImprimeEvolutionRentes(); }),
       Chapitre(8, "Réinvestissement de l'économie fiscale, sortie en capital",
                [this] { ImprimeReinvestissementCapital(); }),
       Chapitre(9, "Réinvestissement de l'économie fiscale, sortie en rente",
                [this] { ImprimeReinvestissementRente(); })},
      nullptr);
}

void Timp_SimMad::ImprimeTexteDeLoi() { ImprimeTexteLoiMadelin(*this, true); }
void Timp_SimMad::ImprimeMargesDisponibles() {
  ImprimeMargesDisponiblesMadelin(*this, true, personne_);
}
void Timp_SimMad::ImprimeIncidenceFiscale() {
  ImprimeIncidenceFiscalePlan(*this, Variante(), personne_);
}
void Timp_SimMad::ImprimeEvolutionCompte() {
  ImprimeEvolutionComptePlan(*this, Variante(), personne_);
}
void Timp_SimMad::ImprimeEvolutionRentes() {
  ImprimeEvolutionRentesPlan(*this, Variante(), personne_);
}
void Timp_SimMad::ImprimeReinvestissementCapital() {
  ImprimeReinvestissementCapitalPlan(*this, Variante(), personne_);
}
void Timp_SimMad::ImprimeReinvestissementRente() {
  ImprimeReinvestissementRentePlan(*this, Variante(), personne_);
}

}  // namespace velmora
