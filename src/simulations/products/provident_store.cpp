/*
 * Keeps the shared TablesPrevoyanceDossier up to date, which its functions change in place.
 * Preparing the table sets the labels, chooses whose codes to cover and goes on to the covers; the
 * needs are worked by a separate call for one person. Reading the records and the arithmetic
 * itself are left to the read functions and to the computation.
 */
#include "simulations/products/provident_store.h"

#include "foundation/database/current_dossier.h"
#include "foundation/text/conversions.h"
#include "foundation/text/positions.h"

namespace velmora {

void PrepareTableauPrevoyance(const std::string& code, int& lignes, int& series) {
  TablesPrevoyance& t = TablesPrevoyanceDossier;
  t.LibellesSeriesPrevoyance = {};
  t.LibellesLignesPrevoyance = {};
  const char* const libellesSeries[] = {"Revenus", "Cap DC",  "Cap Inv", "Cap IP",
                                        "Ret DC",  "Ret Inv", "Ret IP",  "Inc.Temp."};
  for (int i = 0; i < 8; ++i) t.LibellesSeriesPrevoyance[i] = libellesSeries[i];
  const char* const libellesLignes[] = {"Gar. prof. seules", "Gar. perso. seules",
                                        "Cumul Gar. actuelles", "Préconisations"};
  for (int i = 0; i < 4; ++i) t.LibellesLignesPrevoyance[i] = libellesLignes[i];
  lignes = 4;
  std::string de = CopyFrom(code, 1, 9);
  // Padding to nine characters makes sure that the digit at index 8 exists before it is replaced.
  de.resize(9, ' ');
  std::string a = de;
  // Situations 1 to 3 widen the range to the household: "123456782" becomes "123456781" to
  // "123456783". Otherwise both ends stay on the person's own code.
  if (SituationCouple >= 1 && SituationCouple <= 3) {
    de[8] = '1';
    a[8] = '3';
  }
  CumuleGarantiesPrevoyance(de, a);
  series = 8;
}

void CumuleGarantiesPrevoyance(const std::string& de, const std::string& a) {
  CumuleGaranties(TablesPrevoyanceDossier,
                  LitDonneesPrevoyance(CopyFrom(de, 1, 9), CopyFrom(a, 1, 9)));
}

void CalculeBesoinsPrevoyance(const std::string& cle) {
  const std::string c = CopyFrom(cle, 1, 17);
  CalculeBesoins(TablesPrevoyanceDossier, ConvertitEnEntier(CopyFrom(c, 9, 1)),
                 LitSouhaitsPrevoyance(c));
}

}  // namespace velmora
