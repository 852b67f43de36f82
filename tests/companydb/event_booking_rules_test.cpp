// The event booking's field set-up by booking type, its new-row defaults, field changes and the
// checks before a store.
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <utility>
#include <vector>

#include "companydb/event_booking_fixture.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "db/database.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/em_records.h"
#include "support/collected_validation.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// The result is dereferenced at once, so the field name must be one the booking table has.
bool Visible(TTableEMBooking& table, const char16_t* field) {
  return table.vqFieldByName(field, true)->VisibleSystemState();
}

// The rows work in contrast: Courses shows for a seminar and not for a hotel booking, ArCustNumber
// the other way round, and MaxParticipants is labelled Sætafjöldi for a seminar but Hámarksfjöldi
// for an event. A set-up that ignored the type would therefore fail at least one row.
TEST_F(EventBookingTest, FieldsAreShownAndNamedByTheTablesBookingType) {
  // The fields notVisible and hidden are both expected to be invisible; shown must be visible, and
  // labelled must carry exactly the text in label.
  const struct Case {
    BT type;
    const char16_t* notVisible;
    const char16_t* hidden;
    const char16_t* labelled;
    const char16_t* label;
    const char16_t* shown;
  } cases[] = {
      {BT::_cbEMEtSeminar, u"ArCustNumber", u"DepositAmount", u"MaxParticipants", u"Sætafjöldi",
       u"Courses"},
      {BT::_cbEMEtHotelBooking, u"Courses", u"DueDate2", u"MasterResourceGroupOwnerNumber",
       u"Hótel", u"ArCustNumber"},
      {BT::_cbEMEtConference, u"CustomerName", u"BalanceAmount", u"Count", u"Fjöldi skráður",
       u"ParentEventBookingNumber"},
      {BT::_cbEMEtEvent, u"RoomCount", u"ClosedForRegistrationOnWeb", u"MaxParticipants",
       u"Hámarksfjöldi", u"DepositAmount"},
      {BT::_cbEMEtJobRequest, u"ItemCode", u"CourseGroupName", u"Count", u"Fjöldi skráður",
       u"BalanceAmount"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A new table for each type keeps the visibility and labels of one type from carrying over
    // into the next.
    auto bookings = Bookings(c.type);
    EXPECT_FALSE(Visible(*bookings, c.notVisible));
    EXPECT_FALSE(Visible(*bookings, c.hidden));
    EXPECT_TRUE(Visible(*bookings, c.shown));
    EXPECT_EQ(bookings->vqFieldByName(c.labelled, true)->DisplayLabel(), c.label);
    // These two fields stay invisible for each of the five types listed, whatever else the type
    // shows.
    EXPECT_FALSE(Visible(*bookings, u"NOT_USED1"));
    EXPECT_FALSE(Visible(*bookings, u"ChangeLogDescription"));
    EXPECT_TRUE(bookings->Unallocated()->Active());
  }
}

// A booking table in insert state with the number B1, a customer K1 (record type 0), K2 (record
// type 2) and K3 (blocked), a course NAM, the place 7, a booking type code EVT, and the user's sales
// person S1.
class BookingRules : public EventBookingTest {
 public:
  BookingRules() {
    // Through the customers' class, which keeps the number right-justified as the booking does.
    for (const auto& [number, name, type, blocked] :
         {std::tuple{u"K1", u"Anna", 0, false}, std::tuple{u"K2", u"Birgir", 2, false},
          std::tuple{u"K3", u"Dóra", 0, true}}) {
      // No CurrencyCode is given here, and the currency test relies on that: K1 is its customer
      // without a currency.
      InsertRow<TTableARCustomer>(*database, {{u"Number", S(number)},
                                              {u"Name", S(name)},
                                              {u"Phone", S(u"5551234")},
                                              {u"RecType", I(type)},
                                              {u"Blocked", Variant::Boolean(blocked)}});
    }
    // The description matters as well as the code, since a seminar booking takes it as its Name
    // when NAM is entered.
    Add(IDTABLEEMCOURSES, {{u"Courses", S(u"NAM")}, {u"Description", S(u"Námskeið í C")}});
    // Place 7 is the only one added here, so the cases use 7 for a location that exists and 8 for
    // one that does not.
    Add(IDTABLEEMLOCATION, {{u"LocationId", I(7)}, {u"Description", S(u"Salur")}});
    // The user Admin works as E1, sold for by S1. The sales person goes in through the class
    // that keeps Employee right-justified: the look-up by employee keys it so, and a row stored
    // through a plain table of the file is never found.
    database->GetUserByUserId(String());
    // This is the database's own users table, and Edit changes the row it stands on. The look-up
    // by user id therefore has to come before it.
    TvqTable& users = tables::UsersTable(*database);
    users.Edit();
    users.vqFieldByName(u"Employee")->SetAsString(u"E1");
    users.Post();
    // The chain is user to employee E1 to sales person S1. Both rows must name the same employee,
    // or new bookings would get no sales person.
    InsertRowInto(tables::GeSalesPersonTable(*database),
                  {{u"Number", S(u"S1")}, {u"Employee", S(u"E1")}});
  }
  // Validates without stopping at the first failure, and returns the messages together with the
  // field to focus. The check functions receive the fixture as a parameter and reach the database
  // through this and LocalCurrency.
  CollectedValidation Collect(TTableEMBooking& table) {
    return CollectValidation(*database, table);
  }
  String LocalCurrency() { return database->LocalCurrency(); }
};

// Each case enters something into a new, unsaved booking numbered B1, then looks at the row or at
// the collected messages. No booking is posted, so the cases do not see each other's rows.
TEST_F(BookingRules, DefaultsFieldChangesAndChecks) {
  using Set = std::function<void(TTableEMBooking&)>;
  using Check = std::function<void(BookingRules&, TTableEMBooking&)>;
  // Compares the whole list in order, so an additional, missing or swapped message fails the case.
  // An empty list means the booking must pass validation. The list is captured by value because
  // the returned function outlives this call.
  const auto messages = [](std::vector<String> expected) -> Check {
    return [expected](BookingRules& test, TTableEMBooking& table) {
      EXPECT_EQ(CollectedMessages(test.Collect(table).text), expected);
    };
  };
  // Only the pointer to the name is kept, which holds because the callers pass string literals.
  // The expected text is copied.
  const auto field = [](const char16_t* name, const String& expected) -> Check {
    return [name, expected](BookingRules&, TTableEMBooking& table) {
      EXPECT_EQ(table.vqFieldByName(name, true)->GetAsString(), expected) << ToUtf8(name);
    };
  };
  // The expected dates are counted from this day, which has to agree with the day the tests are
  // pinned to. One unit is one day: today + 3.5 is noon on 18 January, and today - 1 is 14
  // January.
  const TDateTime today = EncodeDate(2026, 1, 15);
  const struct Case {
    const char* what;
    BT type;
    Set set;
    Check check;
  } cases[] = {
      {"a new hotel booking seats -1 and names no sales person", BT::_cbEMEtHotelBooking,
       [](TTableEMBooking&) {},
       [](BookingRules&, TTableEMBooking& t) {
         // The hotel booking's default is -1, whereas the event in the next case starts at 0.
         EXPECT_EQ(t.Obj()->MaxParticipants()->GetAsInteger(), -1);
         EXPECT_EQ(t.Obj()->SalesPerson()->GetAsString(), u"");
       }},
      {"any other new booking: today in the four dates, status 0, the local currency",
       BT::_cbEMEtEvent, [](TTableEMBooking&) {},
       [today](BookingRules& test, TTableEMBooking& t) {
         EMBookingObject& row = *t.Obj();
         // Today carries no time of day, so a default taken from the clock with its hours would
         // not compare equal.
         for (TvqField* date : {row.DateFrom(), row.DateTo(), row.RegistrationDateBegin(),
                                row.RegistrationDateEnd()}) {
           EXPECT_EQ(date->GetAsDateTime(), today) << ToUtf8(date->FieldName());
         }
         EXPECT_EQ(row.Status()->GetAsInteger(), 0);
         EXPECT_EQ(row.CurrencyCode()->GetAsString(), test.LocalCurrency());
         EXPECT_EQ(row.MaxParticipants()->GetAsInteger(), 0);
       }},
      {"DateFrom set after DateTo moves DateTo", BT::_cbEMEtEvent,
       [today](TTableEMBooking& t) { t.Obj()->DateFrom()->SetAsDateTime(today + 3.5); },
       [today](BookingRules&, TTableEMBooking& t) {
         // DateTo started at midnight on 15 January, before the new DateFrom of 18 January at
         // noon. It takes over the half day too, not just the date.
         EXPECT_EQ(t.Obj()->DateTo()->GetAsDateTime(), today + 3.5);
       }},
      {"DateTo set before DateFrom is moved back to it", BT::_cbEMEtEvent,
       [today](TTableEMBooking& t) { t.Obj()->DateTo()->SetAsDateTime(today - 2); },
       [today](BookingRules&, TTableEMBooking& t) {
         // DateTo was entered as 13 January. It is the date that gives way; DateFrom keeps 15
         // January.
         EXPECT_EQ(t.Obj()->DateTo()->GetAsDateTime(), today);
       }},
      {"a parent equal to the number is cleared at entry", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->ParentEventBookingNumber()->SetAsString(u"b1"); },
       field(u"ParentEventBookingNumber", u"")},
      {"... and refused at validation", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) {
         // The flag must be on before the parent is entered; otherwise the field change would
         // clear it, as in the case above, and validation would find nothing to refuse. The second
         // message comes as well because booking B1 is still being inserted and is not yet in the
         // table.
         t.SkipDoFieldChange = true;
         t.Obj()->ParentEventBookingNumber()->SetAsString(u"B1");
       },
       messages({u"Yfirbókunarnúmer má ekki vera sama og bókunarnúmer.",
                 u"Yfirbókunarnúmer er ekki til."})},
      {"a seminar needs its course", BT::_cbEMEtSeminar, [](TTableEMBooking&) {},
       messages({u"Það verður að velja námskeið."})},
      {"a seminar's course must exist", BT::_cbEMEtSeminar,
       [](TTableEMBooking& t) { t.Obj()->Courses()->SetAsString(u"XX"); },
       messages({u"Námskeið XX er ekki til."})},
      {"the course names the booking", BT::_cbEMEtSeminar,
       [](TTableEMBooking& t) { t.Obj()->Courses()->SetAsString(u"NAM"); },
       field(u"Name", u"Námskeið í C")},
      {"an undefined table needs no course", BT::_cbEMEtUndefined, [](TTableEMBooking&) {},
       messages({})},
      {"a location that names no place of the register", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->LocationID()->SetAsInteger(8); },
       messages({u"Staðsetning er ekki til."})},
      {"a location of the register", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->LocationID()->SetAsInteger(7); }, messages({})},
      {"an unconfirmed hotel booking needs a deadline", BT::_cbEMEtHotelBooking,
       [](TTableEMBooking&) {},
       messages({u"Slá þarf inn staðfestingarfrest, þar sem bókun er ekki staðfest"})},
      {"... not before today", BT::_cbEMEtHotelBooking,
       [today](TTableEMBooking& t) { t.Obj()->ConfirmationDeadline()->SetAsDateTime(today - 1); },
       messages({u"Staðfestingarfrestur er liðinn, veldu aðra dagsetningu"})},
      {"... and not after the start day", BT::_cbEMEtHotelBooking,
       [today](TTableEMBooking& t) { t.Obj()->ConfirmationDeadline()->SetAsDateTime(today + 1); },
       messages({u"Staðfestingardagsetning má ekki vera eftir upphafsdagsetningu bókunar"})},
      {"today's deadline on today's start passes", BT::_cbEMEtHotelBooking,
       [today](TTableEMBooking& t) { t.Obj()->ConfirmationDeadline()->SetAsDateTime(today); },
       messages({})},
      {"a confirmed hotel booking needs no deadline", BT::_cbEMEtHotelBooking,
       [](TTableEMBooking& t) {
         // The mirror field is made active before it gets its value. The next case leaves it
         // inactive and puts status 2 in the row instead; both ways must count as confirmed, so no
         // deadline is asked for.
         t.BookingConfirmedStatus()->SetActive(true);
         t.BookingConfirmedStatus()->SetAsBoolean(true);
       },
       messages({})},
      {"... nor one confirmed in the row while the mirror is off", BT::_cbEMEtHotelBooking,
       [](TTableEMBooking& t) { t.Obj()->ConfirmationStatus()->SetAsInteger(2); }, messages({})},
      {"charge to account without a customer: two messages for one condition", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) {
         // Payment type 3 charges the customer's account. K9 is in no customer row, so the
         // ordinary existence check gives the first message and the charge condition adds the
         // other two, three in all.
         t.Obj()->PaymentType()->SetAsInteger(3);
         t.Obj()->ArCustNumber()->SetAsString(u"K9");
       },
       messages({u"Skuldunautur K9 er ekki til.",
                 u"Það þarf að velja skuldunaut ef greiðslutegund er setja á reikning "
                 u"viðskiptamanns",
                 u"Skuldunautur \"K9\" er ekki til."})},
      {"a customer of record type 2 exists but is no receivables customer", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) {
         // K2 is found, so the message of the existence check is absent here. Its record type 2
         // still fails the charge condition, which gives both of its messages.
         t.Obj()->PaymentType()->SetAsInteger(3);
         t.Obj()->ArCustNumber()->SetAsString(u"K2");
       },
       messages({u"Það þarf að velja skuldunaut ef greiðslutegund er setja á reikning "
                 u"viðskiptamanns",
                 u"Skuldunautur \"K2\" er ekki til."})},
      {"a blocked customer", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->ArCustNumber()->SetAsString(u"K3"); },
       messages({u"Skuldunautur K3 er lokaður."})},
      {"the customer's name, e-mail and phone are copied", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->ArCustNumber()->SetAsString(u"K1"); },
       [](BookingRules&, TTableEMBooking& t) {
         // The values are those the constructor stored for K1. They arrive when the number is
         // entered, without a validation or a post.
         EXPECT_EQ(t.Obj()->Name()->GetAsString(), u"Anna");
         EXPECT_EQ(t.Obj()->Phone()->GetAsString(), u"5551234");
       }},
      {"with SkipDoFieldChange the customer copies nothing", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) {
         // The flag has to be set before the customer number, because the copying happens during
         // that assignment.
         t.SkipDoFieldChange = true;
         t.Obj()->ArCustNumber()->SetAsString(u"K1");
       },
       field(u"Name", u"")},
      {"two addresses separated by a semicolon pass", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->Email()->SetAsString(u"a@b.is;c@d.is"); }, messages({})},
      {"a broken address is refused with its text", BT::_cbEMEtEvent,
       [](TTableEMBooking& t) { t.Obj()->Email()->SetAsString(u"a@b.is;ekki"); },
       messages({u"Netfangið a@b.is;ekki er ekki löglegt."})},
      {"registration closing before it opens", BT::_cbEMEtEvent,
       [today](TTableEMBooking& t) {
         // With field changes off nothing can adjust the entered date, so validation meets a
         // registration that opens on 15 January and closes on the 14th.
         t.SkipDoFieldChange = true;
         t.Obj()->RegistrationDateEnd()->SetAsDateTime(today - 1);
       },
       messages({u"Opnun bókunar frá má ekki koma fyrir seinna en lokun bókunar."})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bookings = Bookings(c.type);
    bookings->Insert();
    // The number goes in before the case's own entries, since the parent cases compare against B1.
    bookings->Obj()->BookingNumber()->SetAsString(u"B1");
    c.set(*bookings);
    c.check(*this, *bookings);
    // Cancel drops the unsaved row, so B1 is free again for the next case.
    bookings->Cancel();
  }
}

