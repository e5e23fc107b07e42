#include "shell/archives/transfer_services.h"

#include "foundation/host/host_bridge.h"
#include "foundation/host/host_fields.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/processes.h"
#include "shell/dossiers/dossier_deletion.h"

namespace velmora {

bool ConversionMonnaieDemandee = false;
bool ImportDepuisListe = false;

namespace {

// A value put between the double quotes of a host procedure's argument.
std::string Argument(std::string_view v) {
  std::string s = TexteSurPourCommande(v);
  for (char& c : s)
    if (c == '"') c = '\'';
  return "\"" + s + "\"";
}

std::vector<std::string> ChoisitFichiersHote(const std::string& dossier, const std::string& nom,
                                             const std::string& filtre, bool plusieurs) {
  EnvoieCommandeWD("Exécute(" + Argument("OuvrirSelecteurFichier") + "," + Argument(dossier) +
                   "," + Argument(nom) + "," + Argument(filtre) + "," +
                   Argument(plusieurs ? "0" : "1") + ")");
  std::vector<std::string> fichiers;
  for (int i = 1; i <= (plusieurs ? 256 : 1); ++i) {
    std::string f;
    RecupereChamp("FichierSelectionne," + std::to_string(i), 0, f);
    if (f.empty()) break;
    fichiers.push_back(f);
  }
  return fichiers;
}

std::string ChoisitRepertoireHote(const std::string& dossier, const std::string& titre) {
  EnvoieCommandeWD("Exécute(" + Argument("OuvrirSelecteurRepert") + "," + Argument(dossier) +
                   "," + Argument(titre) + ")");
  std::string choisi;
  RecupereChamp("DossierSelectionne", 0, choisi);
  return choisi;
}

RoutinesTransfert RoutinesParDefaut() {
  RoutinesTransfert r;
  r.choisitFichiers = ChoisitFichiersHote;
  r.choisitRepertoire = ChoisitRepertoireHote;
  r.lanceMessagerie = [](const std::vector<std::string>& arguments) {
    return LanceProgrammeArguments("CourierDispatch.exe", arguments);
  };
  r.lanceConversionMonnaie = [] { return LanceEtAttend("CURVALTO.EXE", ""); };
  r.estResponsable = [] { return false; };
  r.supprimeSimulationPatrimoine = [](const std::string& code, bool avecFenetre) {
    return SupprimeSimulationPatrimoine(code, avecFenetre);
  };
  return r;
}

EnvironnementTransfert gEnvironnement;
RoutinesTransfert gRoutines = RoutinesParDefaut();

}  // namespace

void ChargeEnvironnementSession() {
  gEnvironnement.modeReseau = ModeReseau;
  gEnvironnement.modeSecuriteHF = ModeSecuriteHF;
}

EnvironnementTransfert& EnvironnementArchives() { return gEnvironnement; }
RoutinesTransfert& RoutinesArchives() { return gRoutines; }

void ReinitialiseServicesArchives() {
  gEnvironnement = EnvironnementTransfert{};
  gRoutines = RoutinesParDefaut();
  ConversionMonnaieDemandee = false;
  ImportDepuisListe = false;
}

}  // namespace velmora
