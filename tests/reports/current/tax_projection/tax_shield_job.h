// A tax-shield job in the shape its producer writes, printed by both layouts'
// tests: revenues 45 000 + 12 500 + 1 501 (1500.6 as printed) = 59 001;
// charges 3 000 + 1 200 = 4 200; taxes 18 000 + 2 100 + 950 = 21 050; local
// taxes 1 800; wealth tax 0 (an empty total); the results closed by
// "Montant du bouclier" 3 200.
#pragma once

#include <string>
#include <vector>

#include "reports/current/tax_projection/trace_cells.h"
#include "reports/support/report_harness.h"

namespace velmora::testing {

// A job printed by `Rapport` on the Dupont household.
template <class Rapport>
class TaxShieldHarness : public ReportHarness {
 protected:
  void Lance(const std::vector<std::string>& lignes, const std::string& flags) {
    Recommence();
    Charge(kFoyerDupont);
    std::string erreur;
    ASSERT_TRUE(ChargeLignesDump(lignes, &erreur)) << erreur;
    Imprime<Rapport>("IMPSIMUBF", flags);
  }
  std::vector<std::string> Cellules(const std::string& debut) const {
    return CellulesJointes(trace, debut);
  }
};

inline const std::vector<std::string> kEtudeBouclier = {
    "IWNUMCLI|||DU0000011,",
    "IWTYPIMP|||IMPSIMUBF,1,O,O,O,O,O",
    "IWPUBF|00001||Paramètres de la simulation;",
    "IWPUBF|00002||Nom de la simulation;Bouclier 2010",
    "IWPUBF|00003||Année de la déclaration;2010",
    "IWPUBF|00004||Situation familiale;Marié",
    "IWPUBF|00005||Nombre de parts;2,5",
    "IWPUBF|00006||Date de naissance;14/03/1956",
    "IWPUBF|00007||;",
    "IWRUBF|00001||A - Revenus;Montant",
    "IWRUBF|00002||Salaires;45000",
    "IWRUBF|00003||Pensions;12500",
    "IWRUBF|00004||Revenus fonciers;1500.6",
    "IWCUBF|00001||B - Charges déductibles;Montant",
    "IWCUBF|00002||Pensions alimentaires;3000",
    "IWCUBF|00003||CSG déductible;1200",
    "IWIUBF|00001||C - Impôts sur les revenus;Montant",
    "IWIUBF|00002||Impôt sur le revenu;18000",
    "IWIUBF|00003||Prélèvements sociaux;2100",
    "IWIUBF|00004||Contribution exceptionnelle;950",
    "IWIUBF|00005||;",
    "IWIIUBF|00001||D - Impôts locaux;Montant",
    "IWIIUBF|00002||Taxe d'habitation;1800",
    "IWIIIUBF|00001||E - Impôt sur la fortune;Montant",
    "IWIIIUBF|00002||ISF;0",
    "IWTUBF|00001||Résultats;",
    "IWTUBF|00002||Total des revenus;54801",
    "IWTUBF|00003||Total des impôts;22850",
    "IWTUBF|00004||Plafond à 50 %;27400",
    "IWFINUBF|00007||Montant du bouclier;3200",
};

}  // namespace velmora::testing
