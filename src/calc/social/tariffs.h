// Premiums and tariffs: the premium rate of an insurer's tariff for an age
// and an amount (TARIF rows), the premiums of a temporary death cover year
// by year, and the capital that a series of yearly payments builds up.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace velmora {

// The designated insurer whose death products ("DC ...") carry a fixed fee
// in their rate: the setting FixedFeeInsurer of section [Tariffs]; empty
// when none is designated.
std::string AssureurFraisFixes();

// The rate raised by the fixed fee when the insurer (upper-cased, blanks
// removed) is the designated one, the product code begins with "DC ", and
// both the fee amount and the rate are above 0: 25 / amount from 30 000 on,
// else 45 / amount.
double AjouteFraisFixes(const std::string& assureur, const std::string& produit,
                        double montantFrais, double taux);
// The same with the designated insurer given.
double AjouteFraisFixes(const std::string& designe, const std::string& assureur,
                        const std::string& produit, double montantFrais, double taux);

// An insurer's product tariff as read once from TARIF (its rows in key
// order) with the designated insurer of the fixed fee, so that the rates of
// a whole computation are found without the store.
struct LigneTarif {
  int montantMin = 0;
  int montantMax = 0;
  int ageMin = 0;
  int ageMax = 0;
  double taux = 0;  // per cent
};
struct TarifAssureur {
  std::string assureur;
  std::string produit;
  std::string assureurFraisFixes;
  std::vector<LigneTarif> lignes;
};
TarifAssureur LitTarifAssureur(const std::string& assureur, const std::string& produit);

// LitTauxTarif, LitTauxTarifCapital and CalculePrimesAssurance on a tariff
// already read.
double TauxTarif(const TarifAssureur& tarif, int age, float montant);
double TauxTarifCapital(const TarifAssureur& tarif, int age, double montantLigne,
                        float montantFrais);
void CalculePrimesAssurance(int n, int age, const TarifAssureur& tarif,
                            std::span<const float> capitaux, std::span<float> primes,
                            std::span<float> primesCumulees);

// The premium rate (a fraction) of the insurer's tariff row in TARIF whose
// age and amount ranges hold the age and the amount; 0 when none does. The
// product code is 9 characters. The designated insurer's fixed fee is added
// on the amount (LitTauxTarif) or on montantFrais (LitTauxTarifCapital).
double LitTauxTarif(const std::string& assureur, const std::string& produit, int age,
                    float montant);
double LitTauxTarifCapital(const std::string& assureur, const std::string& produit, int age,
                           double montantLigne, float montantFrais);

// Premiums of a temporary death cover for years 1 to n (element i - 1 for
// year i): the rate of the age reached that year on the year-1 capital's
// row, times the capital of the year; and their running total. Years beyond
// the tables' size are not computed.
void CalculePrimesAssurance(int n, int age, const std::string& assureur,
                            const std::string& produit, std::span<const float> capitaux,
                            std::span<float> primes, std::span<float> primesCumulees);

// Capital at the end of year n of yearly payments: the first payment (its
// fee rate f1, 0 meaning the ordinary rate f), growing by g a year, yielding
// y, charged c a year on the capital. 0 when n < 1.
double CalculeCapitalVersementsPeriodiques(int n, double premierVersement,
                                           double fraisPremier, double frais,
                                           double croissance, double rendement,
                                           double chargement);

}  // namespace velmora
