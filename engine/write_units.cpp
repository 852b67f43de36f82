// Write units of a file connection: operations as savepoints, bundles outside user transactions,
// and the connection's side of a user transaction. States and rules: file_connection.h.
#include <sqlite3.h>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_connection.h"
#include "engine/redo_log.h"

namespace brennic::engine {

void FileConnection::BeginOperation() {
  if (stickyStatus_ != 0) {
    const int16_t status = stickyStatus_;
    stickyStatus_ = 0;
    Fail(status);
  }
  if (readOnlyFile_) Fail(kStatusAccessDenied);
  ResetCursors();
  if (!inTransaction_) {
    EndRead();
    sqlite3_busy_timeout(db_, userTransaction_ && noWait_ ? 0 : kBusyTimeoutMs);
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
    pending_ = {};
    bundleOps_ = 0;
    bundleStart_ = std::chrono::steady_clock::now();
    if (userTransaction_) {
      int64_t records, next;
      ReadCounters(records, next, changeCountBefore_);
    }
  }
  Exec(Sql::kSavepoint);
  operationRedoStart_ = redo_.size();
  operationStart_ = pending_;
}

void FileConnection::EndOperation(bool ok) {
  if (!ok) {
    Exec(Sql::kRollbackTo);
    redo_.resize(operationRedoStart_);
    pending_ = operationStart_;
  }
  Exec(Sql::kRelease);
  if (userTransaction_) return;
  ++bundleOps_;
  if (bundleOps_ >= kBundleMaxOps || BundleExpired()) CommitBundle();
}

bool FileConnection::BundleExpired() const {
  return inTransaction_ && !userTransaction_ &&
         std::chrono::steady_clock::now() - bundleStart_ >= kBundleMaxAge;
}

void FileConnection::JoinTransaction(bool noWait) {
  CommitBundle();
  if (inTransaction_) Fail(kStatusFileInUse);  // a bundle that could not commit yet
  userTransaction_ = true;
  noWait_ = noWait;
  redo_.clear();
}

void FileConnection::CommitUser() {
  EndRead();
  userTransaction_ = false;
  redo_.clear();
  highestPosition_ = 0;
  if (!inTransaction_) return;
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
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

void FileConnection::RollbackUser() {
  EndRead();
  userTransaction_ = false;
  redo_.clear();
  if (inTransaction_ && !sqlite3_get_autocommit(db_)) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  inTransaction_ = false;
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
  for (int attempt = 0; attempt < 3 && inTransaction_ && !userTransaction_; ++attempt) {
    CommitBundle();
  }
  if (inTransaction_ && !userTransaction_) {
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    stickyStatus_ = kStatusFileInUse;
  }
  const int16_t status = stickyStatus_;
  stickyStatus_ = 0;
  return status;
}

void FileConnection::CommitBundle() {
  if (!inTransaction_ || userTransaction_) return;
  int rc = SQLITE_DONE;
  try {
    FlushCounters();
  } catch (const EngineError& e) {
    rc = SQLITE_ERROR;
    stickyStatus_ = e.status;
  }
  if (rc == SQLITE_DONE) rc = sqlite3_step(Prepared(Sql::kCommit, 0));
  sqlite3_reset(Prepared(Sql::kCommit, 0));
  if (rc == SQLITE_DONE) {
    inTransaction_ = false;
    return;
  }
  if ((rc & 0xFF) == SQLITE_BUSY) return;  // a reader of another process; retried later
  // The bundle is lost: SQLite has rolled it back or must do so now.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  inTransaction_ = false;
  if (stickyStatus_ == 0) stickyStatus_ = StatusFromSqlite(rc);
}

}  // namespace brennic::engine
