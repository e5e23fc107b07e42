#include "calc/social/savings_tax_rates.h"

#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {
namespace {

// Contracts dated after this day are taxed on the post-1997 scale.
constexpr const char* DateReforme1997 = "19970925";

float TauxPS() {
  return DonneTauxCSGPatrimoineCourant() + DonneTauxCRDSCourant() +
         DonneTauxPrelevementSolidariteCourant();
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

}  // namespace

double MontantNetPrelevementsSociaux(int annee, const std::string& exoneration,
                                     double montant) {
  const int anneeTravail = AnneeDeDate(DonneDateDuJour(0));
  if (annee == 0) annee = anneeTravail;
  else if (annee < 100) annee += anneeTravail;
  if (Drapeau(exoneration, "O")) return montant;
  if (annee > 2999)
    return montant * (1 - (DonneTauxCSGPatrimoineCourant() +
                           DonneTauxPrelevementSolidariteCourant()));
  return montant * (1 - TauxPS());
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
  if (duree < 0) duree = 0;
  const std::string date = DateOuJour(dateContrat);
  const float ps = TauxPS();
  const float plafond = drapeauOption != 0 ? static_cast<float>(tauxOption + ps) : 999.0f;
  float taux;
  if (drapeauOption == 1) {
    taux = plafond;
  } else {
    if (duree <= 4) taux = 0.522f;
    else if (duree <= 8) taux = 0.322f;
    else taux = date > DateReforme1997 ? 0.247f : ps;
    if (plafond < taux) taux = plafond;
  }
  if (Drapeau(assujetti, "N")) taux -= ps;
  if (SansCRDS(date, duree, assujetti)) taux -= DonneTauxCRDSCourant();
  return taux < 0 ? 0.0f : taux;
}

float TauxImpositionRachatHorsPS(const std::string& dateContrat, int duree,
                                 const std::string& /*assujetti*/, double tauxOption,
                                 uint8_t drapeauOption) {
  if (duree < 0) duree = 0;
  const std::string date = DateOuJour(dateContrat);
  const float ps = TauxPS();
  const float plafond = drapeauOption != 0 ? static_cast<float>(tauxOption) : 999.0f;
  if (drapeauOption == 1) return plafond;
  float taux;
  if (duree <= 4) taux = 0.522f - ps;
  else if (duree <= 8) taux = 0.322f - ps;
  else taux = date > DateReforme1997 ? 0.247f - ps : 0.0f;
  return taux > plafond ? plafond : taux;
}

double FractionImposableRenteViagere(int16_t age) {
  const uint16_t a = static_cast<uint16_t>(age);
  if (a >= 50 && a <= 59) return 0.5;
  if (a >= 60 && a <= 69) return 0.4;
  if (a >= 70 && a <= 9999) return 0.3;
  return 0.7;
}

}  // namespace velmora
