#include "reports/older/products/whole_life_variants.h"

#include "foundation/print_jobs/job_reader.h"

namespace velmora {

void RapportVieEntiereAncien::ImprimeChapitres(const std::string& flags) {
  constexpr int kChampChapitre = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0, SectionEtude(), {}, TestDrapeau::Toujours},
       Chapitre(kChampChapitre, "Evolution du compte", [this] { ImprimeChapitre(ChapitreEtude()); })},
      nullptr);
}

}  // namespace velmora
