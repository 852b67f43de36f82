// What keeps a bundle's acknowledged writes against a full disk: the reserve of the file system
// covers the bundle's need (disk_reserve.h), or the write commits before it is acknowledged.
// Rules: file_connection.h, "Full disk".
#include <sqlite3.h>

#include <algorithm>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/file_connection.h"

namespace brennic::engine {
namespace {

// Operations between two measures of a bundle's need, at most: a measure costs a statement and
// a stat of the journal, about as much as a held insert.
constexpr int64_t kMaxOpsBetweenChecks = 256;
constexpr int64_t kDefaultSqlitePageSize = 4096;  // SQLite's own

}  // namespace

void FileConnection::UseReserve(std::shared_ptr<DiskReserve> reserve) {
  if (reserve_) reserve_->Leave(this);
  reserve_ = std::move(reserve);
  if (reserve_) reserve_->Join(this);
}

void FileConnection::CommitIntoFreedRoom() {
  if (inOperation_) return;
  EndRead();
  CommitBundle();
}

// Inside a bundle just begun.
void FileConnection::StartCover() {
  claim_ = 0;
  redoFlushed_ = 0;
  covered_ = reserve_ && reserve_->Take(path_);
  if (!covered_) return;
  sqlite3_stmt* s = Prepared(Sql::kPageCount, 0);
  pagesAtStart_ = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : 0;
  sqlite3_reset(s);
  nextCheckOps_ = 1;
  nextCheckRedo_ = 0;
}

// Asked at its first use after the file's open: most connections only read and never need it.
// A file that cannot tell is taken to have SQLite's default.
int64_t FileConnection::SqlitePageSize() {
  if (sqlitePageSize_ != 0) return sqlitePageSize_;
  sqlitePageSize_ = kDefaultSqlitePageSize;
  sqlite3_stmt* ps = nullptr;
  try {
    ps = Prepared(Sql::kPageSize, 0);
  } catch (const EngineError&) {
  }
  if (ps && sqlite3_step(ps) == SQLITE_ROW) sqlitePageSize_ = sqlite3_column_int64(ps, 0);
  if (ps) sqlite3_reset(ps);
  return sqlitePageSize_;
}

// A record write changes a leaf of the records and of each key table and may split each: twice
// that many pages, weighted as MeasureNeed weighs growth.
int64_t FileConnection::PerOperation() {
  return 3 * static_cast<int64_t>(1 + meta_.schema.keys.size()) * SqlitePageSize() +
         2 * static_cast<int64_t>(meta_.maxRecordLength());
}

// What committing the bundle takes on the disk: the journal it has written and the pages it has
// added, or, when SQLite gives it up, what the same writes take again from their redo entries
// (weighed at half as much again: entries applied one by one fill their pages less than a held
// insert's flush does).
int64_t FileConnection::MeasureNeed() {
  sqlite3_stmt* s = Prepared(Sql::kPageCount, 0);
  int64_t pages = sqlite3_step(s) == SQLITE_ROW ? sqlite3_column_int64(s, 0) : pagesAtStart_;
  sqlite3_reset(s);
  sqlite3_int64 journal = 0;
  sqlite3_file* j = nullptr;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_JOURNAL_POINTER, &j) == SQLITE_OK && j &&
      j->pMethods) {
    j->pMethods->xFileSize(j, &journal);
  }
  const int64_t held = HasHeld() ? static_cast<int64_t>(redo_.size() - redoFlushed_) : 0;
  const int64_t pageSize = SqlitePageSize();
  const int64_t grown = std::max<int64_t>(0, pages - pagesAtStart_) * pageSize;
  return journal + (grown + held) * 3 / 2 + 4 * pageSize;
}

// After an operation of a covered bundle, when the last measure allows no more: measures again
// and claims room for the next operations, or commits the bundle when the room is short.
void FileConnection::CheckCover() {
  const int64_t need = MeasureNeed();
  const int64_t room = reserve_->Room(this);
  const int64_t perOperation = PerOperation();
  if (need + 2 * perOperation > room) {
    claim_ = need;
    CommitBundle();
    if (stickyStatus_ != 0) Fail(stickyStatus_);
    return;
  }
  // Half of what is left, so that the other bundles of the file system find room too.
  const int64_t ops =
      std::clamp<int64_t>((room - need) / 2 / perOperation, 1, kMaxOpsBetweenChecks);
  claim_ = need + ops * perOperation;
  nextCheckOps_ = bundleOps_ + static_cast<int>(ops);
  nextCheckRedo_ = redo_.size() + static_cast<size_t>(ops * perOperation * 2 / 3);
}

// Without a held reserve the operation commits before it answers; when it cannot, it alone
// answers the failure and nothing of it is kept.
void FileConnection::CommitUncovered() {
  const bool alone = bundleOps_ == 1;
  CommitBundle(!alone);
  if (alone && inTransaction_) {  // another process reads the file: the write waits no longer
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    inTransaction_ = false;
    ForgetHeld();
    redo_.clear();
    Fail(kStatusFileInUse);
  }
  if (stickyStatus_ == 0) return;
  const int16_t status = stickyStatus_;
  if (alone) {
    stickyStatus_ = 0;
    lostBundleKept_ = false;
    redo_.clear();
  }
  Fail(status);
}

}  // namespace brennic::engine
