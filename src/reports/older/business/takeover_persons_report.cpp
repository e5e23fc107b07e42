/*
 * Prints the older study of a takeover by natural persons: the flags are split once, the opening
 * and divider come first, then the chapters whose field is exactly "O". Drawing goes to a
 * CorpsReprisePP built for each call.
 */
#include "reports/older/business/takeover_persons_report.h"

#include "reports/current/business/takeover_persons_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

CorpsReprisePP Timp_ReprPP::Corps() {
  return CorpsReprisePP(*this, *VarianteRepriseDeClasse(classe::Timp_ReprPP), PrelevementLiberatoire);
}

void Timp_ReprPP::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeDebutReprise(drapeaux);
  ImprimeIntercalaire(drapeaux);
  if (drapeaux[4] == "O") {
    NouvellePageSection();
    ImprimeInformationsGenerales();
  }
  for (const PageAcquereur& p : PagesAcquereurs(EmpruntAcquereur)) {
    // Each page carries its own field number, so skipping one leaves the fields of later pages
    // unchanged.
    if (drapeaux[static_cast<size_t>(p.champ)] != "O") continue;
    NouvellePageSection();
    if (p.amortissement)
      ImprimeAmortissementFiche(p.acquereur);
    else
      ImprimeFicheIndividuelle(p.acquereur);
  }
}

void Timp_ReprPP::ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
void Timp_ReprPP::ImprimeFicheIndividuelle(int n) { Corps().ImprimeFiche(n); }
void Timp_ReprPP::ImprimeAmortissementFiche(int n) { Corps().ImprimeTableauAmortissement(n); }

}  // namespace velmora
