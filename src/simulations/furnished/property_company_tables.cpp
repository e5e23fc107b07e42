#include "simulations/furnished/property_company_tables.h"

#include <algorithm>
#include <string>

#include "foundation/host/host_bridge.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/property_company_depreciation.h"
#include "simulations/furnished/property_company_flows.h"
#include "simulations/furnished/property_company_store.h"

namespace velmora {

TableSocieteSCI<5> TabResultatSCIParts;
TableSocieteSCI<4> TabTresorerieSCIParts;
TableSocieteSCI<7> TabResultatSCIIS;
TableSocieteSCI<6> TabTresorerieSCIIS;
TableSocieteSCI<6> TabResultatSE;
TableSocieteSCI<5> TabTresorerieSE;

namespace {

std::string TypeTableSci() { return SimSCI.TypeAcquisition.Get(); }

// Every table has a row per study year and the one after (where a loss is
// carried).
template <class Table>
int PrepareTableSci(Table& table) {
  const int n = NombreAnneesEtudeSCI();
  table.assign(n + 2, {});
  return n;
}

// The last month (AAAAMM, a December) of a span of years from the acquisition.
int MoisFinTableSci(int annees) {
  std::string fin;
  AjouteMois(SimSCI.DateAcquisition.Get(), annees * 12, fin);
  return ConvertitEnEntier(CopyFrom(fin, 1, 4)) * 100 + 12;
}

// Interest, and interest plus capital, of the months of a calendar year of a
// schedule, up to a month (included or not).
struct RemboursementsTableSci {
  double interets = 0;
  double paiements = 0;
};
RemboursementsTableSci MoisDeLAnneeTableSci(const TEcheancierSCI& echeancier, int annee, int fin, bool finIncluse) {
  RemboursementsTableSci r;
  for (const EcheanceSCI& e : echeancier) {
    if (e.Mois / 100 != annee || e.Mois > fin || (!finIncluse && e.Mois == fin)) continue;
    r.interets += e.Interets;
    r.paiements += static_cast<double>(e.Interets) + e.CapitalRembourse;
  }
  return r;
}

std::string AnneeTexteTableSci(int y) { return FormateEntier(AnneeCivileEtudeSCI(y), 4); }

double ImpotTableSci(const std::string& regime, int y, double montant) {
  return static_cast<double>(
      CalculeImpotSocietesSCI(regime, AnneeTexteTableSci(y), static_cast<float>(montant)));
}

double CroissanceTableSci(int y) {
  return ElevePuissance(1 + static_cast<double>(SimSCI.TauxEvolution.Get()), y - 1, 1);
}

// The building's depreciation of each study year (index y). A component
// table that does not fit the 100-year table is refused and the user told,
// once for the table.
std::vector<double> AmortissementsTableSci(int n) {
  if (SimSCI.DureeAmortissement.Get() < 1) SimSCI.DureeAmortissement.Set(0);
  const int duree = SimSCI.DureeAmortissement.Get();
  const std::string date = SimSCI.DateAcquisition.Get();
  const double base = SimSCI.ValeurImmeuble.Get();
  std::vector<double> d(n + 2, 0.0);
  if (!SimSCI.AmortissementComposants) {
    for (int y = 1; y <= n + 1; ++y)
      d[y] = static_cast<double>(CalculeAmortissementSCI(0, y, duree, nullptr, date, base));
    return d;
  }
  if (SimSCIComplement.ModeAmortissement == 2) {
    for (int y = 1; y <= std::min(n + 1, kAnneesAmortissementsSaisisSCI); ++y)
      d[y] = SimSCIComplement.AmortissementsSaisis[y - 1].Get();
    return d;
  }
  if (duree != 0 && !ComposantsAmortissables(SimSCI.Composants)) {
    EnvoieCommandeWD(
        "ERREUR,Un composant de l'immeuble est amorti sur 100 ans ou plus : "
        "l'amortissement par composants n'est pas calculé.");
    return d;
  }
  for (int y = 1; y <= n + 1; ++y)
    d[y] = static_cast<double>(CalculeAmortissementSCI(0, y, duree, SimSCI.Composants, date, base));
  return d;
}

// The operating company's amortisation of the usufruct it bought, by year.
double AmortissementUsufruitTableSci(int y) {
  const int n = SimSCI.DureeDemembrement.Get();
  const double annuite = static_cast<double>(SimSCI.ValeurUsufruit.Get()) / n;
  const std::string date = SimSCI.DateAcquisition.Get();
  if (CopyFrom(date, 5, 2) == "01") return y <= n ? annuite : 0;
  // Days to the year's end, both counted, in a 365-day year.
  const double q =
      (CompteJoursDate(CopyFrom(date, 1, 4) + "1231") - CompteJoursDate(date) + 1) / 365.0;
  if (y == 1) return annuite * q;
  if (y <= n) return annuite;
  if (y == n + 1) return annuite * (1 - q);
  return 0;
}

double PartLoyersSETableSci() { return SimSCI.PartLoyersSE.Get(); }
double PartChargesSETableSci() { return SimSCI.PartChargesSE.Get(); }

// The rent and tenant's charges the operating company pays to the SCI.
double LoyerPayeParSETableSci(int y) {
  const LigneFluxSCI f = FluxSCI(y);
  return f.Loyer * PartLoyersSETableSci() + f.ChargesLocatives * PartChargesSETableSci();
}

// The share of a rent the other tenants pay.
double PartAutresLocatairesTableSci(double loyer) {
  return PartLoyersSETableSci() >= 1 ? 0 : (1 - PartLoyersSETableSci()) * loyer;
}

double CoutAcquisitionTableSci() {
  return static_cast<double>(SimSCI.FraisAcquisition.Get()) + SimSCI.DroitsEnregistrement.Get();
}

double PrixUsufruitNetDEmpruntTableSci() {
  return static_cast<double>(SimSCI.ValeurUsufruit.Get()) + SimSCI.DroitsUsufruit.Get() +
         SimSCI.FraisUsufruit.Get() - SimSCI.MontantEmpruntSE.Get();
}

}  // namespace

void EffaceTablesSocietesSCI() {
  TabResultatSCIParts.clear();
  TabTresorerieSCIParts.clear();
  TabResultatSCIIS.clear();
  TabTresorerieSCIIS.clear();
  TabResultatSE.clear();
  TabTresorerieSE.clear();
}

void CalculeResultatSCIParts() {
  const int n = PrepareTableSci(TabResultatSCIParts);
  if (TypeTableSci() != "3") return;
  const int fin = MoisFinTableSci(SimSCI.DureeDemembrement.Get());
  const std::vector<double> amortissements = AmortissementsTableSci(n);
  for (int y = 1; y <= n; ++y) {
    auto& l = TabResultatSCIParts[y];
    const LigneFluxSCI f = FluxSCI(y);
    l[1] = f.Loyer;
    l[2] = -f.ChargesProprietaire - (y == 1 ? CoutAcquisitionTableSci() : 0);
    l[3] = -amortissements[y];
    l[4] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, AnneeCivileEtudeSCI(y), fin, true).interets;
    l[5] = l[1] + l[2] + l[3] + l[4];
  }
}

