#include "platform/hf/store.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The syncs this program asks of the disk: the store's library calls these
// by name, so these definitions stand in for the system's and count.
namespace {
int gSyncs = 0;
}  // namespace

extern "C" int fsync(int fd) {
  static const auto vraie = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
  ++gSyncs;
  return vraie(fd);
}

extern "C" int fdatasync(int fd) {
  static const auto vraie = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fdatasync"));
  ++gSyncs;
  return vraie(fd);
}

namespace velmora::hf {
namespace {

class TempFolder {
 public:
  TempFolder() {
    char tmpl[] = "/tmp/velmora-store-XXXXXX";
    path_ = mkdtemp(tmpl);
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

const TableSpec kRows{"ROWS", {"K1", "K2"}};

std::unique_ptr<Database> Open(const std::string& folder) {
  std::string error;
  auto db = OpenDatabase(folder, &error);
  EXPECT_TRUE(db) << error;
  return db;
}

int64_t Add(Database& db, const std::string& k1, const std::string& rec = "r") {
  int64_t id = 0;
  EXPECT_EQ(db.Insert(kRows, rec, "", {k1, "x"}, &id), Status::Ok);
  return id;
}

std::vector<std::string> Walk(Database& db, const std::string& key = "K1") {
  std::vector<std::string> recs;
  Row row;
  Status s = db.First("ROWS", key, &row);
  while (s == Status::Ok) {
    recs.push_back(row.rec);
    s = db.Step("ROWS", key, {row.key, row.id}, Direction::Next, &row);
  }
  return recs;
}

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    db = Open(dir.path());
    ASSERT_EQ(db->CreateTable(kRows), Status::Ok);
  }
  TempFolder dir;
  std::unique_ptr<Database> db;
};

TEST_F(StoreTest, WalksInByteOrderWithDuplicatesInInsertionOrder) {
  Add(*db, "B", "b1");
  Add(*db, std::string("\xE9"), "e-acute");  // above every ASCII byte
  Add(*db, "A    ", "blank-number");
  Add(*db, "A0001", "one");
  Add(*db, "B", "b2");
  EXPECT_EQ(Walk(*db), (std::vector<std::string>{"blank-number", "one", "b1", "b2", "e-acute"}));
}

TEST_F(StoreTest, PrefixSearchFindsOnlyKeysThatBeginWithTheValue) {
  Add(*db, "JOB1IWTYPIMP", "a");
  Add(*db, "JOB2IWTYPIMP", "b");
  Row row;
  struct Cas {
    const char* value;
    Seek mode;
    Status status;
    const char* rec;
  };
  const Cas cas[] = {
      {"JOB2", Seek::Prefix, Status::Ok, "b"},
      {"JOB", Seek::Prefix, Status::Ok, "a"},
      {"", Seek::Prefix, Status::Ok, "a"},
      {"JOB1Z", Seek::Prefix, Status::NotFound, ""},
      {"JOB1Z", Seek::AtOrAfter, Status::Ok, "b"},
      {"JOB3", Seek::AtOrAfter, Status::NotFound, ""},
  };
  for (const auto& c : cas) {
    row = Row{};
    EXPECT_EQ(db->Find("ROWS", "K1", c.value, c.mode, &row), c.status) << c.value;
    EXPECT_EQ(row.rec, c.rec) << c.value;
  }
}

TEST_F(StoreTest, PrefixOfHighBytesHasNoUpperBound) {
  Add(*db, std::string("\xFF\xFF" "A"), "high");
  Row row;
  EXPECT_EQ(db->Find("ROWS", "K1", std::string("\xFF"), Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(row.rec, "high");
}

TEST_F(StoreTest, DeletePrefixTakesExactlyTheRowsThatBeginWithIt) {
  struct Cas {
    std::string prefix;
    int64_t deleted;
    std::vector<std::string> left;
  };
  const Cas cas[] = {
      {"JOB1 ", 2, {"job10", "job2", "high"}},
      {"JOB1", 3, {"job2", "high"}},
      {"", 0, {"job1a", "job1b", "job10", "job2", "high"}},  // never everything
      {"JOB3", 0, {"job1a", "job1b", "job10", "job2", "high"}},
      {std::string("\xFF"), 1, {"job1a", "job1b", "job10", "job2"}},  // no upper bound
  };
  for (const Cas& c : cas) {
    TempFolder autre;
    auto base = Open(autre.path());
    ASSERT_EQ(base->CreateTable(kRows), Status::Ok);
    Add(*base, "JOB1 A", "job1a");
    Add(*base, "JOB1 B", "job1b");
    Add(*base, "JOB10A", "job10");
    Add(*base, "JOB2 A", "job2");
    Add(*base, std::string("\xFF\xFF"), "high");
    int64_t n = -1;
    EXPECT_EQ(base->DeletePrefix("ROWS", "K1", c.prefix, &n), Status::Ok) << c.prefix;
    EXPECT_EQ(n, c.deleted) << c.prefix;
    EXPECT_EQ(Walk(*base), c.left) << c.prefix;
  }
  EXPECT_EQ(db->DeletePrefix("NOPE", "K1", "A", nullptr), Status::NoTable);
  EXPECT_EQ(db->DeletePrefix("ROWS", "K1; DROP", "A", nullptr), Status::Invalid);
}

TEST_F(StoreTest, StepContinuesAfterTheCurrentRowIsDeleted) {
  Add(*db, "A", "a");
  const int64_t b = Add(*db, "B", "b");
  Add(*db, "C", "c");
  ASSERT_EQ(db->Delete("ROWS", b), Status::Ok);
  Row row;
  ASSERT_EQ(db->Step("ROWS", "K1", {"B", b}, Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "c");
  ASSERT_EQ(db->Step("ROWS", "K1", {"B", b}, Direction::Previous, &row), Status::Ok);
  EXPECT_EQ(row.rec, "a");
}

// A walk keeps its statement running; writes made between two steps must
// still be seen.
TEST_F(StoreTest, WritesBetweenStepsAreSeenByTheWalk) {
  for (int i = 0; i < 20; ++i) Add(*db, "K" + std::to_string(100 + i), std::to_string(100 + i));
  std::vector<std::string> seen;
  Row row;
  Status s = db->First("ROWS", "K1", &row);
  int64_t ahead = 0;
  while (s == Status::Ok) {
    seen.push_back(row.rec);
    if (row.rec == "102") {
      Add(*db, "K1025", "added ahead");
      Row gone;
      ASSERT_EQ(db->Find("ROWS", "K1", "K104", Seek::Prefix, &gone), Status::Ok);
      ahead = gone.id;
      ASSERT_EQ(db->Delete("ROWS", ahead), Status::Ok);
    }
    s = db->Step("ROWS", "K1", PlaceOf(row), Direction::Next, &row);
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(seen[3], "added ahead");
  EXPECT_EQ(std::count(seen.begin(), seen.end(), "104"), 0);
  // Backward from the end, across batches.
  seen.clear();
  s = db->Last("ROWS", "K1", &row);
  while (s == Status::Ok) {
    seen.push_back(row.rec);
    s = db->Step("ROWS", "K1", PlaceOf(row), Direction::Previous, &row);
  }
  EXPECT_EQ(seen.size(), 20u);
  EXPECT_EQ(seen.front(), "119");
  EXPECT_EQ(seen.back(), "100");
}

// Walks on two keys and on another table, stepped in turn, each go on from
// their own place; a prefix search's walk goes on past the prefix.
TEST_F(StoreTest, InterleavedWalksEachKeepTheirPlace) {
  const TableSpec autre{"OTHER", {"K"}};
  ASSERT_EQ(db->CreateTable(autre), Status::Ok);
  for (const char* k : {"A1", "A2", "B1", "B2"}) {
    int64_t id = 0;
    ASSERT_EQ(db->Insert(kRows, std::string("r") + k, "", {k, std::string("z") + k}, &id),
              Status::Ok);
    ASSERT_EQ(db->Insert(autre, std::string("o") + k, "", {k}, &id), Status::Ok);
  }
  Row k1, k2, o;
  ASSERT_EQ(db->Find("ROWS", "K1", "A", Seek::Prefix, &k1), Status::Ok);
  ASSERT_EQ(db->Last("ROWS", "K2", &k2), Status::Ok);
  ASSERT_EQ(db->First("OTHER", "K", &o), Status::Ok);
  std::string seen = k1.rec + k2.rec + o.rec;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(db->Step("ROWS", "K1", PlaceOf(k1), Direction::Next, &k1), Status::Ok);
    ASSERT_EQ(db->Step("ROWS", "K2", PlaceOf(k2), Direction::Previous, &k2), Status::Ok);
    ASSERT_EQ(db->Step("OTHER", "K", PlaceOf(o), Direction::Next, &o), Status::Ok);
    seen += "|" + k1.rec + k2.rec + o.rec;
  }
  EXPECT_EQ(seen, "rA1rB2oA1|rA2rB1oA2|rB1rA2oB1|rB2rA1oB2");
  EXPECT_EQ(db->Step("ROWS", "K1", PlaceOf(k1), Direction::Next, &k1), Status::NotFound);
  EXPECT_EQ(k1.rec, "rB2");  // a walk off the end leaves the row as it was
}

// A step goes on from the place it is given, whether the walk's statement
// still stands there, has moved on, was stopped by a write, or belongs to
// another database on the same file.
TEST_F(StoreTest, StepsGoOnFromTheirPlaceWhereverTheWalkStands) {
  for (const char* k : {"A", "B", "C", "D", "E"}) Add(*db, k, std::string("r") + k);
  Row row;
  ASSERT_EQ(db->Find("ROWS", "K1", "A", Seek::Prefix, &row), Status::Ok);
  const Position a = PlaceOf(row);
  ASSERT_EQ(db->Step("ROWS", "K1", a, Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rB");
  // The walk stands on B: from A again is B, not C.
  ASSERT_EQ(db->Step("ROWS", "K1", a, Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rB");
  ASSERT_EQ(db->Step("ROWS", "K1", PlaceOf(row), Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rC");
  // Backwards from C, where the forward walk stands.
  ASSERT_EQ(db->Step("ROWS", "K1", PlaceOf(row), Direction::Previous, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rB");
  // A write stops the walks: the step seeks its place again and sees it.
  ASSERT_EQ(db->Find("ROWS", "K1", "C", Seek::Prefix, &row), Status::Ok);
  const Position c = PlaceOf(row);
  Add(*db, "CC", "rCC");
  ASSERT_EQ(db->Step("ROWS", "K1", c, Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rCC");
  // The same place on another database of the file.
  auto autre = Open(dir.path());
  Row ailleurs;
  ASSERT_EQ(autre->Find("ROWS", "K1", "D", Seek::Prefix, &ailleurs), Status::Ok);
  ASSERT_EQ(autre->Step("ROWS", "K1", c, Direction::Next, &ailleurs), Status::Ok);
  EXPECT_EQ(ailleurs.rec, "rCC");
  ASSERT_EQ(db->Step("ROWS", "K1", PlaceOf(ailleurs), Direction::Next, &row), Status::Ok);
  EXPECT_EQ(row.rec, "rD");
}

// A write outside a transaction, made while a walk is running, is on disk
// when the call returns, and reads after EndReads see another connection's
// writes.
TEST_F(StoreTest, RunningWalksNeitherHoldBackWritesNorHideOthers) {
  Add(*db, "A", "a");
  Add(*db, "B", "b");
  Row row;
  ASSERT_EQ(db->First("ROWS", "K1", &row), Status::Ok);
  Add(*db, "C", "c");
  auto autre = Open(dir.path());
  int64_t n = 0;
  ASSERT_EQ(autre->Count("ROWS", &n), Status::Ok);
  EXPECT_EQ(n, 3);

  ASSERT_EQ(db->Find("ROWS", "K1", "A", Seek::Prefix, &row), Status::Ok);
  int64_t id = 0;
  ASSERT_EQ(autre->Insert(kRows, "d", "", {"D", "x"}, &id), Status::Ok);
  db->EndReads();
  ASSERT_EQ(db->Find("ROWS", "K1", "D", Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(row.rec, "d");
}

// Reads share one snapshot, single reads and walks alike, until this
// connection writes, opens a transaction or lets its reads go; each of these
// then works at once and the next read sees the other connection's rows.
TEST_F(StoreTest, ReadsShareOneSnapshotUntilAWriteOrEndReads) {
  struct Cas {
    const char* fin;
    int64_t vus;  // rows seen after it
    void (*termine)(Database&);
  };
  const Cas cas[] = {
      {"EndReads", 2, [](Database& d) { d.EndReads(); }},
      {"insert", 3, [](Database& d) { Add(d, "Z", "ours"); }},
      {"transaction", 3,
       [](Database& d) {
         ASSERT_EQ(d.Begin(), Status::Ok);
         Add(d, "Z", "ours");
         ASSERT_EQ(d.Commit(), Status::Ok);
       }},
  };
  for (const auto& c : cas) {
    TempFolder autreDossier;
    auto lecteur = Open(autreDossier.path());
    ASSERT_EQ(lecteur->CreateTable(kRows), Status::Ok);
    Add(*lecteur, "A", "a");
    lecteur->EndReads();
    int64_t n = 0;
    ASSERT_EQ(lecteur->Count("ROWS", &n), Status::Ok);
    Row row;
    ASSERT_EQ(lecteur->First("ROWS", "K1", &row), Status::Ok);
    ASSERT_EQ(lecteur->Step("ROWS", "K1", {row.key, row.id}, Direction::Next, &row),
              Status::NotFound);  // the walk is over, the snapshot stays
    auto ecrivain = Open(autreDossier.path());
    Add(*ecrivain, "B", "theirs");
    ASSERT_EQ(lecteur->Find("ROWS", "K1", "B", Seek::Prefix, &row), Status::NotFound) << c.fin;
    c.termine(*lecteur);
    ASSERT_EQ(lecteur->Count("ROWS", &n), Status::Ok);
    EXPECT_EQ(n, c.vus) << c.fin;
    EXPECT_EQ(lecteur->Find("ROWS", "K1", "B", Seek::Prefix, &row), Status::Ok) << c.fin;
  }
}

TEST_F(StoreTest, UpdateKeepsTheRowsPlaceAmongDuplicates) {
  const int64_t first = Add(*db, "K", "1");
  Add(*db, "K", "2");
  ASSERT_EQ(db->Update(kRows, first, "1bis", "", {"K", "x"}), Status::Ok);
  EXPECT_EQ(Walk(*db), (std::vector<std::string>{"1bis", "2"}));
  EXPECT_EQ(db->Update(kRows, 999, "r", "", {"K", "x"}), Status::NotFound);
}

TEST_F(StoreTest, TailIsKeptBesideTheRecord) {
  int64_t id = 0;
  ASSERT_EQ(db->Insert(kRows, "rec", "tail", {"A", "B"}, &id), Status::Ok);
  Row row;
  ASSERT_EQ(db->ReadId("ROWS", id, "K2", &row), Status::Ok);
  EXPECT_EQ(row.rec, "rec");
  EXPECT_EQ(row.tail, "tail");
  EXPECT_EQ(row.key, "B");
  EXPECT_EQ(db->ReadId("ROWS", id + 1, "", &row), Status::NotFound);
}

TEST_F(StoreTest, MissingTablesAndBadNamesAreReportedNotRun) {
  Row row;
  EXPECT_FALSE(db->HasTable("PERP"));
  EXPECT_EQ(db->Find("PERP", "CODCLI", "x", Seek::Prefix, &row), Status::NoTable);
  EXPECT_EQ(db->Find("ROWS; DROP TABLE ROWS", "K1", "x", Seek::Prefix, &row), Status::Invalid);
  EXPECT_EQ(db->Find("ROWS", "K1\" OR 1=1 --", "x", Seek::Prefix, &row), Status::Invalid);
  EXPECT_EQ(db->CreateTable({"T", {"rec"}}), Status::Invalid);
  EXPECT_TRUE(db->HasTable("ROWS"));
}

// A missing table is remembered, but never past its making: by this
// connection, or by another one (another program on the same folder).
TEST_F(StoreTest, AMissingTableIsSeenOnceMadeHereOrElsewhere) {
  auto autre = Open(dir.path());
  Row row;
  const TableSpec ici{"ICI", {"K1"}};
  const TableSpec ailleurs{"AILLEURS", {"K1"}};
  for (int fois = 0; fois < 2; ++fois) {
    EXPECT_FALSE(db->HasTable("ICI"));
    EXPECT_EQ(db->Find("AILLEURS", "K1", "", Seek::Prefix, &row), Status::NoTable);
  }
  ASSERT_EQ(db->CreateTable(ici), Status::Ok);
  EXPECT_TRUE(db->HasTable("ICI"));
  ASSERT_EQ(autre->CreateTable(ailleurs), Status::Ok);
  int64_t id = 0;
  ASSERT_EQ(autre->Insert(ailleurs, "r", "", {"A"}, &id), Status::Ok);
  db->EndReads();
  EXPECT_TRUE(db->HasTable("AILLEURS"));
  EXPECT_EQ(db->Find("AILLEURS", "K1", "A", Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(row.rec, "r");
}

// Within one snapshot of this connection's reads a missing table stays
// missing; the next snapshot sees it made by another connection meanwhile.
TEST_F(StoreTest, AMissingTableIsAskedForAgainInTheNextSnapshot) {
  Add(*db, "A", "a");
  auto autre = Open(dir.path());
  const TableSpec ailleurs{"AILLEURS", {"K1"}};
  Row row;
  db->EndReads();
  EXPECT_FALSE(db->HasTable("AILLEURS"));
  ASSERT_EQ(db->First("ROWS", "K1", &row), Status::Ok);
  EXPECT_FALSE(db->HasTable("AILLEURS"));
  ASSERT_EQ(autre->CreateTable(ailleurs), Status::Ok);
  ASSERT_EQ(db->First("ROWS", "K1", &row), Status::Ok);
  EXPECT_FALSE(db->HasTable("AILLEURS"));
  db->EndReads();
  ASSERT_EQ(db->First("ROWS", "K1", &row), Status::Ok);
  EXPECT_TRUE(db->HasTable("AILLEURS"));
}

// A commit waits for the disk when it holds a write a crash must not lose,
// and only then: rows of an unsynced table alone go without waiting.
TEST_F(StoreTest, OnlyCommitsOfSyncedTablesWaitForTheDisk) {
  const TableSpec brouillon{"BROUILLON", {"K1", "K2"}};
  ASSERT_EQ(db->CreateTable(brouillon), Status::Ok);
  db->SetUnsynced("BROUILLON");
  struct Cas {
    const char* nom;
    bool transaction;
    std::vector<const TableSpec*> tables;
    bool attendSync;
  };
  const Cas cas[] = {
      {"a synced row", false, {&kRows}, true},
      {"an unsynced row", false, {&brouillon}, false},
      {"a transaction of unsynced rows", true, {&brouillon, &brouillon}, false},
      {"a transaction holding one synced row", true, {&brouillon, &kRows, &brouillon}, true},
  };
  for (const Cas& c : cas) {
    const int avant = gSyncs;
    if (c.transaction) {
      ASSERT_EQ(db->Begin(), Status::Ok) << c.nom;
    }
    int64_t id = 0;
    for (const TableSpec* t : c.tables)
      ASSERT_EQ(db->Insert(*t, "r", "", {"A", "B"}, &id), Status::Ok) << c.nom;
    if (c.transaction) {
      ASSERT_EQ(db->Commit(), Status::Ok) << c.nom;
    }
    EXPECT_EQ(gSyncs > avant, c.attendSync) << c.nom;
  }
  int64_t n = 0;
  ASSERT_EQ(Open(dir.path())->Count("BROUILLON", &n), Status::Ok);
  EXPECT_EQ(n, 5);
}

// Declaring a table waits for the disk only when it changes the file: every
// run declares each table it uses, most of them long made.
TEST_F(StoreTest, DeclaringATableSyncsOnlyWhatItMakes) {
  struct Cas {
    const char* nom;
    TableSpec table;
    bool attendSync;
  };
  const Cas cas[] = {
      {"a new table", {"NOUVELLE", {"K1"}}, true},
      {"the same table again", {"NOUVELLE", {"K1"}}, false},
      {"a table as it stands, from another connection", {"ROWS", {"K1", "K2"}}, false},
      {"a table gaining a key column", {"NOUVELLE", {"K1", "K2"}}, true},
  };
  for (const Cas& c : cas) {
    auto autre = Open(dir.path());
    const int avant = gSyncs;
    ASSERT_EQ(autre->CreateTable(c.table), Status::Ok) << c.nom;
    EXPECT_EQ(gSyncs > avant, c.attendSync) << c.nom;
  }
  // What was made is there for the next connection.
  int64_t id = 0;
  ASSERT_EQ(Open(dir.path())->Insert({"NOUVELLE", {"K1", "K2"}}, "r", "", {"A", "B"}, &id),
            Status::Ok);
}

TEST_F(StoreTest, ValuesAreBoundNeverSpliced) {
  const std::string nasty = "x' OR '1'='1";
  Add(*db, nasty, "nasty");
  Add(*db, "y", "y");
  Row row;
  ASSERT_EQ(db->Find("ROWS", "K1", nasty, Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(row.rec, "nasty");
  EXPECT_EQ(db->Find("ROWS", "K1", "x' OR", Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(db->Find("ROWS", "K1", "' OR '1'='1", Seek::Prefix, &row), Status::NotFound);
}

TEST_F(StoreTest, RollbackUndoesEveryWriteOfTheTransaction) {
  Add(*db, "KEEP", "keep");
  ASSERT_EQ(db->Begin(), Status::Ok);
  Add(*db, "A", "a");
  Add(*db, "B", "b");
  db->Rollback();
  EXPECT_EQ(Walk(*db), (std::vector<std::string>{"keep"}));
  ASSERT_EQ(db->Begin(), Status::Ok);
  Add(*db, "A", "a");
  ASSERT_EQ(db->Commit(), Status::Ok);
  EXPECT_EQ(Walk(*db), (std::vector<std::string>{"a", "keep"}));
}

// Inserts and updates keep their statements from write to write: a table
// gone with its transaction answers NoTable until it is made again, and a
// bad name is refused each time.
TEST_F(StoreTest, KeptWriteStatementsFollowTheirTable) {
  const TableSpec neuve{"NEW", {"K"}};
  int64_t id = 0;
  ASSERT_EQ(db->Begin(), Status::Ok);
  ASSERT_EQ(db->CreateTable(neuve), Status::Ok);
  ASSERT_EQ(db->Insert(neuve, "r", "", {"A"}, &id), Status::Ok);
  db->Rollback();
  EXPECT_EQ(db->Insert(neuve, "r", "", {"A"}, &id), Status::NoTable);
  EXPECT_EQ(db->Update(neuve, id, "r", "", {"A"}), Status::NoTable);
  ASSERT_EQ(db->CreateTable(neuve), Status::Ok);
  ASSERT_EQ(db->Insert(neuve, "r", "", {"A"}, &id), Status::Ok);
  ASSERT_EQ(db->Update(neuve, id, "s", "", {"B"}), Status::Ok);
  int64_t n = 0;
  ASSERT_EQ(db->Count("NEW", &n), Status::Ok);
  EXPECT_EQ(n, 1);
  Row row;
  ASSERT_EQ(db->Find("NEW", "K", "B", Seek::Prefix, &row), Status::Ok);
  EXPECT_EQ(row.rec, "s");
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(db->Insert({"ROWS", {"K1", "K2\" x"}}, "r", "", {"A", "B"}, &id), Status::Invalid);
    EXPECT_EQ(db->Insert({"RO WS", {"K1", "K2"}}, "r", "", {"A", "B"}, &id), Status::Invalid);
  }
}

TEST_F(StoreTest, NewTableColumnsAreAddedToAnOlderTable) {
  ASSERT_EQ(db->CreateTable({"OLD", {"K1"}}), Status::Ok);
  int64_t id = 0;
  ASSERT_EQ(db->Insert({"OLD", {"K1"}}, "r", "", {"A"}, &id), Status::Ok);
  const TableSpec wider{"OLD", {"K1", "K2"}};
  bool added = false;
  ASSERT_EQ(db->CreateTable(wider, &added), Status::Ok);
  EXPECT_TRUE(added);
  ASSERT_EQ(db->CreateTable(wider, &added), Status::Ok);
  EXPECT_FALSE(added);
  Row first;
  ASSERT_EQ(db->NextId("OLD", 0, &first), Status::Ok);
  EXPECT_EQ(first.id, id);
  EXPECT_EQ(db->NextId("OLD", id, &first), Status::NotFound);
  ASSERT_EQ(db->Update(wider, id, "r", "", {"A", "B"}), Status::Ok);
  Row row;
  EXPECT_EQ(db->Find("OLD", "K2", "B", Seek::Prefix, &row), Status::Ok);
}

TEST_F(StoreTest, LocksAreSeenByAnotherConnectionAndFreedOnUnlock) {
  auto other = Open(dir.path());
  ASSERT_EQ(db->Lock("ROWS", 7), Status::Ok);
  EXPECT_EQ(db->Lock("ROWS", 7), Status::Ok);  // our own lock again
  EXPECT_FALSE(db->LockedElsewhere("ROWS", 7));
  EXPECT_TRUE(other->LockedElsewhere("ROWS", 7));
  EXPECT_EQ(other->Lock("ROWS", 7), Status::Locked);
  EXPECT_EQ(other->Lock("ROWS", 8), Status::Ok);
  EXPECT_EQ(other->Lock("OTHER", 7), Status::Ok);
  db->Unlock("ROWS", 7);
  EXPECT_EQ(other->Lock("ROWS", 7), Status::Ok);
}

// A child process takes a lock and waits on a pipe; the parent sees the lock,
// then sees it vanish when the child ends without unlocking.
TEST_F(StoreTest, LockHeldByAnotherProcessIsReleasedWhenItEnds) {
  db.reset();  // no connection crosses the fork
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string error;
    auto child = OpenDatabase(dir.path(), &error);
    const char ok = child && child->Lock("ROWS", 42) == Status::Ok ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    char c;
    (void)!read(release[0], &c, 1);
    _exit(0);
  }
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  db = Open(dir.path());
  EXPECT_TRUE(db->LockedElsewhere("ROWS", 42));
  EXPECT_EQ(db->Lock("ROWS", 42), Status::Locked);
  (void)!write(release[1], "x", 1);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_FALSE(db->LockedElsewhere("ROWS", 42));
  EXPECT_EQ(db->Lock("ROWS", 42), Status::Ok);
  for (int fd : {ready[0], ready[1], release[0], release[1]}) close(fd);
}

// A process killed in the middle of a transaction loses that transaction and
// nothing that was committed before it.
TEST_F(StoreTest, KilledWriterLosesNoCommittedRow) {
  db.reset();  // no connection crosses the fork
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::string error;
    auto child = OpenDatabase(dir.path(), &error);
    if (!child) _exit(1);
    for (int i = 0; i < 50; ++i)
      child->Insert(kRows, "committed", "", {"C" + std::to_string(i), "x"}, nullptr);
    child->Begin();
    for (int i = 0; i < 50; ++i)
      child->Insert(kRows, "pending", "", {"P" + std::to_string(i), "x"}, nullptr);
    (void)!write(ready[1], "x", 1);
    for (;;) pause();
  }
  char c;
  ASSERT_EQ(read(ready[0], &c, 1), 1);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
  close(ready[0]);
  close(ready[1]);
  db = Open(dir.path());
  const auto recs = Walk(*db);
  EXPECT_EQ(recs.size(), 50u);
  for (const auto& r : recs) EXPECT_EQ(r, "committed");
  int64_t n = 0;
  EXPECT_EQ(db->Count("ROWS", &n), Status::Ok);
  EXPECT_EQ(n, 50);
}

// The database holds clients' data and password hashes: never readable by
// everyone, whatever the umask; its lock file carries its rights, so whoever
// may write the one can take locks in the other.
TEST(StoreOpen, TheDatabaseAndItsLockAreNeverEveryones) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / ("velmora-modes-" + std::to_string(getpid())))
          .string();
  std::filesystem::create_directories(folder);
  const mode_t old = umask(0);
  auto mode = [](const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? (st.st_mode & 0777) : 01000u;
  };
  {
    std::string error;
    auto db = OpenDatabase(folder, &error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(mode(folder + "/velmora.db"), 0660u);
    EXPECT_EQ(mode(folder + "/velmora.lck"), 0660u);
  }
  umask(old);
  // An older installation: a lock made for its owner alone follows the database.
  chmod((folder + "/velmora.lck").c_str(), 0600);
  chmod((folder + "/velmora.db").c_str(), 0640);
  {
    std::string error;
    auto db = OpenDatabase(folder, &error);
    ASSERT_TRUE(db) << error;
    EXPECT_EQ(mode(folder + "/velmora.lck"), 0640u);
  }
  std::filesystem::remove_all(folder);
}

std::string Bytes(const std::string& path) {
  std::string bytes;
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    char buffer[4096];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) bytes.append(buffer, n);
    std::fclose(f);
  }
  return bytes;
}

// A database file that is not a sound one is refused as damaged before
// anything is written into it: its bytes stay as they were, no log is made
// beside it.
TEST(StoreOpen, ADamagedDatabaseIsRefusedAndLeftAsItWas) {
  struct Cas {
    const char* nom;
    void (*abime)(const std::string& path);
  };
  const Cas cas[] = {
      {"an empty file", [](const std::string& path) { std::filesystem::resize_file(path, 0); }},
      {"garbage over the pages after the first",
       [](const std::string& path) {
         FILE* f = std::fopen(path.c_str(), "r+b");
         std::fseek(f, 4096, SEEK_SET);
         for (int i = 0; i < 3 * 4096; ++i) std::fputc((i * 7919) & 0xff, f);
         std::fclose(f);
       }},
      {"garbage over the header",
       [](const std::string& path) {
         FILE* f = std::fopen(path.c_str(), "r+b");
         std::fputs("not a database at all, only text", f);
         std::fclose(f);
       }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TempFolder dir;
    const std::string path = dir.path() + "/" + kDatabaseFileName;
    {
      auto db = Open(dir.path());
      ASSERT_EQ(db->CreateTable(kRows), Status::Ok);
      ASSERT_EQ(db->Begin(), Status::Ok);
      for (int i = 0; i < 400; ++i) Add(*db, "k" + std::to_string(i), std::string(200, 'r'));
      ASSERT_EQ(db->Commit(), Status::Ok);
    }
    ASSERT_GT(std::filesystem::file_size(path), 4u * 4096);
    std::filesystem::remove(path + "-wal");
    std::filesystem::remove(path + "-shm");
    c.abime(path);
    const std::string avant = Bytes(path);
    std::string error;
    Failure failure = Failure::None;
    EXPECT_FALSE(OpenDatabase(dir.path(), &error, &failure));
    EXPECT_EQ(failure, Failure::Corrupt) << error;
    EXPECT_EQ(Bytes(path), avant);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
  }
}

TEST(StoreOpen, RefusesAMissingFolder) {
  std::string error;
  EXPECT_FALSE(OpenDatabase("/nonexistent/velmora", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace velmora::hf
