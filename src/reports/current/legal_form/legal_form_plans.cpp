// The chapter plans of the change-of-legal-form studies: for each chapter its
// option field, its divider line, its title, its outline entry, the chapter
// method of each layout and its page. Twins of the two layouts share a plan.
#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

const PlanTransformation& PlanVenteBnc() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de l'étude;", "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, "ImprimeCession", "ImprimeCaracteristiques"},
      {5, "Constitution de la société;", "Constitution de la société",
       "Constitution de la société", 4, "ImprimeConstitution", "ImprimeConstitution"},
      {6, "Tableau d'amortissement;", "Tableau d'amortissement", "Tableau d'amortissement", 5,
       "ImprimeTableauAmortissement", "ImprimeTableauAmortissement"},
      {7, "Situation du vendeur;", "Situation du vendeur", "Situation du vendeur", 6,
       "ImprimeSituationVendeur", "ImprimeSituationGerant"},
      {8, "Compte d'exploitation en BNC/BIC;", "Compte d'exploitation BNC/BIC",
       "Compte d'exploitation BNC/BIC", 7, "ImprimeCompteExploitationIndividuel",
       "ImprimeCompteIndividuel"},
      {9, "Compte d'exploitation en SELARL/SARL;", "Compte d'exploitation SELARL/SARL",
       "Compte d'exploitation SELARL/SARL", 8, "ImprimeCompteExploitationSociete",
       "ImprimeCompteSociete"},
      {10, "Comparatif des résultats fiscaux;", "Comparatif des résultats fiscaux",
       "Comparatif des résultats fiscaux", 9, "ImprimeResultatsFiscaux", "ImprimeResultatsFiscaux"},
      {11, "Evolution des trésoreries;", "Evolution des trésoreries", "Evolution des trésoreries",
       10, "ImprimeTresoreries", "ImprimeTresoreries"},
      {12, "Budgets disponibles respectifs;", "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 11, "ImprimeBudgets", "ImprimeBudgets"},
      {13, "Comparaison de la fiscalité;", "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 12, "ImprimeComparaisonFiscalite",
       "ImprimeComparaisonFiscalite"},
      {14, "Bilan de l'étude;", "Bilan de l'étude", "Bilan de l'étude", 13, "ImprimeBilan",
       "ImprimeBilan"},
      // Numbered 12 like the tax comparison, as the study has always had it.
      {15, "Retraite à estimée;", "Retraite", "Retraite", 12, "ImprimeRetraite", "ImprimeRetraite"},
      {16, "Evolution du contrat d'assurance-vie;", "Evolution du contrat d'assurance-vie",
       "Assurance-vie", 14, "ImprimeContratAssuranceVie", "ImprimeAssuranceVie", false, -1},
      {17, "Annexes BNC ou BIC;", "Annexe : BNC ou BIC", "Annexe BNC ou BIC", 15,
       "ImprimeAnnexeIndividuelle", "ImprimeAnnexeIndividuelle", false, 16},
      {18, "Annexes SELARL ou SARL;", "Annexe : SELARL ou SARL", "Annexe SELARL ou SARL", 16,
       "ImprimeAnnexeSociete", "ImprimeAnnexeSociete", true, 17},
  };
  return plan;
}

