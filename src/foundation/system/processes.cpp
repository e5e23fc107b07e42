#include "foundation/system/processes.h"

#include <cstdio>

#include "foundation/host/host_bridge.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings.h"

namespace velmora {
namespace {

int Start(std::string_view programme, const std::vector<std::string>& arguments) {
  const std::string exe = CheminProgrammeExterne(programme);
  std::string error;
  const int pid = exe.empty() ? -1 : StartProcess(exe, arguments, &error, programme);
  if (pid < 0) {
    std::fprintf(stderr, "velmora: %s: %s\n", std::string(programme).c_str(),
                 exe.empty() ? "no executable configured" : error.c_str());
    EnvoieCommandeWD("ERREUR,Impossible de lancer le programme " +
                     TexteSurPourCommande(programme) +
                     " : vérifiez son emplacement dans les réglages (Programs).");
  }
  return pid;
}

}  // namespace

std::string CheminProgrammeExterne(std::string_view programme) {
  const std::string configured = OutsideProgramPath(programme);
  if (!configured.empty()) return configured;
  const std::string native = NativePath(programme);
  if (IsExecutableFile(native)) return native;
  return std::string();
}

bool LanceProgramme(std::string_view programme, std::string_view parametres,
                    bool /*enAdministrateur*/) {
  return Start(programme, SplitCommandLine(parametres)) > 0;
}

bool LanceProgrammeArguments(std::string_view programme,
                             const std::vector<std::string>& arguments) {
  return Start(programme, arguments) > 0;
}

bool LanceEnAdministrateur(int /*fenetre*/, std::string_view programme,
                           std::string_view parametres) {
  return LanceProgramme(programme, parametres, false);
}

bool LanceEtAttend(std::string_view programme, std::string_view parametres) {
  return LanceEtAttendArguments(programme, SplitCommandLine(parametres));
}

bool LanceEtAttendArguments(std::string_view programme,
                            const std::vector<std::string>& arguments) {
  const int pid = Start(programme, arguments);
  if (pid < 0) return false;
  for (;;) {
    const ProcessWait etat = WaitForProcess(pid, 200);
    if (etat == ProcessWait::Ended) return true;
    if (etat == ProcessWait::Failed) return false;
    ClockPause(20);
    EnvoieCommandeWD("MULTITACHE,-2");
  }
}

bool TueProcessus(std::string_view nom, bool tous) {
  bool termine = false;
  for (const int pid : StartedProcessesNamed(nom)) {
    if (TerminateProcess(pid)) termine = true;
    if (!tous) break;
  }
  return termine;
}

void Attend(int ms) { ClockPause(ms); }

std::string TexteVersionWindows() { return OperatingSystemText(); }

}  // namespace velmora
