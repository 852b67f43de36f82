// The resource booking's new-row postfix, its checks, the counters it keeps in its booking, its
// delete with everything that hangs on the row (all of it or nothing) and with its allocated
// rooms when asked, its master link, and the status and link written to one row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "platform/exception.h"
#include "records/definitions/generated/em_records.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/em/booking_tables.h"
#include "tables/em/resource_group_tables.h"
#include "tables/ge/ge_memo_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// A memo table whose deletes fail while the switch is on.
bool failResourceBookingMemoDeletes = false;
// Throws before the inherited delete runs, so a refused memo is itself untouched. With the switch
// off it deletes like its base class. The switch lies outside the class because the tests register
// the class and don't hold the instance that does the deleting.
class MemosFailingDelete : public TTableGEMemo {
 protected:
  void InternalDelete() override {
    if (failResourceBookingMemoDeletes) throw Exception(u"memo delete refused");
    TTableGEMemo::InternalDelete();
  }
};

// Booking B1 (an event, 10 reserved, 4 confirmed, 5 allocated) whose counter of resource
// bookings stands at 6, at hotel H1 with room type DBL and room 101.
class ResourceBookingRules : public EventBookingTest {
 public:
  // The hotel goes in first because its record id is the owner of both the room type and the room.
  // The booking comes before its control row for the same reason: that row points at b1.
  ResourceBookingRules() {
    h1 = Add(IDTABLEEMRESOURCEGROUPOwner, {{u"Number", S(u"H1")}, {u"OwnerType", I(1)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"DBL")},
                                 {u"OwnerRecordId", I(h1)},
                                 {u"ResourceType", I(1)}});
    Add(IDTABLEEMRESOURCE,
        {{u"Number", S(u"101")}, {u"Group", S(u"DBL")}, {u"OwnerRecordId", I(h1)}});
    b1 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")},
                                {u"BookingType", I(2)},
                                {u"DateFrom", Variant::Date(kFrom)},
                                {u"DateTo", Variant::Date(kTo)},
                                {u"ReservedResources", I(10)},
                                {u"ConfirmedResources", I(4)},
                                {u"AllocatedResources", I(5)}});
    // The number counter sits in a row of its own, tied to the booking by record id and not by
    // booking number. At 6, the next postfix to hand out is 7.
    Add(IDTABLEEMBOOKINGCONTROL,
        {{u"EventBookingRecordId", I(b1)}, {u"CurrentResourceBookingNumber", I(6)}});
  }
  // Adds a stored row without moving B1's counters: the delete cases read the counts before
  // calling this and still expect them lowered by the row's full numbers. An empty room makes a
  // group booking, a room code a single room. Confirmed takes the same number as reserved, and
  // master link -1 means linked under none.
  int32_t Row(const char16_t* postfix, const char16_t* room, int32_t reserved, int32_t links) {
    return Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"B1")},
                                          {u"BookingNumberPostfix", S(postfix)},
                                          {u"GroupId", S(u"DBL")},
                                          {u"ResourceCode", S(room)},
                                          {u"ResourceOwnerRecId", I(h1)},
                                          {u"DateFrom", Variant::Date(kFrom)},
                                          {u"DateTo", Variant::Date(kTo)},
                                          {u"NumberOfResourcesReserved", I(reserved)},
                                          {u"NumberOfResourcesConfirmed", I(reserved)},
                                          {u"ResourceLinkMasterRecId", I(-1)},
                                          {u"ResourceLinkCount", I(links)}});
  }
  // Gives an open table whose properties are set before Open. With incPostfix the table works with
  // B1's number counter: a new row reads its postfix from there, and deleting the last number
  // gives it back.
  std::unique_ptr<TTableEMResourceBooking> Bookings(bool incPostfix = false) {
    auto table = std::make_unique<TTableEMResourceBooking>();
    table->IncBookingNumberPostfix = incPostfix;
    table->BookingNumber = u"B1";
    table->SetDatabase(database.get());
    table->Open();
    return table;
  }
  // Deletes through the table class, so that its counters and dependent rows are handled, unlike a
  // bare removal. A failed ASSERT_TRUE leaves this helper alone; the calling test goes on with the
  // row still there.
  void DeleteRow(int32_t recordId, bool incPostfix, bool prices = true) {
    auto table = Bookings(incPostfix);
    table->DeleteResourceBookingPrices = prices;
    ASSERT_TRUE(table->GotoRecord(recordId));
    table->Delete();
  }
  // Asks for the next number without drawing it, so reading the counter doesn't change it. A
  // stored 6 gives 7 as the next number, and 7 - 1 is 6 again.
  int32_t Counter() {
    return database->GetNextEMResourceBookingNumber(u"B1", false) - 1;
  }
  // Reserved, confirmed and allocated of B1.
  std::vector<int32_t> Counts() {
    // A table made for this one read shows what is stored and not what another open table holds in
    // its row. Without B1 the result is empty, so callers that index the three values need B1 to
    // exist.
    std::unique_ptr<TvqTable> table = database->Factory(IDTABLEEMBOOKING, u"COMPANY");
    table->SetIndexNumber(1);
    if (!table->Findkey({S(u"B1")})) return {};
    return {table->vqFieldByName(u"ReservedResources")->GetAsInteger(),
            table->vqFieldByName(u"ConfirmedResources")->GetAsInteger(),
            table->vqFieldByName(u"AllocatedResources")->GetAsInteger()};
  }
  // Counts the rows whose index key equals the given one, using the same key as both ends of the
  // range. The key's values must follow the fields of that index. For resource bookings index 0 is
  // the record id and index 20 the master link.
  int Rows(int32_t tableId, int32_t index, const std::vector<Variant>& key) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    table->SetRange(key, key);
    int count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }
  // Runs the table's checks on the row being edited without posting it, and splits the collected
  // text into single messages in the order they were raised.
  std::vector<String> Collected(TvqTable& table) {
    return CollectedMessages(CollectValidation(*database, table).text);
  }

  // Date-times count in days, so 14.0 / 24 is 14:00 on 1 February, and the end is 12:00 on 3
  // February. These initializers run before the constructor's body, although they stand below it,
  // so the booking added there already has both dates.
  const TDateTime kFrom = EncodeDate(2026, 2, 1) + 14.0 / 24;
  const TDateTime kTo = EncodeDate(2026, 2, 3) + 12.0 / 24;
  int32_t h1 = 0, b1 = 0;
};

