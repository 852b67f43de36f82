// One session's SQLite connection to one engine file.
//
// Layout of a file (see file_create.cpp): table meta (one row: format, record and key
// definitions, counters), table records (pos = rowid, ver, data) and one table key_<k> per key
// (k = the key's encoding, pos). Positions are handed out from meta.next_position, so they are
// never reused, never 0 and stay below 2^31. meta.record_count is changed in the same SQLite
// transaction as the records it counts.
//
// Write units. Every write operation runs as BeginOperation() ... EndOperation(ok): a savepoint
// inside an SQLite write transaction, so a failed operation leaves no trace. Outside a user
// transaction the SQLite transaction is a bundle of such operations: it commits (synchronously)
// after kBundleMaxOps operations, when it is kBundleMaxAge old (checked at every call and by the
// engine's flusher), before another connection of this process touches the file, and at close.
// Inside a user transaction (JoinTransaction) the SQLite transaction lasts until the session's
// End or Abort (transaction.cpp), and every change is also kept as redo entries.
// States: Idle --BeginOperation--> InBundle --CommitBundle--> Idle;
//         Idle --JoinTransaction--> Joined --BeginOperation--> InUser --CommitUser/RollbackUser-->
//         Idle; InBundle --commit fails--> Failed --RecommitLostBundle--> Idle.
// Full disk (or any failed bundle commit): the bundle's writes have answered 0 already, so the
// connection keeps their redo entries (LoseBundle). While it is Failed every call on the file
// answers the failure's status (18 on a full disk) after trying once more to commit the kept
// entries (CheckFailedBundle); once they commit, calls go on as before. When another writer
// changed the file in between, the kept entries can never be applied and the status stays until
// the connection closes. Close answers it. So a write that answered 0 is either kept or its loss
// is answered by every later call of the file and by its Close.
//
// Statements are prepared once per connection and reset when the Statement guard that uses them
// ends, so no call leaves a read transaction open.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/key_codec.h"

namespace brennic::engine {

struct FileMeta {
  uint32_t recordLength = 0;
  uint16_t pageSize = 0;
  uint8_t fileVersion = 0;
  uint16_t fileFlags = 0;
  KeySchema schema;
  bool hasOwner = false;  // the owner name itself is kept only as a salted hash
  int ownerMode = 0;
  bool variableLength() const;
  uint32_t maxRecordLength() const;
};

struct FileIdentity {
  uint64_t device = 0;
  uint64_t inode = 0;
  auto operator<=>(const FileIdentity&) const = default;
};

enum class Sql {
  kBegin,
  kCommit,
  kRollback,
  kSavepoint,
  kRelease,
  kRollbackTo,
  kRecordCount,
  kAllocatePosition,
  kCountDown,
  kTouch,
  kCounters,
  kSetLastTransaction,
  kInsertRecord,
  kUpdateRecord,
  kDeleteRecord,
  kReadRecord,
  kOwner,
  kSetOwner,
  kSetKeys,
  kAllRecords,
  // Per key from here on.
  kKeyInsert,
  kKeyDelete,
  kKeyEqual,
  kKeyGreaterOrEqual,
  kKeyGreater,
  kKeyLessOrEqual,
  kKeyLess,
  kKeyNext,
  kKeyPrevious,
  kKeyHighest,
  kKeyLowest,
  kKeyScanAfter,   // every entry after (?1, ?2) in key order
  kKeyScanFrom,    // the same, with the entry (?1, ?2) itself
  kKeyScanBefore,  // every entry before (?1, ?2), backwards
  kKeyScanTo,      // the same, with the entry (?1, ?2) itself
  kKeyAtOffset,    // the entry at offset ?1 in key order
  kKeyCountBelow,  // the number of entries below ?1
  kCount
};

class FileConnection;

// A prepared statement for the length of one use: reset and unbound when it ends.
class Statement {
 public:
  Statement(FileConnection& file, Sql kind, int key = 0);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int i, int64_t v);
  void Bind(int i, const void* data, size_t size);
  // true on a row, false when done; a failure throws its status.
  bool Step();
  void Run();  // steps to completion
  int64_t Int(int column) const;
  const uint8_t* Blob(int column) const;
  size_t Size(int column) const;

