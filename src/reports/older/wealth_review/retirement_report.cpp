#include "reports/older/wealth_review/retirement_report.h"

#include <vector>

#include "foundation/database/current_dossier.h"
#include "foundation/household/client_detail.h"
#include "foundation/text/positions.h"

namespace velmora {

void Timp_retraite::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const TDetailClient* detail = DetailClientCourant.get();
  const std::string client = detail ? detail->CivilitePrenomNom() : "";
  const std::string conjoint = detail ? detail->CivilitePrenomNomConjoint() : "";
  const std::string dossier = CopyFrom(CodeDossierCourant, 1, 8);
  // The partner's chapters, and their divider lines, for the driver's couples.
  const bool couple = CoupleRepond(ConditionCouple::MariePacseStatutN);
  auto personne = [this, dossier](int champ, const std::string& nom, const char* chiffre) {
    ChapitreRapport c = Chapitre(champ, "Retraite estimée de " + nom,
                                 [this, code = dossier + chiffre] { Chapitres.ImprimeRetraiteEstimee(code); });
    c.aDire = [this, code = dossier + chiffre] { return Chapitres.RetraiteEstimeeADire(code); };
    return c;
  };
  std::vector<ChapitreRapport> chapitres = {
      Chapitre(3, "Reconstitution de carrière", [this] { Chapitres.ImprimeReconstitutionCarriere(); }),
      personne(4, client, "1"),
  };
  if (couple) {
    chapitres.push_back(personne(5, conjoint, "2"));
    chapitres.push_back(
        Chapitre(6, "Synthèse des retraites", [this] { Chapitres.ImprimeSyntheseRetraites(); }));
  }
  const bool intercalaire = UnDrapeauOui(drapeaux, 2, 6);
  if (intercalaire) Chapitres.LitAgesRetraite();
  ExecuteChapitresAnciens(drapeaux, chapitres, [intercalaire](const Drapeaux&) { return intercalaire; });
}

}  // namespace velmora
