// velmora [--install DIR] [--script SCENARIO [--pictures DIR]] [--transcript FILE] [ARCHIVE.ZXT]
//
// Exit status: 0 after a normal end; 2 when the scenario is exhausted or does
// not match what the program waits for; 1 on any other failure (a database
// that cannot be used included).
#include "app/program.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/registry.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/processes.h"
#include "platform/files.h"
#include "platform/host/scenario.h"
#include "platform/host/scripted_session.h"
#include "platform/output_file.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "shell/menu/main_menu.h"
#include "shell/startup/setup.h"
#include "shell/startup/startup.h"

namespace {

struct Options {
  std::string install;
  std::string script;
  std::string transcript;
  std::string pictures;  // with a scenario: each window drawn and saved there
  std::string archive;
};

void Usage() {
  std::fprintf(stderr,
               "usage: velmora [--install DIR] [--script SCENARIO [--pictures DIR]] "
               "[--transcript FILE] "
               "[ARCHIVE.ZXT]\n");
}

// Paths given on the command line are taken from the caller's folder, before
// the program moves into the installation.
std::string Absolute(const std::string& path) {
  if (path.empty()) return path;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::absolute(path, ec);
  return ec ? path : p.lexically_normal().string();
}

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) return false;
      *out = argv[++i];
      return true;
    };
    if (a == "--install") {
      if (!value(&o->install)) return false;
    } else if (a == "--script") {
      if (!value(&o->script)) return false;
    } else if (a == "--transcript") {
      if (!value(&o->transcript)) return false;
    } else if (a == "--pictures") {
      if (!value(&o->pictures)) return false;
    } else if (a == "--help" || a == "-h") {
      return false;
    } else if (!a.empty() && a[0] == '-') {
      std::fprintf(stderr, "velmora: unknown option %s\n", a.c_str());
      return false;
    } else if (o->archive.empty()) {
      o->archive = a;
    } else {
      std::fprintf(stderr, "velmora: more than one archive given\n");
      return false;
    }
  }
  return true;
}

// The window catalogue: VELMORA_WINDOWS when set, else the one of the build.
std::string CatalogueFolder() {
  const char* env = std::getenv("VELMORA_WINDOWS");
  if (env != nullptr && *env != '\0') return env;
  return VELMORA_WINDOWS_DIR;
}

// A run handed to the desktop program carries this mark: a program under
// that name that hands the run back would otherwise restart without end.
constexpr const char* kHandedOver = "VELMORA_HANDED_TO_DESKTOP";

// The desktop binary beside the real program (this one, links followed);
// empty, with what is missing in `why`, when there is none that can run.
std::string DesktopProgramPath(std::string* why) {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) {
    *why = "the program's own path cannot be read";
    return {};
  }
  const std::filesystem::path beside = self.parent_path() / "velmora-desktop";
  if (!velmora::IsExecutableFile(beside.string())) {
    *why = beside.string() + " is missing or cannot be run";
    return {};
  }
  if (velmora::SameFile(beside.string(), self.string())) {
    *why = beside.string() + " is this program, not the desktop one";
    return {};
  }
  return beside.string();
}

// Replaces this process by the desktop binary, with the same arguments.
// Returns only when it cannot be started.
int StartDesktopProgram(int argc, char** argv) {
  std::string why;
  const std::string path = std::getenv(kHandedOver) != nullptr
                               ? std::string()
                               : DesktopProgramPath(&why);
  if (path.empty()) {
    if (why.empty()) why = "velmora-desktop handed the run back: it is not the desktop program";
    std::fprintf(stderr, "velmora: cannot start the desktop front end: %s\n", why.c_str());
    return 1;
  }
  std::vector<std::string> args(argv, argv + argc);
  args[0] = path;
  ::setenv(kHandedOver, "1", 1);
  why = velmora::ReplaceProcess(path, args);
  std::fprintf(stderr, "velmora: cannot start the desktop front end %s\n", why.c_str());
  return 1;
}

}  // namespace

namespace velmora {

int RunProgram(int argc, char** argv, DesktopFactory makeDesktop) {
  // The desktop program's own children start afresh.
  if (makeDesktop != nullptr) ::unsetenv(kHandedOver);
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    Usage();
    return 1;
  }
  o.install = Absolute(o.install.empty() ? "." : o.install);
  o.script = Absolute(o.script);
  o.transcript = Absolute(o.transcript);
  o.pictures = Absolute(o.pictures);
  if (!o.pictures.empty() && o.script.empty()) {
    std::fprintf(stderr, "velmora: --pictures needs --script\n");
    return 1;
  }
  o.archive = Absolute(o.archive);
  // Only windows need the desktop libraries: a scripted run goes without.
  const bool needsWindows = o.script.empty() || !o.pictures.empty();
  if (needsWindows && makeDesktop == nullptr) return StartDesktopProgram(argc, argv);

  if (!FolderExists(o.install)) {
    std::fprintf(stderr, "velmora: no installation folder %s\n", o.install.c_str());
    return 1;
  }

  // No screen shows a scripted run's windows unless they are drawn.
  if (!o.script.empty() && o.pictures.empty()) DefinitEcranPresent(false);
  ScriptedHostSession session;
  // Declared after the session: its pictures watch the session's host.
  std::unique_ptr<DesktopFrontEnd> desktop;
  if (needsWindows) desktop = makeDesktop();
  if (!o.script.empty()) {
    std::string error;
    int status = 1;
    if (!session.Start(CatalogueFolder(), o.script, o.transcript, &error, &status)) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return status;
    }
    if (!o.pictures.empty() && !desktop->AttachPictures(session.host(), o.pictures, &error)) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return 1;
    }
  } else {
    std::string error;
    if (!desktop->StartInteractive(CatalogueFolder(), o.transcript, argc, argv, &error)) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return 1;
    }
  }

  SetInstallFolder(o.install);
  if (!ChangeCurrentFolder(o.install)) {
    std::fprintf(stderr, "velmora: cannot work in %s\n", o.install.c_str());
    return 1;
  }

  InitialiseValeursDemarrage();
  RegisterAll();
  ArchiveLigneCommande = o.archive;
  int status = 0;
  try {
    if (!DemarreLogiciel()) {
      // Told in French on screen; the scenario left unplayed is no mismatch.
      std::fprintf(stderr, "velmora: the program could not start (see its last message)\n");
      status = 1;
    } else if (!o.script.empty() && !session.scenario().AtEnd()) {
      std::fprintf(stderr, "velmora: the program ended before scenario line %d\n",
                   session.scenario().Peek()->line);
      status = ScenarioMismatch::kExitStatus;
    }
  } catch (const ScenarioMismatch& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    LibereApresArret();
    status = ScenarioMismatch::kExitStatus;
  } catch (const ArretProgramme& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "velmora: %s\n", e.what());
    LibereApresArret();
    status = 1;
  }
  LibereValeursDemarrage();
  if (const std::string perdue = desktop ? desktop->FirstPictureFailure() : std::string();
      !perdue.empty()) {
    std::fprintf(stderr, "velmora: the picture %s could not be written\n", perdue.c_str());
    if (status == 0) status = 1;
  }
  for (const std::string& output : FailedOutputs()) {
    std::fprintf(stderr, "velmora: the output %s could not be written\n", output.c_str());
    if (status == 0) status = 1;
  }
  if (!o.script.empty() && session.transcript().Failed()) {
    std::fprintf(stderr, "velmora: the transcript %s could not be written whole\n",
                 o.transcript.c_str());
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace velmora
