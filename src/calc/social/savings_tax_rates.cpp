#include "calc/social/savings_tax_rates.h"

#include <algorithm>

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// Contracts dated after this day are taxed on the post-1997 scale.
constexpr const char* DateReforme1997 = "19970925";
// Premiums paid from this day bear the flat levy.
constexpr const char* DateReforme2017 = "20170927";
constexpr double TauxForfaitaireUnique = 0.128;
constexpr double TauxApresHuitAns = 0.075;
constexpr double SeuilPrimes = 150000;
// Income-tax rates of the holding duration on the premiums paid before 27
// September 2017: up to four years, up to eight, beyond (contracts after
// the 1997 reform); the levies come on top.
constexpr float TauxQuatreAns = 0.35f;
constexpr float TauxHuitAns = 0.15f;
constexpr float TauxAuDela = 0.075f;

// The levies on the products of life insurance and capitalisation, which
// kept their rate in 2026: those of the work year serve every row.
float TauxPS() {
  return static_cast<float>(
      DonneTauxPrelevementsSociauxCapital("", NatureRevenuCapital::AssuranceVie));
}

std::string DateOuJour(const std::string& date) {
  return SupprimeBlancs(date, 3).empty() ? DonneDateDuJour(0) : date;
}

int AnneeDeDate(const std::string& date) {
  return ConvertitEnEntier(CopyFrom(date, 1, 4));
}

bool Drapeau(const std::string& texte, const char* valeur) {
  return MetEnMajuscules(CopyFrom(texte, 1, 1)) == valeur;
}

// The CRDS ends after 2999: a contract running past it does not bear it.
bool SansCRDS(const std::string& date, int duree, const std::string& assujetti) {
  return AnneeDeDate(date) + duree > 2999 && Drapeau(assujetti, "O");
}

// Premiums paid before and from 27 September 2017.
struct Partage {
  double avant = 0;
  double depuis = 0;
};

Partage PartageDesPrimes(const std::vector<PrimeVersee>& primes) {
  Partage p;
  for (const PrimeVersee& v : primes)
    (DateOuJour(v.Date) < DateReforme2017 ? p.avant : p.depuis) += v.Montant;
  return p;
}

// Income-tax rate of the flat levy on the gain of the premiums paid from 27
// September 2017: 12.8 %; after eight years 7.5 % on the share of those
// premiums that the earlier ones leave within 150 000 € on all contracts.
double TauxPrelevementForfaitaire(int duree, const Partage& contrat, const PrimesRachat& p) {
  if (duree <= 8) return TauxForfaitaireUnique;
  const double avant = contrat.avant + p.AutresContratsAvant;
  const double depuis = contrat.depuis + p.AutresContratsDepuis;
  double part = 1;
  if (avant + depuis > SeuilPrimes && depuis > 0)
    part = std::clamp((SeuilPrimes - avant) / depuis, 0.0, 1.0);
  return part * TauxApresHuitAns + (1 - part) * TauxForfaitaireUnique;
}

// Rate of the share of the premiums paid from 27 September 2017, with `ps`
// added: the option rate for the flag 1, else the flat levy capped by it.
double TauxPartNouvelle(int duree, double tauxOption, uint8_t drapeauOption,
                        const Partage& partage, const PrimesRachat& primes, double ps) {
  const double plafond = drapeauOption != 0 ? tauxOption + ps : 999.0;
  if (drapeauOption == 1) return plafond;
  return std::min(plafond, TauxPrelevementForfaitaire(duree, partage, primes) + ps);
}

// The rate of the whole gain: each share of premiums with its own rate.
float Pondere(const Partage& p, float ancien, double nouveau) {
  if (p.depuis <= 0) return ancien;
  if (p.avant <= 0) return static_cast<float>(nouveau);
  return static_cast<float>((p.avant * ancien + p.depuis * nouveau) / (p.avant + p.depuis));
}

// The rates of the holding duration, the rule of the premiums paid before 27
// September 2017.
float TauxDuree(const std::string& dateContrat, int duree, const std::string& assujetti,
                double tauxOption, uint8_t drapeauOption) {
  if (duree < 0) duree = 0;
  const std::string date = DateOuJour(dateContrat);
  const float ps = TauxPS();
  const float plafond = drapeauOption != 0 ? static_cast<float>(tauxOption + ps) : 999.0f;
  float taux;
  if (drapeauOption == 1) {
    taux = plafond;
  } else {
    if (duree <= 4) taux = TauxQuatreAns + ps;
    else if (duree <= 8) taux = TauxHuitAns + ps;
    else taux = date > DateReforme1997 ? TauxAuDela + ps : ps;
    if (plafond < taux) taux = plafond;
  }
  if (Drapeau(assujetti, "N")) taux -= ps;
  if (SansCRDS(date, duree, assujetti)) taux -= DonneTauxCRDSCourant();
  return taux < 0 ? 0.0f : taux;
}

