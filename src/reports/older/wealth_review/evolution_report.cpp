#include "reports/older/wealth_review/evolution_report.h"

#include "foundation/text/dates.h"
#include "reports/older/wealth_review/evolution_variants.h"

namespace velmora {

void Timp_evol1::ImprimeChapitres(const std::string& flags) {
  PiloteEvolution(*this, flags,
                  {[this](const Drapeaux& d) { ImprimeIntercalaire(d); },
                   [this] { ImprimeEvolutionBiens(); }, [this] { ImprimeEvolutionBudgetDisponible(); },
                   [this](int mode) { ImprimeComparatifSuccessoral(mode); }});
}

void Timp_evol1::ImprimeIntercalaire(const Drapeaux& d) {
  const SituationEvolution x = IntercalaireEvolution(*this, d);
  const bool monsieur = x.civilite == "1";
  CiviliteClient = monsieur ? "Monsieur" : "Madame";
  CiviliteConjoint = monsieur ? "Madame" : "Monsieur";
  FoyerEnCouple = x.couple;
  DateSituationSimulee = x.date;
  DateSituationSimuleeAffichee = x.texte;
  const std::string jour = DonneDateDuJour(0);
  if (DateSituationSimulee == jour)
    LibelleSituationSimulee = "simulée";
  else if (DateSituationSimulee > jour)
    LibelleSituationSimulee = "simulée au " + DateSituationSimuleeAffichee;
  else
    LibelleSituationSimulee = "au " + DateSituationSimuleeAffichee;
}

SituationEvolution Timp_evol1::Situation() const {
  SituationEvolution x;
  x.couple = FoyerEnCouple;
  x.date = DateSituationSimulee;
  x.texte = DateSituationSimuleeAffichee;
  return x;
}

void Timp_evol1::ImprimeEvolutionBiens() { CorpsComparatifBiens(*this, Situation(), kEvolutionAncienne); }

void Timp_evol1::ImprimeEvolutionBudgetDisponible() {
  CorpsComparatifBudgetaire(*this, Situation(), kEvolutionAncienne);
}

void Timp_evol1::ImprimeComparatifSuccessoral(int modeSuccession) {
  CorpsComparatifSuccessoral(*this, Situation(), modeSuccession, kEvolutionAncienne);
}

}  // namespace velmora
