#include "reports/current/realestate/rental_study_report.h"

namespace velmora {

void RapportEtudeLocative::ImprimeComparatifAssuranceVie() {
  ImprimeComparatifVersementsLibres(Variante().comparatif, NumeroSection, Variante().bilan.positionSaut);
}

}  // namespace velmora