float TauxDureeHorsPS(const std::string& dateContrat, int duree, double tauxOption,
                      uint8_t drapeauOption) {
  if (duree < 0) duree = 0;
  const std::string date = DateOuJour(dateContrat);
  const float plafond = drapeauOption != 0 ? static_cast<float>(tauxOption) : 999.0f;
  if (drapeauOption == 1) return plafond;
  float taux;
  if (duree <= 4) taux = TauxQuatreAns;
  else if (duree <= 8) taux = TauxHuitAns;
  else taux = date > DateReforme1997 ? TauxAuDela : 0.0f;
  return taux > plafond ? plafond : taux;
}

// A contract known by its date alone: all its premiums are taken as paid on
// that date.
PrimesRachat PrimesALaDate(const std::string& date) { return {{{date, 1}}, 0, 0}; }

}  // namespace

double MontantNetPrelevementsSociaux(int annee, const std::string& exoneration,
                                     double montant) {
  const int anneeTravail = AnneeDeDate(DonneDateDuJour(0));
  if (annee == 0) annee = anneeTravail;
  else if (annee < 100) annee += anneeTravail;
  if (Drapeau(exoneration, "O")) return montant;
  if (annee > 2999)
    return montant * (1 - (TauxPS() - DonneTauxCRDSCourant()));
  // The yield of a year bears the levies of that year.
  return montant *
         (1 - DonneTauxPrelevementsSociauxCapital(annee, NatureRevenuCapital::AssuranceVie));
}

float TauxPrelevementsSociaux(const std::string& dateContrat, int duree,
                              const std::string& assujetti) {
  if (duree < 0) duree = 0;
  const std::string date = DateOuJour(dateContrat);
  float taux = TauxPS();
  if (Drapeau(assujetti, "N")) taux = 0;
  if (SansCRDS(date, duree, assujetti)) taux -= DonneTauxCRDSCourant();
  return taux;
}

float TauxImpositionRachat(const std::string& dateContrat, int duree,
                           const std::string& assujetti, double tauxOption,
                           uint8_t drapeauOption) {
  return TauxImpositionRachat(dateContrat, duree, assujetti, tauxOption, drapeauOption,
                              PrimesALaDate(dateContrat));
}

float TauxImpositionRachatHorsPS(const std::string& dateContrat, int duree,
                                 const std::string& assujetti, double tauxOption,
                                 uint8_t drapeauOption) {
  return TauxImpositionRachatHorsPS(dateContrat, duree, assujetti, tauxOption, drapeauOption,
                                    PrimesALaDate(dateContrat));
}

float TauxImpositionRachat(const std::string& dateContrat, int duree,
                           const std::string& assujetti, double tauxOption,
                           uint8_t drapeauOption, const PrimesRachat& primes) {
  if (primes.Primes.empty())
    return TauxImpositionRachat(dateContrat, duree, assujetti, tauxOption, drapeauOption);
  const float ancien = TauxDuree(dateContrat, duree, assujetti, tauxOption, drapeauOption);
  const Partage partage = PartageDesPrimes(primes.Primes);
  if (partage.depuis <= 0) return ancien;
  duree = std::max(duree, 0);
  const double ps = TauxPS();
  double taux = TauxPartNouvelle(duree, tauxOption, drapeauOption, partage, primes, ps);
  if (Drapeau(assujetti, "N")) taux -= ps;
  if (SansCRDS(DateOuJour(dateContrat), duree, assujetti)) taux -= DonneTauxCRDSCourant();
  return Pondere(partage, ancien, std::max(taux, 0.0));
}

float TauxImpositionRachatHorsPS(const std::string& dateContrat, int duree,
                                 const std::string& assujetti, double tauxOption,
                                 uint8_t drapeauOption, const PrimesRachat& primes) {
  if (primes.Primes.empty())
    return TauxImpositionRachatHorsPS(dateContrat, duree, assujetti, tauxOption, drapeauOption);
  const float ancien = TauxDureeHorsPS(dateContrat, duree, tauxOption, drapeauOption);
  const Partage partage = PartageDesPrimes(primes.Primes);
  if (partage.depuis <= 0) return ancien;
  return Pondere(partage, ancien,
                 TauxPartNouvelle(std::max(duree, 0), tauxOption, drapeauOption, partage,
                                  primes, 0));
}

double FractionImposableRenteViagere(int16_t age) {
  const uint16_t a = static_cast<uint16_t>(age);
  if (a >= 50 && a <= 59) return 0.5;
  if (a >= 60 && a <= 69) return 0.4;
  if (a >= 70 && a <= 9999) return 0.3;
  return 0.7;
}

}  // namespace velmora
