#include "db/table_insert_extended.h"

#include <algorithm>
#include <cstring>

#include "db/database_error.h"
#include "db/record_bytes.h"
#include "db/table/table.h"

namespace brennic {
namespace {

// The data a batch aims at, from the record manager's data-buffer limit.
constexpr uint32_t kBatchBytes = 61437;

}  // namespace

InsertExtendedBatchSize InsertExtendedBatchSizeFor(uint32_t fixedRecordLength) {
  // Kept in 32 bits: record length + 2 passes 16 bits at 65,534, and a batch of none would have
  // its first record written past the buffer.
  const uint32_t ext = fixedRecordLength + 2;
  const uint32_t count = std::max<uint32_t>(1, kBatchBytes / ext);
  return {ext, count, count * ext + 2};
}

TTableInsertExtended::TTableInsertExtended(TvqTable& table)
    : fSize(InsertExtendedBatchSizeFor(table.RecFixedSize())),
      fRecordLength(table.RecFixedSize()),
      fRecords(fSize.bufferSize, 0),
      fTable(table) {}

void TTableInsertExtended::InsertRecord(std::span<const uint8_t> record) {
  if (fRecordCount == fSize.maxRecordCount) Post();
  const size_t at = 2 + size_t{fRecordCount} * fSize.extRecordLength;
  PutLE<uint16_t>(fRecords.data(), at, static_cast<uint16_t>(fRecordLength));
  uint8_t* bytes = fRecords.data() + at + 2;
  const size_t given = std::min<size_t>(record.size(), fRecordLength);
  std::memcpy(bytes, record.data(), given);
  std::memset(bytes + given, 0, fRecordLength - given);
  ++fRecordCount;
}

void TTableInsertExtended::Post() {
  if (fRecordCount == 0) return;
  PutLE<uint16_t>(fRecords.data(), 0, static_cast<uint16_t>(fRecordCount));
  uint32_t length = fRecordCount * fSize.extRecordLength + 2;
  const int16_t status = fTable.InsertExtendedCall(fRecords.data(), length);
  if (status != 0) {
    RaiseDatabaseError(u"Insert extended error %d in table \"%s\"",
                       {int32_t{status}, fTable.Directory() + fTable.TableName()}, status);
  }
  fRecordCount = 0;
}

}  // namespace brennic
