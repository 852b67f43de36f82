#include "engine/file_connection.h"

#include <unistd.h>

#include <cstring>
#include <string>

#include "engine/definition_check.h"
#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_schema.h"
#include "engine/redo_spill.h"

namespace brennic::engine {
namespace {

// The engine's mutex serialises every use of a connection, so SQLite's own mutexes are not needed.
constexpr int kOpenFlags = SQLITE_OPEN_NOMUTEX;

// Pages are read into the connection's cache, never mapped: a mapped page stays resident while the
// connection lives, so a copy of a large table grew the process by the table's size. The cache's
// bound keeps a copy's memory the same whatever the size of its tables.
const std::string kConnectionPragmas = "PRAGMA synchronous = FULL; PRAGMA cache_size = -" +
                                       std::to_string(kPageCacheKiB) + "; PRAGMA mmap_size = 0";

constexpr int kFirstKeySql = static_cast<int>(Sql::kKeyInsert);
constexpr int kPerKeySql = static_cast<int>(Sql::kCount) - kFirstKeySql;

// A scan's condition on the entry (?1, ?2) and its order, forward or backward: a unique key's
// entries by their encoding alone.
std::string ScanWhere(const char* comparison, bool forward, bool duplicates) {
  const std::string order = forward ? "" : " DESC";
  if (!duplicates) return std::string("x.k ") + comparison + " ?1 ORDER BY x.k" + order;
  return std::string("(x.k, x.pos) ") + comparison + " (?1, ?2) ORDER BY x.k" + order + ", x.pos" +
         order;
}

// A key table's order: a unique key's encoding alone, duplicates by position (= insertion order).
std::string KeySql(Sql kind, int key, bool duplicates) {
  const std::string t = "key_" + std::to_string(key);
  const std::string sel =
      "SELECT x.k, x.pos, r.ver, r.data FROM " + t + " x JOIN records r ON r.pos = x.pos WHERE ";
  const std::string keysOnly = "SELECT x.k, x.pos FROM " + t + " x WHERE ";
  const std::string asc = duplicates ? " ORDER BY x.k, x.pos LIMIT 1" : " ORDER BY x.k LIMIT 1";
  const std::string desc =
      duplicates ? " ORDER BY x.k DESC, x.pos DESC LIMIT 1" : " ORDER BY x.k DESC LIMIT 1";
  switch (kind) {
    case Sql::kKeyInsert:
      return "INSERT INTO " + t + "(k, pos) VALUES (?1, ?2)";
    case Sql::kKeyDelete:
      return "DELETE FROM " + t + " WHERE k = ?1 AND pos = ?2";
    case Sql::kKeyEqual:
      return sel + "x.k = ?1" + asc;
    case Sql::kKeyGreaterOrEqual:
      return sel + "x.k >= ?1" + asc;
    case Sql::kKeyGreater:
      return sel + "x.k > ?1" + asc;
    case Sql::kKeyLessOrEqual:
      return sel + "x.k <= ?1" + desc;
    case Sql::kKeyLess:
      return sel + "x.k < ?1" + desc;
    case Sql::kKeyNext:
      return sel + (duplicates ? "(x.k, x.pos) > (?1, ?2)" : "x.k > ?1") + asc;
    case Sql::kKeyPrevious:
      return sel + (duplicates ? "(x.k, x.pos) < (?1, ?2)" : "x.k < ?1") + desc;
    case Sql::kKeyHighest:
      return "SELECT k FROM " + t + " ORDER BY k DESC LIMIT 1";
    case Sql::kKeyLowest:
      return "SELECT k FROM " + t + " ORDER BY k LIMIT 1";
    case Sql::kKeyScanAfter:
      return sel + ScanWhere(">", true, duplicates);
    case Sql::kKeyScanFrom:
      return sel + ScanWhere(">=", true, duplicates);
    case Sql::kKeyScanBefore:
      return sel + ScanWhere("<", false, duplicates);
    case Sql::kKeyScanTo:
      return sel + ScanWhere("<=", false, duplicates);
    case Sql::kKeyOnlyScanAfter:
      return keysOnly + ScanWhere(">", true, duplicates);
    case Sql::kKeyOnlyScanFrom:
      return keysOnly + ScanWhere(">=", true, duplicates);
    case Sql::kKeyOnlyScanBefore:
      return keysOnly + ScanWhere("<", false, duplicates);
    case Sql::kKeyOnlyScanTo:
      return keysOnly + ScanWhere("<=", false, duplicates);
    case Sql::kKeyAtOffset:
      return "SELECT x.k, x.pos, r.ver, r.data FROM " + t +
             " x JOIN records r ON r.pos = x.pos ORDER BY x.k, x.pos LIMIT 1 OFFSET ?1";
    case Sql::kKeyCountBelow:
      return "SELECT count(*) FROM " + t + " WHERE k < ?1";
    case Sql::kKeyPosition:
      return "SELECT pos FROM " + t + " WHERE k = ?1 LIMIT 1";
    default:
      return "";
  }
}

const char* FileSql(Sql kind) {
  switch (kind) {
    case Sql::kBegin:
      return "BEGIN IMMEDIATE";
    case Sql::kBeginRead:
      return "BEGIN";
    case Sql::kCommit:
      return "COMMIT";
    case Sql::kRollback:
      return "ROLLBACK";
    case Sql::kSavepoint:
      return "SAVEPOINT op";
    case Sql::kRelease:
      return "RELEASE op";
    case Sql::kRollbackTo:
      return "ROLLBACK TO op";
    case Sql::kPageCount:
      return "PRAGMA page_count";
    case Sql::kPageSize:
      return "PRAGMA page_size";
    case Sql::kNextPosition:
      return "SELECT next_position FROM meta WHERE id = 1";
    case Sql::kAddCounters:
      return "UPDATE meta SET record_count = record_count + ?1, change_count = change_count + ?2,"
             " next_position = max(next_position, ?3) WHERE id = 1";
    case Sql::kCounters:
      return "SELECT record_count, next_position, change_count FROM meta WHERE id = 1";
    case Sql::kSetLastTransaction:
      return "UPDATE meta SET last_transaction = ?1 WHERE id = 1";
    case Sql::kInsertRecord:
      return "INSERT INTO records(pos, ver, data) VALUES (?1, 1, ?2)";
    case Sql::kUpdateRecord:
      return "UPDATE records SET data = ?2, ver = ver + 1 WHERE pos = ?1 AND ver = ?3";
    case Sql::kDeleteRecord:
      return "DELETE FROM records WHERE pos = ?1 AND ver = ?2";
    case Sql::kReadRecord:
      return "SELECT ver, data FROM records WHERE pos = ?1";
    case Sql::kOwner:
      return "SELECT owner_hash, owner_salt, owner_mode FROM meta WHERE id = 1";
    case Sql::kSetOwner:
      return "UPDATE meta SET owner_hash = ?1, owner_salt = ?2, owner_mode = ?3,"
             " change_count = change_count + 1 WHERE id = 1";
    case Sql::kSetKeys:
      return "UPDATE meta SET key_count = ?1, segments = ?2, change_count = change_count + 1"
             " WHERE id = 1";
    case Sql::kAllRecords:
      return "SELECT pos, data FROM records ORDER BY pos";
    case Sql::kStepFirst:
      return "SELECT pos, ver, data FROM records ORDER BY pos LIMIT 1";
    case Sql::kStepNext:
      return "SELECT pos, ver, data FROM records WHERE pos > ?1 ORDER BY pos LIMIT 1";
    default:
      return "";
  }
}

// Prepared statements depend only on the number of keys and whether each allows duplicates.
bool SameStatements(const KeySchema& a, const KeySchema& b) {
  if (a.keys.size() != b.keys.size()) return false;
  for (size_t k = 0; k < a.keys.size(); ++k) {
    if (a.keys[k].duplicates != b.keys[k].duplicates) return false;
  }
  return true;
}

}  // namespace

bool FileMeta::variableLength() const { return (fileFlags & kFileVariableLength) != 0; }

uint32_t FileMeta::maxRecordLength() const {
  return variableLength() ? recordLength + kMaxVariableTail : recordLength;
}

// --- Statement ---

Statement::Statement(FileConnection& file, Sql kind, int key)
    : file_(file), stmt_(file.Prepared(kind, key)) {
  file.FlushHeld();
  if (kind >= Sql::kNextPosition) file.HoldRead();
}

Statement::~Statement() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

void Statement::Bind(int i, int64_t v) { sqlite3_bind_int64(stmt_, i, v); }

void Statement::Bind(int i, const void* data, size_t size) {
  sqlite3_bind_blob64(stmt_, i, size ? data : "", size, SQLITE_STATIC);
}

bool Statement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  file_.FailSqlite(rc);
}

