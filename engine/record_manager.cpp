// The call boundary: serialises, resolves the session and handle, dispatches, and turns every
// failure into a status. Nothing thrown inside passes this function.
#include "engine/record_manager.h"

#include <cstring>
#include <new>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"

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

bool UsesHandle(uint16_t op) {
  return op == kOpClose || op == kOpStat || op == kOpInsert || op == kOpUpdate || op == kOpDelete ||
         IsGetByKey(op) || op == kOpGetPosition || op == kOpGetDirect || op == kOpUnlock;
}

// A get with a lock bias becomes the plain get and its bias; anything else stays as it is.
void SplitLockBias(Call& c) {
  if (c.op < kBiasSingleWait || c.op >= kBiasMultipleNoWait + 100) return;
  const uint16_t base = c.op % 100;
  if (!IsGetByKey(base) && base != kOpGetDirect) return;
  c.lockBias = static_cast<uint16_t>(c.op - base);
  c.op = base;
}

bool IsWrite(uint16_t op) { return op == kOpInsert || op == kOpUpdate || op == kOpDelete; }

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
    default:
      return OpGetDirect(h, c);
  }
}

int16_t Dispatch(Engine& engine, Call& c) {
  SplitLockBias(c);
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
      break;
  }
  if (!UsesHandle(c.op)) return kStatusInvalidFunction;
  Handle* h = engine.Resolve(c.block, c.session);
  if (!h) return kStatusFileNotOpen;
  if (c.op == kOpClose) return OpClose(engine, *h, c);
  FileConnection* file = h->file.get();
  engine.BeforeAccess(*file);
  try {
    if (IsWrite(c.op)) {
      if (h->readOnly) return kStatusAccessDenied;
      if (c.op != kOpInsert) {
        if (int16_t st = engine.CheckWritable(*h)) return st;
      }
      engine.BeforeWrite(c.session, *file);
    }
    const int16_t status = WithHandle(engine, *h, c);
    if (status == kStatusSuccess && IsWrite(c.op)) engine.AfterWrite(*h);
    engine.AfterCall(file);
    return status;
  } catch (...) {
    engine.AfterCall(file);
    throw;
  }
}

}  // namespace
}  // namespace brennic::engine

extern "C" int16_t BTRCALLID(uint16_t operation, void* positionBlock, void* dataBuffer,
                             uint32_t* dataLength, void* keyBuffer, uint8_t keyLength,
                             int8_t keyNumber, void* clientId) {
  using namespace brennic::engine;
  try {
    Engine& engine = Engine::Instance();
    std::lock_guard lock(engine.mutex());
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
  } catch (const EngineError& e) {
    return e.status;
  } catch (const std::bad_alloc&) {
    return kStatusDiskFull;
  } catch (...) {
    return kStatusIoError;
  }
}
