// The event booking's post (sale-line refresh, re-pricing, participant statuses, month rows) and
// its delete with every row that hangs on the booking, its number given back and its resources
// let go; all of it or nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "platform/variant.h"
#include "records/definitions/generated/em_records.h"
#include "records/definitions/generated/ge_records.h"
#include "support/raised_message.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_tables.h"
#include "tables/ge/ge_event_log_table.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// Booking EV5 (record type 2, 10 seats) in EUR at 120 holding the latest number of the event
// series (5), with every dependent row: its control row, ten registered participants, a price,
// an action-log row, two resource bookings with a price row at 120, an open sale line in EUR at
// 100 and one in ISK, months, hotel-room usage, a schedule row, a memo, an activity link, a file
// link, a waiting-list row, a resource it books and a job request. H3 is a hotel booking holding
// the hotel series' latest number (3).
class BookingPostDelete : public EventBookingTest {
 public:
  // Each series row holds the number of the booking written for it, EV5 and H3, so deleting either
  // one is a delete of the latest number. Only EV5 gets dependent rows, and its record id must be
  // known before they are written.
  BookingPostDelete() {
    Add(IDTABLEGENUMBERS, {{u"Key", S(u"EM-EventBookingNumber")}, {u"Number", I(5)}});
    Add(IDTABLEGENUMBERS, {{u"Key", S(u"EM-HotelBookingNumber")}, {u"Number", I(3)}});
    ev5 = Booking(u"EV5", 2);
    h3 = Booking(u"H3", 3);
    Dependents(ev5, u"EV5");
  }
  // Bookings made here differ only in number and type. All have 10 seats, EUR at 120 and the
  // period 20 January to 10 March 2026, the values the edits below start from.
  int32_t Booking(const char16_t* number, int32_t type) {
    return Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(number)},
                                  {u"BookingType", I(type)},
                                  {u"MaxParticipants", I(10)},
                                  {u"CurrencyCode", S(u"EUR")},
                                  {u"Exchange", Variant::Double(120)},
                                  {u"DateFrom", Variant::Date(EncodeDate(2026, 1, 20))},
                                  {u"DateTo", Variant::Date(EncodeDate(2026, 3, 10))}});
  }
  // Some tables refer to the booking by record id and others by its number, so a delete that
  // followed just one of the two would leave rows behind. A new dependent table needs a row here
  // and a count in DependentRows.
  void Dependents(int32_t id, const char16_t* number) {
    Add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(id)}, {u"Count", I(10)}});
    // Ten participants with status 0 fill the ten seats exactly, so any lowering of
    // MaxParticipants has to move someone.
    for (int line = 1; line <= 10; ++line) {
      Add(IDTABLEEMPARTICIPANTS,
          {{u"EventBookingRecordId", I(id)}, {u"LineId", I(line)}, {u"BookingStatus", I(0)}});
    }
    Add(IDTABLEEMPRICE, {{u"EventBookingRecordId", I(id)}, {u"PriceId", S(u"P1")}});
    Add(IDTABLEGEACTIVITYLOGG, {{u"LinkType", I(2)}, {u"LinkId", I(id)}});
    // The order SAL, MAT is also the order in which the cascade's deletes are expected in the
    // event log.
    for (const char16_t* group : {u"SAL", u"MAT"}) {
      Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(number)}, {u"GroupId", S(group)}});
    }
    // Starts at the booking's own currency and rate, so a re-pricing shows as a change of this
    // row.
    Add(IDTABLEEMRESOURCEBOOKINGPRICES, {{u"BookingNumber", S(number)},
                                         {u"CurrencyCode", S(u"EUR")},
                                         {u"Exchange", Variant::Double(120)}});
    // The rate of 100 differs from the booking's 120 on purpose: a line that was refreshed can be
    // told from one that was left alone.
    Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(id)},
                                    {u"CurrencyCode", S(u"EUR")},
                                    {u"Exchange", Variant::Double(100)}});
    // Not in the booking's currency, so it must keep its rate of 1 until the booking itself
    // changes to ISK.
    Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(id)},
                                    {u"CurrencyCode", S(u"ISK")},
                                    {u"Exchange", Variant::Double(1)}});
    Add(IDTABLEEMBOOKINGMONTHS, {{u"BookingRecordId", I(id)}, {u"Month", I(1)}});
    Add(IDTABLEEMHOTELROOMUSAGE, {{u"BookingNumber", S(number)}});
    Add(IDTABLEEMBOOKINGSCHEDULE, {{u"EventBookingRecordId", I(id)}});
    Add(IDTABLEGEMEMO, {{u"TableId", I(IDTABLEEMBOOKING)}, {u"TableRecordId", I(id)}});
    Add(IDTABLEGEACTIVITYLINK, {{u"ActivityLinkType", I(5)}, {u"LinkNumber", S(number)}});
    Add(IDTABLEGEFILELINKS, {{u"TableId", I(IDTABLEEMBOOKING)}, {u"TableRecordId", I(id)}});
    Add(IDTABLEEMWAITINGLIST, {{u"BookingNumber", S(number)}});
    // The one dependent that outlives the booking: the delete keeps the resource and sets its
    // BookingRecId to -1.
    Add(IDTABLEEMRESOURCE, {{u"Number", S(u"R1")}, {u"BookingRecId", I(id)}});
    Add(IDTABLEGEREQUEST, {{u"RequestType", I(1)}, {u"RequestId", S(number)}});
  }

  // The rows of the table whose first key parts on the index hold the values.
  int Rows(int32_t tableId, int32_t index, const std::vector<Variant>& key) {
    // A table of its own for each count, so the result comes from the stored rows and not from the
    // position or edit state of a table the case is using.
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    table->SetIndexNumber(index);
    // The same values as lower and upper end select the rows whose leading key parts equal them,
    // whatever the remaining parts hold. The values must follow the order of the index.
    table->SetRange(key, key);
    int count = 0;
    for (table->First(); !table->Eof(); table->Next()) ++count;
    return count;
  }
  // Each dependent table with the booking's rows in it, by name.
  std::vector<std::pair<String, int>> DependentRows(int32_t id, const char16_t* number) {
    // Used in both directions: after a delete each count must be 0, after a refused delete each
    // must be above 0. The second use also proves that these indexes and keys find the fixture's
    // rows, so the zeros mean something.
    const Variant byId = I(id), byNumber = S(number), table = I(IDTABLEEMBOOKING);
    return {{u"control", Rows(IDTABLEEMBOOKINGCONTROL, 1, {byId})},
            {u"participants", Rows(IDTABLEEMPARTICIPANTS, 1, {byId})},
            {u"prices", Rows(IDTABLEEMPRICE, 2, {byId})},
            {u"action log", Rows(IDTABLEGEACTIVITYLOGG, 1, {I(2), byId})},
            {u"resource bookings", Rows(IDTABLEEMRESOURCEBOOKING, 2, {byNumber})},
            {u"sale lines", Rows(IDTABLEEMBOOKINGSALELINES, 1, {byId})},
            {u"months", Rows(IDTABLEEMBOOKINGMONTHS, 2, {byId})},
            {u"room usage", Rows(IDTABLEEMHOTELROOMUSAGE, 1, {byNumber})},
            {u"schedule", Rows(IDTABLEEMBOOKINGSCHEDULE, 1, {byId})},
            {u"memos", Rows(IDTABLEGEMEMO, 1, {table, byId})},
            {u"activity links", Rows(IDTABLEGEACTIVITYLINK, 2, {I(5), byNumber})},
            {u"file links", Rows(IDTABLEGEFILELINKS, 1, {table, byId})},
            {u"waiting list", Rows(IDTABLEEMWAITINGLIST, 9, {byNumber})},
            {u"resources", Rows(IDTABLEEMRESOURCE, 6, {byId})},
            {u"job request", Rows(IDTABLEGEREQUEST, 1, {I(1), byNumber})}};
  }
  // Field values of every row of the table, in record order.
  std::vector<String> Column(int32_t tableId, const char16_t* field) {
    std::unique_ptr<TvqTable> table = database->Factory(tableId, u"COMPANY");
    std::vector<String> values;
    for (table->First(); !table->Eof(); table->Next()) {
      // Numbers come as text with a decimal comma, hence expected values such as 120,00005.
      values.push_back(table->vqFieldByName(field)->GetAsString());
    }
    return values;
  }
  // Edits the booking through a table of the type with its sale lines registered.
  void Edit(BT type, const char16_t* number, const std::function<void(EMBookingObject&)>& change) {
    // The table's type is chosen by the caller and need not match the type stored in the booking;
    // several cases depend on that difference.
    auto bookings = Bookings(type);
    auto lines = database->Factory<TTableEMBookingSaleLines>();
    bookings->LinkBookingSalesLines(lines.get());
    // A missing booking ends this helper only. The case goes on to its checks, which then see
    // unchanged rows.
    ASSERT_TRUE(Find(*bookings, number));
    bookings->Edit();
    // Keeps the change to exactly the fields the case sets. With the currency code set to ISK the
    // rate stays 120, which is the value the ISK line is later expected to take.
    bookings->SkipDoFieldChange = true;
    change(*bookings->Obj());
    bookings->Post();
    // The sale-line table is declared after the booking table and so is destroyed first; the link
    // is taken back while both still exist.
    bookings->LinkBookingSalesLines(nullptr);
  }
  int Series(const char16_t* key) { return database->GetGeNumbersEx(key); }
  // The texts of the event log, in record order.
  std::vector<String> Logged() {
    auto log = database->Factory<TTableGeEventLog>();
    std::vector<String> texts;
    for (log->First(); !log->Eof(); log->Next()) texts.push_back(log->Obj()->Text()->GetAsString());
    return texts;
  }

  // The test base class leaves TestBody abstract. This empty body lets the case loop create the
  // fixture as a plain object; a TEST_F on the class overrides it again.
  void TestBody() override {}

  int32_t ev5 = 0, h3 = 0;
};