// The cases share one fixture and run in turn, so rows and counters left by one are seen by the
// next. Those that depend on B1's counts or rooms therefore compare with a value read at their own
// start.
TEST_F(ResourceBookingRules, PostfixChecksCountersAndDelete) {
  const struct {
    const char* name;
    // The fixture comes in as a parameter, so the cases need no capture. They reach its helpers
    // through a reference to the fixture class, which is why those helpers are public: a test
    // derived from it could not use protected ones that way.
    std::function<void(ResourceBookingRules&)> check;
  } cases[] = {
      {"a new row reads the next postfix without drawing it",
       [](ResourceBookingRules& t) {
         // The counter stands at 6, so the insert fills in 7, padded to three digits as 007.
         // Cancelling the row must leave the counter at 6, or an abandoned insert would use up a
         // number.
         auto table = t.Bookings(true);
         table->Insert();
         EXPECT_EQ(table->Obj()->BookingNumberPostfix()->GetAsString(), u"007");
         EXPECT_EQ(table->Obj()->ResourceLinkMasterRecId()->GetAsInteger(), -1);
         EXPECT_EQ(table->Obj()->MaxResourceLinkCount()->GetAsInteger(), -1);
         table->Cancel();
         EXPECT_EQ(t.Counter(), 6);
       }},
      {"deleting the last-numbered row gives its number back, an earlier one does not",
       [](ResourceBookingRules& t) {
         // A number goes back when the deleted row's postfix equals the counter. Row 005 against 6
         // changes nothing; row 006 matches and brings it to 5. Both rows reserve 0 with no links,
         // so the booking's counts stay as they were for the cases below.
         const int32_t earlier = t.Row(u"005", u"", 0, 0);
         const int32_t last = t.Row(u"006", u"", 0, 0);
         t.DeleteRow(earlier, true);
         EXPECT_EQ(t.Counter(), 6);
         t.DeleteRow(last, true);
         EXPECT_EQ(t.Counter(), 5);
       }},
      {"deleting a group booking lowers the booking's counts, allocated by its link count",
       [](ResourceBookingRules& t) {
         // From 10, 4 and 5, a group row with 2 reserved, 2 confirmed and 3 links leaves 8, 2 and
         // 2. The link count differs from the reserved number so that mixing them up would show.
         const std::vector<int32_t> before = t.Counts();
         t.DeleteRow(t.Row(u"001", u"", 2, 3), false);
         EXPECT_EQ(t.Counts(), (std::vector<int32_t>{before[0] - 2, before[1] - 2, before[2] - 3}));
       }},
      {"deleting a single room leaves the allocated count",
       [](ResourceBookingRules& t) {
         // The room code 101 makes this a single room. Its link count of 3 is set on purpose: were
         // it taken off as for a group, the allocated count would drop by 3 instead of staying.
         const std::vector<int32_t> before = t.Counts();
         t.DeleteRow(t.Row(u"001", u"101", 1, 3), false);
         EXPECT_EQ(t.Counts(), (std::vector<int32_t>{before[0] - 1, before[1] - 1, before[2]}));
       }},
      {"a hotel booking without changes leaves the booking alone, others always ask",
       [](ResourceBookingRules& t) {
         const int32_t row = t.Row(u"001", u"", 0, 0);
         // The two types differ in whether the booking is looked up when all three changes are 0.
         // The row's number is set to a booking that doesn't exist, so a lookup shows itself by
         // its message and a skipped lookup by silence.
         for (BT type : {BT::_cbEMEtHotelBooking, BT::_cbEMEtEvent}) {
           auto table = t.Bookings();
           table->BookingType = type;
           ASSERT_TRUE(table->GotoRecord(row));
           table->Edit();
           table->Obj()->BookingNumber()->SetAsString(u"GONE");
           const String raised = RaisedMessage([&] { table->UpdateMasterBookingCounters(0, 0, 0); });
           EXPECT_EQ(raised.find(u"Finn ekki bókun númer GONE") != String::npos,
                     type != BT::_cbEMEtHotelBooking)
               << ToUtf8(raised);
           // Drops the edit, so the number GONE is not stored and the next type starts from the
           // same row.
           table->Cancel();
         }
       }},
      {"a group booking written through the class counts as rooms of its booking",
       [](ResourceBookingRules& t) {
         // Read first because an earlier case leaves a row in B1. The test then looks at the
         // difference, which must be the 2 rooms reserved and not 1 for the row.
         const int32_t before = t.database->EMBookingRoomCount(u"B1");
         auto table = t.Bookings();
         table->Insert();
         table->Obj()->BookingNumber()->SetAsString(u"B1");
         table->Obj()->GroupId()->SetAsString(u"DBL");
         table->Obj()->ResourceOwnerRecId()->SetAsInteger(t.h1);
         table->Obj()->NumberOfResourcesReserved()->SetAsInteger(2);
         table->Post();
         EXPECT_EQ(t.database->EMBookingRoomCount(u"B1"), before + 2);
       }},
      {"one resource is booked once; equal dates pass",
       [](ResourceBookingRules& t) {
         // With a room code, 2 reserved is refused while 1 and 0 pass. Start and end are both
         // kFrom, so the two accepted counts also show that a period of no length is no error.
         for (const auto& [reserved, refused] :
              {std::pair{2, true}, std::pair{1, false}, std::pair{0, false}}) {
           auto table = t.Bookings();
           table->Insert();
           table->Obj()->BookingNumber()->SetAsString(u"B1");
           table->Obj()->BookingNumberPostfix()->SetAsString(u"001");
           table->Obj()->GroupId()->SetAsString(u"DBL");
           table->Obj()->ResourceOwnerRecId()->SetAsInteger(t.h1);
           table->Obj()->ResourceCode()->SetAsString(u"101");
           table->Obj()->DateFrom()->SetAsDateTime(t.kFrom);
           table->Obj()->DateTo()->SetAsDateTime(t.kFrom);
           table->Obj()->NumberOfResourcesReserved()->SetAsInteger(reserved);
           EXPECT_EQ(t.Collected(*table),
                     refused ? std::vector<String>{u"Það er ekki hægt að bóka mörg eintök af sama "
                                                   u"forða"}
                             : std::vector<String>{})
               << reserved;
           table->Cancel();
         }
       }},
  };
  // In this order on one company: the postfix cases leave its counter at 5.
  for (const auto& c : cases) {
    // Names the case in a failure's output. An ASSERT that fails inside a case returns from that
    // case's lambda, and the loop goes on with the next.
    SCOPED_TRACE(c.name);
    c.check(*this);
  }
}

