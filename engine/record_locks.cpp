// Record locks.
//
// Invariants: a lock belongs to (session, handle slot); locks of one session never conflict with
// each other; a handle holds single or multiple locks, never both (93). A record locked by any
// lock of this process is also write-locked in the file's LockFile, so other processes see it.
// locksByRecord_ and locksByOwner_ index the same set of locks. The LockFile byte of a lock that
// ended stays until no bundle on the file is open (ReleaseAcrossProcesses).
// Lifetimes: a new single lock replaces the handle's previous one; Unlock, the holder's own
// update or delete, Close, and (for locks taken inside a transaction) End/Abort release them.
// A transaction that changed more records of a file than BundleLimits::maxTransactionRecordLocks
// holds every record of it instead, in this process (wholeFileHolds_) and in the LockFile (one
// lock over all record bytes), until it ends: its locks no longer grow with its size. Another
// session or process then finds every record of the file locked, as it would a changed one.
// While a file is held whole no record byte of it is released; at the end only the bytes of the
// locks that outlive the transaction stay.
// A wait on a holder in this process can never end (the work of this process is serialised):
// it answers 78 at once. A wait on another process polls up to kLockWaitMs, outside the get's
// read (GetWithLockWaits), first in line for the record once no other process is: a process
// that takes a record someone else waits for would let a holder that unlocks and locks again
// keep it from the waiter for the whole wait.
#include <chrono>
#include <cstring>
#include <thread>

#include <algorithm>

#include "engine/bundle_limits.h"
#include "engine/engine_codes.h"
#include "engine/fault_points.h"
#include "engine/session_table.h"

namespace brennic::engine {
namespace {

constexpr std::chrono::milliseconds kLockWaitMs{2000};
constexpr std::chrono::milliseconds kLockPoll{10};

}  // namespace

void Engine::NoteRecordConflict(const RecordLock& holder, int keyNumber) {
  const int32_t kind = holder.slot == kImplicit ? kConflictImplicit : kConflictExplicit;
  conflict_ = {true,           true,
               holder.session, kConflictRecord | kConflictSameProcess | kind,
               keyNumber,      sessions_[holder.session].transaction.active};
}

const Engine::RecordLock* Engine::FindLock(const Owner& owner, const RecordKey& record) const {
  auto r = locksByRecord_.find(record);
  if (r == locksByRecord_.end()) return nullptr;
  for (const RecordLock& l : r->second) {
    if (l.session == owner.first && l.slot == owner.second) return &l;
  }
  return nullptr;
}

void Engine::AddLock(const RecordLock& lock) {
  const RecordKey record{lock.file, lock.position};
  locksByRecord_[record].push_back(lock);
  locksByOwner_[{lock.session, lock.slot}][record] = lock.multiple;
}

void Engine::ReleaseLocks(const Owner& owner, const std::function<bool(const RecordLock&)>& match) {
  auto o = locksByOwner_.find(owner);
  if (o == locksByOwner_.end()) return;
  for (auto it = o->second.begin(); it != o->second.end();) {
    const RecordKey record = it->first;
    auto r = locksByRecord_.find(record);
    auto& list = r->second;
    bool removed = false;
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].session == owner.first && list[i].slot == owner.second && match(list[i])) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
        break;
      }
    }
    if (!removed) {
      ++it;
      continue;
    }
    it = o->second.erase(it);
    if (list.empty()) {
      locksByRecord_.erase(r);
      auto u = files_.find(record.first);
      if (u != files_.end() && u->second.lockFile) {
        ReleaseAcrossProcesses(record.first, u->second, record.second);
      }
    }
  }
  if (o->second.empty()) locksByOwner_.erase(o);
}

namespace {

bool BundleOpen(const std::vector<FileConnection*>& connections) {
  for (const FileConnection* c : connections) {
    if (c->HasWriteTransaction() && !c->InUserTransaction()) return true;
  }
  return false;
}

}  // namespace

// The bundle may hold the change made under the lock; a process that locked the record before
// it commits would read the record as it was.
void Engine::ReleaseAcrossProcesses(const FileIdentity& file, FileUse& u, uint32_t position) {
  if (wholeFileHolds_.count(file)) return;  // the byte stays the whole file's
  if (BundleOpen(u.connections)) {
    u.releaseAfterCommit.push_back(position);
  } else {
    u.lockFile->ReleaseRecord(position);
  }
}

