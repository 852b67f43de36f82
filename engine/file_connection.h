// One session's SQLite connection to one engine file.
//
// Layout of a file (see file_create.cpp): table meta (one row: format, record and key
// definitions, counters), table records (pos = rowid, ver, data) and one table key_<k> per key
// (k = the key's encoding, pos). Positions are handed out from meta.next_position, so they are
// never reused, never 0 and stay below 2^31. meta.record_count is changed in the same SQLite
// transaction as the records it counts.
//
// Counters of a write transaction. Inside an SQLite write transaction the changes to
// record_count, change_count and next_position are kept in the connection (AllocatePosition,
// Counted) and written to meta once (FlushCounters) before the transaction commits and before
// anything reads the counters through this connection (RecordCount, ReadCounters), so meta
// never commits without the records it counts. A failed operation takes its own counter changes
// back with its savepoint.
//
// Write units. Every write operation runs as BeginOperation() ... EndOperation(ok): a savepoint
// inside an SQLite write transaction, so a failed operation leaves no trace. Outside a user
// transaction the SQLite transaction is a bundle of such operations: it commits (synchronously)
// after kBundleMaxOps operations, when it is kBundleMaxAge old (checked at every call and by the
// engine's flusher, Engine::SettleBundle), before another connection of this process touches the
// file, and at close.
// Streaming bundles: a bundle that reaches those limits while its connection is the only one of
// this process on the file and no other process has the file open (Engine::SettleBundle) goes
// on as a streaming bundle (StreamBundle) up to kStreamingBundleMaxOps or
// kStreamingBundleMaxAge. It commits as soon as another connection of this process touches the
// file (Engine::BeforeAccess) or, checked at least every kReadHoldMax, another process has
// opened it. Where the lock file cannot be had, no bundle streams.
// Unguarded operations: a single Insert in a bundle on a file with at most one unique key has no
// savepoint. Its unique key is written first: a duplicate there writes nothing. Neither has a
// Delete nor an Update that changes no unique key: every refusal (80, 10) comes before their
// first write. An Update that changes a unique key takes its savepoint before its first write
// (GuardOperation), as a duplicate may refuse it after one. Any failure after
// its first write ends the bundle (LoseBundle), and the bundle's earlier writes are committed
// again from their redo entries at once (RecommitLostBundle), so a failed operation still leaves
// no trace and a write that answered 0 is still kept or its loss answered.
// Inside a user transaction (JoinTransaction) the SQLite transaction lasts until the session's
// End or Abort (transaction.cpp), and every change is also kept as redo entries. Those go to the
// connection's spill file (redo_spill.h) at the start of an operation once the entries in memory
// reach BundleLimits::maxTransactionRedoBytes; a spill that fails fails that operation before it
// writes anything, so the transaction stays as it was. Commit and rollback remove the spill.
// States: Idle --BeginOperation--> InBundle --CommitBundle--> Idle;
//         Idle --JoinTransaction--> Joined --BeginOperation--> InUser --CommitUser/RollbackUser-->
//         Idle; InBundle --commit fails--> Failed --RecommitLostBundle--> Idle.
// Full disk. A bundle acknowledges writes before they are durable, so it may lose them to a
// crash (a crash keeps a prefix of them), never to an error the engine sees: every write that
// answered 0 is in the file after close and reopen, or its loss is answered. The room to commit
// them is kept beforehand: while the reserve of the file's file system (disk_reserve.h) is held,
// the bundle began covered (StartCover, at its first operation) and its need (MeasureNeed: pages
// added, journal written, held inserts not yet written) is measured again before it can outgrow
// the room the reserve leaves it (CheckCover), which commits it early when the room is short.
// When a write or commit of the bundle meets a full disk, LoseBundle releases the reserve, the
// other bundles of the file system commit into its room, and this one commits again from its
// redo entries (RecommitLostBundle) before the call answers; the write that failed answers 18
// itself and leaves nothing. While no reserve is held (released, or too little room to take one),
// every write outside a transaction commits before it answers (CommitUncovered): it answers 0
// only when kept, otherwise 18 and nothing of it is kept. Each new bundle tries to take the
// reserve again, so bundles come back once the disk has room. A failed commit that is not a full
// disk (EIO) is also committed again at once from the redo entries, so a passing fault loses
// nothing.
// Only when even that fails (a device that keeps failing, or another process that filled the
// freed room) are acknowledged writes outstanding: the connection keeps their redo entries
// (LoseBundle) and is Failed. Every call on the file then answers the failure's status after
// trying once more to commit them (CheckFailedBundle); once they commit, calls go on as before.
// When another writer changed the file in between, the kept entries can never be applied and the
// status stays until the connection closes. Close answers it.
//
// Held inserts. Inside a bundle or a user transaction an Insert whose every unique key is
// above the highest value its index holds (HoldInsert: keys arriving in order, as a copy reads
// them) writes nothing to SQLite yet: its record and key entries stay in the connection
// (heldRecords_, heldKeys_, pointing into their redo entries) and are written by FlushHeld, each
// table in one statement, the entries of a key with duplicates sorted first so that its B-tree
// takes them in order. A held insert has no savepoint: it writes nothing to SQLite, and a failure
// before its held entries are added takes back its redo entries. No duplicate can hide in them: a unique key's held values are all above
// what the index held and above each other. highest_ is read inside the bundle and kept only while
// every write since was an Insert: one that is not held raises it to its own unique values
// (RaiseHighest), so that inserts out of order do not read it again each time; any other write
// unit flushes and forgets it.
// An Insert on a file with one unique key whose value is not above that key's highest (keys out
// of order) is held in part (HoldRest): its unique key's entry is written at once, the only
// SQLite write of the operation, so that a duplicate is refused there as before and the index
// stays whole for every later check; its record and its other keys' entries are held. It is taken
// only while that key has no held entries (else the held ones are flushed first and it is written
// whole), so no held value can be met again there. Held
// entries are flushed before anything reads or writes the file through this connection (every
// Statement, BeginOperation of any other write) and before the bundle commits, so every read,
// of this connection or any other, sees every insert that answered 0. A flush that fails is an
// unguarded operation that failed after its first write: the bundle is lost and committed again
// from its redo entries, which hold the held inserts as they hold the rest. In a user transaction
// the flush runs under a savepoint of its own (its failure leaves the transaction as it was and
// the inserts still held, and the call that wanted the flush answers it), and it comes also before
// the redo entries in memory are spilled (the held entries point into them) and before End
// commits; Abort forgets them.
//
// Statements are prepared once per connection and reset when the Statement guard that uses them
// ends.
//
// Held reads. Outside a write transaction a read statement runs inside a read transaction
// (BEGIN DEFERRED: SQLite's SHARED lock) that stays open across calls, so a run of gets pays for
// the lock once. In rollback-journal mode no connection can commit while another one holds
// SHARED, so a held read never sees an older state than the committed one, and never anything
// uncommitted. It ends (EndRead):
// - before this connection begins a write transaction, commits, rolls back or closes;
// - before any other connection of this process writes the file or commits to it, and before
//   every call that is not a get on a handle (Engine::ReleaseReads, ReleaseAllReads), but for the
//   read a new connection begins before it reads its meta row: the open that made it keeps that
//   one for the first call on the file;
// - before a call waits for a record lock that another process holds (record_locks.cpp);
// - when it is kReadHoldMax old, at the end of a call or by the engine's flusher, so another
//   process's commit waits at most about that long (well inside its kBusyTimeoutMs).
// A held read never has a write inside it: every write path begins its own write transaction
// after EndRead.
//
// Live cursors. Inside a held read, Get Next along key k keeps its scan statement stepping from
// call to call (NextInKey) instead of seeking again, while the handle's currency is the entry
// the cursor returned last. Nothing can change the file under a held read, so the next row of
// the cursor is the row a new query would find. EndRead resets every cursor first.
#pragma once

