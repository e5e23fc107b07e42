#include "simulations/wealth_review/simulation_headers.h"

#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/host/host_fields.h"
#include "foundation/print_jobs/job_writer.h"
#include "foundation/print_jobs/rows/wealth_review_rows.h"
#include "foundation/text/positions.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {
namespace {

void EcritEnteteSimulation(const char* codeImpression, const char* codeIdentifiant,
                           const char* attente, const std::string& simulation, int exemplaires,
                           const std::string& drapeaux, const std::string& cleImpression) {
  const std::string cle = CleTravail(codeImpression, cleImpression);
  TransactionHF lot;
  OuvreTravail(cle, codeImpression, exemplaires, CopyFrom(drapeaux, 1, 10));
  AfficheChamp("MESSAGE1,1", attente);
  AfficheChamp("MESSAGE1,3", "");
  EcritLigneInterfa(cle, codeIdentifiant, 0, 0, TexteCelluleInterfa(simulation));
  ValideTravail(lot, codeImpression);
  AfficheChamp("MESSAGE1,1", attente);
  AfficheChamp("MESSAGE1,3", "TERMINEE");
}

}  // namespace

void PrepareImpPnf(const std::string& simulation, int exemplaires, const DrapeauxSections& drapeaux,
                   const std::string& cleImpression) {
  EcritEnteteSimulation("IMPSIMPNF", kLigneSimulationNiches,
                        "IMPRESSION SIMULATION PLAFONNEMENT DES NICHES FISCALES.", simulation,
                        exemplaires, drapeaux, cleImpression);
}

void PrepareImpAssVieN(const std::string& simulation, int exemplaires,
                       const DrapeauxSections& drapeaux, const std::string& cleImpression) {
  EcritEnteteSimulation("IMPSIMAVN", kLigneSimulationAssuranceVie,
                        "IMPRESSION SIMULATION ASSURANCE VIE.", simulation, exemplaires, drapeaux,
                        cleImpression);
}

}  // namespace velmora
