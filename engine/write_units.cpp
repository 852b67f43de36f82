// Write units of a file connection: operations as savepoints, bundles outside user transactions,
// and the connection's side of a user transaction. States and rules: file_connection.h.
#include <sqlite3.h>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/file_connection.h"
#include "engine/redo_log.h"
#include "engine/redo_spill.h"

namespace brennic::engine {
namespace {

BundleLimits limits;

}  // namespace

void FileConnection::BeginOperation(bool unguarded, bool held, bool insert) {
  CheckFailedBundle();
  if (!held) {
    FlushHeld();
    if (!insert) highestKnown_ = false;
  }
  if (readOnlyFile_) Fail(kStatusAccessDenied);
  // A user transaction that SQLite gave up takes no more writes: they would commit on their own.
  if (!TransactionIntact()) Fail(kStatusIoError);
  ResetCursors();
  if (!inTransaction_) {
    EndRead();
    sqlite3_busy_timeout(db_, userTransaction_ && noWait_ ? 0 : BusyTimeoutMs());
    Exec(Sql::kBegin);
    try {
      if (SettlePendingRedo(db_, path_)) {  // committed on its own: it is another transaction
        Exec(Sql::kCommit);
        Exec(Sql::kBegin);
      }
    } catch (...) {
      if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      throw;
    }
    inTransaction_ = true;
    abandoned_ = false;
    highestKnown_ = false;
    streaming_ = false;
    pending_ = {};
    bundleOps_ = 0;
    bundleStart_ = std::chrono::steady_clock::now();
    redo_.clear();
    int64_t records, next;
    ReadCounters(records, next, changeCountBefore_);
    if (!userTransaction_) StartCover();
  }
  if (userTransaction_ && static_cast<int64_t>(redo_.size()) >= limits.maxTransactionRedoBytes) {
    FlushHeld();  // held entries point into the entries in memory
    SpillRedo();
  }
  if (!held) redoFlushed_ = redo_.size();
  operationRedoStart_ = redo_.size();
  operationStart_ = pending_;
  // A held insert's one possible write is its first, so a failure leaves nothing of it even in a
  // user transaction; every other write there keeps its savepoint.
  guarded_ = !unguarded || (userTransaction_ && !held);
  if (guarded_) {
    Exec(Sql::kSavepoint);
  } else {
    operationChanges_ = sqlite3_total_changes64(db_);
  }
  inOperation_ = true;
}

void FileConnection::GuardOperation() {
  if (!inOperation_ || guarded_) return;
  // Only before its first write: a savepoint taken later would keep what came before it.
  if (sqlite3_total_changes64(db_) != operationChanges_) Fail(kStatusIoError);
  Exec(Sql::kSavepoint);
  guarded_ = true;
}

void FileConnection::EndOperation(bool ok, int16_t failure) {
  inOperation_ = false;
  if (!ok) {
    redo_.resize(operationRedoStart_);
    if (!TransactionIntact()) {  // SQLite rolled back the whole transaction, not just this one
      if (!userTransaction_) {
        LoseBundle(failure ? failure : kStatusIoError);
        if (RecommitLostBundle()) stickyStatus_ = 0;
      }
      return;  // a user transaction fails at its End (TransactionIntact)
    }
    pending_ = operationStart_;
    if (!guarded_ && userTransaction_) {
      // Nothing of a held insert is written once it fails; should SQLite ever keep a part of
      // one, the transaction is given up (End answers it) rather than kept with that part.
      if (sqlite3_total_changes64(db_) != operationChanges_) AbandonUser();
      return;
    }
    if (!guarded_) {
      // Part of it is written and no savepoint can take that back: the bundle goes, and the
      // writes before this one are committed again from their redo entries.
      if (sqlite3_total_changes64(db_) != operationChanges_) {
        LoseBundle(failure ? failure : kStatusIoError);
        if (RecommitLostBundle()) stickyStatus_ = 0;
      } else if (failure == kStatusDiskFull && reserve_) {
        reserve_->Release();  // commits this bundle too
      }
      return;
    }
    Exec(Sql::kRollbackTo);
    Exec(Sql::kRelease);
    // The disk is full now: the bundle's writes commit into the reserve's room before more come.
    if (failure == kStatusDiskFull && !userTransaction_ && reserve_) reserve_->Release();
    return;
  }
  if (guarded_) Exec(Sql::kRelease);
  if (userTransaction_) return;
  ++bundleOps_;
  if (!covered_ || !reserve_->held()) {
    CommitUncovered();
  } else if (bundleOps_ >= nextCheckOps_ || redo_.size() >= nextCheckRedo_) {
    CheckCover();
  }
}

const BundleLimits& CurrentBundleLimits() { return limits; }
int BusyTimeoutMs() { return static_cast<int>(limits.busyWait.count()); }
void SetBundleLimits(const BundleLimits& l) { limits = l; }

bool FileConnection::BundleDue() const {
  if (!inTransaction_ || userTransaction_) return false;
  const auto age = std::chrono::steady_clock::now() - bundleStart_;
  if (BundleFull()) return true;
  return streaming_ ? bundleOps_ >= limits.streamingMaxOps || age >= limits.streamingMaxAge
                    : bundleOps_ >= limits.maxOps || age >= limits.maxAge;
}

bool FileConnection::BundleFull() const {
  if (!inTransaction_ || userTransaction_) return false;
  size_t bytes = redo_.size() + heldRecords_.size() * sizeof(HeldRow);
  for (const std::vector<HeldKey>& entries : heldKeys_) bytes += entries.size() * sizeof(HeldKey);
  return static_cast<int64_t>(bytes) >= limits.maxPendingBytes;
}

void FileConnection::StreamBundle() {
  streaming_ = true;
  soleUseCheckedAt_ = std::chrono::steady_clock::now();
}

bool FileConnection::SoleUseCheckDue() {
  const auto now = std::chrono::steady_clock::now();
  if (now - soleUseCheckedAt_ < kReadHoldMax) return false;
  soleUseCheckedAt_ = now;
  return true;
}

void FileConnection::JoinTransaction(bool noWait) {
  CommitBundle();
  if (inTransaction_) Fail(kStatusFileInUse);  // a bundle that could not commit yet
  userTransaction_ = true;
  noWait_ = noWait;
  redo_.clear();
  DropSpill();
}

void FileConnection::SpillRedo() {
  FaultPoint(Fault::kRedoSpill);
  if (!spill_) spill_ = std::make_unique<RedoSpill>(path_);
  spill_->Append(redo_);
  redo_.clear();
}

void FileConnection::DropSpill() { spill_.reset(); }

RedoExtent FileConnection::SpilledRedo() const {
  return spill_ ? spill_->Extent() : RedoExtent{};
}

bool FileConnection::TransactionIntact() const {
  return !inTransaction_ || (!abandoned_ && !sqlite3_get_autocommit(db_));
}

void FileConnection::CommitUser() {
  EndRead();
  try {
    FlushHeld();
  } catch (...) {
    RollbackUser();
    throw;
  }
  userTransaction_ = false;
  redo_.clear();
  DropSpill();
  highestPosition_ = 0;
  if (!inTransaction_) return;
  if (!TransactionIntact()) {
    inTransaction_ = false;
    Fail(kStatusIoError);
  }
  sqlite3_busy_timeout(db_, BusyTimeoutMs());
  try {
    FlushCounters();
  } catch (...) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    throw;
  }
  const int rc = sqlite3_step(Prepared(Sql::kCommit, 0));
  sqlite3_reset(Prepared(Sql::kCommit, 0));
  if (rc != SQLITE_DONE) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    FailSqlite(rc);
  }
  inTransaction_ = false;
}

