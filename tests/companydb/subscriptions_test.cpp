// Whether a member's subscription holds for a moment, on a pinned clock.
#include <gtest/gtest.h>

#include "companydb/generated/me_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"
#include "tables/or/me_group_line_tables.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Puts one subscription line in the table, asks ValidSubscription about chosen moments, and
// compares the name it answers or the text it raises. AddLine and AddDayOff write through the
// database's table objects, and Check runs the query and keeps the answer in a member. Today is
// the pinned Monday, which matters for lines with an open end.
constexpr int32_t kSchool = 7;
constexpr int32_t kClass = 3;
// One bit for each weekday, with Sunday as bit 0: 0x7F sets bits 0 to 6, and 0x02 is bit 1 alone,
// Monday.
constexpr int32_t kEveryDay = 0x7F;
constexpr int32_t kMondays = 0x02;
// Monday 14 December 2026, noon.
const TDateTime kMonday = EncodeDate(2026, 12, 14) + 0.5;

class Subscriptions : public PlannedTablesTest {
 protected:
  Subscriptions() : PlannedTablesTest({u"MEGDLINE", u"MENODATE"}), clock(kMonday) {}

  // A line of school kSchool, class kClass, password 1234, from the first of December.
  void AddLine(TDateTime to, int32_t days, bool disabled = false) {
    TvqTable& lines = tables::MEGroupDataLineTable(*database);
    lines.Insert();
    lines.vqFieldByName(u"HeadId")->SetAsInteger(kClass);
    lines.vqFieldByName(u"MemberName")->SetAsString(u"Jón Jónsson");
    lines.vqFieldByName(u"GroupTypeRecordId")->SetAsInteger(kSchool);
    lines.vqFieldByName(u"Password")->SetAsInteger(1234);
    lines.vqFieldByName(u"SubScriptionFromDate")->SetAsDateTime(EncodeDate(2026, 12, 1));
    lines.vqFieldByName(u"SubScriptionToDate")->SetAsDateTime(to);
    lines.vqFieldByName(u"ValidForDays")->SetAsInteger(days);
    lines.vqFieldByName(u"IsDisabled")->SetAsBoolean(disabled);
    lines.Post();
  }
  void AddDayOff(TDateTime day, int32_t groupType, int32_t group) {
    TvqTable& days = tables::MENoDateTable(*database);
    days.Insert();
    // The day is stored as a packed date in an integer, so the noon part of kMonday is dropped and
    // the whole day is off.
    days.vqFieldByName(u"NoDate")->SetAsInteger(static_cast<int32_t>(DateTimeToDateRec(day)));
    days.vqFieldByName(u"GroupTypeRecordId")->SetAsInteger(groupType);
    days.vqFieldByName(u"GroupRecordId")->SetAsInteger(group);
    days.Post();
  }
  String Check(TDateTime when) {
    // When the query raises, the assignment does not happen and answer keeps its earlier value.
    // Read it only after kNothingRaised.
    return RaisedMessage([&] { answer = database->ValidSubscription(kSchool, 1234, when); });
  }

  test_support::PinnedClock clock;
  String answer;
};

TEST_F(Subscriptions, AnOpenEndLastsThroughToday) {
  AddLine(0, kEveryDay);
  TvqField& end = *tables::MEGroupDataLineTable(*database).vqFieldByName(u"SubScriptionToDate");
  const TDateTime stored = end.GetAsDateTime();
  // Noon plus 0.49 is about 23:45 the same evening, later than the pinned clock but still today.
  // Two days on is past the open end.
  EXPECT_EQ(Check(kMonday + 0.49), kNothingRaised);
  EXPECT_EQ(answer, u"Jón Jónsson");
  EXPECT_EQ(Check(kMonday + 2), u"Utan gildistíma áskriftar");
  EXPECT_EQ(Check(EncodeDate(2026, 11, 30)), u"Utan gildistíma áskriftar");
  // The line keeps its open end.
  EXPECT_EQ(end.GetAsDateTime(), stored);
}

TEST_F(Subscriptions, AnEndInTheYearOneIsOpenToo) {
  // Taken literally this end would be long past, and the check would raise.
  AddLine(EncodeDate(1, 6, 1), kEveryDay);
  EXPECT_EQ(Check(kMonday), kNothingRaised);
}

TEST_F(Subscriptions, OnlyTheWeekdaysOfItsBits) {
  AddLine(EncodeDate(2027, 1, 1), kMondays);
  EXPECT_EQ(Check(kMonday), kNothingRaised);
  // Tuesday is bit 2, which 0x02 does not hold, although the date lies inside the period.
  EXPECT_EQ(Check(kMonday + 1), u"Ekki með áskrift á þessum vikudegi");
  EXPECT_EQ(Check(kMonday - 1), u"Ekki með áskrift á þessum vikudegi");  // Sunday, bit 0
}

TEST_F(Subscriptions, ADisabledLineOrAMissingOneRaise) {
  // The dates and weekdays all fit, so only the disabled mark can cause the refusal.
  AddLine(EncodeDate(2027, 1, 1), kEveryDay, true);
  EXPECT_EQ(Check(kMonday), u"Áskrift merkt óvirk");
  EXPECT_EQ(RaisedMessage([&] { database->ValidSubscription(kSchool, 999, kMonday); }),
            u"Fann ekki áskrift");
}

TEST_F(Subscriptions, DaysOffOfAllSchoolsTheSchoolAndTheClass) {
  AddLine(EncodeDate(2027, 1, 1), kEveryDay);
  // A zero widens the day off: no school and no class means all schools, a school with class 0
  // means that whole school. Each row has a day of its own, so each message has one possible
  // cause.
  AddDayOff(kMonday + 1, 0, 0);
  AddDayOff(kMonday + 2, kSchool, 0);
  AddDayOff(kMonday + 3, kSchool, kClass);
  AddDayOff(kMonday + 4, kSchool + 1, 0);  // another school
  EXPECT_EQ(Check(kMonday + 1), u"Frídagur í öllum skólum");
  EXPECT_EQ(Check(kMonday + 2), u"Frídagur í skólanum þínum");
  EXPECT_EQ(Check(kMonday + 3), u"Frídagur hjá bekknum þínum");
  EXPECT_EQ(Check(kMonday + 4), kNothingRaised);
}

}  // namespace
}  // namespace brennic::test
