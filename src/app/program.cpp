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
#include "platform/error_output.h"
#include "platform/files.h"
#include "platform/host/scenario.h"
#include "platform/host/scripted_session.h"
#include "platform/output_file.h"
#include "platform/process.h"
#include "platform/settings.h"
#include "platform/text_encoding.h"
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
  velmora::SayOnErrorOutput(
      "usage : velmora [--install DOSSIER] [--script SCÉNARIO [--pictures DOSSIER]] "
      "[--transcript FICHIER] [ARCHIVE.ZXT]");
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
      velmora::SayOnErrorOutputUtf8(velmora::Cp1252ToUtf8("option inconnue : ") + a);
      return false;
    } else if (o->archive.empty()) {
      o->archive = a;
    } else {
      velmora::SayOnErrorOutput("une seule archive peut être donnée");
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
    *why = velmora::Cp1252ToUtf8("le chemin du programme lui-même est illisible");
    return {};
  }
  const std::filesystem::path beside = self.parent_path() / "velmora-desktop";
  if (!velmora::IsExecutableFile(beside.string())) {
    *why = beside.string() + velmora::Cp1252ToUtf8(" est absent ou ne peut pas être lancé");
    return {};
  }
  if (velmora::SameFile(beside.string(), self.string())) {
    *why = beside.string() + velmora::Cp1252ToUtf8(" est ce programme-ci, non celui du bureau");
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
    if (why.empty())
      why = velmora::Cp1252ToUtf8(
          "velmora-desktop a rendu la main : ce n'est pas le programme du bureau");
    velmora::SayOnErrorOutputUtf8(
        velmora::Cp1252ToUtf8("les fenêtres du bureau ne peuvent pas être ouvertes : ") + why);
    return 1;
  }
  std::vector<std::string> args(argv, argv + argc);
  args[0] = path;
  ::setenv(kHandedOver, "1", 1);
  why = velmora::ReplaceProcess(path, args);
  velmora::SayOnErrorOutputUtf8(
      velmora::Cp1252ToUtf8("les fenêtres du bureau ne peuvent pas être ouvertes : ") + why);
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
    SayOnErrorOutput("--pictures ne va pas sans --script");
    return 1;
  }
  o.archive = Absolute(o.archive);
  // Only windows need the desktop libraries: a scripted run goes without.
  const bool needsWindows = o.script.empty() || !o.pictures.empty();
  if (needsWindows && makeDesktop == nullptr) return StartDesktopProgram(argc, argv);

  if (!FolderExists(o.install)) {
    SayOnErrorOutputUtf8(Cp1252ToUtf8("le dossier d'installation ") + o.install +
                         Cp1252ToUtf8(" est introuvable"));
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
      SayOnErrorOutputUtf8(error);
      return status;
    }
    if (!o.pictures.empty() && !desktop->AttachPictures(session.host(), o.pictures, &error)) {
      SayOnErrorOutputUtf8(error);
      return 1;
    }
  } else {
    std::string error;
    if (!desktop->StartInteractive(CatalogueFolder(), o.transcript, argc, argv, &error)) {
      SayOnErrorOutputUtf8(error);
      return 1;
    }
  }

  SetInstallFolder(o.install);
  if (!ChangeCurrentFolder(o.install)) {
    SayOnErrorOutputUtf8(Cp1252ToUtf8("le programme ne peut pas travailler dans ") + o.install);
    return 1;
  }

  InitialiseValeursDemarrage();
  RegisterAll();
  ArchiveLigneCommande = o.archive;
  int status = 0;
  try {
    if (!DemarreLogiciel()) {
      // Told in French on screen; the scenario left unplayed is no mismatch.
      SayOnErrorOutput("le programme n'a pas pu démarrer (voir son dernier message)");
      status = 1;
    } else if (!o.script.empty() && !session.scenario().AtEnd()) {
      SayOnErrorOutput("le programme s'est arrêté avant la ligne " +
                       std::to_string(session.scenario().Peek()->line) + " du scénario");
      status = ScenarioMismatch::kExitStatus;
    }
  } catch (const ScenarioMismatch& e) {
    SayOnErrorOutputUtf8(e.what());
    LibereApresArret();
    status = ScenarioMismatch::kExitStatus;
  } catch (const ArretProgramme& e) {
    SayOnErrorOutput(e.what());
    return 1;
  } catch (const std::exception& e) {
    SayOnErrorOutputUtf8(e.what());
    LibereApresArret();
    status = 1;
  }
  LibereValeursDemarrage();
  if (const std::string perdue = desktop ? desktop->FirstPictureFailure() : std::string();
      !perdue.empty()) {
    SayOnErrorOutputUtf8(Cp1252ToUtf8("l'image ") + perdue + Cp1252ToUtf8(" n'a pas pu être écrite"));
    if (status == 0) status = 1;
  }
  for (const std::string& output : FailedOutputs()) {
    SayOnErrorOutputUtf8(output);
    if (status == 0) status = 1;
  }
  if (!o.script.empty() && session.transcript().Failed()) {
    SayOnErrorOutputUtf8(Cp1252ToUtf8("le compte rendu ") + o.transcript +
                         Cp1252ToUtf8(" n'a pas pu être écrit en entier"));
    if (status == 0) status = 1;
  }
  return status;
}

}  // namespace velmora
