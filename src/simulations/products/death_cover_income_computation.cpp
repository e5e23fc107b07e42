#include "simulations/products/death_cover_income_computation.h"

#include <cmath>

#include "calc/social/savings_tax_rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kAgeLimiteAssure = 99;

double Puissance(double base, int n) { return std::pow(base, n); }

}  // namespace

std::string RefusCapitalDeces(const RSimCapitalDecesRente& r) {
  if (r.Duree.Get() > kAnneesCapitalDeces)
    return "La durée de la garantie (" + FormateEntier(r.Duree.Get(), 1) + " ans) dépasse " +
           FormateEntier(kAnneesCapitalDeces, 1) + " ans.";
  return {};
}

std::string ProduitTarifCapitalDeces(const RSimCapitalDecesRente& r) {
  return CopyFrom(AjusteLongueur(r.CodeProduit1.Get(), 6) + r.CodeProduit2.Get(), 1, 9);
}

EtudeCapitalDeces CalculeCapitalDecesRenteViagere(const RSimCapitalDecesRente& r,
                                                  const ContexteProduit& contexte,
                                                  const TarifCapitalDeces& tarif,
                                                  const CoefRenteDeces& coef) {
  EtudeCapitalDeces etude;
  const std::string naissance = r.DateNaissanceBeneficiaire.Get();
  const int generation = ConvertitEnEntier(CopyFrom(naissance, 1, 4));
  const int ageBeneficiaire = CalculeAge(naissance, contexte.dateTravail, 0);
  // Full years on the work date for both persons, as every other study
  // gives them.
  const int ageAssure = contexte.personne.age;
  const double frais = r.TauxFrais.Get();
  const std::string produit = ProduitTarifCapitalDeces(r);
  const int duree = r.Duree.Get() < kAnneesCapitalDeces ? r.Duree.Get() : kAnneesCapitalDeces;
  double capital1 = 0;
  for (int k = 1; k <= duree && k <= kAgeLimiteAssure - ageAssure; ++k) {
    AnneeCapitalDeces a;
    a.annee = contexte.anneeTravail + k - 1;
    a.ageAssure = ageAssure + k - 1;
    a.ageBeneficiaire = ageBeneficiaire + k - 1;
    const double q = coef(0, contexte.frequenceRente, r.CodeTauxTechnique,
                                         ageBeneficiaire + k, generation, 99);
    if (q == 0 && !etude.coefficientNul) {
      etude.coefficientNul = true;
      etude.generation = generation;
    }
    const double besoin =
        q == 0 ? 0 : Puissance(1 + r.TauxRevalorisation.Get(), k) * r.Revenu.Get() / q;
    a.capital = 1 - frais == 0 ? 0 : besoin * 10000 / ((1 - frais) * 10000);
    if (k == 1) capital1 = a.capital;
    a.prime = tarif(r.Assureur.Get(), produit, a.ageAssure, capital1,
                    static_cast<float>(a.capital)) *
              a.capital;
    a.capitalNet = (1 - frais) * a.capital;
    etude.annees.push_back(a);
  }
  return etude;
}

double BesoinRenteTemporaire(const RSimCapitalDecesRente& r, int anneeTravail, int q) {
  const int n = r.Duree.Get() - q;
  if (n < 1) return 0;
  const std::string uc = r.UnitesDeCompte.Get();
  const double rendement = r.TauxRendementRevenus.Get();
  std::vector<double> paiements(static_cast<size_t>(n) + 1);
  paiements[1] = r.Revenu.Get() * Puissance(1 + r.TauxRevalorisation.Get(), q + 1);
  for (int s = 2; s <= n; ++s) paiements[s] = paiements[s - 1] * (1 + r.TauxIndexation.Get());
  double valeur = 0;  // after the last payment
  for (int s = n - 1; s >= 1; --s)
    valeur = valeur / (1 + MontantNetPrelevementsSociaux(anneeTravail + s, uc, rendement)) +
             paiements[s + 1];
  return valeur / (1 + MontantNetPrelevementsSociaux(anneeTravail + q, uc, rendement)) +
         paiements[1];
}

double CapitalNetRenteTemporaire(const RSimCapitalDecesRente& r, int anneeTravail, int q,
                                 double capital) {
  const double frais = std::nearbyint(100 * r.TauxFraisVersement.Get()) != 0
                           ? r.TauxFraisVersement.Get()
                           : r.TauxFrais.Get();
  const double rendement = MontantNetPrelevementsSociaux(
      anneeTravail + q, r.UnitesDeCompte.Get(), r.TauxRendement.Get());
  return (1 + rendement) * (1 - frais) * capital;
}

EtudeCapitalDeces CalculeCapitalDecesRenteTemporaire(const RSimCapitalDecesRente& r,
                                                     const ContexteProduit& contexte,
                                                     const TarifCapitalDeces& tarif) {
  EtudeCapitalDeces etude;
  const std::string produit = ProduitTarifCapitalDeces(r);
  const int duree = r.Duree.Get() < kAnneesCapitalDeces ? r.Duree.Get() : kAnneesCapitalDeces;
  double capital1 = 0;
  for (int k = 1; k <= duree; ++k) {
    const int q = k - 1;
    AnneeCapitalDeces a;
    a.annee = contexte.anneeTravail + q;
    a.ageAssure = r.AgeAssure.Get() + q;
    const double besoin = BesoinRenteTemporaire(r, contexte.anneeTravail, q);
    const double netCent = CapitalNetRenteTemporaire(r, contexte.anneeTravail, q, 100000);
    a.capital = netCent == 0 ? 0 : besoin * 100000 / netCent;
    if (k == 1) capital1 = a.capital;
    a.prime = tarif(r.Assureur.Get(), produit, a.ageAssure, capital1,
                    static_cast<float>(a.capital)) *
              a.capital;
    a.capitalNet = (1 - r.TauxFrais.Get()) * a.capital;
    etude.annees.push_back(a);
  }
  return etude;
}

}  // namespace velmora
