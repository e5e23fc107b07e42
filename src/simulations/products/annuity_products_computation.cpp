#include "simulations/products/annuity_products_computation.h"

#include <cmath>
#include <utility>

#include "calc/social/savings_tax_rates.h"
#include "foundation/print_jobs/rows/products_rows.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"

namespace velmora {

const VarianteRenteViagere kRenteViagerePU{
    false, "PURENTVI", "IMPPURV", 80, 81,
    kLigneParametresRentePU, kLigneCapitalisationRentePU, kLigneRentesRentePU,
    "PARAMETRES PRIME UNIQUE"};
const VarianteRenteViagere kRenteViagerePP{
    true, "PPRENTVI", "IMPPPRV", 78, 79,
    kLigneParametresRentePP, kLigneCapitalisationRentePP, kLigneRentesRentePP,
    "PARAMETRES PRIMES PERIODIQUES"};

namespace {

constexpr int kRenteLignesMax = 50;
constexpr int kRenteAgeFin = 99;
constexpr int kRenteDerniereAnneeCrds = 2999;

double CoefficientRente(const RSimRenteViagere& r, const ContexteProduit& contexte,
                        const CoefConversion& coef) {
  return coef(ReversionRenteViagere(r.CodeReversion.Get()), contexte.frequenceRente,
              r.CodeTauxTechnique, contexte.personne.age + r.Duree.Get(),
              contexte.personne.anneeNaissance, contexte.couple ? contexte.ecartAge : 99);
}

// The rate of the levies and the marginal rate on the taxable part, tax and
// net of a row (columns 3, 4, 8).
// The levies are those of the row's year on a life annuity, or on a popular
// savings plan's annuity.
void ImposeLigneRente(float* c, int annee, bool pep, float tauxMarginal) {
  const std::string a = FormateEntier(annee, 4);
  double levees = DonneTauxPrelevementsSociauxCapital(
      a, pep ? NatureRevenuCapital::PlanEpargnePopulaire : NatureRevenuCapital::RentesViageres);
  if (annee > kRenteDerniereAnneeCrds) levees -= DonneTauxCRDS(a);
  c[8] = static_cast<float>(100.0 * levees + 100.0 * tauxMarginal);
  c[3] = static_cast<float>((levees + tauxMarginal) * c[7]);
  c[4] = c[2] - c[3];
}

}  // namespace

bool DrapeauProduitO(const std::string& drapeau) { return drapeau == "O"; }

double TauxFraisPremierePrime(float tauxFraisPrecomptes, float tauxFrais) {
  return std::nearbyint(100.0 * tauxFraisPrecomptes) != 0 ? tauxFraisPrecomptes : tauxFrais;
}

double DeflateurProduit(float inflation, int n) {
  return ElevePuissance(1.0 + inflation, n, 1);
}

int ReversionRenteViagere(int code) { return code <= 1 ? 0 : code == 2 ? 60 : 100; }

std::string RefusRenteViagere(const RSimRenteViagere& r, const ContexteProduit& contexte) {
  if (!contexte.personne.trouvee)
    return "La personne " + contexte.personne.code +
           " est introuvable dans le dossier.";
  if (contexte.couple && !contexte.conjoint.trouvee)
    return "La personne " + contexte.conjoint.code +
           " est introuvable dans le dossier.";
  const int n = r.Duree.Get();
  if (n < 1 || n > kAnneesTableProduit)
    return "La durée d'épargne (" + FormateEntier(n, 1) +
           " ans) doit être comprise entre 1 et 99 ans.";
  return {};
}

PhaseEpargneProduit CalculePhaseEpargne(const EpargneProduit& e, const ContexteProduit& contexte) {
  PhaseEpargneProduit phase;
  const int n = e.duree;
  TableAnnuelleProduit& t = phase.lignes;
  t.resize(n > 0 ? n : 0);
  const int y = contexte.anneeTravail;
  const auto rendement = [&e](int annee) {
    return MontantNetPrelevementsSociaux(annee, e.unitesDeCompte, e.tauxRendement);
  };
  // The account is carried from year to year in double precision; the table
  // keeps each year's figures as singles.
  double p = e.prime;
  double valeur = 0;
  if (n >= 1) {
    float* c = t[0].c;
    const double net = p * (1 - TauxFraisPremierePrime(e.tauxFraisPrecomptes, e.tauxFrais));
    c[0] = static_cast<float>(contexte.personne.age);
    if (!e.primesPeriodiques) {
      valeur = e.rendementPremiereAnnee ? (1 + rendement(y)) * net : net;
      c[1] = static_cast<float>(valeur - net);
      c[2] = static_cast<float>(valeur);
      c[3] = c[2];
    } else {
      valeur = (1 + rendement(y)) * net;
      c[1] = static_cast<float>(p);
      c[2] = static_cast<float>(p);
      c[3] = static_cast<float>(p - net);
      c[4] = static_cast<float>(net);
      c[5] = static_cast<float>(valeur);
    }
    phase.cumulPrimes = static_cast<float>(p);
  }
  for (int j = 2; j <= n; ++j) {
    const float* q = t[j - 2].c;
    float* c = t[j - 1].c;
    const double r = rendement(y + j - 1);
    const double d = DeflateurProduit(e.tauxInflation, j - 1);
    c[0] = q[0] + 1;
    if (!e.primesPeriodiques) {
      c[1] = static_cast<float>(r * valeur);
      valeur *= 1 + r;
      c[2] = static_cast<float>(valeur);
      c[3] = static_cast<float>(valeur / d);
    } else {
      p *= 1 + static_cast<double>(e.tauxIndexation);
      phase.cumulPrimes = static_cast<float>(phase.cumulPrimes + p);
      const double net = p * (1 - static_cast<double>(e.tauxFrais));
      valeur = (1 + r) * (valeur + net);
      c[1] = static_cast<float>(p / d);
      c[2] = static_cast<float>(p);
      c[3] = static_cast<float>(p - net);
      c[4] = static_cast<float>(net);
      c[5] = static_cast<float>(valeur);
    }
  }
  phase.capital = static_cast<float>(valeur);
  return phase;
}

TableAnnuelleProduit CalculeRenteViagere(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                         const ContexteProduit& contexte,
                                         const CoefConversion& coef) {
  // Every year of the saving's duration earns its yield, the single
  // premium's first one included.
  const EpargneProduit e = EpargneDe(r, v.primesPeriodiques, true);
  PhaseEpargneProduit phase = CalculePhaseEpargne(e, contexte);
  r.CapitalTerme.Set(phase.capital);
  const double k = CoefficientRente(r, contexte, coef);
  r.Rente.Set(static_cast<float>(r.CapitalTerme.Get() * k /
                                 DeflateurProduit(r.TauxInflation.Get(), e.duree)));
  return std::move(phase.lignes);
}

void CalculePrimePourRenteViagere(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                  const ContexteProduit& contexte, const CoefConversion& coef) {
  const int n = r.Duree.Get();
  r.FractionImposable.Set(static_cast<float>(
      FractionImposableRenteViagere(static_cast<int16_t>(contexte.personne.age + n))));
  const double k = CoefficientRente(r, contexte, coef);
  const double besoin =
      k != 0 ? DeflateurProduit(r.TauxInflation.Get(), n) * r.Rente.Get() / k : 0;
  r.Prime.Set(10000);
  CalculeRenteViagere(v, r, contexte, coef);
  if (r.CapitalTerme.Get() != 0) {
    const double prime = besoin * 10000 / r.CapitalTerme.Get();
    r.Prime.Set(static_cast<float>(v.primesPeriodiques ? std::nearbyint(prime) : prime));
  }
}

PhaseRentes CalculeArreragesEtImpots(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                     const ContexteProduit& contexte, const CoefConversion& coef,
                                     const TauxMarginalFoyer& foyer) {
  PhaseRentes phase;
  const int n = r.Duree.Get();
  const int y = contexte.anneeTravail;
  int annee = y + n;
  const int s = contexte.personne.age + n;
  const double k = CoefficientRente(r, contexte, coef);
  const double fraction = FractionImposableRenteViagere(static_cast<int16_t>(s));
  const float tauxSaisi = r.TauxMarginal.Get();
  const bool pep = DrapeauProduitO(r.CadrePEP.Get());
  const bool calcule = DrapeauProduitO(r.CalculTauxMarginal.Get());
  // The marginal rate of the household for a year; the entered one when the
  // computation fails.
  const auto taux = [&](int an, int16_t origine, double rente) {
    const std::optional<float> t = foyer ? foyer(an, origine, rente) : std::nullopt;
    if (t) return *t;
    phase.echecImpot = true;
    return tauxSaisi;
  };
  int anneeRetraiteConjoint = 0;

  LigneAnnuelleProduit premiere;
  float* c = premiere.c;
  c[0] = static_cast<float>(s);
  c[1] = static_cast<float>(k * r.CapitalTerme.Get());
  c[2] = static_cast<float>(c[1] / DeflateurProduit(r.TauxInflation.Get(), n));
  c[7] = static_cast<float>(fraction * c[2]);
  if (pep) {
    r.TauxMarginal.Set(0);
  } else if (calcule) {
    if (contexte.couple)
      anneeRetraiteConjoint = contexte.conjoint.anneeNaissance + contexte.conjoint.ageRetraite;
    r.TauxMarginal.Set(taux(annee, v.origineDebut, c[2]));
  }
  ImposeLigneRente(c, annee, pep, r.TauxMarginal.Get());
  c[5] = c[1];
  c[6] = c[4];
  r.FractionImposable.Set(static_cast<float>(fraction));
  phase.lignes.push_back(premiere);

  const int codeTaux = r.CodeTauxTechnique;
  double brut = k * r.CapitalTerme.Get();
  double cumulBrut = brut;
  double cumulNet = c[4];
  for (int i = 2;; ++i) {
    ++annee;
    const float* q = phase.lignes.back().c;
    LigneAnnuelleProduit ligne;
    float* l = ligne.c;
    l[0] = q[0] + 1;
    double g = brut;
    if (codeTaux == 1)
      g = brut * (1 + static_cast<double>(r.TauxRevalorisation.Get()));
    else if (codeTaux >= 2 && codeTaux <= 8)
      g = brut * (1 + static_cast<double>(r.TauxRevalorisation.Get()) - 0.005 * (codeTaux - 1));
    // The annuity never decreases.
    if (g > brut) brut = g;
    l[1] = static_cast<float>(brut);
    const double constant = brut / DeflateurProduit(r.TauxInflation.Get(), n + i - 1);
    l[2] = static_cast<float>(constant);
    l[7] = static_cast<float>(fraction * constant);
    if (calcule && annee == anneeRetraiteConjoint)
      r.TauxMarginal.Set(pep ? 0.0f : taux(annee, v.origineRetraiteConjoint, constant));
    if (!calcule && pep) r.TauxMarginal.Set(0);
    ImposeLigneRente(l, annee, pep, r.TauxMarginal.Get());
    cumulBrut += brut;
    cumulNet += l[4];
    l[5] = static_cast<float>(cumulBrut);
    l[6] = static_cast<float>(cumulNet);
    phase.lignes.push_back(ligne);
    if (i >= kRenteLignesMax || l[0] >= kRenteAgeFin) break;
  }
  return phase;
}

}  // namespace velmora