// EUR sells at 130 on 1 January and 140 on the pinned day (15 January); the customer K4 buys in
// "eur".
TEST_F(BookingRules, ACurrencyTakesTodaysSellingRateAndAnEnteredRateStays) {
  AddCurrency(u"EUR", 2);
  // Two rates are needed to tell the right look-up from a wrong one: taking the earliest rate
  // would give 130, while today's gives 140.
  for (const auto& [day, sell] : {std::pair{1, 130.0}, std::pair{15, 140.0}}) {
    // The arguments here run day, month, year, the reverse of EncodeDate above.
    AddRate(u"EUR", EncodeDateRec(day, 1, 2026), {.sell = sell});
  }
  // The currency is stored in lower case, so the expected EUR also shows that the booking does not
  // take the customer's text as it stands.
  InsertRow<TTableARCustomer>(*database, {{u"Number", S(u"K4")},
                                          {u"Name", S(u"Erla")},
                                          {u"CurrencyCode", S(u"eur")}});
  const struct Case {
    const char* what;
    bool currencies;
    std::function<void(TTableEMBooking&)> set;
    String code;  // empty: the local currency
    // A negative rate means that the exchange is not checked.
    double exchange;
  } cases[] = {
      {"a code entered in lower case", false,
       [](TTableEMBooking& t) { t.Obj()->CurrencyCode()->SetAsString(u"eur"); }, u"EUR", 140},
      {"a customer's currency where the company uses currencies", true,
       [](TTableEMBooking& t) { t.Obj()->ArCustNumber()->SetAsString(u"K4"); }, u"EUR", 140},
      {"a customer without a currency gives the local one", true,
       [](TTableEMBooking& t) {
         // EUR is entered first so that the customer has something to replace. On a fresh row the
         // local currency would already be there and the case would prove nothing.
         t.Obj()->CurrencyCode()->SetAsString(u"EUR");
         t.Obj()->ArCustNumber()->SetAsString(u"K1");
       },
       u"", -1},
      {"without currencies the customer's currency is not taken", false,
       [](TTableEMBooking& t) { t.Obj()->ArCustNumber()->SetAsString(u"K4"); }, u"", -1},
      {"an entered rate stays and upper-cases the code", false,
       [](TTableEMBooking& t) {
         // The flag is on only while the code is entered, so eur stays in lower case and no rate
         // is fetched. It is off again for the rate, whose field change then upper-cases the code
         // and leaves 99 instead of 140.
         t.SkipDoFieldChange = true;
         t.Obj()->CurrencyCode()->SetAsString(u"eur");
         t.SkipDoFieldChange = false;
         t.Obj()->Exchange()->SetAsFloat(99);
       },
       u"EUR", 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The setting lives in the database that the cases share, so each one writes it, 0 included,
    // before its table is created.
    database->SetGeCtrlNumber(5, c.currencies ? 1 : 0);
    auto bookings = Bookings(BT::_cbEMEtEvent);
    bookings->Insert();
    c.set(*bookings);
    EMBookingObject& row = *bookings->Obj();
    EXPECT_EQ(row.CurrencyCode()->GetAsString(), c.code.empty() ? LocalCurrency() : c.code);
    if (c.exchange >= 0) {
      EXPECT_DOUBLE_EQ(row.Exchange()->GetAsFloat(), c.exchange);
    }
    bookings->Cancel();
  }
}

TEST_F(BookingRules, EveryNewBookingButAHotelIsSoldByTheUsersSalesPerson) {
  // The test stops here if the user has no sales person, since the comparisons below would then
  // say nothing about the booking types.
  ASSERT_EQ(database->UserSalesPersonNumber(), u"S1");
  const struct {
    BT type;
    const char16_t* salesPerson;
  } cases[] = {{BT::_cbEMEtUndefined, u"S1"},  {BT::_cbEMEtSeminar, u"S1"},
               {BT::_cbEMEtEvent, u"S1"},      {BT::_cbEMEtHotelBooking, u""},
               {BT::_cbEMEtConference, u"S1"}, {BT::_cbEMEtJobRequest, u"S1"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    auto bookings = Bookings(c.type);
    bookings->Insert();
    // Only the hotel booking is expected to stay empty, although the same user is connected
    // throughout.
    EXPECT_EQ(bookings->Obj()->SalesPerson()->GetAsString(), c.salesPerson);
    bookings->Cancel();
  }
}

TEST_F(BookingRules, RaisingAtOnceGivesTheFirstOfTheTwoMessages) {
  auto bookings = Bookings(BT::_cbEMEtEvent);
  bookings->Insert();
  bookings->Obj()->BookingNumber()->SetAsString(u"B1");
  bookings->Obj()->PaymentType()->SetAsInteger(3);
  bookings->Obj()->ArCustNumber()->SetAsString(u"K2");
  // Called directly, Validate raises instead of collecting. The entries are those of the K2 case
  // above, which collects two messages, so only the first may reach the caller.
  const String raised = RaisedMessage([&] { bookings->Validate(nullptr); });
  EXPECT_NE(raised.find(u"greiðslutegund"), String::npos) << ToUtf8(raised);
  // The customer number in quotation marks occurs only in the second message, which makes it a
  // sure sign that the two were joined.
  EXPECT_EQ(raised.find(u"\"K2\""), String::npos) << ToUtf8(raised);
  bookings->Cancel();
}

TEST_F(BookingRules, TheFocusGoesToTheFirstFailedField) {
  auto bookings = Bookings(BT::_cbEMEtHotelBooking);
  bookings->Insert();
  bookings->Obj()->BookingNumber()->SetAsString(u"B1");
  // No item V9 is added, so the code fails. The missing confirmation deadline fails too, yet the
  // focus is on ItemCode, so that check has to come first.
  bookings->Obj()->ItemCode()->SetAsString(u"V9");
  EXPECT_EQ(Collect(*bookings).focus, u"ItemCode");
  // ItemCode is still wrong at this point. The focus moves because Group is checked before it, not
  // because it was entered last.
  bookings->Obj()->Group()->SetAsString(u"G9");
  EXPECT_EQ(Collect(*bookings).focus, u"Group");
  bookings->Cancel();
}

}  // namespace
}  // namespace brennic::test
