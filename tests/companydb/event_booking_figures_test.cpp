// The calculated figures of an event booking, as a booking table reads them: each only while its
// field is active, the balance from the totals and deposits whether or not their own fields are.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/booking_total_stand_ins.h"
#include "companydb/event_booking_fixture.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "records/definitions/generated/em_records.h"
#include "tables/ar/customer_table.h"
#include "tables/em/course_tables.h"
#include "tables/em/generated/least_tables.h"
#include "tables/em/waiting_list_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using BT = TComboBox_EMBookingTypes;
using test_support::I;
using test_support::S;

// Written to both the COMM group and E1's resource booking, so the two rows agree on group id and
// owner.
constexpr int32_t kOwner = 7;

// Counts the positionings of a table class's objects: a service that looks a row up positions.
template <class T>
class CountedTable : public T {
 public:
  // Each instantiation has its own counter, shared by all objects of that class. The test never
  // holds the table a look-up positions, so a count kept in the object would be out of its reach.
  // It is not cleared between tests; whoever reads it sets it to 0 first.
  static inline int positionings = 0;
  // Counts, then hands over to the real class, so a look-up through the counted table finds the
  // same row as before.
  void SetIndexNumber(int32_t value) override {
    ++positionings;
    T::SetIndexNumber(value);
  }
};
// A booking table that counts how often its figures are computed. It is registered under the
// booking table's class name, so the tables that the database itself creates can be observed.
class BookingWithCountedFigures : public TTableEMBooking {
 public:
  // Static for the same reason as the positionings: the database owns the objects. The test resets
  // it before counting.
  static inline int calculations = 0;

 protected:
  void DoOnCalcFields() override {
    ++calculations;
    TTableEMBooking::DoOnCalcFields();
  }
};

