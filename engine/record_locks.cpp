// Record locks.
//
// Invariants: a lock belongs to (session, handle slot); locks of one session never conflict with
// each other; a handle holds single or multiple locks, never both (93). A record locked by any
// lock of this process is also write-locked in the file's LockFile, so other processes see it.
// locksByRecord_ and locksByOwner_ index the same set of locks.
// Lifetimes: a new single lock replaces the handle's previous one; Unlock, the holder's own
// update or delete, Close, and (for locks taken inside a transaction) End/Abort release them.
// A wait on a holder in this process can never end (the work of this process is serialised):
// it answers 78 at once. A wait on another process polls up to kLockWaitMs.
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/engine_codes.h"
#include "engine/session_table.h"

namespace brennic::engine {
namespace {

constexpr std::chrono::milliseconds kLockWaitMs{2000};
constexpr std::chrono::milliseconds kLockPoll{50};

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
      if (u != files_.end() && u->second.lockFile) u->second.lockFile->ReleaseRecord(record.second);
    }
  }
  if (o->second.empty()) locksByOwner_.erase(o);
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
  if (!processHolds) {
    LockFile* lf = files_[record.first].lockFile.get();
    if (lf && !lf->usable()) return kStatusAccessDenied;  // no record lock can be held here
    const auto deadline = std::chrono::steady_clock::now() + kLockWaitMs;
    while (lf && !lf->TryRecord(position)) {
      if (!wait || std::chrono::steady_clock::now() >= deadline) {
        conflict_ = {true, false, 0, kConflictRecord, h.keyNumber, false};
        return kStatusRecordInUse;
      }
      // No read held elsewhere in this process keeps the holder from committing meanwhile (the
      // flusher cannot run during the wait); h's own query stays open, as it must.
      for (auto& [id, u] : files_) {
        for (FileConnection* other : u.connections) {
          if (other != h.file.get()) other->EndRead();
        }
      }
      std::this_thread::sleep_for(kLockPoll);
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

int16_t Engine::Unlock(Handle& h, int8_t keyNumber, const uint8_t* data, uint32_t length) {
  const Owner owner{h.session, h.token.slot};
  switch (keyNumber) {
    case 0:
      ReleaseLocks(owner, [](const RecordLock& l) { return !l.multiple; });
      return kStatusSuccess;
    case -1: {
      if (!data || length < 4) return kStatusDataBufferLength;
      uint32_t position;
      std::memcpy(&position, data, 4);
      ReleaseLocks(owner, [&](const RecordLock& l) { return l.position == position; });
      return kStatusSuccess;
    }
    case -2:
      ReleaseLocks(owner, [](const RecordLock& l) { return l.multiple; });
      return kStatusSuccess;
    default:
      return kStatusLockError;
  }
}

int16_t Engine::CheckWritable(const Handle& h) {
  if (!h.hasRecord) return kStatusSuccess;
  const RecordKey record{h.file->identity(), h.position};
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
  LockFile* lf = files_[record.first].lockFile.get();
  if (lf && lf->RecordHeldElsewhere(h.position)) {
    conflict_ = {true, false, 0, kConflictRecord, h.keyNumber, false};
    return kStatusRecordInUse;
  }
  return kStatusSuccess;
}

void Engine::AfterWrite(Handle& h, bool inserted) {
  const uint32_t position = h.lastWritten;
  const RecordKey record{h.file->identity(), position};
  if (inserted) return;  // no lock can be on a new position
  ReleaseLocks({h.session, h.token.slot},
               [&](const RecordLock& l) { return l.position == position; });
  if (!sessions_[h.session].transaction.active) return;
  if (FindLock({h.session, kImplicit}, record)) return;
  // Taken like any lock so other processes see it; a failure only means another process has it
  // too, which its own writes cannot override while this transaction holds the file.
  if (!locksByRecord_.count(record)) {
    if (LockFile* lf = files_[record.first].lockFile.get()) lf->TryRecord(position);
  }
  AddLock({record.first, position, h.session, kImplicit, false, true});
}

}  // namespace brennic::engine
