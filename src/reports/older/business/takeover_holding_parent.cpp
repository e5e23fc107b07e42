/*
 * Prints the older parent-subsidiary takeover study by handing each chapter to a CorpsHolding
 * built for that one call, so nothing kept in the body itself carries over to the next chapter.
 */
#include "reports/older/business/takeover_holding_parent.h"

#include "reports/current/business/holding_integration_report.h"
#include "reports/older/business/takeover_holding_integration.h"
#include "wizard/report_class_list.h"

namespace velmora {

CorpsHolding Timp_ReprH2::Corps() {
  // Both lookups must find a row for this class, since their results are dereferenced here.
  return CorpsHolding(*this, kVarianteMereFille, *VarianteRepriseDeClasse(classe::Timp_ReprH2),
                      *VarianteRepriseHoldingDeClasse(classe::Timp_ReprH2), OptionEtude, AvecSoulte,
                      SansMezzanine);
}

void Timp_ReprH2::ImprimeEtude(const std::string& flags) {
  // Position picks the field: the first closure answers to field 3, the third to field 5.
  ImprimeChapitresHoldingAncien(*this, flags,
                                {[this] { ImprimeInformationsGenerales(); },
                                 [this] { ImprimeCompteResultat(); },
                                 [this] { ImprimeTresorerieHolding(); }});
}

void Timp_ReprH2::ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
void Timp_ReprH2::ImprimeCompteResultat() { Corps().ImprimeCompteResultatMereFille(); }
void Timp_ReprH2::ImprimeTresorerieHolding() { Corps().ImprimeTresorerieHolding(); }

}  // namespace velmora
