// Step First (33) and Step Next (24): the records in the order of their positions, whatever the
// keys hold. A copy that must take every record of a file reads them this way, so that a record
// a damaged key lost (or never had) still comes along.
#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"
#include "engine/stored_record.h"

namespace brennic::engine {

int16_t OpStep(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const bool first = c.op == kOpStepFirst;
  if (!first && !h.hasRecord) return kStatusInvalidPositioning;
  f.HoldRead();  // a walk over the file takes its read lock once, as Get Next does
  Statement s(f, first ? Sql::kStepFirst : Sql::kStepNext);
  if (!first) s.Bind(1, static_cast<int64_t>(h.position));
  if (!s.Step()) return kStatusEndOfFile;
  const uint32_t position = static_cast<uint32_t>(s.Int(0));
  const StoredRecord stored = CheckedRecord(s, 2, f.meta());
  if (c.lockBias) {
    if (int16_t st = Engine::Instance().LockRecord(h, position, c.lockBias)) return st;
  }
  // No key path: a get along a key after a step starts from a key value again.
  SetCurrency(h, -1, position, s.Int(1), stored.bytes);
  return ReturnRecord(c, stored.bytes, stored.size);
}

}  // namespace brennic::engine
