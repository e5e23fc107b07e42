/*
 * Holds the table of asset kinds with its lookup, and prepares what a projection starts from:
 * default parameters, retirement labels and yearly inflation factors. The factors are derived from
 * the stored rate and duration, so CalculeCoefInflation has to run after those two are set, and
 * again when either changes.
 */
#include "simulations/projection/projection_records.h"

namespace velmora {

const TypeActifDescription kTypesActifProjection[12] = {
    {kActifImmobUsa, 0, "IMMOBUSA", "Immobilier d'usage", "Sans Titre."},
    {kActifImmoRapp, 1, "IMMORAPP", "Immobilier de rapport", "Sans Titre"},
    {kActifParticip, 1, "PARTICIP", "Participation", "S.C.I."},
    {kActifFoncier, 2, "FONCIER", "Foncier", "Sans Titre"},
    {kActifValMobil, 3, "VALMOBIL", "Valeurs Mobilières", "Sans Titre"},
    {kActifLiquidit, 4, "LIQUIDIT", "Liquidité", "Sans Titre"},
    {kActifAutreVal, 5, "AUTREVAL", "Autre Valeur", "Sans Titre"},
    {kActifPrimeUni, 6, "PRIMEUNI", "Assurance-vie", "Sans Titre"},
    {kActifParticip, 7, "PARTICIP", "Participation", "Sans Titre"},
    {kActifRetrPers, 5, "RETRPERS", "Retraite personnelle (Valeur de rachat)",
     "Retraite personnelle"},
    {kActifDettes, 8, "DETTES", "Dettes", "Sans Titre"},
    {kActifEmprunts, 9, "EMPRUNTS", "Emprunt", "Sans Titre"},
};

// Only kind 3 has two rows, so the flag matters for it alone: false skips the class 1 row and
// reaches the class 7 one, true stops at class 1.
const TypeActifDescription* DecritTypeActif(uint8_t typeActif, bool societeImmobiliere) {
  for (const auto& d : kTypesActifProjection) {
    if (d.typeActif != typeActif) continue;
    if (typeActif == kActifParticip && (d.classe == 1) != societeImmobiliere) continue;
    return &d;
  }
  return nullptr;
}

std::array<std::string, 5> LibellesInfluenceRetraite(const std::string& motConjoint,
                                                     bool avecConjoint) {
  std::array<std::string, 5> l = {"Aucune influence", "Disparait à la retraite du client",
                                  "Apparait à la retraite du client", "", ""};
  if (avecConjoint) {
    l[3] = "Disparait à la retraite du " + motConjoint;
    l[4] = "Apparait à la retraite du " + motConjoint;
  }
  return l;
}

void InitialiseProjectionStockee(XProjectionStockee& p) {
  // With its trailing space this title has 25 characters, exactly the capacity of Titre.
  p.Titre.Set("Simulation de Projection ");
  p.TauxInflation.Set(0.02);
  p.Duree.Set(20);
  p.CalculIR = 1;
  p.CalculIFI = 1;
}

void CalculeCoefInflation(XProjection& projection) {
  projection.CoefInflation = {};
  const int duree = projection.Duree();
  if (duree < 1) return;
  // At 2 % the factors run 1, 1.02, 1.0404: amounts of the first year are not inflated. A duration
  // of 0 leaves the whole table at 0.
  const long double taux = projection.Stockee.TauxInflation.Get();
  projection.CoefInflation[1] = 1;
  for (int i = 2; i <= duree && i <= kAnneesProjection; ++i)
    projection.CoefInflation[i] = static_cast<double>(projection.CoefInflation[i - 1] * (1 + taux));
}

}  // namespace velmora
