// The calculated fields of a record buffer: the bookmark, the table id, the date parts of
// ADateField, the running balances and the hidden mirrors of the filler values; and the
// client-side filter check of buffered records.
#include <cstring>

#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/filter/filter_expression.h"
#include "db/table/table.h"
#include "db/table/table_internal.h"
#include "foundation/packed_dates.h"
#include "platform/format.h"
#include "platform/numbers.h"

namespace brennic {

namespace {

// Where the head and line records keep their filler values.
constexpr size_t kLineNextSeqNumberAt = 34;
// The four-byte value at 34 fills bytes 34 to 37, so this one-byte value comes directly behind it.
constexpr size_t kFixedFillerFlagsAt = 38;
constexpr size_t kLineFixedSeqNumberAt = 19;

// Pads with a space and not a zero: 3 becomes " 3", which keeps the texts equally long and in
// order when sorted.
String TwoPlaces(int value) { return Format(u"%2.2s", {IntToStr(value)}); }

}  // namespace

void TvqTable::ClearCalcFields(TRecordBuffer buffer) {
  const uint32_t calcSize = static_cast<uint32_t>(CalcFieldsSize());
  // On a field change the mirrors at the end of the area are kept, because CalculateFields does
  // not refresh them for that event.
  if (fLookupFieldsSize == 0 || fEvent != deFieldChange) {
    std::memset(buffer + fCalcFieldsOfs, 0, calcSize);
  } else {
    std::memset(buffer + fCalcFieldsOfs, 0, fLookupFieldsOfs - fCalcFieldsOfs);
  }
}

void TvqTable::CalculateFields(TRecordBuffer buffer) {
  // Leaves before anything is cleared, so the calculated area keeps its earlier contents.
  if (flockDCECount > 0 || (fOpeningStatus & 1)) return;
  ClearCalcFields(buffer);
  // The bookmark lies behind the calculated area, so the clearing above has not touched it.
  const TvqTableBookmark position = Get32(buffer + fBookmarkOfs);
  if (BoolProp(tbpDoNotCalcFields)) {
    if (!fCheckingBufferOnFilterValid && fBookmarkField) {
      fBookmarkField->SetAsInteger(static_cast<int32_t>(position));
    }
    return;
  }
  // Kept before the handlers run, so the lookup step below goes by the event this call began with.
  const TDataEvent event = fEvent;
  bool skipToLookups = false;
  if (!fCheckingBufferOnFilterValid) {
    if (fTableIdField) fTableIdField->SetAsInteger(fTableID);
    if (fBookmarkField) fBookmarkField->SetAsInteger(static_cast<int32_t>(position));
    // An area of 8 bytes is filled by two four-byte integers such as the table id and the
    // bookmark. The date parts, the balances and the calculation handlers are then passed over.
    skipToLookups = CalcFieldsSize() == 8;
    if (!skipToLookups) {
      CalculateDateParts(buffer);
      if (fBalanceYear && fBalanceMap) CalculateBalances(position);
    }
  }
  // An exception from the calculation handlers is held back until the lookup mirrors have been
  // refreshed, and then thrown on to the caller.
  std::exception_ptr failure;
  if (!skipToLookups && fInDoOnNewRecord != 1) {
    try {
      fInernalState = dsInternalCalc;
      try {
        DoOnCalcFields();
      } catch (...) {
        // The state must be reset on this path too, or the table would stay in dsInternalCalc
        // after a failing handler.
        fInernalState = dsInactive;
        throw;
      }
      fInernalState = dsInactive;
      if (OnCalcAllFields) {
        LockDatachangeEvent();
        try {
          OnCalcAllFields(*this);
        } catch (...) {
          UnLockDatachangeEvent();
          throw;
        }
        UnLockDatachangeEvent();
      }
    } catch (...) {
      failure = std::current_exception();
    }
  }
  if (fLookupFieldsSize != 0 && (fInDoOnNewRecord == 0 || event == deFieldChange)) {
    if (event != deFieldChange) {
      // The mirrors are filled first, so that DoLookupFields and the handler find the values of
      // this record.
      RefreshLookupMirrors(buffer);
      DoLookupFields();
      if (OnLookupFields) OnLookupFields(*this);
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void TvqTable::RefreshLookupMirrors(TRecordBuffer buffer) {
  if (!BoolProp(tbpUseBaseCalcFields)) return;
  // A file whose records end before a filler value has none: its mirror shows 0, and nothing is
  // read past the record into the buffer's calculated area or beyond it.
  const auto value32At = [&](size_t at) -> int32_t {
    // The whole value must fit in the fixed record: at offset 34 a record of 38 bytes is read,
    // while one of 37 bytes gives 0.
    return at + 4 <= fRecFixedSize ? static_cast<int32_t>(Get32(buffer + at)) : 0;
  };
  if (fRecordId) {
    if (fLineNextSeqNumber_) {
      fLineNextSeqNumber_->SetAsInteger(value32At(kLineNextSeqNumberAt));
      // Takes off the modified mark, so that refreshing a mirror does not pass for an edit.
      fLineNextSeqNumber_->SetModified(false);
    }
    if (fFixedFillerFlags_) {
      const uint8_t flags = kFixedFillerFlagsAt < fRecFixedSize ? buffer[kFixedFillerFlagsAt] : 0;
      fFixedFillerFlags_->SetData(&flags);
      fFixedFillerFlags_->SetModified(false);
    }
  } else if (fLineFixedSeqNumber_) {
    fLineFixedSeqNumber_->SetAsInteger(value32At(kLineFixedSeqNumberAt));
    fLineFixedSeqNumber_->SetModified(false);
  }
}

void TvqTable::CalculateDateParts(TRecordBuffer) {
  // fYearYear stands for its whole group: BuildFields creates the four date fields together, so
  // the others are not tested one by one.
  if (!fADateField || !fYearYear) return;
  const uint32_t date = fADateField->GetAsDate();
  // Without a date the fields stay as ClearCalcFields left them.
  if (date == 0) return;
  // The year is in the upper 16 bits and the month in the byte below: 0x07E8030F gives 2024 and 3.
  const int year = static_cast<int>(date >> 16);
  const int month = static_cast<int>((date >> 8) & 0xFF);
  const String yearText = IntToStr(year);
  fYearYear->SetAsString(yearText);
  fYearMonth->SetAsString(yearText + u" " + TwoPlaces(month));
  fYearWeek->SetAsString(yearText + u" " + TwoPlaces(WeekNumberOfDateRec(date)));
  fADate->SetAsDateTime(DateRecToDateTime(date));
}

// Starts a new accumulation and drops the sums of an earlier one. The starting balance goes into
// the year sum only. Both field pointers are borrowed and must stay valid while fBalanceCalcOn is
// set, since CalculateBalances uses them untested.
void TvqTable::BeginCalcBalance(TvqField* sumField, TvqField* dateField, int32_t yearStartMonth,
                                double startingBalance) {
  fStartingBalance = startingBalance;
  fBalanceYearSum = startingBalance;
  fBalanceMonthSum = 0;
  fBalanceLastDate = 0;
  fBalanceSumField = sumField;
  fBalanceDateField = dateField;
  fBalanceYearStartMonth = yearStartMonth;
  fBalanceCalcOn = true;
  fBalanceMap = std::make_unique<std::unordered_map<TvqTableBookmark, BalanceSum>>();
}

void TvqTable::CalculateBalances(TvqTableBookmark position) {
  // Sums are kept by record position, so a record that is shown again is not added twice. They
  // depend on the order in which records are first visited. From a starting balance of 100, a
  // March value of 50 and an April value of 20 give year sums of 150 and 170 and month sums of 50
  // and 20.
  auto found = fBalanceMap->find(position);
  if (fBalanceCalcOn) {
    if (found == fBalanceMap->end()) {
      const uint32_t date = fBalanceDateField->GetAsDate();
      const uint32_t month = (date >> 8) & 0xFF;
      if (month != ((fBalanceLastDate >> 8) & 0xFF)) {
        fBalanceMonthSum = 0;
        fBalanceLastDate = date;
      }
      const double value = fBalanceSumField->GetAsFloat();
      fBalanceYearSum += value;
      fBalanceMonthSum += value;
      BalanceSum sum{fBalanceYearSum, fBalanceMonthSum, IntToStr(date >> 16).substr(0, 4),
                     (month < 10 ? u"0" : u"") + IntToStr(month)};
      found = fBalanceMap->emplace(position, sum).first;
    }
    fBalanceYear->SetAsFloat(found->second.yearSum);
    if (fBalanceMonth) fBalanceMonth->SetAsFloat(found->second.monthSum);
    return;
  }
  // With accumulation off the map is only read; a record without stored sums keeps its cleared
  // fields.
  if (found == fBalanceMap->end()) return;
  fBalanceYear->SetAsFloat(found->second.yearSum);
  if (fBalanceMonth) fBalanceMonth->SetAsFloat(found->second.monthSum);
  if (fBalYear) fBalYear->SetAsString(found->second.year);
  if (fBalMonth) fBalMonth->SetAsString(found->second.month);
}

// --- client-side filter ---

bool TvqTable::RecordPassesFilter(bool useOnFilterRecord) {
  // While this is set, CalculateFields leaves out the table id, bookmark, date parts and balances,
  // so testing a record does not add it to the running sums. It has to be reset on the exception
  // path as well.
  fCheckingBufferOnFilterValid = true;
  bool accept = true;
  try {
    bool calculated = false;
    if (fFilterExpression && fFiltered) {
      // Calculated fields are worked out only when the expression uses them, and the flag spares
      // the handler below a second calculation.
      if (fFilterExpression->CalcFieldInExpression()) {
        // Lookups are recomputed for the record at hand.
        if (fLookupFieldsSize > 0) std::memset(ActiveBuffer() + fLookupFieldsOfs, 0, fLookupFieldsSize);
        GetCalcFields(ActiveBuffer());
        calculated = true;
      }
      accept = fFilterExpression->IsTrue();
    }
    // Each later test runs only while the record is still accepted, so a handler can turn a record
    // down but not bring back one already rejected.
    if (accept && OnFilterCalcRecord) {
      if (!calculated) GetCalcFields(ActiveBuffer());
      OnFilterCalcRecord(*this, accept);
    }
    if (useOnFilterRecord && accept && OnFilterRecord) OnFilterRecord(*this, accept);
  } catch (...) {
    fCheckingBufferOnFilterValid = false;
    throw;
  }
  fCheckingBufferOnFilterValid = false;
  return accept;
}

void TvqTable::FilterReadAheadBuffer() {
  uint8_t* work = ActiveBuffer();
  // The filters read their record through the active buffer, so it is borrowed as a work area and
  // put back on both ways out.
  std::vector<uint8_t> saved(work, work + fDatasetRecordBufferSize);
  // Each entry has 6 bytes ahead of its record, with the position in the last four. A record size
  // of 100 gives entries of 106 bytes, and entry 2 starts at 2 + 212 = 214.
  const size_t entrySize = static_cast<size_t>(fExtRetRecordSize) + 6;
  try {
    std::memset(work, 0, fDatasetRecordBufferSize);
    uint16_t count = Get16(fReadRecordBuffer.data());
    for (uint16_t i = 0; i < count;) {
      uint8_t* entry = fReadRecordBuffer.data() + 2 + i * entrySize;
      CopyEntry(entry, work);
      Put32(work + fBookmarkOfs, Get32(entry + 2));
      bool accept = true;
      if (OnFilterRecord) {
        // The handler is asked first, and RecordPassesFilter gets false so that it is not asked
        // again for the same record.
        OnFilterRecord(*this, accept);
        if (accept) accept = RecordPassesFilter(false);
      } else {
        accept = RecordPassesFilter(false);
      }
      if (accept) {
        ++i;
        continue;
      }
      // The index stays where it is after a rejection, because the next entry moves into this
      // slot.
      --count;
      Put16(fReadRecordBuffer.data(), count);
      if (i < count) {
        // The count is already lowered, so count + 1 is the old number of entries. Rejecting entry
        // 1 of 5 moves the three entries behind it down by one.
        uint8_t* end = fReadRecordBuffer.data() + 2 + (count + 1) * entrySize;
        std::memmove(entry, entry + entrySize, end - (entry + entrySize));
      }
    }
  } catch (...) {
    std::memcpy(work, saved.data(), saved.size());
    throw;
  }
  std::memcpy(work, saved.data(), saved.size());
}

}  // namespace brennic
