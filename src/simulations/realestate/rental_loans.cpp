/*
 * Builds a loan's monthly table, then finds the premium of the contract that backs it.
 * CalculeEcheancesEmprunt writes the deferral months itself, lets SuiteAmortissement copy the
 * instalments from the loan calculator, and for type "3" hands the table to the premium search.
 * The schedule must be complete by then, because the search takes its target from the last month's
 * balance. What no premium changes is prepared once in a CadreContrat, on which SimuleContrat is
 * rerun for each trial.
 */
#include "simulations/realestate/rental_loans.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "calc/finance/loan_schedule.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// A calendar month that steps over year ends: 2024 month 12 is followed by 2025 month 1. Release
// and payment dates are matched to its label on their first six characters.
struct MoisCourant {
  int annee = 0;
  int mois = 0;
  void Avance() {
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  std::string Libelle() const { return FormateEntier(annee, 4) + FormateEntier(mois, 2); }
};

MoisCourant MoisDeDate(const std::string& date) {
  return {ConvertitEnEntier(CopyFrom(date, 1, 4)), ConvertitEnEntier(CopyFrom(date, 5, 2))};
}

bool DateVide(const std::string& date) { return SupprimeBlancs(date, 3).empty(); }

enum class ModePrime { Unique, Periodique, VersementsLibres };

// What a trial premium does not change: the months' labels, growth, tax
// rates and scheduled payments.
struct CadreContrat {
  int n = 0;
  double cible = 0;
  double frais = 0;
  std::vector<std::string> mois;
  std::vector<double> croissance;
  std::vector<double> taux;
  std::vector<double> programme;
  int debutPrime = 0;  // first month (0-based) of the premium with COMBINE "3"
  std::string combine;
};

CadreContrat PrepareCadre(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances) {
  CadreContrat c;
  c.n = MoisEmpruntEtude(e);
  if (c.n <= 0) return c;
  c.cible = echeances.CapitalRestant[c.n - 1];
  if (c.cible < 360) c.cible = 0;
  c.frais = static_cast<double>(e.FRAISCOT.Get()) / 100;
  c.combine = e.COMBINE.Get();
  const std::string drapeau = e.UNITCPTE.Get();
  const std::string date = e.DATEEMP.Get();
  MoisCourant ym = MoisDeDate(date);
  // No year matches -1, so month 0 computes a rate, and later months do so when the calendar year
  // changes. The yearly return becomes a compound monthly one: 0.03 gives 1.03^(1/12) - 1, about
  // 0.00247.
  int anneeTaux = -1;
  double mensuel = 0;
  int dernierVersement = -1;
  for (int m = 0; m < c.n; ++m) {
    if (m > 0) ym.Avance();
    if (ym.annee != anneeTaux) {
      anneeTaux = ym.annee;
      const double net = MontantNetPrelevementsSociaux(ym.annee, drapeau, static_cast<double>(e.RENDTNET.Get()) / 100);
      mensuel = std::pow(1 + net, 1.0 / 12) - 1;
    }
    c.mois.push_back(ym.Libelle());
    c.croissance.push_back(mensuel);
    // The duration passed is 0 for month 0, 1 for months 1 to 11, 2 from month 12, and so on.
    c.taux.push_back(TauxImpositionRachat(date, m == 0 ? 0 : m / 12 + 1, drapeau, 0, 0));
    double programme = 0;
    for (int i = 0; i < 10; ++i)
      if (!DateVide(e.DATEVERS[i].Get()) && CopyFrom(e.DATEVERS[i].Get(), 1, 6) == c.mois.back())
        programme += e.PUCAPI[i].Get();
    c.programme.push_back(programme);
    // Month 0 is left out, so a payment at the start does not hold back the premium of COMBINE
    // "3". With the last payment at index 5, debutPrime is 6; with none it is 0.
    if (m >= 1 && std::lround(programme) != 0) dernierVersement = m;
  }
  c.debutPrime = dernierVersement + 1;
  return c;
}

// Runs the contract for premium p; gives the net surrender value of the last
// month. The table is written only when given.
double SimuleContrat(const CadreContrat& c, ModePrime mode, double p, TabEpargneAdossee* t) {
  // valeur is the contract before tax, verse the payments before fees. The taxable gain is their
  // difference, so fees come off it: 10000 paid with 2% fees invests 9800, and nothing is taxed
  // until the value passes 10000.
  double valeur = 0;
  double verse = 0;
  double nette = 0;
  for (int m = 0; m < c.n; ++m) {
    double versement = 0;
    double programme = 0;
    switch (mode) {
      case ModePrime::Unique:
        versement = m == 0 ? p : 0;
        break;
      case ModePrime::Periodique:
        versement = p;
        break;
      case ModePrime::VersementsLibres:
        programme = c.programme[static_cast<size_t>(m)];
        if (c.combine == "2")
          versement = std::lround(programme) == 0 ? programme + p : programme;
        else if (c.combine == "3")
          versement = m >= c.debutPrime ? programme + p : programme;
        else
          versement = programme + p;
        break;
    }
    verse += versement;
    const double investi = versement * (1 - c.frais);
    valeur = (valeur + investi) * (1 + c.croissance[static_cast<size_t>(m)]);
    nette = valeur - c.taux[static_cast<size_t>(m)] * std::max(valeur - verse, 0.0);
    if (t != nullptr) {
      t->Versement[m] = static_cast<float>(versement);
      t->VersementProgramme[m] = static_cast<float>(programme);
      t->MontantInvesti[m] = static_cast<float>(investi);
      t->ValeurContrat[m] = static_cast<float>(valeur);
      t->ValeurRachatNette[m] = static_cast<float>(nette);
      t->Mois[m].Set(c.mois[static_cast<size_t>(m)]);
    }
  }
  // The month after the last repeats its values when the table has room; at 360 months that index
  // would fall outside. CherchePrimeAdossee has already returned if n is 0.
  if (t != nullptr && c.n < kMoisEmprunt) {
    t->ValeurContrat[c.n] = t->ValeurContrat[c.n - 1];
    t->ValeurRachatNette[c.n] = t->ValeurRachatNette[c.n - 1];
  }
  return nette;
}

double CherchePrimeAdossee(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances, TabEpargneAdossee& t,
                           ModePrime mode) {
  std::memset(&t, 0, sizeof t);
  const CadreContrat c = PrepareCadre(e, echeances);
  if (c.n <= 0) return 0;
  double prime = 0;
  if (c.cible > 0) {
    // Bisection relies on the final value rising with the premium. For a target of 100000 the
    // interval is 0 to 200000, the first trial is 100000, and 25 halvings bring the interval under
    // a cent.
    double bas = 0;
    double haut = 2 * c.cible;
    // Premium 0 sets the gap to beat, so it remains the answer when scheduled payments alone
    // already exceed the target.
    double ecart = std::abs(SimuleContrat(c, mode, 0, nullptr) - c.cible);
    // A contract that cannot reach the target would halve forever without
    // the bound; the closest trial is kept.
    for (int essai = 0; essai < 64 && haut - bas > 0.01; ++essai) {
      const double p = bas + (haut - bas) / 2;
      const double v = SimuleContrat(c, mode, p, nullptr);
      if (std::abs(v - c.cible) < ecart) {
        ecart = std::abs(v - c.cible);
        prime = p;
      }
      if (std::lround(v) == std::lround(c.cible)) break;
      if (v < c.cible)
        bas = p;
      else
        haut = p;
    }
  }
  // The trials wrote no table; this run fills it for the premium kept, which need not be the last
  // one tried.
  SimuleContrat(c, mode, prime, &t);
  return prime;
}

// The instalments after the deferral, from the loan calculator.
void SuiteAmortissement(const REmpruntEtude& e, const std::string& type, MoisCourant ym, double capital,
                        int deferral, int n, TabEcheancesEmprunt& t) {
  LoanTerms terms;
  terms.TypeEmprunt = type == "2" ? "54001" : "54002";
  terms.Periodicite = "32001";
  terms.DateDebut = FormateEntier(ym.annee, 4) + FormateEntier(ym.mois, 2) + "01";
  terms.Montant = static_cast<float>(capital);
  terms.Taux = e.TAUXEMP.Get();
  terms.TauxAssurance = e.TAUXASS.Get();
  terms.Duree = static_cast<int16_t>(n - deferral);
  terms.DureeEnEcheances = 1;
  // Noted before the calculator runs, because a block that already existed must be left in place
  // at the end. The pointer is dereferenced after the call, as it may be null until then.
  const bool blocAlloue = TableauAmortissement != nullptr;
  const PositionEmprunt position = CalculeEcheancier(terms, terms.DateDebut);
  const TTableauAmortissement& bloc = *TableauAmortissement;
  double restant = capital;
  for (int l = deferral; l < n; ++l) {
    ym.Avance();
    // Calculator rows are read from 1: with a deferral of 6, table index 6 takes row 1.
    const LigneAmortissement& ligne = bloc[static_cast<size_t>(l - deferral + 1)];
    t.Mois[l].Set(ym.Libelle());
    t.Interets[l] = ligne.Interets;
    t.Assurance[l] = ligne.Assurance;
    // Principal is a twelfth of the annual payment less the interest: 12000 a year with 600 of
    // interest repays 400. The running balance stays in double, so narrowing to float does not
    // feed into the next month.
    const double rembourse = position.AnnuiteAnnuelle / 12 - static_cast<double>(ligne.Interets);
    t.CapitalRembourse[l] = static_cast<float>(rembourse);
    restant -= rembourse;
    t.CapitalRestant[l] = static_cast<float>(restant);
  }
  if (!blocAlloue) LibereTableauAmortissement();
}

}  // namespace

