/*
 * Prints the older sole-proprietorship takeover study, splitting the flags once and then walking a
 * table of fields and chapter methods. Each method builds a new CorpsRepriseEI and passes the call
 * on.
 */
#include "reports/older/business/takeover_sole_proprietorship.h"

#include "reports/current/business/sole_proprietorship_takeover_report.h"
#include "wizard/report_class_list.h"

namespace velmora {

CorpsRepriseEI Timp_ReprEI::Corps() {
  return CorpsRepriseEI(*this, *VarianteRepriseDeClasse(classe::Timp_ReprEI));
}

void Timp_ReprEI::ImprimeEtude(const std::string& flags) {
  const Drapeaux drapeaux = DebutEtude(flags);
  ImprimeDebutReprise(drapeaux);
  if (drapeaux[3] == "O") ImprimeIntercalaire(drapeaux);
  // The table's order is the printing order, while the number beside each method picks its flag:
  // with only field 6 at "O", only ImprimeSyntheseResultats runs.
  const std::pair<int, void (Timp_ReprEI::*)()> chapitres[] = {
      {4, &Timp_ReprEI::ImprimeInformationsGenerales},
      {5, &Timp_ReprEI::ImprimeParametresBIC},
      {6, &Timp_ReprEI::ImprimeSyntheseResultats},
      {7, &Timp_ReprEI::ImprimeTableauAmortissement},
      {8, &Timp_ReprEI::ImprimeDetailCalculs}};
  for (const auto& [champ, chapitre] : chapitres) {
    if (drapeaux[static_cast<size_t>(champ)] != "O") continue;
    // The page is opened after the flag test, so a skipped chapter leaves no blank page.
    NouvellePageSection();
    (this->*chapitre)();
  }
}

void Timp_ReprEI::ImprimeInformationsGenerales() { Corps().ImprimeInformationsGenerales(); }
void Timp_ReprEI::ImprimeParametresBIC() { Corps().ImprimeParametresBIC(); }
void Timp_ReprEI::ImprimeSyntheseResultats() { Corps().ImprimeSyntheseResultats(); }
void Timp_ReprEI::ImprimeTableauAmortissement() { Corps().ImprimeTableauAmortissement(); }
void Timp_ReprEI::ImprimeDetailCalculs() { Corps().ImprimeDetailCalculs(); }

}  // namespace velmora
