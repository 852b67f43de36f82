// A booking's participants: the defaults of a new one by the table's booking type and the
// booking's fullness, what a field change fills in, the checks before a store and the delete
// check of a finished course.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/participant_fixture.h"
#include "db/field/field.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;
using BT = TComboBox_EMBookingTypes;
using P = TTableEMParticipants;

// Runs the table's checks and returns their messages as a list, so that a case can compare the
// refusals in order. The list is empty when the row passes.
class ParticipantRules : public ParticipantTest {
 public:
  std::vector<String> Messages(TTableEMParticipants& table) {
    return CollectedMessages(CollectValidation(*database, table).text);
  }
};

// Each case is put together from small steps on one participant table. The factories below return
// a step that holds its own copy of the arguments, because the step runs long after the factory
// call has returned.
TEST_F(ParticipantRules, DefaultsFieldChangesAndChecks) {
  using Step = std::function<void(ParticipantRules&, TTableEMParticipants&)>;
  // Checks the row as it stands, still unposted. The whole list is compared, so an extra message
  // fails a case just as a missing one does, and messages({}) means the row is accepted.
  const auto messages = [](std::vector<String> expected) -> Step {
    return [expected](ParticipantRules& test, TTableEMParticipants& t) {
      EXPECT_EQ(test.Messages(t), expected);
    };
  };
  // Compares values as text, which lets one list hold strings, numbers and codes. The field name
  // is added to a failure, as several fields share the one comparison.
  const auto fields = [](std::vector<std::pair<const char16_t*, String>> expected) -> Step {
    return [expected](ParticipantRules&, TTableEMParticipants& t) {
      for (const auto& [name, value] : expected) {
        EXPECT_EQ(t.vqFieldByName(name, true)->GetAsString(), value) << ToUtf8(name);
      }
    };
  };
  // Assigns in the order listed, and the order counts because an assignment can change other
  // fields. In the free-text case the kind is set to free text first and customer number K1
  // second, and the number turns the kind back to 1.
  const auto set = [](std::vector<std::pair<const char16_t*, Variant>> values) -> Step {
    return [values](ParticipantRules&, TTableEMParticipants& t) {
      for (const auto& [name, value] : values) t.vqFieldByName(name, true)->SetAsVariant(value);
    };
  };
  // A refusal that names no field has no value before its text.
  const auto whole = [](const String& expected) -> Step {
    // Compares the raw text of the validation, including its closing line break, instead of the
    // messages picked out of it.
    return [expected](ParticipantRules& test, TTableEMParticipants& t) {
      EXPECT_EQ(CollectValidation(*test.database, t).text, expected);
    };
  };
  const auto none = [](ParticipantRules&, TTableEMParticipants&) {};
  // Stores guests without a number. Two of them are enough to fill course SEM, which puts the next
  // participant on the waiting list; on the hotel booking the same two make the next default name
  // "Gestur 3".
  const auto fill = [](int count) -> Step {
    return [count](ParticipantRules& test, TTableEMParticipants& t) {
      for (int i = 0; i < count; ++i) {
        test.AddParticipant(t, P::kFreeText, u"", {{u"ParticipantName", S(u"Gestur")}});
      }
    };
  };
  // The fields are copied: a braced list's elements live only as long as the case's expression.
  const auto stored = [](const char16_t* number,
                         std::vector<std::pair<const char16_t*, Variant>> more = {}) -> Step {
    // Stores a customer participant ahead of the step under test, for the cases on duplicates and
    // on editing a row that already exists.
    return [number, more](ParticipantRules& test, TTableEMParticipants& t) {
      test.AddParticipant(t, P::kCustomer, number, more);
    };
  };
  // Opens the stored participant, not a new one. This is what separates the two payer cases: on a
  // new row payer K1 brings payer type 1 and discount 10, while replacing the stored payer K2 by
  // K1 leaves type 0 and no discount.
  const auto edit = [](ParticipantRules&, TTableEMParticipants& t) {
    t.First();
    t.Edit();
  };
  const auto insert = [](ParticipantRules&, TTableEMParticipants& t) { t.Insert(); };
  // The steps run in the order before, open, change, check: store what must already be there,
  // start an insert or edit, assign fields, then compare. A title starting with dots continues the
  // case above it.
  const struct Case {
    const char* what;
    BT type;
    const char16_t* booking;
    Step before, open, change, check;
  } cases[] = {
      {"a new course participant takes the company's kind and sales person", BT::_cbEMEtSeminar,
       u"SEM", none, insert, none,
       fields({{u"ParticipantsType", u"1"}, {u"SalesPerson", u"S1"}, {u"PayerType", u"0"},
               {u"BookingStatus", u"0"}})},
      {"... and on a full course starts on the waiting list", BT::_cbEMEtSeminar, u"SEM", fill(2),
       insert, none, fields({{u"BookingStatus", u"1"}})},
      {"a new guest of a booking with two guests is named after them", BT::_cbEMEtHotelBooking,
       u"HOT", fill(2), insert, none,
       fields({{u"ParticipantName", u"Gestur 3"}, {u"ParticipantsType", u"1"}})},
      {"a customer's number in a free-text entry makes it the customer's",
       BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"ParticipantsType", I(P::kFreeText)}, {u"Participants", S(u"K1")}}),
       fields({{u"ParticipantsType", u"1"}, {u"ParticipantName", u"Anna"},
               {u"ParticipantEmail", u"a@b.is"}, {u"ParticipantCountryCode", u"IS"},
               {u"Discount", u"10"}})},
      {"a lower discount of the customer leaves the participant's", BT::_cbEMEtSeminar, u"SEM",
       none, insert, set({{u"Discount", Variant::Double(25)}, {u"Participants", S(u"K1")}}),
       fields({{u"Discount", u"25"}})},
      {"a payer where there was none pays, with the payer's higher discount",
       BT::_cbEMEtSeminar, u"SEM", none, insert, set({{u"PayerNumber", S(u"K1")}}),
       fields({{u"PayerType", u"1"}, {u"Discount", u"10"}})},
      {"changing a stored payer leaves the payer type and the discount", BT::_cbEMEtSeminar,
       u"SEM", stored(u"K2", {{u"PayerNumber", S(u"K2")}, {u"PayerType", I(0)}}), edit,
       set({{u"PayerNumber", S(u"K1")}}), fields({{u"PayerType", u"0"}, {u"Discount", u""}})},
      {"a typed country code is kept in capitals", BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"ParticipantCountryCode", S(u"dk")}}), fields({{u"ParticipantCountryCode", u"DK"}})},
      {"a kind without a register of its own is no party that pays", BT::_cbEMEtSeminar, u"SEM",
       none, insert,
       set({{u"ParticipantsType", I(5)}, {u"Participants", S(u"X5")}, {u"SalesPerson", S(u"")}}),
       messages({u"Þátttakandi er ekki til"})},
      {"... which a hotel guest need not be", BT::_cbEMEtHotelBooking, u"HOT", none, insert,
       set({{u"ParticipantsType", I(5)}, {u"Participants", S(u"X5")}}), messages({})},
      {"a missing customer fails twice, as the payer and as the kind", BT::_cbEMEtSeminar, u"SEM",
       none, insert, set({{u"Participants", S(u"K9")}, {u"SalesPerson", S(u"")}}),
       messages({u"Þátttakandi er ekki til", u"Skuldunautur \"K9\" er ekki til."})},
      {"a course participant who pays needs a number", BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"SalesPerson", S(u"")}}),
       messages({u"Skrá þarf númer þátttakanda ef hann á að vera greiðandi",
                 u"Skrá þarf þátttakanda"})},
      {"a guest needs a number or a name", BT::_cbEMEtHotelBooking, u"HOT", none, insert,
       set({{u"ParticipantName", S(u"")}}), messages({u"Skrá þarf gest"})},
      {"a customer who pays must be named and exist", BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"Participants", S(u"K1")}, {u"PayerType", I(P::kCustomerPays)}}),
       messages({u"Nauðsynlegt að skrá greiðanda"})},
      {"... exist", BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"Participants", S(u"K1")},
            {u"PayerNumber", S(u"K9")},
            {u"PayerType", I(P::kCustomerPays)}}),
       messages({u"Greiðandi K9 er ekki til", u"Skuldunautur K9 er ekki til"})},
      {"the same customer twice on one booking", BT::_cbEMEtSeminar, u"SEM", stored(u"K1"),
       insert, set({{u"Participants", S(u"K1")}}),
       messages({u"Nemandinn K1 er þegar skráður á þetta námskeið"})},
      {"... while the stored row stored again passes", BT::_cbEMEtSeminar, u"SEM", stored(u"K1"),
       edit, none, messages({})},
      {"a finished course takes no one", BT::_cbEMEtSeminar, u"FIN", none, insert,
       set({{u"Participants", S(u"K1")}}),
       whole(u"Ekki er hægt að skrá nemanda á námskeið sem er lokið\n")},
      {"attendance and a percentage discount stay within 0 to 100", BT::_cbEMEtSeminar, u"SEM",
       none, insert,
       set({{u"Participants", S(u"K2")},
            {u"AttendancePercent", Variant::Double(101)},
            {u"Discount", Variant::Double(-1)}}),
       messages({u"Mætingarprósenta verður að vera á milli 0 og 100",
                 u"Afsláttarprósenta verður að vera á milli 0 og 100"})},
      {"a discount as an amount may be above 100", BT::_cbEMEtSeminar, u"SEM", none, insert,
       set({{u"Participants", S(u"K2")},
            {u"DiscountType", I(1)},
            {u"Discount", Variant::Double(5000)}}),
       messages({})},
      {"a sales person and a country that do not exist", BT::_cbEMEtSeminar, u"SEM", none,
       insert,
       set({{u"Participants", S(u"K2")},
            {u"SalesPerson", S(u"S9")},
            {u"ParticipantCountryCode", S(u"QQ")}}),
       messages({u"Sölumaður S9 er ekki til", u"Landið \"QQ\" er ekki þekkt"})},
      {"a guest's room must be one of the booking's", BT::_cbEMEtHotelBooking, u"HOT", none,
       insert, set({{u"Resource", S(u"103")}}),
       messages({u"Herbergi númer 103 er ekki úthlutað á bókuninni."})},
      {"a full room takes no more guests", BT::_cbEMEtHotelBooking, u"HOT",
       [](ParticipantRules& test, TTableEMParticipants& t) {
         // The two guests are stored, so room 101 is at its limit of 2 when the third is
         // validated.
         for (int i = 0; i < 2; ++i) {
           test.AddParticipant(t, P::kFreeText, u"", {{u"Resource", S(u"101")}});
         }
       },
       insert, set({{u"Resource", S(u"101")}}),
       messages({u"Það er einungis hægt að bóka 2 gesti á herbergi 101"})},
      {"... while a guest of the full room stored again passes", BT::_cbEMEtHotelBooking, u"HOT",
       [](ParticipantRules& test, TTableEMParticipants& t) {
         // The same full room, but the row being checked is one of the two guests in it. It must
         // not be counted on top of itself: 2 guests stay 2, whereas a new one would make 3.
         for (int i = 0; i < 2; ++i) {
           test.AddParticipant(t, P::kFreeText, u"", {{u"Resource", S(u"101")}});
         }
       },
       edit, none, messages({})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The booking type is a property of the table and not just of the booking, and it decides
    // which defaults and checks apply: a course asks for a participant number where a hotel
    // accepts a name.
    TTableEMParticipants& table = Participants(c.type, c.booking);
    c.before(*this, table);
    c.open(*this, table);
    c.change(*this, table);
    c.check(*this, table);
    // The checks do not post, so the row opened by the case is still pending and has to be dropped
    // before the stored participants can be walked and deleted.
    table.Cancel();
    // Each case starts from bookings without participants.
    for (table.CancelRange(), table.First(); !table.Eof(); table.First()) table.Delete();
  }
}

