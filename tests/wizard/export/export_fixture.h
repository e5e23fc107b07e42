// A program folder of its own for the export tests: sys.qor and the
// settings file there, the current folder there, message boxes recorded,
// a recording opener, and a SortieAssistant that writes small files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "foundation/system/files.h"
#include "platform/desktop.h"
#include "platform/ini_file.h"
#include "platform/settings.h"
#include "wizard/dialogs/message_boxes.h"
#include "wizard/export/export_output.h"
#include "wizard/wizard_settings.h"

namespace velmora::testing {

class RecordingOutput : public SortieAssistant {
 public:
  void GenereDocuments() override { ++generations; }
  bool EnregistreRtf(const std::string& chemin) override {
    rtf.push_back(chemin);
    return echoue ? false : WriteFileDurably(chemin, "{\\rtf1\\ansi Rapport\\par}");
  }
  bool GenerePdf(const std::string& chemin) override {
    pdf.push_back(chemin);
    if (vide) return false;
    return echoue ? false : WriteFileDurably(chemin, "%PDF-1.4\n%%EOF\n");
  }
  bool SortieVide() const override { return vide; }
  void TexteAttente(const std::string& t) override { attente.push_back(t); }

  int generations = 0;
  bool echoue = false;
  bool vide = false;  // the documents print nothing
  std::vector<std::string> rtf, pdf, attente;
};

class ExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetInstallFolder(dossier.path());
    FixeAfficheurMessages({[this](GenreMessage, const std::string& t) { messages.push_back(t); },
                           [](const std::string&) { return true; }});
    SetDesktopOpener([this](const std::string& cible) {
      ouverts.push_back(cible);
      return true;
    });
  }
  void TearDown() override {
    FixeAfficheurMessages({});
    SetDesktopOpener({});
    OublieFichiersEcrits();
    RepertoireTemporaire.clear();
    SetInstallFolder("");
  }
  // A program of the settings' "Programs" section that records its
  // arguments (one per line) and a copy of its last argument's file.
  std::string ProgrammeEnregistreur(const std::string& nomWindows) {
    const std::string script = dossier.Write(
        "bin/" + nomWindows + ".sh",
        "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + dossier.path() + "/" + nomWindows +
            ".args\"\nfor a; do last=$a; done\n[ -f \"$last\" ] && cp \"$last\" \"" +
            dossier.path() + "/" + nomWindows + ".last\"\nexit 0\n");
    chmod(script.c_str(), 0700);
    IniWriteString(SettingsFilePath(), "Programs", nomWindows, script);
    return script;
  }

  ScratchFolder dossier;
  CurrentFolderSwitch ici{dossier.path()};
  std::vector<std::string> messages;
  std::vector<std::string> ouverts;
  RecordingOutput sortie;
};

}  // namespace velmora::testing
