#include "reports/older/products/capital_exit.h"

#include "foundation/print_jobs/job_reader.h"
#include "reports/current/products/capital_exit_variants.h"

namespace velmora {

void RapportSortieCapitalAncien::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0,
        PrimeUnique() ? "Versement unique sortie en capital"
                      : "Versements successifs programmés sortie en capital",
        {},
        TestDrapeau::Toujours},
       Chapitre(kChamp, "Evolution du compte", [this] { ImprimeEvolutionCompte(); })},
      nullptr);
}

void RapportSortieCapitalAncien::ImprimeEvolutionCompte() {
  ImprimeEvolutionSortieCapital(*this, PrimeUnique(), true);
}

}  // namespace velmora
