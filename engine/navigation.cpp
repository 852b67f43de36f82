// The gets: by key value (5, 8-11), from the currency (6, 7), by position (23) and the position of
// the current record (22). Each is one indexed query; a get that finds nothing leaves the
// currency unchanged.
#include <cstring>
#include <string>

#include "engine/engine_codes.h"
#include "engine/engine_error.h"
#include "engine/operations.h"
#include "engine/stored_record.h"

namespace brennic::engine {
namespace {

Sql QueryOf(uint16_t op) {
  switch (op) {
    case kOpGetEqual:
      return Sql::kKeyEqual;
    case kOpGetNext:
      return Sql::kKeyNext;
    case kOpGetPrevious:
      return Sql::kKeyPrevious;
    case kOpGetGreater:
      return Sql::kKeyGreater;
    case kOpGetGreaterOrEqual:
      return Sql::kKeyGreaterOrEqual;
    case kOpGetLess:
      return Sql::kKeyLess;
    default:
      return Sql::kKeyLessOrEqual;
  }
}

// The record a key query's row (k, pos, ver, data) names: locked when asked, made the currency
// and returned. A damaged record moves the place onto its index entry, so a scan goes on past it.
int16_t Found(Handle& h, Call& c, sqlite3_stmt* statement) {
  const int k = c.keyNumber;
  const KeyRow row = ReadKeyRow(statement);
  if (!IndexedHolds(row, h.file->meta(), k)) {
    h.keyNumber = k;
    h.positioned = true;
    h.hasRecord = false;
    h.position = row.position;
    h.key.assign(reinterpret_cast<const char*>(row.key), row.keySize);
    return kStatusIoError;
  }
  if (c.lockBias) {
    if (int16_t st = Engine::Instance().LockRecord(h, row.position, c.lockBias)) return st;
  }
  // The entry's key is the record's own (IndexedHolds): no need to encode it again.
  SetCurrencyAt(h, k, row.position, row.version, row.key, row.keySize);
  ReturnKey(h, c, k, row.record.bytes);
  return ReturnRecord(c, row.record.bytes, row.record.size);
}

// Get Next inside a held read, on the connection's live cursor (file_connection.h).
int16_t GetNextByCursor(Handle& h, Call& c) {
  sqlite3_stmt* s = h.file->NextInKey(c.keyNumber, &h, h.key, h.position);
  if (!s) return kStatusEndOfFile;
  return Found(h, c, s);
}

}  // namespace

int16_t OpGetByKey(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const KeySchema& schema = f.meta().schema;
  const int k = c.keyNumber;
  if (k < 0 || k >= static_cast<int>(schema.keys.size())) return kStatusInvalidKeyNumber;
  const bool fromCurrency = c.op == kOpGetNext || c.op == kOpGetPrevious;
  std::string value;
  if (fromCurrency) {
    if (!h.positioned) return kStatusInvalidPositioning;
    if (k != h.keyNumber) return kStatusDifferentKeyNumber;
  } else {
    if (!c.key) return kStatusKeyBufferTooShort;
    if (c.keyLength < schema.keys[k].length) return kStatusKeyBufferTooShort;
    EncodeKeyValue(schema, k, c.key, value);
  }
  if (c.op == kOpGetNext) {
    f.HoldRead();
    if (f.HoldsRead()) return GetNextByCursor(h, c);
  }
  Statement s(f, QueryOf(c.op), k);
  if (fromCurrency) {
    s.Bind(1, h.key.data(), h.key.size());
    s.Bind(2, static_cast<int64_t>(h.position));
  } else {
    s.Bind(1, value.data(), value.size());
  }
  if (!s.Step()) return c.op == kOpGetEqual ? kStatusKeyNotFound : kStatusEndOfFile;
  return Found(h, c, s.raw());
}

int16_t OpGetPosition(Handle& h, Call& c) {
  if (!h.hasRecord) return kStatusInvalidPositioning;
  if (!c.data || *c.dataLength < 4) return kStatusDataBufferLength;
  std::memcpy(c.data, &h.position, 4);
  *c.dataLength = 4;
  return kStatusSuccess;
}

int16_t OpGetDirect(Handle& h, Call& c) {
  FileConnection& f = *h.file;
  const int k = c.keyNumber;
  if (k >= static_cast<int>(f.meta().schema.keys.size())) return kStatusInvalidKeyNumber;
  if (!c.data || *c.dataLength < 4) return kStatusDataBufferLength;
  uint32_t position;
  std::memcpy(&position, c.data, 4);
  if (position == 0 || position > 0x7FFFFFFFu) return kStatusInvalidRecordAddress;
  Statement s(f, Sql::kReadRecord);
  s.Bind(1, static_cast<int64_t>(position));
  if (!s.Step()) return kStatusInvalidRecordAddress;
  const StoredRecord stored = CheckedRecord(s, 1, f.meta());
  const uint8_t* record = stored.bytes;
  if (c.lockBias) {
    if (int16_t st = Engine::Instance().LockRecord(h, position, c.lockBias)) return st;
  }
  SetCurrency(h, k < 0 ? -1 : k, position, s.Int(0), record);
  ReturnKey(h, c, k, record);
  return ReturnRecord(c, record, stored.size);
}

}  // namespace brennic::engine
