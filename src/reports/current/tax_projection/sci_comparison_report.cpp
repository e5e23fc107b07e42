#include "reports/current/tax_projection/sci_comparison_report.h"

namespace velmora {

void TImp_Comp_SimSCI_V2::ImprimeChapitres(const std::string& flags) {
  ImprimeComparaisonSCI(*this, flags, ComparaisonSCI, false,
                        [this](const Drapeaux& drapeaux) { ImprimeIntercalaire(drapeaux); });
}

void TImp_Comp_SimSCI_V2::ImprimeIntercalaire(const Drapeaux& drapeaux) {
  DescriptionIntercalaire d;
  d.titreRapport = "Simulation";
  d.titreChapitre = "Comparaison entre deux modes";
  d.element = "INTERCALAIRE+";
  ImprimeIntercalaireCadre(drapeaux, d, SectionsComparaisonSCI(drapeaux));
}

void TImp_Comp_SimSCI_V2::ImprimeTresorerieIndividuelle() {
  ImprimeTresorerieIndividuelleSCI(*this, ComparaisonSCI, false);
}

void TImp_Comp_SimSCI_V2::ImprimeTresorerieSocieteExploitation() {
  ImprimeTresorerieSocieteSCI(*this, ComparaisonSCI, false);
}

}  // namespace velmora
