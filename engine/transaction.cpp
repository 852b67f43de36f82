// One flat transaction per session, over every file it writes.
//
// States of a session: NoTransaction --Begin--> Active --End/Abort--> NoTransaction. Begin commits
// the session's open bundles so that Abort undoes only the transaction's own work. A file joins at
// its first write (BeforeWrite). End commits: one written file through SQLite alone; several
// through the redo log (redo_log.h: one part per folder, the rename of the first folder's part =
// the one commit point, then each file, then the parts are removed). Either way End syncs each
// written file's folder before it answers (SyncFolderOf); one that cannot be synced fails a
// one-file End, and keeps the log of several.
// Whatever fails, End leaves no transaction open: what did not commit is rolled back and the
// status says so.
//
// Full disk and failed writes. Nothing that answered 0 is lost without a later status saying so:
// - Inside a transaction nothing is acknowledged as durable before End. A write that fails
//   answers its status (18 on a full disk) and leaves the transaction as it was; when SQLite gave
//   up the whole transaction (TransactionIntact), End answers 2 and commits nothing of it.
//   Inserts that answered 0 may still be held (file_connection.h): the flush that writes them is
//   then the write that fails, answered by the call that needed it (a read, another write, End),
//   and it too leaves the transaction as it was or, when it cannot be taken back, gives it up.
// - End's answer says what the files will hold. A failure before the log is synced rolls every
//   file back and End answers it. After it, a failure of the first file's commit removes the log
//   again (nothing of the transaction is kept) and End answers it; once a file has committed, or
//   when the log cannot be removed, the transaction stands and End answers 0: each file that
//   could not commit is finished from the log at once, or before this process's next call on it,
//   or at its next open (a call that cannot finish it answers why).
// - Outside a transaction writes are bundled (file_connection.h) and answer 0 before they are
//   durable, but only while the reserve of their file system covers what committing them takes
//   (disk_reserve.h); without it each write commits before it answers. A bundle whose commit
//   meets a full disk commits again into the reserve's room at once, so every write that answered
//   0 is kept whether or not the disk stays full. Only when that fails too (a device that keeps
//   failing) does every call of the file answer the failure's status until the writes commit, and
//   Close answers it when they never could. A crash or power loss may lose the writes of an open
//   bundle (at most kBundleMaxAge old), never part of one.
#include <chrono>
#include <random>
#include <utility>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/fault_points.h"
#include "engine/redo_log.h"
#include "engine/session_table.h"

