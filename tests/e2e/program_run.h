// Runs the program or the fixtures tool from an end-to-end test.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/process.h"

namespace velmora::testing {

// Runs a program to its end; its exit status.
inline int Lance(const std::string& programme, const std::vector<std::string>& arguments) {
  std::string erreur;
  const int pid = StartProcess(programme, arguments, &erreur);
  EXPECT_GT(pid, 0) << erreur;
  if (pid <= 0) return -1;
  int statut = -1;
  EXPECT_EQ(WaitForProcess(pid, 300000, &statut), ProcessWait::Ended);
  return statut;
}

// A fresh copy of the sample installation in `folder`: its database built
// from the fixtures, the program under test in its program folder.
inline void InstalleEchantillon(const std::string& folder) {
  std::filesystem::copy(std::string(VELMORA_SOURCE_DIR) + "/sample", folder,
                        std::filesystem::copy_options::recursive);
  ASSERT_EQ(Lance(VELMORA_FIXTURES_TOOL, {folder + "/fixtures", folder + "/BASE"}), 0);
  std::filesystem::create_symlink(VELMORA_PROGRAM, folder + "/VELMORA/velmora");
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
