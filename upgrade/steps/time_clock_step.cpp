// Step 395: the time clock's older stamps posted again, so that the stamp table's posting rules
// apply to every stamp shorter than a day. Only for companies that use the lunch settings.
// Unlike the older release, the post leaves the stamp's memo as it is: the rules recompute
// nothing there, and each run would add the stamp's text to the memo once more.
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/definitions/generated/ge_records.h"
#include "tables/ge/time_clock_tables.h"
#include "upgrade/company_upgrade_services.h"
#include "upgrade/steps/built_steps.h"
#include "upgrade/steps/step_progress.h"

namespace brennic {
namespace {

// Persistent control-number ids.
constexpr int32_t kLunchFrom = 17702;  // "GE-TIMECLOCK-LUNCHFROM"
constexpr int32_t kLunchTo = 17703;    // "GE-TIMECLOCK-LUNCHTO"

// The date and time of a stamp, hundredths left out; 0 when either part is not valid.
TDateTime StampMoment(uint32_t packedDate, uint32_t packedTime) {
  const TDateTypeRec date = DateRecParts(packedDate);
  const TTimeTypeRec time = TimeRecParts(packedTime);
  TDateTime day = 0;
  TDateTime timeOfDay = 0;
  if (!TryEncodeDate(date.Year, date.Month, date.Day, day) ||
      !TryEncodeTime(time.Hour, time.Min, time.Sec, 0, timeOfDay)) {
    return 0;
  }
  return day + timeOfDay;
}

bool ShorterThanADay(const GeTimeClockTransObject& stamp) {
  const TDateTime start =
      StampMoment(stamp.StampInDate()->GetAsDate(), stamp.StampInTime()->GetAsTime());
  const TDateTime end =
      StampMoment(stamp.StampOutDate()->GetAsDate(), stamp.StampOutTime()->GetAsTime());
  const TDateTime duration = end > start ? end - start : 0;
  return duration < EncodeTime(23, 59, 59, 999);
}

}  // namespace

void Step395TimeClockStamps(TStepContext& context) {
  TvqDefaultDatabase& database = context.Company.CompanyDatabase();
  if (database.GetGeCtrlNumber(kLunchFrom) == 0 && database.GetGeCtrlNumber(kLunchTo) == 0) {
    return;
  }
  const std::unique_ptr<TTableGETimeClockTrans> stamps = database.Factory<TTableGETimeClockTrans>();
  stamps->SetIndexNumber(0);
  StartStepPhase(context, 0, stamps->GetRecordCount());
  for (stamps->First(); !stamps->Eof(); stamps->Next()) {
    AdvanceStep(context);
    if (!ShorterThanADay(*stamps->Obj())) continue;
    try {
      stamps->Edit();
      stamps->LeaveMemoLineOutOfNextPost();
      stamps->Post();
    } catch (const Exception&) {
      // The stamp stays as it was; the others are still posted.
      if (stamps->State() != dsBrowse) stamps->Cancel();
    }
  }
}

}  // namespace brennic