// Event E1 in EUR of customer K1 (commission 10 %) with due dates 1 and 3, 3 resources reserved
// and 2 allocated: resource bookings of 2 000 (commission base 2 000, 20 in currency), one sale
// line of 300 on no invoice and a deposit of 400 (4 in currency). Booking H1 in USD, booking G1
// in GBP whose bank account is gone, and a booking without a number whose control row counts 5.
// EUR is the second foreign currency, on bank account 0515-01-001234.
class BookingFigures : public EventBookingTest {
 public:
  // The order of the rows matters: E1's record id is needed by its sale line, the bank account's
  // by the control numbers, and the bookings' order decides their record ids.
  BookingFigures() {
    RegisterTotalStandIns();
    InsertRow<TTableARCustomer>(*database, {{u"Number", S(u"K1")},
                                            {u"Name", S(u"Anna")},
                                            {u"Address1", S(u"Gata 1")},
                                            {u"CountryCode", S(u"IS")},
                                            {u"CommissionPercent", Variant::Double(10)}});
    // From 20 January 06:00 to 22 January 12:00 gives the 2.25 days of DayCount. DueDate2 is left
    // out, so a count of two shows that the gap between dates 1 and 3 is passed over.
    e1 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"E1")},
                                {u"Name", S(u"Árshátíð")},
                                {u"ArCustNumber", Variant::Str(CustomerNumberAsKept(u"K1"))},
                                {u"CurrencyCode", S(u"EUR")},
                                {u"DueDate1", Variant::Date(EncodeDate(2026, 2, 1))},
                                {u"DueDate3", Variant::Date(EncodeDate(2026, 4, 1))},
                                {u"ReservedResources", I(3)},
                                {u"AllocatedResources", I(2)},
                                {u"DateFrom", Variant::Date(EncodeDate(2026, 1, 20) + 0.25)},
                                {u"DateTo", Variant::Date(EncodeDate(2026, 1, 22) + 0.5)}});
    // The second booking written, hence record id 2, which the test of the company's own booking
    // tables relies on. Its reserved and allocated counts are equal, so Unallocated must be false.
    Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"H1")},
                           {u"CurrencyCode", S(u"USD")},
                           {u"ReservedResources", I(2)},
                           {u"AllocatedResources", I(2)}});
    Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"G1")}, {u"CurrencyCode", S(u"GBP")}});
    // The control row with 5 makes the case meaningful: a Count of 0 then comes from the empty
    // number and not from a missing row.
    const int32_t unnumbered = Add(IDTABLEEMBOOKING, {{u"Name", S(u"Án númers")}});
    Add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(unnumbered)}, {u"Count", I(5)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"COMM")},
                                 {u"OwnerRecordId", I(kOwner)},
                                 {u"AllowCommission", Variant::Boolean(true)}});
    Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"E1")},
                                   {u"GroupId", S(u"COMM")},
                                   {u"ResourceOwnerRecId", I(kOwner)},
                                   {u"NumberOfResourcesReserved", I(2)}});
    // 3 pieces at 100 make the 300 that a table of another type than the event one reports as
    // TotalAmount.
    Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(e1)},
                                    {u"InvoiceStatus", I(0)},
                                    {u"Quantity", Variant::Double(3)},
                                    {u"ItemPriceWithTax", Variant::Double(100)}});
    // Deposits are stored as negative amounts and the figure turns the sign: -400 here is read as
    // a DepositAmount of 400.
    Add(IDTABLEARTRANSACTIONS, {{u"Reference", S(u"E1")},
                                {u"ARRecordType", I(0)},
                                {u"Amount", Variant::Double(-400)},
                                {u"CurAmount", Variant::Double(-4)},
                                {u"JournalDate", Variant::Date(EncodeDate(2026, 1, 10))}});
    // The parts are kept without leading zeros, so the text figure has to pad them: 515 to 0515, 1
    // to 01 and 1234 to 001234.
    const int32_t account = Add(IDTABLEGLBANKACCOUNTS, {{u"BankCode", S(u"515")},
                                                        {u"BankAccGroup", S(u"1")},
                                                        {u"BankAccount", S(u"1234")},
                                                        {u"BankAccountName", S(u"Sjóður")},
                                                        {u"IBANNumber", S(u"IS00")},
                                                        {u"SWIFTCode", S(u"BANKISRE")}});
    // DKK takes the first place, so finding EUR means looking past it. USD is entered nowhere,
    // which leaves H1 without an account.
    database->SetGeCtrlString(25652, u"DKK");
    database->SetGeCtrlString(25653, u"EUR");
    database->SetGeCtrlNumber(25889, account);
    database->SetGeCtrlString(25654, u"GBP");
    // A record id that no bank account has, since the fixture adds just one: GBP is a known
    // currency whose account cannot be found.
    database->SetGeCtrlNumber(25890, account + 100);
  }
  // Class registrations outlive the fixture object. This also takes back the counting classes that
  // single tests register on top.
  ~BookingFigures() override { RegisterTableClasses(); }  // drops the stand-ins

  // The rows are written without the booking's class: the number as its field keeps it.
  String CustomerNumberAsKept(const char16_t* number) {
    // The number is assigned to a row under insertion and read back from the field, which gives it
    // in whatever form the field keeps it.
    auto bookings = Bookings();
    bookings->Insert();
    bookings->SkipDoFieldChange = true;
    bookings->Obj()->ArCustNumber()->SetAsString(number);
    const String kept = bookings->Obj()->ArCustNumber()->GetAsString();
    // Nothing is posted, so the helper leaves no row behind and the record ids of the bookings
    // added afterwards are not shifted.
    bookings->Cancel();
    return kept;
  }

  // The figure of the booking read through a table of the type with only the named fields
  // active (all of them when none is named).
  double Figure(BT type, const char16_t* number, const char16_t* figure,
                std::vector<const char16_t*> active = {}) {
    // The fields are switched before the booking is looked up, because the figures are computed as
    // the table is positioned; switching them later would leave the values of the earlier setting.
    auto bookings = Bookings(type);
    // An empty list switches every calculated field on, any other list first switches all of them
    // off. A caller who wants nearly nothing active must therefore still name one field.
    for (int i = 0; i < TTableEMBooking::kCalcFieldCount; ++i) {
      bookings->Figure(static_cast<TTableEMBooking::CalcField>(i))->SetActive(active.empty());
    }
    for (const char16_t* name : active) bookings->vqFieldByName(name, true)->SetActive(true);
    // EXPECT and not ASSERT, since a fatal assertion can only stand in a function that returns
    // void. A missing booking is reported and the read goes on.
    EXPECT_TRUE(Find(*bookings, number)) << ToUtf8(number);
    TvqField* field = bookings->vqFieldByName(figure, true);
    // A boolean figure becomes 1 or 0, so Unallocated can be compared in the same list as the
    // amounts.
    return field->IsBoolean() ? field->GetAsBoolean() : field->GetAsFloat();
  }
  // Unlike Figure, this switches on the one field asked for and leaves the other fields as the
  // table opens them.
  String Text(BT type, const char16_t* number, const char16_t* figure) {
    auto bookings = Bookings(type);
    bookings->vqFieldByName(figure, true)->SetActive(true);
    EXPECT_TRUE(Find(*bookings, number)) << ToUtf8(number);
    return bookings->vqFieldByName(figure, true)->GetAsString();
  }
  int32_t e1 = 0;
};

