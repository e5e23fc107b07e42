#include "reports/current/tax_projection/sci_report.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"

namespace velmora {

void Timp_SimAcquisSCI_V2::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  EtudeAcquisitionSCI etude(*this, VarianteAcquisition(false),
                            {TypeSimulationSCI, CodeSecondaireSCI, IndexationValeurLocativeSCI});
  etude.LitTypeEtude();
  DescriptionIntercalaire d;
  d.titreRapport = "Simulation SCI";
  d.titreChapitre = " SIMULATION SCI ";
  d.libelleSignet = "Entête de chapitre...";
  ExecuteChapitres(drapeaux, d, etude.Chapitres(), [](const Drapeaux&) {
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
    return true;
  });
}

}  // namespace velmora
