// The consistency check of one booking: each kind of disagreement with its resource bookings,
// hotel-room bookings, allocated rooms and index rows, as the lines of one text.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/em_tables.h"
#include "companydb/hotel_bookings_fixture.h"
#include "db/table/table.h"
#include "platform/numbers.h"

namespace brennic::test {
namespace {

using test_support::At;
using test_support::I;
using test_support::S;

// The loop sets this control number to each case's useIndex before the check runs, so one case's
// setting cannot carry over into the next.
constexpr int32_t kUseBookingIndex = 25773;

// Each helper writes one kind of row directly, so a case can make exactly one side disagree. The
// counters, link counts and index rows are set by hand and have to be made to match wherever a
// case expects no finding about them.
class BookingCheck : public HotelBookingsTest {
 protected:
  BookingCheck() {
    // This row's id is the price that the consistent case gives its hotel-room booking; the cases
    // about a missing price use 999 instead.
    roomType = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                   {{u"HotelId", I(h1)}, {u"RoomTypeId", S(u"DBL")}, {u"Description", S(u"Sjór")}});
  }
  void Counters(int32_t bookingRecId, int32_t reserved, int32_t confirmed, int32_t allocated) {
    TvqTable& bookings = tables::EMBookingTable(*database);
    // Edit changes the row the table stands on, so this relies on the lookup leaving the table on
    // the booking. A failed ASSERT returns from this helper only: no other row is edited, but the
    // calling case goes on.
    ASSERT_TRUE(database->EMBookingExists(bookingRecId, false));
    bookings.Edit();
    bookings.vqFieldByName(u"ReservedResources")->SetAsInteger(reserved);
    bookings.vqFieldByName(u"ConfirmedResources")->SetAsInteger(confirmed);
    bookings.vqFieldByName(u"AllocatedResources")->SetAsInteger(allocated);
    bookings.Post();
  }
  void LinkCount(int32_t resourceBookingRecId, int32_t count) {
    TvqTable& resources = tables::EMResourceBookingTable(*database);
    // As in Counters, the lookup has to place the table on the row before Edit, and a failure here
    // leaves the count unwritten without stopping the case.
    ASSERT_TRUE(database->EMResourceBookingExists(resourceBookingRecId, false));
    resources.Edit();
    resources.vqFieldByName(u"ResourceLinkCount")->SetAsInteger(count);
    resources.Post();
  }
  void RoomBooking(int32_t resourceBookingRecId, int32_t rooms, int32_t price, TDateTime from,
                   TDateTime to) {
    Add(IDTABLEEMHOTELROOMBOOKINGS,
        {{u"ResourceBookingRecId", I(resourceBookingRecId)}, {u"HotelRoomPriceRecId", I(price)},
         {u"RoomCount", I(rooms)}, {u"AllocateFrom", Variant::Date(from)},
         {u"AllocateTo", Variant::Date(to)}});
  }
  // Index rows of a resource booking (resourceBookingRecId > 0) or of the booking itself.
  void IndexRows(const char16_t* booking, int32_t resourceBookingRecId,
                 std::initializer_list<TDateTime> days) {
    for (TDateTime day : days) {
      // A resource booking's rows share the owner h1 and differ by resource booking and day. The
      // booking's own rows carry resource booking 0 and a fresh owner each, 1001 for the first,
      // then 1002 and so on through all cases.
      Add(IDTABLEEMBOOKINGINDEX,
          {{u"BookingNumber", S(booking)}, {u"ResourceBookingRecId", I(resourceBookingRecId)},
           {u"IndexBookingType", I(resourceBookingRecId > 0 ? 1 : 0)},
           {u"ResourceOwnerRecId", I(resourceBookingRecId > 0 ? h1 : ++bookingRowOwner)},
           {u"DateIndex", Variant::Date(day)}});
    }
  }
  // The creation suffix of the booking's findings.
  String Created(int32_t bookingRecId) {
    // EXPECT is used because a gtest ASSERT returns without a value and so does not compile in a
    // function that returns a String.
    EXPECT_TRUE(database->EMBookingExists(bookingRecId, false));
    TvqTable& bookings = tables::EMBookingTable(*database);
    // Creation time and creator are read back from the row, so the booking must exist before a
    // case builds its expected text. The two leading spaces belong to the message.
    return u"  Stofnað " + DateTimeToStr(bookings.vqFieldByName(u"RecordCreated")->GetAsDateTime()) +
           u" af " + bookings.vqFieldByName(u"RecordCreator")->GetAsString();
  }
  static String Day(int month, int day) { return DateToStr(At(2026, month, day)); }

