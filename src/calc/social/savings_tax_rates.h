// Tax rates of savings products: amounts net of the social levies, the levy
// rate on a gain, the overall and the income-tax-only rate on the gain of a
// life-insurance withdrawal, and the taxable fraction of a life annuity.
// The levy rates are those of the work year, but for an amount net of the
// levies, which bears those of its year; a date passed to the others only
// decides whether the CRDS has ended (after 2999).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace velmora {

// The amount (or a gross rate) net of the social levies of the year. annee 0
// is the work year, a year under 100 an offset from it; after 2999 the work
// year's levies without the CRDS; exoneration "O" leaves the amount
// unchanged.
double MontantNetPrelevementsSociaux(int annee, const std::string& exoneration,
                                     double montant);

// The social-levy rate on a gain: 0 when the subject flag is "N".
float TauxPrelevementsSociaux(const std::string& dateContrat, int duree,
                              const std::string& assujetti);

// The overall rate on the gain of a withdrawal, social levies included,
// never below 0. drapeauOption 1: the holder opted for the flat rate
// tauxOption (without the levies). The premiums are taken as paid on the
// contract's date: a contract opened from 27 September 2017 bears the flat
// levy, an older one the rates of the holding duration.
float TauxImpositionRachat(const std::string& dateContrat, int duree,
                           const std::string& assujetti, double tauxOption,
                           uint8_t drapeauOption);

// The income-tax part of that rate, social levies excluded (can be
// negative). The subject flag is accepted and not used.
float TauxImpositionRachatHorsPS(const std::string& dateContrat, int duree,
                                 const std::string& assujetti, double tauxOption,
                                 uint8_t drapeauOption);

// The premiums behind the gain of a withdrawal, each with the date it was
// paid: the share of the gain that comes from premiums paid from 27
// September 2017 bears the flat levy of 12.8 % (7.5 % after eight years,
// within 150 000 € of premiums), the rest the duration scale.
struct PrimeVersee {
  std::string Date;  // AAAAMMJJ; empty: the work date
  double Montant = 0;
};
struct PrimesRachat {
  std::vector<PrimeVersee> Primes;  // this contract's premiums still invested
  // Premiums still invested on the holder's other contracts on 31 December
  // before the withdrawal, paid before and from 27 September 2017: they
  // share the 150 000 € allowance.
  double AutresContratsAvant = 0;
  double AutresContratsDepuis = 0;
};

// The same rates with the rule of each premium's date: the share of each
// premium in the gain bears the rule of its date. Without premiums, the
// rates above (the contract's date).
float TauxImpositionRachat(const std::string& dateContrat, int duree,
                           const std::string& assujetti, double tauxOption,
                           uint8_t drapeauOption, const PrimesRachat& primes);
float TauxImpositionRachatHorsPS(const std::string& dateContrat, int duree,
                                 const std::string& assujetti, double tauxOption,
                                 uint8_t drapeauOption, const PrimesRachat& primes);

// Taxable fraction of a life annuity by the annuitant's age at the first
// payment: 0.7 under 50, 0.5 to 59, 0.4 to 69, 0.3 from 70 (ages read as
// unsigned 16-bit values; 10 000 and above 0.7).
double FractionImposableRenteViagere(int16_t age);

}  // namespace velmora
