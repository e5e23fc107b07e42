#include "reports/current/tax_projection/sci_synthesis_report.h"

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/conversions.h"
#include "reports/common/block_tables.h"
#include "reports/current/tax_projection/sci_synthesis_variants.h"

namespace velmora {

void TImp_Synth_SimSCI_V2::ImprimeChapitres(const std::string& flags) {
  for (const LigneTravail& l : LignesTravail(CleInterfa, "IWNUMCLI"))
    if (l.numero1 == 0 && l.numero2 == 0) {
      HLitRecherche("CLIENT", "CODCLI",
                    Gauche(DecoupeCellulesBloc(SupprimeBlancs(SupprimeEspaces(l.texte), 3), ",", kCellulesBloc)[0], 9));
      break;
    }
  NombreSimulations = NombreSimulationsSCI(CleInterfa);
  const Drapeaux drapeaux = LitDrapeaux(flags);
  ChapitreRapport synthese{kOptionPremierDrapeau + 1, "Synthèse des simulations SCI", [this] { ImprimeSynthese(); }};
  synthese.nouvellePage = [this] {
    Tsimpression s(this);
    s.SautPage(false, true, 10, 15);
  };
  DescriptionIntercalaire d;
  d.titreRapport = "Simulation SCI";
  d.titreChapitre = " SIMULATION SCI ";
  ExecuteChapitres(drapeaux, d, {synthese}, [](const Drapeaux&) {
    HLitRecherche("CLIENT", "CODCLI", CodeDossierCourant);
    return true;
  });
}

void TImp_Synth_SimSCI_V2::ImprimeSynthese() { ImprimeSyntheseSCI(*this, NombreSimulations, false); }

}  // namespace velmora
