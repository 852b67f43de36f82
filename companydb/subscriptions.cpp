// Whether a member's subscription (a member group line) holds for a moment: its period, its
// weekdays, its own switch and the days off of all schools, the member's school and class.
#include "companydb/default_database.h"
#include "companydb/generated/me_tables.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/definitions/generated/me_records.h"
#include "tables/or/me_group_line_tables.h"

namespace brennic {
namespace {

constexpr int32_t kGroupTypePasswordIndex = 8;

// An end of 0 or in the year 1 is open: it lasts to the end of today in UTC.
TDateTime SubscriptionEnd(TDateTime stored) {
  int year = 0, month = 0, day = 0;
  if (stored != 0) DecodeDate(stored, year, month, day);
  if (stored == 0 || year == 1) return DateRecToDate(IncDays(UtcTodayRec(), 1));
  return stored;
}

}  // namespace

String TvqDefaultDatabase::ValidSubscription(int32_t groupTypeId, int32_t password,
                                             TDateTime theDate) {
  auto& lines = dynamic_cast<TTableMEGroupDataLine&>(tables::MEGroupDataLineTable(*this));
  lines.SetIndexNumber(kGroupTypePasswordIndex);
  if (!lines.Findkey({Variant::Integer(groupTypeId), Variant::Integer(password)})) {
    throw Exception(u"Fann ekki áskrift");
  }
  return SubscriptionValidation(*lines.Obj(), theDate);
}

String TvqDefaultDatabase::SubscriptionValidation(const MEGroupDataLineObject& meLine,
                                                  TDateTime theDate) {
  // The open end is kept here only: the line itself is not changed.
  const TDateTime to = SubscriptionEnd(meLine.SubScriptionToDate()->GetAsDateTime());
  if (theDate < meLine.SubScriptionFromDate()->GetAsDateTime() || theDate > to) {
    throw Exception(u"Utan gildistíma áskriftar");
  }
  const int weekdayBit = DayOfWeek(theDate) - 1;  // bit 0 is Sunday
  if ((meLine.ValidForDays()->GetAsInteger() & (1 << weekdayBit)) == 0) {
    throw Exception(u"Ekki með áskrift á þessum vikudegi");
  }
  if (meLine.IsDisabled()->GetAsBoolean()) throw Exception(u"Áskrift merkt óvirk");
  const uint32_t day = DateTimeToDateRec(theDate);
  const int32_t groupType = meLine.GroupTypeRecordId()->GetAsInteger();
  if (MemberNoDateExists(day, 0, 0, false)) throw Exception(u"Frídagur í öllum skólum");
  if (MemberNoDateExists(day, groupType, 0, false)) {
    throw Exception(u"Frídagur í skólanum þínum");
  }
  if (MemberNoDateExists(day, groupType, meLine.HeadId()->GetAsInteger(), false)) {
    throw Exception(u"Frídagur hjá bekknum þínum");
  }
  return meLine.MemberName()->GetAsString();
}

}  // namespace brennic