PrimesAdossees CalculePrimeUniqueAdossee(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances,
                                         TabEpargneAdossee& epargne) {
  return {CherchePrimeAdossee(e, echeances, epargne, ModePrime::Unique), 0};
}

PrimesAdossees CalculePrimePeriodiqueAdossee(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances,
                                             TabEpargneAdossee& epargne) {
  return {0, CherchePrimeAdossee(e, echeances, epargne, ModePrime::Periodique)};
}

PrimesAdossees CalculeVersementsLibresAdosses(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances,
                                              TabEpargneAdossee& epargne) {
  return {0, CherchePrimeAdossee(e, echeances, epargne, ModePrime::VersementsLibres)};
}

PrimesAdossees CalculeContratAdosse(const REmpruntEtude& e, const TabEcheancesEmprunt& echeances,
                                    TabEpargneAdossee& epargne) {
  const std::string mode = e.SELTYPREMB.Get();
  if (mode == "2") return CalculePrimePeriodiqueAdossee(e, echeances, epargne);
  if (mode == "3") return CalculeVersementsLibresAdosses(e, echeances, epargne);
  return CalculePrimeUniqueAdossee(e, echeances, epargne);
}

// Negative counts are taken as 0 before adding: 240 + 12 + 24 gives 276, while 300 + 60 + 12 is
// cut to 360.
int MoisEmpruntEtude(const REmpruntEtude& e) {
  const int n = std::max(0, static_cast<int>(e.NBECHEMP.Get())) + std::max(0, static_cast<int>(e.DIFFEMP.Get())) +
                std::max(0, static_cast<int>(e.FRANEMP.Get()));
  return std::min(n, kMoisEmprunt);
}