// Each record rule but the single resource's, each on a row that passes the others, with the
// messages in their order and the field the refusal goes to.
TEST_F(ResourceBookingRules, EachRecordRuleRefusesItsOwnCaseOnItsField) {
  // Gives the invoiced-through case a record id that exists. It has to be called before the alias
  // below, because from there on Row names the record class and hides the fixture's helper.
  const int32_t stored = Row(u"009", u"", 1, 0);
  // B2 is the hotel booking that may lack a postfix. It has to be stored, or its case would be
  // refused for an unknown booking number.
  Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B2")}, {u"BookingType", I(3)}});
  using Row = EMResourceBookingObject;
  const struct {
    const char* name;
    // Takes the table as well as the row, since setting a field without its change rules is a
    // method of the table.
    std::function<void(TTableEMResourceBooking&, Row&)> change;
    std::vector<String> messages;
    const char16_t* focus;
  } cases[] = {
      {"a valid row", [](TTableEMResourceBooking&, Row&) {}, {}, u""},
      {"no booking number",
       [](TTableEMResourceBooking&, Row& r) { r.BookingNumber()->SetAsString(u""); },
       {u"Það verður að fylla út bókunarnúmer"},
       u"BookingNumber"},
      {"an unknown booking",
       [](TTableEMResourceBooking&, Row& r) { r.BookingNumber()->SetAsString(u"B9"); },
       {u"Bókunarnúmer B9 er ekki til"},
       u"BookingNumber"},
      {"an event booking without a postfix",
       [](TTableEMResourceBooking&, Row& r) { r.BookingNumberPostfix()->SetAsString(u""); },
       {u"Það verður að fylla út bókunarnr."},
       u"BookingNumberPostfix"},
      {"a hotel booking without a postfix",
       [](TTableEMResourceBooking&, Row& r) {
         // Moves the row to the hotel booking before the postfix is blanked. The same blank
         // postfix under B1, an event, is refused in the case above.
         r.BookingNumber()->SetAsString(u"B2");
         r.BookingNumberPostfix()->SetAsString(u"");
       },
       {},
       u""},
      {"a blank group",
       [](TTableEMResourceBooking&, Row& r) { r.GroupId()->SetAsString(u"  "); },
       {u"Skrá þarf forðaflokk."},
       u"GroupId"},
      {"an unknown group",
       [](TTableEMResourceBooking&, Row& r) { r.GroupId()->SetAsString(u"EIN"); },
       {u"Forðaflokkurinn EIN er ekki til."},
       u"GroupId"},
      {"the group of another owner",
       [](TTableEMResourceBooking&, Row& r) { r.ResourceOwnerRecId()->SetAsInteger(0); },
       {u"Forðaflokkurinn DBL er ekki til."},
       u"GroupId"},
      // Without the field rules, which would move a period's end after its start.
      {"no start",
       [](TTableEMResourceBooking& t, Row& r) {
         // Date 0 counts as not filled in. The end stays at kTo, after the start, so the order
         // rule adds no second message.
         t.AssignValueNoChangeEvent(r.DateFrom(), Variant::Date(0));
       },
       {u"Það verður að fylla út frá"},
       u"DateFrom"},
      {"no end, so before the start",
       [](TTableEMResourceBooking& t, Row& r) {
         // Date 0 is blank and also lies before kFrom, so two rules refuse. The focus goes to the
         // first of them, DateTo; the order rule alone, as in the next case, points at DateFrom.
         t.AssignValueNoChangeEvent(r.DateTo(), Variant::Date(0));
       },
       {u"Það verður að fylla út til", u"Tímabil til má ekki vera á undan tímabili frá."},
       u"DateTo"},
      {"an end before the start",
       [this](TTableEMResourceBooking& t, Row& r) {
         // One hour back is 13:00 on the same day as the 14:00 start, so the rule has to compare
         // times and not just dates.
         t.AssignValueNoChangeEvent(r.DateTo(), Variant::Date(kFrom - 1.0 / 24));
       },
       {u"Tímabil til má ekki vera á undan tímabili frá."},
       u"DateFrom"},
      {"an end at the start",
       [this](TTableEMResourceBooking& t, Row& r) {
         // Marks the limit of the order rule: an end equal to the start passes, and just an
         // earlier one is refused.
         t.AssignValueNoChangeEvent(r.DateTo(), Variant::Date(kFrom));
       },
       {},
       u""},
      {"invoiced through a row that is not there",
       [](TTableEMResourceBooking&, Row& r) {
         r.InvoicedResourceBookingRecId()->SetAsInteger(99999);
       },
       {u"Engin forðabókun til með auðkennið 99999"},
       u"InvoicedResourceBookingRecId"},
      {"invoiced through a stored row",
       [stored](TTableEMResourceBooking&, Row& r) {
         r.InvoicedResourceBookingRecId()->SetAsInteger(stored);
       },
       {},
       u""},
      {"a count below 0",
       [](TTableEMResourceBooking&, Row& r) { r.NumberOfResourcesReserved()->SetAsInteger(-1); },
       {u"Fjöldi má ekki vera minni en 0"},
       u"NumberOfResourcesReserved"},
      {"no booking number and no start",
       [](TTableEMResourceBooking& t, Row& r) {
         // Two rules on different fields refuse at once. Both messages are kept, and the focus
         // stays on the field of the first.
         r.BookingNumber()->SetAsString(u"");
         t.AssignValueNoChangeEvent(r.DateFrom(), Variant::Date(0));
       },
       {u"Það verður að fylla út bókunarnúmer", u"Það verður að fylla út frá"},
       u"BookingNumber"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new table and a cancelled row for each case keep the changes apart: nothing is stored, so
    // the cases don't depend on their order.
    auto table = Bookings();
    table->Insert();
    Row& row = *table->Obj();
    // Fills in a row that passes the checks, so that a message can come only from the case's
    // change. It has no room code, which keeps the single resource's rule out of play.
    row.BookingNumber()->SetAsString(u"B1");
    row.BookingNumberPostfix()->SetAsString(u"001");
    row.GroupId()->SetAsString(u"DBL");
    row.ResourceOwnerRecId()->SetAsInteger(h1);
    row.DateFrom()->SetAsDateTime(kFrom);
    // Set after the start, since the field rules can move the end when it doesn't follow the
    // start. Written last, kTo is the value that stands.
    row.DateTo()->SetAsDateTime(kTo);
    row.NumberOfResourcesReserved()->SetAsInteger(1);
    c.change(*table, row);
    const CollectedValidation collected = CollectValidation(*database, *table);
    EXPECT_EQ(CollectedMessages(collected.text), c.messages);
    // A row without messages has no refusal and so no field to compare; the empty focus in those
    // cases is a filler.
    if (!c.messages.empty()) {
      EXPECT_EQ(collected.focus, c.focus);
    }
    table->Cancel();
  }
}

// The resource booking's own price rows go only when asked; its hotel-room bookings go always,
// each taking its own price rows along.
TEST_F(ResourceBookingRules, TheDeleteTakesOnlyTheRowsOwnPriceRows) {
  for (const bool prices : {true, false}) {
    SCOPED_TRACE(prices ? "with its price rows" : "without its price rows");
    const int32_t row = Row(u"001", u"", 1, 1);
    const int32_t room = Add(IDTABLEEMHOTELROOMBOOKINGS, {{u"ResourceBookingRecId", I(row)}});
    // Two price rows belong to the resource booking itself, with sub id 0, and one to its
    // hotel-room booking. The two kinds share the first key field and are told apart by the
    // second.
    for (int32_t sub : {0, 0, room}) {
      Add(IDTABLEEMRESOURCEBOOKINGPRICES,
          {{u"ResourceBookingRecID", I(row)}, {u"SubResourceBookingRecID", I(sub)}});
    }
    // Rows after them, so that the next round's record ids are new ones.
    Row(u"002", u"", 0, 0);
    // Points at record id 0, so it doesn't hang on the row under test and isn't counted below.
    Add(IDTABLEEMHOTELROOMBOOKINGS, {{u"ResourceBookingRecId", I(0)}});
    DeleteRow(row, false, prices);
    // Without the switch both rows with sub id 0 remain. The room's price row is gone either way,
    // because the hotel-room booking takes it along in its own delete.
    EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKINGPRICES, 1, {I(row), I(0)}), prices ? 0 : 2);
    EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKINGPRICES, 1, {I(row), I(room)}), 0);
    EXPECT_EQ(Rows(IDTABLEEMHOTELROOMBOOKINGS, 1, {I(row)}), 0);
  }
}

