// Open goods-receipt and inventory journals, and the next fixed line number of a document.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/generated/po_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/trade/stock_read_scope.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/base/head_line_fillers.h"

namespace brennic {
namespace {

// PERSISTENT: the receipt heads and the inventory journal lines by date, the heads by record id
// and by inventory code, a document's lines by head id.
constexpr int32_t kReceiptHeadsByDate = 2, kInLinesByDate = 1;
constexpr int32_t kHeadsByRecordId = 0, kHeadsByInventoryCode = 1;
constexpr int32_t kLinesByHead = 0;

int32_t DayBefore(int32_t date) {
  return static_cast<int32_t>(
      DateTimeToDateRec(DateRecToDateTime(static_cast<uint32_t>(date)) - 1));
}

// Puts the lines on the last line dated before beforeDate (the very last line for 0); whether
// there is one.
bool LastLineBefore(TvqTable& lines, int32_t beforeDate) {
  lines.SetIndexNumber(kInLinesByDate);
  if (beforeDate == 0) {
    lines.Last();
    return !lines.IsEmpty();
  }
  const int32_t last = DayBefore(beforeDate);
  lines.FindNearest({Variant::Integer(last)}, false);
  return !lines.IsEmpty() && !lines.Eof() && lookups::FieldDate(lines, u"JournalDate") <= last;
}

}  // namespace

bool TvqDefaultDatabase::HasOpenPoJournals(int32_t beforeDate) {
  TvqTable& heads = tables::POrderJournalHeadTable(*this);
  heads.SetIndexNumber(kReceiptHeadsByDate);
  if (beforeDate == 0) {
    heads.First();
    return !heads.Eof();
  }
  const RangeScope lift(heads);
  heads.SetRange({}, {Variant::Integer(DayBefore(beforeDate))});
  heads.First();
  return !heads.Eof();
}

bool TvqDefaultDatabase::HasOpenInJournals(int32_t beforeDate) {
  TvqTable& lines = tables::InJournalLineTable(*this);
  if (!LastLineBefore(lines, beforeDate)) return false;
  TvqTable& heads = tables::InJournalHeadTable(*this);
  for (;;) {
    const int32_t headId = lookups::FieldInteger(lines, u"HeadId");
    if (lookups::FindExact(heads, kHeadsByRecordId, {Variant::Integer(headId)}) &&
        lookups::FieldInteger(heads, u"InventoryCode") == 0) {
      return true;
    }
    lines.Prior();
    if (lines.Bof()) return false;
  }
}

bool TvqDefaultDatabase::HasUnpostedInJournal(int32_t inventoryCode) {
  return lookups::FindExact(tables::InJournalHeadTable(*this), kHeadsByInventoryCode,
                            {Variant::Integer(inventoryCode)});
}

int32_t TvqDefaultDatabase::NextLineFixedSeqNumberOf(TvqTable& lines, int32_t headId) {
  TvqField* filler = lines.FixedFiller();
  if (filler == nullptr || !HasLineFixedNumber(*filler)) return 0;
  // A range that was not set is not made up from the range fields' leftovers.
  const bool hadRange = lines.RangeStartActive() || lines.RangeEndActive();
  const int32_t indexWas = lines.IndexNumber();
  lines.SaveRange();
  struct GiveBack {
    TvqTable& table;
    bool hadRange;
    int32_t indexWas;
    ~GiveBack() {
      try {
        table.SetAllFields(true);
        if (hadRange) {
          table.RestoreRange();
        } else {
          table.CancelRange();
          table.SetIndexNumber(indexWas);
        }
      } catch (...) {
        // The read's own error is the one to report.
      }
    }
  } giveBack{lines, hadRange, indexWas};
  lines.SetAllFields(false);
  filler->SetActive(true);
  lines.SetIndexNumber(kLinesByHead);
  lines.SetRange({Variant::Integer(headId)}, {Variant::Integer(headId)});
  uint32_t highest = 0;
  for (lines.First(); !lines.Eof(); lines.Next()) {
    highest = std::max(highest, LineFixedSeqNumber(*filler));
  }
  return static_cast<int32_t>(highest) + 1;
}

}  // namespace brennic
