// Transfer of a sole proprietorship, the figures of the tax code:
// - art. 151 septies: gains exempt when the yearly turnover (average of the
//   two years before, excluding tax) stays below 90 000 (services) or 250 000
//   (sales, services included), partly up to 126 000 and 350 000, the
//   activity carried on for five years; the thresholds of 2006, unchanged
//   since the 2009 finance law;
// - art. 238 quindecies: transfer of a business worth less than 500 000,
//   partly up to 1 000 000 (2022 finance law, art. 19: for the income tax
//   due for 2021 and later, so transfers from 1 January 2021); 300 000 and
//   500 000 before; five years of activity; the buildings stay out of it;
// - art. 151 septies A: the owner retiring after five years of activity: the
//   rest of the gain exempt from income tax, the social levies still due,
//   the buildings never exempt;
// - art. 151 septies B: the buildings' long-term gain reduced by 10 % a year
//   held beyond the fifth;
// - art. 787 C: three quarters of a business given under the commitments to
//   keep it exempt from gift duties; art. 790: the duties of a gift in full
//   ownership of such a business halved when the donor is under 70 (the
//   succession engine's reduction by the donor's age).
#include "simulations/disposal/business_gain_rules.h"

#include <algorithm>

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

double ContributionHautsRevenusLissee(double revenu, bool couple, double anneeMoins1,
                                      double anneeMoins2) {
  const double seuil = (couple ? kContributionCouple : kContributionSeul)[0].seuil;
  const double moyenne = (anneeMoins1 + anneeMoins2) / 2;
  if (revenu > 1.5 * moyenne && anneeMoins1 <= seuil && anneeMoins2 <= seuil)
    return 2 * ContributionHautsRevenus(revenu / 2 + moyenne / 2, couple);
  return ContributionHautsRevenus(revenu, couple);
}

// Created by the finance law for 2025 (art. 10) for the incomes of 2025 only.
bool ContributionDifferentielleApplicable(int anneeRevenus) { return anneeRevenus == 2025; }

double ContributionDifferentielleHautsRevenus(const FoyerContributionDifferentielle& f) {
  if (!ContributionDifferentielleApplicable(f.anneeRevenus)) return 0;
  const double seuil = f.couple ? 500000 : 250000;
  if (f.revenu <= seuil) return 0;
  // 20 % of the reference income, smoothed just above the threshold down to
  // 82.5 % of what exceeds it.
  double cible = 0.20 * f.revenu;
  if (f.revenu <= (f.couple ? 660000 : 330000)) cible = std::min(cible, 0.825 * (f.revenu - seuil));
  const double paye = f.impots + (f.couple ? 12500 : 0) + 1500.0 * f.personnesACharge;
  return std::max(cible - paye, 0.0);
}

// Named, not anonymous: the unity build puts this file with others whose
// helpers bear the same names.
namespace regles_exoneration_ei {

// First day of the art. 238 quindecies thresholds raised by the 2022 law,
// which applied them to the income tax of 2021 already.
constexpr std::string_view kSeuils238Quindecies2022 = "20210101";

// The four bases a candidate's rates leave: on a net loss of the business
// only the buildings' rate reduces the base.
double BaseExoneree(double gain, double perte, double immeubles, double tauxFonds,
                    double tauxImmeubles) {
  const double net = gain - perte;
  if (net > 0) return net * (1 - tauxFonds / 100) + immeubles * (1 - tauxImmeubles / 100);
  return (net + immeubles) * (1 - tauxImmeubles / 100);
}

void CalculeBases(const FaitsExonerationEI& f, CandidatExonerationEI& c) {
  const double* r = c.taux;
  c.baseImpotCourtTerme = BaseExoneree(f.g1, f.g3, f.g2, r[0], r[1]);
  c.baseImpotLongTerme = BaseExoneree(f.g5, f.g7, f.g6, r[0], r[1]);
  c.basePSCourtTerme = BaseExoneree(f.g1, f.g3, f.g2, r[2], r[3]);
  c.basePSLongTerme = BaseExoneree(f.g5, f.g7, f.g6, r[2], r[3]);
  c.cout = f.tauxForfaitaire * c.baseImpotLongTerme + f.tmi / 100 * c.baseImpotCourtTerme +
           (f.csgActivite + f.crds) * c.basePSCourtTerme +
           f.prelevementsLongTerme * c.basePSLongTerme;
}

void FixeRegime(CandidatExonerationEI& c, uint8_t regime, double taux) {
  c.regime = regime;
  std::fill(std::begin(c.taux), std::end(c.taux), taux);
}

}  // namespace regles_exoneration_ei

SeuilsExoneration SeuilsExonerationServices() { return {90000, 126000}; }
SeuilsExoneration SeuilsExonerationVentes() { return {250000, 350000}; }
SeuilsExoneration SeuilsExonerationValeur(std::string_view dateTransmission) {
  if (dateTransmission < regles_exoneration_ei::kSeuils238Quindecies2022) return {300000, 500000};
  return {500000, 1000000};
}

double TauxExonerationSeuils(const SeuilsExoneration& s, double montant) {
  if (montant < s.bas) return 100;
  if (montant > s.haut) return 0;
  return (s.haut - montant) / (s.haut - s.bas) * 100;
}

double TauxAbattementImmeuble151SeptiesB(int anneesDetention) {
  return std::min(1.0, std::max(0, anneesDetention - 5) * 0.1);
}

EvaluationExonerationEI EvaluateBusinessTransferExemptions(const FaitsExonerationEI& f) {
  using namespace regles_exoneration_ei;
  EvaluationExonerationEI e;
  const double ventes = f.chiffreAffairesVente, services = f.chiffreAffairesServices;
  if (services > 1 && !f.exclusion151Septies)
    e.tauxServices = TauxExonerationSeuils(SeuilsExonerationServices(), services);
  if (ventes > 1 && !f.exclusion151Septies)
    e.tauxVentes = TauxExonerationSeuils(SeuilsExonerationVentes(), ventes + services);
  if (f.valeur > 0)
    e.tauxValeur = TauxExonerationSeuils(SeuilsExonerationValeur(f.dateTransmission), f.valeur);

  // Five years of activity open every regime, the retiring owner's too.
  const bool activite = f.anneesDetention >= kAnneesActiviteExoneration;
  if (!activite) e.tauxValeur = 0;
  CandidatExonerationEI& s = e.septies;
  if (activite) {
    if (services > 1 && ventes > 1) {
      // Both activities: the lower rate, the sales' on a tie.
      if (e.tauxServices <= e.tauxVentes) FixeRegime(s, kRegime151SeptiesServices, e.tauxServices);
      if (e.tauxVentes <= e.tauxServices) FixeRegime(s, kRegime151SeptiesVentes, e.tauxVentes);
      if (s.taux[0] == 0) FixeRegime(s, 0, 0);
    } else {
      if (e.tauxServices > 1) FixeRegime(s, kRegime151SeptiesServices, e.tauxServices);
      if (e.tauxVentes > 1) FixeRegime(s, kRegime151SeptiesVentes, e.tauxVentes);
    }
  }
  CandidatExonerationEI& q = e.quindecies;
  if (e.tauxValeur > 0) {
    q.regime = kRegime238Quindecies;
    q.taux[0] = q.taux[2] = e.tauxValeur;
  }
  if (activite && f.option151SeptiesA)
    for (CandidatExonerationEI* c : {&s, &q}) {
      c->regime |= kRegime151SeptiesA;
      c->taux[0] = 100;
    }
  CalculeBases(f, s);
  CalculeBases(f, q);
  return e;
}

}  // namespace velmora
