/*
 * Builds TabTresorerie, the associate's yearly cash. Contributions are placed and carried over the
 * years first, then dividends and their tax are worked out for type "4", and a last loop signs and
 * adds up the columns. The flows, the loan schedule, the company tables and the household tax
 * table must already be filled, because they are only read here. Taxing a distribution by the
 * scale also overwrites the shared CalculImpot.
 */
#include "simulations/furnished/property_company_associate.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "exchange/tax/income_tax_engine.h"
#include "foundation/host/host_bridge.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_store.h"
#include "simulations/furnished/property_company_tables.h"
#include "simulations/realestate/rental_result.h"

namespace velmora {

TableFoyerSCI<9> TabTresorerie;

namespace {

// The contribution arrays hold the study years in which letting can start.
constexpr int kAnneesApportsSci = 32;
constexpr double kPartImposableDividende = 0.6;  // after the 40 % allowance

// Study years count from 1 while the record's arrays start at 0; a year outside the array gives 0.
double AnneeAssocieSci(const ReelSimple (&tableau)[kAnneesTableauxSCI], int v) {
  return v >= 1 && v <= kAnneesTableauxSCI ? tableau[v - 1].Get() : 0.0;
}

// Only the row is bounded; the column must exist in the table passed.
template <class Table>
double ValeurAssocieSci(const Table& table, int r, int v) {
  return r >= 0 && r < static_cast<int>(table.size()) ? table[r][v] : 0.0;
}

// Whatever CalculImpot held is lost: it is reset, loaded with this income and these parts, and the
// duties are read back from it after the run.
double DroitsSimplesSci(int anneeCivile, double revenu, float parts) {
  ReinitialiseCalculImpot();
  CalculImpot.RevenuImposable = revenu;
  CalculImpot.NombreParts = parts;
  CalculeImpotBrutIR(SimSCI.Dossier.Get(), AnneeFiscaleDesRevenus(anneeCivile));
  return CalculImpot.DroitsSimples;
}

// The study year in which letting starts; out of the arrays' reach, year 1
// (the user told once).
int AnneeDebutLocationSci() {
  // Acquired in 2015 and let from 2017 gives study year 3.
  const int k = ConvertitEnEntier(CopyFrom(SimSCI.DateExploitation.Get(), 1, 4)) -
                ConvertitEnEntier(CopyFrom(SimSCI.DateAcquisition.Get(), 1, 4)) + 1;
  if (k >= 1 && k <= kAnneesApportsSci) return k;
  EnvoieCommandeWD(
      "ERREUR,La date de mise en location ne tombe pas dans les 32 premières années de l'étude : "
      "l'apport de l'associé est compté la première année.");
  return 1;
}

}  // namespace

double ImpotRevenuDistributionSCI(int anneeTaux, int entree, double x) {
  if (anneeTaux > 2017) return DonneTauxPFU(std::to_string(anneeTaux)) * x;
  const int anneeCivile = AnneeCivileEtudeSCI(entree);
  const std::string methode = SimSCI.ModeFiscalite.Get();
  // A distribution of 1,000 at a marginal rate of 0.30 gives 0.6 x 1,000 x 0.30 = 180. The first
  // marginal rate serves whatever the study year.
  if (methode == "1") return kPartImposableDividende * x * SimSCI.TauxMarginal[0].Get();
  if (methode != "2" && methode != "3") return 0;
  const double revenu = AnneeAssocieSci(SimSCI.RevenuImposable, entree);
  const float parts = static_cast<float>(AnneeAssocieSci(SimSCI.NombreParts, entree));
  // The scale is progressive, so the tax on the distribution is the difference between two full
  // runs, with and without it. The deductible CSG rate comes off the taxable 60 %: were it 0.05, a
  // distribution of 1,000 would add 550 of income.
  const double sans = DroitsSimplesSci(anneeCivile, revenu, parts);
  const double avec = DroitsSimplesSci(
      anneeCivile, revenu + (kPartImposableDividende - DonneTauxCSGDeductiblePatrimoineCourant()) * x,
      parts);
  return avec - sans;
}

void CalculeTresorerieAssocieSCI() {
  for (auto& l : TabTresorerie) l.fill(0);
  const int n = std::min(NombreAnneesEtudeSCI(), kLignesTablesFoyerSCI);
  // Years 1 to n of the contributions, dividends, taxable parts and tax;
  // room for the 32 years the letting may start in.
  const int taille = std::max(n, kAnneesApportsSci) + 1;
  std::vector<float> apport(taille, 0), dividende(taille, 0), imposable(taille, 0), impot(taille, 0);
  float financement = 0;
  const double h = SimSCI.TauxDetention.Get();
  const std::string type = SimSCI.TypeAcquisition.Get();

  if (SimSCI.OrigineBien.Get() == "1") {
    const int k = AnneeDebutLocationSci();
    apport[k] = static_cast<float>((static_cast<double>(SimSCI.ValeurTerrain.Get()) + SimSCI.ValeurImmeuble.Get() +
                                    SimSCI.FraisAcquisition.Get() + SimSCI.DroitsEnregistrement.Get() -
                                    SimSCI.ApportSE.Get()) * h);
    // The loan reduces year 1, and a year left negative passes its surplus to the next. With a
    // cost of 200 falling in year 3, a loan of 150 and a full holding, years 1 and 2 end at 0 and
    // year 3 at 50. A surplus that reaches year n stays there as a negative, which the message
    // below tests.
    for (int p = 1; p <= n; ++p) {
      if (p == 1) apport[1] = static_cast<float>(apport[1] - SimSCI.MontantEmprunt.Get() * h);
      if (apport[p] < 0 && p < n) {
        apport[p + 1] -= std::fabs(apport[p]);
        apport[p] = 0;
      }
    }
  }
  if (n >= 1 && apport[n] < -1000)
    EnvoieCommandeWD("Info,Le montant emprunté est supérieur au montant total de l'investissement");

  // Only a household that sells a usufruct receives its price.
  const std::string origine = SimSCI.OrigineBien.Get();
  if (type == "3" || (type == "2" && origine == "2")) {
    // This comes after the carry loop, so the price less t stays in year 1 as money received
    // instead of lowering later contributions.
    const double t = static_cast<double>(CalculeImpotCessionUsufruitSCI(type, origine));
    apport[1] = static_cast<float>(apport[1] - (SimSCI.ValeurUsufruit.Get() - t) * h);
  }

  if (type == "4") {
    for (int p = 1; p <= n; ++p) {
      const double c = ValeurAssocieSci(TabTresorerieSCIIS, p, 5);
      const int annee = AnneeCivileEtudeSCI(p);
      if (c < 0) {
        // The associate puts in only what the cash the SCI kept cannot cover.
        const double manque = ApportManquantSCIIS(p) * h;
        apport[p] = static_cast<float>(apport[p] + manque);
        financement = static_cast<float>(financement + manque);
        continue;
      }
      if (!SimSCI.DistributionAnnuelle) continue;
      // The dividend is capped both by the year's cash and by column 6 less column 7 of the result
      // table; if either is 0 or less, nothing is distributed.
      const double d = std::min(c, ValeurAssocieSci(TabResultatSCIIS, p, 6) -
                                       ValeurAssocieSci(TabResultatSCIIS, p, 7)) * h;
      if (d <= 0) continue;
      dividende[p] = static_cast<float>(d);
      // Dividends first give back, untaxed, what the associate paid in to cover shortfalls. With
      // 500 outstanding, a dividend of 800 is taxed on 300 and clears the balance; one of 300 is
      // untaxed and leaves 200.
      if (d > financement) {
        imposable[p] = static_cast<float>(d - financement);
        financement = 0;
      } else {
        imposable[p] = 0;
        financement = static_cast<float>(financement - d);
      }
      const double x = imposable[p];
      const double prelevements =
          DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::Dividendes);
      impot[p] = static_cast<float>(prelevements * x + ImpotRevenuDistributionSCI(annee, p, x));
    }
  }

