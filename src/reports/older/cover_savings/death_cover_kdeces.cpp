/*
 * Prints a single untitled chapter whose Toujours test lets it pass under any flags, and draws it
 * with the shared death-capital routine in its older layout.
 */
#include "reports/older/cover_savings/death_cover_kdeces.h"

#include "reports/current/products/death_cover_variants.h"

namespace velmora {

void Timp_SimTempDec::ImprimeChapitres(const std::string& flags) {
  ExecuteChapitresAnciens(LitDrapeaux(flags),
                          {{0, "", [this] { ImprimeParametres(); }, TestDrapeau::Toujours}},
                          nullptr);
}

void Timp_SimTempDec::ImprimeParametres() {
  ImprimeCapitauxDeces(*this, EtudeCapitalDeces::TemporaireDeces, DispositionVieEntiere::Ancienne);
}

}  // namespace velmora
