// A trading business (BIC) sold to a SARL ("IMPBICV").
#pragma once

#include <utility>

#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/company_setup_report.h"
#include "reports/current/legal_form/life_insurance_contract_report.h"
#include "reports/current/legal_form/loan_schedule_report.h"
#include "reports/current/legal_form/seller_situation_report.h"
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
    Etude.Methodes["ImprimeAnnexeBIC"] = [this] { ImprimeAnnexeBIC(); };
    Etude.Methodes["ImprimeAnnexeSARL"] = [this] { ImprimeAnnexeSARL(); };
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
  void ImprimeAnnexeBIC() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_BicV_V2"); }
  void ImprimeAnnexeSARL() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_BicV_V2"); }
};

}  // namespace velmora
