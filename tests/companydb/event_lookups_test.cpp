// The event-management lookups over the tables of a small installation: the searches that go
// through another lookup, the ones that never raise, and the own not-found texts.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/planned_company_fixture.h"
#include "db/table_ids.h"
#include "support/field_values.h"
#include "support/packed_values.h"
#include "support/raised_message.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::S;
using test_support::I;

// Checks event-module lookups by writing a few rows and then running tables of calls against them.
// Add stores the rows and hands back record ids, which later rows use as links. Outcome turns each
// call into one text, so a case can expect true, false or the exact message raised. The rows come
// first in each test because the cases only describe calls, which run in the loop at the end.
// Several cases differ in a single key, such as the owner, the price or the date, to show that
// this key takes part in the search.
class EventLookups : public PlannedCompanyTest {
 protected:
  // Names the table files the lookups of these tests touch. A test that reaches a further table
  // needs its file added to this list.
  EventLookups()
      : PlannedCompanyTest({u"EMRGROUP", u"EMRGOWN", u"EMBOOK", u"EMRBOOK", u"EMHRBOOK",
                            u"EMHROPTS", u"EMPRICE", u"EMPRICES", u"GEPERSON", u"EMBOTYPE",
                            u"EMPART", u"EMHROPSE", u"ARCUST", u"NATION", u"GEGROUPS", u"GEMEMO"}) {
    InstallVocabulary();  // a booking type's message shows its text
  }
  // Inserts through a table the factory makes for the id, so the caller needs no table class. The
  // result serves as the new row's record id, which the tests put into linking fields such as
  // OwnerRecordId.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // "true", "false" or the text the call raised.
  static String Outcome(const std::function<bool()>& call) {
    String answer;
    // The lambda sets answer only if the call returns. After a raise answer is still empty, so the
    // next line must choose the raised text over it.
    const String raised = RaisedMessage([&] { answer = call() ? u"true" : u"false"; });
    return raised == kNothingRaised ? answer : raised;
  }
};

