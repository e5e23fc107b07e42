// A trading business (BIC) contributed to a SARL ("IMPBIC"), its manager
// holding the majority.
#pragma once

#include <utility>

#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/company_annex_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/legal_form_frame.h"

namespace velmora {

class Timp_Bic_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_Bic_V2(A&&... a) : RapportTransformation("Timp_Bic_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCaracteristiques"] = [this] { ImprimeCaracteristiques(); };
    Etude.Methodes["ImprimeMiseEnSociete"] = [this] { ImprimeMiseEnSociete(); };
    Etude.Methodes["ImprimeAnnexeBIC"] = [this] { ImprimeAnnexeBIC(); };
    Etude.Methodes["ImprimeAnnexeSARL"] = [this] { ImprimeAnnexeSARL(); };
  }

  void ImprimeCaracteristiques() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Bic_V2"); }
  void ImprimeMiseEnSociete() { ImprimeMiseEnSocieteDeClasse(*this, "Timp_Bic_V2"); }
  void ImprimeAnnexeBIC() { ImprimeAnnexeIndividuelleDeClasse(*this, "Timp_Bic_V2"); }
  void ImprimeAnnexeSARL() { ImprimeAnnexeSocieteDeClasse(*this, "Timp_Bic_V2"); }
};

}  // namespace velmora
