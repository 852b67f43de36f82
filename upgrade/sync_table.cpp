/*
 * Works on one table file below the level of fields: it reads the index specifications as raw
 * bytes, creates and drops indexes from such bytes, and inserts whole record images. The
 * specifications that RawIndexes takes from one file are in the form CreateIndexLike needs for
 * another, and CurrentRecordImage likewise yields what the raw inserts take. The calls share the
 * table's open position in the record manager, so the table must be open first. A non-zero status
 * becomes a database error naming the file, and an index change that succeeds ends in Reopen.
 */
#include "upgrade/sync_table.h"

#include <algorithm>
#include <cstring>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_registry.h"
#include "engine/engine_codes.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

constexpr size_t kStatBufferSize = 4096;

// Low byte first, whatever the machine's own order: the bytes 0x10 0x01 give 0x0110, which is 272.
uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

}  // namespace

uint16_t TRawIndexSpec::Flags() const {
  return segments.size() >= 6 ? Get16(segments.data() + 4) : 0;
}

TSyncTable::TSyncTable(TvqDatabase* database, const String& folder, const String& fileName,
                       const String& tableDefName)
    : TvqTable(database) {
  SetBoolProp(tbpDoNotCalcFields, true);
  SetTableName(fileName);
  SetDirectory(folder);
  const int32_t id = FileNameToTableId(fileName);
  SetTableID(id);
  // A definition name given by the caller wins over the registry; with neither a name nor a known
  // id, no definition is set here.
  if (!tableDefName.empty()) {
    SetTableDefFileName(tableDefName);
  } else if (id != 0) {
    SetTableDefFileName(TableDefIdForTableId(id));
  }
}

void TSyncTable::RaiseStatus(const char16_t* format, int16_t status) const {
  RaiseDatabaseError(format, {int32_t{status}, Directory() + TableName()}, status);
}

std::vector<TRawIndexSpec> TSyncTable::RawIndexes() {
  CheckTableActive();
  std::vector<uint8_t> stat(kStatBufferSize, 0);
  uint32_t length = static_cast<uint32_t>(stat.size());
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpStat, stat.data(), length, key.bytes, 0);
  if (status != 0) RaiseStatus(u"Status error %d in table \"%s\"", status);
  // Byte 4 of the stat reply is the number of indexes, not of segments; an index may take several
  // segments.
  std::vector<TRawIndexSpec> indexes(stat[4]);
  size_t at = engine::kStatFileSpecSize;
  for (TRawIndexSpec& index : indexes) {
    bool more = true;
    // The segmented flag says that the next segment belongs to the same index: a key over two
    // fields has it on the first segment only and collects 2 x 16 = 32 bytes. The length test
    // keeps the walk inside the reply.
    while (more && at + engine::kStatSegmentSize <= length) {
      const uint8_t* segment = stat.data() + at;
      index.segments.insert(index.segments.end(), segment, segment + engine::kStatSegmentSize);
      more = (Get16(segment + 4) & engine::kKeySegmented) != 0;
      at += engine::kStatSegmentSize;
    }
  }
  // The collating sequence, when the file has one, follows the last segment.
  if (at < length) {
    for (TRawIndexSpec& index : indexes) {
      for (size_t s = 0; s < index.segments.size(); s += engine::kStatSegmentSize) {
        // One flagged segment is enough for the index to carry the sequence, so the search stops
        // there; an index without the flag keeps an empty one.
        if (Get16(index.segments.data() + s + 4) & engine::kKeyAlternateCollating) {
          index.collatingSequence.assign(stat.begin() + at, stat.begin() + length);
          break;
        }
      }
    }
  }
  return indexes;
}

void TSyncTable::CreateIndexLike(const TRawIndexSpec& index) {
  CheckTableActive();
  std::vector<uint8_t> data = index.segments;
  // The sequence goes behind the last segment, the same order in which RawIndexes found it.
  data.insert(data.end(), index.collatingSequence.begin(), index.collatingSequence.end());
  uint32_t length = static_cast<uint32_t>(data.size());
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpCreateIndex, data.data(), length, key.bytes, -1);
  if (status != 0) RaiseStatus(u"Create index error %d in table \"%s\"", status);
  Reopen();
}

void TSyncTable::DropIndexAt(int32_t number) {
  CheckTableActive();
  uint32_t length = 0;
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpDropIndex, nullptr, length, key.bytes,
                                          static_cast<int8_t>(number));
  if (status != 0) RaiseStatus(u"Drop index error %d in table \"%s\"", status);
  Reopen();
}

void TSyncTable::InsertRawRecord(const uint8_t* bytes, uint32_t length) {
  // The call takes a writable buffer, so the caller's const bytes are copied first.
  std::vector<uint8_t> data(bytes, bytes + length);
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpInsert, data.data(), length, key.bytes, 0);
  if (status != 0) RaiseStatus(u"Insert error %d in table \"%s\"", status);
}

void TSyncTable::InsertRawBatch(const std::vector<std::vector<uint8_t>>& records) {
  if (records.empty()) return;
  size_t size = 2;
  for (const auto& r : records) size += 2 + r.size();
  // The record manager answers an extended insert with a four-byte position per record behind the
  // count, which can outgrow the input. Three records of 1 byte need 2 + 3 x 3 = 11 bytes going in
  // but 2 + 4 x 3 = 14 coming back.
  std::vector<uint8_t> data(std::max<size_t>(size, 2 + 4 * records.size()), 0);
  const auto count = static_cast<uint16_t>(records.size());
  std::memcpy(data.data(), &count, 2);
  size_t at = 2;
  for (const auto& r : records) {
    // Each record is preceded by its length in two bytes, as the batch is by its count, so neither
    // may exceed 65535.
    const auto n = static_cast<uint16_t>(r.size());
    std::memcpy(data.data() + at, &n, 2);
    std::memcpy(data.data() + at + 2, r.data(), r.size());
    at += 2 + r.size();
  }
  uint32_t length = static_cast<uint32_t>(size);
  KeyBufferType key;
  const int16_t status =
      BtrieveTableCall(engine::kOpInsertExtended, data.data(), length, key.bytes, -1);
  if (status != 0) RaiseStatus(u"Insert extended error %d in table \"%s\"", status);
}

std::vector<uint8_t> TSyncTable::CurrentRecordImage() const {
  const uint8_t* buffer = ActiveBuffer();
  // Without an active record the image is empty, which callers must tell from a real one.
  if (buffer == nullptr) return {};
  const uint32_t length = RecFixedSize() + (VarRec() ? VariableTailLength() : 0);
  return std::vector<uint8_t>(buffer, buffer + length);
}

int32_t TSyncTable::MemoOffset() const {
  return MemoField() != nullptr ? MemoField()->RecOffset() : -1;
}

void TSyncTable::Reopen() {
  CloseAndFreeFields();
  Open();
}

}  // namespace brennic
