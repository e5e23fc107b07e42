#include "simulations/wealth_review/ifi_analysis_stored_values.h"

#include "foundation/database/stored_values.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

void ValeursAnalyseIfi(ReleveValeurs& r) {
  r.Simple("montant du bien absent de l'assiette", analyse_ifi::MontantsAbsents,
           analyse_ifi::NombreAbsents, kLimiteMontant, "bien");
  r.Simple("valeur des biens professionnels exonérés", analyse_ifi::ValeurBiensProExoneres);
  r.Simple("I.F.I. actuel", analyse_ifi::IFIActuel);
  r.Simple("I.F.I. avec les biens professionnels", analyse_ifi::IFIAvecBiensPro);
  r.Simple("I.F.I. avec les biens absents", analyse_ifi::IFIAvecBiensAbsents);
}

}  // namespace

void EnregistreValeursAnalyseIfi() {
  EnregistreValeursEtude("ANAISFAN", "d'analyse de l'I.F.I.", ValeursAnalyseIfi);
}

bool AnalyseIfiImprimable(const std::string& dossier) {
  // The chapter reads the record under the household's code for a couple,
  // under the person's otherwise: both are judged.
  const std::string personne = CopyFrom(dossier, 1, 9);
  const std::string menage = CopyFrom(dossier, 1, 8) + "3";
  return AnalyseDossierImprimable(personne, "ANAISFAN") &&
         (menage == personne || AnalyseDossierImprimable(menage, "ANAISFAN"));
}

}  // namespace velmora
