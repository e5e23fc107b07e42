// The practice moved into a company by contribution ("IMPSELARL2"): the
// practice is contributed to the SELARL or SARL instead of being sold.
#pragma once

#include <utility>

#include "reports/current/legal_form/budgets_report.h"
#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/retirement_report.h"
#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/current/legal_form/treasuries_report.h"
#include "reports/current/legal_form/assessment_report.h"
#include "reports/current/legal_form/tax_comparison_report.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/tax_results_report.h"

namespace velmora {

class Timp_Sel2_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_Sel2_V2(A&&... a) : RapportTransformation("Timp_Sel2_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCession"] = [this] { ImprimeCession(); };
    Etude.Methodes["ImprimeMiseEnSociete"] = [this] { ImprimeMiseEnSociete(); };
    Etude.Methodes["ImprimeRetraite"] = [this] { ImprimeRetraite(); };
    Etude.Methodes["ImprimeTresoreries"] = [this] { ImprimeTresoreries(); };
    Etude.Methodes["ImprimeBudgets"] = [this] { ImprimeBudgets(); };
    Etude.Methodes["ImprimeComparaisonFiscalite"] = [this] { ImprimeComparaisonFiscalite(); };
    Etude.Methodes["ImprimeBilan"] = [this] { ImprimeBilan(); };
    Etude.Methodes["ImprimeAnnexeIndividuelle"] = [this] { ImprimeAnnexeIndividuelle(); };
    Etude.Methodes["ImprimeAnnexeSociete"] = [this] { ImprimeAnnexeSociete(); };
    Etude.Methodes["ImprimeCompteExploitationIndividuel"] = [this] { ImprimeCompteExploitationIndividuel(); };
    Etude.Methodes["ImprimeCompteExploitationSociete"] = [this] { ImprimeCompteExploitationSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCession() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeMiseEnSociete() { ImprimeMiseEnSocieteDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeRetraite() { ImprimeRetraiteTransformationDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeTresoreries() {
    ImprimeTresoreriesDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees);
  }
  void ImprimeBudgets() { ImprimeBudgetsDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
  void ImprimeComparaisonFiscalite() {
    ImprimeComparaisonFiscaliteDeClasse(*this, "Timp_Sel2_V2");
  }
  void ImprimeBilan() { ImprimeBilanDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeAnnexeIndividuelle() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeAnnexeSociete() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeCompteExploitationIndividuel() { ImprimeCompteIndividuelDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
  void ImprimeCompteExploitationSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() { ImprimeResultatsFiscauxDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
};

}  // namespace velmora
