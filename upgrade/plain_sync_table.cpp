#include "upgrade/plain_sync_table.h"

#include <algorithm>
#include <cstring>

#include "db/database.h"
#include "db/database_error.h"
#include "db/record_manager_calls.h"
#include "db/table_registry.h"
#include "engine/engine_codes.h"
#include "platform/format.h"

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

// The keys a stat reply describes, in key-number order.
std::vector<TIndexSpec> SpecsOf(const std::vector<uint8_t>& stat, uint32_t length) {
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

}  // namespace

std::vector<uint8_t> TPlainSyncTable::Stat(uint32_t& length) {
  CheckTableActive();
  return StatOfOpenFile(length);
}

std::vector<uint8_t> TPlainSyncTable::StatOfOpenFile(uint32_t& length) {
  std::vector<uint8_t> stat(engine::kStatBufferSize, 0);
  length = static_cast<uint32_t>(stat.size());
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpStat, stat.data(), length, key.bytes, 0);
  if (status != 0) {
    RaiseDatabaseError(u"Status error %d in table \"%s\"", {int32_t{status}, DirectoryAndName()},
                       status);
  }
  return stat;
}

int32_t TPlainSyncTable::StoredRecordCount() {
  uint32_t length = 0;
  const std::vector<uint8_t> stat = Stat(length);
  return static_cast<int32_t>(stat[6] | (stat[7] << 8) | (stat[8] << 16) |
                              (static_cast<uint32_t>(stat[9]) << 24));
}

std::vector<TIndexSpec> TPlainSyncTable::IndexSpecs() {
  uint32_t length = 0;
  const std::vector<uint8_t> stat = Stat(length);
  return SpecsOf(stat, length);
}

TFileDescription TPlainSyncTable::ReadFileDescription() {
  TFileDescription description;
  WithFileAlone([&] {
    uint32_t length = 0;
    const std::vector<uint8_t> stat = StatOfOpenFile(length);
    description.recordSize = static_cast<int32_t>(RecRecordSize());
    description.varRec = VarRec();
    description.pageSize = PageSize();
    description.keys = SpecsOf(stat, length);
  });
  return description;
}

std::vector<uint8_t> IndexSpecBytes(const TIndexSpec& spec) {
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
  return data;
}

void TPlainSyncTable::AddIndex(const TIndexSpec& spec) {
  CheckTableActive();
  SafeCheckBrowseMode();
  std::vector<uint8_t> data = IndexSpecBytes(spec);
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

void TPlainSyncTable::RaiseStatus(const char16_t* what, int16_t status) {
  RaiseDatabaseError(String(what) + u" error %d in table \"%s\"",
                     {int32_t{status}, DirectoryAndName()}, status);
}

uint32_t TPlainSyncTable::EnginePositionOrRaise() {
  uint8_t bytes[4] = {};
  uint32_t length = sizeof bytes;
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(engine::kOpGetPosition, bytes, length, key.bytes, 0);
  if (status != 0) RaiseStatus(u"Get position", status);
  return static_cast<uint32_t>(bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) |
                               (static_cast<uint32_t>(bytes[3]) << 24));
}

bool TPlainSyncTable::StepRecord(bool first, std::vector<uint8_t>& buffer, uint32_t& length,
                                 uint32_t& position) {
  CheckTableActive();
  // Room for the longest record the file can hold; the buffer only ever grows.
  const size_t room = RecFixedSize() + (VarRec() ? engine::kMaxVariableTail : 0);
  if (buffer.size() < room) buffer.resize(room);
  length = static_cast<uint32_t>(buffer.size());
  KeyBufferType key;
  const int16_t status = BtrieveTableCall(first ? engine::kOpStepFirst : engine::kOpStepNext,
                                          buffer.data(), length, key.bytes, 0);
  if (status == engine::kStatusEndOfFile) return false;
  if (status != 0) RaiseStatus(first ? u"Step first" : u"Step next", status);
  position = EnginePositionOrRaise();
  return true;
}

TGetResult TPlainSyncTable::GetRecord(TRecordBuffer buffer, TGetMode mode, bool doCheck) {
  if (fOpenWithoutReading && State() == dsOpening) return grEOF;
  return TvqTable::GetRecord(buffer, mode, doCheck);
}

TKeyCheck TPlainSyncTable::CheckKeys() {
  CheckTableActive();
  constexpr uint32_t kKeyCheck = 7;
  constexpr size_t kHead = 4;
  constexpr size_t kPerKey = 16;
  const size_t keys = IndexCount();
  std::vector<uint8_t> data(kHead + kPerKey * keys, 0);
  std::copy_n("ExSt", 4, data.begin());
  std::memcpy(data.data() + 4, &kKeyCheck, 4);
  uint32_t length = static_cast<uint32_t>(data.size());
  KeyBufferType key;
  const int16_t status =
      BtrieveTableCall(engine::kOpStatExtended, data.data(), length, key.bytes, 0);
  if (status != 0) RaiseStatus(u"Key check", status);
  const auto at = [&](size_t offset) {
    uint32_t v = 0;
    std::memcpy(&v, data.data() + offset, 4);
    return v;
  };
  TKeyCheck check{at(0), {}};
  for (size_t k = 0; k < keys; ++k) {
    const size_t base = kHead + kPerKey * k;
    check.keys.push_back({at(base), at(base + 4), at(base + 8), at(base + 12)});
  }
  return check;
}

void TPlainSyncTable::CreateEmptyCopy(const String& path) {
  // A stat reply is laid out as a create call takes it; the record count in it is not read.
  uint32_t length = 0;
  std::vector<uint8_t> spec = Stat(length);
  spec.resize(length);
  KeyBufferType key;
  if (!PutFileName(key, path)) {
    RaiseDatabaseError(u"Create error %d in table \"%s\"",
                       {int32_t{engine::kStatusInvalidFileName}, path},
                       engine::kStatusInvalidFileName);
  }
  TPositionBlock block;
  TTableClientID client = Database() ? Database()->ClientID() : GlobalClientId();
  // -1: an existing file is refused, never replaced.
  const int16_t status =
      CallBtrieve(engine::kOpCreate, block.bytes, spec.data(), length, key.bytes, -1, client);
  if (status != 0) {
    RaiseDatabaseError(
        u"%s",
        {WithRefusal(Format(u"Create error %d in table \"%s\"", {int32_t{status}, path}), status)},
        status);
  }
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