std::vector<String> Repeat(const String& value, int count) {
  return std::vector<String>(static_cast<size_t>(count), value);
}

// Each case on a company of its own with the fixture's rows.
TEST(BookingPostDeleteCases, PostAndDelete) {
  // The rates of the EUR line and the ISK line as the fixture writes them, in record order.
  const std::vector<String> untouchedLines = {u"100", u"1"};
  const struct Case {
    const char* what;
    // The action and the check get the same company. Tables opened in the action are gone when the
    // check starts, so the check reads what was stored.
    std::function<void(BookingPostDelete&)> act;
    std::function<void(BookingPostDelete&)> check;
  } cases[] = {
      {"editing only the name refreshes, re-prices and moves nothing",
       [](BookingPostDelete& t) {
         t.Edit(BT::_cbEMEtEvent, u"EV5",
                [](EMBookingObject& b) { b.Name()->SetAsString(u"Nýtt"); });
       },
       [=](BookingPostDelete& t) {
         EXPECT_EQ(t.Logged(), std::vector<String>{});
         // The EUR line stays at 100 although the booking stands at 120: a post refreshes the
         // lines only when the currency or the rate was changed, not whenever they differ.
         EXPECT_EQ(t.Column(IDTABLEEMBOOKINGSALELINES, u"Exchange"), untouchedLines);
         EXPECT_EQ(t.Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"Exchange"), Repeat(u"120", 1));
       }},
      {"a rate changed by less than 0.0001 refreshes the open lines in its currency only",
       [](BookingPostDelete& t) {
         // The change is 0.00005. The sale lines follow even so small a change, while the resource
         // prices ignore it and stay at 120.
         t.Edit(BT::_cbEMEtEvent, u"EV5",
                [](EMBookingObject& b) { b.Exchange()->SetAsFloat(120.00005); });
       },
       [](BookingPostDelete& t) {
         EXPECT_EQ(t.Column(IDTABLEEMBOOKINGSALELINES, u"Exchange"),
                   (std::vector<String>{u"120,00005", u"1"}));
         EXPECT_EQ(t.Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"Exchange"), Repeat(u"120", 1));
       }},
      {"a code changed alone also re-prices the resource bookings",
       [](BookingPostDelete& t) {
         t.Edit(BT::_cbEMEtEvent, u"EV5",
                [](EMBookingObject& b) { b.CurrencyCode()->SetAsString(u"ISK"); });
       },
       [](BookingPostDelete& t) {
         // The lines are matched by the new code: the EUR line no longer belongs to the booking's
         // currency and keeps 100, the ISK line goes from 1 to the booking's 120.
         EXPECT_EQ(t.Column(IDTABLEEMBOOKINGSALELINES, u"Exchange"),
                   (std::vector<String>{u"100", u"120"}));
         EXPECT_EQ(t.Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"CurrencyCode"), Repeat(u"ISK", 1));
       }},
      {"a hotel table refreshes the lines and leaves the prices",
       [](BookingPostDelete& t) {
         // The same booking and the same change as in the case before, with only the table's type
         // different. It is the type of the table that decides on re-pricing, not the type stored
         // in EV5.
         t.Edit(BT::_cbEMEtHotelBooking, u"EV5",
                [](EMBookingObject& b) { b.CurrencyCode()->SetAsString(u"ISK"); });
       },
       [](BookingPostDelete& t) {
         EXPECT_EQ(t.Column(IDTABLEEMBOOKINGSALELINES, u"Exchange"),
                   (std::vector<String>{u"100", u"120"}));
         EXPECT_EQ(t.Column(IDTABLEEMRESOURCEBOOKINGPRICES, u"CurrencyCode"), Repeat(u"EUR", 1));
       }},
      {"ten seats lowered to eight put the last two on the waiting list",
       [](BookingPostDelete& t) {
         t.Edit(BT::_cbEMEtEvent, u"EV5",
                [](EMBookingObject& b) { b.MaxParticipants()->SetAsInteger(8); });
       },
       [](BookingPostDelete& t) {
         std::vector<String> expected = Repeat(u"0", 8);
         expected.insert(expected.end(), {u"1", u"1"});
         EXPECT_EQ(t.Column(IDTABLEEMPARTICIPANTS, u"BookingStatus"), expected);
         // Raising the seats again must bring the two waiting participants back, so the change
         // works in both directions.
         t.Edit(BT::_cbEMEtEvent, u"EV5",
                [](EMBookingObject& b) { b.MaxParticipants()->SetAsInteger(10); });
         EXPECT_EQ(t.Column(IDTABLEEMPARTICIPANTS, u"BookingStatus"), Repeat(u"0", 10));
       }},
      {"a changed period is logged with the old dates",
       [](BookingPostDelete& t) {
         t.Edit(BT::_cbEMEtEvent, u"EV5", [](EMBookingObject& b) {
           b.DateTo()->SetAsDateTime(EncodeDate(2026, 3, 11) + 0.5);
         });
       },
       [](BookingPostDelete& t) {
         const std::vector<String> logged = t.Logged();
         // Must stop the check here: with an empty log, reading the first text below would be out
         // of bounds.
         ASSERT_EQ(logged.size(), 1u);
         // Searching backwards from position 0 matches only at the very start, so this tests a
         // prefix. The new dates after the arrow are left unchecked.
         EXPECT_EQ(logged[0].rfind(u"Edit booking <EV5>, 20.01.2026 00:00:00 - 10.03.2026 "
                                   u"00:00:00 -> ",
                                   0),
                   0u)
             << ToUtf8(logged[0]);
       }},
      {"a confirmation entered in the mirror field is stored in the row",
       [](BookingPostDelete& t) {
         auto bookings = t.Bookings(BT::_cbEMEtHotelBooking);
         // Switched on before the booking is looked up, so that the field takes part from the
         // moment the row is read.
         bookings->BookingConfirmedStatus()->SetActive(true);
         ASSERT_TRUE(t.Find(*bookings, u"H3"));
         bookings->Edit();
         bookings->BookingConfirmedStatus()->SetAsBoolean(true);
         bookings->Post();
       },
       [](BookingPostDelete& t) {
         // In record order EV5 comes first and keeps 0; H3 gets 2, the stored value for a
         // confirmation entered as true.
         EXPECT_EQ(t.Column(IDTABLEEMBOOKING, u"ConfirmationStatus"),
                   (std::vector<String>{u"0", u"2"}));
       }},
      {"the delete leaves no row of the booking and lets its resources go",
       [](BookingPostDelete& t) {
         // EV5 is stored as type 2 but deleted through a job-request table, so its job request
         // goes along with the other rows. The number is still given back to the event series.
         auto bookings = t.Bookings(BT::_cbEMEtJobRequest);
         ASSERT_TRUE(t.Find(*bookings, u"EV5"));
         bookings->Delete();
       },
       [](BookingPostDelete& t) {
         for (const auto& [table, rows] : t.DependentRows(t.ev5, u"EV5")) {
           EXPECT_EQ(rows, 0) << ToUtf8(table);
         }
         // The resource row itself is still there, one row, no longer tied to a booking.
         EXPECT_EQ(t.Column(IDTABLEEMRESOURCE, u"BookingRecId"), Repeat(u"-1", 1));
         EXPECT_EQ(t.Series(u"EM-EventBookingNumber"), 4) << "the latest number is given back";
         // Each resource booking of the cascade logs its own delete.
         EXPECT_EQ(t.Logged(), (std::vector<String>{
                                   u"Deleting EMBooking no. EV5",
                                   u"Deleting EMResourceBooking no EV5, type <SAL,>, quantity 0",
                                   u"Deleting EMResourceBooking no EV5, type <MAT,>, quantity 0"}));
       }},
      {"a refused job-request delete leaves everything in place",
       [](BookingPostDelete& t) {
         // A transaction that names the booking as its job request is what makes the delete
         // refuse.
         t.Add(IDTABLEPJTRANSACTIONS, {{u"JobRequestId", S(u"EV5")}});
         auto bookings = t.Bookings(BT::_cbEMEtJobRequest);
         ASSERT_TRUE(t.Find(*bookings, u"EV5"));
         const String raised = RaisedMessage([&] { bookings->Delete(); });
         EXPECT_NE(raised.find(u"Verkbókun á sér hreyfingar"), String::npos) << ToUtf8(raised);
       },
       [](BookingPostDelete& t) {
         // Every dependent table must still have rows, so a refusal that came after part of the
         // cascade had been stored would show up here by table name.
         for (const auto& [table, rows] : t.DependentRows(t.ev5, u"EV5")) {
           EXPECT_GT(rows, 0) << ToUtf8(table);
         }
         // Looked up through a new table, as the one that refused the delete could still hold the
         // row without it being stored.
         auto bookings = t.Bookings();
         EXPECT_TRUE(t.Find(*bookings, u"EV5"));
         EXPECT_EQ(t.Series(u"EM-EventBookingNumber"), 5);
       }},
      {"a job-request booking deleted through an undefined table takes its job request",
       [](BookingPostDelete& t) {
         // The opposite of deleting EV5 through a job-request table: here the table has no type,
         // and the type 5 stored in the booking is what takes the job request along.
         t.Booking(u"JR7", 5);
         t.Add(IDTABLEGEREQUEST, {{u"RequestType", I(1)}, {u"RequestId", S(u"JR7")}});
         auto bookings = t.Bookings();
         ASSERT_TRUE(t.Find(*bookings, u"JR7"));
         bookings->Delete();
       },
       [](BookingPostDelete& t) {
         EXPECT_EQ(t.Rows(IDTABLEGEREQUEST, 1, {I(1), S(u"JR7")}), 0);
         // Both requests have type 1 and differ only in the number, so this catches a delete that
         // goes by type alone.
         EXPECT_EQ(t.Rows(IDTABLEGEREQUEST, 1, {I(1), S(u"EV5")}), 1) << "another's stays";
       }},
      {"a hotel booking deleted through an undefined table gives back its own series",
       [](BookingPostDelete& t) {
         auto bookings = t.Bookings();
         ASSERT_TRUE(t.Find(*bookings, u"H3"));
         bookings->Delete();
       },
       [](BookingPostDelete& t) {
         // The series follows the type stored in H3: the hotel series goes from 3 back to 2 and
         // the event series stays at 5.
         EXPECT_EQ(t.Series(u"EM-EventBookingNumber"), 5);
         EXPECT_EQ(t.Series(u"EM-HotelBookingNumber"), 2);
       }},
      {"an older number and one without digits leave the series alone",
       [](BookingPostDelete& t) {
         // EV3 is below the latest number 5, so stepping back would hand out a number still used
         // by EV5. EVX has no number to compare at all.
         t.Booking(u"EV3", 2);
         t.Booking(u"EVX", 2);
         auto bookings = t.Bookings(BT::_cbEMEtEvent);
         // One table carries out both deletes, so the second booking is looked up anew after the
         // first is gone.
         for (const char16_t* number : {u"EV3", u"EVX"}) {
           ASSERT_TRUE(t.Find(*bookings, number));
           bookings->Delete();
         }
       },
       [](BookingPostDelete& t) { EXPECT_EQ(t.Series(u"EM-EventBookingNumber"), 5); }},
      {"the linked resource-booking table keeps the booking's counters again afterwards",
       [](BookingPostDelete& t) {
         auto bookings = t.Bookings(BT::_cbEMEtEvent);
         auto resourceBookings = t.database->Factory<TTableEMResourceBooking>();
         bookings->LinkMResourceBooking(resourceBookings.get());
         ASSERT_TRUE(t.Find(*bookings, u"EV5"));
         bookings->Delete();
         // Checked here and not in the check step, because the linked table ends with this
         // function.
         EXPECT_TRUE(resourceBookings->UpdateMasterTableCounters);
         // The linked table is destroyed before the booking table, so the link is cleared first.
         bookings->LinkMResourceBooking(nullptr);
       },
       [](BookingPostDelete& t) {
         EXPECT_EQ(t.Rows(IDTABLEEMRESOURCEBOOKING, 2, {S(u"EV5")}), 0);
       }},
  };
  // A new company for each case, since nearly all of them change or delete rows that the others
  // expect. A fatal assertion inside an action leaves only that action; its check and the
  // remaining cases still run.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BookingPostDelete fresh;
    c.act(fresh);
    c.check(fresh);
  }
}

