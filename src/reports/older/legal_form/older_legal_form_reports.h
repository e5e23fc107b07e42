// The six change-of-legal-form report classes of the older layout, each the
// twin of a current class: a BNC practice moved into a SELARL by sale
// (Timp_Sel), by contribution (Timp_Sel2), their synthesis (Timp_Sel3), a
// BIC business moved into a SARL by contribution (Timp_Bic), by sale
// (Timp_BicV), their synthesis (Timp_BicS).
#pragma once

#include <utility>

#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/treasuries_report.h"
#include "reports/current/legal_form/tax_comparison_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/synthesis_report.h"
#include "reports/older/legal_form/older_legal_form_frame.h"

namespace velmora {

class Timp_Sel : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_Sel(A&&... a) : RapportTransformationAncien("Timp_Sel", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeConstitution"] = [this] { ImprimeConstitution(); };
    Etude.Methodes["ImprimeTableauAmortissement"] = [this] { ImprimeTableauAmortissement(); };
    Etude.Methodes["ImprimeSituationGerant"] = [this] { ImprimeSituationGerant(); };
    Etude.Methodes["ImprimeAssuranceVie"] = [this] { ImprimeAssuranceVie(); };
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeTresoreries"] = [this] { ImprimeTresoreries(); };
    Etude.Methodes["ImprimeBudgets"] = [this] { ImprimeBudgets(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilan"] = [this] { ImprimeBilan(); };
    Etude.Methodes["ImprimeAnnexeIndividuelle"] = [this] { ImprimeAnnexeIndividuelle(); };
    Etude.Methodes["ImprimeAnnexeSociete"] = [this] { ImprimeAnnexeSociete(); };
    Etude.Methodes["ImprimeCompteIndividuel"] = [this] { ImprimeCompteIndividuel(); };
    Etude.Methodes["ImprimeCompteSociete"] = [this] { ImprimeCompteSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Sel"); }
  void ImprimeConstitution() { ImprimeConstitutionDeClasse(*this, "Timp_Sel"); }
  void ImprimeTableauAmortissement() { ImprimeTableauAmortissementDeClasse(*this, "Timp_Sel"); }
  void ImprimeSituationGerant() { ImprimeSituationVendeurDeClasse(*this, "Timp_Sel"); }
  void ImprimeAssuranceVie() { ImprimeContratAssuranceVieDeClasse(*this, "Timp_Sel"); }
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_Sel"); }
  void ImprimeTresoreries() { ImprimeTresoreriesDeClasse(*this, "Timp_Sel", Etude.NombreAnnees); }
  void ImprimeBudgets() { ImprimeBudgetsDeClasse(*this, "Timp_Sel", Etude.NombreAnnees); }
  void ImprimeComparaisonFiscalite() { ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_Sel"); }
  void ImprimeBilan() { ImprimeBilanDeClasse(*this, "Timp_Sel"); }
  void ImprimeAnnexeIndividuelle() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_Sel"); }
  void ImprimeAnnexeSociete() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_Sel"); }
  void ImprimeCompteIndividuel() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_Sel", Etude.NombreAnnees);
  }
  void ImprimeCompteSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_Sel", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_Sel", Etude.NombreAnnees);
  }
};

class Timp_Sel2 : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_Sel2(A&&... a) : RapportTransformationAncien("Timp_Sel2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeMiseEnSociete"] = [this] { ImprimeMiseEnSociete(); };
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeTresoreries"] = [this] { ImprimeTresoreries(); };
    Etude.Methodes["ImprimeBudgets"] = [this] { ImprimeBudgets(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilan"] = [this] { ImprimeBilan(); };
    Etude.Methodes["ImprimeAnnexeIndividuelle"] = [this] { ImprimeAnnexeIndividuelle(); };
    Etude.Methodes["ImprimeAnnexeSociete"] = [this] { ImprimeAnnexeSociete(); };
    Etude.Methodes["ImprimeCompteIndividuel"] = [this] { ImprimeCompteIndividuel(); };
    Etude.Methodes["ImprimeCompteSociete"] = [this] { ImprimeCompteSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Sel2"); }
  void ImprimeMiseEnSociete() { ImprimeMiseEnSocieteDeClasse(*this, "Timp_Sel2"); }
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_Sel2"); }
  void ImprimeTresoreries() { ImprimeTresoreriesDeClasse(*this, "Timp_Sel2", Etude.NombreAnnees); }
  void ImprimeBudgets() { ImprimeBudgetsDeClasse(*this, "Timp_Sel2", Etude.NombreAnnees); }
  void ImprimeComparaisonFiscalite() { ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_Sel2"); }
  void ImprimeBilan() { ImprimeBilanDeClasse(*this, "Timp_Sel2"); }
  void ImprimeAnnexeIndividuelle() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_Sel2"); }
  void ImprimeAnnexeSociete() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_Sel2"); }
  void ImprimeCompteIndividuel() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_Sel2", Etude.NombreAnnees);
  }
  void ImprimeCompteSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_Sel2", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_Sel2", Etude.NombreAnnees);
  }
};

class Timp_Sel3 : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_Sel3(A&&... a) : RapportTransformationAncien("Timp_Sel3", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeSynthese"] = [this] { ImprimeSynthese(); };
  }

  void ImprimeSynthese() { ImprimeSyntheseDeClasse(*this, "Timp_Sel3"); }
};

class Timp_Bic : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_Bic(A&&... a) : RapportTransformationAncien("Timp_Bic", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeMiseEnSociete"] = [this] { ImprimeMiseEnSociete(); };
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeTresoreries"] = [this] { ImprimeTresoreries(); };
    Etude.Methodes["ImprimeBudgets"] = [this] { ImprimeBudgets(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilan"] = [this] { ImprimeBilan(); };
    Etude.Methodes["ImprimeAnnexeIndividuelle"] = [this] { ImprimeAnnexeIndividuelle(); };
    Etude.Methodes["ImprimeAnnexeSociete"] = [this] { ImprimeAnnexeSociete(); };
    Etude.Methodes["ImprimeCompteIndividuel"] = [this] { ImprimeCompteIndividuel(); };
    Etude.Methodes["ImprimeCompteSociete"] = [this] { ImprimeCompteSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Bic"); }
  void ImprimeMiseEnSociete() { ImprimeMiseEnSocieteDeClasse(*this, "Timp_Bic"); }
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_Bic"); }
  void ImprimeTresoreries() { ImprimeTresoreriesDeClasse(*this, "Timp_Bic", Etude.NombreAnnees); }
  void ImprimeBudgets() { ImprimeBudgetsDeClasse(*this, "Timp_Bic", Etude.NombreAnnees); }
  void ImprimeComparaisonFiscalite() { ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_Bic"); }
  void ImprimeBilan() { ImprimeBilanDeClasse(*this, "Timp_Bic"); }
  void ImprimeAnnexeIndividuelle() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_Bic"); }
  void ImprimeAnnexeSociete() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_Bic"); }
  void ImprimeCompteIndividuel() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_Bic", Etude.NombreAnnees);
  }
  void ImprimeCompteSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_Bic", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_Bic", Etude.NombreAnnees);
  }
};

class Timp_BicV : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_BicV(A&&... a) : RapportTransformationAncien("Timp_BicV", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeConstitution"] = [this] { ImprimeConstitution(); };
    Etude.Methodes["ImprimeTableauAmortissement"] = [this] { ImprimeTableauAmortissement(); };
    Etude.Methodes["ImprimeSituationGerant"] = [this] { ImprimeSituationGerant(); };
    Etude.Methodes["ImprimeAssuranceVie"] = [this] { ImprimeAssuranceVie(); };
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeTresoreries"] = [this] { ImprimeTresoreries(); };
    Etude.Methodes["ImprimeBudgets"] = [this] { ImprimeBudgets(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilan"] = [this] { ImprimeBilan(); };
    Etude.Methodes["ImprimeAnnexeIndividuelle"] = [this] { ImprimeAnnexeIndividuelle(); };
    Etude.Methodes["ImprimeAnnexeSociete"] = [this] { ImprimeAnnexeSociete(); };
    Etude.Methodes["ImprimeCompteIndividuel"] = [this] { ImprimeCompteIndividuel(); };
    Etude.Methodes["ImprimeCompteSociete"] = [this] { ImprimeCompteSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_BicV"); }
  void ImprimeConstitution() { ImprimeConstitutionDeClasse(*this, "Timp_BicV"); }
  void ImprimeTableauAmortissement() { ImprimeTableauAmortissementDeClasse(*this, "Timp_BicV"); }
  void ImprimeSituationGerant() { ImprimeSituationVendeurDeClasse(*this, "Timp_BicV"); }
  void ImprimeAssuranceVie() { ImprimeContratAssuranceVieDeClasse(*this, "Timp_BicV"); }
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_BicV"); }
  void ImprimeTresoreries() { ImprimeTresoreriesDeClasse(*this, "Timp_BicV", Etude.NombreAnnees); }
  void ImprimeBudgets() { ImprimeBudgetsDeClasse(*this, "Timp_BicV", Etude.NombreAnnees); }
  void ImprimeComparaisonFiscalite() { ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_BicV"); }
  void ImprimeBilan() { ImprimeBilanDeClasse(*this, "Timp_BicV"); }
  void ImprimeAnnexeIndividuelle() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_BicV"); }
  void ImprimeAnnexeSociete() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_BicV"); }
  void ImprimeCompteIndividuel() {
    ImprimeCompteIndividuelDeClasse(*this, "Timp_BicV", Etude.NombreAnnees);
  }
  void ImprimeCompteSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_BicV", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() {
    ImprimeResultatsFiscauxDeClasse(*this, "Timp_BicV", Etude.NombreAnnees);
  }
};

class Timp_BicS : public RapportTransformationAncien {
 public:
  template <class... A>
  Timp_BicS(A&&... a) : RapportTransformationAncien("Timp_BicS", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeSynthese"] = [this] { ImprimeSynthese(); };
  }

  void ImprimeSynthese() { ImprimeSyntheseDeClasse(*this, "Timp_BicS"); }
};

}  // namespace velmora