// A new hotel booking and the resource booking of its room carry -1 as their limits: no limit
// was set, and the room takes guests until the user sets one.
TEST_F(ParticipantRules, ANewHotelBookingTakesGuestsUntilTheRoomHasALimitOfTheUsers) {
  auto hotelBookings = Bookings(BT::_cbEMEtHotelBooking);
  hotelBookings->Insert();
  hotelBookings->SkipDoFieldChange = true;
  hotelBookings->Obj()->BookingNumber()->SetAsString(u"NEW");
  hotelBookings->Obj()->MasterResourceGroupOwnerNumber()->SetAsString(u"H1");
  hotelBookings->Post();
  // The test sets no limit on the booking; the -1 is what a new one gets.
  EXPECT_EQ(hotelBookings->Obj()->MaxParticipants()->GetAsInteger(), -1);
  // The room's own booking row, made by hand with limit -1 and no guests. Its id is kept because
  // the limit is changed further down.
  const int32_t room = Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"NEW")},
                                                      {u"ResourceOwnerRecId", I(hotelId)},
                                                      {u"ResourceCode", S(u"301")},
                                                      {u"MaxResourceLinkCount", I(-1)},
                                                      {u"ResourceLinkCount", I(0)}});
  // Reads the room's guest count anew at each call; the existence check puts the shared table on
  // the room. It uses EXPECT because a fatal assertion cannot stand in a lambda that returns a
  // value.
  const auto guests = [&] {
    EXPECT_TRUE(database->EMResourceBookingExists(u"NEW", hotelId, u"301", false));
    return tables::EMResourceBookingTable(*database)
        .vqFieldByName(u"ResourceLinkCount")
        ->GetAsInteger();
  };
  TTableEMParticipants& table = Participants(BT::_cbEMEtHotelBooking, u"NEW");
  // A guest put in the room: what the checks refuse, else nothing raised and the guest stored.
  const auto put = [&] {
    table.Insert();
    table.Obj()->ParticipantsType()->SetAsInteger(P::kFreeText);
    table.Obj()->Resource()->SetAsString(u"301");
    // Validation is run on its own before the post, so a refusal comes back as text and the guest
    // is not stored.
    const String refused = RaisedMessage([&] { table.Validate(nullptr); });
    if (refused == kNothingRaised) {
      table.Post();
    } else {
      // Ends the pending insert after a refusal, leaving the table ready for the next guest.
      table.Cancel();
    }
    return refused;
  };
  // Taken as a plain number, a limit of -1 would refuse the very first guest. Three are let in,
  // and the room's count goes from 0 to 3.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(put(), kNothingRaised);
  EXPECT_EQ(guests(), 3);

  const auto rooms = database->Factory(IDTABLEEMRESOURCEBOOKING, u"COMPANY");
  rooms->SetIndexNumber(0);
  ASSERT_TRUE(rooms->Findkey({I(room)}));
  rooms->Edit();
  // The limit is set to exactly the number of guests already in the room, so the next one is the
  // first to go over it.
  rooms->vqFieldByName(u"MaxResourceLinkCount")->SetAsInteger(3);
  rooms->Post();
  const String refused = put();
  EXPECT_NE(refused.find(u"Það er einungis hægt að bóka 3 gesti á herbergi 301"), String::npos)
      << ToUtf8(refused);
  // The refused guest must leave no trace in the count: it is still 3, not 4.
  EXPECT_EQ(guests(), 3);
}

