/*
 * Projects partial withdrawals from a savings contract, once its saving years are over, into
 * yearly rows with tax, net amounts and remaining savings. The record carries the state:
 * CalculeCapitalRetraits stores the capital, the premiums paid and the reference value, and the
 * withdrawal runs start from these. CalculeRetraits pays a given withdrawal until the account runs
 * out, RechercheRetrait seeks the withdrawal that lasts a given number of years, and
 * CalculePrimePourRetraits seeks the premium that funds it. Both withdrawal runs build their rows
 * with LigneRetrait, which changes the reference value, so each run first resets it to the
 * capital.
 */
#include "simulations/products/withdrawal_products_computation.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include "calc/social/savings_tax_rates.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/text/conversions.h"

namespace velmora {

const VarianteRetraits kRetraitsPU{false,
                                   "PURACPAR",
                                   "IMPPURP",
                                   kLigneParametresRetraitsPU,
                                   kLigneCapitalisationRetraitsPU,
                                   kLigneRetraitsRetraitsPU,
                                   "PARAMETRES PRIME UNIQUE"};
const VarianteRetraits kRetraitsPP{true,
                                   "PPRACPAR",
                                   "IMPPPRP",
                                   kLigneParametresRetraitsPP,
                                   kLigneCapitalisationRetraitsPP,
                                   kLigneRetraitsRetraitsPP,
                                   "PARAMETRES PRIMES PERIODIQUES"};

namespace {

constexpr int kRetraitsAgeFin = 99;
constexpr double kRetraitsReliquat = 10;  // what is left is paid with the last withdrawal

// Takes a calendar year, not a row number, and gives the yield net of social levies as a fraction.
double RendementRetraits(const RSimRetraitsPartiels& r, int annee) {
  return MontantNetPrelevementsSociaux(annee, r.UnitesDeCompte.Get(),
                                       r.TauxRendementRetraits.Get());
}

// The tax option of a stored type: 1 and 2 as they are, any other the flat
// levy alone.
uint8_t OptionRetraits(uint8_t type) { return type == 1 || type == 2 ? type : 0; }

// The running figures of the withdrawals, carried in double precision.
struct CoursRetraits {
  double retrait = 0;  // the year's gross withdrawal
  double reste = 0;    // the savings left after it, yield credited
  double cumulNet = 0;
  // Each net is divided by its own year's deflator before it is added, so this is not cumulNet
  // deflated once at the end.
  double cumulNetConstant = 0;
};

// Row i of the withdrawals (1 first) for the withdrawal w from the savings
// `avant`: columns 0 to 11; the reference value grows with the year's yield.
LigneAnnuelleProduit LigneRetrait(RSimRetraitsPartiels& r, const ContexteProduit& contexte,
                                  int i, float age, double w, double avant, double constante,
                                  CoursRetraits& cours) {
  // Row 1 is deflated over n years but taxed at a contract age of n + 1. With n = 8, the first
  // withdrawal is therefore already past the 8-year threshold of the allowance.
  const int n = r.Duree.Get();
  const double d = DeflateurProduit(r.TauxInflation.Get(), n + i - 1);
  const double rendement = RendementRetraits(r, contexte.anneeTravail + n + i - 1);
  LigneAnnuelleProduit ligne;
  float* c = ligne.c;
  const double impot = CalculeImpotRetrait(r, contexte, n + i, w);
  const double net = w - impot;
  cours.retrait = w;
  // The withdrawal leaves at the start of the year and only the rest earns: 1000 less 100 at 3%
  // leaves 927. A withdrawal above the savings is not capped here and gives a negative rest, which
  // RechercheRetrait relies on.
  cours.reste = (1 + rendement) * (avant - w);
  cours.cumulNet += net;
  cours.cumulNetConstant += net / d;
  c[0] = age;
  c[1] = static_cast<float>(w);
  c[2] = static_cast<float>(constante);
  c[3] = static_cast<float>(CalculeAssietteRetrait(r, w));
  c[4] = static_cast<float>(impot);
  c[5] = static_cast<float>(impot / d);
  c[6] = static_cast<float>(net);
  c[7] = static_cast<float>(net / d);
  c[8] = static_cast<float>(cours.cumulNet);
  c[9] = static_cast<float>(cours.cumulNetConstant);
  c[10] = static_cast<float>(cours.reste);
  c[11] = static_cast<float>(cours.reste / d);
  // Must come after the tax, which uses the ratio before this year's yield. The withdrawal is not
  // deducted, because it takes premiums and gains in proportion and so leaves the ratio of value
  // to premiums unchanged.
  r.ValeurReference.Set(static_cast<float>((1 + rendement) * r.ValeurReference.Get()));
  return ligne;
}

}  // namespace

// Borrows the life annuity's checks through a zeroed record in which only the duration is filled.
std::string RefusRetraits(const RSimRetraitsPartiels& r, const ContexteProduit& contexte) {
  RSimRenteViagere rente{};
  rente.Duree.Set(r.Duree.Get());
  return RefusRenteViagere(rente, contexte);
}

// The share of gains in a withdrawal. With a reference value of 15000 for 10000 of premiums,
// withdrawing 3000 returns 2000 of premiums and 1000 of gains. The guard also avoids a division by
// zero.
double CalculeAssietteRetrait(const RSimRetraitsPartiels& r, double montant) {
  const double reference = r.ValeurReference.Get();
  const double primes = r.CumulPrimes.Get();
  if (reference <= 0 || primes <= 0) return 0;
  return montant - montant / (reference / primes);
}

double CalculeImpotRetrait(RSimRetraitsPartiels& r, const ContexteProduit& contexte,
                           int anciennete, double montant) {
  const double base = CalculeAssietteRetrait(r, montant);
  // A blank subscription date is replaced by the working date in the record itself, so it stays
  // set for the later rows.
  if (SupprimeEspaces(r.DateSouscription.Get()).empty())
    r.DateSouscription.Set(contexte.dateTravail);
  double abattement = 0;
  if (anciennete > 8) {
    if (DrapeauProduitO(r.Abattement.Get())) abattement = contexte.couple ? 9200 : 4600;
    // Replaces the allowance above with the whole base, which leaves the social levies alone to
    // pay.
    if (DrapeauProduitO(r.ContratDSK.Get())) abattement = base;
  }
  const std::string date = r.DateSouscription.Get();
  const double prelevements =
      TauxPrelevementsSociaux(date, anciennete, r.UnitesDeCompte.Get());
  // The allowance never reduces the social levies. For a single person with 4600, a base of 3000
  // bears levies only, while a base of 6000 is taxed on 1400 and bears levies on 6000.
  if (abattement > base) return prelevements * base;
  return TauxImpositionRachatHorsPS(date, anciennete, r.UnitesDeCompte.Get(),
                                    r.TauxMarginal.Get(), OptionRetraits(r.TypeFiscalite)) *
             (base - abattement) +
         prelevements * base;
}

TableAnnuelleProduit CalculeCapitalRetraits(const VarianteRetraits& v, RSimRetraitsPartiels& r,
                                            const ContexteProduit& contexte) {
  const EpargneProduit e = EpargneDe(r, v.primesPeriodiques, true);
  PhaseEpargneProduit phase = CalculePhaseEpargne(e, contexte);
  r.CumulPrimes.Set(phase.cumulPrimes);
  r.ValeurReference.Set(phase.capital);
  r.CapitalTerme.Set(phase.capital);
  // A member of a local object is not moved implicitly on return, so the explicit move spares a
  // copy of the rows.
  return std::move(phase.lignes);
}

void CalculePrimePourRetraits(const VarianteRetraits& v, RSimRetraitsPartiels& r,
                              const ContexteProduit& contexte) {
  const int n = r.Duree.Get();
  const int annees = r.DureeRetraits.Get();
  const int y = contexte.anneeTravail + n;
  // At least one element, so that w[0] exists even for a duration of 0 or less; the need is then
  // that single withdrawal.
  std::vector<double> w(annees > 1 ? annees : 1);
  w[0] = DeflateurProduit(r.TauxInflation.Get(), n) * r.Retrait.Get();
  for (size_t k = 1; k < w.size(); ++k)
    w[k] = w[k - 1] * (1 + static_cast<double>(r.TauxIndexationRetraits.Get()));
  // What pays every withdrawal, the rest earning the yield, and ends at 0.
  double x = 0;
  // Works back from the last withdrawal, with the same calendar years as the rows of LigneRetrait.
  // Two withdrawals of 1000 at 25% need 1000 / 1.25 + 1000 = 1800: after the first, 800 grows back
  // to 1000.
  for (int k = annees - 1; k >= 1; --k) x = x / (1 + RendementRetraits(r, y + k)) + w[k];
  const double besoin = x / (1 + RendementRetraits(r, y)) + w[0];
  // Runs a trial premium and scales it, taking the capital as proportional to the premium: if
  // 100000 gives 125000 and 250000 is needed, the premium is 200000. The capital, premiums and
  // reference value left in the record are those of the trial until CalculeCapitalRetraits is run
  // again.
  r.Prime.Set(100000);
  CalculeCapitalRetraits(v, r, contexte);
  const double capital = r.CapitalTerme.Get();
  r.Prime.Set(capital != 0 ? static_cast<float>(besoin * 100000 / capital) : 0.0f);
}

TableAnnuelleProduit CalculeRetraits(RSimRetraitsPartiels& r, const ContexteProduit& contexte) {
  TableAnnuelleProduit t;
  const int n = r.Duree.Get();
  const double inflation = r.TauxInflation.Get();
  r.ValeurReference.Set(r.CapitalTerme.Get());
  // The requested withdrawal is in today's money and is brought here to the money of the first
  // withdrawal year.
  double w = DeflateurProduit(r.TauxInflation.Get(), n) * r.Retrait.Get();
  const double capital = r.CapitalTerme.Get();
  // A first withdrawal above the account takes the whole account.
  const bool epuise = w > capital;
  if (epuise) w = capital;
  CoursRetraits cours;
  t.push_back(LigneRetrait(r, contexte, 1, static_cast<float>(contexte.personne.age + n), w,
                           capital,
                           epuise ? w / DeflateurProduit(r.TauxInflation.Get(), n)
                                  : r.Retrait.Get(),
                           cours));
  // The stop of the later years holds from the first: nothing, or a
  // rounding's worth, is left to pay.
  if (epuise || std::nearbyint(cours.reste) <= kRetraitsReliquat) return t;
  for (int i = 2;; ++i) {
    const double reste = cours.reste;
    w = cours.retrait * (1 + static_cast<double>(r.TauxIndexationRetraits.Get()));
    // A leftover of 10 or less joins this withdrawal: with 1005 in the account and 1000 due, 1005
    // is paid and the loop ends on a zero rest.
    if (reste - w <= kRetraitsReliquat) w = reste;
    LigneAnnuelleProduit ligne =
        LigneRetrait(r, contexte, i, t.back().c[0] + 1, w, reste,
                     w / DeflateurProduit(static_cast<float>(inflation), n + i - 1), cours);
    if (reste <= kRetraitsReliquat) {
      cours.reste = 0;
      ligne.c[10] = ligne.c[11] = 0;
    }
    t.push_back(ligne);
    if (i >= kRetraitsLignesMax || std::nearbyint(cours.reste) <= kRetraitsReliquat ||
        ligne.c[0] >= kRetraitsAgeFin)
      break;
  }
  return t;
}

// Writes the capped duration back to the record. Starting at 70, a request for 40 years is cut to
// 29 at most, for ages 70 to 98. A start at 99 or later gives 0 or less, which RechercheRetrait
// answers with an empty table.
int PlafonneDureeRetraits(RSimRetraitsPartiels& r, const ContexteProduit& contexte) {
  int annees = r.DureeRetraits.Get();
  if (annees > kRetraitsLignesMax) annees = kRetraitsLignesMax;
  const int debut = contexte.personne.age + r.Duree.Get();
  if (debut + annees > kRetraitsAgeFin) annees = kRetraitsAgeFin - debut;
  r.DureeRetraits.Set(static_cast<int16_t>(annees));
  return annees;
}

// Bisection on the first withdrawal in today's money: `retrait` enters as the first trial and
// leaves as the result, between the bounds lo and hi.
TableAnnuelleProduit RechercheRetrait(RSimRetraitsPartiels& r, const ContexteProduit& contexte,
                                      float& retrait, float lo, float hi) {
  const int annees = PlafonneDureeRetraits(r, contexte);
  TableAnnuelleProduit t;
  if (annees <= 0) return t;
  const int n = r.Duree.Get();
  bool fini = false;
  for (;;) {
    t.clear();
    // LigneRetrait has grown the reference value during the previous trial; without this reset the
    // taxable share would drift from one trial to the next.
    r.ValeurReference.Set(r.CapitalTerme.Get());
    CoursRetraits cours;
    t.push_back(LigneRetrait(r, contexte, 1, static_cast<float>(contexte.personne.age + n),
                             DeflateurProduit(r.TauxInflation.Get(), n) * retrait,
                             r.CapitalTerme.Get(), retrait, cours));
    for (int i = 2; i <= annees; ++i) {
      const double w = cours.retrait * (1 + static_cast<double>(r.TauxIndexationRetraits.Get()));
      t.push_back(LigneRetrait(r, contexte, i, t.back().c[0] + 1, w, cours.reste,
                               w / DeflateurProduit(r.TauxInflation.Get(), n + i - 1), cours));
    }
    if (fini) return t;
    const double reste = cours.reste;
    float suivant = retrait;
    // Over 10 years, a rest above 20 raises the withdrawal, one below -1 lowers it, and anything
    // between is accepted. From 1000 with hi at 2000 the next trial is 1500; if that overdraws,
    // 1250 follows.
    if (reste > 2.0 * annees) {
      lo = retrait;
      suivant = static_cast<float>(std::nearbyint(retrait + (hi - retrait) / 2.0));
    } else if (reste < -1) {
      hi = retrait;
      suivant = static_cast<float>(std::nearbyint(lo + (retrait - lo) / 2.0));
    }
    // Trials are whole euros, so a step of one or less ends the search. An unchanged amount
    // returns the current rows, which already belong to it.
    const bool encore = std::fabs(static_cast<double>(suivant) - retrait) > 1;
    const bool dernier = !encore && suivant != retrait;
    retrait = suivant;
    if (encore || dernier) {
      // The last step of one euro is run too, so that the rows printed are
      // those of the withdrawal found.
      if (dernier) fini = true;
      continue;
    }
    return t;
  }
}

}  // namespace velmora