// A group booking's allocated rooms go with it only when asked, and only its own; the room
// moved under another group booking by its master link stays with that one.
TEST_F(ResourceBookingRules, AGroupBookingTakesItsAllocatedRoomsAlongWhenAsked) {
  for (const bool children : {true, false}) {
    SCOPED_TRACE(children ? "with its allocated rooms" : "without them");
    const int32_t group = Row(u"001", u"", 1, 1);
    const int32_t other = Row(u"002", u"", 1, 1);
    std::vector<int32_t> rooms;
    for (const char16_t* postfix : {u"003", u"004", u"005"}) rooms.push_back(Row(postfix, u"101", 0, 0));
    // Links the first two rooms under the group to be deleted and the third under the other. All
    // three have the same room code and booking, so the master link alone tells which rooms are
    // the group's own.
    ASSERT_TRUE(database->ChangeEMResourceBookingMasterRecID(rooms[0], group));
    ASSERT_TRUE(database->ChangeEMResourceBookingMasterRecID(rooms[1], group));
    ASSERT_TRUE(database->ChangeEMResourceBookingMasterRecID(rooms[2], other));
    {
      // The block frees this table before the counts below, which read the stored rows through
      // tables of their own.
      auto table = Bookings();
      table->DeleteResourceBookingChilds = children;
      ASSERT_TRUE(table->GotoRecord(group));
      table->Delete();
    }
    EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKING, 0, {I(group)}), 0);
    for (const int32_t room : {rooms[0], rooms[1]}) {
      EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKING, 0, {I(room)}), children ? 0 : 1);
    }
    EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKING, 0, {I(rooms[2])}), 1);
    // The third room must not only exist but still be linked: index 20 finds it under the other
    // group booking.
    EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKING, 20, {I(other)}), 1);
    // Clears this round's rows before the next. The check runs right before each delete because
    // DeleteRow asserts that the row exists, and rows that went with a group are passed over.
    for (const int32_t left : {other, rooms[0], rooms[1], rooms[2]}) {
      if (Rows(IDTABLEEMRESOURCEBOOKING, 0, {I(left)}) == 1) DeleteRow(left, false);
    }
  }
}

