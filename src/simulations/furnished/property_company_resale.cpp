#include "simulations/furnished/property_company_resale.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/disposal/real_estate_surtax.h"
#include "simulations/furnished/property_company_associate.h"
#include "simulations/furnished/property_company_depreciation.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/property_company_tables.h"
#include "simulations/realestate/rental_result.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

bool BoniAuPrelevementLiberatoire = false;

namespace {

constexpr double kTauxForfaitFraisSci = 0.075;
constexpr double kTauxForfaitTravauxSci = 0.15;
constexpr int kAnneesAvantTravauxSci = 5;
constexpr double kTauxImpotPlusValueSci = 0.19;
constexpr float kInflationParDefautSci = 1.5f;  // per cent
constexpr double kPlafondImpotBoniSci = 1000000000.0;

float F(double x) { return static_cast<float>(x); }

double BaseSci() { return static_cast<double>(SimSCI.ValeurTerrain.Get()) + SimSCI.ValeurImmeuble.Get(); }
double FraisReelsSci() {
  return static_cast<double>(SimSCI.FraisAcquisition.Get()) + SimSCI.DroitsEnregistrement.Get();
}

template <class Table>
double ValeurCessionSci(const Table& table, int r, int v) {
  return r >= 0 && r < static_cast<int>(table.size()) ? table[r][v] : 0.0;
}

// The gain of a household: allowances for the holding period, 19 % income
// tax, social levies of the year of the rates, and the surtax.
void CessionParticulierSci(int n, int annee) {
  RSimSCI& s = SimSCI;
  RSimSCIComplement& c = SimSCIComplement;
  const double b0 = BaseSci();
  if (s.TauxInflation.Get() <= 0) s.TauxInflation.Set(kInflationParDefautSci);
  c.TauxAbattementPS.Set(F(AbattementDureePS(n) / 100));
  if (s.MethodePlusValue.Get() == "2") {
    const double erosion = b0 * (ElevePuissance(1 + s.TauxInflation.Get() / 100.0, n, 1) - 1);
    s.ErosionMonetaire.Set(F(erosion));
    s.PlusValueBrute.Set(F(std::max(s.PrixCession.Get() - (b0 + s.ErosionMonetaire.Get()), 0.0)));
    s.TauxAbattementIR.Set(0);
  } else {
    s.FraisForfaitaires.Set(F(kTauxForfaitFraisSci * b0 > FraisReelsSci() ? kTauxForfaitFraisSci * b0 : 0));
    double frais = FraisReelsSci();
    if (c.FraisSaisis == 2)
      frais = c.FraisCession.Get();
    else if (std::nearbyint(s.FraisForfaitaires.Get()) != 0)
      frais = s.FraisForfaitaires.Get();
    if (n < kAnneesAvantTravauxSci)
      s.TravauxForfaitaires.Set(0);
    else if (c.TravauxSaisis != 2)
      s.TravauxForfaitaires.Set(F(kTauxForfaitTravauxSci * b0));
    s.PlusValueBrute.Set(
        F(std::max(s.PrixCession.Get() - (b0 + frais + s.TravauxForfaitaires.Get()), 0.0)));
    s.TauxAbattementIR.Set(F(AbattementDureeIR(n) / 100));
  }
  s.PlusValueImposable.Set(s.PlusValueBrute.Get());
  const double imposable = s.PlusValueImposable.Get();
  s.AbattementIR.Set(F(imposable * s.TauxAbattementIR.Get()));
  const double assietteIR = imposable - s.AbattementIR.Get();
  c.SurtaxePlusValue.Set(F(CalculeTaxePlusValueElevee(assietteIR, annee)));
  s.ImpotPlusValue.Set(F(kTauxImpotPlusValueSci * assietteIR));
  c.AbattementPS.Set(F(imposable * c.TauxAbattementPS.Get()));
  s.PrelevementsPlusValue.Set(
      F(DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::PlusValuesImmobilieres) *
        (imposable - c.AbattementPS.Get())));
  s.ImpositionPlusValue.Set(
      F(static_cast<double>(s.ImpotPlusValue.Get()) + s.PrelevementsPlusValue.Get() + c.SurtaxePlusValue.Get()));
  s.ProduitNetCession.Set(F((static_cast<double>(s.PrixCession.Get()) - s.ImpositionPlusValue.Get() -
                             s.CapitalRestantDu.Get()) * s.TauxDetention.Get()));
}

// The land and the part of the building not depreciated after year n.
double ValeurNetteComptableSci(int n) {
  const RSimSCI& s = SimSCI;
  const int duree = s.DureeAmortissement.Get();
  if (duree < 1) return BaseSci();
  if (s.AmortissementComposants && SimSCIComplement.ModeAmortissement == 2) {
    double amorti = 0;
    for (int y = 1; y <= std::min(n, kAnneesAmortissementsSaisisSCI); ++y)
      amorti += SimSCIComplement.AmortissementsSaisis[y - 1].Get();
    return BaseSci() - amorti;
  }
  return static_cast<double>(s.ValeurTerrain.Get()) +
         static_cast<double>(CalculeAmortissementSCI(1, n + 1, duree,
                                                     s.AmortissementComposants ? s.Composants : nullptr,
                                                     s.DateAcquisition.Get(), s.ValeurImmeuble.Get()));
}

