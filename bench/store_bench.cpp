// The report readers' walks through the store, each against the same walk in
// raw SQLite on the same database file, the least any store on SQLite could
// spend. The raw walks read the columns a walk must have (the row's id and
// key, to go on after a write, and its record) and, as the store does, share
// one read snapshot renewed every second, and keep as many pages in memory
// (64 MiB).
// - a keyed search on a print job and 100 next reads, on stores of 1 000,
//   10 000 and 100 000 print rows (raw: one cursor stepped 101 times);
// - the same walk reading, for each row, the record of another file by its
//   exact key, as report and producer code reads (raw: a second statement);
// - 100 such keyed look-ups alone, beside the same store sizes;
// - 10 000 print rows written in one transaction (raw: byte for byte the rows
//   the store writes, inserted by one prepared statement).
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// Without the connection's mutex and with the store's page cache, as the
// store opens its own: with SQLite's 2 MiB, the larger stores' pages are read
// from the file again at each walk.
sqlite3* OuvreBrut(int lignes) {
  sqlite3* db = nullptr;
  sqlite3_open_v2((Dossier(lignes) + "/velmora.db").c_str(), &db,
                  SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
  sqlite3_exec(db, "PRAGMA cache_size=-65536", nullptr, nullptr, nullptr);
  return db;
}

// The raw walks' read snapshot: one for all walks, renewed when it is a
// second old, as the store keeps its own.
class LectureBrute {
 public:
  explicit LectureBrute(sqlite3* db) {
    sqlite3_prepare_v2(db, "BEGIN", -1, &debut_, nullptr);
    sqlite3_prepare_v2(db, "COMMIT", -1, &fin_, nullptr);
  }
  ~LectureBrute() {
    Termine();
    sqlite3_finalize(debut_);
    sqlite3_finalize(fin_);
  }
  LectureBrute(const LectureBrute&) = delete;
  LectureBrute& operator=(const LectureBrute&) = delete;

  // Before each walk.
  void Assure() {
    const auto maintenant = std::chrono::steady_clock::now();
    if (ouverte_ && maintenant - depuis_ < std::chrono::seconds(1)) return;
    Termine();
    sqlite3_step(debut_);
    sqlite3_reset(debut_);
    ouverte_ = true;
    depuis_ = maintenant;
  }

 private:
  void Termine() {
    if (!ouverte_) return;
    sqlite3_step(fin_);
    sqlite3_reset(fin_);
    ouverte_ = false;
  }

  sqlite3_stmt* debut_ = nullptr;
  sqlite3_stmt* fin_ = nullptr;
  bool ouverte_ = false;
  std::chrono::steady_clock::time_point depuis_;
};

// What a reader takes of each row: id and key (where the walk stands) and the
// record, copied into its buffer before the next step moves on.
void LitLigneBrute(sqlite3_stmt* st, std::string& tampon) {
  benchmark::DoNotOptimize(sqlite3_column_int64(st, 0));
  const void* rec = sqlite3_column_blob(st, 1);
  tampon.assign(static_cast<const char*>(rec), static_cast<size_t>(sqlite3_column_bytes(st, 1)));
  benchmark::DoNotOptimize(sqlite3_column_blob(st, 2));
  benchmark::DoNotOptimize(sqlite3_column_bytes(st, 2));
  benchmark::DoNotOptimize(sqlite3_column_blob(st, 3));
  benchmark::DoNotOptimize(sqlite3_column_bytes(st, 3));
  benchmark::ClobberMemory();
}

constexpr const char* kMarcheBrute =
    "SELECT id, rec, tail, CODINT FROM INTERFA WHERE CODINT >= ?1 ORDER BY CODINT, id";

void BM_RawSqliteSearchAnd100Next(benchmark::State& state) {
  sqlite3* db = OuvreBrut(static_cast<int>(state.range(0)));
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, kMarcheBrute, -1, &st, nullptr);
  std::string tampon;
  {
    LectureBrute lecture(db);
    int j = 0;
    for (auto _ : state) {
      const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
      lecture.Assure();
      sqlite3_bind_blob(st, 1, valeur.data(), static_cast<int>(valeur.size()), SQLITE_STATIC);
      for (int n = 0; n < 101 && sqlite3_step(st) == SQLITE_ROW; ++n) LitLigneBrute(st, tampon);
      sqlite3_reset(st);
    }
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
  sqlite3_prepare_v2(db, kMarcheBrute, -1, &st, nullptr);
  sqlite3_prepare_v2(db, "SELECT id, rec, tail, CODCLI FROM CLIENT WHERE CODCLI = ?1", -1,
                     &client, nullptr);
  std::string tampon;
  std::string tamponClient;
  {
    LectureBrute lecture(db);
    int j = 0;
    for (auto _ : state) {
      const std::string valeur = CleJob(j++ * 7919 % Jobs(state)) + "DATA        ";
      lecture.Assure();
      sqlite3_bind_blob(st, 1, valeur.data(), static_cast<int>(valeur.size()), SQLITE_STATIC);
      for (int n = 0; n < 101 && sqlite3_step(st) == SQLITE_ROW; ++n) {
        LitLigneBrute(st, tampon);
        if (n == 100) break;
        const std::string code = CodeClient(n);
        sqlite3_bind_blob(client, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
        if (sqlite3_step(client) == SQLITE_ROW) LitLigneBrute(client, tamponClient);
        sqlite3_reset(client);
      }
      sqlite3_reset(st);
    }
  }
  for (sqlite3_stmt* s : {st, client}) sqlite3_finalize(s);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteWalkWithLookup)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_StoreKeyedLookup(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(static_cast<int>(state.range(0))));
  for (auto _ : state)
    for (int n = 0; n < 100; ++n)
      benchmark::DoNotOptimize(LitEnregistrementExact("CLIENT", "CODCLI", CodeClient(n)));
  HFerme("");
}
BENCHMARK(BM_StoreKeyedLookup)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_RawSqliteKeyedLookup(benchmark::State& state) {
  sqlite3* db = OuvreBrut(static_cast<int>(state.range(0)));
  sqlite3_stmt* client = nullptr;
  sqlite3_prepare_v2(db, "SELECT id, rec, tail, CODCLI FROM CLIENT WHERE CODCLI = ?1", -1,
                     &client, nullptr);
  std::string tampon;
  {
    LectureBrute lecture(db);
    for (auto _ : state) {
      lecture.Assure();
      for (int n = 0; n < 100; ++n) {
        const std::string code = CodeClient(n);
        sqlite3_bind_blob(client, 1, code.data(), static_cast<int>(code.size()), SQLITE_STATIC);
        if (sqlite3_step(client) == SQLITE_ROW) LitLigneBrute(client, tampon);
        sqlite3_reset(client);
      }
    }
  }
  sqlite3_finalize(client);
  sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteKeyedLookup)
    ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

constexpr int kInsertions = 10000;
constexpr const char* kTexteInsere = "cell one,cell two,12345.67,89.10,a label";

// A fresh job key per iteration; the rows go again outside the timing.
void BM_Store10000InsertsInOneTransaction(benchmark::State& state) {
  HSubstRep("D:\\KORVAN", Dossier(1000));
  int j = 0;
  for (auto _ : state) {
    const std::string cle = "98" + CleJob(++j).substr(2);
    {
      TransactionHF t;
      for (int n = 0; n < kInsertions; ++n)
        EcritLigneInterfa(cle, "INSERT", n, 0, kTexteInsere);
      benchmark::DoNotOptimize(t.Valide());
    }
    state.PauseTiming();
    SupprimeLignesInterfa(cle);
    state.ResumeTiming();
  }
  HFerme("");
}
BENCHMARK(BM_Store10000InsertsInOneTransaction)->Unit(benchmark::kMillisecond);

// One print row as the store keeps it: the record, its tail and its three
// key columns.
struct LigneBrute {
  std::string rec, tail, codint, motclef, codmot;
  bool operator==(const LigneBrute&) const = default;
};

std::string Colonne(sqlite3_stmt* st, int i) {
  const void* p = sqlite3_column_blob(st, i);
  return p ? std::string(static_cast<const char*>(p),
                         static_cast<size_t>(sqlite3_column_bytes(st, i)))
           : std::string();
}

std::vector<LigneBrute> LignesStockees(sqlite3* db, const std::string& cle) {
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db,
                     "SELECT rec, tail, CODINT, MOTCLEF, CODMOT FROM INTERFA "
                     "WHERE CODINT >= ?1 AND CODINT < ?2 ORDER BY id",
                     -1, &st, nullptr);
  const std::string fin = cle.substr(0, cle.size() - 1) + static_cast<char>(cle.back() + 1);
  sqlite3_bind_blob(st, 1, cle.data(), static_cast<int>(cle.size()), SQLITE_STATIC);
  sqlite3_bind_blob(st, 2, fin.data(), static_cast<int>(fin.size()), SQLITE_STATIC);
  std::vector<LigneBrute> lignes;
  while (sqlite3_step(st) == SQLITE_ROW)
    lignes.push_back({Colonne(st, 0), Colonne(st, 1), Colonne(st, 2), Colonne(st, 3),
                      Colonne(st, 4)});
  sqlite3_finalize(st);
  return lignes;
}

