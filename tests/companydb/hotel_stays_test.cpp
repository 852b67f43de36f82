// Hotel rooms, stays and booking spans over two hotels: the booking's span and counters, stays
// by booking and by room, rooms of a booking, the waiting-list window, the hotel lookups and
// cancelling a booking in one transaction.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/events/open_stay.h"
#include "companydb/generated/em_tables.h"
#include "companydb/hotel_bookings_fixture.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/numbers.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::At;
using test_support::I;
using test_support::S;

// Runs the hotel queries and updates of the database against rows that each test adds to the two
// seeded hotels. Tests add bookings, resource bookings and stays, call one database method and
// compare its answer, its out parameters or the row it changed. Reread moves the shared main
// booking table to a row, so a reference it returned earlier shows new values only after another
// call. Stay adds rows for H1 alone. The cancellation test also swaps the record manager entry to
// make inserts fail, and must put it back before it goes on.
class HotelStays : public HotelBookingsTest {
 protected:
  TDateTime Field(TvqTable& table, const char16_t* name) {
    return table.vqFieldByName(name)->GetAsDateTime();
  }
  int32_t Integer(TvqTable& table, const char16_t* name) {
    return table.vqFieldByName(name)->GetAsInteger();
  }
  // The booking row as the main booking table reads it now.
  TvqTable& Reread(int32_t bookingRecId) {
    TvqTable& bookings = tables::EMBookingTable(*database);
    // The lookup is what moves the main booking table to the row; without it the caller would read
    // whichever record the table stood on before.
    EXPECT_TRUE(database->EMBookingExists(bookingRecId, false));
    return bookings;
  }
  void Stay(const char16_t* booking, const char16_t* room, TDateTime in, TDateTime out) {
    Add(IDTABLEEMHOTELROOMUSAGE, {{u"BookingNumber", S(booking)}, {u"HotelId", I(h1)},
                                  {u"RoomNumber", S(room)}, {u"CheckinTime", Variant::Date(in)},
                                  {u"CheckoutTime", Variant::Date(out)}});
  }
};

TEST_F(HotelStays, TheBookingSpanWidensToItsResourceBookingsOnlyWhenADateChanged) {
  TvqDefaultDatabase& db = *database;
  const int32_t b1 = Booking(u"B1", At(2026, 5, 4), At(2026, 5, 8));
  ResourceBooking(u"B1", u"DBL", u"", At(2026, 5, 3), At(2026, 5, 6));
  ResourceBooking(u"B1", u"DBL", u"", At(2026, 5, 5), At(2026, 5, 9));
  // Both date pairs are 4 to 8 May, so the span stays as it is although the resource bookings
  // reach from 3 to 9 May. The last three numbers are added to the counters.
  db.UpdateEMMasterBookingInfo(u"B1", At(2026, 5, 4), At(2026, 5, 8), At(2026, 5, 4),
                               At(2026, 5, 8), 2, 1, 0);
  TvqTable& booking = Reread(b1);
  EXPECT_EQ(Field(booking, u"DateFrom"), At(2026, 5, 4));
  EXPECT_EQ(Field(booking, u"DateTo"), At(2026, 5, 8));
  EXPECT_EQ(Integer(booking, u"ReservedResources"), 2);
  EXPECT_EQ(Integer(booking, u"ConfirmedResources"), 1);
  // Now the pairs differ, so the span is taken again from the resource bookings: the earliest
  // start is 3 May and the latest end 9 May, not the 5 May passed in. Reserved goes from 2 to 3.
  db.UpdateEMMasterBookingInfo(u"B1", At(2026, 5, 5), At(2026, 5, 9), At(2026, 5, 4),
                               At(2026, 5, 8), 1, 0, 3);
  // booking refers to the same table object, so calling this for its lookup alone is enough to
  // refresh it.
  Reread(b1);
  EXPECT_EQ(Field(booking, u"DateFrom"), At(2026, 5, 3));
  EXPECT_EQ(Field(booking, u"DateTo"), At(2026, 5, 9));
  EXPECT_EQ(Integer(booking, u"ReservedResources"), 3);
  EXPECT_EQ(Integer(booking, u"AllocatedResources"), 3);
  // The second booking table must not be left in an edit or insert state after the updates.
  EXPECT_EQ(tables::EMBookingTable2(db).State(), dsBrowse);
  EXPECT_EQ(RaisedMessage([&] { db.UpdateEMMasterBookingInfo(u"B9", 0, 0, 0, 0, 1, 0, 0); }),
            u"Finn ekki bókun númer B9");
}

