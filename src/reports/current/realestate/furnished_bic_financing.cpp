/*
 * Prints the loans of the study one after the other, each with its sentence, its releases and its
 * repayment table. One family of work rows holds everything: numero1 is the loan, numero2 is 0 on
 * its heading row and positive on its years.
 */
#include <cmath>
#include <map>

#include "foundation/print_jobs/rows/furnished_rows.h"
#include "foundation/text/conversions.h"
#include "foundation/text/wording.h"
#include "reports/current/realestate/furnished_bic_report.h"

namespace velmora {

using E = EtapesEtudeBIC;

void CorpsEtudeBIC::ImprimeFinancement(Tsimpression& s) {
  s.AppliqueStyle("TEXTE2");
  NouvelleLigne();
  NouvelleLigne();
  const std::vector<LigneTravail> lignes = LignesTravail(r_.CleInterfa, kLigneEmpruntNBIC);
  // The map puts the loans in ascending number, whatever the order of the rows. A limit of 0 keeps
  // them all.
  std::map<int, ChampsOptions> entetes;
  for (const LigneTravail& l : lignes)
    if (l.numero2 == 0 && l.numero1 >= 1 && (v_.empruntsMax == 0 || l.numero1 <= v_.empruntsMax))
      entetes[l.numero1] = E::DecoupeCellules(l.texte);

  bool premier = true;
  for (const auto& [numero, entete] : entetes) {
    const double emprunte = E::ReelCellule(entete[3]);
    // Every year of the loan prints, however long it runs.
    std::vector<ChampsOptions> annees;
    for (const LigneTravail& l : lignes)
      if (l.numero1 == numero && l.numero2 > 0) annees.push_back(E::DecoupeCellules(l.texte));

    // The caller has already opened a page for the first loan.
    if (!premier) s.SautPage(true, false, 10, 15);
    premier = false;
    NouvelleLigne();
    // Every release the study wrote prints.
    EcritTexteEmpruntEtude(r_, s, PhraseEmpruntEtude(entete), kLigneDeblocageNBIC, numero, emprunte);

    EcritTableauAmortissementEtude(s, annees, bandeFinancement_, true, {" "}, v_.groupeEntete);
  }
}

}  // namespace velmora
