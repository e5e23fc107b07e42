#include "reports/older/products/free_payments_report.h"

#include "foundation/print_jobs/job_reader.h"
#include "reports/current/products/free_payments_report.h"

namespace velmora {

void Timp_VerRetLib::ImprimeChapitres(const std::string& flags) {
  constexpr int kChamp = kOptionPremierDrapeau + 1;
  ExecuteChapitresAnciens(
      LitDrapeaux(flags),
      {Chapitre(kChamp, "Versements et retraits libres", [this] { ImprimeVersementsRetraits(); })},
      nullptr);
}

void Timp_VerRetLib::ImprimeVersementsRetraits() { ImprimeVersementsRetraitsLibres(*this, true); }

}  // namespace velmora