// A full course is no refusal, only a warning that the participant goes on the waiting list. The
// test tells the two apart by validating the same row with a list and without one.
TEST_F(ParticipantRules, TheWarningOfAFullCourseOnlyGoesToTheCallersList) {
  TTableEMParticipants& table = Participants(BT::_cbEMEtSeminar, u"SEM");
  AddParticipant(table, P::kCustomer, u"K1");
  AddParticipant(table, P::kCustomer, u"K2");
  table.Insert();
  table.Obj()->ParticipantName()->SetAsString(u"Dóra");
  // Dóra has no participant number, which the checks refuse when the participant is the one who
  // pays. Naming K1 as the paying customer leaves the full course as the one thing to report.
  table.Obj()->PayerType()->SetAsInteger(P::kCustomerPays);
  table.Obj()->PayerNumber()->SetAsString(u"K1");
  StringList warnings;
  table.Validate(&warnings);
  EXPECT_EQ(warnings.Lines(),
            (std::vector<String>{u"Hámarksfjöldi nemenda á námskeiði er 2.  Skrái á biðlista"}));
  // Without a list the warning has nowhere to go and must be dropped, not raised as an error.
  EXPECT_NO_THROW(table.Validate(nullptr));
  table.Cancel();
}

TEST_F(ParticipantRules, OnlyAFinishedCourseKeepsItsStudents) {
  // The refusal needs both a seminar table and a finished course. The last row uses the same
  // finished booking FIN through a table of undefined type, and there the delete is allowed.
  const struct {
    BT type;
    const char16_t* booking;
    bool canDelete;
    String error;
  } cases[] = {
      {BT::_cbEMEtSeminar, u"FIN", false, u"Ekki er hægt að skrá nemanda af námskeiði sem er lokið"},
      {BT::_cbEMEtSeminar, u"SEM", true, u""},
      {BT::_cbEMEtUndefined, u"FIN", true, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.booking));
    TTableEMParticipants& table = Participants(c.type, c.booking);
    AddParticipant(table, P::kCustomer, u"K1");
    // A new string for each case, so an empty one afterwards shows that an allowed delete wrote no
    // message. CanDelete only answers the question; the participant stays.
    String error;
    EXPECT_EQ(table.CanDelete(error), c.canDelete);
    EXPECT_EQ(error, c.error);
  }
}

