// The report readers' walks through the store, each against the same walk in
// raw SQLite on the same database file, the least any store on SQLite could
// spend:
// - a keyed search on a print job and 100 next reads, on stores of 1 000,
//   10 000 and 100 000 print rows (raw: one cursor stepped 101 times);
// - the same walk reading, for each row, the record of another file by its
//   exact key, as report and producer code reads (raw: the two cursors in one
//   read transaction);
// - 10 000 print rows written in one transaction (raw: the same rows' bytes
//   inserted by one prepared statement).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "foundation/database/catalogue.h"
#include "foundation/database/current_dossier.h"
#include "foundation/database/operations.h"
#include "foundation/database/print_rows.h"
#include "foundation/database/records.h"

namespace velmora {
namespace {

constexpr int kLignesParJob = 100;
constexpr int kClients = 500;

std::string CleJob(int j) {
  char cle[16];
  std::snprintf(cle, sizeof cle, "01%012d", j);
  return cle;
}

std::string CodeClient(int n) {
  char code[16];
  std::snprintf(code, sizeof code, "01%06d1", n % kClients);
  return code;
}

struct Dossiers {
  std::map<int, std::string> parLignes;
  ~Dossiers() {
    for (const auto& [n, d] : parLignes) std::filesystem::remove_all(d);
  }
};

// One folder per store size, built once for all benchmarks of the run: the
// print rows, and the clients their walks look up.
const std::string& Dossier(int lignes) {
  static Dossiers dossiers;
  auto it = dossiers.parLignes.find(lignes);
  if (it != dossiers.parLignes.end()) return it->second;
  char tmpl[] = "/tmp/velmora-bench-XXXXXX";
  const std::string d = mkdtemp(tmpl);
  HSubstRep("D:\\KORVAN", d);
  CodeDossierCourant = "010000011";
  TransactionHF t;
  for (int j = 0; j < lignes / kLignesParJob; ++j)
    for (int n = 0; n < kLignesParJob; ++n)
      EcritLigneInterfa(CleJob(j), "DATA", n, 0,
                        "cell one,cell two,12345.67,89.10,a longer label for the row");
  for (int c = 0; c < kClients; ++c) {
    HRaz("CLIENT");
    const std::string code = CodeClient(c);
    EcritTexteItemHF("CLIENT", 1, code.substr(0, 2));
    EcritTexteItemHF("CLIENT", 2, code.substr(2, 6));
    EcritTexteItemHF("CLIENT", 3, code.substr(8, 1));
    EcritTexteItemHF("CLIENT", 4, "CLIENT " + code);
    HAjoute("CLIENT");
  }
  t.Valide();
  HFerme("");
  return dossiers.parLignes.emplace(lignes, d).first->second;
}

int Jobs(const benchmark::State& state) {
  return static_cast<int>(state.range(0)) / kLignesParJob;
}

void BM_StoreSearchAnd100Next(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(static_cast<int>(state.range(0))));
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
    HLitRecherche("INTERFA", "CODINT", valeur);
    for (int n = 0; n < 100 && !HEnDehors(); ++n) HLitSuivant("INTERFA", "CODINT");
    benchmark::DoNotOptimize(RInterfa.TexteComplet.longueur);
  }
  HFerme("");
}
BENCHMARK(BM_StoreSearchAnd100Next)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

sqlite3* OuvreBrut(int lignes) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((Dossier(lignes) + "/velmora.db").c_str(), &db, SQLITE_OPEN_READONLY,
                  nullptr);
  return db;
}

void BM_RawSqliteSearchAnd100Next(benchmark::State& state) {
  sqlite3* db = OuvreBrut(static_cast<int>(state.range(0)));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT id, rec, tail, CODINT FROM INTERFA WHERE CODINT >= ?1 "
                     "ORDER BY CODINT, id",
                     -1, &st, nullptr);
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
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
BENCHMARK(BM_RawSqliteSearchAnd100Next)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_StoreWalkWithLookup(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(static_cast<int>(state.range(0))));
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
    HLitRecherche("INTERFA", "CODINT", valeur);
    for (int n = 0; n < 100 && !HEnDehors(); ++n) {
      benchmark::DoNotOptimize(LitEnregistrementExact("CLIENT", "CODCLI", CodeClient(n)));
      HLitSuivant("INTERFA", "CODINT");
    }
    benchmark::DoNotOptimize(RInterfa.TexteComplet.longueur);
  }
  HFerme("");
}
BENCHMARK(BM_StoreWalkWithLookup)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteWalkWithLookup(benchmark::State& state) {
  sqlite3* db = OuvreBrut(static_cast<int>(state.range(0)));
  sqlite3_stmt* st = nullptr;
  sqlite3_stmt* client = nullptr;
  sqlite3_stmt* debut = nullptr;
  sqlite3_stmt* fin = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT id, rec, tail, CODINT FROM INTERFA WHERE CODINT >= ?1 "
                     "ORDER BY CODINT, id",
                     -1, &st, nullptr);
  sqlite3_prepare_v2(db, "SELECT id, rec, tail, CODCLI FROM CLIENT WHERE CODCLI = ?1", -1,
                     &client, nullptr);
  sqlite3_prepare_v2(db, "BEGIN", -1, &debut, nullptr);
  sqlite3_prepare_v2(db, "COMMIT", -1, &fin, nullptr);
  int j = 0;
  for (auto _ : state) {
    const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
    sqlite3_step(debut);
    sqlite3_reset(debut);
    sqlite3_bind_blob(st, 1, valeur.data(), static_cast<int>(valeur.size()), SQLITE_STATIC);
    for (int n = 0; n < 101 && sqlite3_step(st) == SQLITE_ROW; ++n) {
      benchmark::DoNotOptimize(sqlite3_column_blob(st, 1));
      if (n == 100) break;
      const std::string code = CodeClient(n);
      sqlite3_bind_blob(client, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
      if (sqlite3_step(client) == SQLITE_ROW)
        benchmark::DoNotOptimize(sqlite3_column_blob(client, 1));
      sqlite3_reset(client);
    }
    sqlite3_reset(st);
    sqlite3_step(fin);
    sqlite3_reset(fin);
  }
  for (sqlite3_stmt* s : {st, client, debut, fin}) sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWalkWithLookup)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

