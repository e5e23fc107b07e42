#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

void RapportEtudeLocative::ImprimeImposition() {
  Tsimpression s(this);
  const ChapitreResultat& c = Variante().imposition;
  OuvreChapitreResultat(s, c);
  if (ImprimeTableauResultat(s, c)) ImprimeRemarques(s, c);
  FermeChapitre();
}

}  // namespace velmora
