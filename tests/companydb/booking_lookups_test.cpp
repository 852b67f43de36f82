// The booking, hotel, resource-group and resource lookups with their neutral values, the two
// that raise, and the delete checks of resources, groups, hotels and room option selections.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/hotel_bookings_fixture.h"
#include "platform/numbers.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::At;
using test_support::I;
using test_support::S;

// Adds nothing to the fixture; it gives these tests their own suite name.
class BookingLookups : public HotelBookingsTest {};

// Turns a flag into text, so that answers of different types can be joined and compared as one
// String.
String YesNo(bool value) { return value ? u"yes" : u"no"; }

// All rows are written before the first case runs, and the cases only ask. They run in the order
// listed, which matters because several share the variable text.
TEST_F(BookingLookups, AnswerTheirFieldOrTheNeutralValue) {
  TvqDefaultDatabase& db = *database;
  const TDateTime from = At(2026, 6, 4), to = At(2026, 6, 6);
  const int32_t b1 = Booking(u"B1", from, to);
  // No owner has the number H9, so this booking exists while its hotel does not. Its hotel id is
  // then -1, the same as for a missing booking, whereas looking up the owner H9 directly gives 0.
  const int32_t noHotel = Booking(u"B2", from, to, u"H9");
  const int32_t selection = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                                {{u"HotelId", I(h1)}, {u"RoomTypeId", S(u"DBL")},
                                 {u"Description", S(u"Sjór")}, {u"ForeignDescription", S(u"Sea")}});
  // Has the same hotel and room type as the selection above, but no room booking names it. It may
  // be deleted and the other may not, so the delete check has to go by the row's id.
  const int32_t unused = Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
                             {{u"HotelId", I(h1)}, {u"RoomTypeId", S(u"DBL")}});
  const int32_t group = ResourceBooking(u"B1", u"DBL", u"", from, to);
  // Allocates a room by pointing its row at the group booking through ResourceLinkMasterRecId,
  // which is what the link count goes by.
  auto room = [&](const char16_t* code, int32_t price) {
    Add(IDTABLEEMRESOURCEBOOKING,
        {{u"BookingNumber", S(u"B1")}, {u"GroupId", S(u"DBL")}, {u"ResourceCode", S(code)},
         {u"ResourceOwnerRecId", I(h1)}, {u"ResourceLinkMasterRecId", I(group)},
         {u"PriceRecId", I(price)}});
  };
  // Only 101 carries the selection as its price. The link count is therefore 2 for price -1, which
  // takes every room, and 1 for the selection.
  room(u"101", selection);
  room(u"102", 0);
  auto n = [](int32_t value) { return IntToStr(value); };
  // Shared by the cases with a text output, so each call finds what an earlier one left there.
  String text;
  // expected holds either the answer or, for a call that raises, the message raised.
  const struct {
    const char* what;
    std::function<String()> call;
    String expected;
  } cases[] = {
      {"a missing booking's id is -1", [&] { return n(db.GetEMBookingID(u"B9")); }, u"-1"},
      {"a missing owner's id is 0", [&] { return n(db.EMGetResourceGroupOwnerRecId(u"H9")); }, u"0"},
      {"a booking's number by id", [&] { return db.GetEMBookingNumber(b1); }, u"B1"},
      {"a booking's hotel id", [&] { return n(db.GetEMBookingResourceGroupOwnerID(u"B1")); }, n(h1)},
      {"a booking whose hotel is gone", [&] { return n(db.GetEMBookingResourceGroupOwnerID(noHotel)); }, u"-1"},
      {"a missing booking's hotel", [&] { return n(db.GetEMBookingResourceGroupOwnerID(u"B9")); }, u"-1"},
      {"a booking's hotel number", [&] { return db.GetEMBookingResourceGroupOwnerNumber(b1); }, u"H1"},
      {"an owner's number", [&] { return db.EMGetResourceGroupOwnerNumber(h2); }, u"H2"},
      {"an owner's name and id", [&] {
         // The result is stored before the text is built, because C++ does not fix the order in
         // which the operands of + are evaluated, and text and id must be filled first.
         int32_t id = 0;
         const bool found = db.EMGetResourceGroupOwnerNameAndId(u"H2", text, id);
         return YesNo(found) + u" " + text + u" " + n(id);
       }, u"yes Hótel Tvö " + IntToStr(h2)},
      {"a missing owner's name and id", [&] {
         // id starts at 0, so the -1 must come from the call. text still holds the name from the
         // case before; the two spaces in the expected answer show that it was emptied.
         int32_t id = 0;
         const bool found = db.EMGetResourceGroupOwnerNameAndId(u"H9", text, id);
         return YesNo(found) + u" " + text + u" " + n(id);
       }, u"no  -1"},
      {"a room's group", [&] { return db.EMGetResourceGroupNumberFromResourceNumber(u"102", h1); }, u"DBL"},
      {"a group's colour", [&] { return n(db.EMGetResourceGroupColor(u"DBL", h1)); }, u"12"},
      {"a missing group's colour raises", [&] { return n(db.EMGetResourceGroupColor(u"DBL", course)); },
       u"Flokkur forða \"DBL\" er ekki til."},
      {"a group's link count", [&] { return n(db.EMGetResourceGroupMaxLinkCount(h1, u"DBL")); }, u"2"},
      {"a group description", [&] { return YesNo(db.EMResourceGroupDescExists(u"Salur")); }, u"yes"},
      {"a description no group has", [&] { return YesNo(db.EMResourceGroupDescExists(u"Svíta")); }, u"no"},
      {"a price's foreign description", [&] { return db.EMHotelRoomPriceDescription(selection, true); }, u"Sea"},
      {"a group's info", [&] {
         // linked and mustUse start as the opposite of what is expected, so a call that left them
         // alone would fail. The answer reads: found yes, linked no, type 0, the description,
         // colour 12, must use yes.
         bool linked = true, mustUse = false;
         auto type = TComboBox_EMResourceType::_cbEMRtItem;
         int32_t color = 0;
         const bool found = db.EMGetResourceGroupInfo(u"DBL", h1, linked, type, text, color, mustUse);
         return YesNo(found) + YesNo(linked) + n(static_cast<int32_t>(type)) + text + n(color) +
                YesNo(mustUse);
       }, u"yesno0Tveggja manna12yes"},
      {"a missing group's info empties the description", [&] {
         bool linked = false, mustUse = false;
         auto type = TComboBox_EMResourceType::_cbEMRtNone;
         int32_t color = 0;
         // Gives the call something to clear: the answer is a bare "no" only if the description is
         // emptied when the group is missing.
         text = u"old";
         return YesNo(db.EMGetResourceGroupInfo(u"XXX", h1, linked, type, text, color, mustUse)) + text;
       }, u"no"},
      {"a resource's own name", [&] {
         // With no resource type and an empty last argument the name comes from the resource
         // itself. The next case asks for a location that does not exist and gets an empty text,
         // not this name as a fallback.
         return db.EMResourceName(u"101", h1, TComboBox_EMResourceType::_cbEMRtNone, u"");
       }, u"Herbergi"},
      {"a location that is missing", [&] {
         return db.EMResourceName(u"101", h1, TComboBox_EMResourceType::_cbEMRtLocation, u"9");
       }, u""},
      {"every allocated room with -1", [&] { return n(db.GetEMResourceLinkCount(group, -1)); }, u"2"},
      {"the rooms of one price", [&] { return n(db.GetEMResourceLinkCount(group, selection)); }, u"1"},
      {"a memo of a booking without one", [&] { return db.EMGetAllBookingMemo(u"B1"); }, u""},
      {"a resource used by this group is kept", [&] { return YesNo(db.CanDeleteEMResource(u"101", u"DBL", h1)); }, u"no"},
      {"the same resource may leave another group", [&] { return YesNo(db.CanDeleteEMResource(u"101", u"SAL", h1)); }, u"yes"},
      {"a booked group is kept", [&] { return YesNo(db.CanDeleteEMResourceGroup(u"DBL", h1)); }, u"no"},
      {"an unbooked group may go", [&] { return YesNo(db.CanDeleteEMResourceGroup(u"SAL", h1)); }, u"yes"},
      {"a hotel with room types is kept", [&] { return YesNo(db.CanDeleteEMHotel(h1, text)) + text; },
       u"noEkki er hægt að eyða hóteli sem er tengt herbergjategundum"},
      {"a hotel without may go", [&] { return YesNo(db.CanDeleteEMHotel(course, text)) + text; }, u"yes"},
      {"a selection in use is kept", [&] { return YesNo(db.CanDeleteEMHotelroomOptionsSelection(selection)); }, u"no"},
      {"an unused selection may go", [&] { return YesNo(db.CanDeleteEMHotelroomOptionsSelection(unused)); }, u"yes"},
      {"the other form never refuses", [&] { return YesNo(db.CanDeleteEMHotelroomOptionSelection(selection)); }, u"yes"},
  };
  for (const auto& c : cases) {
    String answer;
    // Catching the message here turns an unexpected raise into a failed comparison for that case,
    // and the remaining cases still run.
    const String raised = RaisedMessage([&] { answer = c.call(); });
    // The message replaces the answer only when something was raised, so a case that should raise
    // also fails if the call returns normally.
    EXPECT_EQ(raised == kNothingRaised ? answer : raised, c.expected) << c.what;
  }
}

