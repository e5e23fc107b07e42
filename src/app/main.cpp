// velmora [--install DIR] [--script SCENARIO [--pictures DIR]] [--transcript FILE] [ARCHIVE.ZXT]
//
// Exit status: 0 after a normal end; 2 when the scenario is exhausted or does
// not match what the program waits for; 1 on any other failure.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/front_end.h"
#include "app/registry.h"
#include "foundation/settings/startup_defaults.h"
#include "foundation/system/processes.h"
#include "platform/files.h"
#include "platform/host/scenario.h"
#include "platform/host/qt_pictures.h"
#include "platform/host/scripted_session.h"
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

}  // namespace

int main(int argc, char** argv) {
  using namespace velmora;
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

  if (!FolderExists(o.install)) {
    std::fprintf(stderr, "velmora: no installation folder %s\n", o.install.c_str());
    return 1;
  }

  // No screen shows a scripted run's windows unless they are drawn.
  if (!o.script.empty() && o.pictures.empty()) DefinitEcranPresent(false);
  ScriptedHostSession session;
  ScriptedRunPictures pictures;
  std::unique_ptr<InteractiveFrontEnd> interactive;
  if (!o.script.empty()) {
    std::string error;
    int status = 1;
    if (!session.Start(CatalogueFolder(), o.script, o.transcript, &error, &status)) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return status;
    }
    if (!o.pictures.empty() && !pictures.Attach(session.host(), o.pictures, &error)) {
      std::fprintf(stderr, "velmora: %s\n", error.c_str());
      return 1;
    }
  } else {
    std::string error;
    interactive = StartInteractiveFrontEnd(CatalogueFolder(), o.transcript, argc, argv, &error);
    if (!interactive) {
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
    DemarreLogiciel();
    if (!o.script.empty() && !session.scenario().AtEnd()) {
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
  if (const std::string perdue = pictures.FirstFailure(); !perdue.empty()) {
    std::fprintf(stderr, "velmora: the picture %s could not be written\n", perdue.c_str());
    if (status == 0) status = 1;
  }
  if (!o.script.empty() && session.transcript().Failed()) {
    std::fprintf(stderr, "velmora: the transcript %s could not be written whole\n",
                 o.transcript.c_str());
    if (status == 0) status = 1;
  }
  return status;
}