void Statement::Run() {
  while (Step()) {
  }
}

int64_t Statement::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

const uint8_t* Statement::Blob(int column) const {
  return static_cast<const uint8_t*>(sqlite3_column_blob(stmt_, column));
}

size_t Statement::Size(int column) const {
  return static_cast<size_t>(sqlite3_column_bytes(stmt_, column));
}

// --- FileConnection ---

FileConnection::FileConnection(const std::string& nativePath, FileIdentity identity)
    : path_(nativePath), identity_(identity) {
  int rc = sqlite3_open_v2(nativePath.c_str(), &db_, SQLITE_OPEN_READWRITE | kOpenFlags, nullptr);
  // A file we may not write opens read-only; a device that fails to read is no such file, and
  // its error is answered (a read-only handle would answer 46 for it at the first write).
  if (rc != SQLITE_OK && (rc & 0xFF) != SQLITE_IOERR) {
    sqlite3_close(db_);
    db_ = nullptr;
    rc = sqlite3_open_v2(nativePath.c_str(), &db_, SQLITE_OPEN_READONLY | kOpenFlags, nullptr);
    readOnlyFile_ = true;
  }
  if (rc != SQLITE_OK) {
    sqlite3_close(db_);
    Fail(rc == SQLITE_CANTOPEN ? kStatusAccessDenied : StatusFromSqlite(rc));
  }
  sqlite3_extended_result_codes(db_, 1);
  GuardConnection(db_);
  // Opening waits out another process's commit for longer than a call does: on a loaded machine
  // its journal and file syncs can hold the file past kBusyTimeoutMs, and an open that answers 85
  // for that fails the caller's whole table.
  sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  statements_.assign(kFirstKeySql, nullptr);
  try {
    // Outside any transaction: SQLite refuses to change the safety level inside one, and the
    // pragmas after a refused one would not run either. They are the connection's first read of
    // the file: one that fails fails the open, or the connection would commit without its syncs.
    if (const int set = sqlite3_exec(db_, kConnectionPragmas.c_str(), nullptr, nullptr, nullptr);
        set != SQLITE_OK) {
      FailSqlite(set);
    }
    RegisterHeldTable();
    BeginUse(nullptr);
  } catch (...) {
    for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
    sqlite3_close(db_);
    throw;
  }
}

