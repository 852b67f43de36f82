#include "tables/ar/payment_terms_table.h"

#include <algorithm>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"

namespace brennic {
namespace {

constexpr int kSaturday = 7;

// The day of the date's month, or its last day when the month is shorter.
uint32_t DayOfMonthClamped(uint32_t date, int day) {
  const TDateTypeRec parts = DateRecParts(date);
  return PackDateRec(parts.Year, parts.Month, std::min(day, DaysInMonthOf(date)));
}

uint32_t DueOnMonthDay(uint32_t date, int monthDay) {
  const uint32_t due = DayOfMonthClamped(date, monthDay);
  if (due >= date) return due;
  return DayOfMonthClamped(IncMonths(FirstDayOfMonthRec(date), 1), monthDay);
}

}  // namespace

TTableARPaymentTerms::TTableARPaymentTerms() : TBoundTable(u"COMPANY", IDTABLEARPAYMENTTERMS) {}

uint32_t TTableARPaymentTerms::DueDate(uint32_t transactionDate) const {
  const int monthDay = vqFieldByName(u"MonthDay")->GetAsInteger();
  if (monthDay > 0) return DueOnMonthDay(transactionDate, monthDay);
  uint32_t due = transactionDate;
  const int monthsAdded = vqFieldByName(u"MonthsAdded")->GetAsInteger();
  if (monthsAdded > 0) {
    due = LastDayOfMonthRec(IncMonths(FirstDayOfMonthRec(due), monthsAdded - 1));
  }
  const int weeksAdded = vqFieldByName(u"WeeksAdded")->GetAsInteger();
  if (weeksAdded > 0) {
    due = IncDays(due, kSaturday - DayOfWeekRec(due) + (weeksAdded - 1) * 7);
  }
  const int numberOfDays = vqFieldByName(u"NumberOfDays")->GetAsInteger();
  if (numberOfDays > 0) due = IncDays(due, numberOfDays);
  return due;
}

}  // namespace brennic