// The status and the master link of one resource booking are written to that row alone; a
// record id of no row writes nothing.
TEST_F(ResourceBookingRules, OneRowsStatusAndMasterLinkAreWrittenToItAlone) {
  const int32_t group = Row(u"001", u"", 1, 1);
  const int32_t room = Row(u"002", u"101", 0, 0);
  // Reads one field from all resource bookings in record id order, so the first value is the
  // group's and the second the room's. Comparing the whole column shows a write that hit the wrong
  // row as well as one that was missed.
  auto column = [&](const char16_t* field) {
    std::vector<int32_t> values;
    std::unique_ptr<TvqTable> table = database->Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
    table->SetIndexNumber(0);
    for (table->First(); !table->Eof(); table->Next()) {
      values.push_back(table->vqFieldByName(field)->GetAsInteger());
    }
    return values;
  };
  using Status = TComboBox_EMReservationStatus;
  database->ChangeEMResourceBookingReservationStatus(room, Status::_cbEMRsCancelled);
  // Cancelled is stored as 2 and confirmed as 1; the group's 0 is the status of a row that was
  // given none.
  EXPECT_EQ(column(u"Status"), (std::vector<int32_t>{0, 2}));
  database->ChangeEMResourceBookingReservationStatus(room, Status::_cbEMRsConfirmed);
  // The room is the last row added, so the id after it belongs to no row. The room must keep 1; a
  // write that fell back to the nearest row would turn it into 2.
  database->ChangeEMResourceBookingReservationStatus(room + 1, Status::_cbEMRsCancelled);
  EXPECT_EQ(column(u"Status"), (std::vector<int32_t>{0, 1}));

  EXPECT_TRUE(database->ChangeEMResourceBookingMasterRecID(room, group));
  EXPECT_EQ(column(u"ResourceLinkMasterRecId"), (std::vector<int32_t>{-1, group}));
  // Unlike the status call above, whose result isn't looked at, this one is checked to report that
  // it found no row. The column must also stay as it was.
  EXPECT_FALSE(database->ChangeEMResourceBookingMasterRecID(room + 1, group));
  EXPECT_EQ(column(u"ResourceLinkMasterRecId"), (std::vector<int32_t>{-1, group}));
}