#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/bundle_limits.h"
#include "engine/disk_reserve.h"
#include "engine/filter_verdicts.h"
#include "engine/key_codec.h"
#include "engine/redo_log.h"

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
  kBeginRead,
  kCommit,
  kRollback,
  kSavepoint,
  kRelease,
  kRollbackTo,
  kPageCount,
  kPageSize,
  kNextPosition,
  kAddCounters,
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
  kStepFirst,
  kStepNext,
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
  kKeyOnlyScanAfter,   // kKeyScanAfter to kKeyScanTo, the entries without their records
  kKeyOnlyScanFrom,
  kKeyOnlyScanBefore,
  kKeyOnlyScanTo,
  kKeyCountBelow,  // the number of entries below ?1
  kKeyPosition,    // the position of the entry ?1, the key alone
  kCount
};

class FileConnection;
class RedoSpill;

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
  sqlite3_stmt* raw() const { return stmt_; }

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

  // Kept for the next open of its file once its last use ended (parked_connections.h). Park ends
  // what is left of the use and frees the page cache; false when nothing may outlive the close
  // (a transaction, bundle, held insert, failed commit or owed log is left), and the connection
  // is to be closed. Reuse begins a new use exactly as the constructor does after it made the
  // SQLite connection, and throws what it throws.
  bool Park();
  void Reuse();
  // SQLite opened the file for reading only (it was not writable then).
  bool opensReadOnly() { return sqlite3_db_readonly(db_, "main") == 1; }

  const FileMeta& meta() const { return meta_; }
  const FileIdentity& identity() const { return identity_; }
  const std::string& path() const { return path_; }
  bool readOnlyFile() const { return readOnlyFile_; }
  sqlite3* db() { return db_; }

  uint32_t RecordCount();
  // Reads the definitions again after this connection or another changed them (owner, keys);
  // prepared statements of the keys are dropped.
  void ReloadMeta();

  // Begins a held read unless a read or write transaction is open (see above).
  void HoldRead();
  void EndRead();  // never throws
  bool HoldsRead() const { return readHeld_; }
  bool ReadExpired() const;
  // The entry after (key, position) in key k's order for owner, as a statement standing on its
  // row, or nullptr at the end. Only inside a held read (HoldsRead after HoldRead).
  sqlite3_stmt* NextInKey(int k, const void* owner, const std::string& key, uint32_t position);

  // unguarded: the operation's first write is the only one that can be refused without harm
  // (see Unguarded operations above); taken only in a bundle, or for a held insert. held: the
  // operation is a HoldInsert or HoldRest; any other flushes the held inserts first. insert: the operation inserts one
  // record, so what is known of the unique keys' highest values stays known.
  void BeginOperation(bool unguarded = false, bool held = false, bool insert = false);
  void EndOperation(bool ok, int16_t failure = 0);
  // An unguarded operation that can still be refused after its first write takes its savepoint
  // now, before that write (see Unguarded operations above).
  void GuardOperation();
  bool HasBundle() const { return inTransaction_; }
  // The bundle has reached its limits (the streaming ones once StreamBundle ran).
  bool BundleDue() const;
  // The bundle keeps as much as BundleLimits::maxPendingBytes: it commits, streaming or not.
  bool BundleFull() const;
  bool BundleStreaming() const { return streaming_; }
  void StreamBundle();
  // Whether kReadHoldMax has passed since the sole use of a streaming bundle was last checked.
  bool SoleUseCheckDue();
  // Commits an open bundle; keeps it open on SQLITE_BUSY. A failed commit is tried again from
  // the redo entries unless recommit is false.
  void CommitBundle(bool recommit = true);
  // Before any call on the file: throws the status of a failed bundle commit whose writes are not
  // committed yet (trying once more to commit them first).
  void CheckFailedBundle();
  // End Transaction answered 0 for a transaction whose redo log still owes this file its part
  // (transaction.cpp). Before any call reads or writes the file through this connection, that
  // part is applied (no other connection of the process may hold a read then); until it can be,
  // SettleOwedTransaction throws why not, so that no call sees the file without it.
  void OweLoggedTransaction() { owedByLog_ = true; }
  bool OwedByLog() const { return owedByLog_; }
  void SettleOwedTransaction();
  // Before a read begins outside a write transaction: applies what a redo log of the folder owes
  // the file, or throws the refusal of a log that cannot be finished, as a write would meet them
  // (SettlePendingRedo), so that a connection opened before a log came reads nothing without it.
  void SettlePendingRedoBeforeRead();
  // Before the connection closes: commits its bundle, waiting out other processes' readers a few
  // times; 0, or the status of bundled work that is lost (which the close then answers).
  int16_t FinalCommit();
  // Makes its writes outside a user transaction durable now (an open user transaction stays as it
  // is): commits the open bundle, and tries once more to commit a failed bundle's kept writes. 0,
  // or the status of those still not committed: the failure's (kept, as CheckFailedBundle
  // answers it), or 85 while another process's reader outlasts the busy timeout.
  int16_t CommitPending();

  // The reserve of the file's file system (disk_reserve.h); the connection uses it from now on.
  void UseReserve(std::shared_ptr<DiskReserve> reserve);
  // The most the open bundle may need to commit before it is measured again (0 without one).
  int64_t BundleNeed() const { return inTransaction_ && !userTransaction_ ? claim_ : 0; }
  // The reserve was released: an open bundle commits into its room unless an operation is open
  // (that one commits at its end). Never throws.
  void CommitIntoFreedRoom();

  // User transactions. noWait: a lock held by another process answers at once.
  void JoinTransaction(bool noWait);
  bool InUserTransaction() const { return userTransaction_; }
  bool HasWriteTransaction() const { return inTransaction_; }
  void CommitUser();    // throws EngineError; the transaction is over either way
  void RollbackUser();  // never throws
  // The redo entries of the open user transaction or bundle, or nullptr outside one. Those of a
  // user transaction that were spilled come first, in SpilledRedo.
  std::string* Redo() { return inTransaction_ ? &redo_ : nullptr; }
  RedoExtent SpilledRedo() const;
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
  // Inside a write unit: the next position (counted as one more record), and a counted change
  // (records: +1, -1 or 0).
  int64_t AllocatePosition();
  void Counted(int records);
  void FlushCounters();

  // Held inserts (see above). How much of record can be held now (kRest: all but its unique
  // key's entry); encodes its keys for HoldInsert and HoldRest.
  enum class Hold { kNone, kWhole, kRest };
  Hold CanHoldInsert(const uint8_t* record);
  // Inside the held write unit, after AllocatePosition.
  void HoldInsert(uint32_t position, const std::string& record);
  // Inside the held write unit of a kRest, after AllocatePosition: writes the unique key's entry,
  // then holds the rest. A duplicate throws 5 with duplicatePosition set to the record that holds
  // the value; any failure writes nothing and holds nothing.
  void HoldRest(uint32_t position, const std::string& record, uint32_t& duplicatePosition);
  // The unique key of a kRest.
  int restKey() const { return restKey_; }
  // After unique key k's index took encoding, outside HoldInsert.
  void RaiseHighest(int k, const std::string& encoding);
  bool HasHeld() const { return !heldRecords_.empty(); }
  // Writes the held inserts. On a failure in a bundle the bundle is lost (LoseBundle) and
  // committed again from its redo entries at once (the bundle is then over), or the status is
  // thrown; in a user transaction the status is thrown and the transaction is as it was.
  void FlushHeld();
  // A held record or key entry: its bytes are redo_[offset, offset + size).
  struct HeldRow {
    uint32_t position;
    uint32_t offset;
    uint32_t size;
  };
  // prefix: the key's first 16 bytes (big-endian, zero-filled), so that the flush's sort seldom
  // reads the key itself.
  struct HeldKey {
    HeldRow row;
    uint64_t prefix[2];
  };
  // The rows a flush statement is reading (its virtual table's), stride bytes apart.
  struct HeldFeed {
    const char* rows = nullptr;
    size_t stride = 0;
    size_t count = 0;
    const HeldRow& operator[](size_t i) const {
      return *reinterpret_cast<const HeldRow*>(rows + i * stride);
    }
  };
  const HeldFeed& heldFeed() const { return heldFeed_; }
  const char* heldBytes() const { return redo_.data(); }

  int handles = 0;  // handles of the owning session using this connection

  // The verdicts of the filtered walk the connection serves (filter_verdicts.h).
  FilterVerdicts& filterVerdicts() { return verdicts_; }

  sqlite3_stmt* Prepared(Sql kind, int key);
  [[noreturn]] void FailSqlite(int rc);

 private:
  void Exec(Sql kind);
  bool RunPrepared(Sql kind);  // steps a statement of no rows; never throws
  // From the first read of the file to the first call: the meta row, the definition check, the
  // stale journal and the held read. previous: the keys the statements were prepared for, if any.
  void BeginUse(const KeySchema* previous);
  void LoadMeta();
  void ClearStaleJournal();
  void LoseBundle(int16_t status);
  bool RecommitLostBundle();
  // SettlePendingRedo in a transaction of its own, begun with begin and committed.
  void SettlePendingRedoAlone(const char* begin);
  // Full disk (see above).
  void StartCover();
  void CheckCover();
  int64_t MeasureNeed();
  int64_t SqlitePageSize();
  int64_t PerOperation();  // the most one record write adds to a bundle's need
  void CommitUncovered();

  sqlite3* db_ = nullptr;
  std::string path_;
  FileIdentity identity_;
  FileMeta meta_;
  bool readOnlyFile_ = false;
  std::vector<sqlite3_stmt*> statements_;
  bool inTransaction_ = false;
  bool abandoned_ = false;  // the user transaction was given up (AbandonUser): End answers 2
  bool streaming_ = false;
  std::chrono::steady_clock::time_point soleUseCheckedAt_;
  bool guarded_ = true;         // the open operation has its savepoint
  int64_t operationChanges_ = 0;  // SQLite's change count when an unguarded operation began
  int bundleOps_ = 0;
  std::chrono::steady_clock::time_point bundleStart_;
  int16_t stickyStatus_ = 0;   // of a failed bundle commit, until it is mended or closed
  bool lostBundleKept_ = false;  // redo_ holds the failed bundle's writes
  bool owedByLog_ = false;  // a redo log still owes the file a transaction that End answered 0
  // Counter changes not yet in meta (see above); nextPosition_ 0 until first needed.
  struct Counters {
    int64_t records = 0;
    int64_t changes = 0;
    int64_t nextPosition = 0;
  };
  Counters pending_;
  Counters operationStart_;
  struct Cursor {
    sqlite3_stmt* stmt = nullptr;
    const void* owner = nullptr;  // live: stands on (key, position) for this owner
    std::string key;
    uint32_t position = 0;
  };
  void ResetCursors();
  std::vector<Cursor> cursors_;  // per key
  bool readHeld_ = false;
  std::chrono::steady_clock::time_point readStart_;
  bool userTransaction_ = false;
  bool noWait_ = false;
  std::string redo_;
  size_t operationRedoStart_ = 0;
  std::unique_ptr<RedoSpill> spill_;  // of the user transaction, once it spilled
  void SpillRedo();
  void DropSpill();
  void RegisterHeldTable();
  void FinalizeHeldInserts();  // and sizes the held state for meta_'s keys
  void ForgetHeld();
  void FlushHeldInTransaction();
  void AbandonUser();  // gives the user transaction up: the session's End answers 2
  void WriteHeld();  // one statement a table; throws EngineError
  std::vector<HeldRow> heldRecords_;
  std::vector<std::vector<HeldKey>> heldKeys_;  // per key
  std::vector<std::string> heldEncodings_;        // of the record CanHoldInsert took
  int restKey_ = -1;                              // of the last kRest
  std::vector<uint32_t> heldOffsets_;
  std::vector<std::string> highest_;  // per unique key, where highestPresent_
  std::vector<bool> highestPresent_;
  bool highestKnown_ = false;
  HeldFeed heldFeed_;
  std::vector<sqlite3_stmt*> heldInserts_;  // records, then per key
  int64_t changeCountBefore_ = 0;
  int64_t highestPosition_ = 0;
  std::shared_ptr<DiskReserve> reserve_;
  bool covered_ = false;       // the open bundle began while the reserve was held
  bool inOperation_ = false;   // between BeginOperation and EndOperation
  int64_t sqlitePageSize_ = 0;  // 0: not asked since the file's open
  int64_t pagesAtStart_ = 0;   // of the open bundle
  int64_t claim_ = 0;          // need measured plus what the operations until the next check add
  int nextCheckOps_ = 0;
  size_t nextCheckRedo_ = 0;
  size_t redoFlushed_ = 0;     // redo_ before the entries of held inserts
  FilterVerdicts verdicts_;
};

