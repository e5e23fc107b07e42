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

  // Architects and surveyors (category "3").
  struct {
    double complementaireT1;  // up to 1 ceiling
    double complementaireT2;  // from 1 to 3 ceilings
    double prevoyance;        // on the income between 0.37 and 1.85 ceilings
  } architectes;

  // Chartered accountants (category "4"): amounts by income class, the top
  // class also above its last bound.
  struct {
    double bornesComplementaire[7];
    double complementaire[8];
    double bornesPrevoyance[3];
    double prevoyance[4];
  } experts;

  // Category "5".
  struct {
    double complementaireForfait;
    double seuilProportionnel;     // the proportional part starts above it
    double plafondProportionnel;   // and stops at it
    double complementaireTaux;
    double supplementaireForfait;
    double supplementaireTaux;     // on the agreed-fee share
    double prevoyance;
  } categorie5;

  // Category "6".
  struct {
    double complementaireSeuil;    // reached at 0.85 ceiling
    double complementaireTaux;     // from 0.85 to 5 ceilings
    double supplementaireForfait;
    double supplementaireTaux;     // up to 5 ceilings
    double incapacitePermanente;
    double incapaciteTemporaire;
  } categorie6;

  // Doctors (categories "7" agreed fees and "8" not); pairs are [agreed, not].
  struct {
    double abattementCpam[3];      // up to 1.4, up to 2.5, above 2.5 ceilings
    double complementairePlafond;
    double complementaireTaux;
    double complementaireMaximum;
    double asvForfait[2];
    double ajustementPlafond;
    double ajustementTaux[2];
    double ajustementMaximum[2];
    double prevoyance[3];          // below 1, below 3, from 3 ceilings
  } medecins;

  // Lawyers (category "9").
  struct {
    double baseForfait;
    double basePlafond;
    double baseTaux;
    double prevoyance;
  } avocats;

  // Union contribution of categories "5" to "8", capped.
  struct {
    double categorie5;
    double categorie6;
    double medecins;
    double maximum;
  } urps;
};

// The row in force in the year: the last starting at or before it, the
// first for an earlier year.
const BaremeDecompte& BaremeDecompteAnnee(int annee);

// The year of the last row: later years are computed on it.
int DerniereAnneeBaremeDecompte();

// The complementary-pension (RCI) ceiling of craftsmen and traders.
double PlafondRCI(int annee);

}  // namespace velmora
