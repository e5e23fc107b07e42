// The chapter plans of the change-of-legal-form studies: for each chapter its
// option field, its title (its divider line too), its outline entry, the body that
// draws it and its page. Twins of the two layouts share a plan, and so the
// bodies: each takes the class it prints for.
#include "reports/current/legal_form/legal_form_frame.h"

#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/dismemberment_chapter.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/practice_annex_report.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
#include "reports/current/legal_form/synthesis_report.h"
#include "reports/current/legal_form/tax_comparison_report.h"
#include "reports/current/legal_form/tax_results_report.h"
#include "reports/current/legal_form/treasuries_report.h"

namespace velmora {

const PlanTransformation& PlanVenteBnc() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, ImprimeCaracteristiquesDeClasse},
      {5, "Constitution de la société",
       "Constitution de la société", 4, ImprimeConstitutionDeClasse},
      {6, "Tableau d'amortissement", "Tableau d'amortissement", 5,
       ImprimeTableauAmortissementDeClasse},
      {7, "Situation du vendeur", "Situation du vendeur", 6,
       ImprimeSituationVendeurDeClasse},
      {8, "Compte d'exploitation BNC/BIC",
       "Compte d'exploitation BNC/BIC", 7, ImprimeCompteIndividuelDeClasse},
      {9, "Compte d'exploitation SELARL/SARL",
       "Compte d'exploitation SELARL/SARL", 8, ImprimeCompteSocieteDeClasse},
      {10, "Comparatif des résultats fiscaux",
       "Comparatif des résultats fiscaux", 9, ImprimeResultatsFiscauxDeClasse},
      {11, "Evolution des trésoreries", "Evolution des trésoreries",
       10, ImprimeTresoreriesDeClasse},
      {12, "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 11, ImprimeBudgetsDeClasse},
      {13, "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 12, ImprimeComparaisonFiscaliteDeClasse},
      {14, "Bilan de l'étude", "Bilan de l'étude", 13, ImprimeBilanDeClasse},
      // Numbered 12 like the tax comparison, as the study has always had it.
      {15, "Retraite", "Retraite", 12,
       ImprimeRetraiteTransformationDeClasse},
      {16, "Evolution du contrat d'assurance-vie",
       "Assurance-vie", 14, ImprimeContratAssuranceVieDeClasse, false, -1},
      {17, "Annexe : BNC ou BIC", "Annexe BNC ou BIC", 15,
       ImprimeAnnexeIndividuelleDeClasse, false, 16},
      {18, "Annexe : SELARL ou SARL", "Annexe SELARL ou SARL", 16,
       ImprimeAnnexeSocieteDeClasse, true, 17},
  };
  return plan;
}

const PlanTransformation& PlanApportBnc() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, ImprimeCaracteristiquesDeClasse},
      {5, "Mise en société", "Mise en société", 4,
       ImprimeMiseEnSocieteDeClasse},
      {6, "Compte d'exploitation en BNC/BIC",
       "Compte d'exploitation en BNC/BIC", 5, ImprimeCompteIndividuelDeClasse},
      {7, "Compte d'exploitation en SELARL/SARL",
       "Compte d'exploitation en SELARL/SARL", 6, ImprimeCompteSocieteDeClasse},
      {8, "Comparatif des résultats fiscaux",
       "Comparatif des résultats fiscaux", 7, ImprimeResultatsFiscauxDeClasse},
      {9, "Evolution des trésoreries", "Evolution des trésoreries", 8,
       ImprimeTresoreriesDeClasse},
      {10, "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 9, ImprimeBudgetsDeClasse},
      {11, "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 10, ImprimeComparaisonFiscaliteDeClasse},
      // Retirement and the annex of the practice share number 12, as the
      // study has always had them.
      {12, "Retraite", "Retraite", 12, ImprimeRetraiteTransformationDeClasse},
      {13, "Bilan de l'étude", "Bilan de l'étude", 11, ImprimeBilanDeClasse},
      {14, "Annexe : BNC ou BIC", "Annexe : BNC ou BIC", 12,
       ImprimeAnnexeIndividuelleDeClasse},
      {15, "Annexe : SELARL ou SARL", "Annexe : SELARL ou SARL", 13,
       ImprimeAnnexeSocieteDeClasse},
  };
  return plan;
}

