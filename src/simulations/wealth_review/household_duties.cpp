#include "simulations/wealth_review/household_duties.h"

#include <optional>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/dossier_lock.h"
#include "foundation/database/items/clipart.h"
#include "foundation/database/operations.h"
#include "foundation/host/host_bridge.h"
#include "foundation/screens/message_lists.h"
#include "foundation/settings/edition.h"
#include "foundation/text/dates.h"
#include "foundation/text/positions.h"
#include "simulations/succession/succession_driver.h"
#include "simulations/succession/work_areas.h"
#include "simulations/wealth_review/chapter_support.h"

namespace velmora {

namespace {

void MontreMessagesDroitsMenage() {
  if (NbMessagesErreur() == 0) return;
  std::string reponse;
  AfficheMessagesErreur(reponse);
}

// Everything the duties engine reads besides the stored data, with the
// version of those: equal fingerprints, equal duties.
struct EmpreinteDroits {
  std::string dossier;
  uint64_t donnees = 0;
  std::string dateTravail;
  std::string dossierOuvert;
  uint8_t situationCouple = 0;
  bool attributionSurvivant = false;
  std::string dateMariage;
  std::string edition;

  bool operator==(const EmpreinteDroits&) const = default;
};

EmpreinteDroits Empreinte(const std::string& codeDossier) {
  return {codeDossier,  VersionDonnees(),     DonneDateDuJour(0), CodeDossierCourant,
          SituationCouple, AttributionSurvivant, DateMariageCourante, CodeEdition};
}

struct DroitsRetenus {
  EmpreinteDroits empreinte;
  DroitsMenage droits;
};
std::optional<DroitsRetenus> gDroitsRetenus;
int gCalculsDroitsMenage = 0;

DroitsMenage CalculeDeces(const std::string& codeDossier, bool& complet) {
  // Every death of the household and the amounts read back are one
  // computation: another run's deaths of the same household never come
  // between two of them, nor between the last one and the reading.
  const CalculExclusifDossier exclusif(codeDossier);
  DroitsMenage d;
  complet = false;
  const int personnes = MenageEnCouple() ? 2 : 1;
  const auto code = [&](int p) { return CodePersonneMenage(codeDossier, static_cast<char>('1' + p)); };
  // The amounts as the chapters would read them once the run is over.
  const auto releve = [&] {
    for (int p = 0; p < personnes; ++p) {
      d.montantPremier[p] = DroitsSuccessionStockes(code(p), false);
      d.montantSecond[p] = DroitsSuccessionStockes(code(p), true);
    }
  };
  for (int p = 0; p < personnes; ++p) {
    int16_t erreurs = 0;
    CalculeSuccessionSyfi(code(p), erreurs);
    if (erreurs > 0) {
      releve();
      return d;
    }
    d.premierCalcule[p] = true;
    d.attributionIntegrale[p] = AttributionIntegrale;
  }
  // Each chain computes the partner's death first, then the person's.
  complet = true;
  for (int p = 0; p < personnes && personnes == 2; ++p) {
    if (LanceCalculSuccessionSecondDeces(code(p), "JBQ", true) > 0) {
      MontreMessagesDroitsMenage();
      complet = false;
      break;
    }
    d.secondCalcule[p] = true;
  }
  CalculSecondDeces = false;
  AttributionIntegrale = d.attributionIntegrale[0];
  releve();
  return d;
}

}  // namespace

void CalculeSuccessionSyfi(const std::string& codePersonne, int16_t& erreurs) {
  erreurs = 0;
  LanceCalculSuccession(CopyFrom(codePersonne, 1, 9), "JBQ", erreurs, true);
  if (erreurs > 0) MontreMessagesDroitsMenage();
}

DroitsMenage CalculeDroitsMenage(const std::string& codeDossier) {
  if (ModeConsultation) {
    EnvoieCommandeWD(
        "INFO,Le dossier est ouvert en consultation : les droits de succession ne sont pas recalculés.");
    return {};
  }
  const EmpreinteDroits avant = Empreinte(codeDossier);
  if (gDroitsRetenus && gDroitsRetenus->empreinte == avant) {
    const DroitsMenage& d = gDroitsRetenus->droits;
    CalculSecondDeces = false;
    AttributionIntegrale = d.attributionIntegrale[0];
    return d;
  }
  gDroitsRetenus.reset();
  ++gCalculsDroitsMenage;
  bool complet = false;
  const DroitsMenage d = CalculeDeces(codeDossier, complet);
  // A failed run is made again, its messages with it; so is one during which
  // something it reads changed.
  if (complet && Empreinte(codeDossier) == avant) gDroitsRetenus = DroitsRetenus{avant, d};
  return d;
}

int CalculsDroitsMenage() { return gCalculsDroitsMenage; }

double DroitsSuccessionStockes(const std::string& codePersonne, bool secondDeces) {
  if (!LitEnregistrementExact("CLIPART", "CODCLI", CopyFrom(codePersonne, 1, 9))) return 0;
  return ReelItemHF("CLIPART", items::clipart::DroitsSuccession, secondDeces ? 1 : 0);
}

}  // namespace velmora
