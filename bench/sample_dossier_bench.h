// A dossier of the sample installation opened as its scenario opens it: the
// store built from the fixtures, the adviser logged in, the identity window
// kept as it stands (which stores the partner's records).
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
#include <ostream>
#include <string>

#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/settings/session.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "platform/host/scripted_session.h"
#include "shell/dossiers/dossier_opening.h"
#include "shell/dossiers/dossier_state.h"

namespace velmora {

inline double CpuMsProcessus() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// A folder of its own for the run, emptied.
inline std::filesystem::path DossierDeTravailBench(const std::string& nom) {
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() /
      ("velmora_bench_" + nom + "_" + std::to_string(getpid()));
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier / "base");
  return dossier;
}

// The sample's installation folders copied into `dossier` (pictures,
// settings, the program's folder), the process working in its program
// folder as the installed program does; the folder it worked in before.
inline std::filesystem::path InstalleEchantillon(const std::filesystem::path& dossier) {
  const std::filesystem::path avant = std::filesystem::current_path();
  std::filesystem::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", dossier,
                        std::filesystem::copy_options::recursive |
                            std::filesystem::copy_options::overwrite_existing);
  SetInstallFolder((dossier / "VELMORA").string());
  ChangeCurrentFolder((dossier / "VELMORA").string());
  return avant;
}

// Opens the dossier `code` (with its household digit) of the installation
// the fixtures give, in `dossier`/base; false (the run skipped) when it does
// not open. The host must outlive the run; with `horlogeDeTest` the clock is
// the test clock (1 January 2025), else the real one.
inline bool OuvreDossierEchantillon(benchmark::State& state, ScriptedHostSession& hote,
                                    const std::filesystem::path& dossier,
                                    const std::string& fixtures, std::string& code,
                                    bool horlogeDeTest = true) {
  if (horlogeDeTest) SetTestClock({2025, 1, 1, 10, 0, 0, 0});
  static std::ostream sansTranscript(nullptr);
  std::string erreur;
  if (!hote.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows",
                          "window CLIENTIM\n  key RET\n", &sansTranscript, &erreur)) {
    state.SkipWithError(erreur.c_str());
    return false;
  }
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", (dossier / "base").string());
  if (!ChargeFixturesDossier(fixtures, (dossier / "base").string(), &erreur)) {
    state.SkipWithError(erreur.c_str());
    return false;
  }
  // The sample's dossiers belong to adviser 01, who is the one logged in.
  NumeroUtilisateurConnecte = "01";
  InitialiseEtatDossier(code);
  if (code.empty()) {
    state.SkipWithError("the dossier did not open");
    return false;
  }
  OuvreDossierClient(code, false);
  if (code.empty()) {
    state.SkipWithError("the identity of the dossier was not kept");
    return false;
  }
  return true;
}

}  // namespace velmora