void FileConnection::BeginUse(const KeySchema* previous) {
  // One read from here to the first get on the file: the meta row, the checks of the
  // definition and the owner's take the lock once, and so does the get (held reads, above).
  RunPrepared(Sql::kBeginRead);
  LoadMeta();
  sqlite3_busy_timeout(db_, BusyTimeoutMs());
  ClearStaleJournal();
  if (!previous || !SameStatements(*previous, meta_.schema)) {
    for (size_t i = kFirstKeySql; i < statements_.size(); ++i) sqlite3_finalize(statements_[i]);
    for (Cursor& c : cursors_) sqlite3_finalize(c.stmt);
    cursors_.clear();
    statements_.resize(kFirstKeySql);
    statements_.resize(kFirstKeySql + kPerKeySql * meta_.schema.keys.size(), nullptr);
    FinalizeHeldInserts();
  } else {
    heldKeys_.assign(meta_.schema.keys.size(), {});
    highestKnown_ = false;
  }
  sqlitePageSize_ = 0;  // asked when a bundle's cover first needs it (SqlitePageSize)
  if (!sqlite3_get_autocommit(db_)) {
    readHeld_ = true;
    readStart_ = std::chrono::steady_clock::now();
  }
}

bool FileConnection::Park() {
  EndRead();
  if (handles > 0 || inTransaction_ || userTransaction_ || stickyStatus_ != 0 ||
      lostBundleKept_ || owedByLog_ || spill_ || HasHeld() || !sqlite3_get_autocommit(db_)) {
    return false;
  }
  if (reserve_) reserve_->Leave(this);
  reserve_.reset();
  redo_.clear();
  redo_.shrink_to_fit();
  // Nothing of the file's content outlives the close: the next use reads every page again.
  sqlite3_db_release_memory(db_);
  verdicts_.Clear();
  return true;
}

void FileConnection::Reuse() {
  const KeySchema previous = std::move(meta_.schema);
  meta_ = FileMeta{};
  sqlite3_busy_timeout(db_, kOpenBusyTimeoutMs);
  BeginUse(&previous);
}

FileConnection::~FileConnection() {
  EndRead();
  if (userTransaction_) RollbackUser();
  try {
    CommitBundle();
  } catch (...) {
  }
  if (inTransaction_) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  for (sqlite3_stmt* s : statements_) sqlite3_finalize(s);
  for (sqlite3_stmt* s : heldInserts_) sqlite3_finalize(s);
  for (Cursor& c : cursors_) sqlite3_finalize(c.stmt);
  sqlite3_close(db_);
  if (reserve_) reserve_->Leave(this);
}

