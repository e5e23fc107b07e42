// The practice moved into a company by sale ("IMPSELARL"): a liberal
// practitioner sells his clientele and assets to the SELARL or SARL he
// manages; its chapters compare both ways year by year up to retirement.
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

class Timp_Sel_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_Sel_V2(A&&... a) : RapportTransformation("Timp_Sel_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCession"] = [this] { ImprimeCession(); };
    Etude.Methodes["ImprimeConstitution"] = [this] { ImprimeConstitution(); };
    Etude.Methodes["ImprimeTableauAmortissement"] = [this] { ImprimeTableauAmortissement(); };
    Etude.Methodes["ImprimeSituationVendeur"] = [this] { ImprimeSituationVendeur(); };
    Etude.Methodes["ImprimeContratAssuranceVie"] = [this] { ImprimeContratAssuranceVie(); };
    Etude.Methodes["ImprimeCompteExploitationIndividuel"] = [this] {
      ImprimeCompteExploitationIndividuel();
    };
    Etude.Methodes["ImprimeCompteExploitationSociete"] = [this] { ImprimeCompteExploitationSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCession() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Sel_V2"); }
  void ImprimeConstitution() { ImprimeConstitutionDeClasse(*this, "Timp_Sel_V2"); }
  void ImprimeTableauAmortissement() {
    ImprimeTableauAmortissementDeClasse(*this, "Timp_Sel_V2");
  }
  void ImprimeSituationVendeur() { ImprimeSituationVendeurDeClasse(*this, "Timp_Sel_V2"); }
  void ImprimeContratAssuranceVie() {
    ImprimeContratAssuranceVieDeClasse(*this, "Timp_Sel_V2");
  }
  void ImprimeCompteExploitationIndividuel() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_Sel_V2", Etude.NombreAnnees);
  }
  void ImprimeCompteExploitationSociete() {
    ImprimeCompteSocieteDeClasse(*this, "Timp_Sel_V2", Etude.NombreAnnees);
  }
  void ImprimeResultatsFiscaux() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_Sel_V2", Etude.NombreAnnees);
  }
};

}  // namespace velmora
