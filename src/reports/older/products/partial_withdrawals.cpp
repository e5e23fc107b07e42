#include "reports/older/products/partial_withdrawals.h"

#include "foundation/print_jobs/job_reader.h"
#include "foundation/text/wording.h"
#include "reports/current/products/partial_withdrawals_variants.h"

namespace velmora {

void RapportRetraitsPartielsAncien::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  const bool pu = PrimeUnique();
  // The periodic study names the short currency word, the single premium
  // the long one.
  const std::string devise = DonneLibelleDevise(pu);
  std::vector<ChapitreRapport> chapitres = {
      {0,
       pu ? "Versement unique - Sortie en retraits partiels"
          : "Versements successifs programmés, sortie en retraits partiels",
       {},
       TestDrapeau::Toujours},
      Chapitre(kChamp, "Phase de capitalisation", [this] { ImprimePhaseCapitalisation(); }),
      Chapitre(kChamp + 1, "Phase de retrait (" + devise + " courants)",
               [this] { ImprimePhaseRetraitCourants(); }),
      Chapitre(kChamp + 2, "Phase de retrait (" + devise + " constants)",
               [this] { ImprimePhaseRetraitConstants(); })};
  if (pu)
    chapitres.push_back(Chapitre(kChamp + 3, "Texte de l'article 757 B du CGI", [this] {
      static_cast<Timp_RetPartPU*>(this)->ImprimeTexteArticle757B();
    }));
  ExecuteChapitresAnciens(LitDrapeaux(flags), chapitres, nullptr);
}

void RapportRetraitsPartielsAncien::ImprimePhaseCapitalisation() {
  ImprimePhaseCapitalisationRetraits(*this, PrimeUnique(), true);
}

void RapportRetraitsPartielsAncien::ImprimePhaseRetraitCourants() {
  ImprimeRetraitsPartiels(*this, PrimeUnique(), true, true);
}

void RapportRetraitsPartielsAncien::ImprimePhaseRetraitConstants() {
  ImprimeRetraitsPartiels(*this, PrimeUnique(), false, true);
}

void Timp_RetPartPU::ImprimeTexteArticle757B() { ImprimeArticle757BRetraits(*this, true); }

}  // namespace velmora