// Any failure to read the meta row, or a definition that cannot hold, means the file is not one
// of ours (or is damaged), except a lock held by another process and a read the device failed.
void FileConnection::LoadMeta() {
  sqlite3_stmt* s = nullptr;
  int rc = sqlite3_prepare_v2(db_,
                              "SELECT magic, format, record_length, page_size, file_version,"
                              " file_flags, key_count, segments, owner_hash IS NOT NULL, owner_mode,"
                              " record_count, next_position, change_count, last_transaction"
                              " FROM meta WHERE id = 1",
                              -1, &s, nullptr);
  auto fail = [&](int code) {
    sqlite3_finalize(s);
    const int16_t status = StatusFromSqlite(code);
    if ((code & 0xFF) == SQLITE_IOERR) Fail(kStatusIoError);
    Fail(status == kStatusFileInUse ? status : kStatusNotAnEngineFile);
  };
  if (rc != SQLITE_OK) fail(rc);
  rc = sqlite3_step(s);
  if (rc != SQLITE_ROW) fail(rc == SQLITE_DONE ? SQLITE_NOTADB : rc);
  const auto* magic = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
  if (!magic || std::strcmp(magic, kFileMagic) != 0 || sqlite3_column_int(s, 1) != kFileFormat) {
    fail(SQLITE_NOTADB);
  }
  StoredDefinition stored;
  stored.recordLength = sqlite3_column_int64(s, 2);
  stored.pageSize = sqlite3_column_int64(s, 3);
  stored.keyCount = sqlite3_column_int64(s, 6);
  stored.recordCount = sqlite3_column_int64(s, 10);
  stored.nextPosition = sqlite3_column_int64(s, 11);
  bool holds = false;
  try {
    holds = DefinitionHolds(db_, stored);
  } catch (...) {
    // A read that failed inside the check: the statement must go, or the connection cannot close.
    sqlite3_finalize(s);
    throw;
  }
  if (!holds) fail(SQLITE_NOTADB);
  const auto recordLength = static_cast<uint32_t>(sqlite3_column_int64(s, 2));
  const int keyCount = sqlite3_column_int(s, 6);
  const auto* specs = static_cast<const uint8_t*>(sqlite3_column_blob(s, 7));
  const auto size = static_cast<size_t>(sqlite3_column_bytes(s, 7));
  KeySchema schema;
  if (!ParseStoredKeySchema(specs, size, keyCount, recordLength, schema)) fail(SQLITE_NOTADB);
  // A trigger, a view or an index of another's would run or change what the engine writes. Checked
  // before meta_ changes: a read that fails here leaves the connection as it was.
  std::vector<bool> duplicates;
  for (const KeyDef& k : schema.keys) duplicates.push_back(k.duplicates);
  std::string foreign;
  try {
    foreign = ForeignSchemaObject(db_, duplicates.size(), duplicates);
  } catch (...) {
    sqlite3_finalize(s);
    throw;
  }
  if (!foreign.empty()) {
    NoteForeignSchema(path_, foreign);
    fail(SQLITE_NOTADB);
  }
  meta_.recordLength = recordLength;
  meta_.hasOwner = sqlite3_column_int(s, 8) != 0;
  meta_.ownerMode = sqlite3_column_int(s, 9);
  meta_.pageSize = static_cast<uint16_t>(sqlite3_column_int(s, 3));
  meta_.fileVersion = static_cast<uint8_t>(sqlite3_column_int(s, 4));
  meta_.fileFlags = static_cast<uint16_t>(sqlite3_column_int(s, 5));
  meta_.schema = std::move(schema);
  sqlite3_finalize(s);
}

// A process killed inside a write transaction can leave a journal that SQLite does not need (its
// header never became valid). Once no other connection writes the file, reading has rolled back
// any journal that mattered, and what is left is removed so that no journal stays beside a file.
void FileConnection::ClearStaleJournal() {
  const std::string journal = path_ + "-journal";
  if (readOnlyFile_ || ::access(journal.c_str(), F_OK) != 0) return;
  if (!sqlite3_get_autocommit(db_)) RunPrepared(Sql::kCommit);  // the open's read ends here
  sqlite3_busy_timeout(db_, 0);
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    ::unlink(journal.c_str());
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  sqlite3_busy_timeout(db_, BusyTimeoutMs());
}

