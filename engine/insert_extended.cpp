// Insert Extended (40): a batch of records in one call, all of them or none (one write unit).
// Request: u16 count, then per record u16 length and its bytes. Reply on success: u16 count and
// the u32 position of each record, when the buffer holds them.
#include <cstring>
#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "engine/little_endian.h"
#include "engine/operations.h"
#include "engine/write_unit.h"

namespace brennic::engine {

int16_t OpInsertExtended(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const FileMeta& m = f.meta();
  const uint32_t length = *c.dataLength;
  if (!c.data || length < 2) return kStatusInvalidExtendedInsert;
  const uint16_t count = ReadU16(c.data);
  if (count == 0) return kStatusInvalidExtendedInsert;
  std::vector<std::string> records;
  records.reserve(count);
  size_t at = 2;
  for (uint16_t i = 0; i < count; ++i) {
    if (at + 2 > length) return kStatusInvalidExtendedInsert;
    const uint16_t size = ReadU16(c.data + at);
    at += 2;
    if (at + size > length) return kStatusInvalidExtendedInsert;
    if (int16_t st = CheckRecordLength(m, c.data + at, size)) return st;
    records.emplace_back(reinterpret_cast<const char*>(c.data + at), size);
    at += size;
  }
  std::vector<uint32_t> positions;
  positions.reserve(count);
  WriteUnit(f, [&] {
    for (std::string& record : records) positions.push_back(InsertRecord(h, record));
  });
  // New records need no lock, as after an Insert (Engine::AfterWrite).
  h.lastWritten = positions.back();
  const int keyCount = static_cast<int>(m.schema.keys.size());
  if (c.keyNumber >= 0 && c.keyNumber < keyCount) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(records.back().data());
    SetCurrency(h, c.keyNumber, positions.back(), 1, bytes);
  }
  if (2 + 4 * positions.size() <= length) {
    std::memcpy(c.data, &count, 2);
    std::memcpy(c.data + 2, positions.data(), 4 * positions.size());
    *c.dataLength = static_cast<uint32_t>(2 + 4 * positions.size());
  }
  return kStatusSuccess;
}

}  // namespace brennic::engine