// The price-row class holds no rule of its own: a row holds what its writer gives, even values
// no other table would take, since the rules belong to the resource-booking post that writes it.
TEST_F(ResourceBookingRules, ThePriceRowClassHoldsNoRuleOfItsOwn) {
  auto prices = database->Factory<TTableEMResourceBookingPrices>();
  prices->Insert();
  // Among the values are a negative price, an exchange of 0 and a period whose end, kFrom, lies
  // before its start, kTo.
  const std::vector<std::pair<const char16_t*, Variant>> values = {
                              {u"BookingNumber", S(u"NONE")},
                              {u"ResourceBookingRecID", I(999)},
                              {u"SubResourceBookingRecID", I(-5)},
                              {u"PriceWithTax", Variant::Double(-10)},
                              {u"DateFrom", Variant::Date(kTo)},
                              {u"DateTo", Variant::Date(kFrom)},
                              {u"ItemCode", S(u"NO-SUCH-ITEM")},
                              {u"Exchange", Variant::Double(0)}};
  std::vector<String> given;
  for (const auto& [name, value] : values) {
    prices->vqFieldByName(name)->SetAsVariant(value);
    // Keeps the text the field gives back right after it was set, not the raw value, so that the
    // later comparison is between two texts formatted the same way.
    given.push_back(prices->vqFieldByName(name)->GetAsString());
  }
  EXPECT_EQ(Collected(*prices), std::vector<String>{});
  prices->Post();
  // A second table, placed by the two ids of index 1, reads the stored row. The first one could
  // still show the values it was given even if the post had lost them.
  auto again = database->Factory<TTableEMResourceBookingPrices>();
  again->SetIndexNumber(1);
  ASSERT_TRUE(again->Findkey({I(999), I(-5)}));
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(again->vqFieldByName(values[i].first)->GetAsString(), given[i])
        << ToUtf8(values[i].first);
  }
}

