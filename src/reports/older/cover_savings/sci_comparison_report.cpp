#include "reports/older/cover_savings/sci_comparison_report.h"

namespace velmora {

void TImp_Comp_SimSCI::ImprimeChapitres(const std::string& flags) {
  ImprimeComparaisonSCI(*this, flags, ComparaisonSCI, true,
                        [this](const Drapeaux& drapeaux) { ImprimeIntercalaire(drapeaux); });
}

void TImp_Comp_SimSCI::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  ImprimeIntercalaireCadre(drapeaux, Intercalaire(), SectionsComparaisonSCI(drapeaux));
}

void TImp_Comp_SimSCI::ImprimeTresorerieIndividuelle() {
  ImprimeTresorerieIndividuelleSCI(*this, ComparaisonSCI, true);
}

void TImp_Comp_SimSCI::ImprimeTresorerieSociete() { ImprimeTresorerieSocieteSCI(*this, ComparaisonSCI, true); }

}  // namespace velmora