namespace brennic::engine {
namespace {

// Unique across processes and time: random bits mixed with the clock, never 0.
int64_t NewTransactionId() {
  static std::mt19937_64 rng(
      std::random_device{}() ^
      static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  int64_t id = 0;
  while (id == 0) id = static_cast<int64_t>(rng() >> 1);
  return id;
}

// Commits several files atomically; throws before the commit point and when the first file's
// commit fails and the commit point can be taken back, so that End answers a failure only when
// nothing of the transaction is kept. Past that, the transaction stands and End answers 0: a file
// that could not commit is finished from the log now or, when that fails too, at its next use
// in this process (owed) or its next open. The files left to the log are returned.
std::vector<FileConnection*> CommitThroughRedoLog(const std::vector<FileConnection*>& written) {
  RedoLog log;
  log.transactionId = NewTransactionId();
  // A file whose SQLite transaction was given up (a full disk mid-write) fails the whole End
  // before anything of it commits.
  for (FileConnection* c : written) {
    if (!c->TransactionIntact()) Fail(kStatusIoError);
  }
  for (FileConnection* c : written) {
    c->SetLastTransaction(log.transactionId);
    RedoFile f;
    f.path = c->path();
    f.changeCountBefore = c->changeCountBefore();
    c->ReadCounters(f.recordCount, f.nextPosition, f.changeCount);
    f.spilled = c->SpilledRedo();
    // The connection needs its entries no more: past the log it commits or is finished from it.
    f.entries = std::move(*c->Redo());
    log.files.push_back(std::move(f));
  }
  const std::vector<std::string> paths = WriteRedoLog(log);
  FaultPoint(Fault::kAfterRedoSync);
  std::vector<FileConnection*> failed;
  bool anyCommitted = false;
  for (FileConnection* c : written) {
    try {
      c->CommitUser();
      anyCommitted = true;
    } catch (const EngineError& e) {
      c->RollbackUser();
      // Nothing committed yet: without its log the transaction never happened (End rolls the
      // other files back). A removal of the log that the disk may not keep fails End with 2: a
      // power loss may still bring the transaction back, whole.
      if (!anyCommitted) {
        const Withdrawal withdrawal = WithdrawRedoLogs(paths);
        if (withdrawal == Withdrawal::kWithdrawn) throw;
        if (withdrawal == Withdrawal::kUnsynced) Fail(kStatusIoError);
      }
      failed.push_back(c);
    }
    FaultPoint(Fault::kBetweenCommits);
  }
  // A file that failed is finished from the log now (once no file of this transaction holds its
  // lock any more), or at its next use or open. A file still held by another process keeps the
  // log for that open.
  std::vector<FileConnection*> owed;
  for (FileConnection* c : failed) {
    RecoverFolderOf(c->path());
    if (!HoldsTransaction(c->db(), log.transactionId)) owed.push_back(c);
  }
  if (!failed.empty()) FaultPoint(Fault::kFinishedFromLog);
  // The log goes only once no power loss can undo a file's commit: a folder that cannot be
  // synced keeps it, to finish the file at its next open should its journal come back.
  bool synced = true;
  for (FileConnection* c : written) synced = SyncFolderOf(c->path()) == kStatusSuccess && synced;
  FaultPoint(Fault::kBeforeRedoRemove);
  if (owed.empty() && synced) RemoveRedoLogs(paths);
  return owed;
}

}  // namespace

int16_t Engine::BeginTransaction(uint32_t session, bool noWait) {
  Session& s = sessions_[session];
  if (s.transaction.active) return kStatusTransactionActive;
  for (auto& [id, conn] : s.files) {
    conn->CommitBundle();
    if (conn->HasWriteTransaction()) return kStatusFileInUse;
  }
  s.transaction.active = true;
  s.transaction.noWait = noWait;
  return kStatusSuccess;
}

int16_t Engine::EndTransaction(uint32_t session) {
  Session& s = sessions_[session];
  if (!s.transaction.active) return kStatusNoTransaction;
  std::vector<FileConnection*> written;
  for (auto& c : s.transaction.files) {
    if (c->HasWriteTransaction()) written.push_back(c.get());
  }
  int16_t status = kStatusSuccess;
  try {
    if (written.size() == 1) {
      written[0]->CommitUser();
      // Not durable until the journal's removal is: a folder that cannot be synced fails End.
      if (const int16_t st = SyncFolderOf(written[0]->path())) Fail(st);
    } else if (written.size() > 1) {
      // Every connection of this process on a file the log still owes applies it before its
      // next call, so that none sees the file without the transaction End answered.
      for (FileConnection* c : CommitThroughRedoLog(written)) {
        auto use = files_.find(c->identity());
        if (use == files_.end()) continue;
        for (FileConnection* other : use->second.connections) other->OweLoggedTransaction();
      }
    }
  } catch (const EngineError& e) {
    status = e.status;
  }
  FinishTransaction(session, s);
  return status;
}

int16_t Engine::AbortTransaction(uint32_t session) {
  auto it = sessions_.find(session);
  if (it == sessions_.end() || !it->second.transaction.active) return kStatusNoTransaction;
  FinishTransaction(session, it->second);
  return kStatusSuccess;
}

void Engine::FinishTransaction(uint32_t session, Session& s) {
  std::vector<std::shared_ptr<FileConnection>> files = std::move(s.transaction.files);
  s.transaction = Transaction{};
  ReleaseSessionLocks(session, true);
  DropWholeFileHolds(session);
  for (auto& c : files) {
    c->RollbackUser();  // nothing left to undo when it committed
    DropIfUnused(session, c, true);
  }
}

}  // namespace brennic::engine
