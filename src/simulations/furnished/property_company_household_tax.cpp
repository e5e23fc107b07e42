#include "simulations/furnished/property_company_household_tax.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "exchange/outside/box_codes.h"
#include "exchange/outside/call_layer.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/work_areas.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/realestate/rental_result.h"

namespace velmora {

TableFoyerSCI<12> TabFluxFonciers;
TableFoyerSCI<14> TabImpotsAnnuels;

namespace {

// A yearly array of the study, 0 beyond its 35 years.
double AnneeFoyerSci(const ReelSimple (&tableau)[kAnneesTableauxSCI], int v) {
  return v >= 1 && v <= kAnneesTableauxSCI ? tableau[v - 1].Get() : 0.0;
}

// The land income of a pass after the year's split: what stays once the
// deficits carried and set against the global income are taken, earlier
// deficits then used against a positive remainder.
double NetFoncierSci(const std::array<double, 13>& ligne, int premier) {
  const double e = ligne[premier], f = ligne[premier + 1], g = ligne[premier + 2],
               i = ligne[premier + 3];
  double x = std::max(e - f, 0.0) - g;
  if (x > 0) x = std::max(x - i, 0.0);
  return x;
}

// The household's tax on a taxable income by the engine, for the campaign
// that taxes the incomes of a calendar year.
void ImpotMoteurSci(int anneeCivile, double revenu, float parts, double reductions,
                    double prelevements) {
  ReinitialiseCalculImpot();
  CalculImpot.RevenuImposable = revenu;
  CalculImpot.Reductions = reductions;
  CalculImpot.NombreParts = parts;
  CalculImpot.PartCSG = prelevements;
  const std::string client = SimSCI.Dossier.Get();
  const std::string campagne = AnneeFiscaleDesRevenus(anneeCivile);
  CalculeImpotBrutIR(client, campagne);
  CalculeImpotNetIR(client, campagne);
}

}  // namespace

void EffaceTablesFoyerSCI() {
  for (auto& l : TabFluxFonciers) l.fill(0);
  for (auto& l : TabImpotsAnnuels) l.fill(0);
}

void CalculeImpotFoncierSCI(int passe) {
  DeficitsParAge foncier{};
  for (int k = 1; k <= 10; ++k) foncier[k] = SimSCI.DeficitsAnterieurs[k - 1].Get();
  std::array<float, 7> globaux{};
  const int n = std::min(NombreAnneesEtudeSCI(), kLignesTablesFoyerSCI);
  std::vector<double> csgDeductible(n + 2, 0.0);
  RazZoneCalcul();

  const std::string methode = SimSCI.ModeFiscalite.Get();
  const bool sansPrelevements = SimSCIComplement.SansPrelevementsSociaux == 1;
  const int premier = passe == 0 ? 1 : 5;
  for (int v = 1; v <= n; ++v) {
    const int annee = AnneeCivileEtudeSCI(v);
    // The ceiling of the campaign that taxes the year's incomes.
    const double plafond = PlafondsDeficitFoncier(annee).Ordinaire;
    for (int16_t c : {DR_4BA, DR_4BB, DR_4BC, DR_4BD, DR_4BE}) AffecteCaseEntreeOvd(c, 0);

    ColonnesFoncieres k;
    k.RevenusPU = AnneeFoyerSci(SimSCI.RevenusBrutsOrdinaires, v);
    k.InteretsPU = AnneeFoyerSci(SimSCI.InteretsOrdinaires, v);
    k.FraisPU = AnneeFoyerSci(SimSCI.ChargesOrdinaires, v);
    k.RevenusSS = AnneeFoyerSci(SimSCI.RevenusBrutsSecteurSauvegarde, v);
    k.InteretsSS = AnneeFoyerSci(SimSCI.InteretsSecteurSauvegarde, v);
    k.FraisSS = AnneeFoyerSci(SimSCI.ChargesSecteurSauvegarde, v);
    k.ResultatMH = AnneeFoyerSci(SimSCI.ResultatMonumentsHistoriques, v);
    const RepartitionFonciere r = RepartitResultat(k, plafond, foncier);

    auto& flux = TabFluxFonciers[v];
    flux[premier] = r.Pos;
    flux[premier + 1] = r.Rep;
    flux[premier + 2] = r.Glo;
    flux[premier + 3] = r.Stock;

    const double base = r.Pos - r.Rep - r.Glo - r.Stock;
    if (!sansPrelevements && base > 0 && v < SimSCI.DureeEtude.Get())
      csgDeductible[v + 1] = DonneTauxCSGDeductiblePatrimoine(std::to_string(annee)) * base;

    const double xs = NetFoncierSci(flux, 1), xa = NetFoncierSci(flux, 5);
    const double x = passe == 0 ? xs : xa;
    const double tauxPrelevements = DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::RevenusFonciers);
    auto& impot = TabImpotsAnnuels[v];
    const int col = passe == 0 ? 2 : 7;
    double ecart = 0;
    if (methode == "1") {
      impot[col] = x - csgDeductible[v];
      impot[col + 1] = SimSCI.TauxMarginal[0].Get() * 100.0;
      impot[col + 2] = 0;
      impot[col + 3] = sansPrelevements || x <= 0 ? 0 : tauxPrelevements * x;
      for (int c : {2, 7})
        impot[c + 4] = impot[c + 1] / 100 * impot[c] - impot[c + 2] + impot[c + 3];
    } else if (methode == "2") {
      double deficits = 0, supplementPrelevements = 0;
      if (passe == 1) {
        for (int a = 1; a <= 6; ++a) deficits += globaux[a];
        ecart = xa - xs;
        supplementPrelevements = (xa >= 0 ? tauxPrelevements * xa : 0) -
                                 (xs >= 0 ? tauxPrelevements * xs : 0);
      }
      ImpotMoteurSci(annee, AnneeFoyerSci(SimSCI.RevenuImposable, v) + ecart - deficits - csgDeductible[v],
                     static_cast<float>(AnneeFoyerSci(SimSCI.NombreParts, v)),
                     AnneeFoyerSci(SimSCI.Reductions, v),
                     AnneeFoyerSci(SimSCI.PrelevementsSociaux, v) + supplementPrelevements);
      impot[1] = CalculImpot.NombreParts;
      CalculImpot.Reductions = 0;
      const double prelevements =
          CalculImpot.PartCSG + CalculImpot.PartCRDS + CalculImpot.PartPrelevementSolidarite;
      impot[col] = CalculImpot.RevenuImposable;
      impot[col + 1] = CalculImpot.TauxMarginal * 100.0;
      impot[col + 2] = 0;
      impot[col + 3] = prelevements;
      impot[col + 4] = CalculImpot.ImpotNet + prelevements;
    }
    impot[12] = impot[6] - impot[11];

    ReporteDeficitGlobal(globaux, AnneeFoyerSci(SimSCI.RevenuImposable, v) + ecart);
    ReporteDeficits(foncier, r);
  }
}

