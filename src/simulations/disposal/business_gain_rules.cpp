#include "simulations/disposal/business_gain_rules.h"

namespace velmora {

namespace {

// The 2018 finance law: the flat tax, the holding-period allowances kept only
// for shares bought before it under the scale option, and the fixed allowance
// of the retiring manager open to each manager who chooses it.
constexpr std::string_view kDebutReforme2018 = "20180101";
// Last day of a sale under the fixed allowance: the 2018 finance law set it
// to 2022, the 2022 law extended it to 2024, the 2025 law to 2031.
constexpr std::string_view kFinAbattementFixe = "20311231";

// The founders' regime takes the ordinary scale for a lot bought more than
// ten years after the reference date.
constexpr double kAnneesTestCreateurs = 10;

enum class Famille { Oui, Non, Toutes };
enum class Echelle { Aucune, Ordinaire, Renforcee, TestCreateurs };

struct RegleBareme {
  bool avant2018;
  Famille famille;
  int regime;
  // From 2018 a scale needs the scale option and a lot bought before 2018.
  bool exigeLotAvant2018SousBareme;
  bool exigeSansAbattementFixe;
  Echelle echelle;
};

// First row of the sale's period, family case and regime decides.
constexpr RegleBareme kReglesBareme[] = {
    {true, Famille::Oui, 0, false, false, Echelle::Renforcee},
    {true, Famille::Oui, 1, false, false, Echelle::Renforcee},
    {true, Famille::Non, 0, false, false, Echelle::Ordinaire},
    {true, Famille::Non, 1, false, false, Echelle::TestCreateurs},
    {true, Famille::Toutes, 2, false, false, Echelle::Renforcee},
    {false, Famille::Oui, 0, true, false, Echelle::Ordinaire},
    {false, Famille::Oui, 1, true, false, Echelle::Renforcee},
    {false, Famille::Oui, 2, false, false, Echelle::Aucune},
    {false, Famille::Non, 0, true, false, Echelle::Ordinaire},
    {false, Famille::Non, 1, true, false, Echelle::TestCreateurs},
    {false, Famille::Non, 2, true, true, Echelle::Renforcee},
};

bool FamilleConvient(Famille f, bool familiale) {
  return f == Famille::Toutes || (f == Famille::Oui) == familiale;
}

// Taxable part by holding period: the first row whose minimum is reached.
// The label is what the lot rows print for the allowance, so that the
// printed rate and the computed part cannot disagree.
struct Palier {
  double annees;
  double imposable;
  const char* libelle;
};
constexpr Palier kPaliersOrdinaires[] = {{8, 0.35, "65 %"}, {2, 0.5, "50 %"}};
constexpr Palier kPaliersRenforces[] = {{8, 0.15, "85 %"}, {4, 0.35, "65 %"}, {1, 0.5, "50 %"}};
constexpr Palier kSansPalier = {0, 1, ""};

template <size_t N>
const Palier& PalierAtteint(const Palier (&paliers)[N], double annees) {
  for (const Palier& p : paliers)
    if (annees >= p.annees) return p;
  return kSansPalier;
}

const Palier& PalierDetention(BaremeDetention bareme, double annees) {
  switch (bareme) {
    case BaremeDetention::Ordinaire: return PalierAtteint(kPaliersOrdinaires, annees);
    case BaremeDetention::Renforce: return PalierAtteint(kPaliersRenforces, annees);
    case BaremeDetention::Aucun: break;
  }
  return kSansPalier;
}

// Incomes above each threshold pay its rate on the part above it.
struct TrancheContribution {
  double seuil;
  double taux;
};
constexpr TrancheContribution kContributionSeul[] = {{250000, 0.03}, {500000, 0.04}};
constexpr TrancheContribution kContributionCouple[] = {{500000, 0.03}, {1000000, 0.04}};

double Contribution(const TrancheContribution (&t)[2], double revenu) {
  if (revenu <= t[0].seuil) return 0;
  if (revenu < t[1].seuil) return t[0].taux * (revenu - t[0].seuil);
  return t[1].taux * (revenu - t[1].seuil) + t[0].taux * (t[1].seuil - t[0].seuil);
}

}  // namespace

BaremeDetention BaremeLotCession(const LotBaremeCession& lot) {
  const bool avant2018 = lot.dateTravail < kDebutReforme2018;
  for (const RegleBareme& r : kReglesBareme) {
    if (r.avant2018 != avant2018 || r.regime != lot.regime ||
        !FamilleConvient(r.famille, lot.cessionFamiliale))
      continue;
    if (r.exigeLotAvant2018SousBareme && (lot.optionPFU || !(lot.dateLot < kDebutReforme2018)))
      return BaremeDetention::Aucun;
    if (r.exigeSansAbattementFixe && lot.abattementFixe) return BaremeDetention::Aucun;
    switch (r.echelle) {
      case Echelle::Aucune: return BaremeDetention::Aucun;
      case Echelle::Ordinaire: return BaremeDetention::Ordinaire;
      case Echelle::Renforcee: return BaremeDetention::Renforce;
      case Echelle::TestCreateurs:
        return lot.anneesCreateurs > kAnneesTestCreateurs ? BaremeDetention::Ordinaire
                                                          : BaremeDetention::Renforce;
    }
  }
  return BaremeDetention::Aucun;
}

double CoefficientImposableDetention(BaremeDetention bareme, double annees) {
  return PalierDetention(bareme, annees).imposable;
}

std::string LibelleAbattementLotCession(const LotBaremeCession& lot, double annees,
                                        bool lotConcerne) {
  const std::string nonExonere = "Non exonéré";
  if (!lotConcerne) return nonExonere;
  const bool avant2018 = lot.dateTravail < kDebutReforme2018;
  LotBaremeCession bareme = lot;
  if (avant2018) {
    bareme.optionPFU = false;
    bareme.abattementFixe = false;
  } else {
    if (!lot.cessionFamiliale && lot.regime == 2 && lot.abattementFixe)
      return lot.optionPFU ? "Abat 500 K€+PFU" : "Abat 500 K€+IR";
    if (lot.optionPFU) return "PFU";
  }
  const Palier& palier = PalierDetention(BaremeLotCession(bareme), annees);
  if (*palier.libelle == '\0') return nonExonere;
  return (avant2018 ? "" : "Abat ") + std::string(palier.libelle);
}

RegleAbattementFixe RegleAbattementFixeDirigeant(std::string_view dateTravail) {
  if (dateTravail < kDebutReforme2018) return RegleAbattementFixe::PartageEntreDirigeants;
  if (dateTravail <= kFinAbattementFixe) return RegleAbattementFixe::ParDirigeantSurOption;
  return RegleAbattementFixe::Aucun;
}

double ContributionHautsRevenus(double revenu, bool couple) {
  return Contribution(couple ? kContributionCouple : kContributionSeul, revenu);
}

}  // namespace velmora
