#include "reports/older/wealth_review/provident_report.h"

#include <vector>

#include "foundation/household/client_detail.h"
#include "foundation/print_jobs/rows/job_rows.h"
#include "foundation/text/positions.h"

namespace velmora {

void Timp_prevo::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const bool intercalaire = UnDrapeauOui(drapeaux, 2, 4);
  if (intercalaire) {
    const std::string code = CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
    if (!code.empty()) CodeDossier = code;
  }
  const TDetailClient* detail = DetailClientCourant.get();
  auto personne = [this](const char* chiffre) {
    return [this, chiffre] {
      ++CompteurSignet;
      Chapitres.ImprimePrevoyance(CopyFrom(CodeDossier, 1, 8) + chiffre, CompteurSignet);
    };
  };
  std::vector<ChapitreRapport> chapitres = {
      Chapitre(3, "De " + (detail ? detail->CivilitePrenomNom() : std::string()), personne("1"))};
  // The partner's line and chapter for a married or civil-partner household.
  if (CoupleRepond(ConditionCouple::MariePacse))
    chapitres.push_back(Chapitre(
        4, "De " + (detail ? detail->CivilitePrenomNomConjoint() : std::string()), personne("2")));
  CompteurSignet = 1;
  ExecuteChapitresAnciens(drapeaux, chapitres, [intercalaire](const Drapeaux&) { return intercalaire; });
}

}  // namespace velmora
