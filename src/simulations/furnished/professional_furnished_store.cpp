/*
 * Supplies the furnished-letting tax computation with its outside calculations: self-employed
 * contributions, scale rates and a year's income tax. Cotisations() keeps an optional replacement
 * for the first, read each time the set of engines is built.
 */
#include "simulations/furnished/professional_furnished_store.h"

#include "simulations/business/social_charges.h"

namespace velmora {

namespace {

CotisationsLMP& Cotisations() {
  static CotisationsLMP c;
  return c;
}

}  // namespace

void FixeCotisationsLMP(CotisationsLMP cotisations) { Cotisations() = std::move(cotisations); }

double CotisationsIndependantLMP(const RSimLMP& etude, double benefice, int annee) {
  RChargesSociales r{};
  r.CodeDossier.Set(etude.Dossier.Get());
  r.CodeProfession.Set("COMMER");
  r.Annee.Set(static_cast<int16_t>(annee));
  r.DateDebutActivite.Set(etude.DateAcquisition.Get());
  r.IndicateurSociete.Set("N");
  // Both reference years receive the same profit, so the charges reflect a steady income.
  r.RevenuN1.Set(static_cast<float>(benefice));
  r.RevenuN2.Set(static_cast<float>(benefice));
  return CalculeChargesSociales(r);
}

MoteursFiscauxLMP MoteursFiscauxLMPStandard() {
  MoteursFiscauxLMP m;
  m.cotisations = Cotisations() ? Cotisations() : CotisationsLMP(CotisationsIndependantLMP);
  m.tauxBareme = LitTauxBaremeImpot;
  // The engine leaves its result in the global CalculImpot; the lambda returns a copy taken right
  // after the run.
  m.impotAnnee = [](const std::string& dossier, const std::string& campagne,
                    const ImpotAnneeSaisie& saisie) {
    CalculeImpotAnneeSaisie(dossier, campagne, saisie);
    return CalculImpot;
  };
  return m;
}

void CalculeFiscaliteAnnuelleLMP(CalculLMP& calcul, const RSimLMP& etude, int passe) {
  CalculeFiscaliteAnnuelleLMP(calcul, etude, passe, MoteursFiscauxLMPStandard());
}

}  // namespace velmora