TEST_F(BookingFigures, FiguresOfTheBooking) {
  const BT event = BT::_cbEMEtEvent, other = BT::_cbEMEtUndefined;
  const struct Case {
    const char* what;
    std::function<double(BookingFigures&)> figure;
    double expected;
  } cases[] = {
      {"a booking without a number has no count",
       [](BookingFigures& t) { return t.Figure(BT::_cbEMEtUndefined, u"", u"Count"); }, 0},
      {"the event table's total comes from the resource bookings",
       [=](BookingFigures& t) { return t.Figure(event, u"E1", u"TotalAmount"); }, 2000},
      {"... in currency too",
       [=](BookingFigures& t) { return t.Figure(event, u"E1", u"TotalCurAmount"); }, 20},
      {"commission is the customer's share of the base",
       [=](BookingFigures& t) { return t.Figure(event, u"E1", u"TotalCommissionAmount"); }, 200},
      {"due dates 1 and 3 make two",
       [=](BookingFigures& t) { return t.Figure(event, u"E1", u"DueDateCount"); }, 2},
      {"each instalment half the total",
       [=](BookingFigures& t) { return t.Figure(event, u"E1", u"DueDateSplitAmount"); }, 1000},
      {"another table's total is the sale lines'",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"TotalAmount"); }, 300},
      {"... with no total in currency",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"TotalCurAmount"); }, 0},
      {"... no commission",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"TotalCommissionAmount"); }, 0},
      {"... no due dates",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"DueDateCount"); }, 0},
      {"... and minus the deposits in currency as balance",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"BalanceCurAmount"); }, -4},
      {"deposits", [=](BookingFigures& t) { return t.Figure(other, u"E1", u"DepositAmount"); },
       400},
      {"balance alone: total less deposits",
       [=](BookingFigures& t) {
         // Only the balance is active, yet it must come from the total and the deposits: 300 - 400
         // = -100.
         return t.Figure(other, u"E1", u"BalanceAmount", {u"BalanceAmount"});
       },
       -100},
      {"... while the total stays empty",
       [=](BookingFigures& t) {
         // The balance needed the 300, but the inactive total field must not show it.
         return t.Figure(other, u"E1", u"TotalAmount", {u"BalanceAmount"});
       },
       0},
      {"... and so do the deposits",
       [=](BookingFigures& t) {
         return t.Figure(other, u"E1", u"DepositAmount", {u"BalanceAmount"});
       },
       0},
      {"days with fractions",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"DayCount"); }, 2.25},
      {"3 reserved and 2 allocated are unallocated",
       [=](BookingFigures& t) { return t.Figure(other, u"E1", u"Unallocated", {u"Count"}); }, 1},
      {"equal counts are not",
       [=](BookingFigures& t) { return t.Figure(other, u"H1", u"Unallocated", {u"Count"}); }, 0},
  };
  // Each case opens a booking table of its own, so the fields one case switches off do not affect
  // the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_DOUBLE_EQ(c.figure(*this), c.expected);
  }
  // The empty texts cover three separate ways to have none: no booking number, a currency without
  // a control string (USD) and a control number pointing at a missing account (GBP).
  const struct TextCase {
    const char* what;
    const char16_t* number;
    const char16_t* figure;
    String expected;
  } texts[] = {
      {"a booking without a number has no change-log text", u"", u"ChangeLogDescription", u""},
      {"the change-log text", u"E1", u"ChangeLogDescription", u"E1;Árshátíð"},
      {"bank code, ledger group and account padded", u"E1", u"DepositBankAccountText",
       u"0515-01-001234"},
      {"the account's name", u"E1", u"DepositBankAccountName", u"Sjóður"},
      {"a currency of no control string has no account", u"H1", u"DepositBankAccountText", u""},
      {"nor one whose account is gone", u"G1", u"DepositBankAccountSWIFTCode", u""},
      {"the customer's name", u"E1", u"CustomerName", u"Anna"},
      {"the customer's address", u"E1", u"CustomerAddress", u"Gata 1"},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text(other, c.number, c.figure), c.expected);
  }
}

