// How many units of an item were sold: the monthly sales totals for whole months, the posted sales
// lines for the parts of months at the ends of an interval, and the old sales history imported
// from earlier systems.
#include <initializer_list>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/so_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/user_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "tables/so/so_totals_table.h"

namespace brennic {
namespace {

constexpr int32_t kTotalsByItemIndex = 3;         // item code, customer
constexpr int32_t kTotalsByItemPeriodIndex = 4;   // item code, period
constexpr int32_t kOldSalesByItemIndex = 1;       // item code first
constexpr int32_t kOldSalesByItemDateIndex = 11;  // item code, date
constexpr int32_t kPostedLinesByItemDateIndex = 4;
constexpr int32_t kPostedLinesPerRead = 50;
// A zero DateFrom beside a DateTo stands for the lowest date.
constexpr uint32_t kLowestDate = PackDateRec(1, 1, 1);

Variant Date(uint32_t date) { return Variant::Integer(static_cast<int32_t>(date)); }

// The Quantity over the table's range start..end on the index; the range is cancelled afterwards.
double SumQuantity(TvqTable& table, int32_t indexNumber, const lookups::Key& start,
                   const lookups::Key& end) {
  table.SetIndexNumber(indexNumber);
  table.SetRange(start, end);
  const RangeWalk cancel(table);
  const TvqField* quantity = table.vqFieldByName(u"Quantity");
  double sum = 0;
  for (table.First(); !table.Eof(); table.Next()) sum += quantity->GetAsFloat();
  return sum;
}

// The sales totals through a table object of their own, so that the shared one keeps its place.
double TotalsQuantity(TvqDefaultDatabase& database, int32_t indexNumber,
                      const lookups::Key& start, const lookups::Key& end) {
  const std::unique_ptr<TTableSOTotals> totals = database.Factory<TTableSOTotals>();
  return SumQuantity(*totals, indexNumber, start, end);
}

// Only Quantity is read, in blocks of kPostedLinesPerRead; every field and the default block
// come back on every way out.
class QuantityOnlyReads {
 public:
  explicit QuantityOnlyReads(TvqTable& lines) : fLines(lines) {
    fLines.SetAllFields(false);
    fLines.vqFieldByName(u"Quantity")->SetActive(true);
    fLines.MaxReadRecordCount = kPostedLinesPerRead;
  }
  ~QuantityOnlyReads() {
    fLines.MaxReadRecordCount = 0;
    try {
      fLines.SetAllFields(true);
    } catch (...) {
      // The scan's own error, if any, is the one to report.
    }
  }
  QuantityOnlyReads(const QuantityOnlyReads&) = delete;
  QuantityOnlyReads& operator=(const QuantityOnlyReads&) = delete;

 private:
  TvqTable& fLines;
};

double PostedLinesQuantity(TvqDefaultDatabase& database, const String& itemCode, uint32_t from,
                           uint32_t to) {
  TvqTable& lines = tables::SoLinePostedTable(database);
  const QuantityOnlyReads quantityOnly(lines);
  return SumQuantity(lines, kPostedLinesByItemDateIndex,
                     {Variant::Str(itemCode), Date(from)}, {Variant::Str(itemCode), Date(to)});
}

int DayOf(uint32_t date) { return static_cast<int>(date & 0xFF); }
bool SameMonth(uint32_t a, uint32_t b) { return (a >> 8) == (b >> 8); }

}  // namespace

double TvqDefaultDatabase::TotalSaleForItem(const String& itemCode) {
  return TotalsQuantity(*this, kTotalsByItemIndex, {Variant::Str(itemCode)},
                        {Variant::Str(itemCode)});
}

double TvqDefaultDatabase::TotalPeriodSaleForItem(const String& itemCode, int32_t dateFrom,
                                                  int32_t dateTo, bool useMultiplayer) {
  static_cast<void>(useMultiplayer);  // every quantity counts once
  if (!ItemCodeExists(itemCode, false)) return 0;
  const Variant item = Variant::Str(itemCode);
  TvqTable& oldSales = tables::CROldSalesHistoryTable(*this);
  if (dateFrom == 0 && dateTo == 0) {
    return SumQuantity(oldSales, kOldSalesByItemIndex, {item}, {item}) +
           TotalSaleForItem(itemCode);
  }
  // One open end: the interval reaches the lowest or the highest date.
  const uint32_t from = dateFrom == 0 ? kLowestDate : static_cast<uint32_t>(dateFrom);
  const uint32_t to = dateTo == 0 ? MaxDateRec : static_cast<uint32_t>(dateTo);
  double sold = SumQuantity(oldSales, kOldSalesByItemDateIndex, {item, Date(from)},
                            {item, Date(to)});
  if (from > to) return sold;

  const uint32_t firstWholeStart =
      DayOf(from) == 1 ? from : DateRecAddDays(LastDayOfMonthRec(from), 1);
  const uint32_t lastWholeEnd =
      IsMonthEnd(to) ? to : DateRecSubDays(FirstDayOfMonthRec(to), 1);
  const bool oneMonth = SameMonth(from, to);
  const uint32_t firstPartEnd = oneMonth ? to : LastDayOfMonthRec(from);
  const uint32_t lastPartStart = oneMonth ? from : FirstDayOfMonthRec(to);

  if (!(DayOf(from) == 1 && IsMonthEnd(firstPartEnd))) {
    sold += PostedLinesQuantity(*this, itemCode, from, firstPartEnd);
  }
  if (!(lastPartStart == from || IsMonthEnd(to))) {
    sold += PostedLinesQuantity(*this, itemCode, lastPartStart, to);
  }
  if (firstWholeStart < lastWholeEnd) {
    sold += TotalsQuantity(
        *this, kTotalsByItemPeriodIndex,
        {item, Variant::Integer(TTableSOTotals::AJustPeriod(firstWholeStart, 0))},
        {item, Variant::Integer(TTableSOTotals::AJustPeriod(lastWholeEnd, 0))});
  }
  return sold;
}

}  // namespace brennic
