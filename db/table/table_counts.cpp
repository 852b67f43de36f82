// Record counts and record numbers without reading whole files: the stat's record count while
// nothing restricts the table, find-percentage calls for positions, and reading only when a
// client-side filter decides which records count.
#include <cmath>
#include <cstring>
#include <memory>

#include "db/database.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "db/table_class_registry.h"
#include "engine/engine_codes.h"

namespace brennic {

namespace {

// Tables with at most this many known records answer half their count as the record number.
constexpr int32_t kFewRecords = 20;

}  // namespace

int32_t TvqTable::GetRecordCount() {
  if (RecordCountReturns0) return 0;
  // The value -1 means that the count is not known yet; any other value is the count kept from an
  // earlier call.
  if (fGetRecordCount != -1) return fGetRecordCount;
  // An estimate is returned without being kept, so it never takes the place of an exact count.
  if (RecordCountReturnsIsEstimated) return EstimatedRecordCount();
  CheckTableActive();
  int32_t count;
  // The file's own count is right only while nothing leaves records out. A single range bound,
  // filter or handler makes it necessary to read.
  if (!UserFilterInEffect() && !SystemFilterActive() && !(fFiltered && fFilterExpression) &&
      !fRangeStartActive && !fRangeEndActive && !OnFilterRecord && !OnFilterCalcRecord) {
    ReadFileStat(false);
    count = StatRecordCount(fStatData);
  } else {
    count = CountRecordsByReading();
  }
  // Also keeps a negative result from being stored as -1, which would read as "not known".
  if (count < 0) count = 0;
  fGetRecordCount = count;
  return count;
}

int32_t TvqTable::CountRecordsByReading() {
  const TableClassInfo* info = nullptr;
  // The handlers may expect the table's own class, and with "#" there is no definition file from
  // which a plain TvqTable could build its fields. An id without a registered class still gets a
  // plain table.
  if (OnFilterRecord || OnFilterCalcRecord || fTableDefFileName == u"#") {
    info = FindTableClassById(fTableID);
  }
  // The records are read through a second table, so that the cursor, read-ahead and current record
  // of this one stay put. It is released on return and on an exception alike.
  std::unique_ptr<TvqTable> clone(info && info->create ? info->create() : new TvqTable());
  clone->SetMemoFieldType(fMemoFieldType);
  clone->SetTableName(fTableName);
  clone->SetTableID(fTableID);
  clone->SetDatapath(fDataPath);
  clone->SetCountryDependent(fCountryDependent);
  clone->UseCompany = UseCompany;
  clone->fDirectory = fDirectory;
  clone->SetTableDefFileName(fTableDefFileName);
  clone->fIndexNumber = fIndexNumber;
  clone->SetOpenMode(omREADONLY);
  clone->TvqDatabaseDataSet::SetDatabase(Database());
  clone->OnFilterRecord = OnFilterRecord;
  clone->OnFilterCalcRecord = OnFilterCalcRecord;
  clone->SetBoolProp(tbpDisableDoAfterScroll, true);
  // Calculated fields cost time for each record, so they stay off unless OnFilterCalcRecord needs
  // them.
  clone->SetBoolProp(tbpDoNotCalcFields, !OnFilterCalcRecord);
  clone->Open();
  AssignRangeAndFilter(*clone);
  clone->SetAllFields(false);
  const int n = std::min(vqFieldCount(), clone->vqFieldCount());
  for (int i = 0; i < n; ++i) {
    // The calculating handler may look at any field, so all are active for it; otherwise the clone
    // follows this table's choice.
    clone->vqFields(i)->SetActive(OnFilterCalcRecord ? true : vqFields(i)->Active());
  }
  clone->InternalFirst();
  clone->ReadFirstRecords(false);
  int32_t count = 0;
  // Adds up whole buffers until one comes back empty: 50, 50 and 12 records make 112.
  while (clone->fBufCount > 0) {
    count += clone->fBufCount;
    clone->ReadNextRecords();
  }
  return count;
}

int32_t TvqTable::EstimatedRecordCount() {
  if (RecordCountReturns0) return 0;
  try {
    CheckTableActive();
    PrepareStartKeyEndKey();
    // Takes the range's share of the file: 1000 records and a share of 0.25 give 250. A failure on
    // the way gives 0.
    const auto estimate =
        static_cast<int32_t>(std::lround(StatRecordCount(fStatData) * fKeyRangePercent));
    return estimate < 0 ? 0 : estimate;
  } catch (const Exception&) {
    return 0;
  }
}

int32_t TvqTable::GetRealRecordCount() {
  const bool estimated = RecordCountReturnsIsEstimated, zero = RecordCountReturns0;
  // Drops the kept count and both shortcuts to force a real count. The two flags are restored even
  // on an exception, while the new count stays in fGetRecordCount.
  fGetRecordCount = -1;
  RecordCountReturnsIsEstimated = RecordCountReturns0 = false;
  int32_t count = 0;
  try {
    count = GetRecordCount();
  } catch (...) {
    RecordCountReturnsIsEstimated = estimated;
    RecordCountReturns0 = zero;
    throw;
  }
  RecordCountReturnsIsEstimated = estimated;
  RecordCountReturns0 = zero;
  return count;
}

void TvqTable::PrepareStartKeyEndKey() {
  CheckTableActive();
  fKeyStartp = 0;
  fKeyEndp = 10000;
  ReadFileStat(false);
  if (fRangeStartActive || fRangeEndActive) {
    TvqTableBookmark position = 0;
    try {
      // Measuring the bounds moves the engine in the index, so the present position is noted
      // first. A position of 0 means there is nothing to return to.
      if (fBufCount > 0) position = CurrentPosition();
    } catch (const Exception&) {
      position = 0;
    }
    try {
      if (fRangeStartActive) fKeyStartp = RangeBoundPercentage(*fRangeStartList, false);
      if (fRangeEndActive) fKeyEndp = RangeBoundPercentage(*fRangeEndList, true);
    } catch (...) {
      if (position != 0) RestorePosition(position);
      throw;
    }
    if (position != 0) RestorePosition(position);
  }
  // A range without records can put its end before its start; raising the end makes the share 0
  // instead of negative.
  if (fKeyEndp < fKeyStartp) fKeyEndp = fKeyStartp;
  // Despite its name this is a fraction from 0 to 1: bounds of 2500 and 7500 give 0.5.
  fKeyRangePercent = (fKeyEndp - fKeyStartp) / 10000.0;
  fPrepareStartKeyEndKeyDone = true;
}

// Where a bound lies in the index, in hundredths of a percent: the first record at or above the
// start, the last at or below the end.
int32_t TvqTable::RangeBoundPercentage(const TvqFieldList& bounds, bool end) {
  KeyBufferType key;
  // Key bytes that no bound fills hold the lowest value for a start and the highest for an end, so
  // a bound on the leading fields alone takes in every record that shares them.
  std::memset(key.bytes, end ? 0xFF : 0, sizeof key.bytes);
  size_t at = 0;
  for (int i = 0; i < bounds.Count(); ++i) {
    const TvqField& f = *bounds.Fields(i);
    const auto size = static_cast<size_t>(f.GetDataSize());
    // A field that no longer fits ends the key; the fields before it still count.
    if (at + size > sizeof key.bytes) break;
    f.GetInternalBufferValue(key.bytes + at);
    at += size;
  }
  // A scratch record: the read-ahead keeps its records.
  std::vector<uint8_t> record(fReadRecordBuffer.size());
  uint32_t length = static_cast<uint32_t>(record.size());
  const int16_t status =
      BtrieveTableCall(end ? engine::kOpGetLessOrEqual : engine::kOpGetGreaterOrEqual,
                       record.data(), length, key.bytes, static_cast<int8_t>(fIndexNumber));
  // No record at or above the start puts it at the very end, and none at or below the end puts
  // that at the very beginning, which makes the range empty.
  if (status == engine::kStatusEndOfFile) return end ? 0 : 10000;
  // Other failures fall back on the outer limit, so the range is taken as too wide and not as
  // empty.
  if (status != 0) return end ? 10000 : 0;
  uint8_t percentage[4] = {};
  uint32_t percentageLength = 4;
  const int16_t found = BtrieveTableCall(engine::kOpFindPercentage, percentage, percentageLength,
                                         key.bytes, static_cast<int8_t>(fIndexNumber));
  if (found != 0) return end ? 10000 : 0;
  return static_cast<int32_t>(Get32(percentage));
}

// The engine back on the record the cursor stood on before a measuring read; the read-ahead
// then holds that record alone, so the next read goes on from it.
void TvqTable::RestorePosition(TvqTableBookmark position) {
  try {
    InternalGotoBookmark(position);
  } catch (const Exception&) {
    // The record went meanwhile; the next read positions afresh from the key.
  }
}

int32_t TvqTable::GetRecNo() {
  try {
    // An unknown count of -1 also takes this branch, and GetRecordCount then finds it. With 12
    // records the answer is 0 at the start, 6 anywhere between and 12 at the end.
    if (fGetRecordCount <= kFewRecords) {
      if (Bof()) return 0;
      const int32_t count = GetRecordCount();
      return Eof() ? count : count / 2;
    }
    if (Bof()) return 0;
    if (Eof()) return GetRecordCount();
    if (!fPrepareStartKeyEndKeyDone) PrepareStartKeyEndKey();
    // A copy goes to the engine, so that the key of the current record is not disturbed.
    KeyBufferType key = fKeyBuffer;
    uint8_t percentage[4] = {};
    uint32_t length = 4;
    const int16_t status = BtrieveTableCall(engine::kOpFindPercentage, percentage, length, key.bytes,
                                            static_cast<int8_t>(fIndexNumber));
    const double p = status == 0 ? Get32(percentage) : fKeyStartp;
    // In a table without a range, 2500 hundredths of a percent of 1000 records gives record number
    // 250.
    return static_cast<int32_t>(
        std::lround(p / 10000.0 * StatRecordCount(fStatData) * fKeyRangePercent));
  } catch (const Exception&) {
    return -1;
  }
}

void TvqTable::SetRecNo(int32_t value) {
  // Small tables are not moved, nor are those whose count is still unknown (-1).
  if (fGetRecordCount < kFewRecords) return;
  try {
    if (!fPrepareStartKeyEndKeyDone) PrepareStartKeyEndKey();
    const int32_t n = StatRecordCount(fStatData);
    if (n <= 0) return;
    const double x = n * fKeyRangePercent;
    // The reverse of GetRecNo: record 250 of 1000 becomes 2500. An empty range gives 0 and avoids
    // a division by zero.
    const auto percentage = static_cast<uint32_t>(x == 0 ? 0 : std::lround(value / x * 10000.0));
    DoBeforeScroll();
    // The engine takes the percentage from the first four bytes of the data buffer and returns the
    // record in the same place, so this overwrites the read-ahead.
    Put32(fReadRecordBuffer.data(), std::min<uint32_t>(percentage, 10000));
    uint32_t length = fRecRecordSize;
    const int16_t status = BtrieveTableCall(engine::kOpGetByPercentage, fReadRecordBuffer.data(),
                                            length, fKeyBuffer.bytes,
                                            static_cast<int8_t>(fIndexNumber));
    if (status != 0) return;
    uint8_t position[4] = {};
    uint32_t positionLength = 4;
    // A separate key buffer keeps the key just found in fKeyBuffer.
    KeyBufferType unused;
    if (BtrieveTableCall(engine::kOpGetPosition, position, positionLength, unused.bytes,
                         static_cast<int8_t>(fIndexNumber)) != 0) {
      return;
    }
    // The read-ahead now holds a bare record where counted entries are expected, so it must be
    // reset before the move to the new position.
    ResetReadAhead();
    DataSetCore::GotoBookmark(Get32(position));
  } catch (const Exception&) {
    // A record number is a scroll-bar hint; a failed move leaves the table where it was.
  }
}

}  // namespace brennic