void CalculeTresorerieSCIParts() {
  const int n = PrepareTableSci(TabTresorerieSCIParts);
  if (TypeTableSci() != "3") return;
  const int fin = MoisFinTableSci(SimSCI.DureeDemembrement.Get());
  for (int y = 1; y <= n; ++y) {
    auto& l = TabTresorerieSCIParts[y];
    const LigneFluxSCI f = FluxSCI(y);
    l[1] = f.Loyer;
    l[2] = -f.ChargesProprietaire;
    l[3] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, AnneeCivileEtudeSCI(y), fin, true).paiements;
    l[4] = l[1] + l[2] + l[3];
  }
}

void CalculeResultatSCIIS() {
  const int n = PrepareTableSci(TabResultatSCIIS);
  if (TypeTableSci() != "4") return;
  const int fin = MoisFinTableSci(SimSCI.DureeEtude.Get());
  const std::vector<double> amortissements = AmortissementsTableSci(n);
  // The year after the study's last full one counts its days, leap day
  // included, against 365.
  const std::string anneeFin = FormateEntier(fin / 100, 4);
  const double partDerniere = CalculeNbJours(anneeFin + "0101", anneeFin + "1231") / 365.0;
  for (int y = 1; y <= n; ++y) {
    auto& l = TabResultatSCIIS[y];
    const LigneFluxSCI f = FluxSCI(y);
    l[1] = f.Loyer;
    l[2] = -f.ChargesProprietaire - (y == 1 ? CoutAcquisitionTableSci() : 0);
    l[3] = -amortissements[y];
    if (SimSCI.AmortissementComposants && y == SimSCI.DureeEtude.Get() + 1) l[3] *= partDerniere;
    l[4] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, AnneeCivileEtudeSCI(y), fin, true).interets;
    l[6] = l[1] + l[2] + l[3] + l[4] + l[5];
    if (l[6] >= 0)
      l[7] = ImpotTableSci("2", y, l[6]);
    else
      TabResultatSCIIS[y + 1][5] = l[6];
  }
}

