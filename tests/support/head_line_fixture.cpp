/*
 * Writes small test tables whose field list, key segments and record bytes all follow the same
 * hand-computed offsets. Each Create function settles the offsets for its layout, makes the table
 * files, then fills one zeroed buffer per row and inserts them together. Field definitions and Put
 * count offsets from zero while key segments count from one, so moving a field means changing all
 * three.
 */
#include "support/head_line_fixture.h"

#include <cstring>

#include "engine/engine_codes.h"
#include "support/dictionary_fixture.h"
#include "support/table_fixture.h"

namespace brennic::test {
namespace {

constexpr int16_t kNameSize = 11;

// Copies bytes instead of assigning through a pointer because a field may be unaligned: the fixed
// number of LINE26.DAT sits at offset 9. Signed fields come in cast to uint32_t, which keeps their
// bits.
void Put(RecordBytes& record, size_t at, uint32_t value) { std::memcpy(&record[at], &value, 4); }

// Copies at most ten bytes, so the eleventh stays the zero the record was filled with; a longer
// name is cut without notice.
void PutName(RecordBytes& record, size_t at, const std::string& name) {
  std::memcpy(&record[at], name.data(), std::min<size_t>(name.size(), kNameSize - 1));
}

SegmentSpec IntegerSegment(uint16_t position, uint16_t flags) {
  return SegmentSpec{position, 4, flags, engine::kTypeInteger};
}

}  // namespace

String HeadFileName(HeadLayout layout) {
  switch (layout) {
    case HeadLayout::Filler14: return u"HEAD14.DAT";
    case HeadLayout::Filler10: return u"HEAD10.DAT";
    case HeadLayout::NoRecordId: return u"HEADNOID.DAT";
  }
  return String();
}

void CreateHeadTable(const String& dir, HeadLayout layout, const std::vector<HeadRow>& rows) {
  std::vector<TTableFieldDefRec> fields;
  FileSpecBuilder spec;
  spec.keys = {{IntegerSegment(1, engine::kKeyModifiable)}};
  switch (layout) {
    case HeadLayout::Filler14:
      fields = {TabRecord(u"RecordId", 1004, 0, 4), TabRecord(u"FixedFiller", 1006, 4, 14),
                TabRecord(u"LineCounter", 1004, 18, 4), TabRecord(u"Name", 1018, 22, kNameSize)};
      spec.recordLength = 33;
      break;
    case HeadLayout::Filler10:
      fields = {TabRecord(u"RecordId", 1004, 0, 4), TabRecord(u"FixedFiller", 1006, 4, 10),
                TabRecord(u"Name", 1018, 14, kNameSize)};
      spec.recordLength = 25;
      break;
    case HeadLayout::NoRecordId:
      fields = {TabRecord(u"Code", 1004, 0, 4), TabRecord(u"FixedFiller", 1006, 4, 14)};
      spec.recordLength = 18;
      break;
  }
  CreateTableFiles(dir, HeadFileName(layout), fields, spec);
  std::vector<RecordBytes> records;
  for (const HeadRow& row : rows) {
    RecordBytes r(spec.recordLength, 0);
    Put(r, 0, static_cast<uint32_t>(row.id));
    // The ten-byte filler stores no head type, so nextLine starts it at 4; in the others the head
    // type takes 4 and nextLine moves to 8. HEADNOID.DAT ends with its filler, so lineCounter and
    // name are dropped there.
    if (layout == HeadLayout::Filler10) {
      Put(r, 4, row.nextLine);
      PutName(r, 14, row.name);
    } else {
      Put(r, 4, static_cast<uint32_t>(row.headType));
      Put(r, 8, row.nextLine);
      if (layout == HeadLayout::Filler14) {
        Put(r, 18, static_cast<uint32_t>(row.lineCounter));
        PutName(r, 22, row.name);
      }
    }
    records.push_back(r);
  }
  if (!records.empty()) InsertRecords(dir + HeadFileName(layout), records);
}

String LineFileName(LineLayout layout) {
  switch (layout) {
    case LineLayout::Filler27: return u"LINE27.DAT";
    case LineLayout::Filler26: return u"LINE26.DAT";
    case LineLayout::OwnRecordId: return u"LINEID.DAT";
  }
  return String();
}

void CreateLineTable(const String& dir, LineLayout layout, const std::vector<LineRow>& rows) {
  const bool ownId = layout == LineLayout::OwnRecordId;
  const int16_t fillerSize = layout == LineLayout::Filler26 ? 26 : 27;
  const int16_t seqAt = ownId ? 8 : 4;
  const int16_t fillerAt = static_cast<int16_t>(seqAt + 4);
  // Filler26 gives 8 + 26 = 34 and, with the 11-byte name, a record of 45; OwnRecordId gives 12 +
  // 27 = 39 and 50.
  const int16_t nameAt = static_cast<int16_t>(fillerAt + fillerSize);
  std::vector<TTableFieldDefRec> fields = {TabRecord(u"HeadId", 1004, 0, 4)};
  if (ownId) fields.push_back(TabRecord(u"RecordId", 1004, 4, 4));
  fields.push_back(TabRecord(u"SequenceNumber", 1004, seqAt, 4));
  fields.push_back(TabRecord(u"FixedFiller", 1006, fillerAt, fillerSize));
  fields.push_back(TabRecord(u"Name", 1018, nameAt, kNameSize));
  FileSpecBuilder spec;
  spec.recordLength = static_cast<uint16_t>(nameAt + kNameSize);
  const uint16_t dup = engine::kKeyModifiable | engine::kKeyDuplicates;
  // Two segments in one inner list form one key: HeadId at offset 0 is position 1, SequenceNumber
  // at 4 is position 5, or 9 when RecordId lies between.
  spec.keys = {{IntegerSegment(1, dup), IntegerSegment(static_cast<uint16_t>(seqAt + 1), dup)}};
  if (ownId) {
    spec.keys.push_back({IntegerSegment(5, engine::kKeyModifiable)});
  } else {
    spec.keys.push_back({SegmentSpec{static_cast<uint16_t>(nameAt + 1), kNameSize, dup, 0}});
  }
  CreateTableFiles(dir, LineFileName(layout), fields, spec);
  // The fixed number's place in the filler: after LineFlag and MemoStatus, or MemoStatus alone.
  const size_t fixedAt = static_cast<size_t>(fillerAt) + (fillerSize == 27 ? 2 : 1);
  std::vector<RecordBytes> records;
  for (const LineRow& row : rows) {
    RecordBytes r(spec.recordLength, 0);
    Put(r, 0, static_cast<uint32_t>(row.headId));
    if (ownId) Put(r, 4, static_cast<uint32_t>(row.recordId));
    Put(r, static_cast<size_t>(seqAt), static_cast<uint32_t>(row.seq));
    // Offset 10 in LINE27.DAT, 9 in LINE26.DAT and 14 in LINEID.DAT.
    Put(r, fixedAt, row.fixedNumber);
    PutName(r, static_cast<size_t>(nameAt), row.name);
    records.push_back(r);
  }
  if (!records.empty()) InsertRecords(dir + LineFileName(layout), records);
}

}  // namespace brennic::test