const PlanTransformation& PlanApportBnc() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de l'étude;", "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, "ImprimeCession", "ImprimeCaracteristiques"},
      {5, "Mise en société;", "Mise en société", "Mise en société", 4, "ImprimeMiseEnSociete",
       "ImprimeMiseEnSociete"},
      {6, "Compte d'exploitation en BNC/BIC;", "Compte d'exploitation en BNC/BIC",
       "Compte d'exploitation en BNC/BIC", 5, "ImprimeCompteExploitationIndividuel",
       "ImprimeCompteIndividuel"},
      {7, "Compte d'exploitation en SELARL/SARL;", "Compte d'exploitation en SELARL/SARL",
       "Compte d'exploitation en SELARL/SARL", 6, "ImprimeCompteExploitationSociete",
       "ImprimeCompteSociete"},
      {8, "Comparatif des résultats fiscaux;", "Comparatif des résultats fiscaux",
       "Comparatif des résultats fiscaux", 7, "ImprimeResultatsFiscaux", "ImprimeResultatsFiscaux"},
      {9, "Evolution des trésoreries;", "Evolution des trésoreries", "Evolution des trésoreries", 8,
       "ImprimeTresoreries", "ImprimeTresoreries"},
      {10, "Budgets disponibles respectifs;", "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 9, "ImprimeBudgets", "ImprimeBudgets"},
      {11, "Comparaison de la fiscalité;", "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 10, "ImprimeComparaisonFiscalite",
       "ImprimeComparaisonFiscalite"},
      // Retirement and the annex of the practice share number 12, as the
      // study has always had them.
      {12, "Retraite;", "Retraite", "Retraite", 12, "ImprimeRetraite", "ImprimeRetraite"},
      {13, "Bilan de l'étude;", "Bilan de l'étude", "Bilan de l'étude", 11, "ImprimeBilan",
       "ImprimeBilan"},
      {14, "Annexes BNC ou BIC;", "Annexe : BNC ou BIC", "Annexe : BNC ou BIC", 12,
       "ImprimeAnnexeIndividuelle", "ImprimeAnnexeIndividuelle"},
      {15, "Annexes SELARL ou SARL;", "Annexe : SELARL ou SARL", "Annexe : SELARL ou SARL", 13,
       "ImprimeAnnexeSociete", "ImprimeAnnexeSociete"},
  };
  return plan;
}

const PlanTransformation& PlanApportBic() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de l'étude;", "Caractéristiques de l'étude",
       "Caractéristiques de la cession", 3, "ImprimeCaracteristiques", "ImprimeCaracteristiques"},
      {5, "Mise en société;", "Mise en société", "Mise en société", 4, "ImprimeMiseEnSociete",
       "ImprimeMiseEnSociete"},
      {6, "Compte d'exploitation BIC;", "Compte d'exploitation BIC", "Compte d'exploitation BIC", 5,
       "ImprimeCompteExploitationBIC", "ImprimeCompteIndividuel"},
      {7, "Compte d'exploitation de la SARL;", "Compte d'exploitation de la SARL",
       "Compte d'exploitation de la SARL", 6, "ImprimeCompteExploitationSARL",
       "ImprimeCompteSociete"},
      {8, "Comparatif des résultats fiscaux en BIC et SARL;",
       "Comparatif des résultats fiscaux BIC et SARL", "Comparatif des résultats fiscaux", 7,
       "ImprimeComparatifResultats", "ImprimeResultatsFiscaux"},
      {9, "Evolution des trésoreries BIC et SARL;", "Evolution des trésoreries",
       "Evolution des trésoreries", 8, "ImprimeEvolutionTresoreries", "ImprimeTresoreries"},
      {10, "Budgets disponibles respectifs;", "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 9, "ImprimeBudgetsDisponibles", "ImprimeBudgets"},
      {11, "Comparaison de la fiscalité;", "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 10, "ImprimeComparaisonFiscalite",
       "ImprimeComparaisonFiscalite"},
      {12, "Retraite;", "Retraite", "Retraite", 12, "ImprimeRetraite", "ImprimeRetraite"},
      {13, "Bilan de l'étude;", "Bilan de l'étude", "Bilan de l'étude", 11, "ImprimeBilanEtude",
       "ImprimeBilan"},
      {14, "Annexes BIC;", "Annexe : BIC", "Annexe : BIC", 12, "ImprimeAnnexeBIC",
       "ImprimeAnnexeIndividuelle"},
      {15, "Annexes SARL;", "Annexe : SARL", "Annexe : SARL", 13, "ImprimeAnnexeSARL",
       "ImprimeAnnexeSociete"},
  };
  return plan;
}