void AjouteRevenusFonciersSCI() {
  const std::string type = SimSCI.TypeAcquisition.Get();
  int premiere = 1;
  if (type == "2")
    premiere = SimSCI.DureeDemembrement.Get() + 1;
  else if (type != "1")
    return;
  const double h = SimSCI.TauxDetention.Get();
  const int fin = (ConvertitEnEntier(CopyFrom(SimSCI.DateAcquisition.Get(), 1, 4)) +
                   SimSCI.DureeEtude.Get()) * 100 + 12;
  const int n = std::min(NombreAnneesEtudeSCI(), kAnneesTableauxSCI);
  for (int v = std::max(premiere, 1); v <= n; ++v) {
    const LigneFluxSCI f = FluxSCI(v);
    ReelSimple& revenus = SimSCI.RevenusBrutsOrdinaires[v - 1];
    ReelSimple& charges = SimSCI.ChargesOrdinaires[v - 1];
    ReelSimple& interets = SimSCI.InteretsOrdinaires[v - 1];
    revenus.Set(static_cast<float>(revenus.Get() + f.Loyer * h));
    charges.Set(static_cast<float>(charges.Get() + f.ChargesProprietaire * h));
    const int annee = AnneeCivileEtudeSCI(v);
    double i = interets.Get();
    for (const EcheanceSCI& e : TabEcheancesEmprunt1)
      if (e.Mois / 100 == annee && e.Mois < fin) i += h * e.Interets;
    interets.Set(static_cast<float>(i));
  }
}

long double CalculeImpotCessionUsufruitSCI(const std::string& type, const std::string& origine) {
  return CalculeImpotCessionUsufruitSCI(type, origine, SimSCI.ValeurUsufruit.Get());
}

long double CalculeImpotCessionUsufruitSCI(const std::string& type, const std::string& origine,
                                           double valeur) {
  if (!(type == "3" || (type == "2" && origine == "2"))) return 0;
  const int annee = ConvertitEnEntier(CopyFrom(SimSCI.DateAcquisition.Get(), 1, 4));
  const std::string methode = SimSCI.ModeFiscalite.Get();
  const long double prelevements = static_cast<long double>(DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::RevenusFonciers)) * valeur;
  if (methode == "1")
    return prelevements + static_cast<long double>(SimSCI.TauxMarginal[0].Get()) * valeur;
  if (methode != "2" && methode != "3") return 0;
  RazZoneCalcul();
  const double revenu = SimSCI.RevenuImposable[0].Get();
  const float parts = SimSCI.NombreParts[0].Get();
  ImpotMoteurSci(annee, revenu, parts, 0, 0);
  const double sans = CalculImpot.ImpotNet;
  ImpotMoteurSci(annee, revenu + valeur, parts, 0, 0);
  const double avec = CalculImpot.ImpotNet;
  return prelevements + std::max(avec - sans, 0.0);
}

}  // namespace velmora
