#include "simulations/wealth_review/chapter_support.h"

#include "foundation/database/current_dossier.h"
#include "foundation/host/host_bridge.h"
#include "foundation/text/positions.h"

namespace velmora {

bool MenageEnCouple() { return SituationCouple >= 1 && SituationCouple <= 3; }

std::string CodePersonneMenage(const std::string& codeDossier, char personne) {
  return CopyFrom(codeDossier, 1, 8) + personne;
}

std::string CodeFiscalMenage(const std::string& codeDossier) {
  return MenageEnCouple() ? CodePersonneMenage(codeDossier, '3') : CopyFrom(codeDossier, 1, 9);
}

std::string DesignationPartenaire() {
  switch (SituationCouple) {
    case 2:
      return "PARTENAIRE";
    case 3:
      return "CONCUBIN";
    default:
      return "CONJOINT";
  }
}

void ValideTravail(TransactionHF& lot, const std::string& codeImpression) {
  if (lot.Valide()) return;
  EnvoieCommandeWD("ERREUR,Les lignes d'impression de " + codeImpression +
                   " n'ont pas pu être enregistrées : l'impression est incomplète.");
}

}  // namespace velmora