// Here the booking is stored through its own table class, so the month rows are those its post
// computes and not one written by the fixture.
TEST_F(BookingPostDelete, AStoredPeriodHasItsMonthRowsUntilTheBookingGoes) {
  auto bookings = Bookings(BT::_cbEMEtEvent);
  bookings->Insert();
  bookings->SkipDoFieldChange = true;
  bookings->Obj()->BookingNumber()->SetAsString(u"EV9");
  bookings->Obj()->DateFrom()->SetAsDateTime(EncodeDate(2026, 1, 20));
  bookings->Obj()->DateTo()->SetAsDateTime(EncodeDate(2026, 3, 10));
  bookings->Post();
  // Read after the post, when the new row has its record id; the month rows are tied to the
  // booking by it.
  const int32_t id = bookings->RecordId()->GetAsInteger();
  // 20 January to 10 March touches three months, and each gets one row however few of its days are
  // used.
  EXPECT_EQ(Rows(IDTABLEEMBOOKINGMONTHS, 2, {I(id)}), 3);
  std::vector<String> months;
  std::unique_ptr<TvqTable> rows = database->Factory(IDTABLEEMBOOKINGMONTHS, u"COMPANY");
  rows->SetIndexNumber(2);
  rows->SetRange({I(id)}, {I(id)});
  for (rows->First(); !rows->Eof(); rows->Next()) {
    String row;
    for (const char16_t* field : {u"Year", u"Month", u"StartDay", u"EndDay"}) {
      // A space follows every value, the last one included, which is why the expected texts end in
      // a space.
      row += rows->vqFieldByName(field)->GetAsString() + u" ";
    }
    months.push_back(row);
  }
  // The first month keeps its start day 20 and the last its end day 10. On a side where the period
  // runs on into the next or previous month the row has 255 as end or 0 as start, so February,
  // covered in full, has both.
  EXPECT_EQ(months, (std::vector<String>{u"2026 1 20 255 ", u"2026 2 0 255 ", u"2026 3 0 10 "}));
  bookings->Edit();
  // The period now reaches April and needs four rows. Rows added to the old three would make
  // seven, so the count of 4 shows that the old ones were removed.
  bookings->Obj()->DateTo()->SetAsDateTime(EncodeDate(2026, 4, 2));
  bookings->Post();
  EXPECT_EQ(Rows(IDTABLEEMBOOKINGMONTHS, 2, {I(id)}), 4) << "a new period replaces the rows";
  bookings->Delete();
  EXPECT_EQ(Rows(IDTABLEEMBOOKINGMONTHS, 2, {I(id)}), 0);
}

}  // namespace
}  // namespace brennic::test