  int32_t roomType = 0;
  // The sample's index 3 is unique over (owner, kind, resource booking, day), which the
  // booking rows of several cases' days would share.
  int32_t bookingRowOwner = 1000;
};

// All cases run in one database and their rows stay, so each gets its own booking number and must
// not rely on the tables being empty.
TEST_F(BookingCheck, EachDisagreementIsOneLine) {
  TvqDefaultDatabase& db = *database;
  // The stay is 46 hours. Stepping a day at a time from 4 June 14:00 gives 5 June 14:00, and the
  // next step, 6 June 14:00, is past the 12:00 departure, so two index rows are right. A stay from
  // midnight to midnight over the same dates needs three.
  const TDateTime in = At(2026, 6, 4, 14), out = At(2026, 6, 6, 12);
  struct Case {
    const char* what;
    int32_t useIndex;
    // Makes the booking and answers the findings expected.
    std::function<String(const char16_t* number)> make;
    bool result;
  };
  const Case cases[] = {
      {"a booking without a hotel ends at its one line", 1, [&](const char16_t* n) {
         // The index is on and no index row is added, yet only the hotel line is expected: the
         // check has to stop before it gets that far.
         const int32_t b = Booking(n, in, out, u"");
         ResourceBooking(n, u"DBL", u"", in, out, 0, 0, 3);
         const String c = Created(b);
         return u"Bókun " + String(n) + u" er ekki með skráð hótel." + c;
       }, false},
      {"with the index off its rows are not read", 0, [&](const char16_t* n) {
         Booking(n, in, out);
         // A January row for a June stay would be a finding if it were read.
         IndexRows(n, 0, {At(2026, 1, 1)});
         return String();
       }, true},
      {"a consistent stay of 14:00 to 12:00 with its two index rows", 1, [&](const char16_t* n) {
         const int32_t b = Booking(n, in, out);
         const int32_t group = ResourceBooking(n, u"DBL", u"", in, out, 0, -1, 1);
         const int32_t room = ResourceBooking(n, u"DBL", u"101", in, out, group);
         // One room names this group booking as its master, so the link count must be 1; the
         // hotel-room booking of 1 room and the counters below have to agree with it as well.
         LinkCount(group, 1);
         RoomBooking(group, 1, roomType, in, out);
         Counters(b, 1, 0, 1);
         IndexRows(n, group, {in, in + 1});
         IndexRows(n, room, {in, in + 1});
         IndexRows(n, 0, {in, in + 1});
         return String();
       }, true},
      {"a non-room group gets only the allocated-room checks", 0, [&](const char16_t* n) {
         const int32_t b = Booking(n, in, out);
         // The link count says 1 but no room is allocated under this booking, hence the (0). SAL
         // has no hotel-room booking either, and no line is expected for that.
         LinkCount(ResourceBooking(n, u"SAL", u"", in, out, 0, -1, 4), 1);
         Counters(b, 4, 0, 0);
         return u"Bókun " + String(n) +
                u", forðaflokkur SAL, ResourceLinkCount (1) stemmir ekki við fjölda úthlutaðra "
                u"herbergja (0)" + Created(b);
       }, false},
      {"a missing group is named and its room checks left out", 0, [&](const char16_t* n) {
         const int32_t b = Booking(n, in, out);
         // Price 999 and an end equal to the start would both be findings for a known group; here
         // they must stay silent. The reserved counter matches the 2 booked, so the missing group
         // is the only line, and it has no creation suffix.
         RoomBooking(ResourceBooking(n, u"XXX", u"", in, out, 0, -1, 2), 1, 999, in, in);
         Counters(b, 2, 0, 0);
         return u"Bókun " + String(n) + u", Forðaflokkur XXX er ekki til";
       }, false},
      {"hotel-room bookings that disagree with their group booking", 0, [&](const char16_t* n) {
         const int32_t b = Booking(n, in, out);
         const int32_t group = ResourceBooking(n, u"DBL", u"", in, out, 0, -1, 2);
         // Three things are wrong: the price, the start one day late, and 1 room against the 2
         // ordered. The end agrees, so there is no line for it. The lines keep this order and are
         // parted by a line feed, with none after the last.
         RoomBooking(group, 1, 999, in + 1, out);
         Counters(b, 2, 0, 0);
         const String c = Created(b), head = u"Bókun " + String(n) + u", ";
         return head + u"forðaflokks bókun DBL - Tveggja manna, er með verðflokk 999 sem finnst ekki" + c +
                u"\n" + head + u"Dagsetning frá stemmir ekki á ResourceBooking (" + DateTimeToStr(in) +
                u") og HotelRoomBooking (" + DateTimeToStr(in + 1) + u")" + c + u"\n" + head +
                u"forðaflokks bókun DBL - Tveggja manna, með 2 pantað, en herbergjabókanir með "
                u"samtals 1 herbergi" + c;
       }, false},
      {"an allocated room's own row: no sums, no children, its index rows", 1, [&](const char16_t* n) {
         Booking(n, At(2026, 6, 4), At(2026, 6, 6));
         const int32_t room = ResourceBooking(n, u"DBL", u"101", in, out, 0, -1, 3);
         // The row for 5 June is missing and no later one follows, so the message has no Index day
         // to name and keeps two spaces after the comma.
         IndexRows(n, room, {in});
         IndexRows(n, 0, {At(2026, 6, 4), At(2026, 6, 5), At(2026, 6, 6)});
         return u"Bókunarindex ekki réttur. CurrentDate = " + Day(6, 5) +
                u",  ResourceBookingRecId = " + IntToStr(room) + u" ";
       }, false},
      {"a room's index row on a wrong day names both days", 1, [&](const char16_t* n) {
         Booking(n, At(2026, 6, 4), At(2026, 6, 6));
         const int32_t room = ResourceBooking(n, u"DBL", u"101", in, out, 0, -1, 3);
         // The second row is compared with the second day of the stay: 5 June is wanted and 6 June
         // is found, so both are named.
         IndexRows(n, room, {in, in + 2});
         IndexRows(n, 0, {At(2026, 6, 4), At(2026, 6, 5), At(2026, 6, 6)});
         return u"Bókunarindex ekki réttur. CurrentDate = " + Day(6, 5) + u", Index = " +
                Day(6, 6) + u", ResourceBookingRecId = " + IntToStr(room) + u" ";
       }, false},
      {"no resource bookings and counters 0", 1, [&](const char16_t* n) {
         // Arrival and departure at the same moment still take one index row.
         Booking(n, in, in);
         IndexRows(n, 0, {in});
         return String();
       }, true},
      {"counters without rows: one line each, no line feed first", 0, [&](const char16_t* n) {
         const int32_t b = Booking(n, in, out);
         // With no resource bookings the sums are 0, so 2 reserved and 1 confirmed give a line
         // each, while 0 allocated agrees and gives none.
         Counters(b, 2, 1, 0);
         const String c = Created(b), head = u"Bókun " + String(n);
         return head + u", Frátekið í EMBooking (2) stemmir ekki við EMResourceBooking færslurnar (0) " + c +
                u"\n" + head + u", Staðfest í EMBooking (1) stemmir ekki við EMResourceBooking færslurnar (0) " + c;
       }, false},
      {"a day missing in the middle: one wrong date, no count", 1, [&](const char16_t* n) {
         Booking(n, At(2026, 6, 4), At(2026, 6, 7));
         // Four days need four rows. The walk meets 6 June where 5 June is due and ends there, so
         // neither the later days nor the row count adds a line.
         IndexRows(n, 0, {At(2026, 6, 4), At(2026, 6, 6), At(2026, 6, 7)});
         return u"Bókunarindex ekki réttur. CurrentDate = " + Day(6, 5) + u", Index = " + Day(6, 6) +
                u", BookingNumber = " + String(n) + u" ";
       }, false},
  };
  int number = 0;
  for (const Case& c : cases) {
    const String bookingNumber = u"B" + IntToStr(++number);
    db.SetGeCtrlNumber(kUseBookingIndex, c.useIndex);
    // This has to run before the check, as it both writes the booking's rows and answers the text
    // expected for them.
    const String expected = c.make(bookingNumber.c_str());
    // The old text shows that the check replaces the message, also when it has nothing to report.
    String message = u"left over";
    EXPECT_EQ(db.ValidateEMBooking(bookingNumber, message), c.result) << c.what;
    EXPECT_EQ(message, expected) << c.what;
  }
  // A booking that does not exist answers false with an empty message, so false does not always
  // come with a text to show.
  String message = u"left over";
  EXPECT_FALSE(db.ValidateEMBooking(u"B99", message));
  EXPECT_EQ(message, u"");
}

}  // namespace
}  // namespace brennic::test
