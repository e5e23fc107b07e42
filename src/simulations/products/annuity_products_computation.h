// Retirement savings ending in a life annuity, single premium (PU) or
// periodic premiums (PP): the saving phase and its conversion, the premium
// for a wished annuity, and the annuity phase with its tax (the marginal
// rate plus the levies on the taxable part). One algorithm; what separates
// the two products is the table VarianteRenteViagere.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "simulations/products/annuity_products_record.h"
#include "simulations/products/product_context.h"

namespace velmora {

// One row of a product's year table (the meaning of each column belongs to
// the phase that wrote it).
struct LigneAnnuelleProduit {
  float c[14] = {};
};
using TableAnnuelleProduit = std::vector<LigneAnnuelleProduit>;

inline constexpr int kAnneesTableProduit = 99;

struct VarianteRenteViagere {
  bool primesPeriodiques;
  const char* type;                  // PRODUITS type
  const char* codeImpression;
  int16_t origineDebut;              // REVENUS origin of the first year's tax
  int16_t origineRetraiteConjoint;   // of the partner's retirement year
  const char* ligneParametres;
  const char* ligneCapitalisation;
  const char* ligneRentes;
  const char* titreParametres;       // the wait window's second line
};
extern const VarianteRenteViagere kRenteViagerePU;
extern const VarianteRenteViagere kRenteViagerePP;

// The annuity coefficient of the life table (reversion percent, frequency
// code, technical-rate code, age at the first payment, birth year, age gap).
using CoefConversion = std::function<double(int reversion, int codeFrequence, int codeTaux,
                                            int age, int anneeNaissance, int ecartAge)>;

// The household's marginal rate of a year with the annuity (in today's
// money) added to its incomes under the origin code; none when the tax
// could not be computed.
using TauxMarginalFoyer =
    std::function<std::optional<float>(int annee, int16_t origine, double rente)>;

// Why a study cannot be computed (a saving phase outside 1 to 99 years, a
// person of the household missing, named by the code as stored); empty when
// it can.
std::string RefusRenteViagere(const RSimRenteViagere& r, const ContexteProduit& contexte);

// The reversion percentage of the stored code: 0, 60 or 100.
int ReversionRenteViagere(int code);

// The saving phase, rows 1 to Duree, then the conversion: sets CapitalTerme
// and Rente (the first annuity in today's money).
TableAnnuelleProduit CalculeRenteViagere(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                         const ContexteProduit& contexte,
                                         const CoefConversion& coef);

// The premium that buys the wished Rente: sets FractionImposable and Prime
// (Rente is then the annuity of the trial premium until the saving phase
// runs again with the premium found).
void CalculePrimePourRenteViagere(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                  const ContexteProduit& contexte, const CoefConversion& coef);

struct PhaseRentes {
  TableAnnuelleProduit lignes;  // up to 50 rows, the last at 99 or more
  bool echecImpot = false;      // a tax computation failed: the entered rate stayed
};

// The annuity phase from CapitalTerme: sets FractionImposable and, when
// computed, TauxMarginal. `foyer` is asked only when CalculTauxMarginal is
// "O" outside a PEP: for the first year, and for the partner's retirement
// year.
PhaseRentes CalculeArreragesEtImpots(const VarianteRenteViagere& v, RSimRenteViagere& r,
                                     const ContexteProduit& contexte, const CoefConversion& coef,
                                     const TauxMarginalFoyer& foyer);

// The saving phase both kinds of products share: a single premium (columns
// age, interest, value, value in today's money) or yearly premiums indexed
// (age, premium in today's money, premium, fees, net premium, value).
struct EpargneProduit {
  bool primesPeriodiques = false;
  bool rendementPremiereAnnee = false;  // the single premium earns the first year's yield
  int duree = 0;
  float prime = 0;
  float tauxFraisPrecomptes = 0;
  float tauxFrais = 0;
  float tauxIndexation = 0;
  float tauxInflation = 0;
  float tauxRendement = 0;
  std::string unitesDeCompte;  // "O": the gross yield is credited
};
struct PhaseEpargneProduit {
  TableAnnuelleProduit lignes;  // rows 1 to duree
  float cumulPrimes = 0;        // the gross premiums paid
  float capital = 0;            // the value of the last row
};
PhaseEpargneProduit CalculePhaseEpargne(const EpargneProduit& e, const ContexteProduit& contexte);

// The saving terms of a study record (both layouts name them alike).
template <class Enregistrement>
EpargneProduit EpargneDe(const Enregistrement& r, bool primesPeriodiques,
                         bool rendementPremiereAnnee) {
  EpargneProduit e;
  e.primesPeriodiques = primesPeriodiques;
  e.rendementPremiereAnnee = rendementPremiereAnnee;
  e.duree = r.Duree.Get();
  e.prime = r.Prime.Get();
  e.tauxFraisPrecomptes = r.TauxFraisPrecomptes.Get();
  e.tauxFrais = r.TauxFrais.Get();
  e.tauxIndexation = r.TauxIndexation.Get();
  e.tauxInflation = r.TauxInflation.Get();
  e.tauxRendement = r.TauxRendement.Get();
  e.unitesDeCompte = r.UnitesDeCompte.Get();
  return e;
}

// Shared with the withdrawal products: the fee rate of the first premium,
// and (1 + inflation) to the power n.
double TauxFraisPremierePrime(float tauxFraisPrecomptes, float tauxFrais);
double DeflateurProduit(float inflation, int n);
// A one-character flag equal to "O".
bool DrapeauProduitO(const std::string& drapeau);

}  // namespace velmora
