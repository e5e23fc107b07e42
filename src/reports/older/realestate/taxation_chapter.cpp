// The taxation chapter of the older real-estate studies: the household's tax
// without and with the investment, year by year.
#include "reports/older/realestate/realestate_study.h"

namespace velmora {

void EtudeImmobiliereAncienne::ImprimeImposition() {
  Tsimpression s(this);
  const ChapitreResultatAncien c = ChapitresEtudeDeClasse(NomClasse()).imposition;
  OuvreChapitreResultat(s, c);
  if (ImprimeTableauResultat(s, c, false, false)) ImprimeRemarquesResultat(s, c);
  FermeChapitre();
}

}  // namespace velmora