void CalculeTresorerieSCIIS() {
  const int n = PrepareTableSci(TabTresorerieSCIIS);
  if (TypeTableSci() != "4") return;
  const int fin = MoisFinTableSci(SimSCI.DureeEtude.Get());
  const double placement = 1 + static_cast<double>(SimSCI.TauxPlacement.Get());
  for (int y = 1; y <= n; ++y) {
    auto& l = TabTresorerieSCIIS[y];
    const LigneFluxSCI f = FluxSCI(y);
    l[1] = f.Loyer;
    l[2] = -f.ChargesProprietaire;
    l[3] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, AnneeCivileEtudeSCI(y), fin, true).paiements;
    l[4] = y < static_cast<int>(TabResultatSCIIS.size()) ? -TabResultatSCIIS[y][7] : 0;
    l[5] = l[1] + l[2] + l[3] + l[4];
    if (SimSCI.DistributionAnnuelle) continue;
    l[6] = y == 1 ? l[5] : placement * TabTresorerieSCIIS[y - 1][6] + l[5];
    if (l[6] <= 0) l[6] = 0;
  }
}

double ApportManquantSCIIS(int y) {
  const auto valeur = [](int r, int v) {
    return r >= 1 && r < static_cast<int>(TabTresorerieSCIIS.size()) ? TabTresorerieSCIIS[r][v] : 0.0;
  };
  const double flux = valeur(y, 5);
  if (flux >= 0) return 0;
  // Value 6 is 0 every year under a yearly distribution: nothing kept.
  const double gardee = (1 + static_cast<double>(SimSCI.TauxPlacement.Get())) * valeur(y - 1, 6);
  return std::max(0.0, -(gardee + flux));
}