// Where a job key stands in a row's record and key columns.
struct PlacesCle {
  size_t rec, codint, motclef;
};

PlacesCle PlacesDe(const LigneBrute& l, const std::string& cle) {
  return {l.rec.find(cle), l.codint.find(cle), l.motclef.find(cle)};
}

void PoseCle(LigneBrute& l, const PlacesCle& p, const std::string& cle) {
  l.rec.replace(p.rec, cle.size(), cle);
  l.codint.replace(p.codint, cle.size(), cle);
  l.motclef.replace(p.motclef, cle.size(), cle);
}

void Lie(sqlite3_stmt* st, int i, const std::string& v) {
  sqlite3_bind_blob(st, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
}

// The rows the store writes, byte for byte: taken from two jobs the store
// wrote, the raw insert only puts each iteration's job key in their places
// (checked: the first job's rows with the second's key are the second's rows).
void BM_RawSqlite10000InsertsInOneTransaction(benchmark::State& state) {
  const std::string d = Dossier(1000);
  HSubstRep("D:\\KORVAN", d);
  const std::string cle0 = "97000000000000", cle1 = "97000000000001";
  {
    TransactionHF t;
    for (const std::string& cle : {cle0, cle1})
      for (int n = 0; n < kInsertions; ++n)
        EcritLigneInterfa(cle, "INSERT", n, 0, kTexteInsere);
    t.Valide();
  }
  HFerme("");
  sqlite3* db = nullptr;
  sqlite3_open_v2((d + "/velmora.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                  nullptr);
  sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  std::vector<LigneBrute> lignes = LignesStockees(db, cle0);
  const std::vector<LigneBrute> attendues = LignesStockees(db, cle1);
  sqlite3_exec(db, "DELETE FROM INTERFA WHERE CODINT >= x'3937' AND CODINT < x'3938'", nullptr,
               nullptr, nullptr);
  std::vector<PlacesCle> places;
  for (LigneBrute& l : lignes) {
    places.push_back(PlacesDe(l, cle0));
    PoseCle(l, places.back(), cle1);
  }
  if (lignes.size() != static_cast<size_t>(kInsertions) || lignes != attendues) {
    state.SkipWithError("the raw rows differ from the store's");
    sqlite3_close(db);
    return;
  }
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
      LigneBrute& l = lignes[static_cast<size_t>(n)];
      PoseCle(l, places[static_cast<size_t>(n)], cle);
      Lie(ins, 1, l.rec);
      if (l.tail.empty())
        sqlite3_bind_null(ins, 2);
      else
        Lie(ins, 2, l.tail);
      Lie(ins, 3, l.codint);
      Lie(ins, 4, l.motclef);
      Lie(ins, 5, l.codmot);
      sqlite3_step(ins);
      sqlite3_reset(ins);
    }
    benchmark::DoNotOptimize(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
    state.PauseTiming();
    sqlite3_exec(db, "DELETE FROM INTERFA WHERE CODINT >= x'3938'", nullptr, nullptr, nullptr);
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