// Even when SQLite cannot roll back now (out of memory): the transaction takes no more writes,
// its End fails, and RollbackUser tries again.
void FileConnection::AbandonUser() {
  ForgetHeld();
  abandoned_ = true;
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

void FileConnection::RollbackUser() {
  EndRead();
  userTransaction_ = false;
  redo_.clear();
  ForgetHeld();
  highestKnown_ = false;
  DropSpill();
  // Also one that a given-up transaction could not roll back then (AbandonUser).
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
  abandoned_ = false;
  // Positions handed out by the undone work are never handed out again: stale bookmarks to them
  // keep answering 43. Best effort: a failure here only allows the reuse.
  sqlite3_stmt* s = nullptr;
  if (highestPosition_ > 0 &&
      sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
    if (sqlite3_prepare_v2(db_,
                           "UPDATE meta SET next_position = max(next_position, ?1) WHERE id = 1",
                           -1, &s, nullptr) == SQLITE_OK) {
      sqlite3_bind_int64(s, 1, highestPosition_ + 1);
      sqlite3_step(s);
    }
    sqlite3_finalize(s);
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
  }
  highestPosition_ = 0;
}

void FileConnection::SetLastTransaction(int64_t id) {
  Statement s(*this, Sql::kSetLastTransaction);
  s.Bind(1, id);
  s.Run();
}

int64_t FileConnection::AllocatePosition() {
  if (pending_.nextPosition == 0) {
    Statement s(*this, Sql::kNextPosition);
    if (!s.Step()) Fail(kStatusNotAnEngineFile);
    pending_.nextPosition = s.Int(0);
  }
  Counted(1);
  return pending_.nextPosition++;
}

void FileConnection::Counted(int records) {
  pending_.records += records;
  ++pending_.changes;
}

void FileConnection::FlushCounters() {
  if (!inTransaction_ || (pending_.records == 0 && pending_.changes == 0)) return;
  Statement s(*this, Sql::kAddCounters);
  s.Bind(1, pending_.records);
  s.Bind(2, pending_.changes);
  s.Bind(3, pending_.nextPosition);
  s.Run();
  pending_.records = 0;
  pending_.changes = 0;
}

void FileConnection::ReadCounters(int64_t& records, int64_t& next, int64_t& changes) {
  FlushCounters();
  Statement s(*this, Sql::kCounters);
  if (!s.Step()) Fail(kStatusNotAnEngineFile);
  records = s.Int(0);
  next = s.Int(1);
  changes = s.Int(2);
}

int16_t FileConnection::FinalCommit() {
  EndRead();
  const bool bundled = inTransaction_ && !userTransaction_;
  if (bundled) FaultPoint(Fault::kClosingCommit);
  for (int attempt = 0; attempt < 3 && inTransaction_ && !userTransaction_; ++attempt) {
    CommitBundle();
  }
  if (inTransaction_ && !userTransaction_) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    stickyStatus_ = kStatusFileInUse;
  }
  if (lostBundleKept_ && RecommitLostBundle()) stickyStatus_ = 0;
  const int16_t status = stickyStatus_;
  stickyStatus_ = 0;
  lostBundleKept_ = false;
  redo_.clear();
  if (bundled) FaultPoint(Fault::kClosedCommit);
  return status;
}

