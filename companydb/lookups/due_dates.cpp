// The due dates of invoices by payment term or customer, a due date moved off weekends and bank
// holidays, the claim date derived from a due date, and two questions on accounting periods.
#include "companydb/default_database.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "db/table_lookup_manager.h"
#include "foundation/colour_and_terms.h"
#include "foundation/packed_dates.h"
#include "tables/ar/payment_terms_table.h"
#include "tables/system/holidays_table.h"

namespace brennic {
namespace {

// Turns an invoice date into a due date, then shifts it until neither the weekend rule nor the
// holiday table rejects it. The payment-term row computes the raw date, and 0 stands for no date
// throughout. Some methods read a field from the row that the call just before left its table on,
// so no other lookup on that table may come between the two.
constexpr int32_t kBackwardOffHolidays = 20675;  // control number: 1 = to the previous working day
constexpr int32_t kUseCalculatedClaimDate = 24902;
constexpr int32_t kDaysBeforeDueDate = 24903;
constexpr int kSunday = 1, kSaturday = 7;

uint32_t MoveForwardOffWeekend(uint32_t date) {
  const int day = DayOfWeekRec(date);
  if (day == kSunday) return IncDays(date, 1);
  if (day == kSaturday) return IncDays(date, 2);
  return date;
}

// Both weekend days end on Friday: Sunday (1) goes back 2 days and Saturday (7) goes back 1.
uint32_t MoveBackOffWeekend(uint32_t date) {
  const int day = DayOfWeekRec(date);
  if (day == kSunday) return DecDays(date, 2);
  if (day == kSaturday) return DecDays(date, 1);
  return date;
}

// A listed day with only the overtime flag, or with none, is a working day.
bool IsDayOff(TvqTable& holidays, uint32_t date) {
  // An unlisted date has to answer here, because the flags below are read from the row this search
  // finds.
  if (!lookups::FindExact(holidays, 1, {Variant::UInt32(date)})) return false;
  return lookups::FieldBoolean(holidays, u"BankHoliday") ||
         lookups::FieldBoolean(holidays, u"GeneralHoliday") ||
         lookups::FieldBoolean(holidays, u"GreatHoliday");
}

}  // namespace

uint32_t TvqDefaultDatabase::DueDateFromPaymentTerm(const String& paymentTerm,
                                                    uint32_t invoiceDate) {
  if (invoiceDate == 0) return 0;
  TTableARPaymentTerms& terms = tables::ARPaymentTermsTable(*this);
  if (!lookups::FindExact(terms, 1, {Variant::Str(paymentTerm)})) return 0;
  return terms.DueDate(invoiceDate);
}

// A missing customer falls back to the invoice date itself, while a customer whose term is not
// found gets 0.
uint32_t TvqDefaultDatabase::ARCustomerDueDate(const String& customer, uint32_t invoiceDate) {
  if (!CustomerExists(customer, false)) return invoiceDate;
  return DueDateFromPaymentTerm(lookups::FieldText(tables::ARCustomerTable(*this), u"PaymentTerm"),
                                invoiceDate);
}

uint32_t TvqDefaultDatabase::DueDateFromPaymentTermAndBankHolidays(const String& paymentTerm,
                                                                   uint32_t invoiceDate) {
  uint32_t due = DueDateFromPaymentTerm(paymentTerm, invoiceDate);
  // A cash term that falls due on the invoice date stays there, even on a weekend or holiday.
  if (due == 0 || (IsCashPaymentTerm(paymentTerm) && due == invoiceDate)) return due;
  const bool backward = GetGeCtrlNumber(kBackwardOffHolidays) == 1;
  TvqTable& holidays = ReturnTable<TTableHoliDays>();
  // Each step off a holiday can land on a weekend, and the reverse, so both tests run again. Going
  // forward, a holiday Friday becomes Saturday, then Monday, and Tuesday if Monday is a day off
  // too.
  for (;;) {
    due = backward ? MoveBackOffWeekend(due) : MoveForwardOffWeekend(due);
    if (!IsDayOff(holidays, due)) return due;
    due = backward ? DecDays(due, 1) : IncDays(due, 1);
  }
}

uint32_t TvqDefaultDatabase::SOClaimDateFromDueDate(uint32_t claimDate, uint32_t dueDate) {
  if (GetGeCtrlNumber(kUseCalculatedClaimDate) == 0) return claimDate;
  // With 5 days set, a due date of 20 March gives 15 March, and the claimDate passed in is
  // ignored.
  return DecDays(dueDate, GetGeCtrlNumber(kDaysBeforeDueDate));
}

uint32_t TvqDefaultDatabase::LastDayOfDefaultPeriod() {
  if (GetDefaultAccountPeriod().empty()) return 0;
  // Nothing is searched here: the period row is the one the table already stands on after
  // GetDefaultAccountPeriod.
  return tables::GeAccountPeriodTable(*this).vqFieldByName(u"ToDate")->GetAsDate();
}

bool TvqDefaultDatabase::IsFirstDayOfAccountPeriod(uint32_t theDate) {
  uint32_t from = 0, to = 0;
  AccountPeriodForDate(theDate, from, to);
  return from == theDate;
}

}  // namespace brennic

namespace brennic {

bool TvqDefaultDatabase::IsDateHoliday(int32_t aDate) {
  const uint32_t date = static_cast<uint32_t>(aDate);
  if (IsDayOff(ReturnTable<TTableHoliDays>(), date)) return true;
  const int day = DayOfWeekRec(date);
  return day == kSunday || day == kSaturday;
}

}  // namespace brennic