void Engine::SettleReleases(const FileIdentity& file, FileUse& u) {
  if (u.releaseAfterCommit.empty() || !u.lockFile || wholeFileHolds_.count(file)) return;
  if (BundleOpen(u.connections) && u.lockFile->OpenElsewhere()) {
    ReleaseReads(file);
    for (FileConnection* c : u.connections) c->CommitBundle();
  }
  if (BundleOpen(u.connections)) return;
  for (uint32_t position : u.releaseAfterCommit) {
    if (!locksByRecord_.count({file, position})) u.lockFile->ReleaseRecord(position);
  }
  u.releaseAfterCommit.clear();
}

void Engine::ReleaseSessionLocks(uint32_t session, bool onlyTransaction) {
  std::vector<Owner> owners;
  for (auto o = locksByOwner_.lower_bound({session, 0});
       o != locksByOwner_.end() && o->first.first == session; ++o) {
    owners.push_back(o->first);
  }
  for (const Owner& owner : owners) {
    ReleaseLocks(owner, [&](const RecordLock& l) { return !onlyTransaction || l.inTransaction; });
  }
}

int16_t Engine::LockRecord(Handle& h, uint32_t position, uint16_t bias) {
  const bool multiple = bias >= kBiasMultipleWait;
  // Inside a no-wait transaction every lock request answers at once.
  const bool wait = (bias == kBiasSingleWait || bias == kBiasMultipleWait) &&
                    !sessions_[h.session].transaction.noWait;
  const Owner owner{h.session, h.token.slot};
  const RecordKey record{h.file->identity(), position};
  auto mine = locksByOwner_.find(owner);
  if (mine != locksByOwner_.end() && !mine->second.empty() &&
      mine->second.begin()->second != multiple) {
    return kStatusIncompatibleLock;
  }
  bool processHolds = false;
  auto r = locksByRecord_.find(record);
  if (r != locksByRecord_.end()) {
    for (const RecordLock& l : r->second) {
      if (l.session != h.session) {
        NoteRecordConflict(l, h.keyNumber);
        return wait ? kStatusDeadlock : kStatusRecordInUse;
      }
    }
    processHolds = !r->second.empty();
  }
  if (const std::optional<uint32_t> whole = WholeFileHolder(record.first)) {
    if (*whole != h.session) {
      NoteRecordConflict({record.first, position, *whole, kImplicit, false, true}, h.keyNumber);
      return wait ? kStatusDeadlock : kStatusRecordInUse;
    }
    processHolds = true;
  }
  if (!processHolds) {
    LockFile* lf = files_[record.first].lockFile.get();
    if (lf && !lf->usable()) return kStatusAccessDenied;  // no record lock can be held here
    if (lockWaited_ && lockWaited_->file == record.first && lockWaited_->position == position) {
      lockWaited_.reset();  // the wait took the byte for this get
    } else if (lf && (lf->QueuedElsewhere(position) || !lf->TryRecord(position))) {
      conflict_ = {true, false, 0, kConflictRecord, h.keyNumber, false};
      if (!wait) return kStatusRecordInUse;
      lockWanted_ = RecordByte{record.first, position};
      return kLockHeldElsewhere;
    }
  }
  if (!multiple) {
    ReleaseLocks(owner, [&](const RecordLock& l) { return l.position != position; });
  }
  if (FindLock(owner, record)) return kStatusSuccess;
  AddLock({record.first, position, h.session, h.token.slot, multiple,
           sessions_[h.session].transaction.active});
  return kStatusSuccess;
}

// The get's read (SQLite's SHARED lock) and any bundle of this process would keep the holder from
// committing the change the wait is for, so the wait begins after the get has given up its read
// and commits every bundle. Once the wait holds the record's byte the get runs again under a read
// of its own: it returns the record as the holder committed it, or lands on another record, whose
// lock it takes in turn (within the same deadline).
int16_t Engine::GetWithLockWaits(const std::function<int16_t()>& get) {
  struct EndWait {
    Engine& e;
    ~EndWait() {
      e.DropWaitedLock();
      e.lockWanted_.reset();
      e.lockWaitDeadline_.reset();
    }
  } end{*this};
  int16_t status = get();
  while (status == kLockHeldElsewhere) {
    status = WaitForRecordLock();
    if (status == kStatusSuccess) status = get();
  }
  return status;
}