TEST_F(HotelStays, StaysAnswerByBookingAndByRoom) {
  TvqDefaultDatabase& db = *database;
  // Fixes now at 15:00 on 10 June, which the check-out times below are measured against.
  test_support::PinnedClock clock(At(2026, 6, 10, 15));
  const TDateTime open = OpenStayDate();
  const int32_t b1 = Booking(u"B1", At(2026, 6, 9), At(2026, 6, 12));
  Booking(u"B2", At(2026, 6, 1), At(2026, 6, 5));
  ResourceBooking(u"B1", u"DBL", u"101", At(2026, 6, 9), At(2026, 6, 12));
  ResourceBooking(u"B2", u"DBL", u"102", At(2026, 6, 1), At(2026, 6, 5));
  Stay(u"B1", u"101", At(2026, 6, 9, 14), At(2026, 6, 9, 18));  // out yesterday
  Stay(u"B1", u"101", At(2026, 6, 10, 9), open);                // in again today
  Stay(u"B2", u"102", At(2026, 6, 1, 14), open);                // open, older
  Stay(u"B2", u"102", At(2026, 6, 2, 14), At(2026, 6, 3, 12));  // the last: out before now
  String bookingNumber;
  TDateTime checkIn = 0;
  EXPECT_TRUE(db.IsRoomCheckedIn(h1, u"101", bookingNumber, checkIn));
  EXPECT_EQ(bookingNumber, u"B1");
  EXPECT_EQ(checkIn, At(2026, 6, 10, 9));
  // The latest check-in decides: the stay from 2 June ended on 3 June, so the older stay still
  // open does not count. The out parameters are cleared rather than left with room 101's values.
  EXPECT_FALSE(db.IsRoomCheckedIn(h1, u"102", bookingNumber, checkIn));
  EXPECT_EQ(bookingNumber, u"");
  EXPECT_EQ(checkIn, 0);
  EXPECT_TRUE(db.IsRoomCheckedIn(b1, u"101"));
  EXPECT_FALSE(db.IsRoomCheckedIn(b1, u"102"));
  using Use = TComboBox_ResourceBookingUseStatus;
  // The status agrees with the first of each room's two stays, not the latest as above: 101 was
  // left on 9 June, and the stay in 102 from 1 June is still open. A room without a stay is
  // unused.
  EXPECT_EQ(db.GetEMHotelBookingRoomUseStatus(u"B1", u"101", h1), Use::_cbRbUsCheckedOut);
  EXPECT_EQ(db.GetEMHotelBookingRoomUseStatus(u"B2", u"102", h1), Use::_cbRbUsCheckedIn);
  EXPECT_EQ(db.GetEMHotelBookingRoomUseStatus(u"B1", u"102", h1), Use::_cbRbUsUnused);
  TDateTime in = 0, out = 0;
  // The two times may come from different stays. The last check-in is the open stay of 10 June,
  // while the last check-out is that of 9 June, since an open stay has none yet; so out lies
  // before in.
  EXPECT_TRUE(db.EMGetLastCheckInCheckoutTime(u"B1", u"101", h1, in, out));
  EXPECT_EQ(in, At(2026, 6, 10, 9));
  EXPECT_EQ(out, At(2026, 6, 9, 18));
  EXPECT_FALSE(db.EMGetLastCheckInCheckoutTime(u"B1", u"102", h1, in, out));
}