 private:
  FileConnection& file_;
  sqlite3_stmt* stmt_;
};

class FileConnection {
 public:
  // Opens an existing engine file; throws EngineError (30 when the file is not one of ours).
  FileConnection(const std::string& nativePath, FileIdentity identity);
  ~FileConnection();
  FileConnection(const FileConnection&) = delete;
  FileConnection& operator=(const FileConnection&) = delete;

  const FileMeta& meta() const { return meta_; }
  const FileIdentity& identity() const { return identity_; }
  const std::string& path() const { return path_; }
  bool readOnlyFile() const { return readOnlyFile_; }
  sqlite3* db() { return db_; }

  uint32_t RecordCount();
  // Reads the definitions again after this connection or another changed them (owner, keys);
  // prepared statements of the keys are dropped.
  void ReloadMeta();

  void BeginOperation();
  void EndOperation(bool ok, int16_t failure = 0);
  bool HasBundle() const { return inTransaction_; }
  bool BundleExpired() const;
  void CommitBundle();  // commits an open bundle; keeps it open on SQLITE_BUSY
  // Before any call on the file: throws the status of a failed bundle commit whose writes are not
  // committed yet (trying once more to commit them first).
  void CheckFailedBundle();
  // Before the connection closes: commits its bundle, waiting out other processes' readers a few
  // times; 0, or the status of bundled work that is lost (which the close then answers).
  int16_t FinalCommit();

  // User transactions. noWait: a lock held by another process answers at once.
  void JoinTransaction(bool noWait);
  bool InUserTransaction() const { return userTransaction_; }
  bool HasWriteTransaction() const { return inTransaction_; }
  void CommitUser();    // throws EngineError; the transaction is over either way
  void RollbackUser();  // never throws
  // The redo entries of the open user transaction or bundle, or nullptr outside one.
  std::string* Redo() { return inTransaction_ ? &redo_ : nullptr; }
  // false when SQLite gave up the write transaction on its own (a full disk mid-statement).
  bool TransactionIntact() const;
  int64_t changeCountBefore() const { return changeCountBefore_; }
  void SetLastTransaction(int64_t id);
  // A position handed out inside the user transaction.
  void NotePosition(int64_t position) {
    if (userTransaction_ && position > highestPosition_) highestPosition_ = position;
  }
  // record_count, next_position and change_count as this connection sees them.
  void ReadCounters(int64_t& records, int64_t& next, int64_t& changes);

  int handles = 0;  // handles of the owning session using this connection

  sqlite3_stmt* Prepared(Sql kind, int key);
  [[noreturn]] void FailSqlite(int rc);

 private:
  void Exec(Sql kind);
  void LoadMeta();
  void ClearStaleJournal();
  void LoseBundle(int16_t status);
  bool RecommitLostBundle();

  sqlite3* db_ = nullptr;
  std::string path_;
  FileIdentity identity_;
  FileMeta meta_;
  bool readOnlyFile_ = false;
  std::vector<sqlite3_stmt*> statements_;
  bool inTransaction_ = false;
  int bundleOps_ = 0;
  std::chrono::steady_clock::time_point bundleStart_;
  int16_t stickyStatus_ = 0;   // of a failed bundle commit, until it is mended or closed
  bool lostBundleKept_ = false;  // redo_ holds the failed bundle's writes
  bool userTransaction_ = false;
  bool noWait_ = false;
  std::string redo_;
  size_t operationRedoStart_ = 0;
  int64_t changeCountBefore_ = 0;
  int64_t highestPosition_ = 0;
};

// Operations bundled into one SQLite transaction outside user transactions; see above.
constexpr int kBundleMaxOps = 10000;
constexpr std::chrono::milliseconds kBundleMaxAge{250};
// How long a statement waits for another process's SQLite lock before the call answers 85.
constexpr int kBusyTimeoutMs = 1000;
// Marks of an engine file. PERSISTENT.
constexpr const char* kFileMagic = "BRENNIC-ENGINE";
constexpr int kFileFormat = 1;
constexpr int kApplicationId = 0x42524E43;  // "BRNC"

}  // namespace brennic::engine
