/*
 * Holds a chapter driver for holding takeovers and the study that uses it. The study passes its
 * chapters as callbacks, and the driver reads the flags, prints the opening, then runs those asked
 * for.
 */
#include "reports/older/business/takeover_holding_integration.h"

#include "reports/current/business/holding_integration_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

// A callback's position fixes its field: index 0 answers to field 3, index 3 to field 6. Inserting
// one shifts the field of all that follow, and the flags must reach field 2 + the number of
// chapters.
void ImprimeChapitresHoldingAncien(RapportAffairesAncien& r, const std::string& flags,
                                   const std::vector<std::function<void()>>& chapitres) {
  const RapportAffairesAncien::Drapeaux drapeaux = r.DebutEtude(flags);
  r.ImprimeDebutReprise(drapeaux);
  for (size_t i = 0; i < chapitres.size(); ++i) {
    if (drapeaux[3 + i] != "O") continue;
    r.NouvellePageSection();
    chapitres[i]();
  }
}

// Built anew for each chapter, from the options as they stand at that moment.
CorpsHolding Timp_ReprH1::Corps() {
  return CorpsHolding(*this, kVarianteIntegration, *VarianteRepriseDeClasse(classe::Timp_ReprH1),
                      *VarianteRepriseHoldingDeClasse(classe::Timp_ReprH1), OptionEtude, AvecSoulte,
                      SansMezzanine);
}

void Timp_ReprH1::ImprimeEtude(const std::string& flags) {
  ImprimeChapitresHoldingAncien(*this, flags,
                                {[this] { ImprimeInformationsGenerales(); },
                                 [this] { ImprimeParametrageInvestissement(); },
                                 [this] { ImprimeCompteResultat(); },
                                 [this] { ImprimeRentabilite(); }});
}

void Timp_ReprH1::ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
void Timp_ReprH1::ImprimeParametrageInvestissement() { Corps().ImprimeParametrageInvestissement(); }
void Timp_ReprH1::ImprimeCompteResultat() { Corps().ImprimeCompteResultatIntegration(); }
void Timp_ReprH1::ImprimeRentabilite() { Corps().ImprimeRentabilite(); }

}  // namespace velmora
