#include "reports/older/wealth_review/income_supplement_report.h"

#include "foundation/print_jobs/rows/job_rows.h"

namespace velmora {

// No divider page: the study's person, its outline title and a new page,
// then its one chapter on that page.
void Timp_pupp::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  if (drapeaux[kOptionPremierDrapeau] != "O" || !Chapitres.RevenuSouhaite()) return;
  const std::string code = CodeClientDeLigne(CleInterfa, kLigneNumeroClient, true, 9, CodeDossier);
  if (!code.empty()) CodeDossier = code;
  AjouteSignet("IMP_" + std::string(Classe().titreRapport));
  Tsimpression s(this);
  s.ChargePolices();
  NouvellePageChapitre(s);
  NouvellePageRequise = false;
  Chapitres.ImprimeComplementRevenu();
}

}  // namespace velmora
