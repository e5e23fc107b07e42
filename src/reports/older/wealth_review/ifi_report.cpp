#include "reports/older/wealth_review/ifi_report.h"

#include "reports/current/wealth_review/ifi_report.h"
#include "reports/older/wealth_review/review_variants.h"

namespace velmora {

void Timp_isf::ImprimeChapitres(const std::string& flags) {
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const GardeCodeDossier garde;
  LitAnalyseIfi(AnalyseISF);
  ExecuteChapitresAnciens(drapeaux,
                          ChapitresIfi(kIfiAncien, AnalyseIfiDisponible(AnalyseISF),
                                       [this] { ImprimeDetailCalcul(); },
                                       [this] { ImprimeAnalyseImpot(); }),
                          DiviseurIfi);
}

void Timp_isf::ImprimeDetailCalcul() { CorpsDetailIfi(*this, kIfiAncien); }
void Timp_isf::ImprimeAnalyseImpot() { CorpsAnalyseIfi(*this, kIfiAncien, AnalyseISF); }

}  // namespace velmora
