#include "simulations/disposal/partnership_sale_summary.h"

#include "foundation/text/conversions.h"

namespace velmora {

std::string DonneLibelleExonerationCFD(const EtatExoneration& e, bool formeLongue) {
  const uint8_t proportionnelles = kExoPrestationsServices | kExoVentes | kExoPetiteEntreprise;
  const bool retraite = (e.drapeaux & kExoDepartRetraite) != 0;
  if ((e.drapeaux & proportionnelles) == 0)
    return retraite
               ? "Exonération totale des PV. Prélèvements sociaux exigibles (Art 151 septies A du CGI)."
               : " ";
  const bool petite = (e.drapeaux & kExoPetiteEntreprise) != 0;
  if (e.tauxPlusValue + e.tauxPrelevements >= 200)
    return petite ? "Exonération totale des plus-values (Art 238 quindecies du CGI)."
                  : "Exonération totale des plus-values (Art 151 septies du CGI).";
  // The company's exemption is the last one looked at, so it wins.
  std::string texte = petite ? (formeLongue ? "Détail PV proportionnelles (Art.238 quindecies)"
                                            : "238 quindecies")
                             : (formeLongue ? "Détail PV proportionnelles (Art.151 septies)"
                                            : "151 septies");
  if (retraite && formeLongue) texte += " + (151 septies A)";
  return texte;
}

std::string TauxImpotPVLongTermeAssocie(int typeCessionAssocie, double tauxForfaitaire) {
  return typeCessionAssocie == 0 ? FormateReel(1, 2, 100 * tauxForfaitaire) : "12.80";
}

}  // namespace velmora
