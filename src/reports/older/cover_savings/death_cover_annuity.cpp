/*
 * Prints the older life-annuity study as a list of chapters run against the flags, each drawn by
 * the shared death-cover routines in their older layout.
 */
#include "reports/older/cover_savings/death_cover_annuity.h"

#include "foundation/text/wording.h"
#include "reports/current/products/death_cover_variants.h"

namespace velmora {

void Timp_SimKDCViag::ImprimeChapitres(const std::string& flags) {
  // With kOptionPremierDrapeau at 3, the chapters answer to fields 4 and 5. The opening entry has
  // no drawing routine and passes whatever the flags hold.
  const int champ = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {{0, "Constitution de revenus viagers", {}, TestDrapeau::Toujours},
       Chapitre(champ, "Capitaux à garantir", [this] { ImprimeCapitauxAGarantir(); }),
       Chapitre(champ + 1, "Evolution des rentes (" + DonneLibelleDevise(true) + " courants) ",
                [this] { ImprimeEvolutionRentes(); })},
      nullptr);
}

void Timp_SimKDCViag::ImprimeCapitauxAGarantir() {
  ImprimeCapitauxDeces(*this, EtudeCapitalDeces::RenteViagere, DispositionVieEntiere::Ancienne);
}

void Timp_SimKDCViag::ImprimeEvolutionRentes() {
  ImprimeRentesDeces(*this, DispositionVieEntiere::Ancienne);
}

}  // namespace velmora