int16_t Engine::WaitForRecordLock() {
  DropWaitedLock();  // of a record the get no longer lands on
  const RecordByte wanted = *lockWanted_;
  lockWanted_.reset();
  using Clock = std::chrono::steady_clock;
  if (!lockWaitDeadline_) lockWaitDeadline_ = Clock::now() + kLockWaitMs;
  LockFile* lf = files_[wanted.file].lockFile.get();
  struct Queue {
    LockFile& lf;
    uint32_t position;
    bool first;
    ~Queue() {
      if (first) lf.LeaveQueue(position);
    }
  } queue{*lf, wanted.position, lf->TryQueue(wanted.position)};
  LockWaitNotice();
  for (;;) {
    // The flusher cannot run during the wait; nothing else here opens a read or bundle meanwhile.
    ReleaseAllReads();
    // Bytes of this process's own released locks go too: their holder may be waiting for them.
    for (auto& [id, u] : files_) {
      for (FileConnection* c : u.connections) c->CommitBundle();
      SettleReleases(id, u);
    }
    if (!queue.first) queue.first = lf->TryQueue(wanted.position);
    if (queue.first && lf->TryRecord(wanted.position)) {
      lockWaited_ = wanted;
      return kStatusSuccess;
    }
    if (Clock::now() >= *lockWaitDeadline_) return kStatusRecordInUse;
    std::this_thread::sleep_for(kLockPoll);
  }
}

void Engine::DropWaitedLock() {
  if (!lockWaited_) return;
  const RecordKey record{lockWaited_->file, lockWaited_->position};
  lockWaited_.reset();
  if (locksByRecord_.count(record) || wholeFileHolds_.count(record.first)) return;
  auto u = files_.find(record.first);
  if (u != files_.end() && u->second.lockFile) u->second.lockFile->ReleaseRecord(record.second);
}

// A lock orders work across processes, and the work done under it may lie in any file, not only
// in the locked record's (whose byte ReleaseAcrossProcesses keeps until its bundle commits): a
// number counted in one file under a lock row of another was counted again by the next holder
// while the first holder's insert still waited in its bundle.
int16_t Engine::CommitBundlesBeforeUnlock() {
  bool open = false;
  for (const auto& [id, u] : files_) open = open || BundleOpen(u.connections);
  if (!open) return kStatusSuccess;
  ReleaseAllReads();  // no commit waits for a read of this process
  int16_t status = kStatusSuccess;
  for (auto& [id, u] : files_) {
    for (FileConnection* c : u.connections) {
      if (!c->HasWriteTransaction() || c->InUserTransaction()) continue;
      const int16_t st = c->CommitPending();
      if (status == kStatusSuccess) status = st;
    }
    SettleReleases(id, u);
  }
  return status;
}

// The lock goes even when the work done under it could not be committed: that work's failure is
// answered here, and again by the next call on its file.
int16_t Engine::Unlock(Handle& h, int8_t keyNumber, const uint8_t* data, uint32_t length) {
  const Owner owner{h.session, h.token.slot};
  std::function<bool(const RecordLock&)> match;
  switch (keyNumber) {
    case 0:
      match = [](const RecordLock& l) { return !l.multiple; };
      break;
    case -1: {
      if (!data || length < 4) return kStatusDataBufferLength;
      uint32_t position;
      std::memcpy(&position, data, 4);
      match = [position](const RecordLock& l) { return l.position == position; };
      break;
    }
    case -2:
      match = [](const RecordLock& l) { return l.multiple; };
      break;
    default:
      return kStatusLockError;
  }
  const int16_t committed = CommitBundlesBeforeUnlock();
  ReleaseLocks(owner, match);
  return committed;
}

int16_t Engine::CheckWritable(const Handle& h) {
  if (!h.hasRecord) return kStatusSuccess;
  const RecordKey record{h.file->identity(), h.position};
  const std::optional<uint32_t> whole = WholeFileHolder(record.first);
  if (whole && *whole != h.session) {
    NoteRecordConflict({record.first, h.position, *whole, kImplicit, false, true}, h.keyNumber);
    return kStatusRecordInUse;
  }
  auto r = locksByRecord_.find(record);
  if (r != locksByRecord_.end() && !r->second.empty()) {
    for (const RecordLock& l : r->second) {
      if (l.session != h.session) {
        NoteRecordConflict(l, h.keyNumber);
        return kStatusRecordInUse;
      }
    }
    return kStatusSuccess;  // this process holds the cross-process lock
  }
  if (whole) return kStatusSuccess;
  FileUse& u = files_[record.first];
  LockFile* lf = u.lockFile.get();
  if (!lf) return kStatusSuccess;
  if (TakeByteForWrite(h, u)) return kStatusSuccess;
  if (lf->RecordHeldElsewhere(h.position)) {
    conflict_ = {true, false, 0, kConflictRecord, h.keyNumber, false};
    return kStatusRecordInUse;
  }
  return kStatusSuccess;
}

