/*
 * Opens the life insurance comparison as section 7 with a bottom limit of 230, then leaves its
 * body to a shared function driven by the variant.
 */
#include <string>

#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {

void CorpsEtudeBIC::ImprimeComparatif() {
  Tsimpression s(&r_);
  OuvreChapitreEtude(s, "SIMULATION LOUEUR EN MEUBLE ; Comparatif avec l'assurance-vie ;DIVUVA",
                     "Comparatif avec l'assurance-vie;", 7, 230);
  ImprimeCorpsComparatifEtude(r_, s, v_.comparatif());
}

void Timp_SimnBIC_V2::ImprimeComparatifAssuranceVie() { Corps().ImprimeComparatif(); }

}  // namespace velmora
