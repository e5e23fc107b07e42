#include "simulations/wealth_review/household_duties.h"

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/screens/message_lists.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_driver.h"
#include "simulations/succession/succession_items.h"
#include "simulations/succession/work_areas.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace {

void MontreMessagesDroitsMenage() {
  if (NbMessagesErreur() == 0) return;
  std::string reponse;
  AfficheMessagesErreur(reponse);
}

}  // namespace

void CalculeSuccessionSyfi(const std::string& codePersonne, int16_t& erreurs) {
  erreurs = 0;
  LanceCalculSuccession(CopyFrom(codePersonne, 1, 9), "JBQ", erreurs, true);
  if (erreurs > 0) MontreMessagesDroitsMenage();
}

DroitsMenage CalculeDroitsMenage(const std::string& codeDossier) {
  DroitsMenage d;
  if (ModeConsultation) {
    EnvoieCommandeWD(
        "INFO,Le dossier est ouvert en consultation : les droits de succession ne sont pas recalculés.");
    return d;
  }
  const int personnes = MenageEnCouple() ? 2 : 1;
  const auto code = [&](int p) { return CodePersonneMenage(codeDossier, static_cast<char>('1' + p)); };
  for (int p = 0; p < personnes; ++p) {
    int16_t erreurs = 0;
    CalculeSuccessionSyfi(code(p), erreurs);
    if (erreurs > 0) return d;
    d.premierCalcule[p] = true;
    d.attributionIntegrale[p] = AttributionIntegrale;
  }
  // Each chain computes the partner's death first, then the person's.
  for (int p = 0; p < personnes && personnes == 2; ++p) {
    if (LanceCalculSuccessionSecondDeces(code(p), "JBQ", true) > 0) {
      MontreMessagesDroitsMenage();
      break;
    }
    d.secondCalcule[p] = true;
  }
  CalculSecondDeces = false;
  AttributionIntegrale = d.attributionIntegrale[0];
  return d;
}

double DroitsSuccessionStockes(const std::string& codePersonne, bool secondDeces) {
  if (!LitEnregistrementExact("CLIPART", "CODCLI", CopyFrom(codePersonne, 1, 9))) return 0;
  return ReelItemHF("CLIPART", succession::kClpDroitsSuccession, secondDeces ? 1 : 0);
}

}  // namespace velmora
