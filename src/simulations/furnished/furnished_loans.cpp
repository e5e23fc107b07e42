/*
 * Builds a loan's monthly schedule, then searches for the premium with which a capitalisation
 * account repays what the loan still owes at its term. The release months are written first and
 * hand their principal and last month to the repayment, whose interest comes from the shared
 * amortisation table. For an in-fine loan the last outstanding capital becomes the target of a
 * bisection, which reruns the whole account for each trial premium and writes the result back into
 * the loan. Array indexes are 0-based months, at most 360.
 */
#include "simulations/furnished/furnished_loans.h"

#include <cmath>
#include <cstring>
#include <string>

#include "calc/finance/loan_schedule.h"
#include "calc/social/savings_tax_rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

// A calendar month; Valide when read from a date with numeric year and month.
struct MoisCalendrier {
  int annee = 0;
  int mois = 0;

  void Avance() {
    // December rolls into the next year: 202412 is followed by 202501.
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  std::string Libelle() const { return FormateEntier(annee, 4) + FormateEntier(mois, 2); }
  bool Egal(const MoisCalendrier& autre) const {
    return annee == autre.annee && mois == autre.mois;
  }
};

bool EstChiffres(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The year and month of a date AAAAMMJJ; false when they are not digits.
bool LitMois(const std::string& date, MoisCalendrier& m) {
  const std::string a = CopyFrom(date, 1, 4), mm = CopyFrom(date, 5, 2);
  if (a.size() != 4 || mm.size() != 2 || !EstChiffres(a) || !EstChiffres(mm)) return false;
  m.annee = ConvertitEnEntier(a);
  m.mois = ConvertitEnEntier(mm);
  return m.mois >= 1 && m.mois <= 12;
}

void EcritLibelle(TexteCourt<6>& libelle, const MoisCalendrier& m) { libelle.Set(m.Libelle()); }

int DureeTotale(const REmpruntSim& e) {
  return e.NombreEcheances.Get() + e.MoisDiffere.Get() + e.MoisFranchise.Get();
}

// The release period: months 1 to deferral + franchise. Returns the principal
// the repayment starts from and leaves `mois` on the last month written.
double EcritPeriodeDeblocage(const REmpruntSim& e, MoisCalendrier& mois,
                             REcheancierMensuel& ech) {
  struct Deblocage {
    MoisCalendrier mois;
    bool valide = false;
    double part = 0;
  };
  Deblocage d[kDeblocagesNBIC];
  for (int k = 0; k < kDeblocagesNBIC; ++k) {
    d[k].valide = LitMois(e.DatesDeblocage[k].Get(), d[k].mois);
    d[k].part = e.TauxDeblocage[k].Get();
  }
  if (!d[0].valide) {
    d[0].valide = LitMois(e.DateEmprunt.Get(), d[0].mois);
    if (d[0].part == 0) d[0].part = 100;
  }
  mois = d[0].mois;
  const double montant = e.Montant.Get();
  const int differe = e.MoisDiffere.Get(), franchise = e.MoisFranchise.Get();
  // With no deferral or franchise the shares are ignored: the full amount is repaid, counted from
  // the first release's month.
  if (differe + franchise <= 0) return montant;

  // One month's interest on the full amount, scaled below by the percentage released: 120000 at 3
  // percent gives 300, or 120 while 40 percent is out.
  const double interetsMois = e.Taux.Get() / 100.0 * montant / 12;
  const double tauxAssurance = e.TauxAssurance.Get() / 100.0 / 12;
  double libere = d[0].part;
  int dernier = 0;
  // Releases dated in the first month count from the start; dernier marks the last one used so
  // that none is added twice.
  for (int k = 1; k < kDeblocagesNBIC; ++k) {
    if (d[k].valide && d[k].mois.Egal(d[0].mois)) {
      libere += d[k].part;
      dernier = k;
    }
  }
  double capitalise = 0;
  for (int m = 0; m < differe + franchise && m < kMoisEcheancierNBIC; ++m) {
    mois.Avance();
    EcritLibelle(ech.Mois[m], mois);
    const double du = montant * libere / 100;
    if (differe > 0) {
      ech.Interets[m].Set(static_cast<float>(interetsMois * libere / 100));
      ech.CapitalRestant[m].Set(static_cast<float>(du));
    }
    if (franchise > 0) {
      // Interest builds up without bearing interest itself, because interetsMois rests on the
      // original amount: 12 months at 300, fully released, add 3600 to the principal.
      capitalise += interetsMois * libere / 100;
      ech.Interets[m].Set(0);
      ech.CapitalRestant[m].Set(static_cast<float>(du + capitalise));
    }
    ech.Assurance[m].Set(static_cast<float>((du + capitalise) * tauxAssurance));
    // A release is added after its own month is written, so it bears interest from the next one.
    // With 40 percent in January and 60 in March, March is still charged on 40 and April on 100.
    for (int k = dernier + 1; k < kDeblocagesNBIC; ++k) {
      if (d[k].valide && d[k].mois.Egal(mois)) {
        libere += d[k].part;
        dernier = k;
      }
    }
  }
  return franchise > 0 ? montant + capitalise : montant;
}

// The free payments of each month of the account, from the loan's month.
void RepartitVersementsLibres(const REmpruntSim& e, int duree, double* libres) {
  MoisCalendrier mois;
  LitMois(e.DateEmprunt.Get(), mois);
  for (int m = 0; m < duree; ++m) {
    const std::string libelle = mois.Libelle();
    libres[m] = 0;
    // Payments dated in the same month add up. Index 0 is the loan's own month, while the schedule
    // starts one month after the first release.
    for (int k = 0; k < kVersementsLibresNBIC; ++k)
      if (CopyFrom(e.DatesVersementsLibres[k].Get(), 1, 6) == libelle)
        libres[m] += e.VersementsLibres[k].Get();
    mois.Avance();
  }
}

enum class Primes { Unique, Periodiques, Libres };

// Who pays in month m (0-based) for the premium p.
double Versement(Primes genre, int combinaison, int debutPrime, int m, double p,
                 const double* libres) {
  switch (genre) {
    case Primes::Unique:
      return m == 0 ? p : 0;
    case Primes::Periodiques:
      return p;
    case Primes::Libres:
      break;
  }
  const double libre = libres[m];
  // 1 adds the premium in each month, 2 only where the free payment rounds to 0, 3 only from
  // debutPrime on. Other values pay the free payments alone.
  switch (combinaison) {
    case 1:
      return libre + p;
    case 2:
      return std::nearbyint(libre) == 0 ? libre + p : libre;
    case 3:
      return m >= debutPrime ? libre + p : libre;
    default:
      return libre;
  }
}

// Runs the account for the premium p; the net value at the term.
double ExecuteCompte(const REmpruntSim& e, Primes genre, int combinaison, int debutPrime,
                     int duree, double p, const double* libres, RCompteAdossement& c) {
  // Each trial starts from an empty account, so nothing of the previous premium remains. duree
  // must be at least 1, since the last month is read at the end.
  std::memset(&c, 0, sizeof c);
  const double frais = e.FraisVersement.Get() / 100.0;
  const std::string unites = e.UnitesCompte.Get();
  const std::string dateEmprunt = e.DateEmprunt.Get();
  MoisCalendrier mois;
  LitMois(dateEmprunt, mois);
  double valeur = 0, verse = 0;
  int anneeTaux = -1;
  double tauxMois = 0;
  for (int m = 0; m < duree; ++m) {
    EcritLibelle(c.Mois[m], mois);
    // The return net of levies is worked out once per calendar year, then turned into a monthly
    // rate by a twelfth root: 3 percent a year gives about 0.247 a month.
    if (mois.annee != anneeTaux) {
      anneeTaux = mois.annee;
      const double net = MontantNetPrelevementsSociaux(mois.annee, unites, e.RendementNet.Get() / 100.0);
      tauxMois = ElevePuissance(1 + net, 1, 12) - 1;
    }
    const double versement = Versement(genre, combinaison, debutPrime, m, p, libres);
    const double investi = (1 - frais) * versement;
    c.Versements[m].Set(static_cast<float>(versement));
    if (genre == Primes::Libres) c.VersementsLibres[m].Set(static_cast<float>(libres[m]));
    c.MontantInvesti[m].Set(static_cast<float>(investi));
    // The payment goes in before the month's growth, so it earns from its own month.
    valeur = (valeur + investi) * (1 + tauxMois);
    verse += versement;
    // A loss counts as a gain of 0, so it cannot turn the tax into a credit.
    const double gain = valeur - verse > 0 ? valeur - verse : 0;
    // m / 12 counts whole years since the loan month: 0 for months 0 to 11, 1 from month 12.
    const double taux = TauxImpositionRachat(dateEmprunt, m / 12, unites, 0, 0);
    c.Valeur[m].Set(static_cast<float>(valeur));
    c.ValeurNette[m].Set(static_cast<float>(valeur - taux * gain));
    mois.Avance();
  }
  if (duree < kMoisEcheancierNBIC) {
    c.Valeur[duree] = c.Valeur[duree - 1];
    c.ValeurNette[duree] = c.ValeurNette[duree - 1];
  }
  return c.ValeurNette[duree - 1].Get();
}

void ResoutAdossement(REmpruntSim& e, const REcheancierMensuel& ech, RCompteAdossement& c,
                      Primes genre) {
  std::memset(&c, 0, sizeof c);
  const int duree = DureeTotale(e);
  if (duree < 1 || duree > kMoisEcheancierNBIC) return;
  double cible = ech.CapitalRestant[duree - 1].Get();
  // A target of 0 makes the search range empty, so no trial runs and the function returns before
  // touching the premiums.
  if (cible < 360) cible = 0;
  double libres[kMoisEcheancierNBIC] = {};
  int debutPrime = 0;
  if (genre == Primes::Libres) {
    RepartitVersementsLibres(e, duree, libres);
    // Looks backwards for the last month with a free payment; with one at index 24, combination 3
    // starts its premium at 25.
    for (int m = duree - 1; m >= 1; --m) {
      if (std::nearbyint(libres[m]) != 0) {
        debutPrime = m + 1;
        break;
      }
    }
  }
  const int combinaison = ConvertitEnEntier(e.Combinaison.Get());
  // The first trial is the middle of the range, the target itself. For a target of 100000 the
  // width of 200000 falls below 0.01 after 25 halvings, unless a match to the whole unit stops the
  // search sooner.
  double bas = 0, haut = 2 * cible, p = 0;
  bool resolu = false;
  // Each halving narrows the range; 64 of them are past any float's reach.
  for (int essai = 0; essai < 64 && haut - bas > 0.01; ++essai) {
    p = bas + (haut - bas) / 2;
    resolu = true;
    const double final = ExecuteCompte(e, genre, combinaison, debutPrime, duree, p, libres, c);
    if (std::nearbyint(final) == std::nearbyint(cible)) break;
    if (final < cible)
      bas = p;
    else
      haut = p;
  }
  if (!resolu) return;
  // p is the last premium tried and c holds the account run with it, so the loan and the account
  // agree.
  e.PrimeUnique.Set(genre == Primes::Unique ? static_cast<float>(p) : 0.0f);
  e.PrimePeriodique.Set(genre == Primes::Unique ? 0.0f : static_cast<float>(p));
}

}  // namespace

bool CalculeEcheancierEmpruntSim(REmpruntSim& emprunt, REcheancierMensuel& echeancier,
                                 RCompteAdossement& compte) {
  std::memset(&echeancier, 0, sizeof echeancier);
  std::memset(&compte, 0, sizeof compte);
  const std::string genre = emprunt.TypeEmprunt.Get();
  if (genre != "2" && genre != "3") return true;
  const int differe = emprunt.MoisDiffere.Get(), franchise = emprunt.MoisFranchise.Get();
  const int echeances = emprunt.NombreEcheances.Get();
  if (differe < 0 || franchise < 0 || DureeTotale(emprunt) > kMoisEcheancierNBIC) return false;

  MoisCalendrier mois;
  const double principal = EcritPeriodeDeblocage(emprunt, mois, echeancier);

  LoanTerms pret;
  pret.TypeEmprunt = genre == "2" ? "54001" : "54002";
  pret.Periodicite = "32001";
  // Repayment is dated from the last month of the release period, so the first instalment falls
  // one month later.
  pret.DateDebut = mois.Libelle() + "01";
  pret.Montant = static_cast<float>(principal);
  pret.Taux = emprunt.Taux.Get();
  pret.TauxAssurance = emprunt.TauxAssurance.Get();
  pret.Duree = static_cast<int16_t>(echeances);
  pret.DureeEnEcheances = 1;
  // The amortisation table is freed below only if it did not exist before the call, so one already
  // held by a caller stays allocated.
  const bool alloue = TableauAmortissement != nullptr;
  const PositionEmprunt position = CalculeEcheancier(pret, pret.DateDebut);
  if (position.Calcule) {
    const TTableauAmortissement& t = *TableauAmortissement;
    double restant = principal;
    for (int j = 1; j <= echeances; ++j) {
      // Instalment 1 follows the release months: after 6 of deferral it lands at index 6. The
      // table itself is read from row 1.
      const int m = differe + franchise + j - 1;
      mois.Avance();
      EcritLibelle(echeancier.Mois[m], mois);
      const double interets = t[j].Interets;
      // Capital is what a twelfth of the yearly payment leaves after interest: 12000 a year and
      // 300 of interest give 700.
      const double capital = position.AnnuiteAnnuelle / 12 - interets;
      restant -= capital;
      echeancier.Interets[m].Set(static_cast<float>(interets));
      echeancier.Assurance[m].Set(t[j].Assurance);
      echeancier.Capital[m].Set(static_cast<float>(capital));
      echeancier.CapitalRestant[m].Set(static_cast<float>(restant));
    }
  }
  if (!alloue) LibereTableauAmortissement();
  if (!position.Calcule) return false;

  if (genre == "3") {
    const std::string primes = emprunt.TypePrime.Get();
    if (primes == "1") CalculeAdossementPrimeUnique(emprunt, echeancier, compte);
    if (primes == "2") CalculeAdossementPrimesPeriodiques(emprunt, echeancier, compte);
    if (primes == "3") CalculeAdossementVersementsLibres(emprunt, echeancier, compte);
  }
  return true;
}

void CalculeAdossementPrimeUnique(REmpruntSim& emprunt, const REcheancierMensuel& echeancier,
                                  RCompteAdossement& compte) {
  ResoutAdossement(emprunt, echeancier, compte, Primes::Unique);
}

void CalculeAdossementPrimesPeriodiques(REmpruntSim& emprunt,
                                        const REcheancierMensuel& echeancier,
                                        RCompteAdossement& compte) {
  ResoutAdossement(emprunt, echeancier, compte, Primes::Periodiques);
}

void CalculeAdossementVersementsLibres(REmpruntSim& emprunt,
                                       const REcheancierMensuel& echeancier,
                                       RCompteAdossement& compte) {
  ResoutAdossement(emprunt, echeancier, compte, Primes::Libres);
}

}  // namespace velmora
