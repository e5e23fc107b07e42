/*
 * Prints the older temporary-income study: an opening entry that passes whatever the flags hold,
 * then up to three chapters drawn by the shared death-cover routines.
 */
#include "reports/older/cover_savings/death_cover_income.h"

#include "foundation/text/wording.h"
#include "reports/current/products/death_cover_variants.h"

namespace velmora {

void Timp_SimKDCRevAut::ImprimeChapitres(const std::string& flags) {
  // Fetched once, so both income headings show the same currency label.
  const std::string devise = DonneLibelleDevise(true);
  // With kOptionPremierDrapeau at 3, the chapters answer to fields 4, 5 and 6.
  const int champ = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0, "Constitution de revenus temporaires", {}, TestDrapeau::Toujours},
       Chapitre(champ, "Capitaux à garantir", [this] { ImprimeCapitauxAGarantir(); }),
       Chapitre(champ + 1, "Evolution des revenus (" + devise + " courants) ",
                [this] { ImprimeEvolutionRevenusCourants(); }),
       Chapitre(champ + 2, "Evolution des revenus (" + devise + " constants) ",
                [this] { ImprimeEvolutionRevenusConstants(); })},
      nullptr);
}

void Timp_SimKDCRevAut::ImprimeCapitauxAGarantir() {
  ImprimeCapitauxDeces(*this, EtudeCapitalDeces::RevenuTemporaire, DispositionVieEntiere::Ancienne);
}

void Timp_SimKDCRevAut::ImprimeEvolutionRevenusCourants() {
  // The flag picks the table: false for current amounts here, true for constant ones in the next
  // method.
  ImprimeRevenusDeces(*this, false, DispositionVieEntiere::Ancienne);
}

void Timp_SimKDCRevAut::ImprimeEvolutionRevenusConstants() {
  ImprimeRevenusDeces(*this, true, DispositionVieEntiere::Ancienne);
}

}  // namespace velmora
