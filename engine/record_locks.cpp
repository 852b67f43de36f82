// Record locks.
//
// Invariants: a lock belongs to (session, handle slot); locks of one session never conflict with
// each other; a handle holds single or multiple locks, never both (93). A record locked by any
// lock of this process is also write-locked in the file's LockFile, so other processes see it.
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

void Engine::ReleaseLocks(const std::function<bool(const RecordLock&)>& match) {
  for (size_t i = 0; i < locks_.size();) {
    if (!match(locks_[i])) {
      ++i;
      continue;
    }
    const RecordLock gone = locks_[i];
    locks_.erase(locks_.begin() + static_cast<std::ptrdiff_t>(i));
    bool still = false;
    for (const RecordLock& l : locks_) {
      still = still || (l.file == gone.file && l.position == gone.position);
    }
    auto u = files_.find(gone.file);
    if (!still && u != files_.end() && u->second.lockFile) {
      u->second.lockFile->ReleaseRecord(gone.position);
    }
  }
}

int16_t Engine::LockRecord(Handle& h, uint32_t position, uint16_t bias) {
  const bool multiple = bias >= kBiasMultipleWait;
  const bool wait = bias == kBiasSingleWait || bias == kBiasMultipleWait;
  const FileIdentity file = h.file->identity();
  bool processHolds = false;
  for (const RecordLock& l : locks_) {
    if (l.session == h.session && l.slot == h.token.slot && l.multiple != multiple) {
      return kStatusIncompatibleLock;
    }
    if (l.file == file && l.position == position) {
      if (l.session != h.session) return wait ? kStatusDeadlock : kStatusRecordInUse;
      processHolds = true;
    }
  }
  if (!processHolds) {
    LockFile* lf = files_[file].lockFile.get();
    const auto deadline = std::chrono::steady_clock::now() + kLockWaitMs;
    while (lf && !lf->TryRecord(position)) {
      if (!wait || std::chrono::steady_clock::now() >= deadline) return kStatusRecordInUse;
      std::this_thread::sleep_for(kLockPoll);
    }
  }
  if (!multiple) {
    ReleaseLocks([&](const RecordLock& l) {
      return l.session == h.session && l.slot == h.token.slot && l.position != position;
    });
  }
  for (const RecordLock& l : locks_) {
    if (l.session == h.session && l.slot == h.token.slot && l.position == position) {
      return kStatusSuccess;
    }
  }
  const bool inTransaction = sessions_[h.session].transaction.active;
  locks_.push_back({file, position, h.session, h.token.slot, multiple, inTransaction});
  return kStatusSuccess;
}

int16_t Engine::Unlock(Handle& h, int8_t keyNumber, const uint8_t* data, uint32_t length) {
  const uint32_t slot = h.token.slot;
  const uint32_t session = h.session;
  switch (keyNumber) {
    case 0:
      ReleaseLocks([&](const RecordLock& l) {
        return l.session == session && l.slot == slot && !l.multiple;
      });
      return kStatusSuccess;
    case -1: {
      if (!data || length < 4) return kStatusDataBufferLength;
      uint32_t position;
      std::memcpy(&position, data, 4);
      ReleaseLocks([&](const RecordLock& l) {
        return l.session == session && l.slot == slot && l.position == position;
      });
      return kStatusSuccess;
    }
    case -2:
      ReleaseLocks([&](const RecordLock& l) {
        return l.session == session && l.slot == slot && l.multiple;
      });
      return kStatusSuccess;
    default:
      return kStatusLockError;
  }
}

int16_t Engine::CheckWritable(const Handle& h) {
  if (!h.hasRecord) return kStatusSuccess;
  const FileIdentity file = h.file->identity();
  bool processHolds = false;
  for (const RecordLock& l : locks_) {
    if (l.file == file && l.position == h.position) {
      if (l.session != h.session) return kStatusRecordInUse;
      processHolds = true;
    }
  }
  LockFile* lf = files_[file].lockFile.get();
  if (!processHolds && lf && lf->RecordHeldElsewhere(h.position)) return kStatusRecordInUse;
  return kStatusSuccess;
}

void Engine::AfterWrite(Handle& h) {
  const uint32_t position = h.lastWritten;
  const FileIdentity file = h.file->identity();
  ReleaseLocks([&](const RecordLock& l) {
    return l.session == h.session && l.slot == h.token.slot && l.position == position;
  });
  if (!sessions_[h.session].transaction.active) return;
  for (const RecordLock& l : locks_) {
    if (l.file == file && l.position == position && l.slot == kImplicit) return;
  }
  // Taken like any lock so other processes see it; a failure only means another process has it
  // too, which its own writes cannot override while this transaction holds the file.
  if (LockFile* lf = files_[file].lockFile.get()) lf->TryRecord(position);
  locks_.push_back({file, position, h.session, kImplicit, false, true});
}

}  // namespace brennic::engine