// The table follows the booking it is linked to and runs the booking's former scroll handler
// after its own; a table linked on top and let go again leaves the chain as it was.
TEST_F(ParticipantRules, TheTableFollowsItsBookingAndKeepsTheScrollChain) {
  TTableEMParticipants& table = Participants(BT::_cbEMEtUndefined, u"SEM");
  AddParticipant(table, P::kCustomer, u"K1");
  AddParticipant(table, P::kCustomer, u"K2");
  // Moving the bookings to FIN moves the linked participants with them, so the next K1 is stored
  // on FIN. SEM keeps K1 and K2, which gives the two bookings different lists to tell apart.
  ASSERT_TRUE(Find(*bookings, u"FIN"));
  AddParticipant(table, P::kCustomer, u"K1");
  // The link is let go before the counting handler is put in and made again after it, so that
  // linking finds the handler in place and has to carry it along.
  table.LinkMaster(nullptr);
  int scrolled = 0;
  bookings->InternalAfterScroll = [&](TvqTable&) { ++scrolled; };
  table.LinkMaster(bookings.get());
  // Lists the participant numbers in the current range. The stored number may have blanks in
  // front, which are cut so that it compares with plain "K1".
  const auto shown = [&] {
    std::vector<String> rows;
    for (table.First(); !table.Eof(); table.Next()) {
      rows.push_back(TrimLeftChar(table.Obj()->Participants()->GetAsString(), u' '));
    }
    return rows;
  };
  // The bookings stand on FIN and have not moved since the link, so the list can only be right if
  // linking sets the range at once without waiting for a scroll.
  EXPECT_EQ(shown(), (std::vector<String>{u"K1"})) << "the range applies at the link";
  ASSERT_TRUE(Find(*bookings, u"SEM"));
  EXPECT_EQ(shown(), (std::vector<String>{u"K1", u"K2"}));
  TTableEMParticipants other;
  other.SetDatabase(database.get());
  other.Open();
  other.LinkMaster(bookings.get());
  // The second table comes off the chain again. What has to remain is the first table's handler
  // followed by the counting one.
  other.LinkMaster(nullptr);
  // The move to SEM above has already been counted, so the count starts over for the one move that
  // is tested.
  scrolled = 0;
  ASSERT_TRUE(Find(*bookings, u"FIN"));
  EXPECT_EQ(shown(), (std::vector<String>{u"K1"}));
  // Exactly one call: 0 would mean the former handler was lost when the second table let go, and 2
  // that it had been chained twice.
  EXPECT_EQ(scrolled, 1);
  EXPECT_EQ(table.MasterTable(), bookings.get());
}

