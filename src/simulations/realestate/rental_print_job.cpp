#include "simulations/realestate/rental_print_job.h"

#include <map>
#include <utility>

#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "simulations/realestate/rental_income_tax.h"
#include "simulations/realestate/rental_loans.h"
#include "simulations/realestate/rental_study_store.h"
#include "simulations/realestate/resale_gain.h"

namespace velmora {

namespace {

std::map<std::pair<std::string, std::string>, std::unique_ptr<CalculImpressionEtude>>& Calculs() {
  static std::map<std::pair<std::string, std::string>, std::unique_ptr<CalculImpressionEtude>> c;
  return c;
}

}  // namespace

CalculImpressionEtude::CalculImpressionEtude(const RSimAcquisImmoNv& etude,
                                             const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
                                             GenerationEtude generation)
    : Etude(etude),
      Emprunts(emprunts),
      Buffers(std::make_unique<BuffersEmpruntsEtude>()),
      Calcul(etude, Buffers.get(), generation) {}

std::unique_ptr<CalculImpressionEtude> CalculeEtudeImprimee(
    const RSimAcquisImmoNv& etude, const std::array<REmpruntEtude, kEmpruntsEtude>& emprunts,
    bool g52, const std::function<void(CalculEtudeLocative&)>& prepare) {
  auto c = std::make_unique<CalculImpressionEtude>(etude, emprunts,
                                                   g52 ? GenerationEtude::Nv : GenerationEtude::RF);
  if (prepare) prepare(c->Calcul);
  CalculeEcheancesEmprunts(c->Emprunts, *c->Buffers);
  CalculeFiscaliteEtude(c->Calcul);
  c->Tresorerie = CalculeTresorerieOperation(c->Calcul, c->Emprunts, c->Buffers.get());
  if (c->Tresorerie.AchevementHorsEtude) EnvoieCommandeWD(kMessageAchevementHorsEtude);
  if (c->Tresorerie.EmpruntExcessif) EnvoieCommandeWD(kMessageEmpruntExcessif);
  CalculeEffortAnnuel(c->Calcul, c->Emprunts, c->Buffers.get());
  // The G52 module prints no resale.
  if (!g52) c->ImpotRevente = CalculeImpotPlusValueRevente(c->Calcul.Etude);
  c->Bilan = DresseBilanOperation(c->Calcul, c->Emprunts, c->Buffers.get(),
                                  c->Tresorerie.EconomieIFICumulee);
  return c;
}

bool ClesImpressionEtudeValides(const std::string& cleEtude, const std::string& cleTravail) {
  return cleEtude.size() == kLongueurCleEtudeImprimee && cleTravail.size() == kLongueurCleJob;
}

CalculImpressionEtude* CalculEtudeDuTravail(const std::string& cleEtude,
                                            const std::string& cleTravail, bool g52) {
  if (!ClesImpressionEtudeValides(cleEtude, cleTravail)) return nullptr;
  auto& calculs = Calculs();
  const auto cle = std::make_pair(cleTravail, cleEtude);
  if (auto it = calculs.find(cle); it != calculs.end()) return it->second.get();
  if (!LitEnregistrementExact("PRODUITS", "CLEFPROD", cleEtude)) return nullptr;
  EtudeImmoChargee = false;
  ChargeSimAcquisImmoRF(cleEtude);
  auto c = CalculeEtudeImprimee(SimAcquisImmoNv, EmpruntsEtude, g52);
  CalculImpressionEtude* p = c.get();
  calculs[cle] = std::move(c);
  return p;
}

void OublieCalculEtude(const std::string& cleEtude, const std::string& cleTravail) {
  Calculs().erase(std::make_pair(cleTravail, cleEtude));
}

void ReinitialiseCalculsImpression() { Calculs().clear(); }

}  // namespace velmora
