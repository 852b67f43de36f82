// An event booking's schedule: the split start and end and how editing one part moves the
// other, the check of the days, the booking's and course's facts, the resources booked for the
// booking's period, and the schedule following a booking table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "companydb/event_booking_fixture.h"
#include "companydb/generated/em_tables.h"
#include "db/field/field.h"
#include "support/collected_validation.h"
#include "support/field_values.h"
#include "tables/em/booking_schedule_tables.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

const TDateTime kScheduleDay = EncodeDate(2026, 3, 2);
TDateTime ScheduleHour(double hours) { return hours / 24; }

// Booking B1 (2 to 4 March) of course NAM, whose group V26 has no colour; groups ALM and SAL of
// owner 0 with resources A1 and S1; resource bookings of B1 for A1, S1 and S9, which names no
// resource of owner 0; group TOM with no bookings.
class BookingSchedule : public EventBookingTest {
 protected:
  BookingSchedule() {
    Add(IDTABLEGEGROUPS, {{u"GroupType", I(21)}, {u"Group", S(u"V26")}});
    Add(IDTABLEEMCOURSES, {{u"Courses", S(u"NAM")}, {u"Description", S(u"Námskeið")},
                           {u"Group", S(u"V26")}});
    booking = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}, {u"Name", S(u"Hópur")},
                                     {u"Courses", S(u"NAM")},
                                     {u"DateFrom", Variant::Date(kScheduleDay)},
                                     {u"DateTo", Variant::Date(kScheduleDay + 2)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"SAL")}, {u"Description", S(u"Salir")}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"TOM")}, {u"Description", S(u"Tómt")}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"ALM")}, {u"Description", S(u"Aðrir")}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"S1")}, {u"Description", S(u"Stóri salur")}});
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"A1")}, {u"Description", S(u"Lítill salur")}});
    for (const auto& [group, resource] :
         {std::pair{u"SAL", u"S9"}, std::pair{u"SAL", u"S1"}, std::pair{u"ALM", u"A1"}}) {
      Add(IDTABLEEMRESOURCEBOOKING,
          {{u"BookingNumber", S(u"B1")}, {u"GroupId", S(group)}, {u"ResourceCode", S(resource)},
           {u"DateFrom", Variant::Date(kScheduleDay + 1)}});
    }
  }
  std::unique_ptr<TTableEMBookingSchedule> Schedule() {
    auto lines = std::make_unique<TTableEMBookingSchedule>();
    lines->SetDatabase(database.get());
    lines->Open();
    return lines;
  }
  // A new line from day + from to day + to, set as a user would.
  static void NewLine(TTableEMBookingSchedule& lines, TDateTime fromDay, double fromHour,
                      TDateTime toDay, double toHour) {
    lines.Insert();
    lines.DateFrom()->SetAsDateTime(fromDay);
    lines.TimeFrom()->SetAsDateTime(ScheduleHour(fromHour));
    lines.DateTo()->SetAsDateTime(toDay);
    lines.TimeTo()->SetAsDateTime(ScheduleHour(toHour));
  }
  int32_t booking = 0;
};

TEST_F(BookingSchedule, EditingTheStartMovesAnEndBeforeIt) {
  const struct Case {
    const char16_t* edit;
    TDateTime toDay;
    double value;
    TDateTime expectedToDay;
    double expectedToHour;
  } cases[] = {
      // A start day past the end day takes the end to that day, at the end's own time.
      {u"DateFrom", kScheduleDay, 3, kScheduleDay + 3, 10},
      {u"DateFrom", kScheduleDay + 5, 3, kScheduleDay + 5, 10},
      {u"DateFrom", 0, 1, kScheduleDay + 1, 10},
      // A start time past the end time of a one-day line takes the end time along.
      {u"TimeFrom", kScheduleDay, 12, kScheduleDay, 12},
      {u"TimeFrom", kScheduleDay + 1, 12, kScheduleDay + 1, 10},
      {u"TimeFrom", kScheduleDay, 9, kScheduleDay, 10},
  };
  auto lines = Schedule();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << ToUtf8(c.edit) << " " << c.toDay << " " << c.value);
    NewLine(*lines, kScheduleDay, 8, c.toDay, 10);
    if (String(c.edit) == u"DateFrom") {
      lines->DateFrom()->SetAsDateTime(kScheduleDay + c.value);
    } else {
      lines->TimeFrom()->SetAsDateTime(ScheduleHour(c.value));
    }
    EXPECT_EQ(lines->DateTo()->GetAsDateTime(), c.expectedToDay);
    EXPECT_NEAR(lines->TimeTo()->GetAsDateTime(), ScheduleHour(c.expectedToHour), 1e-9);
    lines->Cancel();
  }
}

