// Runs the program or the fixtures tool from an end-to-end test.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "common/scratch_folder.h"
#include "platform/process.h"

namespace velmora::testing {

// Runs a program to its end; its exit status.
inline int Lance(const std::string& programme, const std::vector<std::string>& arguments) {
  std::string erreur;
  const int pid = StartProcess(programme, arguments, &erreur);
  EXPECT_GT(pid, 0) << erreur;
  if (pid <= 0) return -1;
  int statut = -1;
  const ProcessWait attente = WaitForProcess(pid, 300000, &statut);
  if (attente == ProcessWait::Running) TerminateProcess(pid);  // no run left going on
  EXPECT_EQ(attente, ProcessWait::Ended) << programme;
  return statut;
}

// The sample installation with its database built from the fixtures, made
// once per test process and only copied by each test: the fixtures tool
// costs a second or more of a test under the sanitizers. Empty when the tool
// failed.
inline std::string EchantillonConstruit() {
  static const ScratchFolder modele;
  static const bool construit = [] {
    std::filesystem::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", modele.path(),
                          std::filesystem::copy_options::recursive);
    return Lance(VELMORA_FIXTURES_TOOL, {modele / "fixtures", modele / "BASE"}) == 0;
  }();
  return construit ? modele.path() : std::string();
}

// A fresh copy of the sample installation in `folder`: its database built
// from the fixtures, the program under test in its program folder.
inline void InstalleEchantillon(const std::string& folder) {
  const std::string modele = EchantillonConstruit();
  ASSERT_FALSE(modele.empty()) << "the fixtures tool failed on the sample";
  std::filesystem::copy(modele, folder, std::filesystem::copy_options::recursive);
  std::filesystem::create_symlink(VELMORA_PROGRAM, folder + "/VELMORA/velmora");
}

// Runs a scenario of the sample from the program folder of `installation`,
// as scripts/run-sample does; the transcript goes to transcript.txt beside
// the program folder.
// The scenario with the adviser's "yes" when the PDF it names `nom` is
// already there: a study is replaced only once allowed.
inline std::string AccepteRemplacementPdf(std::string scenario, const std::string& nom) {
  const size_t champ = scenario.find("set EDTNomPDF = " + nom);
  const size_t clic = scenario.find("click EncartaButton", champ);
  if (champ == std::string::npos || clic == std::string::npos) return scenario;
  scenario.insert(scenario.find('\n', clic) + 1, "yes\n");
  // The Word file of the same name, when the scenario saves one, is asked for too.
  const std::string word = "file " + nom.substr(0, nom.rfind('.')) + ".doc";
  const size_t fichier = scenario.find(word, clic);
  if (fichier != std::string::npos) scenario.insert(scenario.find('\n', fichier) + 1, "yes\n");
  return scenario;
}

inline int LanceScenario(const std::string& installation, const std::string& scenario) {
  return Lance("/bin/sh", {"-c", "cd '" + installation +
                                     "/VELMORA' && exec ./velmora --install . --script "
                                     "../scenarios/" + scenario +
                                     " --transcript ../transcript.txt"});
}

// The lines of a transcript that show the adviser an error, one per line.
inline std::string LignesErreur(const std::string& transcript) {
  std::string erreurs;
  size_t debut = 0;
  while (debut < transcript.size()) {
    size_t fin = transcript.find('\n', debut);
    if (fin == std::string::npos) fin = transcript.size();
    const std::string ligne = transcript.substr(debut, fin - debut);
    std::string tete = ligne.substr(0, 9);
    for (char& c : tete) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (tete == "> ERREUR," || ligne.find("MESSERR") != std::string::npos)
      erreurs += ligne + "\n";
    debut = fin + 1;
  }
  return erreurs;
}

}  // namespace velmora::testing
