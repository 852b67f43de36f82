#include "upgrade/plain_sync_table.h"

#include "db/database_error.h"
#include "db/table_registry.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Write16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}

bool SortsByCollatingSequence(const TKeySegmentSpec& segment) {
  return (segment.flags & engine::kKeyAlternateCollating) != 0;
}

}  // namespace

std::vector<TIndexSpec> TPlainSyncTable::IndexSpecs() {
  CheckTableActive();
  std::vector<uint8_t> stat(engine::kStatBufferSize, 0);
  uint32_t length = static_cast<uint32_t>(stat.size());
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpStat, stat.data(), length, key.bytes, 0);
  if (status != 0) {
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  std::vector<TIndexSpec> specs(stat[4]);
  size_t at = engine::kStatFileSpecSize;
  bool collating = false;
  for (TIndexSpec& spec : specs) {
    bool more = true;
    while (more && at + engine::kStatSegmentSize <= length) {
      const uint8_t* p = &stat[at];
      at += engine::kStatSegmentSize;
      TKeySegmentSpec segment{Read16(p), Read16(p + 2), Read16(p + 4), p[10], p[11]};
      more = (segment.flags & engine::kKeySegmented) != 0;
      collating = collating || SortsByCollatingSequence(segment);
      spec.segments.push_back(segment);
    }
  }
  // The reply holds the file's one block after the last key when any segment sorts by it.
  if (collating && at + engine::kAcsBlockSize <= length) {
    const std::vector<uint8_t> block(
        stat.begin() + static_cast<std::ptrdiff_t>(at),
        stat.begin() + static_cast<std::ptrdiff_t>(at) + engine::kAcsBlockSize);
    for (TIndexSpec& spec : specs) {
      for (const TKeySegmentSpec& segment : spec.segments) {
        if (SortsByCollatingSequence(segment)) spec.collatingSequence = block;
      }
    }
  }
  return specs;
}

void TPlainSyncTable::AddIndex(const TIndexSpec& spec) {
  CheckTableActive();
  SafeCheckBrowseMode();
  std::vector<uint8_t> data(spec.segments.size() * engine::kStatSegmentSize, 0);
  for (size_t i = 0; i < spec.segments.size(); ++i) {
    const TKeySegmentSpec& segment = spec.segments[i];
    uint8_t* p = &data[i * engine::kStatSegmentSize];
    Write16(p, segment.position);
    Write16(p + 2, segment.length);
    Write16(p + 4, segment.flags);
    p[10] = segment.extendedType;
    p[11] = segment.nullValue;
  }
  data.insert(data.end(), spec.collatingSequence.begin(), spec.collatingSequence.end());
  uint32_t length = static_cast<uint32_t>(data.size());
  const int32_t number = IndexCount();
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpCreateIndex, data.data(), length, key.bytes,
                                          static_cast<int8_t>(number));
  if (status != 0) {
    RaiseDatabaseError(u"Error Creating index  %d - error %d in table \"%s\"",
                       {number, int32_t{status}, DirectoryAndName()}, status);
  }
  // A reopen alone keeps the fields and their key lists as they were.
  CloseAndFreeFields();
  Open();
}

std::unique_ptr<TPlainSyncTable> NewPlainSyncTable(TvqDatabase& database, const String& folder,
                                                   const String& fileName,
                                                   const String& tableDefName) {
  auto table = std::make_unique<TPlainSyncTable>(&database);
  table->SetBoolProp(tbpDoNotCalcFields, true);
  table->SetTableName(fileName);
  table->SetDirectory(folder);
  const int32_t id = FileNameToTableId(fileName);
  table->SetTableID(id);
  if (!tableDefName.empty()) {
    table->SetTableDefFileName(tableDefName);
  } else if (id != 0) {
    table->SetTableDefFileName(TableDefIdForTableId(id));
  }
  return table;
}

}  // namespace brennic
