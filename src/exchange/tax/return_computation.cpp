#include "exchange/tax/return_computation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

#include "calc/social/savings_tax_rates.h"
#include "calc/social/social_ceiling.h"
#include "exchange/outside/outside_tax.h"
#include "exchange/tax/income_tax_engine.h"
#include "foundation/database/income_tax_amounts.h"
#include "foundation/settings/rates.h"

namespace velmora {

std::string ClientCalculOvd;

namespace {

int32_t Entier(double v) {
  if (!std::isfinite(v)) return 0;
  return static_cast<int32_t>(std::clamp(std::round(v), -2147483648.0, 2147483647.0));
}

// Micro-regime receipts less their flat allowance, never below 305 euros
// nor above the receipts.
double NetMicro(double recettes, double taux) {
  if (recettes <= 0) return 0;
  const double abattement = std::min(recettes, std::max(recettes * taux, 305.0));
  return recettes - abattement;
}

}  // namespace

void CalculDeclarationInterne::Debut() {
  entrees_.fill(0);
  sorties_.fill(0);
}

void CalculDeclarationInterne::AffecteCaseEntree(int32_t box, int32_t value) {
  if (box >= 0 && box < NB_Cases) entrees_[static_cast<size_t>(box)] = value;
}

int32_t CalculDeclarationInterne::LitCaseEntree(int32_t box) {
  return box >= 0 && box < NB_Cases ? entrees_[static_cast<size_t>(box)] : 0;
}

int32_t CalculDeclarationInterne::LitCaseSortie(int32_t box) {
  return box >= 0 && box <= sortie_ovd::Derniere ? sorties_[static_cast<size_t>(box)] : 0;
}

bool CalculDeclarationInterne::Lancement(int32_t flag) {
  using namespace sortie_ovd;
  sorties_.fill(0);
  const std::string campagne = AnneeCampagneOvd();
  const std::string anneeRevenus = std::to_string(std::atoi(campagne.c_str()) - 1);
  ChargeParametresIR(campagne);

  // Salaries: 10 % per person, between the floor and the cap, never above
  // the salary itself.
  double salaires = 0, deductionSalaires = 0;
  for (const auto& [s, h] : {std::pair{DR_1AJ, DR_1GB}, std::pair{DR_1BJ, DR_1HB}}) {
    const double brut = static_cast<double>(E(s)) + E(h);
    if (brut <= 0) continue;
    const double d = std::min(
        brut, std::clamp(brut * 0.10, MontantIR(montants_ir::PlancherAbattementSalaires),
                         std::max(MontantIR(montants_ir::PlancherAbattementSalaires),
                                  MontantIR(montants_ir::PlafondAbattementSalaires))));
    salaires += brut - d;
    deductionSalaires += d;
  }

  // Pensions: 10 % with a floor per person and a cap per household.
  double pensionsBrutes = 0, deductionPensions = 0;
  for (const auto& [s, o] : {std::pair{DR_1AS, DR_1AO}, std::pair{DR_1BS, DR_1BO}}) {
    const double brut = static_cast<double>(E(s)) + E(o);
    if (brut <= 0) continue;
    pensionsBrutes += brut;
    deductionPensions +=
        std::min(brut, std::max(brut * 0.10, MontantIR(montants_ir::PlancherAbattementPensions)));
  }
  deductionPensions = std::min(deductionPensions, MontantIR(montants_ir::PlafondAbattementPensions));
  const double pensions = pensionsBrutes - deductionPensions;

  // Annuities by the annuitant's age at the first payment.
  double rentes = 0;
  for (const auto& [box, age] : {std::pair{DR_1AW, 49}, std::pair{DR_1BW, 55},
                                 std::pair{DR_1CW, 65}, std::pair{DR_1DW, 70}})
    rentes += E(box) * FractionImposableRenteViagere(static_cast<int16_t>(age));

  // Capital income: the flat tax, or the scale with the dividend allowance.
  double capitaux = 0, impotForfaitaire = 0;
  const double baseCapitaux = static_cast<double>(E(DR_2DC)) + E(DR_2TS) + E(DR_2TR);
  const double tauxPFU = ValeurBareme(DonneTauxPFU(anneeRevenus));
  if (flag == 0 && tauxPFU > 0)
    impotForfaitaire = baseCapitaux * tauxPFU;
  else
    capitaux = std::max(0.0, E(DR_2DC) * 0.6 + E(DR_2TS) + E(DR_2TR) - E(DR_2CA));
  const double credits = static_cast<double>(E(DR_2CK)) + E(DR_2AB);

  // Property income: the real regime's result and the micro regime's 70 %.
  const double foncierNet = std::max(0.0, static_cast<double>(E(DR_4BA)) - E(DR_4BD)) + 0.7 * E(DR_4BE);
  const double foncier = foncierNet - E(DR_4BC);

  // Business micro regimes.
  struct Regime {
    double taux;
    DR_2042 cases[4];
    int nombre;
  };
  static const Regime kRegimes[] = {{0.71, {DR_5KO, DR_5LO, DR_5NO, DR_5OO}, 4},
                                    {0.50, {DR_5KP, DR_5LP, DR_5ND, DR_5OD}, 4},
                                    {0.34, {DR_5HQ, DR_5IQ, DR_5KU, DR_5LU}, 4},
                                    {0.87, {DR_5XB, DR_5YB}, 2}};
  double micro = 0;
  for (const Regime& r : kRegimes)
    for (int i = 0; i < r.nombre; ++i) micro += NetMicro(E(r.cases[i]), r.taux);

  // Real-regime profits: those without an approved centre are raised by the
  // year's coefficient. Professional deficits come off the whole income;
  // non-professional ones only off the profits of their own kind.
  const double coef = ValeurBareme(DonneCoefMajorationRevenus(anneeRevenus));
  auto resultat = [&](std::initializer_list<DR_2042> centre, std::initializer_list<DR_2042> sansCentre,
                      std::initializer_list<DR_2042> deficits) {
    double r = 0;
    for (DR_2042 b : centre) r += E(b);
    for (DR_2042 b : sansCentre) r += E(b) * coef;
    for (DR_2042 b : deficits) r -= E(b);
    return r;
  };
  const double professionnels =
      resultat({DR_5HC, DR_5IC}, {DR_5HI, DR_5II}, {DR_5HF, DR_5IF, DR_5HL, DR_5IL}) +
      resultat({DR_5KC, DR_5LC}, {DR_5KI, DR_5LI}, {DR_5KF, DR_5LF, DR_5KL, DR_5LL}) +
      resultat({DR_5QC, DR_5RC}, {DR_5QI, DR_5RI}, {DR_5QE, DR_5RE, DR_5QK, DR_5RK});
  const double bicNonProfessionnels = std::max(
      0.0, resultat({DR_5NC, DR_5OC, DR_5NA, DR_5OA}, {DR_5NI, DR_5OI, DR_5NK, DR_5OK},
                    {DR_5NF, DR_5OF, DR_5NY, DR_5OY, DR_5NL, DR_5OL, DR_5NZ, DR_5OZ}));
  const double bncNonProfessionnels = std::max(
      0.0, resultat({DR_5JG, DR_5RF}, {DR_5SN, DR_5NS}, {DR_5JJ, DR_5RG, DR_5SP, DR_5NU}));

  // Reductions for children in education (full, then half for alternating custody).
  const double reductions = 61.0 * E(DR_7EA) + 153.0 * E(DR_7EC) + 183.0 * E(DR_7EF) +
                            (61.0 * E(DR_7EB) + 153.0 * E(DR_7ED) + 183.0 * E(DR_7EG)) / 2;

  // Social levies on capital and property income.
  // Dividends and interest are investment income, whose CSG follows the
  // income year; property income keeps the historic rate.
  const double tauxPS = ValeurBareme(DonneTauxCSGCapital(campagne, NatureRevenuCapital::RevenusFonciers)) +
                        ValeurBareme(DonneTauxCRDS(campagne)) +
                        ValeurBareme(DonneTauxPrelevementSolidarite(campagne));
  const double surcroitCapitaux =
      std::max(0.0, ValeurBareme(DonneTauxCSGCapital(anneeRevenus, NatureRevenuCapital::Placement)) -
                        ValeurBareme(DonneTauxCSGCapital(anneeRevenus, NatureRevenuCapital::TauxHistorique)));
  const double assiettePSCapitaux = std::max(0.0, baseCapitaux - E(DR_2CG) - E(DR_2BH));
  const double assiettePS = assiettePSCapitaux + std::max(0.0, foncierNet);

  const RCalculImpot appelant = CalculImpot;
  ReinitialiseCalculImpot();
  CalculImpot.RevenuImposable =
      std::max(0.0, std::floor(salaires + pensions + rentes + capitaux + foncier + micro + professionnels +
                            bicNonProfessionnels + bncNonProfessionnels));
  CalculImpot.Reductions = reductions;
  CalculImpot.ImpotProportionnel = impotForfaitaire;
  CalculImpot.Imputations = credits;
  CalculeImpotBrutIR(ClientCalculOvd, campagne);
  CalculeImpotNetIR(ClientCalculOvd, campagne);
  const RCalculImpot r = CalculImpot;
  CalculImpot = appelant;

  auto S = [this](int box, double v) { sorties_[static_cast<size_t>(box)] = Entier(v); };
  S(SalairesNets, salaires);
  S(DeductionSalaires, deductionSalaires);
  S(PensionsNettes, pensions);
  S(AbattementPensions, deductionPensions);
  S(RentesImposables, rentes);
  S(RevenuImposable, r.RevenuImposable);
  S(NombrePartsX100, r.NombreParts * 100.0);
  S(ImpotBareme, r.DroitsSimples + r.ReductionOutreMer);
  S(ReductionOutreMer30, r.ReductionOutreMer);
  S(Decote, r.Decote);
  S(Reductions, r.Reductions);
  S(ImpotProportionnel, r.ImpotProportionnel);
  S(Imputations, r.Imputations);
  S(PrelevementsSociaux, assiettePS * tauxPS + assiettePSCapitaux * surcroitCapitaux);
  S(ImpotNet, r.ImpotNet);
  S(TauxMarginalX10000, r.TauxMarginal * 10000.0);
  return true;
}

}  // namespace velmora
