// The print settings read and written at start-up (three keys of sys.qor):
// key by key, each read parsing the file and each write replacing it with two
// flushes to the disk, against the start-up's own routine, which reads the
// file once and writes it once.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/ini_file.h"
#include "platform/settings.h"
#include "shell/startup/startup.h"

namespace velmora {
namespace {

struct Installation {
  std::string dossier;
  Installation() {
    char tmpl[] = "/tmp/velmora-bench-ini-XXXXXX";
    dossier = mkdtemp(tmpl);
    std::ofstream(dossier + "/sys.qor", std::ios::binary)
        << "[Impression]\r\nMode=Nouvelle\r\nCouleur=DIVUVA\r\nTaille=15,15,20,10\r\n\r\n"
           "[SMTP]\r\nHost=mail.example\r\nPort=25\r\n[Numerotation]\r\nType=2\r\n";
    SetInstallFolder(dossier);
  }
  ~Installation() { std::filesystem::remove_all(dossier); }
};

void BM_PrintSettingsKeyByKey(benchmark::State& state) {
  Installation installation;
  const std::string fichier = FichierSysQor();
  for (auto _ : state) {
    const std::string mode = IniReadString(fichier, "Impression", "Mode", "Nouvelle");
    const std::string couleur = IniReadString(fichier, "Impression", "Couleur", "DIVUVA");
    const std::string taille = IniReadString(fichier, "Impression", "Taille", "15,15,20,10");
    IniWriteString(fichier, "Impression", "Mode", mode);
    IniWriteString(fichier, "Impression", "Couleur", couleur);
    IniWriteString(fichier, "Impression", "Taille", taille);
  }
}
BENCHMARK(BM_PrintSettingsKeyByKey)->Unit(benchmark::kMicrosecond);

void BM_PrintSettingsAtStartUp(benchmark::State& state) {
  Installation installation;
  for (auto _ : state) {
    LitReglagesImpression();
    benchmark::DoNotOptimize(TailleImpression.size());
  }
}
BENCHMARK(BM_PrintSettingsAtStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