TEST_F(HotelStays, RoomsOfABookingCountOnlyRoomTypes) {
  TvqDefaultDatabase& db = *database;
  Booking(u"B1", At(2026, 6, 9), At(2026, 6, 12));
  const int32_t group =
      ResourceBooking(u"B1", u"DBL", u"", At(2026, 6, 9), At(2026, 6, 12), 0, -1, 2);
  // SAL has resource type 0, so its 5 reserved must stay out of the room counts below.
  Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"B1")}, {u"GroupId", S(u"SAL")},
                                 {u"ResourceOwnerRecId", I(h1)}, {u"ResourceLinkMasterRecId", I(-1)},
                                 {u"NumberOfResourcesReserved", I(5)}});
  String room;
  EXPECT_EQ(db.GetEMBookingDefaultRoom(u"B1", room), u"");
  ResourceBooking(u"B1", u"DBL", u"101", At(2026, 6, 9), At(2026, 6, 12), group);
  EXPECT_EQ(db.GetEMBookingDefaultRoom(u"B1", room), u"101");
  EXPECT_EQ(room, u"101");
  ResourceBooking(u"B1", u"DBL", u"102", At(2026, 6, 10), At(2026, 6, 12), group);
  // A default room is given only when exactly one is allocated; with none or two, both the result
  // and the out parameter are empty.
  EXPECT_EQ(db.GetEMBookingDefaultRoom(u"B1", room), u"");
  EXPECT_EQ(room, u"");
  double roomDays = 0;
  EXPECT_EQ(db.EMBookingAllocatedRoomCount(u"B1", roomDays), 2);
  // Room 101 is held from 9 to 12 June, 3 days, and room 102 from 10 to 12 June, 2 days.
  EXPECT_DOUBLE_EQ(roomDays, 5.0);
  EXPECT_EQ(db.EMBookingRoomCount(u"B1"), 2);  // SAL is no room type
  EXPECT_TRUE(db.IsRoomAllocatedInBooking(u"B1", h1, u"102"));
  EXPECT_FALSE(db.IsRoomAllocatedInBooking(u"B1", h2, u"102"));
  // Rooms 101 and 102 belong to H1. H2 has a room type with the same id but no rooms, so the owner
  // has to be part of the count.
  EXPECT_EQ(db.GetEMResourceCount(u"DBL", h1), 2);
  EXPECT_EQ(db.GetEMResourceCount(u"DBL", h2), 0);
}