TEST_F(BookingLookups, TheBookingMemoJoinsEveryPageUnderItsCaption) {
  TvqDefaultDatabase& db = *database;
  const int32_t b1 = Booking(u"B1", At(2026, 6, 4), At(2026, 6, 6));
  // The text comes before its caption in the arguments. The two calls differ in the fourth
  // argument, 0 and 1, so the second adds a page and leaves the first in place.
  db.InsertUpdateGeMemo(IDTABLEEMBOOKING, b1, 0, 0, u"Fyrsta", u"Ein", 0, &db);
  db.InsertUpdateGeMemo(IDTABLEEMBOOKING, b1, 0, 1, u"Önnur", u"Tvö", 0, &db);
  // Each page gives a carriage return, the caption with a colon and a space, a carriage return,
  // the text, and then \r\n\r. Nothing else parts the pages, so the second one starts with two
  // carriage returns in a row.
  EXPECT_EQ(db.EMGetAllBookingMemo(u"B1"), u"\rEin: \rFyrsta\r\n\r\rTvö: \rÖnnur\r\n\r");
  // A missing booking gives an empty text and does not raise, the same answer as for a booking
  // without a memo.
  EXPECT_EQ(db.EMGetAllBookingMemo(u"B9"), u"");
}

}  // namespace
}  // namespace brennic::test