void CalculeResultatSESCI() {
  const int n = PrepareTableSci(TabResultatSE);
  const std::string type = TypeTableSci();
  const bool usufruit = type == "2" || type == "3";
  if (usufruit && SimSCI.DureeDemembrement.Get() < 1) SimSCI.DureeDemembrement.Set(1);
  const int fin = MoisFinTableSci(SimSCI.DureeEtude.Get());
  std::vector<double> amortissements;
  if (type == "5") amortissements = AmortissementsTableSci(n);
  for (int y = 1; y <= n; ++y) {
    auto& l = TabResultatSE[y];
    const LigneFluxSCI f = FluxSCI(y);
    const int annee = AnneeCivileEtudeSCI(y);
    if (type == "1" || type == "4") {
      l[2] = -LoyerPayeParSETableSci(y);
    } else if (type == "2") {
      l[1] = PartAutresLocatairesTableSci(SimSCI.Loyer.Get() * CroissanceTableSci(y));
      l[2] = -f.ChargesLocatives * PartChargesSETableSci();
      if (y == 1)
        l[2] -= static_cast<double>(SimSCI.DroitsUsufruit.Get()) + SimSCI.FraisUsufruit.Get();
      l[3] = -AmortissementUsufruitTableSci(y);
      l[4] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt2, annee, fin, true).interets;
    } else if (type == "3") {
      const double r = y < static_cast<int>(TabResultatSCIParts.size()) ? TabResultatSCIParts[y][5] : 0;
      (r > 0 ? l[1] : l[2]) = r;
      l[2] -= LoyerPayeParSETableSci(y);
      l[3] = -AmortissementUsufruitTableSci(y);
      l[4] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt2, annee, fin, false).interets;
    } else if (type == "5") {
      l[1] = PartAutresLocatairesTableSci(f.Loyer * CroissanceTableSci(y));
      l[2] = -f.ChargesLocatives * PartChargesSETableSci() - f.ChargesProprietaire;
      if (y == 1) l[2] -= CoutAcquisitionTableSci();
      l[3] = -amortissements[y];
      l[4] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, annee, fin, false).interets;
    } else {
      continue;
    }
    l[5] = l[1] + l[2] + l[3] + l[4];
    const std::string regime = SimSCI.RegimeIS.Get();
    l[6] = l[5] > 0 ? -ImpotTableSci(regime, y, l[5]) : ImpotTableSci(regime, y, -l[5]);
  }
}

void CalculeTresorerieSESCI() {
  const int n = PrepareTableSci(TabTresorerieSE);
  const std::string type = TypeTableSci();
  const int fin = MoisFinTableSci(SimSCI.DureeEtude.Get());
  for (int y = 1; y <= n; ++y) {
    auto& l = TabTresorerieSE[y];
    const LigneFluxSCI f = FluxSCI(y);
    const int annee = AnneeCivileEtudeSCI(y);
    const auto resultat = [&](int v) {
      return y < static_cast<int>(TabResultatSE.size()) ? TabResultatSE[y][v] : 0.0;
    };
    if (type == "1" || type == "4") {
      l[2] = -LoyerPayeParSETableSci(y);
    } else if (type == "2") {
      l[1] = resultat(1);
      l[2] = -f.ChargesLocatives * PartChargesSETableSci();
      if (y == 1) l[2] -= PrixUsufruitNetDEmpruntTableSci();
      l[3] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt2, annee, fin, true).paiements;
    } else if (type == "3") {
      const double c =
          y < static_cast<int>(TabTresorerieSCIParts.size()) ? TabTresorerieSCIParts[y][4] : 0;
      (c > 0 ? l[1] : l[2]) = c;
      if (y == 1) l[2] -= PrixUsufruitNetDEmpruntTableSci();
      l[2] -= LoyerPayeParSETableSci(y);
      if (y == n) l[1] += SimSCI.SoldeUsufruitParts.Get();
      l[3] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt2, annee, fin, false).paiements;
    } else if (type == "5") {
      l[1] = PartAutresLocatairesTableSci(f.Loyer * CroissanceTableSci(y));
      l[2] = -f.ChargesLocatives * PartChargesSETableSci() - f.ChargesProprietaire;
      if (y == 1)
        l[2] -= static_cast<double>(SimSCI.ValeurTerrain.Get()) + SimSCI.ValeurImmeuble.Get() +
                CoutAcquisitionTableSci() - SimSCI.MontantEmprunt.Get();
      l[3] = -MoisDeLAnneeTableSci(TabEcheancesEmprunt1, annee, fin, false).paiements;
    } else {
      continue;
    }
    l[4] = resultat(6);
    l[5] = l[1] + l[2] + l[3] + l[4];
  }
}

}  // namespace velmora
