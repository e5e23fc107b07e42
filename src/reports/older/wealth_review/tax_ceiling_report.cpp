#include "reports/older/wealth_review/tax_ceiling_report.h"

#include <memory>

#include "reports/current/tax_projection/tax_ceiling_report.h"
#include "reports/current/wealth_review/tax_reports.h"
#include "reports/older/wealth_review/review_variants.h"
#include "simulations/tax_ceiling/tax_ceiling.h"

namespace velmora {

void Timp_pnf::ImprimeChapitres(const std::string& flags) {
  const std::unique_ptr<TSimPNF> simulation = SimulationPNFDuTravail(CleInterfa);
  if (!simulation) return;
  const GardeSimulationPNF courante(simulation.get());
  const Drapeaux drapeaux = LitDrapeaux(flags);
  const GardeCodeDossier code;
  ExecuteChapitresAnciens(
      drapeaux, ChapitresPNF([this] { ImprimeParametres(); }, [this] { ImprimeDetails(); }),
      DiviseurPNF);
}

void Timp_pnf::ImprimeParametres() { CorpsParametresPNF(*this, kPNFAncien, *SimPNFCourante); }
void Timp_pnf::ImprimeDetails() { CorpsDetailsPNF(*this, kPNFAncien, *SimPNFCourante); }

}  // namespace velmora
