#include "simulations/tax_ceiling/tax_ceiling_stored_values.h"

#include <cstddef>
#include <string>

#include "foundation/database/stored_values.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {
namespace {

void ValeursPlafonnement(ReleveValeurs& r) {
  r.Simple("revenu net global imposable", offsetof(RSimPNF, RNGI));
  const struct {
    const char* champ;
    size_t offset;
  } reductions[] = {
      {"réduction déclarée", offsetof(EntreeAnnuellePNF, ReductionDeclaree)},
      {"réduction déclarée hors outre-mer", offsetof(EntreeAnnuellePNF, ReductionDeclareeHorsOM)},
      {"réduction déclarée outre-mer", offsetof(EntreeAnnuellePNF, ReductionDeclareeOM)},
  };
  for (int i = 0; i < kAnneesPNF; ++i)
    for (const auto& d : reductions)
      r.Simple(std::string(d.champ) + " (année " + std::to_string(i + 1) + ")",
               offsetof(RSimPNF, Annees) + sizeof(EntreeAnnuellePNF) * static_cast<size_t>(i) + d.offset);
}

}  // namespace

void EnregistreValeursPlafonnement() {
  EnregistreValeursEtude("SIMULPNF", "de plafonnement des niches", ValeursPlafonnement);
  EnregistreValeursImpression("IMPSIMPNF", "SIMULPNF");
}

}  // namespace velmora