const PlanTransformation& PlanVenteBic() {
  static const PlanTransformation plan = {
      {4, "Caractéristiques de l'étude;", "Caractéristiques de la cession",
       "Caractéristiques de la cession", 3, "ImprimeCaracteristiques", "ImprimeCaracteristiques"},
      {5, "Constitution de la SARL;", "Constitution de la SARL", "Constitution de la SARL", 4,
       "ImprimeConstitution", "ImprimeConstitution"},
      {6, "Tableau d'amortissement;", "Tableau d'amortissement", "Tableau d'amortissement", 5,
       "ImprimeTableauAmortissement", "ImprimeTableauAmortissement"},
      {7, "Situation du gérant;", "Situation du gérant", "Situation du gérant", 6,
       "ImprimeSituationGerant", "ImprimeSituationGerant"},
      {8, "Compte d'exploitation en BIC;", "Compte d'exploitation BIC", "Compte d'exploitation BIC",
       7, "ImprimeCompteExploitationBIC", "ImprimeCompteIndividuel"},
      {9, "Compte d'exploitation de la SARL;", "Compte d'exploitation de la SARL",
       "Compte d'exploitation de la SARL", 8, "ImprimeCompteExploitationSARL",
       "ImprimeCompteSociete"},
      {10, "Comparatif des résultats fiscaux en BIC et SARL;",
       "Comparatif des résultats fiscaux BIC et SARL", "Comparatif des résultats fiscaux", 9,
       "ImprimeComparatifResultats", "ImprimeResultatsFiscaux"},
      {11, "Evolution des trésoreries en BIC et SARL;", "Evolution des trésoreries",
       "Evolution des trésoreries", 10, "ImprimeEvolutionTresoreries", "ImprimeTresoreries"},
      {12, "Budgets disponibles respectifs;", "Budgets disponibles respectifs",
       "Budgets disponibles respectifs", 11, "ImprimeBudgetsDisponibles", "ImprimeBudgets"},
      {13, "Comparaison de la fiscalité;", "Comparaison de la fiscalité",
       "Comparaison de la fiscalité", 12, "ImprimeComparaisonFiscalite",
       "ImprimeComparaisonFiscalite"},
      {14, "Bilan de l'étude;", "Bilan de l'étude", "Bilan de l'étude", 13, "ImprimeBilanEtude",
       "ImprimeBilan"},
      {15, "Retraite à estimée;", "Retraite", "Retraite", 12, "ImprimeRetraite", "ImprimeRetraite"},
      {16, "Evolution du contrat d'assurance-vie;", "Evolution du contrat d'assurance-vie",
       "Assurance-vie", 14, "ImprimeEvolutionAssuranceVie", "ImprimeAssuranceVie", false, -1},
      {17, "Annexes BIC;", "Annexe : BIC", "Annexe BIC", 15, "ImprimeAnnexeBIC",
       "ImprimeAnnexeIndividuelle", false, 16},
      {18, "Annexes SARL;", "Annexe : SARL", "Annexe SARL", 16, "ImprimeAnnexeSARL",
       "ImprimeAnnexeSociete", true, 17},
  };
  return plan;
}

const PlanTransformation& PlanSynthese() {
  static const PlanTransformation plan = {
      {4, "Synthèse;", "Synthèse des simulations", "Synthèse des simulations", 3, "ImprimeSynthese",
       "ImprimeSynthese"},
  };
  return plan;
}

const PlanTransformation& PlanDemembrement() {
  // Field 2 runs the chapter; field 3 only lists it on the divider.
  static const PlanTransformation plan = {
      {2, "Démembrement de propriété;", "Démembrement de propriété", "Démembrement de propriété", 2,
       "ImprimeDemembrement", "", false, 0, 3},
  };
  return plan;
}

}  // namespace velmora