int16_t FileConnection::CommitPending() {
  if (!userTransaction_) {
    EndRead();
    CommitBundle();
    if (inTransaction_) return kStatusFileInUse;  // busy: the bundle stays open
  }
  if (stickyStatus_ != 0 && lostBundleKept_ && RecommitLostBundle()) stickyStatus_ = 0;
  return stickyStatus_;
}

void FileConnection::CommitBundle(bool recommit) {
  if (!inTransaction_ || userTransaction_) return;
  int16_t failure = kStatusSuccess;
  try {
    FlushHeld();
    if (!inTransaction_) return;  // a failed flush committed the bundle from its redo entries
    FlushCounters();
  } catch (const EngineError& e) {
    failure = e.status;
  }
  if (failure == kStatusSuccess) {
    const int rc = sqlite3_step(Prepared(Sql::kCommit, 0));
    sqlite3_reset(Prepared(Sql::kCommit, 0));
    if (rc == SQLITE_DONE) {
      inTransaction_ = false;
      redo_.clear();
      return;
    }
    if ((rc & 0xFF) == SQLITE_BUSY) return;  // a reader of another process; retried later
    failure = StatusFromSqlite(rc);
  }
  // On a full disk the reserve's room takes them (LoseBundle); a passing fault lets them in too.
  LoseBundle(failure);
  if (recommit && RecommitLostBundle()) stickyStatus_ = 0;
}

// SQLite has rolled the bundle back or must do so now; its writes stay in redo_. A bundle that
// acknowledged nothing yet loses nothing: the operation that failed answers for itself. On a full
// disk the reserve is released, and every other bundle of the file system commits into its room.
void FileConnection::LoseBundle(int16_t status) {
  ForgetHeld();
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
  stickyStatus_ = bundleOps_ > 0 ? status : kStatusSuccess;
  lostBundleKept_ = bundleOps_ > 0 && !redo_.empty();
  if (status == kStatusDiskFull && reserve_) reserve_->Release();
}

void FileConnection::CheckFailedBundle() {
  if (stickyStatus_ == 0) return;
  if (lostBundleKept_ && RecommitLostBundle()) {
    stickyStatus_ = 0;
    return;
  }
  Fail(stickyStatus_);
}

void FileConnection::SettleOwedTransaction() {
  if (!owedByLog_) return;
  EndRead();
  // A write transaction of this connection began after End, and its begin settled the file.
  if (inTransaction_ || !sqlite3_get_autocommit(db_)) {
    owedByLog_ = false;
    return;
  }
  SettlePendingRedoAlone("BEGIN IMMEDIATE");
  owedByLog_ = false;
}

void FileConnection::SettlePendingRedoBeforeRead() {
  if (readHeld_ || inTransaction_ || !sqlite3_get_autocommit(db_)) return;
  if (!RedoLogsMayBeBeside(path_)) return;
  // Deferred: a log that owes the file nothing leaves the read as it would be, beside another
  // process's writes.
  SettlePendingRedoAlone("BEGIN");
}

void FileConnection::SettlePendingRedoAlone(const char* begin) {
  sqlite3_busy_timeout(db_, BusyTimeoutMs());
  int rc = sqlite3_exec(db_, begin, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) FailSqlite(rc);
  try {
    SettlePendingRedo(db_, path_);
  } catch (...) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) {
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    FailSqlite(rc);
  }
}

// Commits the kept writes of a failed bundle when nothing else changed the file since the bundle
// began; once another writer has, they can never be applied and are dropped.
bool FileConnection::RecommitLostBundle() {
  if (!lostBundleKept_) return false;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool done = false;
  try {
    int64_t records, next, changes;
    ReadCounters(records, next, changes);
    if (changes != changeCountBefore_) {
      lostBundleKept_ = false;
      redo_.clear();
    } else {
      ApplyRedoEntries(db_, redo_);
      CountAfterRedo(db_);
      done = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
  } catch (...) {  // kept for the next try
  }
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  if (done) {
    lostBundleKept_ = false;
    redo_.clear();
    FaultPoint(Fault::kBundleRecommitted);
  }
  return done;
}

}  // namespace brennic::engine
