#include "simulations/furnished/professional_furnished_results.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/finance/rate_of_return.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_bridge.h"
#include "foundation/print_jobs/rows/professional_furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "simulations/furnished/furnished_flows.h"

namespace velmora {

namespace {

constexpr double kSeuilIncoherenceLMP = -1000;
constexpr size_t kLignesBilanLMP = 10;
constexpr size_t kLongueurLigneLMP = 255;

double InvestissementLMP(const RSimLMP& e) {
  return static_cast<double>(e.ValeurImmeuble.Get()) + e.ValeurMobilier.Get() + e.FraisAcquisition.Get() +
         e.ValeurTerrain.Get();
}

double EmpruntesLMP(const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  double s = 0;
  for (int n = 0; n < kEmpruntsLMP; ++n) s += emprunts[n].Montant.Get();
  return s;
}

}  // namespace

double ValeurTermeLMP(const RSimLMP& e) {
  return e.ValeurFinale.Get() * ElevePuissance(1 + e.EvolutionBien.Get() / 100.0, DureeEtudeLMP(e), 1);
}

double GainAdossementLMP(const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  double gain = 0;
  for (int n = 0; n < kEmpruntsLMP; ++n) {
    const RSimLMPEmprunt& p = emprunts[n];
    const double net = 1 - p.FraisContrat.Get() / 100.0;
    const double croissance = 1 + p.RendementContrat.Get() / 100.0;
    // The contract holds 25 payments, whatever the loan's instalments.
    const int versements = std::min<int>(p.NombreEcheances.Get(), kVersementsContratLMP);
    double valeur = 0;
    for (int j = 0; j < versements; ++j) valeur = (valeur + net * p.VersementsContrat[j].Get()) * croissance;
    gain += valeur;
    for (int j = 0; j < kVersementsContratLMP; ++j) gain -= p.VersementsContrat[j].Get();
  }
  return gain;
}

void CalculeRendementLMP(CalculLMP& c, const RSimLMP& e, const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  for (auto& l : c.Tresorerie) l.fill(0);
  const int d = c.Duree;
  const int y0 = AnneeDateNBIC(e.DateAcquisition.Get());
  // Own funds paid in each year: the investment in year 1, less the loans
  // of each year; what is borrowed beyond goes to the next year.
  std::vector<double> apports(static_cast<size_t>(d) + 3, 0.0);
  apports[1] = InvestissementLMP(e);
  for (int y = 1; y <= d + 1; ++y) {
    double& a = apports[static_cast<size_t>(y)];
    for (int n = 0; n < kEmpruntsLMP; ++n)
      if (AnneeDateNBIC(emprunts[n].DateEmprunt.Get()) == y0 + y - 1) a -= emprunts[n].Montant.Get();
    if (a < 0) {
      apports[static_cast<size_t>(y) + 1] += a;
      a = 0;
    }
  }
  AlloueTxRdtInt();
  ParametreTxRdtInt(d + 2, -1, 1, 0.00001f, 0);
  if (apports[static_cast<size_t>(d) + 2] < kSeuilIncoherenceLMP) EnvoieCommandeWD(kMessageIncoherenceEmpruntsLMP);

  for (int y = 1; y <= d + 2; ++y) {
    const size_t i = static_cast<size_t>(y);
    const int annee = y0 + y - 1;
    auto& t = c.Tresorerie[i];
    // The property is let for the D + 1 tax years; the last row only
    // receives the last year's tax, whatever the record stores beyond.
    if (y <= d + 1) {
      t[1] += ValeurAnneeLMP(e.Revenus, y);
      t[2] -= ValeurAnneeLMP(e.Charges, y);
    }
    t[3] -= apports[i];
    for (int n = 0; n < kEmpruntsLMP; ++n) {
      const RSimLMPEmprunt& p = emprunts[n];
      for (int j = 0; j < kVersementsContratLMP; ++j)
        if (p.AnneesVersements[j].Get() == annee) t[3] -= p.VersementsContrat[j].Get();
      for (int k = 0; k < kPeriodesEmpruntLMP; ++k)
        if (p.AnneesPeriodes[k].Get() == annee)
          t[4] -= static_cast<double>(p.Interets[k].Get()) + p.Capital[k].Get();
    }
    // A year's tax is paid in whole euros, as the tax table and the balance count it.
    if (y > 1) t[5] += std::round(c.ImpotsAnnuels[i - 1][12]);
    t[6] = t[1] + t[2] + t[3] + t[4] + t[5];
    AjouteFluxTxRdtInt(y, static_cast<float>(-t[6]));
  }
  // The value at term is the property's after the study's D years: the flows
  // of the last rows come back to that date.
  c.TauxRendementInterne = CalculeTxRdtIntAuTerme(static_cast<float>(ValeurTermeLMP(e)), d);
  LibereTxRdtInt();
}

BilanOperation DresseBilanLMP(const CalculLMP& c, const RSimLMP& e, const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  BilanOperation b;
  const int derniere = c.Lignes();
  double revenus = 0, charges = 0, economie = 0, interets = 0;
  for (int y = 1; y <= derniere; ++y) {
    if (y <= c.Duree + 1) {
      revenus += ValeurAnneeLMP(e.Revenus, y);
      charges += ValeurAnneeLMP(e.Charges, y);
    }
    // The yearly effects in whole euros, as the tax table prints them.
    economie += std::round(c.ImpotsAnnuels[static_cast<size_t>(y)][12]);
  }
  for (int n = 0; n < kEmpruntsLMP; ++n)
    for (int k = 0; k < kPeriodesEmpruntLMP; ++k) interets += emprunts[n].Interets[k].Get();
  const double empruntes = EmpruntesLMP(emprunts);
  const double apports = InvestissementLMP(e) - empruntes;
  const double adossement = GainAdossementLMP(emprunts);

  // An item is kept when its rounded sum has the sign its list asks.
  enum Signe { Positif, Negatif, NonNul };
  const auto ajoute = [](std::vector<LigneBilan>& liste, const char* libelle, double somme, Signe signe) {
    const double arrondi = std::nearbyint(somme);
    const bool garde = signe == Positif ? arrondi > 0 : signe == Negatif ? arrondi < 0 : arrondi != 0;
    if (garde && liste.size() < kLignesBilanLMP) liste.push_back({libelle, std::fabs(arrondi), {}});
  };
  ajoute(b.Recettes, "Revenus perçus", revenus, Positif);
  ajoute(b.Recettes, "Economie d'impôt", economie, Positif);
  ajoute(b.Depenses, "Supplément d'impôt", economie, Negatif);
  ajoute(b.Depenses, "Charges payées", charges, NonNul);
  ajoute(b.Depenses, "Capital emprunté", empruntes, NonNul);
  ajoute(b.Depenses, "Intérêts remboursés", interets, NonNul);
  ajoute(b.Depenses, "Apports financiers", apports, Positif);
  ajoute(b.Recettes, "Financements externes", apports, Negatif);
  ajoute(b.Recettes, "Gain sur adossement", adossement, Positif);
  ajoute(b.Depenses, "Perte sur adossement", adossement, Negatif);
  TotaliseBilan(b);
  b.ValeurTerme = ValeurTermeLMP(e);
  b.Evolution = e.EvolutionBien.Get();
  b.TauxRendementInterne = c.TauxRendementInterne;
  return b;
}

void EtablitBilanLMP(const std::string& cle, const CalculLMP& c, const RSimLMP& e,
                     const RSimLMPEmprunt emprunts[kEmpruntsLMP]) {
  const BilanOperation b = DresseBilanLMP(c, e, emprunts);
  const auto liste = [&cle](const char* code, const std::vector<LigneBilan>& l) {
    for (size_t i = 0; i < l.size(); ++i)
      EcritLigneInterfa(cle, code, static_cast<int>(i) + 1, 0, l[i].Libelle + "," + FormateReel(1, 0, l[i].Montant));
  };
  liste(kLigneBilanRecettesLMP, b.Recettes);
  liste(kLigneBilanDepensesLMP, b.Depenses);
  const std::string texte = FormateReel(1, 0, b.Resultat) + "," + FormateReel(-1, 0, b.ValeurTerme) + "," +
                            FormateReel(-1, -2, b.Evolution) + "," + FormateReel(1, 2, b.TauxRendementInterne * 100);
  EcritLigneInterfa(cle, kLigneBilanResultatLMP, 1, 0, CopyFrom(texte, 1, kLongueurLigneLMP));
}

}  // namespace velmora
