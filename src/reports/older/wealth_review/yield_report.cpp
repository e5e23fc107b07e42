#include "reports/older/wealth_review/yield_report.h"

#include "reports/current/wealth_review/yield_report.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_rend::ImprimeChapitres(const std::string& flags) {
  ChapitreRapport rendement = Chapitre(3, "Rendement des biens", [this] { ImprimeRendementBiens(); });
  rendement.aDire = [this] { return RendementADire(CleInterfa); };
  ExecuteChapitresAnciens(LitDrapeaux(flags), {rendement},
                          [](const Drapeaux& d) { return UnDrapeauOui(d, 2, 3); });
}

void Timp_rend::ImprimeRendementBiens() { CorpsRendementBiens(*this, kRendementAncien); }

}  // namespace velmora
