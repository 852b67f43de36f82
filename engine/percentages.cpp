// Get By Percentage (44) and Find Percentage (45): a place along a key as 0..10000, where 0 is the
// first entry and 10000 the last. The two agree: the record got at p is found at p, rounded to
// the entries there are.
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/operations.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

constexpr uint32_t kWhole = 10000;

}  // namespace

// Turns the percentage into a zero-based entry offset and reads the row there. The currency moves
// to that record even when it then does not fit the data buffer.
int16_t OpGetByPercentage(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const int k = c.keyNumber;
  if (k < 0 || k >= static_cast<int>(f.meta().schema.keys.size())) return kStatusInvalidKeyNumber;
  if (!c.data || *c.dataLength < 4) return kStatusDataBufferLength;
  uint32_t percentage;
  std::memcpy(&percentage, c.data, 4);
  if (percentage > kWhole) return kStatusDataBufferLength;
  const uint64_t n = f.RecordCount();
  // Without entries, n - 1 below would wrap to a huge unsigned value.
  if (n == 0) return kStatusEndOfFile;
  // Rounds down, in 64 bits since the product may pass 32: with n = 5, 5000 gives 5000 * 4 / 10000
  // = 2, the middle entry, and 10000 gives 4, the last.
  const uint64_t index = percentage * (n - 1) / kWhole;
  Statement s(f, Sql::kKeyAtOffset, k);
  s.Bind(1, static_cast<int64_t>(index));
  if (!s.Step()) return kStatusEndOfFile;
  const StoredRecord stored = IndexedRecord(s, f.meta(), k);
  const uint8_t* record = stored.bytes;
  SetCurrency(h, k, static_cast<uint32_t>(s.Int(1)), s.Int(2), record);
  ReturnKey(h, c, k, record);
  return ReturnRecord(c, record, stored.size);
}

int16_t OpFindPercentage(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const KeySchema& schema = f.meta().schema;
  const int k = c.keyNumber;
  if (k < 0 || k >= static_cast<int>(schema.keys.size())) return kStatusInvalidKeyNumber;
  if (!c.key || c.keyLength < schema.keys[k].length) return kStatusKeyBufferTooShort;
  if (!c.data || *c.dataLength < 4) return kStatusDataBufferLength;
  const uint64_t n = f.RecordCount();
  if (n == 0) return kStatusEndOfFile;
  std::string value;
  EncodeKeyValue(schema, k, c.key, value);
  {
    // A value that has no entry is refused, not placed between its neighbours.
    Statement e(f, Sql::kKeyEqual, k);
    e.Bind(1, value.data(), value.size());
    if (!e.Step()) return kStatusKeyNotFound;
  }
  Statement s(f, Sql::kKeyCountBelow, k);
  s.Bind(1, value.data(), value.size());
  const uint64_t below = s.Step() ? static_cast<uint64_t>(s.Int(0)) : 0;
  // Half the divisor is added to round to the nearest: n = 4 and below = 2 give (20000 + 1) / 3 =
  // 6667. A single entry answers 0, as n - 1 would divide by zero.
  const uint32_t percentage =
      n == 1 ? 0 : static_cast<uint32_t>((below * kWhole + (n - 1) / 2) / (n - 1));
  std::memcpy(c.data, &percentage, 4);
  *c.dataLength = 4;
  return kStatusSuccess;
}

}  // namespace brennic::engine
