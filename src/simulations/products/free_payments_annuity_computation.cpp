#include "simulations/products/free_payments_annuity_computation.h"

#include <cmath>
#include <optional>

#include "calc/social/savings_tax_rates.h"
#include "foundation/settings/rates.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

namespace {

constexpr int kAgeFinRente = 100;
constexpr int kDerniereAnneeCrds = 2999;

// The technical rate taken off the revaluation; -1 for a code outside 1..8.
double TauxTechnique(int code) {
  if (code == 1) return 0;
  if (code >= 2 && code <= 8) return 0.005 * (code - 1);
  return -1;
}

}  // namespace

std::string RefusVersLibresRente(const RSimVersLibresRente& r) {
  if (r.DureeVersements.Get() > kAnneesVersLibresRente)
    return "La durée des versements (" + FormateEntier(r.DureeVersements.Get(), 1) +
           " ans) dépasse " + FormateEntier(kAnneesVersLibresRente, 1) + " ans.";
  return {};
}

int PourcentageReversion(int code) { return code <= 1 ? 0 : code == 2 ? 60 : 100; }

EtudeVersLibresRente CalculeVersLibresRenteViagere(const RSimVersLibresRente& r,
                                                   const ContexteProduit& contexte,
                                                   const CoefRenteVersLibres& coef,
                                                   const TauxMarginalFoyer& foyer) {
  EtudeVersLibresRente e;
  const int y = ConvertitEnEntier(CopyFrom(r.DateContrat.Get(), 1, 4)) - 1;
  for (int i = 1; i <= kAnneesVersLibresRente; ++i) {
    float* c = e.annees[i - 1].c;
    c[0] = static_cast<float>(y + i);
    c[1] = std::fabs(r.Versements[i - 1].Get());
    c[2] = r.TauxFrais[i - 1].Get();
    c[3] = r.TauxRendement[i - 1].Get();
    c[4] = r.TauxRendementNet[i - 1].Get();
    const double avant = i == 1 ? 0 : e.annees[i - 2].c[5];
    c[5] = static_cast<float>(((1.0 - c[2]) * c[1] + avant) * (1.0 + c[4]));
  }
  const int n = r.DureeVersements.Get();
  const int s = contexte.personne.age + n;
  e.annees[0].c[6] = static_cast<float>(s);
  e.generation = contexte.personne.anneeNaissance;
  e.coefficient = coef(PourcentageReversion(r.Reversion.Get()), contexte.frequenceRente,
                       r.CodeTauxTechnique, s, e.generation, contexte.ecartAge);
  const double t = TauxTechnique(r.CodeTauxTechnique);
  const int anneeDebut = contexte.anneeTravail + n;
  const bool pep = DrapeauProduitO(MetEnMajuscules(r.CadrePEP.Get()));
  // The levies of each year paid: those of a life annuity, or of a popular
  // savings plan's annuity.
  const auto levees = [&](int annee) {
    const std::string a = FormateEntier(annee, 4);
    double taux = DonneTauxPrelevementsSociauxCapital(
                      a, pep ? NatureRevenuCapital::PlanEpargnePopulaire
                             : NatureRevenuCapital::RentesViageres) +
                  r.TauxPrelevementComplementaire.Get();
    if (annee > kDerniereAnneeCrds) taux -= DonneTauxCRDS(a);
    return taux;
  };
  const double fraction = FractionImposableRenteViagere(static_cast<int16_t>(s));
  const int derniere = kAgeFinRente - s < kAnneesVersLibresRente ? kAgeFinRente - s
                                                                  : kAnneesVersLibresRente;
  // An annuity bought for value is income for its taxable fraction (CGI art.
  // 158-6): income tax at the household's rate besides the levies, but in a PEP.
  const int retraiteConjoint =
      contexte.couple ? contexte.conjoint.anneeNaissance + contexte.conjoint.ageRetraite : 0;
  double marginal = 0;
  const auto tauxFoyer = [&](int annee, int16_t origine, double rente) {
    const std::optional<float> t =
        pep || !foyer ? std::optional<float>(0.0f) : foyer(annee, origine, rente);
    if (!t) e.echecImpot = true;
    marginal = t ? *t : 0.0;
  };
  for (int j = 1; j <= derniere; ++j) {
    float* c = e.annees[j - 1].c;
    const float* p = j == 1 ? nullptr : e.annees[j - 2].c;
    c[6] = static_cast<float>(j == 1 ? s : p[6] + 1);
    if (j == 1)
      c[7] = static_cast<float>(e.coefficient * r.Capital.Get());
    else if (t >= 0)
      c[7] = static_cast<float>(p[7] * (1 + r.TauxRevalorisationRente.Get() - t));
    c[8] = c[7];
    c[9] = static_cast<float>(fraction * c[8]);
    if (j == 1)
      tauxFoyer(anneeDebut, kOrigineRenteVersLibres, c[8]);
    else if (anneeDebut + j - 1 == retraiteConjoint)
      tauxFoyer(retraiteConjoint, kOrigineRenteVersLibresConjoint, c[8]);
    c[10] = static_cast<float>((levees(anneeDebut + j - 1) + marginal) * c[9]);
    c[13] = static_cast<float>(marginal);
    c[11] = c[8] - c[10];
    c[12] = j == 1 ? c[11] : c[11] + p[12];
  }
  e.coefficientNul = derniere >= 1 && e.coefficient == 0;
  return e;
}

}  // namespace velmora