sqlite3_stmt* FileConnection::Prepared(Sql kind, int key) {
  int slot = static_cast<int>(kind);
  std::string sql;
  if (slot >= kFirstKeySql) {
    if (key < 0 || key >= static_cast<int>(meta_.schema.keys.size())) Fail(kStatusInvalidKeyNumber);
    slot += key * kPerKeySql;
    if (!statements_[slot]) sql = KeySql(kind, key, meta_.schema.keys[key].duplicates);
  } else if (!statements_[slot]) {
    sql = FileSql(kind);
  }
  if (!statements_[slot]) {
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT,
                                      &statements_[slot], nullptr);
    if (rc != SQLITE_OK) FailSqlite(rc);
  }
  return statements_[slot];
}

void FileConnection::FailSqlite(int rc) {
  if ((rc & 0xFF) == SQLITE_READONLY && readOnlyFile_) Fail(kStatusAccessDenied);
  Fail(StatusFromSqlite(rc));
}

void FileConnection::Exec(Sql kind) {
  Statement s(*this, kind);
  s.Run();
}

void FileConnection::ReloadMeta() {
  FlushHeld();
  FlushCounters();  // the definition checks read the counters
  for (size_t i = kFirstKeySql; i < statements_.size(); ++i) sqlite3_finalize(statements_[i]);
  for (Cursor& c : cursors_) sqlite3_finalize(c.stmt);
  cursors_.clear();
  verdicts_.Clear();
  statements_.resize(kFirstKeySql);
  meta_ = FileMeta{};
  LoadMeta();
  statements_.resize(kFirstKeySql + kPerKeySql * meta_.schema.keys.size(), nullptr);
  FinalizeHeldInserts();
}

// A run of reads begins and ends its read often (after every write, every other call): both
// statements are prepared once, never parsed again.
bool FileConnection::RunPrepared(Sql kind) {
  sqlite3_stmt* s = nullptr;
  try {
    s = Prepared(kind, 0);
  } catch (...) {
    return false;
  }
  const int rc = sqlite3_step(s);
  sqlite3_reset(s);
  return rc == SQLITE_DONE;
}

void FileConnection::HoldRead() {
  if (readHeld_ || inTransaction_ || !sqlite3_get_autocommit(db_)) return;
  if (!RunPrepared(Sql::kBeginRead)) return;
  readHeld_ = true;
  readStart_ = std::chrono::steady_clock::now();
}

void FileConnection::ResetCursors() {
  for (Cursor& c : cursors_) {
    if (c.owner) sqlite3_reset(c.stmt);
    c.owner = nullptr;
  }
}

sqlite3_stmt* FileConnection::NextInKey(int k, const void* owner, const std::string& key,
                                        uint32_t position) {
  if (cursors_.size() <= static_cast<size_t>(k)) cursors_.resize(k + 1);
  Cursor& c = cursors_[k];
  if (!c.stmt) {
    const std::string sql = KeySql(Sql::kKeyScanAfter, k, meta_.schema.keys[k].duplicates);
    const int rc = sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &c.stmt,
                                      nullptr);
    if (rc != SQLITE_OK) FailSqlite(rc);
  }
  if (c.owner != owner || c.position != position || c.key != key) {
    sqlite3_reset(c.stmt);
    c.owner = nullptr;
    sqlite3_bind_blob64(c.stmt, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_TRANSIENT);
    sqlite3_bind_int64(c.stmt, 2, position);
  }
  const int rc = sqlite3_step(c.stmt);
  if (rc != SQLITE_ROW) {
    sqlite3_reset(c.stmt);
    c.owner = nullptr;
    if (rc == SQLITE_DONE) return nullptr;
    FailSqlite(rc);
  }
  c.owner = owner;
  c.position = static_cast<uint32_t>(sqlite3_column_int64(c.stmt, 1));
  c.key.assign(static_cast<const char*>(sqlite3_column_blob(c.stmt, 0)),
               static_cast<size_t>(sqlite3_column_bytes(c.stmt, 0)));
  return c.stmt;
}

void FileConnection::EndRead() {
  ResetCursors();
  if (!readHeld_) return;
  readHeld_ = false;
  if (sqlite3_get_autocommit(db_)) return;
  if (!RunPrepared(Sql::kCommit) && !sqlite3_get_autocommit(db_)) RunPrepared(Sql::kRollback);
}

bool FileConnection::ReadExpired() const {
  return readHeld_ && std::chrono::steady_clock::now() - readStart_ >= kReadHoldMax;
}

uint32_t FileConnection::RecordCount() {
  FlushCounters();
  // The counters' statement, which writes need too: one statement less to make for a file that
  // is only read.
  Statement s(*this, Sql::kCounters);
  return s.Step() ? static_cast<uint32_t>(s.Int(0)) : 0;
}

}  // namespace brennic::engine