TEST_F(HotelStays, HotelsAreOwnersOfOwnerTypeOne) {
  TvqDefaultDatabase& db = *database;
  const struct {
    const char* what;
    // Ids are turned into text so that one table can hold ids, names and error messages alike.
    std::function<String()> call;
    String expected;
  } cases[] = {
      {"a hotel's id by number", [&] { return IntToStr(db.GetHotelID(u"H2")); }, IntToStr(h2)},
      {"a hotel's number by id", [&] { return db.GetHotelNumber(h1); }, u"H1"},
      {"a course owner is no hotel", [&] { return IntToStr(db.GetHotelID(u"C1")); }, u"0"},
      {"nor its number", [&] { return db.GetHotelNumber(course); }, u""},
      {"an owner of any type", [&] { return IntToStr(db.GetEMMasterResourceGroupOwnerId(u"C1", false)); }, IntToStr(course)},
      {"a missing owner raises when asked",
       [&] { return IntToStr(db.GetEMMasterResourceGroupOwnerId(u"X9", true)); }, u"Forðaflokka eigandinn \"X9\" er ekki til"},
      {"another type raises when asked",
       [&] { return IntToStr(db.GetEMMasterResourceGroupOwnerId(u"C1", 1, true)); }, u"Forðaflokka eigandinn \"C1\" er ekki til"},
      {"hotels", [&] { return IntToStr(db.GetHotelCount()); }, u"2"},
      {"a hotel exists", [&] { return String(db.EMHotelExists(u"H1", false) ? u"yes" : u"no"); }, u"yes"},
      {"a course owner does not", [&] { return String(db.EMHotelExists(u"C1", false) ? u"yes" : u"no"); }, u"no"},
      {"the room's group", [&] { return db.GetEMRoomGroupId(u"H1", u"102"); }, u"DBL"},
      {"a room of no hotel", [&] { return db.GetEMRoomGroupId(u"H2", u"102"); }, u""},
      {"a room type's description", [&] { return db.GetEMRoomDescFromRoomTypeId(u"DBL", h1); }, u"Tveggja manna"},
  };
  for (const auto& c : cases) {
    String answer;
    const String raised = RaisedMessage([&] { answer = c.call(); });
    // A raised message takes the place of the answer, so an unexpected exception fails its own
    // case and shows its text.
    EXPECT_EQ(raised == kNothingRaised ? answer : raised, c.expected) << c.what;
  }
  int32_t only = 0;
  // There are two hotels, so neither is the only one.
  EXPECT_FALSE(db.GetOnlyHotelId(only));
  db.SetCurrentUserLastHotel(u"C1");  // no hotel: not stored
  EXPECT_EQ(db.GetCurrentUserLastHotel(), u"");
  db.SetCurrentUserLastHotel(u"H2");
  EXPECT_EQ(db.GetCurrentUserLastHotel(), u"H2");
}

TEST_F(HotelStays, LatestEndsCountOnlyTheHotelsOwnRows) {
  TvqDefaultDatabase& db = *database;
  Booking(u"B1", At(2026, 6, 2), At(2026, 6, 8));
  Booking(u"B2", At(2026, 6, 9), At(2026, 6, 20));  // begins after the window
  Booking(u"B3", At(2026, 6, 3), At(2026, 6, 15), u"H2");
  ResourceBooking(u"B1", u"DBL", u"", At(2026, 6, 2), At(2026, 6, 8));
  ResourceBooking(u"B3", u"DBL", u"", At(2026, 6, 3), At(2026, 6, 15), 0, h2);
  // B1 starts inside the window and ends on 8 June; the end is not cut to the window. B3 ends
  // later, on 15 June, but belongs to H2.
  EXPECT_EQ(db.GetLastEMBookingDateTo(3, u"H1", At(2026, 6, 1), At(2026, 6, 5)), At(2026, 6, 8));
  EXPECT_EQ(db.GetLastEMBookingDateTo(3, u"H1", At(2026, 6, 9), At(2026, 6, 10)), At(2026, 6, 20));
  // The same question asked of the resource bookings, where the hotel is given by its record id
  // instead of its number.
  EXPECT_EQ(db.GetLastEMResourceBookingDateTo(3, h1, At(2026, 6, 1), At(2026, 6, 5)),
            At(2026, 6, 8));
  EXPECT_EQ(db.GetLastEMResourceBookingDateTo(3, h2, At(2026, 6, 1), At(2026, 6, 5)),
            At(2026, 6, 15));
}

