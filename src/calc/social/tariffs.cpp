/*
 * Turns tariff rows already in memory into rates and yearly premiums, and projects the capital of
 * periodic payments. A rate comes from the first row that fits the amount and age, then gains a
 * fixed fee when the insurer is the one named in the settings. The premium loop repeats this for
 * each year.
 */
#include "calc/social/tariffs.h"

#include <algorithm>

#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"
#include "platform/settings.h"

namespace velmora {
namespace {

std::string NomCompare(const std::string& nom) {
  return SupprimeEspaces(MetEnMajuscules(nom));
}

}  // namespace

std::string AssureurFraisFixes() {
  return RegistryReadString("Tariffs", "FixedFeeInsurer");
}

double AjouteFraisFixes(const std::string& assureur, const std::string& produit,
                        double montantFrais, double taux) {
  return AjouteFraisFixes(AssureurFraisFixes(), assureur, produit, montantFrais, taux);
}

// The fee is a sum spread over the amount: 45 on 10000 adds 0.0045 to the rate, so rate times
// amount gives back the 45. From 30000 the sum is 25.
double AjouteFraisFixes(const std::string& designeLu, const std::string& assureur,
                        const std::string& produit, double montantFrais, double taux) {
  const std::string designe = NomCompare(designeLu);
  if (designe.empty() || NomCompare(assureur) != designe) return taux;
  // A zero rate means no row matched and must stay zero, without a fee; the amount test also
  // guards the division.
  if (CopyFrom(produit, 1, 3) != "DC " || montantFrais <= 0 || taux <= 0) return taux;
  return taux + (montantFrais >= 30000 ? 25 : 45) / montantFrais;
}

double CalculeCapitalVersementsPeriodiques(int n, double premierVersement,
                                           double fraisPremier, double frais,
                                           double croissance, double rendement,
                                           double chargement) {
  if (n <= 0) return 0;
  double p = premierVersement;
  // A first-payment fee of 0 means the ordinary fee applies, not that the payment is free of fees.
  const double f1 = fraisPremier == 0 ? frais : fraisPremier;
  double k = p * (1 - f1) * (1 - chargement) * (1 + rendement);
  for (int annee = 2; annee <= n; ++annee) {
    p *= 1 + croissance;
    // Each payment enters before the year's charge and yield. With 1000, fees 0.05, growth 0.02,
    // yield 0.03 and no charge, year one gives 978.5 and year two (978.5 + 969) * 1.03 = 2005.925.
    k = (k + p * (1 - frais)) * (1 - chargement) * (1 + rendement);
  }
  return k;
}

namespace {

// The rate of the first row whose amount and age ranges hold the amount and
// the age; 0 when none does.
double TauxDeLaLigne(const TarifAssureur& t, int age, double montant) {
  // Bounds are inclusive, so an amount on a shared bound takes the earlier row. Rates are stored
  // as percentages.
  for (const LigneTarif& l : t.lignes)
    if (l.montantMin <= montant && montant <= l.montantMax && l.ageMin <= age && age <= l.ageMax)
      return l.taux / 100.0;
  return 0;
}

}  // namespace

double TauxTarif(const TarifAssureur& t, int age, float montant) {
  return AjouteFraisFixes(t.assureurFraisFixes, t.assureur, t.produit, montant,
                          TauxDeLaLigne(t, age, montant));
}

double TauxTarifCapital(const TarifAssureur& t, int age, double montantLigne,
                        float montantFrais) {
  return AjouteFraisFixes(t.assureurFraisFixes, t.assureur, t.produit, montantFrais,
                          TauxDeLaLigne(t, age, montantLigne));
}

void CalculePrimesAssurance(int n, int age, const TarifAssureur& t,
                            std::span<const float> capitaux, std::span<float> primes,
                            std::span<float> primesCumulees) {
  const int capacite = static_cast<int>(
      std::min({capitaux.size(), primes.size(), primesCumulees.size()}));
  if (n > capacite) n = capacite;
  for (int i = 1; i <= n; ++i) {
    // The first year's capital selects the row throughout, while the fee follows the current
    // year's capital. From age 40, year 3 looks up age 42.
    const double taux = TauxTarifCapital(t, age + i - 1, capitaux[0], capitaux[i - 1]);
    primes[i - 1] = static_cast<float>(taux * capitaux[i - 1]);
    primesCumulees[i - 1] = i == 1 ? primes[0] : primes[i - 1] + primesCumulees[i - 2];
  }
}

}  // namespace velmora
