#include "shell/archives/transfer_services.h"

namespace velmora {

bool ConversionMonnaieDemandee = false;
bool ImportDepuisListe = false;

namespace {

EnvironnementTransfert gEnvironnement;
RoutinesTransfert gRoutines;

}  // namespace

EnvironnementTransfert& EnvironnementArchives() { return gEnvironnement; }
RoutinesTransfert& RoutinesArchives() { return gRoutines; }

void ReinitialiseServicesArchives() {
  gEnvironnement = EnvironnementTransfert{};
  gRoutines = RoutinesTransfert{};
  ConversionMonnaieDemandee = false;
  ImportDepuisListe = false;
}

}  // namespace velmora
