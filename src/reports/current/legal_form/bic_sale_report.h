// A trading business (BIC) sold to a SARL ("IMPBICV").
#pragma once

#include <utility>

#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/current/legal_form/treasuries_report.h"
#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/tax_comparison_report.h"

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
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeEvolutionTresoreries"] = [this] { ImprimeEvolutionTresoreries(); };
    Etude.Methodes["ImprimeBudgetsDisponibles"] = [this] { ImprimeBudgetsDisponibles(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilanEtude"] = [this] { ImprimeBilanEtude(); };
    Etude.Methodes["ImprimeAnnexeBIC"] = [this] { ImprimeAnnexeBIC(); };
    Etude.Methodes["ImprimeAnnexeSARL"] = [this] { ImprimeAnnexeSARL(); };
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
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeEvolutionTresoreries() {
    ImprimeTresoreriesDeClasse(*this, "Timp_BicV_V2", Etude.NombreAnnees);
  }
  void ImprimeBudgetsDisponibles() {
    ImprimeBudgetsDeClasse(*this, "Timp_BicV_V2", Etude.NombreAnnees);
  }
  void ImprimeComparaisonFiscalite() {
    ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_BicV_V2");
  }
  void ImprimeBilanEtude() { ImprimeBilanDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeAnnexeBIC() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeAnnexeSARL() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_BicV_V2"); }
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
