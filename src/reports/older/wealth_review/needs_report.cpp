#include "reports/older/wealth_review/needs_report.h"

#include <vector>

#include "foundation/household/client_detail.h"
#include "foundation/text/positions.h"

namespace velmora {

void Timp_preco::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const TDetailClient* detail = DetailClientCourant.get();
  auto personne = [this](const char* chiffre) {
    return [this, chiffre] {
      ++CompteurSignet;
      Chapitres.ImprimeEtatBesoins(CopyFrom(CodeDossier, 1, 8) + chiffre, CompteurSignet);
    };
  };
  std::vector<ChapitreRapport> chapitres = {
      Chapitre(3, detail ? detail->CivilitePrenomNom() : std::string(), personne("1"))};
  // The partner's line and chapter for a married or civil-partner household.
  if (CoupleRepond(ConditionCouple::MariePacse))
    chapitres.push_back(
        Chapitre(4, detail ? detail->CivilitePrenomNomConjoint() : std::string(), personne("2")));
  CompteurSignet = 1;
  ExecuteChapitresAnciens(drapeaux, chapitres, nullptr);
}

}  // namespace velmora
