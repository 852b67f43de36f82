/*
 * Splits an event booking's period into calendar months and inserts or deletes the rows that hold
 * them. SplitBookingMonths is plain date arithmetic, and WriteBookingMonths stores what it
 * returns. The writer does not look for rows already there, so a caller that replaces a period
 * must delete the old rows first.
 */
#include "tables/em/booking_months.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/variant.h"

namespace brennic {
namespace {

// PERSISTENT: the end day of a month the booking runs through, the start day of one it runs
// into, and the index of the rows by BookingRecordId.
constexpr int32_t kToMonthEnd = 255;
constexpr int32_t kFromMonthStart = 0;
constexpr int32_t kMonthsByBooking = 2;

TableClassFactory MonthsClass() { return FindTableClassById(IDTABLEEMBOOKINGMONTHS)->create; }

}  // namespace

std::vector<TBookingMonth> SplitBookingMonths(TDateTime dateFrom, TDateTime dateTo) {
  int fromYear = 0, fromMonth = 0, fromDay = 0, toYear = 0, toMonth = 0, toDay = 0;
  DecodeDate(dateFrom, fromYear, fromMonth, fromDay);
  DecodeDate(dateTo, toYear, toMonth, toDay);
  // Months are counted from year 0 so that a period can cross a year end: December 2023 is 24287
  // and January 2024 is 24288, which the loop turns back into year 2024, month 1.
  const int first = fromYear * 12 + fromMonth - 1;
  const int last = toYear * 12 + toMonth - 1;
  std::vector<TBookingMonth> months;
  // A dateTo before dateFrom gives a negative difference and so no rows either.
  if (last - first <= 1) return months;
  for (int at = first; at <= last; ++at) {
    TBookingMonth month{at / 12, at % 12 + 1, kFromMonthStart, kToMonthEnd};
    // At least three months are left here, so the first and the last are never the same row.
    if (at == first) month.startDay = fromDay;
    if (at == last) month.endDay = toDay;
    months.push_back(month);
  }
  return months;
}

void WriteBookingMonths(TvqDefaultDatabase& company, int32_t bookingRecordId, TDateTime dateFrom,
                        TDateTime dateTo) {
  const std::vector<TBookingMonth> months = SplitBookingMonths(dateFrom, dateTo);
  if (months.empty()) return;
  std::unique_ptr<TvqTable> rows = company.Factory(MonthsClass());
  for (const TBookingMonth& month : months) {
    rows->Insert();
    rows->vqFieldByName(u"Year", true)->SetAsInteger(month.year);
    rows->vqFieldByName(u"Month", true)->SetAsInteger(month.month);
    rows->vqFieldByName(u"StartDay", true)->SetAsInteger(month.startDay);
    rows->vqFieldByName(u"EndDay", true)->SetAsInteger(month.endDay);
    rows->vqFieldByName(u"BookingRecordId", true)->SetAsInteger(bookingRecordId);
    rows->Post();
  }
}

void DeleteBookingMonths(TvqDefaultDatabase& company, int32_t bookingRecordId) {
  company.TableDeleteTransactions(MonthsClass(), kMonthsByBooking,
                                  {Variant::Integer(bookingRecordId)});
}

}  // namespace brennic
