// The call boundary: serialises, resolves the session and handle, dispatches, and turns every
// failure into a status. Nothing thrown inside passes this function.
#include "engine/record_manager.h"

#include <cstring>
#include <new>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"
#include "engine/redo_log_refusal.h"

namespace brennic::engine {
namespace {

// Bytes 12-13 (agent id) and 14-15 (client identifier); the filler is not part of the session.
uint32_t SessionOf(const void* clientId) {
  if (!clientId) return 0;
  uint32_t id;
  std::memcpy(&id, static_cast<const uint8_t*>(clientId) + 12, 4);
  return id;
}

bool IsGetByKey(uint16_t op) { return op >= kOpGetEqual && op <= kOpGetLessOrEqual; }

// A get with a lock bias becomes the plain get and its bias; anything else stays as it is.
void SplitLockBias(Call& c) {
  if (c.op < kBiasSingleWait || c.op >= kBiasMultipleNoWait + 100) return;
  const uint16_t base = c.op % 100;
  if (!IsGetByKey(base) && base != kOpGetDirect && base != kOpStepFirst && base != kOpStepNext) {
    return;
  }
  c.lockBias = static_cast<uint16_t>(c.op - base);
  c.op = base;
}

// Writes of one record: their lock rules (CheckWritable, AfterWrite) apply.
bool IsRecordWrite(uint16_t op) { return op == kOpInsert || op == kOpUpdate || op == kOpDelete; }

bool IsWrite(uint16_t op) {
  return IsRecordWrite(op) || op == kOpInsertExtended || op == kOpSetOwner || op == kOpClearOwner ||
         op == kOpCreateIndex || op == kOpDropIndex;
}

// Reads that may keep their file's read transaction open after the call (file_connection.h).
bool IsRead(uint16_t op) {
  switch (op) {
    case kOpStat:
    case kOpGetPosition:
    case kOpGetDirect:
    case kOpStepFirst:
    case kOpStepNext:
    case kOpUnlock:
    case kOpGetNextExtended:
    case kOpGetPreviousExtended:
    case kOpGetByPercentage:
    case kOpFindPercentage:
    case kOpStatExtended:
      return true;
    default:
      return IsGetByKey(op);
  }
}

bool UsesHandle(uint16_t op) { return op == kOpClose || IsRead(op) || IsWrite(op); }

// Every operation that UsesHandle names, except Close.
int16_t WithHandle(Engine& engine, Handle& h, Call& c) {
  if (IsGetByKey(c.op)) return OpGetByKey(h, c);
  switch (c.op) {
    case kOpUnlock:
      return engine.Unlock(h, c.keyNumber, c.data, *c.dataLength);
    case kOpStat:
      return OpStat(h, c);
    case kOpInsert:
      return OpInsert(h, c);
    case kOpUpdate:
      return OpUpdate(h, c);
    case kOpDelete:
      return OpDelete(h, c);
    case kOpGetPosition:
      return OpGetPosition(h, c);
    case kOpStepFirst:
    case kOpStepNext:
      return OpStep(h, c);
    case kOpSetOwner:
      return OpSetOwner(h, c);
    case kOpClearOwner:
      return OpClearOwner(h, c);
    case kOpCreateIndex:
      return OpCreateIndex(engine, h, c);
    case kOpDropIndex:
      return OpDropIndex(engine, h, c);
    case kOpGetNextExtended:
    case kOpGetPreviousExtended:
      return OpGetExtended(h, c);
    case kOpInsertExtended:
      return OpInsertExtended(h, c);
    case kOpGetByPercentage:
      return OpGetByPercentage(h, c);
    case kOpFindPercentage:
      return OpFindPercentage(h, c);
    case kOpStatExtended:
      return OpStatExtended(engine, &h, c);
    default:
      return OpGetDirect(h, c);
  }
}

int16_t WithoutHandle(Engine& engine, Call& c) {
  switch (c.op) {
    case kOpOpen:
      return OpOpen(engine, c);
    case kOpCreate:
      return OpCreate(engine, c);
    case kOpVersion:
      return OpVersion(c);
    case kOpStop:
      return OpStop(engine, c);
    case kOpBeginTransaction:  // the plain begin is taken as the concurrent one
    case kOpBeginConcurrentTransaction:
      return engine.BeginTransaction(c.session, false);
    case kOpBeginNoWaitTransaction:
      return engine.BeginTransaction(c.session, true);
    case kOpEndTransaction:
      return engine.EndTransaction(c.session);
    case kOpAbortTransaction:
      return engine.AbortTransaction(c.session);
    default:
      return kStatusInvalidFunction;
  }
}

int16_t Dispatch(Engine& engine, Call& c) {
  SplitLockBias(c);
  if (c.op == kOpSetOwnerLongName) c.op = kOpSetOwner;
  if (!UsesHandle(c.op)) {
    // Opens, creates and transactions may touch any file: no read is held across them, but for
    // the read an open began on its new connection, which goes on to the first get.
    engine.ReleaseAllReads();
    int16_t status;
    try {
      status = WithoutHandle(engine, c);
    } catch (...) {
      engine.ReleaseAllReads();
      throw;
    }
    Handle* opened = c.op == kOpOpen && status == kStatusSuccess
                         ? engine.Resolve(c.block, c.session)
                         : nullptr;
    FileConnection* keep = opened ? opened->file.get() : nullptr;
    engine.ReleaseAllReadsBut(keep);
    try {
      engine.AfterCall(keep);  // bounds the read's age like any other
    } catch (...) {
      keep->EndRead();  // the open stands; only its read goes
    }
    return status;
  }
  Handle* h = engine.Resolve(c.block, c.session);
  if (!h && c.op == kOpStatExtended) return OpStatExtended(engine, nullptr, c);
  if (!h) return kStatusFileNotOpen;
  if (!IsRead(c.op)) engine.ReleaseReads(h->file->identity());
  if (c.op == kOpClose) return OpClose(engine, *h, c);
  FileConnection* file = h->file.get();
  ForgetRedoLogRefusal();  // a call on a file tells its own refusal, never an earlier open's
  engine.BeforeAccess(*file);
  if (!IsWrite(c.op)) file->SettlePendingRedoBeforeRead();  // a write's begin settles it
  engine.conflict() = {};
  // The handle remembers the lock behind its last 84 or 85.
  auto note = [&](int16_t status) {
    if (status == kStatusRecordInUse || status == kStatusFileInUse) {
      h->lastConflict = engine.conflict();
      if (!h->lastConflict.known) {
        h->lastConflict.known = true;
        h->lastConflict.flags = status == kStatusRecordInUse ? kConflictRecord : kConflictFile;
      }
    }
    return status;
  };
  try {
    if (IsWrite(c.op)) {
      if (h->readOnly) return kStatusAccessDenied;
      if (IsRecordWrite(c.op) && c.op != kOpInsert) {
        if (int16_t st = engine.CheckWritable(*h)) return note(st);
      }
      engine.BeforeWrite(c.session, *file);
    }
    const int16_t status = c.lockBias
                               ? engine.GetWithLockWaits([&] { return WithHandle(engine, *h, c); })
                               : WithHandle(engine, *h, c);
    if (status == kStatusSuccess && IsRecordWrite(c.op)) engine.AfterWrite(*h, c.op == kOpInsert);
    engine.DropUnusedWriteLock();
    engine.AfterCall(file);
    return note(status);
  } catch (const EngineError& e) {
    note(e.status);
    engine.DropUnusedWriteLock();
    engine.AfterCall(file);
    throw;
  } catch (...) {
    engine.DropUnusedWriteLock();
    engine.AfterCall(file);
    throw;
  }
}

// A public entry under the process-wide lock; every failure becomes a status.
template <class Work>
int16_t UnderEngineLock(Work work) {
  try {
    Engine& engine = Engine::Instance();
    Engine::CallScope scope(engine);
    return work(engine);
  } catch (const EngineError& e) {
    return e.status;
  } catch (const std::bad_alloc&) {
    return kStatusDiskFull;
  } catch (...) {
    return kStatusIoError;
  }
}

}  // namespace

int16_t CommitPendingWrites() {
  return UnderEngineLock([](Engine& engine) { return engine.CommitPendingWrites(); });
}

void CloseKeptConnections() {
  UnderEngineLock([](Engine& engine) {
    engine.CloseEveryKeptConnection();
    return kStatusSuccess;
  });
}

}  // namespace brennic::engine

extern "C" int16_t BTRCALLID(uint16_t operation, void* positionBlock, void* dataBuffer,
                             uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                             int8_t keyNumber, void* clientId) {
  using namespace brennic::engine;
  return UnderEngineLock([&](Engine& engine) {
    uint32_t noLength = 0;
    Call c;
    c.op = operation;
    c.block = static_cast<uint8_t*>(positionBlock);
    c.data = static_cast<uint8_t*>(dataBuffer);
    c.dataLength = dataLength ? dataLength : &noLength;
    c.key = static_cast<uint8_t*>(keyBuffer);
    c.keyLength = keyLength;
    c.keyNumber = keyNumber;
    c.session = SessionOf(clientId);
    return Dispatch(engine, c);
  });
}