TEST_F(HotelStays, TheWaitingListWindowEndsADayBeforeItsEnd) {
  TvqDefaultDatabase& db = *database;
  auto wait = [&](int32_t hotel, TDateTime arrival) {
    Add(IDTABLEEMWAITINGLIST, {{u"BookingNumber", S(u"B1")}, {u"ResourceOwnerRecId", I(hotel)},
                               {u"ArrivalDate", Variant::Date(arrival)},
                               {u"DepartureDate", Variant::Date(arrival + 2)}});
  };
  wait(h1, At(2026, 6, 11, 12));
  wait(h2, At(2026, 6, 10, 12));
  // The window effectively ends at the start of 11 June, so an arrival at noon that day is
  // outside; an end of 13 June lets it in. The arrival at H2 on 10 June is within the dates but
  // must not count for H1.
  EXPECT_FALSE(db.EMHasWaitListByDateRange(h1, At(2026, 6, 9), At(2026, 6, 12)));
  EXPECT_TRUE(db.EMHasWaitListByDateRange(h1, At(2026, 6, 9), At(2026, 6, 13)));
  EXPECT_TRUE(db.EMHasWaitListByDateRange(h2, At(2026, 6, 9), At(2026, 6, 12)));
  TDateTime lowest = 0, highest = 0;
  // B1 has no resource bookings here, so the dates come from its waiting-list rows of both hotels:
  // the earliest arrival, and the latest departure at 11 June noon plus 2 days.
  EXPECT_TRUE(db.GetEMResourceBookingsEdgeDates(u"B1", lowest, highest));
  EXPECT_EQ(lowest, At(2026, 6, 10, 12));
  EXPECT_EQ(highest, At(2026, 6, 13, 12));
  EXPECT_FALSE(db.GetEMResourceBookingsEdgeDates(u"B9", lowest, highest));
  // With nothing found, lowest holds the open-stay date, so callers must look at the result before
  // using it.
  EXPECT_EQ(lowest, OpenStayDate());
}

// Stands in for the record manager entry: each insert is answered with a duplicate-key status and
// other operations go through unchanged. Rows a test needs must be added before it is installed.
int16_t FailInserts(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                    uint8_t keyLength, int8_t keyNumber, void* clientId) {
  if (operation == engine::kOpInsert) return engine::kStatusDuplicateKey;
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

TEST_F(HotelStays, CancellingIsAllOrNothing) {
  TvqDefaultDatabase& db = *database;
  const int32_t b1 = Booking(u"B1", At(2026, 6, 9), At(2026, 6, 12));
  const int32_t group = ResourceBooking(u"B1", u"DBL", u"", At(2026, 6, 9), At(2026, 6, 12));
  // Gives the booking's and the resource booking's status as one text, such as 0/0, with -1 for a
  // resource booking that is gone. Both rows are looked up again on each call, so it shows what is
  // stored now.
  const auto statuses = [&] {
    return IntToStr(Integer(Reread(b1), u"Status")) + u"/" +
           IntToStr(database->EMResourceBookingExists(group, false)
                        ? Integer(tables::EMResourceBookingTable(db), u"Status")
                        : -1);
  };
  SetRecordManagerEntry(&FailInserts);  // the memo page cannot be written
  EXPECT_NE(RaisedMessage([&] {
              db.CancelEMBooking(b1, TComboBox_EMCancelBookingAction::_cbEMCRCancelBooking,
                                 u"Veikindi");
            }),
            kNothingRaised);
  // Put back before the checks and the next cancellation, which has to be able to write.
  SetRecordManagerEntry(nullptr);
  // The failed memo write must leave neither row with a changed status.
  EXPECT_EQ(statuses(), u"0/0");
  db.CancelEMBooking(b1, TComboBox_EMCancelBookingAction::_cbEMCRCancelBooking, u"");
  EXPECT_EQ(statuses(), u"3/2");
  EXPECT_EQ(db.GeMemoCount(IDTABLEEMBOOKING, b1, 0), 0);  // an empty reason writes no page
  // The booking is already cancelled, yet cancelling again with a reason still writes the page.
  db.CancelEMBooking(b1, TComboBox_EMCancelBookingAction::_cbEMCRCancelBooking, u"Veikindi");
  EXPECT_EQ(db.GeMemoCount(IDTABLEEMBOOKING, b1, 0), 1);
  String caption;
  // The stored text has a line break added after the reason, and the caption comes back through
  // the out parameter.
  EXPECT_EQ(db.GetGeMemo(IDTABLEEMBOOKING, b1, 0, 1, caption), u"Veikindi\r\n");  // after the last page, 0
  EXPECT_EQ(caption, u"Skýring afbókunar");
}

}  // namespace
}  // namespace brennic::test
