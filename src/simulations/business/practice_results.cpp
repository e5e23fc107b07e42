#include "simulations/business/practice_results.h"

#include <algorithm>

#include "exchange/tax/income_tax_engine.h"
#include "calc/social/social_ceiling.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/text/dates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/business/social_charges.h"
#include "simulations/business/social_charges_rates.h"

namespace velmora {

double TauxMajorationHorsAGA(int annee) {
  // Phased out by the 2021 finance law.
  if (annee <= 2019) return 0.25;
  if (annee == 2020) return 0.20;
  if (annee == 2021) return 0.15;
  if (annee == 2022) return 0.10;
  return 0;
}

MoteursResultatsEI MoteursResultatsEIStandard() {
  ChargeParametresIR(CopyFrom(DonneDateDuJour(0), 1, 4));
  RazZoneCalcul();
  MoteursResultatsEI m;
  m.ChargesSociales = [](RChargesSociales& r) { return CalculeChargesSociales(r); };
  m.ImpotBrut = [](const std::string& foyer, int annee, double revenuImposable) {
    // A fresh record: the parts are counted from the household each time,
    // and the year's income is assessed in the next year's campaign.
    CalculImpot = RCalculImpot{};
    CalculImpot.RevenuImposable = revenuImposable;
    CalculeImpotBrutIR(foyer, std::to_string(annee + 1));
    return CalculImpot.DroitsSimples;
  };
  m.Taux.CSG = DonneTauxCSGActiviteCourant();
  m.Taux.CSGDeductible = DonneTauxCSGDeductibleActiviteCourant();
  m.Taux.CRDS = DonneTauxCRDSCourant();
  return m;
}

int CalculeResultatsEI(BNC_Entree entree, int annees, std::vector<RResultatAnnuelEI>& lignes,
                       const MoteursResultatsEI& moteurs) {
  const int n = std::clamp(annees, 0, static_cast<int>(lignes.size()));
  if (n == 0) return 0;
  const int debut = ConvertitEnEntier(CopyFrom(entree.DateDebut, 1, 4));
  const std::string foyer = CopyFrom(entree.CodeClient, 1, 8) + "1";
  const TauxActivite& t = moteurs.Taux;
  RChargesSociales& charges = entree.ChargesSociales;
  // CSG and CRDS of the self-employed are assessed on the income with the
  // compulsory contributions added back (from 2025 less the single base's
  // allowance, as the contributions): the year's CSG stands on the same
  // base as its contributions.
  for (int i = 0; i < n; ++i) {
    RResultatAnnuelEI& l = lignes[i];
    l.Annee = static_cast<int16_t>(debut + i);
    if (i >= 1) {
      const RResultatAnnuelEI& p1 = lignes[i - 1];
      charges.RevenuN1.Set(p1.Resultat + p1.CotisationsMadelin);
      charges.RevenuN2.Set(i == 1 ? entree.RevenuAnterieur + lignes[0].CotisationsMadelin
                                  : lignes[i - 2].Resultat + lignes[i - 2].CotisationsMadelin);
    }
    charges.Annee.Set(l.Annee);
    charges.IndicateurSociete.Set("N");
    l.CotisationsSociales = static_cast<float>(moteurs.ChargesSociales(charges));
    l.CotisationsComplementaire =
        static_cast<float>(charges.Retraite.Complementaire.Total.Get());
    const double baseCSG =
        AssietteCSGIndependants(charges, charges.RevenuN2.Get(), l.CotisationsSociales);
    l.CSGDeductible = static_cast<float>(t.CSGDeductible * baseCSG);
    l.TotalCharges = l.ChargesExploitation + l.CotisationsSociales + l.CSGDeductible +
                     l.InteretsEmprunt + l.Amortissements + l.CotisationsMadelin;
    l.Resultat = l.ChiffreAffaires - l.TotalCharges;
    l.Majoration =
        entree.AdherentAGA ? 0.f : static_cast<float>(TauxMajorationHorsAGA(l.Annee) * l.Resultat);
    l.ResultatImposable = l.Resultat + l.Majoration;
    l.CSGNonDeductible = static_cast<float>((t.CSG - t.CSGDeductible + t.CRDS) * baseCSG);
    l.Disponible = l.Resultat + l.Amortissements - l.AssuranceEmprunt - l.CSGNonDeductible -
                   l.RemboursementEmprunt;
    const double autres = i < static_cast<int>(entree.AutresRevenusFoyer.size())
                              ? std::max(0.0, entree.AutresRevenusFoyer[i])
                              : 0.0;
    const double avec = moteurs.ImpotBrut(foyer, l.Annee, autres + l.ResultatImposable);
    const double sans = autres > 0 ? moteurs.ImpotBrut(foyer, l.Annee, autres) : 0.0;
    l.ImpotRevenu = static_cast<float>(avec - sans);
    l.DisponibleNet = l.Disponible - l.ImpotRevenu;
  }
  return n;
}

}  // namespace velmora