  // The last month counted, as AAAAMM: a 2015 acquisition studied over 10 years gives 202512.
  const int fin = (ConvertitEnEntier(CopyFrom(SimSCI.DateAcquisition.Get(), 1, 4)) +
                   SimSCI.DureeEtude.Get()) * 100 + 12;
  for (int p = 1; p <= n; ++p) {
    auto& l = TabTresorerie[p];
    const LigneFluxSCI f = FluxSCI(p);
    const bool directe = type == "1" || type == "2";
    if (directe) {
      l[1] = f.Loyer * h;
      l[2] = -f.ChargesProprietaire * h;
      const int annee = AnneeCivileEtudeSCI(p);
      double paiements = 0;
      for (const EcheanceSCI& e : TabEcheancesEmprunt1)
        if (e.Mois / 100 == annee && e.Mois <= fin)
          paiements += static_cast<double>(e.Interets) + e.CapitalRembourse;
      l[5] = -h * paiements;
    } else if (type == "4") {
      l[1] = dividende[p];
    }
    if (type == "1" || type == "2" || type == "3" || type == "4") {
      l[4] = -apport[p];
      if (type == "3" && p == SimSCI.DureeEtude.Get() + 1)
        l[4] -= SimSCI.SoldeUsufruitParts.Get() * h;
    }
    // Type "4" bears the dividend tax found above, negated; the others take the household table's
    // column 12 with its sign as stored. A type outside "1" to "4" has nothing but this column in
    // its net cash.
    l[6] = type == "4" ? -impot[p] : TabImpotsAnnuels[p][12];
    l[7] = l[1] + l[2] + l[3] + l[4] + l[5] + l[6];
  }
}

}  // namespace velmora
