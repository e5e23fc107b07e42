// The report readers' walk: a keyed search on a print job and 100 next reads,
// on a store of 100 000 print rows; against the same walk in raw SQLite (one
// cursor stepped 101 times), the least any store on SQLite could spend.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

constexpr int kJobs = 1000;
constexpr int kLignesParJob = 100;

std::string CleJob(int j) {
  char cle[16];
  std::snprintf(cle, sizeof cle, "01%012d", j);
  return cle;
}

// Built once for all benchmarks of the run.
const std::string& Dossier() {
  static const std::string dossier = [] {
    char tmpl[] = "/tmp/velmora-bench-XXXXXX";
    std::string d = mkdtemp(tmpl);
    HSubstRep("D:\\KORVAN", d);
    CodeDossierCourant = "010000011";
    TransactionHF t;
    for (int j = 0; j < kJobs; ++j)
      for (int n = 0; n < kLignesParJob; ++n)
        EcritLigneInterfa(CleJob(j), "DATA", n, 0,
                          "cell one,cell two,12345.67,89.10,a longer label for the row");
    t.Valide();
    HFerme("");
    std::atexit([] { std::filesystem::remove_all(Dossier()); });
    return d;
  }();
  return dossier;
}

void BM_StoreSearchAnd100Next(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % kJobs) + "DATA        ";
    HLitRecherche("INTERFA", "CODINT", valeur);
    for (int n = 0; n < 100 && !HEnDehors(); ++n) HLitSuivant("INTERFA", "CODINT");
    benchmark::DoNotOptimize(RInterfa.TexteComplet.longueur);
  }
}
BENCHMARK(BM_StoreSearchAnd100Next)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteSearchAnd100Next(benchmark::State& state) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((Dossier() + "/velmora.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT id, rec, CODINT FROM INTERFA WHERE CODINT >= ?1 "
                     "ORDER BY CODINT, id",
                     -1, &st, nullptr);
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % kJobs) + "DATA        ";
    sqlite3_bind_blob(st, 1, valeur.data(), static_cast<int>(valeur.size()), SQLITE_STATIC);
    for (int n = 0; n < 101 && sqlite3_step(st) == SQLITE_ROW; ++n) {
      const void* rec = sqlite3_column_blob(st, 1);
      const int taille = sqlite3_column_bytes(st, 1);
      benchmark::DoNotOptimize(rec);
      benchmark::DoNotOptimize(taille);
    }
    sqlite3_reset(st);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteSearchAnd100Next)->Unit(benchmark::kMicrosecond);

// A print job written row by row, as the producers write it, outside any
// transaction: every row is one durable commit.
void BM_WriteRowDurably(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier());
  int n = 0;
  for (auto _ : state) EcritLigneInterfa("99000000000000", "BENCH", ++n, 0, "cell,cell,cell");
  SupprimeLignesInterfa("99000000000000");
}
BENCHMARK(BM_WriteRowDurably)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace velmora
