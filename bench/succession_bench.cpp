// A married parent of two dies first, then the survivor: the whole
// succession computation of each death, on the sample's legal tables.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "calc/record_access.h"
#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/fixtures.h"
#include "foundation/database/operations.h"
#include "foundation/text/dates.h"
#include "platform/host/scripted_session.h"
#include "simulations/succession/succession_driver.h"
#include "simulations/succession/work_areas.h"

namespace velmora {
namespace {

// Nine characters, cut 2, 6 and 1 by AjoutePersonne. The three codes differ only in the last: 1
// and 2 are the spouses, 3 owns what they have in common, the children's records included.
const std::string kMari = "BS0000011";
const std::string kEpouse = "BS0000012";
const std::string kMenage = "BS0000013";

// Stops at the first table that ChargeFixture refuses and leaves its message in erreur, which
// Mesure reports. The path starts from the source folder fixed at build time, so the working
// directory does not matter.
bool ChargeTables(std::string& erreur) {
  for (const char* f : {"ABATTEME", "DROITSUC", "ANNEXE", "MESSAGES"}) {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/sample/fixtures/" + f + ".txt");
    std::ostringstream texte;
    texte << in.rdbuf();
    if (!ChargeFixture(f, texte.str(), &erreur)) return false;
  }
  return true;
}

// Adds two records for one person: CLIENT, with the code split over items 1 to 3, and CLIPART,
// with the code whole in item 1 and nothing else set.
void AjoutePersonne(const std::string& code, const std::string& naissance) {
  HRaz("CLIENT");
  EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
  EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
  EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
  EcritTexteItemHF("CLIENT", 13, "M");
  EcritTexteItemHF("CLIENT", 15, naissance);
  // The same date as DateMariageCourante in Mesure; keep the two equal.
  EcritTexteItemHF("CLIENT", 16, "20000501");
  EcritTexteItemHF("CLIENT", 22, "1");
  EcritTexteItemHF("CLIENT", 23, "30001");
  HAjoute("CLIENT");
  HRaz("CLIPART");
  EcritTexteItemHF("CLIPART", 1, code);
  HAjoute("CLIPART");
}

// cle has 17 characters: owner 9, item code 5, number 3. For instance BS0000013 followed by
// 01001001 is stored as BS0000013, 01001 and 001. The asset files used here share this order of
// items, with the value in the fourth.
void AjouteActif(const char* fichier, const std::string& cle, float valeur) {
  HRaz(fichier);
  EcritTexteItemHF(fichier, 1, cle.substr(0, 9));
  EcritTexteItemHF(fichier, 2, cle.substr(9, 5));
  EcritTexteItemHF(fichier, 3, cle.substr(14, 3));
  EcritReelItemHF(fichier, 4, valeur);
  HAjoute(fichier);
}

// Within one deceased, class and number together tell the heirs apart: the children are 1/001 and
// 1/002, the spouse 4/001.
void AjouteHeritier(const std::string& defunt, const std::string& classe, const std::string& numero,
                    const std::string& lien, const std::string& naissance) {
  HRaz("SUCCRESE");
  EcritTexteItemHF("SUCCRESE", 1, defunt);
  EcritTexteItemHF("SUCCRESE", 2, classe);
  EcritTexteItemHF("SUCCRESE", 3, numero);
  EcritTexteItemHF("SUCCRESE", 6, naissance);
  EcritTexteItemHF("SUCCRESE", 8, lien);
  HAjoute("SUCCRESE");
}

// The household owns 600000 in common and the husband 100000 alone. The children's birth dates
// appear both in ENFANT and in the heirs' records and have to match.
void RemplitMenage() {
  AjoutePersonne(kMari, "19750601");
  AjoutePersonne(kEpouse, "19770601");
  for (const auto& [numero, naissance] : {std::pair<const char*, const char*>{"001", "20000301"},
                                          {"002", "20100301"}}) {
    HRaz("ENFANT");
    EcritTexteItemHF("ENFANT", 1, kMenage);
    EcritTexteItemHF("ENFANT", 2, numero);
    EcritTexteItemHF("ENFANT", 8, naissance);
    HAjoute("ENFANT");
  }
  AjouteActif("IMMOBUSA", kMenage + "01001001", 400000);
  AjouteActif("LIQUIDIT", kMenage + "05001001", 200000);
  AjouteActif("VALMOBIL", kMari + "04001001", 100000);
  // Heirs are recorded for both deaths, so either benchmark can use the same data. The spouse's
  // line takes the birth date of the other one: the wife's when the husband is the deceased.
  for (const std::string& defunt : {kMari, kEpouse}) {
    AjouteHeritier(defunt, "1", "001", "10001", "20000301");
    AjouteHeritier(defunt, "1", "002", "10001", "20100301");
    AjouteHeritier(defunt, "4", "001", "13001", defunt == kMari ? "19770601" : "19750601");
  }
}

// calcul runs the computation once and returns its number of errors. Everything before the loop is
// untimed preparation, and each benchmark passes its own folder name.
template <typename F>
void Mesure(benchmark::State& state, const char* dossierTemporaire, F calcul) {
  const std::filesystem::path dossier = std::filesystem::temp_directory_path() / dossierTemporaire;
  // An interrupted run may have left its folder behind, and its records would add to the new ones.
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  ScriptedHostSession hote;
  // A stream without a buffer discards what is written to it, so the transcript costs no output.
  std::ostream sansTranscript(nullptr);
  std::string erreur;
  if (!hote.StartWithText(std::string(VELMORA_SOURCE_DIR) + "/resources/windows", "", &sansTranscript,
                          &erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  // The store is reset before the path is redirected, so that nothing opened by an earlier
  // benchmark in this process is used again.
  ReinitialiseHF();
  HSubstRep("D:\\KORVAN", dossier.string());
  DateSimulation = "20250101";
  SituationCouple = 1;
  DateMariageCourante = "20000501";
  if (!ChargeTables(erreur)) {
    state.SkipWithError(erreur.c_str());
    return;
  }
  RemplitMenage();
  int erreurs = 0;
  for (auto _ : state) erreurs += calcul();
  // Errors are summed over all iterations and checked after the loop; a single one marks the run
  // as failed, since the time of a computation that went wrong means nothing.
  if (erreurs != 0) state.SkipWithError("the computation reported errors");
  // These areas are global to the process, so they are put back for the next benchmark. The store
  // is reset before its folder is deleted.
  ReinitialiseZonesSuccession();
  ReinitialiseEtatMenage();
  ReinitialiseDateSimulation();
  ReinitialiseHF();
  std::filesystem::remove_all(dossier);
}

void BM_SuccessionPremierDeces(benchmark::State& state) {
  // The count comes back through a reference parameter, so the lambda turns it into the return
  // value that Mesure adds up.
  Mesure(state, "velmora_bench_succession1", [] {
    int16_t erreurs = 0;
    LanceCalculSuccession(kMari, "JBQ", erreurs, true);
    return static_cast<int>(erreurs);
  });
}
BENCHMARK(BM_SuccessionPremierDeces)->Unit(benchmark::kMillisecond);

// Starts from a newly filled household, not from what the first death's benchmark left, so it can
// be run alone.
void BM_SuccessionSecondDeces(benchmark::State& state) {
  Mesure(state, "velmora_bench_succession2", [] {
    return static_cast<int>(LanceCalculSuccessionSecondDeces(kEpouse, "JBQ", true));
  });
}
BENCHMARK(BM_SuccessionSecondDeces)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