// Each lock call walks every lock of the lock file, and a transaction holds up to
// maxTransactionRecordLocks of them: the byte the write's implicit lock takes anyway answers
// whether another process holds the record too, in one walk instead of two. The byte is taken
// before the write instead of just after it, within the same call; a write that fails lets it go
// before the call answers. Only a byte this process holds for nothing else is taken so: any other
// would be let go with the failed write.
bool Engine::TakeByteForWrite(const Handle& h, const FileUse& u) {
  if (!sessions_[h.session].transaction.active || !u.lockFile->usable()) return false;
  if (lockWaited_ && lockWaited_->file == h.file->identity() && lockWaited_->position == h.position) {
    return false;
  }
  const auto& pending = u.releaseAfterCommit;
  if (std::find(pending.begin(), pending.end(), h.position) != pending.end()) return false;
  if (!u.lockFile->TryRecord(h.position)) return false;  // the walk that follows tells why
  writeLockTaken_ = RecordByte{h.file->identity(), h.position};
  return true;
}

void Engine::DropUnusedWriteLock() {
  if (!writeLockTaken_) return;
  const RecordByte taken = *writeLockTaken_;
  writeLockTaken_.reset();
  auto u = files_.find(taken.file);
  if (u != files_.end() && u->second.lockFile) u->second.lockFile->ReleaseRecord(taken.position);
}

void Engine::AfterWrite(Handle& h, bool inserted) {
  const uint32_t position = h.lastWritten;
  const RecordKey record{h.file->identity(), position};
  if (inserted) return;  // no lock can be on a new position
  // The implicit lock comes first, so the record's byte is never free in between.
  if (sessions_[h.session].transaction.active && !WholeFileHolder(record.first) &&
      !FindLock({h.session, kImplicit}, record)) {
    // Taken like any lock so other processes see it; a failure only means another process has
    // it too, which its own writes cannot override while this transaction holds the file.
    const bool taken = writeLockTaken_ && writeLockTaken_->file == record.first &&
                       writeLockTaken_->position == position;
    if (taken) {
      writeLockTaken_.reset();
    } else if (!locksByRecord_.count(record)) {
      if (LockFile* lf = files_[record.first].lockFile.get()) lf->TryRecord(position);
    }
    AddLock({record.first, position, h.session, kImplicit, false, true});
    MaybeHoldWholeFile(h.session, record.first);
  }
  ReleaseLocks({h.session, h.token.slot},
               [&](const RecordLock& l) { return l.position == position; });
}

std::optional<uint32_t> Engine::WholeFileHolder(const FileIdentity& file) const {
  auto w = wholeFileHolds_.find(file);
  if (w == wholeFileHolds_.end()) return std::nullopt;
  return w->second;
}

void Engine::MaybeHoldWholeFile(uint32_t session, const FileIdentity& file) {
  int64_t& count = sessions_[session].transaction.implicitLocks[file];
  if (++count < CurrentBundleLimits().maxTransactionRecordLocks) return;
  auto u = files_.find(file);
  LockFile* lf = u == files_.end() ? nullptr : u->second.lockFile.get();
  // Another process holds a record of the file: the records stay held one by one, and the whole
  // file is tried again after as many more.
  if (lf && lf->usable() && !lf->TryAllRecords()) {
    count = 0;
    return;
  }
  wholeFileHolds_[file] = session;
  ReleaseLocks({session, kImplicit}, [&](const RecordLock& l) { return l.file == file; });
}

void Engine::DropWholeFileHolds(uint32_t session) {
  for (auto w = wholeFileHolds_.begin(); w != wholeFileHolds_.end();) {
    if (w->second != session) {
      ++w;
      continue;
    }
    const FileIdentity file = w->first;
    w = wholeFileHolds_.erase(w);
    auto u = files_.find(file);
    if (u == files_.end() || !u->second.lockFile) continue;
    // No bundle of this process can be open on the file: the transaction wrote it until now.
    std::vector<uint32_t> keep = u->second.releaseAfterCommit;
    for (auto r = locksByRecord_.lower_bound({file, 0});
         r != locksByRecord_.end() && r->first.first == file; ++r) {
      keep.push_back(r->first.second);
    }
    if (lockWaited_ && lockWaited_->file == file) keep.push_back(lockWaited_->position);
    std::sort(keep.begin(), keep.end());
    u->second.lockFile->ReleaseAllRecordsBut(keep);
  }
}

}  // namespace brennic::engine
