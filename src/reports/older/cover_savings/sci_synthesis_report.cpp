#include "reports/older/cover_savings/sci_synthesis_report.h"

#include "reports/current/tax_projection/sci_synthesis_variants.h"

namespace velmora {

void TImp_Synth_SimSCI::ImprimeChapitres(const std::string& flags) {
  NombreSimulations = NombreSimulationsSCI(CleInterfa);
  // Any text in field 4 asks for the chapter, "N" too; any in field 3 for
  // the divider likewise. The outline's title comes in every case.
  Drapeaux drapeaux = LitDrapeaux(flags);
  if (!drapeaux[kOptionPremierDrapeau].empty()) drapeaux[kOptionPremierDrapeau] = "O";
  ChapitreRapport synthese =
      Chapitre(kOptionPremierDrapeau + 1, "Synthèse des simulations SCI", [this] { ImprimeSynthese(); });
  synthese.test = TestDrapeau::NonVide;
  ExecuteChapitresAnciens(drapeaux, {synthese}, {});
}

void TImp_Synth_SimSCI::ImprimeSynthese() { ImprimeSyntheseSCI(*this, NombreSimulations, true); }

}  // namespace velmora
