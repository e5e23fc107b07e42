// Sources, by row:
// - Sickness of craftsmen and traders (0.5 % / 4.5 % / 7.2 % at 0.4 / 0.6 /
//   1.1 ceilings, daily-allowance share included), liberal professions
//   (0 / 4 % / 6.5 %), 6.5 % above 5 ceilings, family allowances 3.1 %
//   above 1.4 ceilings (CSS art. L612-4, D612-4, D613-1): 2023 rates.
// - Basic pension of craftsmen and traders: 17.75 % up to the ceiling and
//   0.60 % on the whole income from 2017 (decree 2015-1856 art. 7, CSS
//   art. L633-10).
// - Complementary pension (RCI) of craftsmen and traders: 7 % up to the RCI
//   ceiling, 8 % from it to 4 ceilings since 2013 (CSS art. D635-7); RCI
//   ceilings from the Cnav circulars 2021-36 to 2025-31 and earlier notices.
// - Training: craftsmen 0.29 %, traders and the others 0.25 % of the
//   annual ceiling (Code du travail L6331-48).
// - Basic pension of the liberal professions: 8.23 % up to 1 ceiling and
//   1.87 % up to 5 ceilings from 2015 (decree 2014-1413, CSS art. L642-1).
// - Invalidity-death of craftsmen and traders: 1.3 % up to the ceiling.
// - Flat amounts and scales of the liberal funds, the lawyers and the union
//   contribution: the 2023 schedules as the statement was written on them.
// The 2024 and later sickness, family-allowance and liberal basic-pension
// decrees, and the 2025 reform of the contribution base, are not entered:
// those years take the 2023 row.
#include "simulations/business/social_charges_rates.h"

#include <iterator>

namespace velmora {

namespace {

const BaremeDecompte kBaremes[] = {
    {2023,
     {0.005, 0.045, 0.072},
     {0, 0.04, 0.065},
     0.065,
     0.0325,
     0.003,
     0.031,
     0.0029,
     0.0025,
     0.1775,
     0.006,
     0.07,
     0.08,
     0.0823,
     0.0187,
     0.013,
     {.complementaireT1 = 0.09, .complementaireT2 = 0.22, .prevoyance = 0.005},
     {.bornesComplementaire = {16190, 32350, 44790, 64560, 79040, 94850, 132780},
      .complementaire = {710.88, 2665.80, 4206.04, 6575.64, 10485.48, 15994.80, 17772, 22215},
      .bornesPrevoyance = {16190, 44790, 79040},
      .prevoyance = {288, 396, 612, 828}},
     {.complementaireForfait = 1944,
      .seuilProportionnel = 25246,
      .plafondProportionnel = 203446,
      .complementaireTaux = 0.03,
      .supplementaireForfait = 211,
      .supplementaireTaux = 0.0016,
      .prevoyance = 862},
     {.complementaireSeuil = 2959.8,
      .complementaireTaux = 0.108,
      .supplementaireForfait = 1544.36,
      .supplementaireTaux = 0.00725,
      .incapacitePermanente = 841,
      .incapaciteTemporaire = 394},
     {.abattementCpam = {0.0215, 0.0151, 0.0112},
      .complementairePlafond = 153972,
      .complementaireTaux = 0.1,
      .complementaireMaximum = 15397.20,
      .asvForfait = {1874, 5622},
      .ajustementPlafond = 219960,
      .ajustementTaux = {0.012667, 0.038},
      .ajustementMaximum = {2786.23332, 8358.48},
      .prevoyance = {631, 712, 828}},
     {.baseForfait = 1774, .basePlafond = 297549, .baseTaux = 0.031, .prevoyance = 153},
     {.categorie5 = 0.001, .categorie6 = 0.003, .medecins = 0.005, .maximum = 220}},
};

struct PlafondDate {
  int annee;
  double montant;
};

const PlafondDate kPlafondsRCI[] = {
    {2013, 37032}, {2014, 37513}, {2016, 37546}, {2018, 37846}, {2019, 37960},
    {2020, 38340}, {2021, 38493}, {2022, 38916}, {2023, 40784}, {2024, 42946},
    {2025, 43891}, {2026, 44286},
};

}  // namespace

const BaremeDecompte& BaremeDecompteAnnee(int annee) {
  const BaremeDecompte* choisi = &kBaremes[0];
  for (const auto& b : kBaremes) {
    if (b.annee <= annee) choisi = &b;
  }
  return *choisi;
}

int DerniereAnneeBaremeDecompte() { return std::prev(std::end(kBaremes))->annee; }

double PlafondRCI(int annee) {
  double montant = kPlafondsRCI[0].montant;
  for (const auto& p : kPlafondsRCI) {
    if (p.annee <= annee) montant = p.montant;
  }
  return montant;
}

}  // namespace velmora
