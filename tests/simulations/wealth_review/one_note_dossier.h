// A household "DUPONT Jean" (DU0000011) with one property and its note: the
// smallest dossier whose notes study has a page of its own.
#pragma once

#include <memory>

#include "foundation/database/catalogue.h"
#include "foundation/database/operations.h"
#include "foundation/household/client_records.h"
#include "foundation/household/client_detail.h"
#include "simulations/wealth_review/notes_chapter.h"

namespace velmora::testing {

inline void EcritDossierUneNote() {
  AjoutePersonneClient({"DU0000011", "DUPONT", "Jean"});
  DetailClientCourant = std::make_unique<TDetailClient>();
  HRaz("IMMOBUSA");
  EcritTexteItemHF("IMMOBUSA", 1, "DU0000011");
  EcritTexteItemHF("IMMOBUSA", 2, "01001");
  EcritTexteItemHF("IMMOBUSA", 3, "001");
  EcritTexteItemHF("IMMOBUSA", 5, "Résidence principale");
  EcritTexteItemHF("IMMOBUSA", ItemCleNote("IMMOBUSA"), "IMMOBUSADU0000011000010000");
  HAjoute("IMMOBUSA");
  HRaz("COMMENTE");
  EcritTexteItemHF("COMMENTE", 1, "IMMOBUSA");
  EcritTexteItemHF("COMMENTE", 2, "DU0000011");
  EcritTexteItemHF("COMMENTE", 3, "00001");
  EcritTexteItemHF("COMMENTE", 4, "000");
  EcritTexteItemHF("COMMENTE", 5, "Maison de famille, à conserver pour les enfants.");
  HAjoute("COMMENTE");
}

}  // namespace velmora::testing
