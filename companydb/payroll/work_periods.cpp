// An employee's current work period (the last of index 1) and the day-work rates derived from
// the pay table and the work duty.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/payroll/pay_table_dates.h"
#include "db/table/table.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"

namespace brennic {
namespace {

constexpr int32_t kTodayInUtc = -1;
constexpr double kFullJobRatio = 100;

// The work-period table on the employee's current period (the range stays set); null when the
// employee has none.
TvqTable* CurrentWorkPeriod(TvqDefaultDatabase& database, const String& employee) {
  TvqTable& periods = tables::PrEmployeeWorkPeriodTable(database);
  periods.SetIndexNumber(1);
  periods.SetRange({Variant::Str(employee)});
  periods.Last();
  return periods.Bof() && periods.Eof() ? nullptr : &periods;
}

uint32_t PeriodStart(TvqTable& period) {
  return static_cast<uint32_t>(lookups::FieldInteger(period, u"DateFrom"));
}

uint32_t ReferenceDate(int32_t atCertainDate) {
  return atCertainDate == kTodayInUtc ? UtcTodayRec() : static_cast<uint32_t>(atCertainDate);
}

// The unit rate of the pay code in the version of the employee's pay table valid at toDate; 0
// when there is none. The employee table stands on the employee.
double PayCodeRate(TvqDefaultDatabase& database, uint32_t toDate, const char16_t* payCode,
                   bool raiseIfNot) {
  const String salaryCode = lookups::FieldText(tables::GeEmployeeTable(database), u"SalaryCode");
  if (!database.PrPayTableLineExists(salaryCode, toDate, payCode, raiseIfNot)) return 0;
  return lookups::FieldFloat(tables::PrPayTableLineTable(database), u"UnitRate");
}

}  // namespace

int32_t TvqDefaultDatabase::PrEmployeeWorkPeriodInYears(const String& employee,
                                                         int32_t atCertainDate) {
  TvqTable* period = CurrentWorkPeriod(*this, employee);
  if (period == nullptr) return 0;
  return std::max(0, YearsBetweenDateRecs(PeriodStart(*period), ReferenceDate(atCertainDate)));
}

int32_t TvqDefaultDatabase::PrEmployeeWorkPerdioInDays(const String& employee,
                                                        int32_t atCertainDate) {
  TvqTable* period = CurrentWorkPeriod(*this, employee);
  if (period == nullptr) return 0;
  return std::max(0, DaysBetween(PeriodStart(*period), ReferenceDate(atCertainDate)));
}

double TvqDefaultDatabase::PrEmployeeRegisteredJobRatio(const String& employee) {
  TvqTable* period = CurrentWorkPeriod(*this, employee);
  if (period == nullptr) return 0;
  return std::min(kFullJobRatio,
                  RoundToDecimals(2, lookups::FieldFloat(*period, u"JobRatio")));
}

double TvqDefaultDatabase::PrEmployeeRegisteredWorkHoursDuty(const String& employee) {
  TvqTable* period = CurrentWorkPeriod(*this, employee);
  if (period == nullptr) return 0;
  return RoundToDecimals(2, lookups::FieldFloat(*period, u"WorkHours"));
}

double TvqDefaultDatabase::PrDayPayRate(const String& empNo, uint32_t toDate, bool raiseIfNot) {
  GeEmployeeExists(empNo, true);
  const double rate = PayCodeRate(*this, toDate, u"101", raiseIfNot);
  if (rate == 0 && raiseIfNot) {
    throw Exception(SafeFormat(u"Mistókst að finnda DV taxta á launþega %s", {FormatArg(empNo)}));
  }
  return rate;
}

double TvqDefaultDatabase::PrVirtualDayPayRate(const String& empNo, uint32_t toDate,
                                               bool raiseIfNot) {
  GeEmployeeExists(empNo, true);
  const double monthly = PayCodeRate(*this, toDate, u"100", raiseIfNot);
  const double duty = PrEmployeeRegisteredWorkHoursDuty(empNo);
  if (monthly != 0 && duty != 0) return RoundToDecimals(2, monthly / duty);
  if (raiseIfNot) {
    throw Exception(FormatCatalogMessage(
        u"Mistókst að bakreikna DV taxta á launþega %s, vantar mánaðartaxta eða vinnuskyldu",
        {FormatArg(empNo)}, 3047633));
  }
  return 0;
}

double TvqDefaultDatabase::PrVirtualDayPayRate(const String& empNo, bool raiseIfNot) {
  return PrVirtualDayPayRate(empNo, kNoDateLimit, raiseIfNot);
}

}  // namespace brennic
