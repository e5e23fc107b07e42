/*
 * Finds the premium that each of four products needs to pay the same wished yearly complement. The
 * assumptions of the comparison are copied into a temporary record per product, the product's own
 * study runs on it, and the resulting premium is copied back, with the taxable fraction of one
 * annuity. The comparison record is thus both input and output, while the four temporary records
 * do not depend on each other. The default assumptions must be in place before a new comparison is
 * computed; the sum of premiums stands apart and needs no record.
 */
#include "simulations/products/retirement_comparison_computation.h"

#include <cmath>
#include <cstring>

#include "simulations/products/withdrawal_products_computation.h"

namespace velmora {

namespace {

// The fields every product of the comparison takes alike.
template <class Produit>
void RemplitProduitComparaison(const RSimComplementRevenu& s, Produit& p, const char* type) {
  // Must come first: the caller's record is not initialized, and the fields left unset by the
  // functions below count on being 0.
  std::memset(&p, 0, sizeof p);
  p.Type.Set(type);
  p.SousCode.Set("        ");
  p.Dossier.Set(s.CodeClient.Get());
  p.Sequence.Set("001");
  p.Libelle.Set(s.Libelle.Get());
  // The mode in which the premium is worked from the wished income, not the reverse.
  p.ModeCalcul = 2;
  p.Duree.Set(s.Duree.Get());
  p.TauxInflation.Set(s.TauxInflation.Get());
  p.TauxRendement.Set(s.TauxRendement.Get());
  p.UnitesDeCompte.Set(s.UnitesDeCompte.Get());
}

// The charge rate is a parameter because the comparison holds two, one for periodic premiums and
// one for a single premium.
RSimRetraitsPartiels RetraitsComparaison(const RSimComplementRevenu& s,
                                         const ContexteProduit& contexte, const char* type,
                                         float complement, float frais) {
  RSimRetraitsPartiels r;
  RemplitProduitComparaison(s, r, type);
  r.Retrait.Set(complement);
  r.DateSouscription.Set(contexte.dateTravail);
  r.TypeFiscalite = 0;
  r.DureeRetraits.Set(s.DureeRetraits.Get());
  r.TauxIndexationRetraits.Set(s.TauxIndexationRetraits.Get());
  r.TauxFrais.Set(frais);
  // The payment phase has its own yield, apart from the TauxRendement of the saving years; the
  // annuities take the same field as their revaluation.
  r.TauxRendementRetraits.Set(s.TauxRendementTerme.Get());
  r.Abattement.Set(s.Abattement.Get());
  r.ContratDSK.Set(s.ContratDSK.Get());
  return r;
}

RSimRenteViagere RenteComparaison(const RSimComplementRevenu& s, const ContexteProduit& contexte,
                                  const char* type, float complement, float frais) {
  RSimRenteViagere r;
  RemplitProduitComparaison(s, r, type);
  r.Rente.Set(complement);
  r.CadrePEP.Set("N");
  r.CodeReversion.Set(contexte.couple ? 3 : 1);
  r.CodeTauxTechnique = s.CodeTauxTechnique;
  r.TauxFrais.Set(frais);
  r.TauxRevalorisation.Set(s.TauxRendementTerme.Get());
  r.TauxMarginal.Set(s.TauxMarginal.Get());
  r.CalculTauxMarginal.Set(s.CalculTauxMarginal.Get());
  return r;
}

}  // namespace

float CalculeCumulPrimes(int duree, float taux, float premiere) {
  float cumul = 0;
  // The first premium is not indexed, since k starts at 0: 3 years at 0.02 from 1000 give 1000 +
  // 1020 + 1040.40 = 3060.40. Each term is worked in double and rounded to float before it is
  // added, so summing in double could change the last digits printed.
  for (int k = 0; k < duree; ++k)
    cumul += static_cast<float>(premiere * std::pow(1.0 + static_cast<double>(taux), k));
  return cumul;
}

void ValeursDefautComplementRevenu(RSimComplementRevenu& s, int duree, double complement) {
  // A person already past retirement age gives a negative number of years, stored as 0.
  s.Duree.Set(static_cast<int16_t>(duree > 0 ? duree : 0));
  // No income and pensions above the wish: nothing to complete.
  s.ComplementSouhaite.Set(static_cast<float>(complement > 0 ? complement : 0));
  s.CodeTauxTechnique = 6;
  s.TauxMarginal.Set(0);
  s.CalculTauxMarginal.Set("O");
  // Rates are stored as fractions: 0.02 stands for 2 %.
  s.TauxInflation.Set(0.02f);
  s.DureeRetraits.Set(25);
  s.TauxIndexationRetraits.Set(0.02f);
  s.TauxFraisPrimesPeriodiques.Set(0.03f);
  s.TauxIndexationPrimes.Set(0.02f);
  s.TauxRendement.Set(0.035f);
  s.TauxFraisPrecomptes.Set(0);
  s.TauxRendementTerme.Set(0.035f);
  s.TauxFraisPrimeUnique.Set(0.025f);
  // Says that the rate code 6 set above is not in the current numbering; the caller converts it
  // before computing.
  s.CodeTauxConverti.Set(0);
}

void CalculeProduitsComplementRevenu(RSimComplementRevenu& s, const ContexteProduit& contexte,
                                     const CoefConversion& coef) {
  // A stored complement below 0 is taken as 0 for the four products, and the stored field is left
  // as it is.
  const float complement = s.ComplementSouhaite.Get() > 0 ? s.ComplementSouhaite.Get() : 0.0f;

  RSimRetraitsPartiels retraitsPP = RetraitsComparaison(
      s, contexte, kRetraitsPP.type, complement, s.TauxFraisPrimesPeriodiques.Get());
  // Indexation and precounted charges concern the periodic premiums; the two single-premium
  // records below keep them at 0.
  retraitsPP.TauxIndexation.Set(s.TauxIndexationPrimes.Get());
  retraitsPP.TauxFraisPrecomptes.Set(s.TauxFraisPrecomptes.Get());
  // The premium is worked first and the study then runs on the same record. The premium kept is
  // the one the record holds after both steps.
  CalculePrimePourRetraits(kRetraitsPP, retraitsPP, contexte);
  CalculeCapitalRetraits(kRetraitsPP, retraitsPP, contexte);
  s.PrimeRetraitsPP.Set(retraitsPP.Prime.Get());

  RSimRenteViagere rentePP = RenteComparaison(s, contexte, kRenteViagerePP.type, complement,
                                              s.TauxFraisPrimesPeriodiques.Get());
  rentePP.TauxIndexation.Set(s.TauxIndexationPrimes.Get());
  rentePP.TauxFraisPrecomptes.Set(s.TauxFraisPrecomptes.Get());
  CalculePrimePourRenteViagere(kRenteViagerePP, rentePP, contexte, coef);
  CalculeRenteViagere(kRenteViagerePP, rentePP, contexte, coef);
  s.PrimeRenteViagerePP.Set(rentePP.Prime.Get());
  // The fraction kept comes from this periodic-premium annuity; that of the single-premium annuity
  // below is not stored.
  s.FractionImposable.Set(rentePP.FractionImposable.Get());

  RSimRenteViagere rentePU = RenteComparaison(s, contexte, kRenteViagerePU.type, complement,
                                              s.TauxFraisPrimeUnique.Get());
  CalculePrimePourRenteViagere(kRenteViagerePU, rentePU, contexte, coef);
  CalculeRenteViagere(kRenteViagerePU, rentePU, contexte, coef);
  s.PrimeRenteViagerePU.Set(rentePU.Prime.Get());

  RSimRetraitsPartiels retraitsPU = RetraitsComparaison(s, contexte, kRetraitsPU.type,
                                                        complement, s.TauxFraisPrimeUnique.Get());
  CalculePrimePourRetraits(kRetraitsPU, retraitsPU, contexte);
  CalculeCapitalRetraits(kRetraitsPU, retraitsPU, contexte);
  s.PrimeRetraitsPU.Set(retraitsPU.Prime.Get());
}

}  // namespace velmora
