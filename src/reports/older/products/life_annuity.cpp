#include "reports/older/products/life_annuity.h"

#include "foundation/print_jobs/job_reader.h"
#include "reports/current/products/life_annuity_variants.h"

namespace velmora {

void RapportRenteViagereAncien::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0,
        PrimeUnique() ? "Versement unique - Sortie en rente viagère"
                      : "Versements successifs programmés, sortie en rente viagère",
        {},
        TestDrapeau::Toujours},
       Chapitre(kChamp, "Phase d'épargne", [this] { ImprimePhaseEpargne(); }),
       Chapitre(kChamp + 1, "Evolution de la rente viagère",
                [this] { ImprimeEvolutionRenteViagere(); }),
       Chapitre(kChamp + 2, "Texte de l'article 158.6 du CGI",
                [this] { ImprimeTexteArticle158(); })},
      nullptr);
}

void RapportRenteViagereAncien::ImprimePhaseEpargne() {
  ImprimePhaseEpargneRente(*this, PrimeUnique(), true);
}

void RapportRenteViagereAncien::ImprimeEvolutionRenteViagere() {
  velmora::ImprimeEvolutionRenteViagere(*this, PrimeUnique(), true);
}

void RapportRenteViagereAncien::ImprimeTexteArticle158() {
  ImprimeArticle158Rente(*this, PrimeUnique());
}

}  // namespace velmora
