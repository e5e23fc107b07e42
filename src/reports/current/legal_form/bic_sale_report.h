// A trading business (BIC) sold to a SARL ("IMPBICV").
#pragma once

#include <utility>

#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

class Timp_BicV_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_BicV_V2(A&&... a) : RapportTransformation("Timp_BicV_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeConstitution"] = [this] { ImprimeConstitution(); };
    Etude.Methodes["ImprimeTableauAmortissement"] = [this] { ImprimeTableauAmortissement(); };
    Etude.Methodes["ImprimeSituationGerant"] = [this] { ImprimeSituationGerant(); };
    Etude.Methodes["ImprimeEvolutionAssuranceVie"] = [this] { ImprimeEvolutionAssuranceVie(); };
    Etude.Methodes["ImprimeCompteExploitationBIC"] = [this] { ImprimeCompteExploitationBIC(); };
    Etude.Methodes["ImprimeCompteExploitationSARL"] = [this] { ImprimeCompteExploitationSARL(); };
    Etude.Methodes["ImprimeComparatifResultats"] = [this] { ImprimeComparatifResultats(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeConstitution() { ImprimeConstitutionDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeTableauAmortissement() {
    ImprimeTableauAmortissementDeClasse(*this, "Timp_BicV_V2");
  }
  void ImprimeSituationGerant() { ImprimeSituationVendeurDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeEvolutionAssuranceVie() {
    ImprimeContratAssuranceVieDeClasse(*this, "Timp_BicV_V2");
  }
  void ImprimeCompteExploitationBIC() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_BicV_V2", Etude.NombreAnnees);
  }
  void ImprimeCompteExploitationSARL() {
    ImprimeCompteSocieteDeClasse(*this, "Timp_BicV_V2", Etude.NombreAnnees);
  }
  void ImprimeComparatifResultats() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_BicV_V2", Etude.NombreAnnees);
  }
};

}  // namespace velmora
