/*
 * Prints the older SCI acquisition study with the current study's chapters, rerun on the older
 * base.
 */
#include "reports/older/cover_savings/sci_acquisition_report.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "reports/current/tax_projection/sci_acquisition_variants.h"

namespace velmora {

// Shared by the whole program: its type, secondary code and indexation are read when printing
// starts.
EtudeSCIAncienne EtudeSCIAncienneCourante;

void Timp_SimAcquisSCI::ImprimeChapitres(const std::string& flags) {
  EtudeSCIAncienne& e = EtudeSCIAncienneCourante;
  EtudeAcquisitionSCI etude(*this, VarianteAcquisition(true), {e.type, e.codeSecondaire, e.indexation});
  etude.LitTypeEtude();
  std::vector<ChapitreRapport> chapitres;
  // Only the field, section and drawing routine are kept; the rest comes from this report's own
  // Chapitre.
  for (ChapitreRapport& c : etude.Chapitres()) chapitres.push_back(Chapitre(c.champ, c.section, c.imprime));
  ExecuteChapitresAnciens(LitDrapeaux(flags), chapitres, [](const Drapeaux&) {
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
    return true;
  });
}

}  // namespace velmora
