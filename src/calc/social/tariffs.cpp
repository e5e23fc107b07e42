#include "calc/social/tariffs.h"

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
  const std::string designe = NomCompare(AssureurFraisFixes());
  if (designe.empty() || NomCompare(assureur) != designe) return taux;
  if (CopyFrom(produit, 1, 3) != "DC " || montantFrais <= 0 || taux <= 0) return taux;
  return taux + (montantFrais >= 30000 ? 25 : 45) / montantFrais;
}

double CalculeCapitalVersementsPeriodiques(int n, double premierVersement,
                                           double fraisPremier, double frais,
                                           double croissance, double rendement,
                                           double chargement) {
  if (n <= 0) return 0;
  double p = premierVersement;
  const double f1 = fraisPremier == 0 ? frais : fraisPremier;
  double k = p * (1 - f1) * (1 - chargement) * (1 + rendement);
  for (int annee = 2; annee <= n; ++annee) {
    p *= 1 + croissance;
    k = (k + p * (1 - frais)) * (1 - chargement) * (1 + rendement);
  }
  return k;
}

}  // namespace velmora