constexpr int kInsertions = 10000;

// A fresh job key per iteration; the rows go again outside the timing.
void BM_Store10000InsertsInOneTransaction(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(1000));
  int j = 0;
  for (auto _ : state) {
    const std::string cle = "98" + CleJob(++j).substr(2);
    {
      TransactionHF t;
      for (int n = 0; n < kInsertions; ++n)
        EcritLigneInterfa(cle, "INSERT", n, 0, "cell one,cell two,12345.67,89.10,a label");
      benchmark::DoNotOptimize(t.Valide());
    }
    state.PauseTiming();
    SupprimeLignesInterfa(cle);
    state.ResumeTiming();
  }
  HFerme("");
}
BENCHMARK(BM_Store10000InsertsInOneTransaction)->Unit(benchmark::kMillisecond);

// The same rows' bytes (the record and its three key columns, as the store
// wrote one of them) inserted by one prepared statement.
void BM_RawSqlite10000InsertsInOneTransaction(benchmark::State& state) {
  const std::string d = Dossier(1000);
  HSubstRep("D:\\KORVAN", d);
  EcritLigneInterfa("97000000000000", "INSERT", 1, 0, "cell one,cell two,12345.67,89.10,a label");
  HFerme("");
  sqlite3* db = nullptr;
  sqlite3_open_v2((d + "/velmora.db").c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  sqlite3_stmt* modele = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT rec, tail, CODINT, MOTCLEF, CODMOT FROM INTERFA "
                     "WHERE CODINT >= x'3937' ORDER BY CODINT LIMIT 1",
                     -1, &modele, nullptr);
  sqlite3_step(modele);
  const std::string rec(static_cast<const char*>(sqlite3_column_blob(modele, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(modele, 0)));
  const std::string motclef(static_cast<const char*>(sqlite3_column_blob(modele, 3)),
                            static_cast<size_t>(sqlite3_column_bytes(modele, 3)));
  const std::string codmot(static_cast<const char*>(sqlite3_column_blob(modele, 4)),
                           static_cast<size_t>(sqlite3_column_bytes(modele, 4)));
  sqlite3_finalize(modele);
  sqlite3_exec(db, "DELETE FROM INTERFA WHERE CODINT >= x'3937' AND CODINT < x'3938'", nullptr,
               nullptr, nullptr);
  sqlite3_stmt* ins = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO INTERFA (rec, tail, CODINT, MOTCLEF, CODMOT) "
                     "VALUES (?1, ?2, ?3, ?4, ?5)",
                     -1, &ins, nullptr);
  int j = 0;
  for (auto _ : state) {
    const std::string cle = "98" + CleJob(++j).substr(2);
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int n = 0; n < kInsertions; ++n) {
      char codint[64];
      std::snprintf(codint, sizeof codint, "%sINSERT      %05d     ", cle.c_str(), n);
      sqlite3_bind_blob(ins, 1, rec.data(), static_cast<int>(rec.size()), SQLITE_STATIC);
      sqlite3_bind_null(ins, 2);
      sqlite3_bind_blob(ins, 3, codint, static_cast<int>(std::strlen(codint)), SQLITE_STATIC);
      sqlite3_bind_blob(ins, 4, motclef.data(), static_cast<int>(motclef.size()), SQLITE_STATIC);
      sqlite3_bind_blob(ins, 5, codmot.data(), static_cast<int>(codmot.size()), SQLITE_STATIC);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    benchmark::DoNotOptimize(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    state.PauseTiming();
    const std::string efface = "DELETE FROM INTERFA WHERE CODINT >= x'3938'";
    sqlite3_exec(db, efface.c_str(), nullptr, nullptr, nullptr);
    state.ResumeTiming();
  }
  sqlite3_finalize(ins);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqlite10000InsertsInOneTransaction)->Unit(benchmark::kMillisecond);

// A print job written row by row, as the producers write it, outside any
// transaction: every row is one durable commit.
void BM_WriteRowDurably(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(1000));
  int n = 0;
  for (auto _ : state) EcritLigneInterfa("99000000000000", "BENCH", ++n, 0, "cell,cell,cell");
  SupprimeLignesInterfa("99000000000000");
  HFerme("");
}
BENCHMARK(BM_WriteRowDurably)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
}  // namespace velmora
