// The store on SQLite. Keys are BLOB columns, so that they compare byte by byte
// as the Windows-1252 key texts must; every value is a bound parameter and
// table and column names are checked to be plain identifiers before they are
// written into a statement.
#include "platform/hf/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/shared_library.h"

namespace velmora::hf {
namespace {

// The store library is loaded by the first store opened, not bound by the
// loader at every start: a run that ends before opening a store (usage, a
// wrong option) no longer pays for it.
struct SqliteLibrary {
  decltype(&::sqlite3_bind_blob) bind_blob;
  decltype(&::sqlite3_bind_int64) bind_int64;
  decltype(&::sqlite3_bind_null) bind_null;
  decltype(&::sqlite3_bind_text) bind_text;
  decltype(&::sqlite3_bind_zeroblob) bind_zeroblob;
  decltype(&::sqlite3_busy_timeout) busy_timeout;
  decltype(&::sqlite3_changes) changes;
  decltype(&::sqlite3_clear_bindings) clear_bindings;
  decltype(&::sqlite3_close_v2) close_v2;
  decltype(&::sqlite3_column_blob) column_blob;
  decltype(&::sqlite3_column_bytes) column_bytes;
  decltype(&::sqlite3_column_int64) column_int64;
  decltype(&::sqlite3_column_text) column_text;
  decltype(&::sqlite3_column_value) column_value;
  decltype(&::sqlite3_errcode) errcode;
  decltype(&::sqlite3_errmsg) errmsg;
  decltype(&::sqlite3_exec) exec;
  decltype(&::sqlite3_file_control) file_control;
  decltype(&::sqlite3_finalize) finalize;
  decltype(&::sqlite3_free) free;
  decltype(&::sqlite3_get_autocommit) get_autocommit;
  decltype(&::sqlite3_last_insert_rowid) last_insert_rowid;
  decltype(&::sqlite3_open_v2) open_v2;
  decltype(&::sqlite3_prepare_v2) prepare_v2;
  decltype(&::sqlite3_prepare_v3) prepare_v3;
  decltype(&::sqlite3_reset) reset;
  decltype(&::sqlite3_step) step;
  decltype(&::sqlite3_system_errno) system_errno;
  decltype(&::sqlite3_value_blob) value_blob;
  decltype(&::sqlite3_value_bytes) value_bytes;
  decltype(&::sqlite3_value_int64) value_int64;
};
SqliteLibrary sq;

// False, with the reason in `error`, when the library cannot be loaded.
bool LoadSqlite(std::string* error) {
  static LoadedOnce once;
  return LoadLibraryOnce(once, "libsqlite3.so.0", "store",
                         {Bind("sqlite3_bind_blob", sq.bind_blob),
                          Bind("sqlite3_bind_int64", sq.bind_int64),
                          Bind("sqlite3_bind_null", sq.bind_null),
                          Bind("sqlite3_bind_text", sq.bind_text),
                          Bind("sqlite3_bind_zeroblob", sq.bind_zeroblob),
                          Bind("sqlite3_busy_timeout", sq.busy_timeout),
                          Bind("sqlite3_changes", sq.changes),
                          Bind("sqlite3_clear_bindings", sq.clear_bindings),
                          Bind("sqlite3_close_v2", sq.close_v2),
                          Bind("sqlite3_column_blob", sq.column_blob),
                          Bind("sqlite3_column_bytes", sq.column_bytes),
                          Bind("sqlite3_column_int64", sq.column_int64),
                          Bind("sqlite3_column_text", sq.column_text),
                          Bind("sqlite3_column_value", sq.column_value),
                          Bind("sqlite3_errcode", sq.errcode),
                          Bind("sqlite3_errmsg", sq.errmsg),
                          Bind("sqlite3_exec", sq.exec),
                          Bind("sqlite3_file_control", sq.file_control),
                          Bind("sqlite3_finalize", sq.finalize),
                          Bind("sqlite3_free", sq.free),
                          Bind("sqlite3_get_autocommit", sq.get_autocommit),
                          Bind("sqlite3_last_insert_rowid", sq.last_insert_rowid),
                          Bind("sqlite3_open_v2", sq.open_v2),
                          Bind("sqlite3_prepare_v2", sq.prepare_v2),
                          Bind("sqlite3_prepare_v3", sq.prepare_v3),
                          Bind("sqlite3_reset", sq.reset),
                          Bind("sqlite3_step", sq.step),
                          Bind("sqlite3_system_errno", sq.system_errno),
                          Bind("sqlite3_value_blob", sq.value_blob),
                          Bind("sqlite3_value_bytes", sq.value_bytes),
                          Bind("sqlite3_value_int64", sq.value_int64)},
                         error);
}

bool IsIdentifier(std::string_view s) {
  if (s.empty() || s.size() > 64) return false;
  for (char c : s) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                    (c >= '0' && c <= '9') || c == '_';
    if (!ok) return false;
  }
  return true;
}

// Names compared at every read: short, so byte by byte without a call.
bool SameName(const std::string& a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < b.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

std::string Quoted(std::string_view name) {
  std::string q = "\"";
  q.append(name);
  q += '"';
  return q;
}

// The smallest byte string that sorts after every string beginning with
// prefix; empty when there is none (a prefix of 0xFF bytes only).
std::string UpperBound(std::string_view prefix) {
  std::string up(prefix);
  while (!up.empty() && static_cast<unsigned char>(up.back()) == 0xFF) up.pop_back();
  if (!up.empty()) up.back() = static_cast<char>(static_cast<unsigned char>(up.back()) + 1);
  return up;
}

uint64_t Fnv1a(std::string_view s) {
  uint64_t h = 1469598103934665603ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// One lock byte per row in the lock file: 22 bits of the table's name hash,
// 40 bits of row id.
off_t LockOffset(std::string_view table, int64_t id) {
  const uint64_t t = Fnv1a(table) & 0x3FFFFFull;
  const uint64_t r = static_cast<uint64_t>(id) & 0xFFFFFFFFFFull;
  return static_cast<off_t>((t << 40) | r);
}

class Statement {
 public:
  explicit Statement(sqlite3_stmt* s) : s_(s) {}
  ~Statement() {
    if (s_) {
      sq.reset(s_);
      sq.clear_bindings(s_);
    }
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Unlike a walk's, the statement is reset before the caller's values go.
  void Blob(int i, std::string_view v) {
    if (v.empty())
      sq.bind_zeroblob(s_, i, 0);
    else
      sq.bind_blob(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_STATIC);
  }
  void BlobOrNull(int i, std::string_view v) {
    if (v.empty())
      sq.bind_null(s_, i);
    else
      Blob(i, v);
  }
  void Int(int i, int64_t v) { sq.bind_int64(s_, i, v); }
  int Step() { return sq.step(s_); }
  sqlite3_stmt* get() const { return s_; }

 private:
  sqlite3_stmt* s_;
};

// A column of the row the statement stands on, by its value: one call into
// the library for the column instead of one per question asked of it. The
// connection has no mutex of its own (it is opened without one), so the value
// needs no protection while it is read.
std::string_view ValueView(sqlite3_stmt* s, int i) {
  sqlite3_value* v = sq.column_value(s, i);
  const void* p = sq.value_blob(v);
  const int n = sq.value_bytes(v);
  if (!p || n <= 0) return {};
  return {static_cast<const char*>(p), static_cast<size_t>(n)};
}

bool KeyBegins(sqlite3_stmt* st, std::string_view prefix) {
  const std::string_view k = ValueView(st, 3);
  return k.size() >= prefix.size() &&
         (prefix.empty() || std::memcmp(k.data(), prefix.data(), prefix.size()) == 0);
}

void ColumnsOfRow(sqlite3_stmt* st, Row* out) {
  out->id = sq.value_int64(sq.column_value(st, 0));
  out->mark = 0;
  if (out->take) {
    out->take(out->to, ValueView(st, 1), ValueView(st, 2));
  } else {
    out->rec.assign(ValueView(st, 1));
    out->tail.assign(ValueView(st, 2));
  }
  // The key is read at every step of a walk: its string keeps its size
  // from row to row, and the bytes go in one copy.
  const std::string_view k = ValueView(st, 3);
  out->key.resize(k.size());
  if (!k.empty()) std::memcpy(out->key.data(), k.data(), k.size());
}

// A snapshot kept longer than this is let go at the next read: a process that
// reads on without writing still sees the others' writes.
constexpr auto kReadSnapshotAge = std::chrono::seconds(1);

constexpr int kBusyWaitMs = 10000;

std::atomic<uint64_t> gDatabases{1};

// A disk that fills while the log or its index grows fails as an I/O error:
// the system's own error tells it from a damaged disk.
Failure FailureOf(int code, sqlite3* db = nullptr) {
  if ((code & 0xff) == SQLITE_IOERR && db != nullptr && sq.system_errno(db) == ENOSPC)
    return Failure::DiskFull;
  switch (code & 0xff) {
    case SQLITE_OK: return Failure::Other;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Failure::Corrupt;
    case SQLITE_READONLY: return Failure::ReadOnly;
    case SQLITE_FULL: return Failure::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Failure::Busy;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH: return Failure::CannotOpen;
    default: return Failure::Other;
  }
}

class SqliteDatabase final : public Database {
 public:
  SqliteDatabase(std::string folder, sqlite3* db, int lockFd)
      : folder_(std::move(folder)), db_(db), lockFd_(lockFd) {}

  ~SqliteDatabase() override {
    EndReads();
    if (inTx_) Rollback();
    for (auto& [sql, st] : cache_) sq.finalize(st);
    for (auto& [sql, st] : walkCache_) sq.finalize(st);
    sq.close_v2(db_);
    if (lockFd_ >= 0) close(lockFd_);
  }

  const std::string& Folder() const override { return folder_; }
  const std::string& LastError() const override { return error_; }
  Failure LastFailure() const override { return failure_; }
  bool InTransaction() const override { return inTx_; }

  int64_t OthersVersion() override { return DataVersion(); }

  // Files the dossier never used have no table, and are asked about once per
  // record read: the answer is kept until a table is made, here or by another
  // connection (whose commits change the data version). Within one snapshot
  // of ours no other commit can be seen, so the version is asked once per
  // snapshot, not at every read.
  bool HasTable(std::string_view table) override {
    if (!IsIdentifier(table)) return false;
    const std::string name(table);
    if (tables_.count(name)) return true;
    const bool held = readTx_ || inTx_;
    if (!held || missingSnapshot_ != snapshot_) {
      const int64_t version = DataVersion();
      if (version != missingVersion_ || version < 0) {
        missing_.clear();
        missingVersion_ = version;
      }
      missingSnapshot_ = held ? snapshot_ : 0;
    }
    if (missing_.count(name)) return false;
    sqlite3_stmt* st = Prepare(
        "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
    if (!st) return false;
    Statement s(st);
    sq.bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
    const bool found = s.Step() == SQLITE_ROW;
    if (found)
      tables_.insert(name);
    else if (missingVersion_ >= 0)
      missing_.insert(name);
    return found;
  }

  Status CreateTable(const TableSpec& spec, bool* added) override {
    if (added) *added = false;
    if (!IsIdentifier(spec.name)) return Fail(Status::Invalid, "bad table name");
    for (const auto& k : spec.keys)
      if (!IsIdentifier(k) || EqualsNoCase(k, "id") || EqualsNoCase(k, "rec") ||
          EqualsNoCase(k, "tail"))
        return Fail(Status::Invalid, "bad key column name");
    const std::string t = Quoted(spec.name);
    const int64_t schema = SchemaVersion();
    std::string sql = "CREATE TABLE IF NOT EXISTS " + t +
                      " (id INTEGER PRIMARY KEY AUTOINCREMENT, rec BLOB NOT NULL, tail BLOB";
    for (const auto& k : spec.keys) sql += ", " + Quoted(k) + " BLOB NOT NULL DEFAULT x''";
    sql += ")";
    if (!Exec(sql)) return Status::Error;
    // A table made by an older catalogue may lack key columns.
    std::set<std::string> have;
    {
      sqlite3_stmt* st = nullptr;
      const std::string info = "PRAGMA table_info(" + t + ")";
      if (sq.prepare_v2(db_, info.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return Fail(Status::Error, sq.errmsg(db_));
      while (sq.step(st) == SQLITE_ROW)
        have.insert(Upper(reinterpret_cast<const char*>(sq.column_text(st, 1))));
      sq.finalize(st);
    }
    for (const auto& k : spec.keys) {
      if (!have.count(Upper(k.c_str()))) {
        if (!Exec("ALTER TABLE " + t + " ADD COLUMN " + Quoted(k) + " BLOB NOT NULL DEFAULT x''"))
          return Status::Error;
        if (added && !have.empty()) *added = true;
      }
      if (!Exec("CREATE INDEX IF NOT EXISTS " + Quoted(spec.name + "__" + k) + " ON " + t +
                " (" + Quoted(k) + ")"))
        return Status::Error;
    }
    tables_.insert(spec.name);
    missing_.clear();
    // A table that stood as it is wrote nothing: no sync of the disk for it
    // (every first use of a table in a run asks for it).
    if (schema < 0 || SchemaVersion() != schema) Wrote(spec.name);
    return Status::Ok;
  }

  // A search leaves its statement running as the walk's cursor on that key:
  // the next reads step it on instead of seeking again, past the prefix too.
  Status Find(std::string_view table, std::string_view key, std::string_view value,
              Seek mode, Row* out) override {
    if (!out) return Exists(table, key, value, mode);
    Cursor* c = CursorOf(table, key, Direction::Next);
    if (!c) return Fail(Status::Invalid, "bad table or key name");
    if (!c->recherche)
      c->recherche = &Sql('F', table, key, [&] {
        const std::string k = Quoted(key);
        return Select(table, key) + " WHERE " + k + " >= ?1 ORDER BY " + k + ", id";
      });
    return Open(*c, *c->recherche, [&](Cursor& k) { BindKey(k, value); }, out,
                mode == Seek::Prefix ? &value : nullptr);
  }

  Status First(std::string_view table, std::string_view key, Row* out) override {
    Cursor* c = CursorOf(table, key, Direction::Next);
    if (!c) return Fail(Status::Invalid, "bad table or key name");
    const std::string& sql = Sql('R', table, key, [&] {
      return Select(table, key) + " ORDER BY " + Quoted(key) + ", id";
    });
    return Open(*c, sql, [](Cursor&) {}, out);
  }

  Status Last(std::string_view table, std::string_view key, Row* out) override {
    Cursor* c = CursorOf(table, key, Direction::Previous);
    if (!c) return Fail(Status::Invalid, "bad table or key name");
    const std::string& sql = Sql('L', table, key, [&] {
      return Select(table, key) + " ORDER BY " + Quoted(key) + " DESC, id DESC";
    });
    return Open(*c, sql, [](Cursor&) {}, out);
  }

  // A walk is one running statement per table, key and direction, stepped on
  // as long as the position asked is the one it stands on; reads of other
  // files in between leave it running. Any write of this connection stops
  // every walk (the next step seeks again from its position, so a walk sees
  // its own writes), and so does the end of the user's operation.
  Status Step(std::string_view table, std::string_view key, const Position& from,
              Direction dir, Row* out) override {
    // A running cursor was checked when it started; its mark moves at each
    // row and is no other cursor's, so a position of its last row is one
    // of this table and key. The cursor last read comes first: a walk's.
    if (out && from.mark != 0 && last_ < cursors_.size() && cursors_[last_].mark == from.mark &&
        cursors_[last_].dir == dir)
      return Advance(cursors_[last_], out);
    return StepAside(table, key, from, dir, out);
  }

  // A step from any other place: another running cursor, or a seek.
  [[gnu::noinline]] Status StepAside(std::string_view table, std::string_view key,
                                     const Position& from, Direction dir, Row* out) {
    if (!out) {
      Row scratch;
      return Step(table, key, from, dir, &scratch);
    }
    Row* row = out;
    if (from.mark != 0)
      for (Cursor& c : cursors_)
        if (c.mark == from.mark && c.dir == dir) return Advance(c, row);
    Cursor* c = CursorOf(table, key, dir);
    if (!c) return Fail(Status::Invalid, "bad table or key name");
    const bool next = dir == Direction::Next;
    const std::string& sql = Sql(next ? 'N' : 'V', table, key, [&] {
      const std::string k = Quoted(key);
      return next ? Select(table, key) + " WHERE (" + k + ", id) > (?1, ?2) ORDER BY " + k +
                        ", id"
                  : Select(table, key) + " WHERE (" + k + ", id) < (?1, ?2) ORDER BY " + k +
                        " DESC, id DESC";
    });
    return Open(*c, sql, [&](Cursor& k) {
      BindKey(k, from.key);
      sq.bind_int64(k.st, 2, from.id);
    }, row);
  }

  void EndReads() override {
    for (Cursor& c : cursors_) Release(c);
    if (readTx_) {
      readTx_ = false;
      sqlite3_stmt* st = Prepare("COMMIT");
      const bool ended = st && sq.step(st) == SQLITE_DONE;
      if (st) sq.reset(st);
      if (!ended && !inTx_ && !sq.get_autocommit(db_))
        sq.exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    readStart_ = 0;
  }

  Status ReadId(std::string_view table, int64_t id, std::string_view key,
                Row* out) override {
    if (!IsIdentifier(table)) return Fail(Status::Invalid, "bad table name");
    const std::string sql = (key.empty() ? "SELECT id, rec, tail, x'' FROM " + Quoted(table)
                                         : Select(table, key)) +
                            " WHERE id = ?1";
    return ReadOne(table, key.empty() ? "id" : key, sql, [&](Statement& s) { s.Int(1, id); },
                   out);
  }

  Status Count(std::string_view table, int64_t* out) override {
    *out = 0;
    if (!IsIdentifier(table)) return Fail(Status::Invalid, "bad table name");
    sqlite3_stmt* st = PrepareFor(table, "SELECT count(*) FROM " + Quoted(table));
    if (!st) return MissingOrError(table);
    BeginReads();
    Statement s(st);
    if (s.Step() != SQLITE_ROW) return Fail(Status::Error, sq.errmsg(db_));
    *out = sq.column_int64(st, 0);
    return Status::Ok;
  }

  Status NextId(std::string_view table, int64_t after, Row* out) override {
    if (!IsIdentifier(table)) return Fail(Status::Invalid, "bad table name");
    const std::string& sql = Sql('I', table, "", [&] {
      return "SELECT id, rec, tail, x'' FROM " + Quoted(table) + " WHERE id > ?1 ORDER BY id LIMIT 1";
    });
    return ReadOne(table, "id", sql, [&](Statement& s) { s.Int(1, after); }, out);
  }

  Status Insert(const TableSpec& spec, std::string_view rec, std::string_view tail,
                const std::vector<std::string>& keys, int64_t* id) override {
    EndReads();
    if (keys.size() != spec.keys.size()) return Fail(Status::Invalid, "bad insert");
    sqlite3_stmt* st = nullptr;
    if (const Status made = WriteStatement(spec, false, &st); made != Status::Ok) return made;
    Statement s(st);
    s.Blob(1, rec);
    s.BlobOrNull(2, tail);
    for (size_t i = 0; i < keys.size(); ++i) s.Blob(static_cast<int>(i + 3), keys[i]);
    if (s.Step() != SQLITE_DONE) return Fail(Status::Error, sq.errmsg(db_));
    if (id) *id = sq.last_insert_rowid(db_);
    Wrote(spec.name);
    return Status::Ok;
  }

  Status Update(const TableSpec& spec, int64_t id, std::string_view rec,
                std::string_view tail, const std::vector<std::string>& keys) override {
    EndReads();
    if (keys.size() != spec.keys.size()) return Fail(Status::Invalid, "bad update");
    sqlite3_stmt* st = nullptr;
    if (const Status made = WriteStatement(spec, true, &st); made != Status::Ok) return made;
    Statement s(st);
    s.Blob(1, rec);
    s.BlobOrNull(2, tail);
    for (size_t i = 0; i < keys.size(); ++i) s.Blob(static_cast<int>(i + 3), keys[i]);
    s.Int(static_cast<int>(keys.size() + 3), id);
    if (s.Step() != SQLITE_DONE) return Fail(Status::Error, sq.errmsg(db_));
    if (sq.changes(db_) == 0) return Status::NotFound;
    Wrote(spec.name);
    return Status::Ok;
  }

  Status Delete(std::string_view table, int64_t id) override {
    EndReads();
    if (TransactionLost()) return Status::Error;
    if (!IsIdentifier(table)) return Fail(Status::Invalid, "bad table name");
    sqlite3_stmt* st = PrepareFor(table, "DELETE FROM " + Quoted(table) + " WHERE id = ?1");
    if (!st) return MissingOrError(table);
    Statement s(st);
    s.Int(1, id);
    if (s.Step() != SQLITE_DONE) return Fail(Status::Error, sq.errmsg(db_));
    if (sq.changes(db_) == 0) return Status::NotFound;
    Wrote(table);
    return Status::Ok;
  }

  Status DeletePrefix(std::string_view table, std::string_view key, std::string_view prefix,
                      int64_t* count) override {
    EndReads();
    if (count) *count = 0;
    if (TransactionLost()) return Status::Error;
    if (!IsIdentifier(table) || !IsIdentifier(key))
      return Fail(Status::Invalid, "bad table or key name");
    if (prefix.empty()) return Status::Ok;
    const std::string up = UpperBound(prefix);
    std::string sql = "DELETE FROM " + Quoted(table) + " WHERE " + Quoted(key) + " >= ?1";
    if (!up.empty()) sql += " AND " + Quoted(key) + " < ?2";
    sqlite3_stmt* st = PrepareFor(table, sql);
    if (!st) return MissingOrError(table);
    Statement s(st);
    s.Blob(1, prefix);
    if (!up.empty()) s.Blob(2, up);
    if (s.Step() != SQLITE_DONE) return Fail(Status::Error, sq.errmsg(db_));
    if (count) *count = sq.changes(db_);
    if (sq.changes(db_) > 0) Wrote(table);
    return Status::Ok;
  }

  Status Lock(std::string_view table, int64_t id) override { return TakeLock(table, id, false); }
  Status LockWaiting(std::string_view table, int64_t id) override {
    return TakeLock(table, id, true);
  }

  Status TakeLock(std::string_view table, int64_t id, bool wait) {
    if (lockFd_ < 0) return Fail(Status::Error, "no lock file");
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = LockOffset(table, id);
    fl.l_len = 1;
    while (fcntl(lockFd_, wait ? F_OFD_SETLKW : F_OFD_SETLK, &fl) != 0) {
      if (wait && errno == EINTR) continue;
      if (!wait && (errno == EAGAIN || errno == EACCES)) return Status::Locked;
      return Fail(Status::Error, std::strerror(errno));
    }
    return Status::Ok;
  }

  void Unlock(std::string_view table, int64_t id) override {
    if (lockFd_ < 0) return;
    struct flock fl {};
    fl.l_type = F_UNLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = LockOffset(table, id);
    fl.l_len = 1;
    fcntl(lockFd_, F_OFD_SETLK, &fl);
  }

  void SetBusyWait(bool wait) override { sq.busy_timeout(db_, wait ? kBusyWaitMs : 0); }

  bool LockedElsewhere(std::string_view table, int64_t id) override {
    if (lockFd_ < 0) return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    fl.l_start = LockOffset(table, id);
    fl.l_len = 1;
    if (fcntl(lockFd_, F_OFD_GETLK, &fl) != 0) return false;
    return fl.l_type != F_UNLCK;
  }

  Status Begin() override {
    if (inTx_) return Fail(Status::Error, "transaction already open");
    if (!Exec("BEGIN IMMEDIATE"))
      return (sq.errcode(db_) & 0xff) == SQLITE_BUSY ? Status::Locked : Status::Error;
    inTx_ = true;
    ++snapshot_;
    txToSync_ = false;
    return Status::Ok;
  }

  Status Commit() override {
    if (!inTx_) return Fail(Status::Error, "no transaction open");
    if (!Exec("COMMIT")) {
      Rollback();
      return Status::Error;
    }
    inTx_ = false;
    if (txToSync_ && !SyncLog()) return Fail(Status::Error, "the log did not reach the disk");
    return Status::Ok;
  }

  void SetUnsynced(std::string_view table) override { unsynced_.insert(std::string(table)); }

  void Rollback() override {
    EndReads();
    if (!inTx_) return;
    sq.exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTx_ = false;
    tables_.clear();  // tables made in the transaction are gone
    ++tablesSeen_;
  }

  Status SetPoint() override {
    if (!inTx_) return Fail(Status::Error, "no transaction open");
    return Exec("SAVEPOINT velmora_point") ? Status::Ok : Status::Error;
  }

  Status RollbackToPoint() override {
    if (!inTx_) return Fail(Status::Error, "no transaction open");
    const bool annule = Exec("ROLLBACK TO velmora_point");
    // Tables made since the point are gone with it.
    tables_.clear();
    ++tablesSeen_;
    if (!annule || !Exec("RELEASE velmora_point")) return Status::Error;
    return Status::Ok;
  }

  Status ReleasePoint() override {
    if (!inTx_) return Fail(Status::Error, "no transaction open");
    return Exec("RELEASE velmora_point") ? Status::Ok : Status::Error;
  }

 private:
  // A table's insert or update, its text made and checked once per table and
  // key columns.
  // SQLite undoes a transaction on its own after some failures (a full
  // disk, an I/O error): the writes of the group that follow would each be
  // committed alone. They fail instead, with the failure that ended it.
  bool TransactionLost() const { return inTx_ && sq.get_autocommit(db_) != 0; }

  Status WriteStatement(const TableSpec& spec, bool update, sqlite3_stmt** out) {
    if (TransactionLost()) return Status::Error;
    WriteStatements& w = writes_[spec.name];
    sqlite3_stmt*& made = update ? w.update : w.insert;
    if (w.keys != spec.keys) {
      w.keys.clear();
      w.insert = w.update = nullptr;
    }
    if (!made) {
      if (!IsIdentifier(spec.name)) return Fail(Status::Invalid, update ? "bad update" : "bad insert");
      for (const auto& k : spec.keys)
        if (!IsIdentifier(k)) return Fail(Status::Invalid, "bad key column name");
      std::string sql;
      if (update) {
        sql = "UPDATE " + Quoted(spec.name) + " SET rec = ?1, tail = ?2";
        for (size_t i = 0; i < spec.keys.size(); ++i)
          sql += ", " + Quoted(spec.keys[i]) + " = ?" + std::to_string(i + 3);
        sql += " WHERE id = ?" + std::to_string(spec.keys.size() + 3);
      } else {
        sql = "INSERT INTO " + Quoted(spec.name) + " (rec, tail";
        std::string vals = "?1, ?2";
        for (size_t i = 0; i < spec.keys.size(); ++i) {
          sql += ", " + Quoted(spec.keys[i]);
          vals += ", ?" + std::to_string(i + 3);
        }
        sql += ") VALUES (" + vals + ")";
      }
      sqlite3_stmt* st = PrepareFor(spec.name, sql);
      if (!st) return MissingOrError(spec.name);
      w.keys = spec.keys;
      made = st;
    } else if (!HasTable(spec.name)) {
      error_ = "no table " + spec.name;
      return Status::NoTable;
    }
    *out = made;
    return Status::Ok;
  }

  // Every read of an operation sees one snapshot: a read transaction begun at
  // the first read and ended by EndReads (before any write), or at a read
  // when it is older than kReadSnapshotAge.
  void BeginReads() {
    if (readStart_ && ReadingSince() > kReadSnapshotAge) EndReads();
    if (!readStart_) readStart_ = Now();
    if (readTx_ || inTx_ || !sq.get_autocommit(db_)) return;
    sqlite3_stmt* st = Prepare("BEGIN");
    if (!st) return;
    readTx_ = sq.step(st) == SQLITE_DONE;
    sq.reset(st);
    if (readTx_) ++snapshot_;
  }

  template <typename Bind>
  Status ReadOne(std::string_view table, std::string_view key, const std::string& sql,
                 Bind bind, Row* out) {
    if (!IsIdentifier(table) || !IsIdentifier(key))
      return Fail(Status::Invalid, "bad table or key name");
    sqlite3_stmt* st = PrepareFor(table, sql);
    if (!st) return MissingOrError(table);
    BeginReads();
    Statement s(st);
    bind(s);
    const int rc = s.Step();
    if (rc == SQLITE_DONE) return Status::NotFound;
    if (rc != SQLITE_ROW) return Fail(Status::Error, sq.errmsg(db_));
    if (out) ColumnsOfRow(st, out);
    return Status::Ok;
  }

  // Whether a row answers the search, without a walk starting there.
  Status Exists(std::string_view table, std::string_view key, std::string_view value,
                Seek mode) {
    std::string up;
    if (mode == Seek::Prefix) up = UpperBound(value);
    const bool bounded = mode == Seek::Prefix && !up.empty();
    const std::string& sql = Sql(bounded ? 'P' : 'A', table, key, [&] {
      std::string q = Select(table, key) + " WHERE " + Quoted(key) + " >= ?1";
      if (bounded) q += " AND " + Quoted(key) + " < ?2";
      return q + " ORDER BY " + Quoted(key) + ", id LIMIT 1";
    });
    return ReadOne(table, key, sql, [&](Statement& s) {
      s.Blob(1, value);
      if (bounded) s.Blob(2, up);
    }, nullptr);
  }

  struct Cursor {
    std::string table, key;
    Direction dir = Direction::Next;
    sqlite3_stmt* st = nullptr;  // running, on the row of mark
    uint64_t mark = 0;
    std::vector<char> bound;  // the value bound to its statement
    uint64_t tableSeen = 0;   // tablesSeen_ when its table was last found
    // The searches' text, and the statement last opened with its text: a
    // search or a look-up repeated on the same key finds both at once.
    const std::string* recherche = nullptr;
    const std::string* texteOuvert = nullptr;
    sqlite3_stmt* ouvert = nullptr;
  };

  // The cursor of that table, key and direction, made when missing; null for
  // a name that is not a plain identifier (a cursor's names were checked
  // when it was made).
  Cursor* CursorOf(std::string_view table, std::string_view key, Direction dir) {
    auto same = [&](const Cursor& c) {
      return c.dir == dir && SameName(c.table, table) && SameName(c.key, key);
    };
    if (last_ < cursors_.size() && same(cursors_[last_])) return &cursors_[last_];
    for (Cursor& c : cursors_)
      if (same(c)) return &c;
    if (!IsIdentifier(table) || !IsIdentifier(key)) return nullptr;
    if (cursors_.size() >= kMaxCursors) {
      Release(cursors_.front());
      cursors_.erase(cursors_.begin());
    }
    Cursor& c = cursors_.emplace_back();
    c.table.assign(table);
    c.key.assign(key);
    c.dir = dir;
    return &c;
  }

  // The cursor's value goes in its own room, bound without a copy by the
  // library: the room lives as long as the cursor, moves of it included.
  static void BindKey(Cursor& c, std::string_view v) {
    if (v.empty()) {
      sq.bind_zeroblob(c.st, 1, 0);
      return;
    }
    c.bound.assign(v.begin(), v.end());
    sq.bind_blob(c.st, 1, c.bound.data(), static_cast<int>(v.size()), SQLITE_STATIC);
  }

  // The value bound stays with the statement until the next opening binds
  // another: it is the cursor's own (BindKey).
  void Release(Cursor& c) {
    c.mark = 0;
    if (!c.st) return;
    sq.reset(c.st);
    c.st = nullptr;
  }

  // Starts the cursor on a statement of its own (never one of the cache that
  // single reads share) and reads its first row, which must begin with prefix
  // when there is one.
  template <typename Bind>
  Status Open(Cursor& c, const std::string& sql, Bind bind, Row* out,
              const std::string_view* prefix = nullptr) {
    Release(c);
    // A table once seen stays until a rollback may have undone it.
    if (c.tableSeen != tablesSeen_) {
      if (!HasTable(c.table)) {
        error_ = "no table " + c.table;
        return Status::NoTable;
      }
      c.tableSeen = tablesSeen_;
    }
    if (c.texteOuvert != &sql) {
      auto it = walkCache_.find(sql);
      if (it == walkCache_.end()) {
        sqlite3_stmt* st = nullptr;
        if (sq.prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
            SQLITE_OK) {
          sq.finalize(st);
          return Fail(Status::Error, sq.errmsg(db_));
        }
        it = walkCache_.emplace(sql, st).first;
      }
      c.texteOuvert = &sql;
      c.ouvert = it->second;
    }
    BeginReads();
    c.st = c.ouvert;
    bind(c);
    return Advance(c, out, prefix);
  }

  Status Advance(Cursor& c, Row* out, const std::string_view* prefix = nullptr) {
    const int rc = sq.step(c.st);
    if (rc == SQLITE_ROW && (!prefix || KeyBegins(c.st, *prefix))) {
      ColumnsOfRow(c.st, out);
      c.mark = out->mark = ++marks_;
      last_ = static_cast<size_t>(&c - cursors_.data());
      return Status::Ok;
    }
    return Stopped(c, rc == SQLITE_ROW ? SQLITE_DONE : rc);
  }

  // The walk's end, or its failure: the cursor stops.
  [[gnu::noinline]] Status Stopped(Cursor& c, int rc) {
    const std::string why = rc == SQLITE_DONE ? std::string() : sq.errmsg(db_);
    Release(c);
    if (rc == SQLITE_DONE) return Status::NotFound;
    return Fail(Status::Error, why);
  }

  // Asked at every read: the coarse clock costs no system call and its few
  // milliseconds of grain are nothing against the snapshot's second.
  static int64_t Now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000 + t.tv_nsec / 1000000 + 1;
  }

  std::chrono::milliseconds ReadingSince() const {
    return std::chrono::milliseconds(readStart_ ? Now() - readStart_ : 0);
  }

  // The text of a statement by kind, table and key, made once.
  template <typename Make>
  const std::string& Sql(char kind, std::string_view table, std::string_view key, Make make) {
    sqlKey_.assign(1, kind);
    sqlKey_.append(table);
    sqlKey_ += '.';
    sqlKey_.append(key);
    auto it = sql_.find(sqlKey_);
    if (it == sql_.end()) it = sql_.emplace(sqlKey_, make()).first;
    return it->second;
  }

  static std::string Select(std::string_view table, std::string_view key) {
    return "SELECT id, rec, tail, " + Quoted(key) + " FROM " + Quoted(table);
  }

  static std::string Upper(const char* s) {
    std::string u = s ? s : "";
    for (char& c : u)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return u;
  }

  static bool EqualsNoCase(std::string_view a, std::string_view b) {
    return Upper(std::string(a).c_str()) == Upper(std::string(b).c_str());
  }

  sqlite3_stmt* Prepare(const std::string& sql) {
    auto it = cache_.find(sql);
    if (it != cache_.end()) return it->second;
    sqlite3_stmt* st = nullptr;
    if (sq.prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) != SQLITE_OK) {
      error_ = sq.errmsg(db_);
      sq.finalize(st);
      return nullptr;
    }
    cache_.emplace(sql, st);
    return st;
  }

  // Prepares a statement on a table, which must exist: a missing table is a
  // NoTable answer, not an error of the statement.
  sqlite3_stmt* PrepareFor(std::string_view table, const std::string& sql) {
    if (!HasTable(table)) {
      error_ = "no table " + std::string(table);
      return nullptr;
    }
    return Prepare(sql);
  }

  // Commits do not wait for the disk (synchronous=NORMAL); one that holds a
  // write to a synced table waits for the log, which is what FULL would do.
  // Earlier unsynced commits reach the disk with it, in order.
  void Wrote(std::string_view table) {
    if (unsynced_.count(table)) return;
    if (inTx_)
      txToSync_ = true;
    else
      SyncLog();
  }

  bool SyncLog() {
    sqlite3_file* log = nullptr;
    if (sq.file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
        !log->pMethods)
      return true;  // no log open: nothing was written to it
    return log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) == SQLITE_OK;
  }

  // -1 when it cannot be read, so that nothing kept is trusted.
  int64_t DataVersion() { return PragmaValue("PRAGMA data_version"); }
  // Moves with every table, column or index made through this connection.
  int64_t SchemaVersion() { return PragmaValue("PRAGMA schema_version"); }
  int64_t PragmaValue(const char* pragma) {
    sqlite3_stmt* st = Prepare(pragma);
    if (!st) return -1;
    Statement s(st);
    return s.Step() == SQLITE_ROW ? sq.column_int64(st, 0) : -1;
  }

  Status MissingOrError(std::string_view table) {
    if (!HasTable(table)) return Status::NoTable;
    return Status::Error;
  }

  bool Exec(const std::string& sql) {
    EndReads();
    char* msg = nullptr;
    if (sq.exec(db_, sql.c_str(), nullptr, nullptr, &msg) != SQLITE_OK) {
      error_ = msg ? msg : sq.errmsg(db_);
      sq.free(msg);
      return false;
    }
    return true;
  }

  Status Fail(Status s, const std::string& why) {
    error_ = why;
    failure_ = s == Status::Error ? FailureOf(sq.errcode(db_), db_) : Failure::Other;
    return s;
  }

  std::string folder_;
  sqlite3* db_;
  int lockFd_;
  bool inTx_ = false;
  std::string error_;
  Failure failure_ = Failure::None;
  std::unordered_map<std::string, sqlite3_stmt*> cache_;
  std::unordered_map<std::string, std::string> sql_;
  std::string sqlKey_;

  static constexpr size_t kMaxCursors = 16;
  // Each database numbers its walks' rows in a range of its own, so that a
  // position read from one never matches a cursor of another.
  uint64_t marks_ = gDatabases.fetch_add(1, std::memory_order_relaxed) << 40;
  size_t last_ = 0;  // the cursor that read last, tried first
  std::vector<Cursor> cursors_;
  std::unordered_map<std::string, sqlite3_stmt*> walkCache_;
  int64_t readStart_ = 0;  // when the reads' snapshot began (0: none)
  bool readTx_ = false;    // the snapshot is a read transaction of ours
  struct WriteStatements {
    std::vector<std::string> keys;
    sqlite3_stmt* insert = nullptr;
    sqlite3_stmt* update = nullptr;
  };
  std::unordered_map<std::string, WriteStatements> writes_;
  std::set<std::string> tables_;
  uint64_t tablesSeen_ = 1;  // moves when tables_ may have lost a table
  std::set<std::string> missing_;
  int64_t missingVersion_ = -1;
  // Numbers our snapshots (read or write transactions) from 1; the one in
  // which the data version behind missing_ was last asked, 0 for none.
  uint64_t snapshot_ = 0;
  uint64_t missingSnapshot_ = 0;
  std::set<std::string, std::less<>> unsynced_;
  bool txToSync_ = false;  // the open transaction wrote a synced table
};

}  // namespace

namespace {

// Whoever may write the database must be able to take its record locks: the
// lock file carries the database's rights.
int OpenLockFile(const std::string& databasePath, const std::string& lockPath) {
  struct stat db;
  const mode_t mode = stat(databasePath.c_str(), &db) == 0 ? (db.st_mode & 0666) : 0600;
  const int fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, mode);
  struct stat lock;
  if (fd >= 0 && fstat(fd, &lock) == 0 && (lock.st_mode & 0666) != mode &&
      lock.st_uid == geteuid())
    fchmod(fd, mode);
  return fd;
}

// SQLite's own check of every page's structure (not of the indexes against
// their tables, which would read the whole database again): SQLITE_OK with
// *damage empty when the database is sound, with what is wrong otherwise.
int QuickCheck(sqlite3* db, std::string* damage) {
  sqlite3_stmt* st = nullptr;
  int rc = sq.prepare_v2(db, "PRAGMA quick_check(1)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sq.step(st);
  if (rc == SQLITE_ROW) {
    const auto* text = reinterpret_cast<const char*>(sq.column_text(st, 0));
    if (text == nullptr || std::string_view(text) != "ok")
      *damage = text ? text : "damaged database";
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sq.finalize(st);
  return rc;
}

}  // namespace

std::unique_ptr<Database> OpenDatabase(const std::string& folder, std::string* error,
                                       Failure* failure) {
  if (failure) *failure = Failure::CannotOpen;
  struct stat sb {};
  if (stat(folder.c_str(), &sb) != 0 || !S_ISDIR(sb.st_mode)) {
    if (error) *error = "no folder " + folder;
    return nullptr;
  }
  std::string base = folder;
  if (base.empty() || base.back() != '/') base += '/';
  // A folder path built from an empty data folder comes out as the root.
  if (base.find_first_not_of('/') == std::string::npos) {
    if (error) *error = "no data folder";
    return nullptr;
  }
  if (std::string why; !LoadSqlite(&why)) {
    if (error) *error = why;
    if (failure) *failure = Failure::Other;
    return nullptr;
  }
  sqlite3* db = nullptr;
  const std::string path = base + kDatabaseFileName;
  // The database holds clients' data and password hashes: made here, readable
  // by its owner and the installation's group only (SQLite gives its -wal and
  // -shm files the same rights).
  const int made = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0660);
  if (made >= 0) close(made);
  // A database this open did not make is checked before anything is written
  // into it: SQLite takes an empty file for an empty database and writes
  // into damaged pages until a later read stumbles on them.
  if (made < 0) {
    struct stat file {};
    if (stat(path.c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_size == 0) {
      if (error) *error = path + " is an empty file, not a database";
      if (failure) *failure = Failure::Corrupt;
      return nullptr;
    }
  }
  const int rc = sq.open_v2(
      path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    if (error) *error = db ? sq.errmsg(db) : "cannot open " + path;
    if (failure) *failure = FailureOf(rc, db);
    sq.close_v2(db);
    return nullptr;
  }
  // WAL: readers never wait for a writer. A committed write survives a crash
  // of the process, and of the machine unless its table is unsynced: the
  // commits sync the log themselves (see Wrote).
  // The page cache may grow to 64 MiB: with SQLite's 2 MiB the pages a review
  // walks again and again stop fitting once a dossier holds a few hundred
  // records, and each was read from the file again, a system call a page.
  const char* setup =
      "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=OFF;"
      " PRAGMA cache_size=-65536;";
  sq.busy_timeout(db, kBusyWaitMs);
  if (made < 0) {
    std::string damage;
    const int checked = QuickCheck(db, &damage);
    if (checked != SQLITE_OK || !damage.empty()) {
      if (error) *error = damage.empty() ? std::string(sq.errmsg(db)) : damage;
      if (failure) *failure = checked == SQLITE_OK ? Failure::Corrupt : FailureOf(checked, db);
      sq.close_v2(db);
      return nullptr;
    }
  }
  char* msg = nullptr;
  if (sq.exec(db, setup, nullptr, nullptr, &msg) != SQLITE_OK) {
    if (error) *error = msg ? msg : "cannot set up " + path;
    if (failure) *failure = FailureOf(sq.errcode(db), db);
    sq.free(msg);
    sq.close_v2(db);
    return nullptr;
  }
  // Tests and trials fill the store's disk without filling a real one: the
  // database may not grow past the pages it has.
  if (const char* faute = std::getenv("VELMORA_STORE_FAULT");
      faute != nullptr && std::string_view(faute) == "full")
    sq.exec(db, "PRAGMA max_page_count=1;", nullptr, nullptr, nullptr);
  const int fd = OpenLockFile(path, base + "velmora.lck");
  if (failure) *failure = Failure::None;
  return std::make_unique<SqliteDatabase>(folder, db, fd);
}

}  // namespace velmora::hf
