#include "foundation/system/processes.h"

#include <chrono>

#include "foundation/host/host_bridge.h"
#include "platform/clock.h"
#include "platform/error_output.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"

namespace velmora {

// The chart program and the conversion tools end within seconds; one that
// runs this long has hung.
int DelaiProgrammeAttenduMs = 5 * 60 * 1000;
void ReinitialiseDelaiProgrammeAttendu() { DelaiProgrammeAttenduMs = 5 * 60 * 1000; }

namespace {

int Start(std::string_view programme, const std::vector<std::string>& arguments) {
  const std::string exe = CheminProgrammeExterne(programme);
  std::string error;
  const int pid = exe.empty() ? -1 : StartProcess(exe, arguments, &error, programme);
  if (pid < 0) {
    SayOnErrorOutputUtf8(Cp1252ToUtf8(std::string(programme) + " : ") +
                         (exe.empty() ? Cp1252ToUtf8("aucun exécutable n'est configuré") : error));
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
  const auto limite =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(DelaiProgrammeAttenduMs);
  for (;;) {
    const ProcessWait etat = WaitForProcess(pid, 200);
    if (etat == ProcessWait::Ended) return true;
    if (etat == ProcessWait::Failed) return false;
    if (std::chrono::steady_clock::now() >= limite) {
      TerminateProcess(pid);
      EnvoieCommandeWD("ERREUR,Le programme " + TexteSurPourCommande(programme) +
                       " ne s'est pas terminé dans le délai permis : il a été arrêté.");
      return false;
    }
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

namespace {
bool gEcranPresent = true;
}  // namespace

void DefinitEcranPresent(bool present) { gEcranPresent = present; }
bool EcranPresent() { return gEcranPresent; }

std::string TexteVersionWindows() { return OperatingSystemText(); }

}  // namespace velmora
