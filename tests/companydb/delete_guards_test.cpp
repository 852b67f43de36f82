// The delete guards over the tables of a small installation: what keeps a customer, a member, a
// project job, a grant payment, an application, a grant, a booking or a sale line from going,
// with the one refusal text each gives, and the meetings an application is open in.
#include <gtest/gtest.h>

#include <functional>

#include "companydb/generated/em_tables.h"
#include "companydb/generated/or_tables.h"
#include "companydb/generated/pj_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "records/definitions/generated/or_records.h"
#include "support/field_values.h"
#include "support/packed_values.h"
#include "support/raised_message.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/pj/job_table.h"
#include "tables/or/grant_table.h"

namespace brennic::test {
namespace {

using test_support::D;

using test_support::S;
using test_support::I;

// Plants rows through raw table inserts and then asks the database object's guard methods, or the
// CanDelete of a typed table, whether a record may go. Add writes one row and returns the number
// that tests use as its record id, and Refusal turns a guard's answer and text into a single
// string where empty means allowed. That lets a test hold its cases as a table of expected strings
// and loop through them. The cases of a loop share the rows planted above it, so an added row can
// change more than one expectation. The tests that go through a table select an index and find the
// row first, because CanDelete and Delete act on the current row.
class DeleteGuards : public PlannedCompanyTest {
 protected:
  DeleteGuards()
      : PlannedCompanyTest({u"ARTRANS",  u"GEACTLNK", u"GEPERIOD", u"ORJLINE",  u"ORPJLINE",
                            u"DOFUNDS",  u"ORJHEAD",  u"ORPJHEAD",
                            u"CURHEADS", u"ARCBAL",   u"ARCUST",   u"PJTRANS",  u"PJJBAL",
                            u"PJTAXCOD", u"INTRANS",  u"INITEMS",  u"GEEMPL",   u"INCPWH",
                            u"PJJLINE",  u"PJPJLINE", u"PJJOB",    u"ORGRPALI", u"ORGRPPAL",
                            u"ORAPHEAD", u"ORGRANT",  u"ORMEETHE", u"ORMEETLI", u"EMBOOK",
                            u"EMRBOOK",  u"EMBSOL",   u"EMPART",   u"USERS",    u"GEDEFREC",
                            u"ORMEMSHP", u"GENUMBER", u"GEGROUPS"}) {}
  TvqDefaultDatabase& db() { return *database; }
  // Returns the new row's record id, which is what the guards on applications and bookings take,
  // as distinct from the application or booking number stored in the row.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void Period(const char16_t* id, uint32_t from, uint32_t to) {
    Add(IDTABLEGEACCOUNTPERIODS, {{u"PeriodId", S(id)}, {u"FromDate", Variant::UInt32(from)},
                                 {u"ToDate", Variant::UInt32(to)}});
  }
  void DuesLine(int32_t tableId, const char16_t* member, uint32_t dateFrom) {
    // Static, so it runs on from test to test within a process and gives each line under head 1 a
    // number of its own. No expectation may depend on the value itself.
    static int32_t sequence = 0;
    Add(tableId, {{u"HeadId", I(1)}, {u"SequenceNumber", I(++sequence)},
                  {u"Supporter", S(member)}, {u"DateFrom", Variant::UInt32(dateFrom)}});
  }
  // The guard's answer and its text, "" for a True with an empty text.
  static String Refusal(const std::function<bool(String&)>& guard) {
    // A marker that the guard has to clear. One that answers True without touching the text fails
    // the check below, and one that answers False without writing a reason returns the marker,
    // which then differs from the expected refusal.
    String text = u"(untouched)";
    const bool allowed = guard(text);
    // Holds in both directions: True goes with an empty text and False with a filled one.
    EXPECT_EQ(allowed, text.empty()) << ToUtf8(text);
    return text;
  }
};

// The same numbers go through the customer guard and the member guard, which read the same rows. A
// dues line therefore holds back the customer M1 as well as the member M1. The customer's text is
// fixed, while the member's text names the number.
TEST_F(DeleteGuards, CustomersAndMembersAreKeptByTransactionsDuesLinesAndActivities) {
  // Stored with trailing blanks and asked for below as plain C1, so the match must not depend on
  // them.
  Add(IDTABLEARTRANSACTIONS, {{u"Customer", S(u"C1  ")}, {u"JournalDate", Variant::UInt32(D(2026, 3, 1))}});
  // M1 has a line among the posted dues lines and M7 one in the other journal, so a guard that
  // looked at just one of the two tables would let one of them go.
  DuesLine(IDTABLEORPOSTEDJOURNALLINE, u"M1", D(2026, 1, 1));
  DuesLine(IDTABLEORJOURNALLINE, u"  M7", D(2026, 1, 1));
  // A1 and A2 differ in the link type alone: type 1 refuses the delete and type 2 does not.
  Add(IDTABLEGEACTIVITYLINK, {{u"ActivityLinkType", I(1)}, {u"LinkNumber", S(u"A1")}});
  Add(IDTABLEGEACTIVITYLINK, {{u"ActivityLinkType", I(2)}, {u"LinkNumber", S(u"A2")}});
  const String transactions = u"Skuldunautur á sér hreyfingar og því má ekki fella hann!";
  const String activities = u"Skuldunautur er skráður með aðgerðir og því má ekki fella hann!";
  struct Case {
    const char16_t* number;
    String customer, member;
  } cases[] = {
      {u"C1", transactions, u"Félagi C1 á sér hreyfingar og því má ekki fella hann!"},
      {u"M1", transactions, u"Félagi M1 á sér hreyfingar og því má ekki fella hann!"},
      {u"A1", activities, u"Félagi A1 er skráður með aðgerðir og því má ekki fella hann!"},
      {u"A2", u"", u""},  // linked to an activity, but not as a customer
      {u"C9", u"", u""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Refusal([&](String& t) { return db().ARCustomer_CanDelete(c.number, t); }), c.customer)
        << ToUtf8(c.number);
    EXPECT_EQ(Refusal([&](String& t) { return db().OrMember_CanDelete(c.number, t); }), c.member)
        << ToUtf8(c.number);
  }
  // Asked with the two leading blanks just as the number is stored. The search needs them, the
  // message drops them.
  EXPECT_EQ(Refusal([&](String& t) { return db().OrMember_CanDelete(u"  M7", t); }),
            u"Félagi M7 á sér hreyfingar og því má ekki fella hann!")
      << "the number is shown without its leading blanks";
}

// The period check looks for the first row from the period's start and compares its date with the
// period's end. C2's first row from 1 January 2026 on is dated 1 February 2027, past 31 December
// 2026, so the answer for 2026 is False. An empty period drops the date limits.
TEST_F(DeleteGuards, InAnAccountingPeriodOnlyTheFirstTransactionFromItsStartCounts) {
  Period(u"2025", D(2025, 1, 1), D(2025, 12, 31));
  Period(u"2026", D(2026, 1, 1), D(2026, 12, 31));
  Period(u"2027", D(2027, 1, 1), D(2027, 12, 31));
  Add(IDTABLEARTRANSACTIONS, {{u"Customer", S(u"C1")}, {u"JournalDate", Variant::UInt32(D(2026, 5, 1))}});
  Add(IDTABLEARTRANSACTIONS, {{u"Customer", S(u"C2")}, {u"JournalDate", Variant::UInt32(D(2027, 2, 1))}});
  // Dated on the very first day of the 2026 period, so the case M1 in 2026 also shows that the
  // start date itself belongs to the period.
  DuesLine(IDTABLEORJOURNALLINE, u"M1", D(2026, 1, 1));
  struct Case {
    const char16_t *number, *period;
    bool expected;
  } cases[] = {
      {u"C1", u"2026", true},
      {u"C1", u"2025", false},  // the first row from 2025 on lies after its end
      {u"C1", u"", true},
      {u"C2", u"2026", false},
      {u"M1", u"2026", true},   // dues lines count as transactions
      {u"M1", u"2030", false},  // a period that does not exist answers False at once
  };
  for (const Case& c : cases) {
    EXPECT_EQ(db().ARCustomer_HasTransactions(c.number, c.period), c.expected)
        << ToUtf8(c.number) << " " << ToUtf8(c.period);
  }
}

// Three members cover the three outcomes: the unposted line is later for M1, the dates are equal
// for M2, and the posted line is later for M3. The line type tells which table the answer came
// from, 0 for the journal and 1 for the posted lines.
TEST_F(DeleteGuards, TheLatestDuesLineIsThePostedOneOnlyWhenItStartsLater) {
  DuesLine(IDTABLEORJOURNALLINE, u"M1", D(2026, 2, 1));
  DuesLine(IDTABLEORPOSTEDJOURNALLINE, u"M1", D(2026, 1, 1));
  // Equal dates in both tables: the journal line wins, so the expected line type is 0.
  DuesLine(IDTABLEORJOURNALLINE, u"M2", D(2026, 2, 1));
  DuesLine(IDTABLEORPOSTEDJOURNALLINE, u"M2", D(2026, 2, 1));
  DuesLine(IDTABLEORJOURNALLINE, u"M3", D(2026, 1, 1));
  // The later of M3's posted lines is inserted first. Taking the last inserted row would give 1
  // February instead of 1 March.
  DuesLine(IDTABLEORPOSTEDJOURNALLINE, u"M3", D(2026, 3, 1));
  DuesLine(IDTABLEORPOSTEDJOURNALLINE, u"M3", D(2026, 2, 1));
  struct Case {
    const char16_t* member;
    uint32_t dateFrom;
    int32_t lineType;
  } cases[] = {{u"M1", D(2026, 2, 1), 0}, {u"M2", D(2026, 2, 1), 0}, {u"M3", D(2026, 3, 1), 1}};
  for (const Case& c : cases) {
    ORJournalLineObject* line = db().ORLastJournalLine(c.member);
    ASSERT_NE(line, nullptr) << ToUtf8(c.member);
    // The field hands back a signed integer while the packed dates are unsigned, so the cast keeps
    // the comparison between values of one type.
    EXPECT_EQ(static_cast<uint32_t>(line->DateFrom()->GetAsInteger()), c.dateFrom)
        << ToUtf8(c.member);
    EXPECT_EQ(line->LineType()->GetAsInteger(), c.lineType) << ToUtf8(c.member);
  }
  // A member without dues lines gives a null pointer and no error, so callers must test the result
  // before reading it.
  EXPECT_EQ(db().ORLastJournalLine(u"M9"), nullptr);
}

TEST_F(DeleteGuards, AProjectJobWithTransactionsIsRefusedThroughItsTable) {
  Add(IDTABLEPJTRANSACTIONS, {{u"JobNumber", S(u"J1")}});
  // The typed table is needed here, since the test calls CanDelete on the table and not the guard
  // on the database object.
  auto jobs = db().Factory<TTablePJJob>();
  for (const char16_t* number : {u"J1", u"J2"}) InsertRowInto(*jobs, {{u"Number", S(number)}});
  // Index 1 finds a job by its number, and Findkey makes that job the current row which CanDelete
  // then judges.
  jobs->SetIndexNumber(1);
  String text;
  ASSERT_TRUE(jobs->Findkey({S(u"J1")}));
  EXPECT_FALSE(jobs->CanDelete(text));
  EXPECT_EQ(text, u"Verk J1 á sér hreyfingar og því má ekki fella það!");
  ASSERT_TRUE(jobs->Findkey({S(u"J2")}));
  // The text still holds the refusal of J1 at this point, so the empty text expected next proves
  // that an allowed delete clears it.
  EXPECT_TRUE(jobs->CanDelete(text));
  EXPECT_EQ(text, u"");
  jobs->Delete();
  EXPECT_FALSE(jobs->Findkey({S(u"J2")}));
}

TEST_F(DeleteGuards, GrantPaymentsApplicationLinesApplicationsAndGrants) {
  // Payment 7 has its unpaid line first and its paid line second, so the guard must look past the
  // first line before it allows anything.
  Add(IDTABLEORGRANTPAYMENTLINE, {{u"HeadId", I(7)}, {u"SequenceNumber", I(1)},
                                  {u"RecordPaid", Variant::Boolean(false)}});
  Add(IDTABLEORGRANTPAYMENTLINE, {{u"HeadId", I(7)}, {u"SequenceNumber", I(2)},
                                  {u"RecordPaid", Variant::Boolean(true)},
                                  {u"ApplicationLineId", I(31)}});
  // RecordPaid is left unset here, and payment 8 may go: a line that says nothing about being paid
  // does not hold the payment back.
  Add(IDTABLEORGRANTPAYMENTLINE, {{u"HeadId", I(8)}, {u"SequenceNumber", I(1)}});
  Add(IDTABLEORGRANTPOSTEDPAYMENTLINE, {{u"HeadId", I(9)}, {u"SequenceNumber", I(1)},
                                        {u"ApplicationLineId", I(32)}});
  Add(IDTABLEORGRANT, {{u"FundCode", S(u"F")}, {u"Grant", S(u"OPEN")}, {u"Description", S(u"Opinn")}});
  Add(IDTABLEORGRANT, {{u"FundCode", S(u"F")}, {u"Grant", S(u"LOCK")}, {u"Description", S(u"Læstur")},
                       {u"DeleteApplicationNotAllowed", Variant::Boolean(true)}});
  // Returns the record id, which the application guard is called with. The application number is
  // only stored in the row.
  auto head = [&](int32_t number, const char16_t* grant, int32_t status) {
    return Add(IDTABLEORAPPLICATIONHEAD, {{u"ApplicationNumber", I(number)}, {u"FundCode", S(u"F")},
                                          {u"Grant", S(grant)}, {u"Status", I(status)}});
  };
  // The four applications combine two statuses with two grants. Status 6 is the finished one, and
  // LOCK is the grant whose row forbids deleting its applications.
  const int32_t openNew = head(1, u"OPEN", 1), openDone = head(2, u"OPEN", 6);
  const int32_t lockedNew = head(3, u"LOCK", 1), lockedDone = head(4, u"LOCK", 6);
  // No grant NONE is ever added. The guard has to cope with an application whose grant row cannot
  // be found, and allows the delete.
  const int32_t otherGrant = head(5, u"NONE", 1);
  const String finished = u"Umsókn er lokið. Ekki er hægt að eyða þessari umsókn.";
  // The code and the description both come from the grant's row, LOCK and Læstur, so this text
  // needs the grant to be looked up.
  const String locked = u"Ekki er leyfilegt að fella umsókn með styrktegundinni LOCK - Læstur";
  const String paid = u"Ekki er hægt að eyða umsóknarlínu þar sem búið er að búa til greiðslu fyrir hana.";
  // The guards capture the locals above by reference, so they may only run inside this test. The
  // case named "both" fixes the order of the checks: a finished application under a locked grant
  // gets the grant's text, not the one about its status. Records that do not exist, such as
  // application 999, are allowed to go. A grant is matched by fund and code together, so LOCK
  // under fund G has no applications although LOCK under fund F has two.
  struct Case {
    const char* what;
    std::function<bool(String&)> guard;
    String refusal;
  } cases[] = {
      {"a payment with a paid line", [&](String& t) { return db().OrGrantPaymentHead_CanDelete(7, t); },
       u"Greiðslu má ekki fella því til eru greiddar línur."},
      {"a payment without", [&](String& t) { return db().OrGrantPaymentHead_CanDelete(8, t); }, u""},
      {"a line with an open payment", [&](String& t) { return db().ORApplicationLine_CanDelete(31, t); }, paid},
      {"a line with a posted payment", [&](String& t) { return db().ORApplicationLine_CanDelete(32, t); }, paid},
      {"a line without payment", [&](String& t) { return db().ORApplicationLine_CanDelete(33, t); }, u""},
      {"a new application", [&](String& t) { return db().ORApplicationHead_CanDelete(openNew, t); }, u""},
      {"a finished application", [&](String& t) { return db().ORApplicationHead_CanDelete(openDone, t); }, finished},
      {"a grant that forbids it", [&](String& t) { return db().ORApplicationHead_CanDelete(lockedNew, t); }, locked},
      {"both", [&](String& t) { return db().ORApplicationHead_CanDelete(lockedDone, t); }, locked},
      {"a grant that is gone", [&](String& t) { return db().ORApplicationHead_CanDelete(otherGrant, t); }, u""},
      {"an application that is gone", [&](String& t) { return db().ORApplicationHead_CanDelete(999, t); }, u""},
      {"a grant with applications", [&](String& t) { return db().ORGrant_CanDelete(u"F", u"LOCK", t); },
       u"Ekki er leyfilegt að fella styrk LOCK - Læstur þar sem hann er tengist umsóknum"},
      {"a grant without", [&](String& t) { return db().ORGrant_CanDelete(u"G", u"LOCK", t); }, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.guard), c.refusal) << c.what;
}

TEST_F(DeleteGuards, AGrantIsDeletedThroughItsTableOnlyWithoutApplications) {
  auto grants = db().Factory<TTableORGrant>();
  for (const char16_t* grant : {u"USED", u"FREE"}) {
    InsertRowInto(*grants, {{u"FundCode", S(u"F")}, {u"Grant", S(grant)}, {u"Description", S(u"D")}});
  }
  // The application refers to its grant by fund and code and not by record id, which is why the
  // row can be planted without knowing what the insert of USED returned.
  Add(IDTABLEORAPPLICATIONHEAD, {{u"ApplicationNumber", I(1)}, {u"FundCode", S(u"F")},
                                 {u"Grant", S(u"USED")}});
  // Index 1 takes the fund first and the grant code second, in the order the keys are given below.
  grants->SetIndexNumber(1);
  String text;
  ASSERT_TRUE(grants->Findkey({S(u"F"), S(u"USED")}));
  EXPECT_FALSE(grants->CanDelete(text));
  EXPECT_EQ(text, u"Ekki er leyfilegt að fella styrk USED - D þar sem hann er tengist umsóknum");
  ASSERT_TRUE(grants->Findkey({S(u"F"), S(u"FREE")}));
  EXPECT_TRUE(grants->CanDelete(text));
  grants->Delete();
  EXPECT_FALSE(grants->Findkey({S(u"F"), S(u"FREE")}));
}

// The name comes from the grant table's current row without a search when the row is that
// grant: a change made through another object is seen only after a search.
TEST_F(DeleteGuards, AGrantsNameIsReadFromTheCurrentRowWhenItIsOnThatGrant) {
  Add(IDTABLEORGRANT, {{u"FundCode", S(u"F")}, {u"Grant", S(u"G1")}, {u"Description", S(u"Fyrri")}});
  Add(IDTABLEORGRANT, {{u"FundCode", S(u"F")}, {u"Grant", S(u"G2")}, {u"Description", S(u"Annar")}});
  // Leaves the database object's grant table on G1 with its first description read in. The steps
  // that follow depend on this position, so no other grant may be looked up before the first name
  // is checked.
  ASSERT_TRUE(db().ORGrantExists(u"F", u"G1", false));
  // A separate table object with its own current row. Its post changes the stored description but
  // not the row the database object already holds.
  auto other = db().Factory(IDTABLEORGRANT, u"COMPANY");
  other->SetIndexNumber(1);
  ASSERT_TRUE(other->Findkey({S(u"F"), S(u"G1")}));
  other->Edit();
  other->vqFieldByName(u"Description")->SetAsString(u"Síðari");
  other->Post();
  EXPECT_EQ(db().OrGrantName(u"f", u"g1"), u"Fyrri") << "the current row, by Icelandic comparison";
  // Asking for G2 forces a search and moves the current row away from G1. Without this step the
  // next line would still answer Fyrri.
  EXPECT_EQ(db().OrGrantName(u"F", u"G2"), u"Annar");
  EXPECT_EQ(db().OrGrantName(u"F", u"G1"), u"Síðari");
  // A grant that does not exist gives an empty name here, whereas ORGrantExists raises an error
  // for it when its last argument is true.
  EXPECT_EQ(db().OrGrantName(u"F", u"G9"), u"");
  EXPECT_EQ(RaisedMessage([&] { db().ORGrantExists(u"F", u"G9", true); }),
            u"Sjóður/Styrkur \"F/G9\" er ekki til.");
}

TEST_F(DeleteGuards, AnApplicationIsOpenInTheMeetingsThatAreNeitherObsoleteNorExcepted) {
  auto meeting = [&](int32_t number, bool obsolete) {
    return Add(IDTABLEORMEETINGHEAD,
               {{u"MeetingNumber", I(number)}, {u"Obsolete", Variant::Boolean(obsolete)}});
  };
  // These are record ids, not meeting numbers. Meeting lines and the excepted meeting use the
  // record id, while the answer lists the meeting numbers.
  const int32_t m12 = meeting(12, false), m13 = meeting(13, true), m15 = meeting(15, false);
  const int32_t m16 = meeting(16, false);
  int32_t sequence = 0;
  auto line = [&](int32_t headId, int32_t application) {
    Add(IDTABLEORMEETINGLINE,
        {{u"HeadId", I(headId)}, {u"SequenceNumber", I(++sequence)}, {u"ApplicationNumber", I(application)}});
  };
  // Both applications are on the obsolete meeting 13, which must never show up in an answer.
  for (int32_t head : {m12, m13, m15}) line(head, 100);
  for (int32_t head : {m12, m13, m16}) line(head, 200);
  // Application 200 is on meetings 12, 13 and 16: 13 drops out as obsolete and 16 as excepted,
  // which leaves "12". An excepted id of 0 matches no meeting, so application 100 gives "12,15",
  // joined by a comma without a blank.
  struct Case {
    int32_t application, except;
    const char16_t* expected;
  } cases[] = {{100, 0, u"12,15"}, {200, m16, u"12"}, {100, m12, u"15"}, {300, 0, u""}};
  for (const Case& c : cases) {
    EXPECT_EQ(db().ORApplicationIsOpenInMeeting(c.application, c.except), c.expected)
        << c.application;
  }
}

TEST_F(DeleteGuards, BookingsAreKeptByGuestsInvoicedSaleLinesAndASeminarsParticipants) {
  auto booking = [&](const char16_t* number, int32_t type) {
    return Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(number)}, {u"BookingType", I(type)}});
  };
  // Type 3 is a hotel booking, 2 an event and 1 a seminar. The type decides which checks apply, so
  // the same participants or rooms can matter for one booking and not for another.
  const int32_t hotelIdle = booking(u"H0", 3), hotelLeft = booking(u"H2", 3);
  const int32_t hotelStay = booking(u"H1", 3), event = booking(u"E1", 2);
  const int32_t seminar = booking(u"S1", 1), invoiced = booking(u"S2", 1);
  auto room = [&](const char16_t* booking, const char16_t* room, int32_t useStatus) {
    Add(IDTABLEEMRESOURCEBOOKING,
        {{u"BookingNumber", S(booking)}, {u"ResourceCode", S(room)}, {u"UseStatus", I(useStatus)}});
  };
  room(u"H0", u"101", 0);
  room(u"H0", u"102", 0);
  // Room 201 has been left and 202 is occupied. The refusal is the one for guests who have left,
  // so the first used room settles the text and the later one is not reported.
  room(u"H2", u"201", 2);
  room(u"H2", u"202", 1);
  // Room 301 was never used and is passed over, so the text has to name room 302.
  room(u"H1", u"301", 0);
  room(u"H1", u"302", 1);
  // The seminar and the event get a participant each, yet only the seminar is refused.
  for (int32_t b : {seminar, event}) Add(IDTABLEEMPARTICIPANTS, {{u"EventBookingRecordId", I(b)}});
  // A sale line with invoice status 0 does not hold a booking back, so the seminar's refusal comes
  // from its participants alone.
  Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(seminar)}, {u"InvoiceStatus", I(0)}});
  // The line not yet invoiced comes first, so the guard must go on to the second line to find the
  // invoiced one.
  Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(invoiced)}, {u"InvoiceStatus", I(0)}});
  Add(IDTABLEEMBOOKINGSALELINES, {{u"BookingRecordId", I(invoiced)}, {u"InvoiceStatus", I(1)}});
  // The hotel guard answers True for a booking of another type, here the seminar, and both guards
  // answer True for a record id that does not exist.
  struct Case {
    const char* what;
    std::function<bool(String&)> guard;
    String refusal;
  } cases[] = {
      {"rooms never used", [&](String& t) { return db().EMBooking_CanDeleteHotelBooking(hotelIdle, t); }, u""},
      {"guests left before others arrived",
       [&](String& t) { return db().EMBooking_CanDeleteHotelBooking(hotelLeft, t); },
       u"Búið er að innskrá og útskrá gesti á bókuninni"},
      {"guests staying", [&](String& t) { return db().EMBooking_CanDeleteHotelBooking(hotelStay, t); },
       u"Bókun H1 hefur innskráða gesti á herbergi 302"},
      {"not a hotel booking", [&](String& t) { return db().EMBooking_CanDeleteHotelBooking(seminar, t); }, u""},
      {"a hotel booking that is gone", [&](String& t) { return db().EMBooking_CanDeleteHotelBooking(999, t); }, u""},
      {"a seminar with participants", [&](String& t) { return db().EMBooking_CanDelete(seminar, t); },
       u"Námskeiðið inniheldur nemendur"},
      {"an event with participants", [&](String& t) { return db().EMBooking_CanDelete(event, t); }, u""},
      {"an invoiced sale line", [&](String& t) { return db().EMBooking_CanDelete(invoiced, t); },
       u"Búið er að stofna reikninga á bókun S2."},
      {"a booking that is gone", [&](String& t) { return db().EMBooking_CanDelete(999, t); }, u""},
  };
  for (const Case& c : cases) EXPECT_EQ(Refusal(c.guard), c.refusal) << c.what;
}