// Operations bundled into one SQLite transaction outside user transactions; see above. A crash
// loses at most the last bundle: kBundleMaxAge plus the flusher's period (kReadHoldMax) of
// writes, or kStreamingBundleMaxAge plus that period for a streaming bundle. Another process's
// writer waits at most about kBundleMaxAge (a streaming bundle commits within kReadHoldMax of
// that process opening the file), inside its kBusyTimeoutMs.
// The limits themselves are BundleLimits (bundle_limits.h).
constexpr int kBundleMaxOps = BundleLimits{}.maxOps;
constexpr std::chrono::milliseconds kBundleMaxAge = BundleLimits{}.maxAge;
constexpr int kStreamingBundleMaxOps = BundleLimits{}.streamingMaxOps;
constexpr std::chrono::milliseconds kStreamingBundleMaxAge = BundleLimits{}.streamingMaxAge;
// The longest a read transaction is held across calls; see above.
constexpr std::chrono::milliseconds kReadHoldMax{50};
// The most a connection keeps of its file's pages in memory; it never maps the file.
constexpr int kPageCacheKiB = 32768;
// How long a statement waits for another process's SQLite lock before the call answers 85.
constexpr int kBusyTimeoutMs = static_cast<int>(BundleLimits{}.busyWait.count());
// How long opening a file waits for another process's commit to end.
constexpr int kOpenBusyTimeoutMs = 10000;
// Marks of an engine file. PERSISTENT.
constexpr const char* kFileMagic = "BRENNIC-ENGINE";
constexpr int kFileFormat = 1;
constexpr int kApplicationId = 0x42524E43;  // "BRNC"

}  // namespace brennic::engine