// Checks for three figures that switching the field off also saves the look-up behind it, by
// counting how often the looked-up table is positioned.
TEST_F(BookingFigures, AFigureWhoseFieldIsOffAsksNoService) {
  Add(IDTABLEEMCOURSES, {{u"Courses", S(u"NAM")}, {u"Description", S(u"Námskeið")}});
  // S1 names a course so that CourseName has something to look up. It has no control or
  // waiting-list row; the attempt to find one is counted all the same.
  Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"S1")}, {u"Courses", S(u"NAM")}});
  // The counting classes take the place of the real ones by name, so the look-ups behind the
  // figures create counted tables without knowing it.
  RegisterStandInClass<CountedTable<TTableEMBookingControl>>(u"_TTableEMBookingControl",
                                                             IDTABLEEMBOOKINGCONTROL);
  RegisterStandInClass<CountedTable<TTableEMWaitingList>>(u"_TTableEMWaitingList",
                                                          IDTABLEEMWAITINGLIST);
  RegisterStandInClass<CountedTable<TTableEMCourses>>(u"_TTableEMCourses", IDTABLEEMCOURSES);
  const struct Case {
    const char16_t* figure;
    int* positionings;
  } cases[] = {
      {u"Count", &CountedTable<TTableEMBookingControl>::positionings},
      {u"BookingHasWaitingList", &CountedTable<TTableEMWaitingList>::positionings},
      {u"CourseName", &CountedTable<TTableEMCourses>::positionings},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.figure));
    *c.positionings = 0;
    // DayCount is active in both runs because an empty list would switch on every figure, the one
    // under test included.
    Figure(BT::_cbEMEtUndefined, u"S1", u"DayCount", {u"DayCount"});
    EXPECT_EQ(*c.positionings, 0) << "off";
    // The second run differs by the one field. A count above 0 here shows that the counter really
    // sees the look-up, without which the 0 before would prove nothing.
    Figure(BT::_cbEMEtUndefined, u"S1", u"DayCount", {u"DayCount", c.figure});
    EXPECT_GT(*c.positionings, 0) << "on";
  }
}

// The figure services position the company database's own booking tables: figures there would
// run again inside them.
TEST_F(BookingFigures, TheCompanysBookingTablesComputeNoFigure) {
  // Registered before the two services are called, so that a booking table created for them is of
  // the counting class.
  RegisterStandInClass<BookingWithCountedFigures>(u"_TTableEMBooking", IDTABLEEMBOOKING);
  BookingWithCountedFigures::calculations = 0;
  EXPECT_TRUE(database->EMBookingExists(u"E1", false));
  // H1 is the second booking the fixture writes, after E1.
  EXPECT_EQ(database->GetEMBookingID(u"H1"), 2);
  EXPECT_EQ(BookingWithCountedFigures::calculations, 0);
}

}  // namespace
}  // namespace brennic::test
