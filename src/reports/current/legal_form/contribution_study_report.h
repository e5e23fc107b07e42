// The practice moved into a company by contribution ("IMPSELARL2"): the
// practice is contributed to the SELARL or SARL instead of being sold.
#pragma once

#include <utility>

#include "reports/current/legal_form/characteristics_report.h"
#include "reports/current/legal_form/contribution_report.h"
#include "reports/current/legal_form/legal_form_frame.h"
#include "reports/current/legal_form/operating_accounts_report.h"
#include "reports/current/legal_form/tax_results_report.h"

namespace velmora {

class Timp_Sel2_V2 : public RapportTransformation {
 public:
  template <class... A>
  Timp_Sel2_V2(A&&... a) : RapportTransformation("Timp_Sel2_V2", std::forward<A>(a)...) {
    Etude.Methodes["ImprimeCession"] = [this] { ImprimeCession(); };
    Etude.Methodes["ImprimeMiseEnSociete"] = [this] { ImprimeMiseEnSociete(); };
    Etude.Methodes["ImprimeCompteExploitationIndividuel"] = [this] { ImprimeCompteExploitationIndividuel(); };
    Etude.Methodes["ImprimeCompteExploitationSociete"] = [this] { ImprimeCompteExploitationSociete(); };
    Etude.Methodes["ImprimeResultatsFiscaux"] = [this] { ImprimeResultatsFiscaux(); };
  }

  void ImprimeCession() { ImprimeCaracteristiquesDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeMiseEnSociete() { ImprimeMiseEnSocieteDeClasse(*this, "Timp_Sel2_V2"); }
  void ImprimeCompteExploitationIndividuel() { ImprimeCompteIndividuelDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
  void ImprimeCompteExploitationSociete() { ImprimeCompteSocieteDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
  void ImprimeResultatsFiscaux() { ImprimeResultatsFiscauxDeClasse(*this, "Timp_Sel2_V2", Etude.NombreAnnees); }
};

}  // namespace velmora
