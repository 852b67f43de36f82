// The extended-read request, built in the read buffer before each call of operations 36 and 37:
// u16 total length, "UC" (include the current record) or "EG", u16 reject count, u16 term count,
// the filter terms, u16 records to return, u16 fields to extract, then per field u16 length and
// u16 offset. The range and filter terms join here with the ranges and filters.
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"

namespace brennic {

namespace {

// Records per batch while a grid is attached (the controls are enabled).
constexpr int32_t kGridBatch = 50;

}  // namespace

int32_t TvqTable::ExtendedRecordsToReturn() const {
  if (HasActiveMemoField() || fDeleting) return 1;
  int32_t n = (static_cast<int32_t>(fReadRecordBuffer.size()) - 2) / (fExtRetRecordSize + 6);
  if (MaxReadRecordCount > 0 && MaxReadRecordCount < n) {
    n = MaxReadRecordCount;
  } else if (!ControlsDisabled()) {
    n = std::min(n, kGridBatch);
  }
  return std::max(n, 1);
}

int32_t TvqTable::ExtendedRejectCount(int32_t records) const {
  if (MaxRejectCount != 0) return MaxRejectCount;
  if (fDeleting) return 1;
  if (MaxReadRecordCount != 0) return MaxReadRecordCount;
  return records < 10 ? 500 : 250;
}

uint32_t TvqTable::BuildExtendedReadBuffer(bool useCurrent, bool) {
  fExtRetRecordSize = fInternalFieldList->ActiveFieldsDataSize();
  const int32_t records = ExtendedRecordsToReturn();
  uint8_t* p = fReadRecordBuffer.data();
  size_t at = 2;
  p[at++] = useCurrent ? 'U' : 'E';
  p[at++] = useCurrent ? 'C' : 'G';
  Put16(p + at, static_cast<uint16_t>(ExtendedRejectCount(records)));
  Put16(p + at + 2, 0);
  at += 4;
  Put16(p + at, static_cast<uint16_t>(records));
  at += 2;
  if (fInternalFieldList->AllFieldsActive()) {
    Put16(p + at, 1);
    Put16(p + at + 2, static_cast<uint16_t>(fExtRetRecordSize));
    Put16(p + at + 4, 0);
    at += 6;
  } else {
    const int count = fInternalFieldList->ActiveCount();
    Put16(p + at, static_cast<uint16_t>(count));
    at += 2;
    for (int i = 0; i < count; ++i) {
      const TvqField* f = fInternalFieldList->ActiveFields(i);
      Put16(p + at, static_cast<uint16_t>(f->GetDataSize()));
      Put16(p + at + 2, f->RecOffset());
      at += 4;
    }
  }
  Put16(p, static_cast<uint16_t>(at));
  return static_cast<uint32_t>(at);
}

}  // namespace brennic
