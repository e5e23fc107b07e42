// The loans tab's backing-contract section and the two read-only windows of
// a loan: its monthly schedule (LSTAMORT) and its contract's account
// (LSTADOS).
#include <cmath>
#include <string>

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_loans.h"
#include "simulations/furnished/furnished_screens.h"
#include "simulations/furnished/furnished_screens_support.h"
#include "simulations/furnished/furnished_store.h"
#include "simulations/furnished/furnished_study.h"

namespace velmora {

namespace {

constexpr size_t kLigneCompteMaximale = 80;

bool EmpruntValide(int n) { return n >= 1 && n <= kEmpruntsNBIC && ZonesEmpruntsSim != nullptr; }

int MoisEmprunt(const REmpruntSim& l) {
  const int n = l.NombreEcheances.Get() + l.MoisDiffere.Get() + l.MoisFranchise.Get();
  return n < 0 ? 0 : std::min(n, kMoisEcheancierNBIC);
}

// "MM-AAAA" from "AAAAMM".
std::string CelluleMois(const std::string& mois) {
  return CopyFrom(mois, 5, 2) + "-" + CopyFrom(mois, 1, 4);
}

bool OngletEmprunts() {
  std::string onglet;
  RecupereChamp("ONGLET", 0, onglet);
  return SupprimeEspaces(onglet) == "3";
}

std::string Choix1A3(const std::string& v) { return v < "1" || v > "3" ? "1" : v; }

}  // namespace

void AfficheContratAdossement(int n) {
  if (!EmpruntValide(n)) return;
  REmpruntSim& l = TabEmpruntsSim[n - 1];
  const REcheancierMensuel& ech = *ZonesEmpruntsSim->Echeanciers[n - 1];
  RCompteAdossement& compte = *ZonesEmpruntsSim->Comptes[n - 1];
  const bool onglet = OngletEmprunts();
  static const char* const kSection[] = {"SELTYPREMB", "FRAISCOT", "RENDTNET",
                                         "UNITCPTE",   "COMBINE",  "TABVERS"};
  const int mois = MoisEmprunt(l);
  const double restant = mois > 0 ? ech.CapitalRestant[mois - 1].Get() : 0;
  if (restant <= 100) {
    if (onglet) {
      for (const char* c : kSection) Selection("G", c);
      Selection("I", "MTTPP");
      Selection("I", "MTTPU");
    }
    return;
  }
  if (onglet)
    for (const char* c : kSection) Selection("+", c);
  l.TypePrime.Set(Choix1A3(l.TypePrime.Get()));
  l.Combinaison.Set(Choix1A3(l.Combinaison.Get()));
  AfficheChamp("SELTYPREMB", l.TypePrime.Get());
  AfficheChamp("COMBINE", l.Combinaison.Get());
  if (l.TypePrime.Get() != "3") {
    if (onglet) {
      Selection("G", "TABVERS");
      Selection("G", "COMBINE");
      const bool unique = l.TypePrime.Get() == "1";
      Selection("-", unique ? "MTTPU" : "MTTPP");
      Selection("I", unique ? "MTTPP" : "MTTPU");
    }
    for (int i = 0; i < kVersementsLibresNBIC; ++i) {
      l.VersementsLibres[i].Set(0);
      l.DatesVersementsLibres[i].Set("");
    }
  } else {
    const std::string date = l.DateEmprunt.Get();
    for (auto& d : l.DatesVersementsLibres)
      if (!SupprimeEspaces(d.Get()).empty() && d.Get() <= date) d.Set(date);
    TrieDatesNBIC(l.DatesVersementsLibres, l.VersementsLibres, kVersementsLibresNBIC);
    if (onglet) {
      Selection("+", "TABVERS");
      Selection("+", "COMBINE");
      Selection("I", "MTTPP");
      Selection("I", "MTTPU");
    }
    for (int i = 1; i <= kVersementsLibresNBIC; ++i)
      ModifieLigneTable("TABVERS," + FormateEntier(i, 1) + "=" +
                        l.DatesVersementsLibres[i - 1].Get() + "\t" +
                        FormateReel(1, 0, l.VersementsLibres[i - 1].Get()));
  }
  AfficheChamp("FRAISCOT", Taux(l.FraisVersement.Get()));
  AfficheChamp("RENDTNET", Taux(l.RendementNet.Get()));
  AfficheChamp("UNITCPTE", l.UnitesCompte.Get() == "O" ? "2" : "1");
  const std::string t = l.TypePrime.Get();
  if (t == "1")
    CalculeAdossementPrimeUnique(l, ech, compte);
  else if (t == "2")
    CalculeAdossementPrimesPeriodiques(l, ech, compte);
  else if (t == "3")
    CalculeAdossementVersementsLibres(l, ech, compte);
  AfficheChamp("MTTPU", FormateReel(1, 0, l.PrimeUnique.Get()));
  AfficheChamp("MTTPP", FormateReel(1, 0, l.PrimePeriodique.Get()));
}

void LitContratAdossement(int n) {
  if (n < 1 || n > kEmpruntsNBIC) return;
  REmpruntSim& l = TabEmpruntsSim[n - 1];
  std::string v;
  for (int i = 1; i <= kVersementsLibresNBIC; ++i) {
    RecupereChamp("PUCAPI," + FormateEntier(i, 1), 0, v);
    l.VersementsLibres[i - 1].Set(static_cast<float>(ConvertitEnReel(v)));
    RecupereChamp("DATEVERS," + FormateEntier(i, 1), 0, v);
    l.DatesVersementsLibres[i - 1].Set(CopyFrom(v, 1, 8));
  }
  RecupereChamp("UNITCPTE", 0, v);
  l.UnitesCompte.Set(v == "2" ? "O" : "N");
  RecupereChamp("SELTYPREMB", 0, v);
  l.TypePrime.Set(CopyFrom(v, 1, 1));
  RecupereChamp("FRAISCOT", 0, v);
  l.FraisVersement.Set(static_cast<float>(ConvertitEnReel(v)));
  RecupereChamp("RENDTNET", 0, v);
  l.RendementNet.Set(static_cast<float>(ConvertitEnReel(v)));
  RecupereChamp("COMBINE", 0, v);
  l.Combinaison.Set(CopyFrom(v, 1, 1));
}

void AfficheEcheancierEmprunt(int n) {
  if (!EmpruntValide(n)) return;
  const REmpruntSim& l = TabEmpruntsSim[n - 1];
  const REcheancierMensuel& ech = *ZonesEmpruntsSim->Echeanciers[n - 1];
  EnvoieCommandeWD("OUVRE,LSTAMORT.WDW");
  AfficheChamp("TYPEEMP", l.TypeEmprunt.Get());
  AfficheChamp("DATEEMP", l.DateEmprunt.Get());
  AfficheChamp("MTTEMP", FormateReel(1, 0, l.Montant.Get()));
  AfficheChamp("TAUXEMP", Taux(l.Taux.Get()));
  AfficheChamp("TAUXASS", Taux(l.TauxAssurance.Get()));
  AfficheChamp("NBECHEMP", FormateEntier(l.NombreEcheances.Get(), 1));
  AfficheChamp("DIFFEMP", FormateEntier(l.MoisDiffere.Get(), 1));
  AfficheChamp("FRANEMP", FormateEntier(l.MoisFranchise.Get(), 1));
  for (int j = 1; j <= kDeblocagesNBIC; ++j)
    ModifieLigneTable("DEBLOQ1," + FormateEntier(j, 1) + "=" + l.DatesDeblocage[j - 1].Get() +
                      "\t" + FormateEntier(l.TauxDeblocage[j - 1].Get(), 1));
  EnvoieCommandeWD("TABLE,SUPPRIME,AMORT,*");
  double cumul = 0, interets = 0, capital = 0;
  const auto cellule = [](double x) { return FormateReel(-1, 0, x); };
  for (int m = 0; m < MoisEmprunt(l); ++m) {
    const std::string mois = ech.Mois[m].Get();
    if (CopyFrom(mois, 5, 2) == "01") cumul = 0;
    cumul += static_cast<double>(ech.Interets[m].Get()) + ech.Assurance[m].Get();
    interets += std::nearbyint(ech.Interets[m].Get());
    capital += std::nearbyint(ech.Capital[m].Get());
    EnvoieCommandeWD("TABLE,AJOUTE,AMORT=" + CelluleMois(mois) + "\t" + cellule(ech.Interets[m].Get()) +
                     "\t" + cellule(ech.Capital[m].Get()) + "\t" +
                     FormateReel(-1, 2, ech.Assurance[m].Get()) + "\t" +
                     cellule(ech.CapitalRestant[m].Get()) + "\t" + cellule(cumul));
  }
  AfficheChamp("TOTINTER", FormateReel(-9, 0, interets));
  AfficheChamp("TOTCAPI", FormateReel(-9, 0, capital));
  EnvoieCommandeWD("ECRAN,SAISIE");
  EnvoieCommandeWD("FERME");
}

void AfficheCompteAdossement(int n) {
  if (!EmpruntValide(n)) return;
  const REmpruntSim& l = TabEmpruntsSim[n - 1];
  const RCompteAdossement& c = *ZonesEmpruntsSim->Comptes[n - 1];
  EnvoieCommandeWD("OUVRE,LSTADOS.WDW");
  EnvoieCommandeWD("TABLE,SUPPRIME,CPTAV,*");
  for (int m = 0; m < MoisEmprunt(l); ++m) {
    std::string ligne = CelluleMois(c.Mois[m].Get());
    for (double x : {static_cast<double>(c.Versements[m].Get()), static_cast<double>(c.MontantInvesti[m].Get()),
                     static_cast<double>(c.Valeur[m].Get()), static_cast<double>(c.ValeurNette[m].Get())})
      ligne = CopyFrom(ligne + "\t" + FormateReel(1, 0, x), 1, kLigneCompteMaximale);
    EnvoieCommandeWD("TABLE,AJOUTE,CPTAV=" + ligne);
  }
  EnvoieCommandeWD("ECRAN,SAISIE");
  EnvoieCommandeWD("FERME");
}

}  // namespace velmora
