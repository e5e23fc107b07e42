#include "simulations/products/provident_computation.h"

#include <cmath>

namespace velmora {

TablesPrevoyance TablesPrevoyanceDossier;

void ReinitialiseTablesPrevoyance() { TablesPrevoyanceDossier = TablesPrevoyance{}; }

namespace {

constexpr int kJoursPrevoyance = 365;
constexpr int kLigneIndemnitesJournalieres = 8;

// Elements 1, 2, 4, 5, 7 of a scheme's covers go to rows 2, 3, 5, 6, 8.
constexpr int kLignesRegimes[] = {2, 3, -1, 5, 6, -1, 8};

float& Element(TablePrevoyance& t, int ligne, int personne) {
  return t[ElementPrevoyance(ligne, personne)];
}

// A row's amount in percent of the income (the daily allowance against the
// daily income).
float PourcentRevenu(int ligne, float montant, double revenu) {
  const double x = ligne == kLigneIndemnitesJournalieres ? montant * kJoursPrevoyance : montant;
  return static_cast<float>(x / revenu * 100);
}

}  // namespace

void CumuleGaranties(TablesPrevoyance& t, const DonneesPrevoyance& d) {
  const auto libelles = t.LibellesSeriesPrevoyance;
  const auto lignes = t.LibellesLignesPrevoyance;
  const TablesPrevoyance avant = t;
  t = TablesPrevoyance{};
  // The needs keep their values until computed again.
  t.TabPrevTauxSouhaites = avant.TabPrevTauxSouhaites;
  t.TabPrevBesoins = avant.TabPrevBesoins;
  t.TabPrevEcarts = avant.TabPrevEcarts;
  t.LibellesSeriesPrevoyance = libelles;
  t.LibellesLignesPrevoyance = lignes;
  for (const auto& r : d.revenus) {
    double montant = 0;
    if (r.rubrique == 1 || r.rubrique == 17)
      montant = static_cast<double>(r.montant) + r.montantAnnexe;
    else if (r.rubrique >= 14 && r.rubrique <= 16)
      montant = r.montantRetenu;
    t.RevenusProfessionnels[r.personne - 1] += montant;
    Element(t.TabPrevGaranties, 0, r.personne) += static_cast<float>(montant);
  }
  for (const auto* regimes : {&d.base, &d.complementaires})
    for (const auto& g : *regimes)
      for (int k = 0; k < 7; ++k)
        if (kLignesRegimes[k] >= 0)
          Element(t.TabPrevGaranties, kLignesRegimes[k], g.personne) += g.valeurs[k];
  t.TabPrevGarantiesPro = t.TabPrevGaranties;
  for (const auto& g : d.personnelles)
    for (int k = 0; k < 7; ++k) Element(t.TabPrevGaranties, k + 2, g.personne) += g.valeurs[k];
  for (size_t i = 0; i < t.TabPrevGaranties.size(); ++i)
    t.TabPrevGarantiesPerso[i] = t.TabPrevGaranties[i] - t.TabPrevGarantiesPro[i];
  for (int p = 0; p < 2; ++p) {
    const auto& personne = d.personnes[p];
    if (!personne.trouvee) continue;
    const int annees = personne.ageRetraite - personne.age;
    t.AnneesAvantRetraite[p] = static_cast<int16_t>(annees > 0 ? annees : 0);
    t.PensionAnnuelleBesoin[p] = personne.montantAnnuelBesoin;
  }
  for (const auto& e : d.enfants) {
    ++t.NbEnfantsPrevoyance;
    const int limite = e.ageLimite == 99 ? 60 : e.ageLimite;
    if (e.age <= limite) {
      t.AnneesEnfantsACharge = static_cast<int16_t>(t.AnneesEnfantsACharge + limite - e.age);
      if (e.chargeAnnuelle > 0) t.ChargeAnnuelleEnfant = e.chargeAnnuelle;
    }
  }
  for (int p = 0; p < 2; ++p)
    t.RevenusJusquRetraite[p] = t.AnneesAvantRetraite[p] * t.RevenusProfessionnels[p];
  for (int p = 1; p <= 2; ++p) {
    const int autre = 3 - p;
    double famille = t.AnneesEnfantsACharge * t.ChargeAnnuelleEnfant +
                     (t.PensionAnnuelleBesoin[autre - 1] - t.RevenusProfessionnels[autre - 1]) *
                         t.AnneesAvantRetraite[autre - 1];
    // At least three years of the person's own income.
    if (famille < 3 * t.RevenusProfessionnels[p - 1]) famille = 3 * t.RevenusProfessionnels[p - 1];
    Element(t.TabPrevGaranties, 1, p) = static_cast<float>(famille);
  }
  for (int p = 1; p <= 2; ++p) {
    const double revenu = t.RevenusProfessionnels[p - 1];
    if (revenu == 0) continue;
    t.TauxRevenus[p - 1] = 100;
    t.TauxRevenusJusquRetraite[p - 1] = t.RevenusJusquRetraite[p - 1] / revenu * 100;
    for (int r = 0; r < kLignesPrevoyance; ++r) {
      Element(t.TabPrevTauxGaranties, r, p) =
          PourcentRevenu(r, Element(t.TabPrevGaranties, r, p), revenu);
      Element(t.TabPrevTauxPro, r, p) =
          PourcentRevenu(r, Element(t.TabPrevGarantiesPro, r, p), revenu);
      Element(t.TabPrevTauxPerso, r, p) =
          PourcentRevenu(r, Element(t.TabPrevGarantiesPerso, r, p), revenu);
    }
  }
}

void CalculeBesoins(TablesPrevoyance& t, int p, const std::array<float, 7>& souhaits) {
  if (p != 1 && p != 2) return;
  for (int r = 0; r < kLignesPrevoyance; ++r)
    Element(t.TabPrevTauxSouhaites, r, p) = Element(t.TabPrevTauxGaranties, r, p);
  for (int r = 2; r < kLignesPrevoyance; ++r) {
    const float existant = Element(t.TabPrevTauxGaranties, r, p);
    float souhaite = souhaits[r - 2];
    if (souhaite < existant || std::fabs(souhaite - existant) < 1) souhaite = existant;
    Element(t.TabPrevTauxSouhaites, r, p) = souhaite;
  }
  const double revenu = Element(t.TabPrevGaranties, 0, p);
  for (int r = 0; r < kLignesPrevoyance; ++r) {
    float besoin;
    if (r == 1)
      besoin = Element(t.TabPrevGaranties, 1, p);  // the family capital is its own need
    else if (r == kLigneIndemnitesJournalieres)
      besoin = static_cast<float>(revenu / kJoursPrevoyance *
                                  Element(t.TabPrevTauxSouhaites, r, p) / 100);
    else
      besoin = static_cast<float>(revenu * Element(t.TabPrevTauxSouhaites, r, p) / 100);
    Element(t.TabPrevBesoins, r, p) = besoin;
    Element(t.TabPrevEcarts, r, p) = besoin - Element(t.TabPrevGaranties, r, p);
  }
}

}  // namespace velmora