// The group search first turns the hotel number into a record id. H9 has no row, so the search
// goes on with owner 0: DBL, which belongs to H2, is then missing, while SGL, stored with owner 0,
// is found.
TEST_F(EventLookups, AnswerOrRaiseAsTheirRowsSay) {
  TvqDefaultDatabase& db = *database;
  // This record id links the group DBL and both room bookings to hotel H2, and the record id case
  // compares with it.
  const int32_t hotel = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H2")}, {u"Name", S(u"Hótel")}});
  Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"DBL")}, {u"OwnerRecordId", I(hotel)}});
  Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"SGL")}, {u"OwnerRecordId", I(0)}});
  Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}, {u"MasterResourceGroupOwnerNumber", S(u"H2")}});
  // Booking B2 names hotel H9, which has no row. The booking itself exists, so its case tests the
  // missing hotel and not a missing booking.
  const int32_t noHotel = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B2")},
                                                 {u"MasterResourceGroupOwnerNumber", S(u"H9")}});
  const TDateTime from = test_support::At(2026, 5, 1), to = test_support::At(2026, 5, 3);
  // Writes two linked rows for one room: the resource booking with room, hotel and dates, and the
  // hotel room row that points at it and carries the price. The lookup by price needs both.
  auto roomBooking = [&](const char16_t* room, int32_t price) {
    const int32_t id = Add(IDTABLEEMRESOURCEBOOKING,
                           {{u"BookingNumber", S(u"B1")}, {u"GroupId", S(u"DBL")},
                            {u"ResourceCode", S(room)}, {u"ResourceOwnerRecId", I(hotel)},
                            {u"DateFrom", Variant::Date(from)}, {u"DateTo", Variant::Date(to)}});
    Add(IDTABLEEMHOTELROOMBOOKINGS, {{u"ResourceBookingRecId", I(id)}, {u"HotelRoomPriceRecId", I(price)}});
  };
  // An empty ResourceCode is a room type booked with no room chosen yet. Only this row answers the
  // price search, so price 7 is found.
  roomBooking(u"", 7);
  // Same booking, type and dates, but with room 101 set. Searching for its price 9 therefore gives
  // false, although a row with that price exists.
  roomBooking(u"101", 9);
  // Room lookups take the booking's record id, not its number, so B1 is resolved once here, after
  // its row is stored.
  const int32_t b1 = db.GetEMBookingID(u"B1");
  struct Case {
    const char* what;
    std::function<bool()> call;
    String expected;
  } cases[] = {
      {"a group of a hotel given by number", [&] { return db.EMResourceGroupExists(u"DBL", u"H2", true); }, u"true"},
      {"a missing hotel searches with owner 0 and names the group",
       [&] { return db.EMResourceGroupExists(u"DBL", u"H9", true); }, u"Flokkur forða \"DBL\" er ekki til."},
      {"owner 0 finds the group without a hotel", [&] { return db.EMResourceGroupExists(u"SGL", u"H9", true); }, u"true"},
      {"a room of the booking's hotel", [&] { return db.EMResourceBookingExists(b1, u"101", true); }, u"true"},
      {"a room the booking does not have", [&] { return db.EMResourceBookingExists(b1, u"102", true); }, u"false"},
      {"a booking that is gone never raises", [&] { return db.EMResourceBookingExists(999, u"101", true); }, u"false"},
      {"a booking whose hotel is gone", [&] { return db.EMResourceBookingExists(noHotel, u"101", true); }, u"false"},
      {"a hotel that is missing", [&] { return db.EMResourceGroupOwnerRecId(u"H1", true) != 0; }, u"Hótel \"H1\" ekki til!"},
      {"a missing hotel without raising is 0", [&] { return db.EMResourceGroupOwnerRecId(u"H1", false) == 0; }, u"true"},
      {"a hotel's record id", [&] { return db.EMResourceGroupOwnerRecId(u"H2", true) == hotel; }, u"true"},
      {"a missing person never raises", [&] { return db.EMProspectExists(u"P9", 6, true); }, u"false"},
      {"kind 2 is nobody", [&] { return db.EMProspectExists(u"H2", 2, true); }, u"false"},
      {"a missing price", [&] { return db.EMPriceExits(u"P", 5, true); },
       u"Verð \"P\" er ekki til.  fyrir bókunaraupkenni 5"},
      {"a room type booked without a room, at its price",
       [&] { return db.EMHotelRoomBookingExists(u"B1", u"DBL", 7, from, to); }, u"true"},
      {"another price", [&] { return db.EMHotelRoomBookingExists(u"B1", u"DBL", 8, from, to); }, u"false"},
      {"the price of a booking that has its room",
       [&] { return db.EMHotelRoomBookingExists(u"B1", u"DBL", 9, from, to); }, u"false"},
      {"other dates", [&] { return db.EMHotelRoomBookingExists(u"B1", u"DBL", 7, from, from); }, u"false"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the case's description tells which call
  // failed.
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.call), c.expected) << c.what;
}

// Participants are searched by kind, number and booking together. The message gives the booking by
// its number, looked up from the record id, so for booking 999, which has no row, the text ends
// with nothing after the last word.
TEST_F(EventLookups, TheOwnNotFoundTextsNameWhatWasMissing) {
  TvqDefaultDatabase& db = *database;
  const int32_t booking = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}});
  // BookingType 1 is what the seminar case finds. No row holds the hotel booking type, so that
  // case raises, and its message shows the type's text and not its number.
  Add(IDTABLEEMBOOKINGTYPE, {{u"Code", S(u"N")}, {u"BookingType", I(1)}});
  // The number is stored with two leading blanks, and the lookups pass it the same way. The raised
  // text shows it without them, as P1.
  Add(IDTABLEEMPARTICIPANTS, {{u"EventBookingRecordId", I(booking)}, {u"ParticipantsType", I(1)},
                              {u"Participants", S(u"  P1")}});
  // The selection is keyed by hotel 4, room type DBL and the description. The last case finds it
  // with all three, and the call after the loop changes only the description to get a miss.
  Add(IDTABLEEMHOTEROOMOPTIONSSELECTION,
      {{u"HotelId", I(4)}, {u"RoomTypeId", S(u"DBL")}, {u"Description", S(u"Sjávarsýn")}});
  struct Case {
    const char* what;
    std::function<bool()> call;
    String expected;
  } cases[] = {
      {"a booking type by value", [&] { return db.EMBookingTypeExists(TComboBox_EMBookingTypes::_cbEMEtSeminar, true); }, u"true"},
      {"a missing booking type by value",
       [&] { return db.EMBookingTypeExists(TComboBox_EMBookingTypes::_cbEMEtHotelBooking, true); },
       u"Bókunartegund með tegundina Hótelbókun er ekki til"},
      {"a participant of the booking", [&] { return db.EMParticipantExists(1, u"  P1", booking, true); }, u"true"},
      {"a participant of another kind",
       [&] { return db.EMParticipantExists(2, u"  P1", booking, true); },
       u"Finn ekki þátttakenda númer P1 fyrir bókun B1"},
      {"a participant of a booking that is gone", [&] { return db.EMParticipantExists(1, u"P2", 999, true); },
       u"Finn ekki þátttakenda númer P2 fyrir bókun "},
      {"a participant by record id", [&] { return db.EMParticipantExists(77, true); },
       u"Finn ekki þátttakenda með auðkennið 77"},
      {"an option selection of the hotel and room type",
       [&] { return db.EMHotelRoomOptionsSelectionExists(4, u"DBL", u"Sjávarsýn", false); }, u"true"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.call), c.expected) << c.what;
  // A missing selection says that it is missing, under the table's name, never that it exists.
  const String missing =
      Outcome([&] { return db.EMHotelRoomOptionsSelectionExists(4, u"DBL", u"Fjallasýn", true); });
  // Searches for a part of the message only, since the table's name stands in front of it.
  EXPECT_NE(missing.find(u"\"Fjallasýn\" er ekki til."), String::npos) << ToUtf8(missing);
  EXPECT_EQ(missing.find(u"Til er"), String::npos) << ToUtf8(missing);
}