TEST_F(BookingSchedule, OnlyAnEndDayBeforeTheStartDayIsRefused) {
  const struct Case {
    TDateTime toDay;
    double toHour;
    bool refused;
  } cases[] = {{kScheduleDay, 7, false}, {kScheduleDay + 1, 7, false}, {kScheduleDay - 1, 20, true}};
  auto lines = Schedule();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.toDay << " " << c.toHour);
    // Set directly: the field change would move the end.
    NewLine(*lines, kScheduleDay, 8, kScheduleDay, 10);
    lines->DateTo()->SetAsDateTime(c.toDay);
    lines->TimeTo()->SetAsDateTime(ScheduleHour(c.toHour));
    const CollectedValidation collected = CollectValidation(*database, *lines);
    EXPECT_EQ(CollectedMessages(collected.text),
              c.refused ? std::vector<String>{u"Dagur til má ekki vera á undan en degi frá."}
                        : std::vector<String>{});
    if (c.refused) {
      EXPECT_EQ(collected.focus, u"DateTo");
    }
    lines->Cancel();
  }
}

TEST_F(BookingSchedule, ALineShowsItsBookingCourseGreyAndTheResourcesOfOwnerZeroByGroup) {
  auto lines = Schedule();
  for (TvqField* field : {lines->DayFromName(), lines->BookingNumber(), lines->BookingInfo(),
                          lines->CourseName(), lines->CourseNumber(), lines->LabelColor(),
                          lines->CourseInfo(), lines->BookingRecId()}) {
    field->SetActive(true);
  }
  NewLine(*lines, kScheduleDay, 8, kScheduleDay, 10);
  lines->Obj()->EventBookingRecordId()->SetAsInteger(booking);
  lines->Post();
  ASSERT_TRUE(lines->Findkey({I(lines->RecordId()->GetAsInteger())}));
  EXPECT_NEAR(lines->Obj()->BookingTimeFrom()->GetAsDateTime(), kScheduleDay + ScheduleHour(8),
              1e-9);
  EXPECT_NEAR(lines->Obj()->BookingTimeTo()->GetAsDateTime(), kScheduleDay + ScheduleHour(10),
              1e-9);
  EXPECT_EQ(lines->DayFromName()->GetAsString(), u"Mánudagur");
  EXPECT_EQ(lines->BookingNumber()->GetAsString(), u"B1");
  EXPECT_EQ(lines->BookingRecId()->GetAsInteger(), booking);
  EXPECT_EQ(lines->BookingInfo()->GetAsString(), u"B1 - Hópur");
  EXPECT_EQ(lines->CourseNumber()->GetAsString(), u"NAM");
  EXPECT_EQ(lines->CourseName()->GetAsString(), u"Námskeið");
  EXPECT_EQ(lines->LabelColor()->GetAsInteger(), 8421504);
  // A text field keeps no trailing line feeds.
  EXPECT_EQ(lines->CourseInfo()->GetAsString(), u"Aðrir:\nLítill salur\n\nSalir:\nStóri salur");
  // The shared tables it walked are given back whole.
  for (TvqTable* shared :
       {&tables::EMResourceGroupTable(*database), &tables::EMResourceBookingTable(*database)}) {
    EXPECT_FALSE(shared->RangeStartActive() || shared->RangeEndActive());
    EXPECT_EQ(shared->FilterCount(), 0);
  }
}

// Unlinking gives the booking back the handler it had, so that its other followers go on.
TEST_F(BookingSchedule, AScheduleFollowsItsBookingUntilUnlinkedAndLeavesTheOtherFollowers) {
  const int32_t second = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B2")}});
  auto lines = Schedule();
  for (const int32_t owner : {booking, booking, second}) {
    lines->Insert();
    lines->Obj()->EventBookingRecordId()->SetAsInteger(owner);
    lines->Post();
  }
  const auto owners = [&] {
    std::vector<int32_t> found;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      found.push_back(lines->Obj()->EventBookingRecordId()->GetAsInteger());
    }
    return found;
  };
  std::unique_ptr<TTableEMBooking> bookings = Bookings();
  ASSERT_TRUE(Find(*bookings, u"B1"));
  std::string trail;
  bookings->InternalAfterScroll = [&](TvqTable&) { trail += "R"; };
  lines->LinkMaster(bookings.get());
  EXPECT_EQ(owners(), (std::vector<int32_t>{booking, booking}));
  lines->Insert();
  EXPECT_EQ(lines->Obj()->EventBookingRecordId()->GetAsInteger(), booking);
  lines->Cancel();
  ASSERT_TRUE(Find(*bookings, u"B2"));
  EXPECT_EQ(owners(), (std::vector<int32_t>{second}));
  lines->LinkMaster(nullptr);
  const std::string linked = trail;
  ASSERT_TRUE(Find(*bookings, u"B1"));
  EXPECT_EQ(owners(), (std::vector<int32_t>{second}));
  EXPECT_EQ(trail, linked + "R");
}

}  // namespace
}  // namespace brennic::test