// Lets the delete fail partway, at the memo, and then looks at each thing a finished delete would
// have changed: the row, its hotel-room booking, its price row, the booking's counts and the
// number counter.
TEST_F(ResourceBookingRules, AFailedMemoDeleteLeavesEverything) {
  RegisterStandInClass<MemosFailingDelete>(u"_TTableGEMemo", IDTABLEGEMEMO);
  // Runs when the test ends, also when an ASSERT leaves it early, so later tests get the regular
  // memo class back. Declared before the tables below, it is destroyed after them, and no table
  // opened here is still alive when the classes are registered again.
  struct Restore {
    ~Restore() {
      failResourceBookingMemoDeletes = false;
      RegisterTableClasses();
    }
  } restore;
  // Chosen so that a finished delete would show everywhere: postfix 006 equals the counter and
  // would bring it to 5, and 2 reserved with 3 links would turn 10, 4 and 5 into 8, 2 and 2.
  const int32_t row = Row(u"006", u"", 2, 3);
  Add(IDTABLEEMHOTELROOMBOOKINGS, {{u"ResourceBookingRecId", I(row)}});
  Add(IDTABLEEMRESOURCEBOOKINGPRICES,
      {{u"ResourceBookingRecID", I(row)}, {u"SubResourceBookingRecID", I(0)}});
  // Gives the failing class a memo to refuse. A memo belongs to its row by table id and record id
  // together.
  Add(IDTABLEGEMEMO, {{u"TableId", I(IDTABLEEMRESOURCEBOOKING)}, {u"TableRecordId", I(row)}});
  failResourceBookingMemoDeletes = true;
  auto table = Bookings(true);
  ASSERT_TRUE(table->GotoRecord(row));
  EXPECT_NE(RaisedMessage([&] { table->Delete(); }).find(u"memo delete refused"), String::npos);
  failResourceBookingMemoDeletes = false;

  auto again = Bookings();
  EXPECT_TRUE(again->GotoRecord(row));
  EXPECT_EQ(Rows(IDTABLEEMHOTELROOMBOOKINGS, 1, {I(row)}), 1);
  EXPECT_EQ(Rows(IDTABLEEMRESOURCEBOOKINGPRICES, 1, {I(row), I(0)}), 1);
  EXPECT_EQ(Counts(), (std::vector<int32_t>{10, 4, 5}));
  EXPECT_EQ(Counter(), 6);
}

