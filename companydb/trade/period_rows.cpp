// The reads of the accounting-period rows that the period services share.
#include "companydb/trade/period_rows.h"

#include "db/field/field.h"
#include "db/table/table.h"
#include "platform/numbers.h"
#include "platform/variant.h"

namespace brennic::periods {
namespace {

// The flags' own spelling.
constexpr const char16_t* kMonthNames[] = {u"January", u"Febuary",   u"March",   u"April",
                                           u"May",     u"June",      u"July",    u"August",
                                           u"September", u"October", u"November", u"Desember"};

}  // namespace

uint32_t FromDateOf(const TvqTable& periods) {
  return periods.vqFieldByName(u"FromDate")->GetAsDate();
}

uint32_t ToDateOf(const TvqTable& periods) {
  return periods.vqFieldByName(u"ToDate")->GetAsDate();
}

String IdOf(const TvqTable& periods) { return periods.vqFieldByName(u"PeriodId")->GetAsString(); }

int32_t IdNumberOf(const TvqTable& periods) { return StrToIntDef(IdOf(periods), 0); }

bool Covers(const TvqTable& periods, uint32_t date) {
  // An empty table or one past its last row has no period to compare, so the field reads come
  // after this test.
  if (periods.Eof() || periods.IsEmpty()) return false;
  return FromDateOf(periods) <= date && date <= ToDateOf(periods);
}

// Selects the last-day index and moves the table even when the answer is false; a caller that
// needs another order or row has to set it again.
bool SearchDate(TvqTable& periods, uint32_t date) {
  periods.SetIndexNumber(kByLastDayIndex);
  // With periods ending 31 January and 28 February, 10 February lands on the second. A date in a
  // gap lands on the next period, whose FromDate is later, so Covers rejects it.
  periods.FindNearest({Variant::UInt32(date)}, true);
  return Covers(periods, date);
}

bool FindId(TvqTable& periods, const String& periodId) {
  periods.SetIndexNumber(kByIdIndex);
  return periods.Findkey({Variant::Str(periodId)});
}

bool MonthFlag(const TvqTable& periods, int month, bool salePurchase, bool outside) {
  if (month < 1 || month > 12) return outside;
  // March gives "MarchClosed", or "MarchSalePurchaseClosed" with salePurchase set.
  const String name = String(kMonthNames[month - 1]) +
                      (salePurchase ? u"SalePurchaseClosed" : u"Closed");
  return periods.vqFieldByName(name)->GetAsBoolean();
}

}  // namespace brennic::periods