void CalculeEcheancesEmprunt(const REmpruntEtude& e, TabEcheancesEmprunt& t, TabEpargneAdossee& epargne) {
  std::memset(&t, 0, sizeof t);
  std::memset(&epargne, 0, sizeof epargne);
  const std::string type = e.TYPEEMP.Get();
  if (type != "2" && type != "3") return;
  const std::string premiere = DateVide(e.DATEBL[0].Get()) ? e.DATEEMP.Get() : e.DATEBL[0].Get();
  MoisCourant ym = MoisDeDate(premiere);
  if (ym.annee <= 0 || ym.mois < 1 || ym.mois > 12) return;

  const int n = MoisEmpruntEtude(e);
  const int differe = std::max(0, static_cast<int>(e.DIFFEMP.Get()));
  const int franchise = std::max(0, static_cast<int>(e.FRANEMP.Get()));
  // Capping by n keeps the deferral loop inside the table: 200 + 200 months become 360, with no
  // instalments left.
  const int deferral = std::min(differe + franchise, n);
  double capital = e.MTTEMP.Get();
  double capitalise = 0;
  const double tauxAssurance = static_cast<double>(e.TAUXASS.Get()) / 100 / 12;

  if (deferral > 0) {
    // Interest on the whole capital, scaled each month by the share released: 120000 at 3% gives
    // 300, so 150 while half is out.
    const double interetMensuel = static_cast<double>(e.TAUXEMP.Get()) / 100 * capital / 12;
    std::array<bool, 5> compte{};
    // Marks the releases whose share is already in pourcent, so none is added twice; the first is
    // there from the start.
    compte[0] = true;
    double pourcent = e.TAUXBL[0].Get();
    auto ajouteDeblocages = [&](const MoisCourant& m) {
      for (int j = 1; j < 5; ++j) {
        const std::string d = e.DATEBL[j].Get();
        if (compte[static_cast<size_t>(j)] || DateVide(d)) continue;
        if (CopyFrom(d, 1, 6) == m.Libelle()) {
          pourcent += e.TAUXBL[j].Get();
          compte[static_cast<size_t>(j)] = true;
        }
      }
    };
    // Other releases of the starting month count before the first row. Inside the loop they are
    // added after the row is written, so a release dated in March bears interest from the April
    // row.
    ajouteDeblocages(ym);
    for (int l = 0; l < deferral; ++l) {
      ym.Avance();
      t.Mois[l].Set(ym.Libelle());
      const double debloque = capital * pourcent / 100;
      if (differe > 0) {
        t.Interets[l] = static_cast<float>(interetMensuel * pourcent / 100);
        t.CapitalRestant[l] = static_cast<float>(debloque);
      }
      // With both deferrals entered, every month capitalises its interest.
      if (franchise > 0) {
        // Capitalised interest bears insurance but no further interest during the deferral: 300 a
        // month for 12 months adds 3600 to the capital repaid afterwards.
        capitalise += interetMensuel * pourcent / 100;
        t.Interets[l] = 0;
        t.CapitalRestant[l] = static_cast<float>(debloque + capitalise);
      }
      t.Assurance[l] = static_cast<float>((debloque + capitalise) * tauxAssurance);
      ajouteDeblocages(ym);
    }
    if (franchise > 0) capital += capitalise;
  }
  // ym stands on the last deferral month, or on the starting month when there is no deferral.
  // Instalments run on the full capital, whatever share the releases reached.
  if (n > deferral) SuiteAmortissement(e, type, ym, capital, deferral, n, t);
  if (type == "3") CalculeContratAdosse(e, t, epargne);
}

void CalculeEcheancesEmprunts(const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                              BuffersEmpruntsEtude& buffers) {
  for (size_t k = 0; k < emprunts.size(); ++k)
    CalculeEcheancesEmprunt(emprunts[k], buffers.Echeances[k], buffers.Epargne[k]);
}

}  // namespace velmora
