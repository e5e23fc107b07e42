/*
 * Prints the family takeover study: opening pages, divider, then two chapters at fields 4 and 5,
 * each printed only on "O". Both chapters go through Corps.
 */
#include "reports/older/business/takeover_family_report.h"

#include "reports/current/business/takeover_family_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

// Returning the body by value needs its full type, which comes from the current report's include.
CorpsRepriseFam Timp_ReprFam::Corps() {
  return CorpsRepriseFam(*this, *VarianteRepriseDeClasse(classe::Timp_ReprFam));
}

void Timp_ReprFam::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeDebutReprise(drapeaux);
  ImprimeIntercalaire(drapeaux);
  if (drapeaux[4] == "O") {
    NouvellePageSection();
    ImprimeInformationsGenerales();
  }
  if (drapeaux[5] == "O") {
    NouvellePageSection();
    ImprimeReinvestissementCreditVendeur();
  }
}

void Timp_ReprFam::ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
void Timp_ReprFam::ImprimeReinvestissementCreditVendeur() { Corps().ImprimeReinvestissement(); }

}  // namespace velmora