// A resource group's booking period and parent group are groups of their own kinds: a number of
// the other kind is not one; a booking has a memo when a memo row is kept for it.
TEST_F(EventLookups, PeriodsParentsAndMemosAreFoundByTheirOwnKind) {
  TvqDefaultDatabase& db = *database;
  // Types 25 and 26 share one groups table. P1 exists only as a booking period and Y1 only as a
  // parent group, so a lookup that ignored the type would find both and fail the crossed cases.
  Add(IDTABLEGEGROUPS, {{u"GroupType", I(25)}, {u"Group", S(u"P1")}});
  Add(IDTABLEGEGROUPS, {{u"GroupType", I(26)}, {u"Group", S(u"Y1")}});
  // Keeps the record id because the memo row refers to its booking by id, while the lookup under
  // test takes the booking number.
  const int32_t withMemo = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}});
  Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B2")}});
  // The memo is tied to its booking by table id and record id together. B2 gets no such row, so
  // its false comes from the missing memo, and B9 gives false without raising because the booking
  // itself is missing.
  Add(IDTABLEGEMEMO, {{u"TableId", I(11345)}, {u"TableRecordId", I(withMemo)}, {u"MiscId", I(0)},
                      {u"PageId", I(0)}});
  struct Case {
    const char* what;
    std::function<bool()> call;
    String expected;
  } cases[] = {
      {"a booking period", [&] { return db.EMResourceBookingPeriodExists(u"P1", true); }, u"true"},
      {"a parent group is no booking period",
       [&] { return db.EMResourceBookingPeriodExists(u"Y1", true); },
       u"Tímabil bókana \"Y1\" er ekki til."},
      {"a parent group", [&] { return db.EMResourceGroupParentExists(u"Y1", true); }, u"true"},
      {"a booking period is no parent group",
       [&] { return db.EMResourceGroupParentExists(u"P1", true); },
       u"Yfirflokkur \"P1\" er ekki til."},
      {"without raising", [&] { return db.EMResourceGroupParentExists(u"P1", false); }, u"false"},
      {"a booking with a memo", [&] { return db.EMBookingHasMemo(u"B1"); }, u"true"},
      {"a booking without one", [&] { return db.EMBookingHasMemo(u"B2"); }, u"false"},
      {"a booking that is not there", [&] { return db.EMBookingHasMemo(u"B9"); }, u"false"},
  };
  for (const Case& c : cases) EXPECT_EQ(Outcome(c.call), c.expected) << c.what;
}

TEST_F(EventLookups, ResourceOptionsCountTellsWhetherThereIsAnyOption) {
  // The empty table must be asked before the row is added. The call answers yes or no despite its
  // name, so one row is enough to turn it to true.
  EXPECT_FALSE(database->EMResourceOptionsCount());
  Add(IDTABLEEMROOMOPTIONS, {{u"OptionName", S(u"Morgunverður")}});
  EXPECT_TRUE(database->EMResourceOptionsCount());
}

}  // namespace
}  // namespace brennic::test