TEST_F(ResourceBookingRules, TheMasterLinkFollowsTheBookingAndGivesItsHandlerBack) {
  Row(u"001", u"", 1, 1);
  const int32_t room = Row(u"002", u"101", 1, 0);
  {
    // Links the room under the group booking through an ordinary edit. The group was added just
    // before the room, so its record id is room - 1.
    auto edit = Bookings();
    ASSERT_TRUE(edit->GotoRecord(room));
    edit->Edit();
    edit->Obj()->ResourceLinkMasterRecId()->SetAsInteger(room - 1);
    edit->Post();
  }
  auto bookings = database->Factory<TTableEMBooking>();
  int earlierRuns = 0;
  // Stands for a handler that was there before the link. LinkMaster has to keep it, run it after
  // its own and put it back when unlinked.
  bookings->InternalAfterScroll = [&](TvqTable&) { ++earlierRuns; };
  bookings->First();
  // The First above ran the handler too; starting from 0 leaves the runs caused by the links.
  earlierRuns = 0;
  const struct {
    bool onlyOwner;
    int rows;
  } cases[] = {{false, 2}, {true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.onlyOwner ? "rows linked under none" : "every row of the booking");
    auto details = Bookings();
    // Set before linking, so the link's first selection already follows it. Without it the group
    // and its room show, 2 rows; with it just the group, whose master link is -1.
    details->OnlyResourceOwner = c.onlyOwner;
    details->LinkMaster(bookings.get());
    int rows = 0;
    for (details->First(); !details->Eof(); details->Next()) ++rows;
    EXPECT_EQ(rows, c.rows);
    // Unlinks while both tables are alive, which hands the earlier handler back before the next
    // round links to the same booking table.
    details->LinkMaster(nullptr);
  }
  // Two rounds give two runs, although nothing in the loop moves the booking table itself: linking
  // brings the handlers into play without a scroll by the test.
  EXPECT_EQ(earlierRuns, 2) << "the earlier handler runs after the link's own";
  {
    auto details = Bookings();
    auto shortLived = database->Factory<TTableEMBooking>();
    details->LinkMaster(shortLived.get());
    // The master goes first here, the reverse of the usual order. The details table must let go of
    // it, or it would keep a pointer to freed memory.
    shortLived.reset();
    EXPECT_EQ(details->MasterTable(), nullptr) << "a freed booking is no master";
  }
  earlierRuns = 0;
  // One scroll must give one run. A handler that was lost would give 0, and one still wrapped by a
  // leftover link could run more than once.
  bookings->First();
  EXPECT_EQ(earlierRuns, 1) << "the earlier handler is back alone";
}

}  // namespace
}  // namespace brennic::test
