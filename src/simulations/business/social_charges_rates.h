// The contribution figures of the self-employed, by the year they start.
#pragma once

namespace velmora {

// Figures of the statement computation (craftsmen, traders, liberal
// professions, lawyers).
struct BaremeDecompte {
  int annee;
  double maladieArtisans[3];     // rates at 0.4, 0.6 and 1.1 ceilings
  double maladieProgressif[3];   // the same points, liberal professions
  double maladieAuDela5Plafonds;
  double contributionAdditionnelle;
  double indemnitesJournalieres;  // up to 3 ceilings
  double allocationsFamiliales;   // full rate above 1.4 ceilings
  double formationArtisans;       // of the ceiling
  double formationAutres;
  double baseArtisans;            // up to 1 ceiling
  double baseArtisansTotalite;    // on the whole income
  double rciBas;                  // up to the RCI ceiling
  double rciHaut;                 // from it to 4 ceilings
  double baseLiberalesT1;         // up to 1 ceiling
  double baseLiberalesT2;         // up to 5 ceilings
  double invaliditeDecesArtisans;  // up to 1 ceiling
};

// The row in force in the year: the last starting at or before it, the
// first for an earlier year.
const BaremeDecompte& BaremeDecompteAnnee(int annee);

// The year of the last row: later years are computed on it.
int DerniereAnneeBaremeDecompte();

// The complementary-pension (RCI) ceiling of craftsmen and traders.
double PlafondRCI(int annee);

}  // namespace velmora
