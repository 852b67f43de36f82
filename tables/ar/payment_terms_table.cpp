#include "tables/ar/payment_terms_table.h"

#include <algorithm>

#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "tables/validation_messages.h"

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

void TTableARPaymentTerms::DoFieldChange(TvqField& field) {
  TBoundTable::DoFieldChange(field);
  ARPaymentTermsObject& row = *Obj();
  if (&field == row.MonthsAdded() || &field == row.WeeksAdded() || &field == row.NumberOfDays()) {
    row.MonthDay()->SetAsInteger(0);
  } else if (&field == row.MonthDay()) {
    row.MonthsAdded()->SetAsInteger(0);
    row.WeeksAdded()->SetAsInteger(0);
    row.NumberOfDays()->SetAsInteger(0);
  }
}

void TTableARPaymentTerms::Validate(StringList* warningMessage) {
  TBoundTable::Validate(warningMessage);
  ARPaymentTermsObject& row = *Obj();
  TValidationMessages messages(*this);
  TvqField* focus = nullptr;
  const String selection = ValidateForSelection(*row.Code(), focus);
  if (!selection.empty()) messages.FailFormatted(selection, row.Code());
  if (OnlySpaces(row.Code()->GetAsString())) {
    messages.Fail(u"Slá verður inn greiðsluskilmála.", 3006177, row.Code());
  }
  if (OnlySpaces(row.Description()->GetAsString())) {
    messages.Fail(u"Slá verður inn lýsingu", 3037424, row.Description());
  }
  const int32_t monthDay = row.MonthDay()->GetAsInteger();
  if (monthDay != 0 && (monthDay < 1 || monthDay > 31)) {
    messages.Fail(u"Mánaðardagur þarf að vera á bilinu 1..31", 3040604, row.MonthDay());
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
