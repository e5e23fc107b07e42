// Runs the program or the fixtures tool from an end-to-end test.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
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

namespace detail {

inline bool MemesOctets(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code ec;
  if (std::filesystem::file_size(a, ec) != std::filesystem::file_size(b, ec) || ec) return false;
  return ScratchFolder::Read(a.string()) == ScratchFolder::Read(b.string());
}

// The installation is the sample as built, untouched: every file of the
// model there with the same bytes, and nothing else but the program's link.
inline bool EchantillonIntact(const std::string& installation) {
  namespace fs = std::filesystem;
  const std::string modele = EchantillonConstruit();
  if (modele.empty()) return false;
  std::error_code ec;
  size_t fichiersModele = 0;
  for (const auto& e : fs::recursive_directory_iterator(modele, ec)) {
    if (!e.is_regular_file()) continue;
    ++fichiersModele;
    if (!MemesOctets(e.path(), fs::path(installation) / fs::relative(e.path(), modele)))
      return false;
  }
  size_t fichiers = 0;
  for (const auto& e : fs::recursive_directory_iterator(installation, ec))
    if (e.is_regular_file() && !e.is_symlink()) ++fichiers;
  return !ec && fichiers == fichiersModele;
}

}  // namespace detail

// The test run prints every study of the sample once (the sample_prints
// entry: scripts/run-sample --all with the page lists, its folder named by
// VELMORA_SAMPLE_PRINTS), and every check reads that print. A scenario that
// prints studies, run on an untouched installation, is therefore not run
// again: that run's installation, as the program left it, is copied into
// `installation`. -1 where there is no such run to take (a scenario of the
// test's own, an installation the test changed, the test program started by
// hand).
inline int ReprendImpressionDuSample(const std::string& installation, const std::string& scenario) {
  namespace fs = std::filesystem;
  const char* imprimees = std::getenv("VELMORA_SAMPLE_PRINTS");
  if (!imprimees || !*imprimees || scenario.size() < 5) return -1;
  const std::string source = std::string(VELMORA_SOURCE_DIR) + "/sample/scenarios/" + scenario;
  const std::string texte = ScratchFolder::Read(source);
  // Only the scenarios run-sample --all prints, on the plain installation.
  if (texte.find("# print: ") == std::string::npos || texte.find("# needs: ") != std::string::npos ||
      texte.find("# edition: ") != std::string::npos)
    return -1;
  if (!detail::EchantillonIntact(installation)) return -1;
  const fs::path run = fs::path(imprimees) / "runs" / scenario.substr(0, scenario.size() - 4);
  const std::string statut = ScratchFolder::Read((run / "status").string());
  EXPECT_FALSE(statut.empty()) << "the sample's print has no run of " << scenario << " in "
                               << imprimees;
  if (statut.empty()) return -1;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(run, ec); it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const fs::path rel = fs::relative(it->path(), run);
    const std::string premier = rel.begin()->string();
    // run-sample's own files, and the programs it linked in.
    if (premier == "output.txt" || premier == "status" || rel == fs::path("VELMORA/velmora") ||
        rel == fs::path("VELMORA/velmora-desktop") || rel == fs::path("VELMORA/rurere"))
      continue;
    const fs::path cible = fs::path(installation) / rel;
    if (it->is_directory()) {
      fs::create_directories(cible, ec);
    } else if (!fs::is_symlink(cible)) {
      fs::copy_file(it->path(), cible, fs::copy_options::overwrite_existing, ec);
    }
    EXPECT_FALSE(ec) << cible << ": " << ec.message();
  }
  return std::atoi(statut.c_str());
}

inline int LanceScenario(const std::string& installation, const std::string& scenario) {
  const int repris = ReprendImpressionDuSample(installation, scenario);
  if (repris >= 0) return repris;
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