const PlanTransformation& PlanApportBic() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de l'étude",
       "Caractéristiques de l'étude", 3, ImprimeCaracteristiquesDeClasse},
      {5, "Mise en société", "Mise en société", 4,
       ImprimeMiseEnSocieteDeClasse},
      {6, "Compte d'exploitation BIC", "Compte d'exploitation BIC", 5,
       ImprimeCompteIndividuelDeClasse},
      {7, "Compte d'exploitation de la SARL",
       "Compte d'exploitation de la SARL", 6, ImprimeCompteSocieteDeClasse},
      {8, "Comparatif des résultats fiscaux BIC et SARL", "Comparatif des résultats fiscaux", 7,
       ImprimeResultatsFiscauxDeClasse},
      {9, "Evolution des trésoreries",
       "Evolution des trésoreries", 8, ImprimeTresoreriesDeClasse},
      {10, "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 9, ImprimeBudgetsDeClasse},
      {11, "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 10, ImprimeComparaisonFiscaliteDeClasse},
      {12, "Retraite", "Retraite", 12, ImprimeRetraiteTransformationDeClasse},
      {13, "Bilan de l'étude", "Bilan de l'étude", 11, ImprimeBilanDeClasse},
      {14, "Annexe : BIC", "Annexe : BIC", 12, ImprimeAnnexeIndividuelleDeClasse},
      {15, "Annexe : SARL", "Annexe : SARL", 13, ImprimeAnnexeSocieteDeClasse},
  };
  return plan;
}

const PlanTransformation& PlanVenteBic() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, ImprimeCaracteristiquesDeClasse},
      {5, "Constitution de la SARL", "Constitution de la SARL", 4,
       ImprimeConstitutionDeClasse},
      {6, "Tableau d'amortissement", "Tableau d'amortissement", 5,
       ImprimeTableauAmortissementDeClasse},
      {7, "Situation du gérant", "Situation du gérant", 6,
       ImprimeSituationVendeurDeClasse},
      {8, "Compte d'exploitation BIC", "Compte d'exploitation BIC",
       7, ImprimeCompteIndividuelDeClasse},
      {9, "Compte d'exploitation de la SARL",
       "Compte d'exploitation de la SARL", 8, ImprimeCompteSocieteDeClasse},
      {10, "Comparatif des résultats fiscaux BIC et SARL", "Comparatif des résultats fiscaux", 9,
       ImprimeResultatsFiscauxDeClasse},
      {11, "Evolution des trésoreries",
       "Evolution des trésoreries", 10, ImprimeTresoreriesDeClasse},
      {12, "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 11, ImprimeBudgetsDeClasse},
      {13, "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 12, ImprimeComparaisonFiscaliteDeClasse},
      {14, "Bilan de l'étude", "Bilan de l'étude", 13, ImprimeBilanDeClasse},
      {15, "Retraite", "Retraite", 12,
       ImprimeRetraiteTransformationDeClasse},
      {16, "Evolution du contrat d'assurance-vie",
       "Assurance-vie", 14, ImprimeContratAssuranceVieDeClasse, false, -1},
      {17, "Annexe : BIC", "Annexe BIC", 15, ImprimeAnnexeIndividuelleDeClasse,
       false, 16},
      {18, "Annexe : SARL", "Annexe SARL", 16, ImprimeAnnexeSocieteDeClasse, true,
       17},
  };
  return plan;
}

const PlanTransformation& PlanSynthese() {
  static const PlanTransformation plan = {
      {4, "Synthèse des simulations", "Synthèse des simulations", 3,
       ImprimeSyntheseDeClasse},
  };
  return plan;
}

const PlanTransformation& PlanDemembrement() {
  // Field 2 runs the chapter; field 3 only lists it on the divider.
  static const PlanTransformation plan = {
      {2, "Démembrement de propriété", "Démembrement de propriété", 2,
       ImprimeDemembrementDeClasse, false, 0, 3},
  };
  return plan;
}

}  // namespace velmora