TEST_F(DeleteGuards, ASaleLineOnAnInvoiceIsRefusedThroughItsTable) {
  auto lines = db().Factory<TTableEMBookingSaleLines>();
  // Invoice status 2 refuses the line here, and status 1 refuses a whole booking in the test
  // above. The tests allow a delete at status 0.
  const int32_t onInvoice =
      InsertRowInto(*lines, {{u"BookingRecordId", I(1)}, {u"InvoiceStatus", I(2)}});
  const int32_t free = InsertRowInto(*lines, {{u"BookingRecordId", I(1)}, {u"InvoiceStatus", I(0)}});
  EXPECT_EQ(Refusal([&](String& t) { return db().EMBookingSaleLines_CanDelete(999, t); }), u"");
  // Index 0 finds a line by its record id, the number InsertRowInto returned.
  lines->SetIndexNumber(0);
  String text;
  ASSERT_TRUE(lines->Findkey({I(onInvoice)}));
  EXPECT_FALSE(lines->CanDelete(text));
  EXPECT_EQ(text, u"Ekki er leyfilegt að fella færslu sem komin er á reikning.");
  ASSERT_TRUE(lines->Findkey({I(free)}));
  EXPECT_TRUE(lines->CanDelete(text));
  lines->Delete();
  EXPECT_FALSE(lines->Findkey({I(free)}));
}

}  // namespace
}  // namespace brennic::test
