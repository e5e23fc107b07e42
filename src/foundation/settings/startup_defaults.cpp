#include "foundation/settings/startup_defaults.h"

#include <algorithm>

#include "foundation/settings/param_files.h"
#include "foundation/settings/rates.h"
#include "foundation/settings/usage_log.h"
#include "foundation/system/chart_program.h"
#include "platform/settings.h"

namespace velmora {

int ModeSecuriteHF = 2;
int ModeSecuriteHFImpression = 2;
std::string CodeSimulationActive = "        ";
int TableRente = 1;
int FrequenceRente = 1;
int ModeReseau = 0;
std::string AnneePlafondSecu = "2024";
std::string CheminGuide;
int ParametreLigneCommande = 0;
int ResolutionEcran = 96;
int OptionFiscaleDossier = 2;

void LitResolutionEcran() {
  int dpi = 96;
  const char* kParDefaut = "HKEY_USERS\\.DEFAULT\\Control Panel\\Desktop\\WindowMetrics";
  const char* kUtilisateur = "HKEY_CURRENT_USER\\Control Panel\\Desktop";
  if (RegistryKeyExists(kParDefaut)) {
    if (!RegistryReadInteger(kParDefaut, "AppliedDPI", dpi)) dpi = 96;
  } else if (RegistryKeyExists(kUtilisateur)) {
    if (!RegistryReadInteger(kUtilisateur, "LogPixels", dpi)) dpi = 96;
  }
  ResolutionEcran = std::clamp(dpi, 96, 192);
}

void InitialiseValeursDemarrage() {
  ModeSecuriteHF = 2;
  ModeSecuriteHFImpression = 2;
  CodeSimulationActive = "        ";
  ReinitialiseCouleursEcran();
  TableRente = 1;
  FrequenceRente = 1;
  SeparateurParam = ",";
  ModeReseau = 0;
  AnneePlafondSecu = "2024";
  CheminGuide.clear();
  ParametreLigneCommande = 0;
  LitResolutionEcran();
  StatsUsage = std::make_unique<TStatsUsage>();
  ReglesApres2017 = true;
  OptionFiscaleDossier = 2;
}

void LibereValeursDemarrage() { StatsUsage.reset(); }

}  // namespace velmora