// A participant shows its booking's name, course, dates and status, a guest the dates of its
// room's resource booking, and its remarks and booking number read back as stored.
TEST_F(ParticipantRules, TheRowShowsItsBookingCourseRoomAndRemarks) {
  // Gives room 201 dates of its own, 3 to 5 February 2026, so that the hotel case can tell where
  // the guest's dates come from.
  Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"HOT")},
                                 {u"ResourceOwnerRecId", I(hotelId)},
                                 {u"ResourceCode", S(u"201")},
                                 {u"DateFrom", Variant::Date(EncodeDate(2026, 2, 3))},
                                 {u"DateTo", Variant::Date(EncodeDate(2026, 2, 5))},
                                 {u"MaxResourceLinkCount", I(2)}});
  // The expected text is booking number, booking name, course number, course name, booking status
  // and remarks, with the two dates added where a room is given. The hotel booking has no course,
  // hence the empty places between its bars.
  const struct {
    BT type;
    const char16_t* booking;
    const char16_t* room;
    String shown;
  } cases[] = {
      {BT::_cbEMEtSeminar, u"SEM", u"", u"SEM|Viðburður|NAM|Námskeið í C|0|Athugasemd"},
      {BT::_cbEMEtSeminar, u"FIN", u"", u"FIN|Lokið|NAM|Námskeið í C|2|Athugasemd"},
      {BT::_cbEMEtHotelBooking, u"HOT", u"201", u"HOT|Hótel|||0|Athugasemd|46056|46058"},
  };
  database->SetGeCtrlNumber(24932, P::kFreeText);
  for (const auto& c : cases) {
    SCOPED_TRACE(ToUtf8(c.booking));
    TTableEMParticipants& table = Participants(c.type, c.booking);
    // These fields are switched on before the insert, so that they take part when the row is
    // stored and read back.
    for (TvqField* field : {table.BookingNumber(), table.BookingName(), table.CourseNumber(),
                            table.CourseName(), table.MasterBookingStatus(), table.ExtraDesc(),
                            table.BookingDateFrom(), table.BookingDateTo()}) {
      field->SetActive(true);
    }
    table.Insert();
    table.Obj()->ParticipantsType()->SetAsInteger(P::kFreeText);
    table.Obj()->ParticipantName()->SetAsString(u"Gestur");
    table.Obj()->Resource()->SetAsString(c.room);
    table.ExtraDesc()->SetAsString(u"Athugasemd");
    table.Post();
    // Reads the row again after the post, so that the comparison is with what was stored and
    // looked up and not with what was typed.
    table.Refresh();
    ASSERT_FALSE(table.Eof());
    String shown = table.BookingNumber()->GetAsString() + u"|" +
                   table.BookingName()->GetAsString() + u"|" +
                   table.CourseNumber()->GetAsString() + u"|" + table.CourseName()->GetAsString() +
                   u"|" + table.MasterBookingStatus()->GetAsString() + u"|" +
                   Trim(table.ExtraDesc()->GetAsString());
    // Dates are compared for the hotel guest alone. The cast drops any time of day and leaves the
    // day number: 3 February 2026 is 46056 and 5 February is 46058.
    if (*c.room) {
      shown += u"|" + IntToStr(static_cast<int64_t>(table.BookingDateFrom()->GetAsDateTime())) +
               u"|" + IntToStr(static_cast<int64_t>(table.BookingDateTo()->GetAsDateTime()));
    }
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
}  // namespace brennic::test