// The company's gain, its tax, and the surplus the client receives.
void CessionSocieteSci(int n, int annee) {
  RSimSCI& s = SimSCI;
  const double h = s.TauxDetention.Get();
  s.ValeurNetteComptable.Set(F(ValeurNetteComptableSci(n)));
  s.PlusValueSociete.Set(F(static_cast<double>(s.PrixCession.Get()) - s.ValeurNetteComptable.Get()));
  const std::string regime = s.TypeAcquisition.Get() == "4" ? "2" : s.RegimeIS.Get();
  // The gain is profit of the sale's year beside the year's own result: one
  // reduced-rate bracket for both, a loss of the year offsetting the gain.
  const std::string anneeCession = FormateEntier(annee, 4);
  const double resultatAnnee = ValeurCessionSci(TabResultatSCIIS, n, 6);
  s.ISPlusValue.Set(F(static_cast<double>(
      CalculeImpotSocietesSCI(regime, anneeCession, static_cast<float>(resultatAnnee + s.PlusValueSociete.Get())) -
      CalculeImpotSocietesSCI(regime, anneeCession, static_cast<float>(std::max(resultatAnnee, 0.0))))));
  s.PrixNetIS.Set(F(static_cast<double>(s.PrixCession.Get()) - s.ISPlusValue.Get()));

  double tresorerie = 0, miseDeFonds = 0, financement = 0;
  for (int p = 1; p <= n; ++p) {
    const double c = ValeurCessionSci(TabTresorerieSCIIS, p, 5);
    // A shortfall the SCI's kept cash covers is already out of that cash:
    // only the rest was put in by the associates.
    if (s.DistributionAnnuelle) {
      if (c < 0) {
        financement += ApportManquantSCIIS(p) * h;
      } else {
        const double d = std::min(c, ValeurCessionSci(TabResultatSCIIS, p, 6) -
                                         ValeurCessionSci(TabResultatSCIIS, p, 7)) * h;
        if (d > 0) financement = std::max(financement - d, 0.0);
      }
    } else {
      miseDeFonds += ApportManquantSCIIS(p);
    }
  }
  if (s.DistributionAnnuelle)
    miseDeFonds = financement;
  else
    tresorerie = ValeurCessionSci(TabTresorerieSCIIS, n, 6);
  miseDeFonds += BaseSci() + FraisReelsSci() - s.MontantEmprunt.Get();
  s.TresorerieAccumulee.Set(F(tresorerie));
  s.MiseDeFonds.Set(F(miseDeFonds));

  const double boni = (static_cast<double>(s.PrixNetIS.Get()) + s.TresorerieAccumulee.Get() -
                       s.MiseDeFonds.Get() - s.CapitalRestantDu.Get()) * h;
  s.BoniLiquidation.Set(F(boni));
  const double b = s.BoniLiquidation.Get();
  double impot = ImpotRevenuDistributionSCI(annee, n + 1, b);
  BoniAuPrelevementLiberatoire = impot >= kPlafondImpotBoniSci;
  if (BoniAuPrelevementLiberatoire) impot = kPlafondImpotBoniSci;
  s.ImpotBoni.Set(F(impot));
  // Investment income: the levies of the year it is paid.
  s.PrelevementsBoni.Set(
      F(DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::BoniLiquidation) * b));
  s.ProduitNetCession.Set(F(b - s.ImpotBoni.Get() - s.PrelevementsBoni.Get() +
                            (static_cast<double>(s.MiseDeFonds.Get()) - s.ApportSE.Get()) * h));
}

}  // namespace

long double CalculeCessionSCI(int annees) {
  RSimSCI& s = SimSCI;
  const int n = std::min(annees, static_cast<int>(s.DureeEtude.Get()));
  const int acquisition = ConvertitEnEntier(CopyFrom(s.DateAcquisition.Get(), 1, 4));
  const int annee = acquisition + n - 1;
  if (SimSCIComplement.PrixSaisi == 2)
    s.PrixCession.Set(SimSCIComplement.PrixCessionSaisi.Get());
  else
    s.PrixCession.Set(F(BaseSci() * ElevePuissance(1 + static_cast<double>(s.TauxRevalorisation.Get()), n, 1)));
  // The loan owed at the close of the year whose book value and cash the
  // sale takes.
  const int mois = annee * 100 + 12;
  s.CapitalRestantDu.Set(0);
  for (const EcheanceSCI& e : TabEcheancesEmprunt1)
    if (e.Mois == mois) {
      s.CapitalRestantDu.Set(e.CapitalRestant);
      break;
    }
  if (s.TypeAcquisition.Get() <= "3")
    CessionParticulierSci(n, annee);
  else
    CessionSocieteSci(n, annee);
  return s.ProduitNetCession.Get();
}

}  // namespace velmora
