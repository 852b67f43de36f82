// Course bookings: enrolment and removal, the control row's participant count, the counts, the
// waiting list against the maximum, the course's sale lines, a participant's price and the
// settlement of the invoice, the course sample, names, course semesters, and deleting what hangs
// on a booking in another company.
#include <gtest/gtest.h>

#include <algorithm>
#include <bitset>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/sample_collection.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "support/class_justified.h"
#include "support/field_values.h"
#include "support/raised_message.h"
#include "tables/ge/action_logg_table.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The number is set for this type with SetGeCtrlNumber in the sample test, and the value set
// there, 5, comes back as the NumberType of the sample's items.
constexpr int32_t kCourseParticipantType = 24932;

// Course booking C1 (course NAM, item KURS at 32 000, 40 000 with 25 % tax, maximum 10), the
// finished course C2, the event booking EV of the same course, and the booking NOCOURSE of a
// course that is missing.
class CourseParticipants : public PlannedCompanyTest {
 protected:
  // The rows below are added in an order the tests depend on: the tax code before the item that
  // names it, the item before the course, and then the bookings. A price is reached from a booking
  // through its course NAM to item KURS, so changing one of these rows moves the expected amounts
  // in several tests.
  CourseParticipants()
      : PlannedCompanyTest({u"EMBOOK", u"EMBCTRL", u"EMPART", u"EMCOURSE", u"EMCOUSEM",
                            u"INITEMS", u"INBARCOD", u"GETAX", u"GETAXOLD", u"EMBSOL", u"SOPHEAD",
                            u"ARTRANS", u"EMPRICE", u"EMPRICES", u"GEACTLOG", u"CRPROSP", u"CURHEADS",
                            u"CURLINES", u"GECURHE", u"GECURLI", u"GESPERSN", u"SOHMISC", u"GETASKS",
                            u"USERS",
                            // a prospect's post looks for a customer and mirrors the prospect
                            u"ARCUST", u"GEPERSON", u"GEPERLNK",
                            // a participant's number is looked up, and a missing customer made,
                            // from the national register
                            u"NATION"}) {
    InstallVocabulary();
    Add(IDTABLEGETAXCODES, {{u"Number", S(u"S25")}, {u"Percent", Variant::Double(25)}});
    // The two prices agree with the 25 % of S25: 32 000 × 1.25 = 40 000. The discount tests count
    // on that ratio when they go from the price with tax to the one without.
    Add(IDTABLEINITEMS, {{u"ItemCode", S(u"KURS")}, {u"SalesTaxCode", S(u"S25")},
                         {u"UnitPrice1", Variant::Double(32000)},
                         {u"UnitPrice1WithTax", Variant::Double(40000)}});
    Add(IDTABLEEMCOURSES, {{u"Courses", S(u"NAM")}, {u"ItemCode", S(u"KURS")}});
    // C1 must be added first and C2 second. Expected texts such as "1/3" and "2/1" hold the record
    // ids 1 and 2 as literals, so a booking put in before these two would break them.
    c1 = Booking(u"C1", 1, 0, 10, u"NAM");
    c2 = Booking(u"C2", 1, 2, 10, u"NAM");
    ev = Booking(u"EV", 0, 0, 0, u"NAM");
    // No course row GONE is added, so whatever looks up this booking's course finds nothing. The
    // price service answers zeros for it, while the sale line service raises.
    noCourse = Booking(u"NOCOURSE", 1, 0, 0, u"GONE");
  }
  // Returns the new row's record id, which the tests use as the link from participants, sale lines
  // and control rows. The table made by the factory lives until the end of the full expression, so
  // it is still there while the row is inserted.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  // A type of 1 makes a course booking; EV with 0 is refused as not being one. Status 2 is the
  // finished state that refuses enrolment and removal. The dates are the same for the four
  // bookings, and the sale line and sample tests expect exactly these two dates back.
  int32_t Booking(const char16_t* number, int32_t type, int32_t status, int32_t maximum,
                  const char16_t* course) {
    return Add(IDTABLEEMBOOKING,
               {{u"BookingNumber", S(number)}, {u"BookingType", I(type)}, {u"Status", I(status)},
                {u"MaxParticipants", I(maximum)}, {u"Courses", S(course)},
                {u"DateFrom", Variant::Date(EncodeDate(2026, 9, 1))},
                {u"DateTo", Variant::Date(EncodeDate(2026, 11, 30))}});
  }
  // Writes the row directly instead of through EnrollInCourse, so a test can choose the status and
  // can put a participant on the finished C2. It leaves the control row's count alone:
  // CountsMaximumAndFullness adds three participants to C1 and then still counts from 0.
  int32_t Participant(int32_t booking, const char16_t* number, int32_t status = 0,
                      const char16_t* payer = u"", FieldValues more = {}) {
    std::unique_ptr<TvqTable> table = database->Factory(IDTABLEEMPARTICIPANTS, u"COMPANY");
    JustifyAsItsClass(*table);
    table->Insert();
    table->vqFieldByName(u"EventBookingRecordId")->SetAsInteger(booking);
    table->vqFieldByName(u"ParticipantsType")->SetAsInteger(1);
    // The number ends up in the same form as one written by EnrollInCourse: "P1" and "   P1" both
    // become ten blanks and P1, twelve characters in total.
    table->vqFieldByName(u"Participants")->SetAsString(number);
    table->vqFieldByName(u"BookingStatus")->SetAsInteger(status);
    table->vqFieldByName(u"PayerNumber")->SetAsString(payer);
    // These values are set after the fixed ones and before the post, so an entry for a field
    // already set above replaces that value.
    for (const auto& [field, value] : more) table->vqFieldByName(field)->SetAsVariant(value);
    table->Post();
    return table->vqFieldByName(u"RecordId")->GetAsInteger();
  }
  // One text per row of the table in record order: the named fields joined by "/".
  static std::vector<String> Rows(TvqDefaultDatabase& db, int32_t tableId,
                                  std::initializer_list<const char16_t*> fields) {
    // A new table for each call keeps the result independent of the current record, index or open
    // edit of the tables a test is holding.
    std::unique_ptr<TvqTable> table = db.Factory(tableId, u"COMPANY");
    table->Open();
    std::vector<String> rows;
    for (table->First(); !table->Eof(); table->Next()) {
      String row;
      for (const char16_t* field : fields) {
        // The separator is left out as long as the text is empty, so an empty first field
        // vanishes: the values "" and "0" give "0", not "/0". Put a field that is never empty
        // first when the columns must line up.
        if (!row.empty()) row += u"/";
        row += table->vqFieldByName(field)->GetAsString();
      }
      rows.push_back(row);
    }
    return rows;
  }
  std::vector<String> Rows(int32_t tableId, std::initializer_list<const char16_t*> fields) {
    return Rows(*database, tableId, fields);
  }
  // Takes the database as a parameter, like the static Rows, so the deletion test can count the
  // other company's rows in the same way as its own.
  static size_t ActionRows(TvqDefaultDatabase& db) {
    std::unique_ptr<TTableGeActionLogg> actions = db.Factory<TTableGeActionLogg>();
    size_t count = 0;
    for (actions->First(); !actions->Eof(); actions->Next()) ++count;
    return count;
  }
  // Number/status of each participant row, the number without the blanks it is stored with.
  std::vector<String> Statuses() {
    std::vector<String> rows = Rows(IDTABLEEMPARTICIPANTS, {u"Participants", u"BookingStatus"});
    // Trimming the joined text works only because the number is its first field: "          P1/0"
    // becomes "P1/0". With the status in front the blanks would stand in the middle and stay.
    for (String& row : rows) row = TrimLeftChar(row, u' ');
    return rows;
  }
  // Record ids of the bookings, filled in by the constructor. As noCourse is the last one added,
  // noCourse + 1 serves as the id of a booking that does not exist.
  int32_t c1 = 0, c2 = 0, ev = 0, noCourse = 0;
};

TEST_F(CourseParticipants, EnrolmentAndRemovalRefuseAFinishedCourseAndWriteNothing) {
  database->EnrollInCourse(u"C1", 1, u"P1", 1, u"PAY", u"SP", 12.5, 0);
  // The fields read are booking 1, participant type 1, the number, payer type 1, the payer, the
  // sales person and status 0. The two numbers are padded to twelve characters while the sales
  // person SP is stored as given.
  EXPECT_EQ(Rows(IDTABLEEMPARTICIPANTS, {u"EventBookingRecordId", u"ParticipantsType",
                                         u"Participants", u"PayerType", u"PayerNumber",
                                         u"SalesPerson", u"BookingStatus"}),
            (std::vector<String>{u"1/1/          P1/1/         PAY/SP/0"}));  // right-justified
  double withoutTax = 0, withTax = 0, discount = 0;  // the discount is a percentage
  database->GetEMParticipantCourseAmount(u"C1", 1, u"P1", withoutTax, withTax, discount);
  // The enrolment passed 12.5, and 12.5 % of the price with tax is 40 000 × 0.125 = 5 000. Taken
  // from the price without tax it would have been 4 000.
  EXPECT_DOUBLE_EQ(discount, 5000);
  EXPECT_TRUE(database->IsParticipantInCourse(u"C1", 1, u"P1"));
  // The participant type is part of the identity, so P1 with type 0 is someone else. An unknown
  // booking number is answered with false here, whereas enrolment and removal raise for it.
  EXPECT_FALSE(database->IsParticipantInCourse(u"C1", 0, u"P1"));
  EXPECT_FALSE(database->IsParticipantInCourse(u"NONE", 1, u"P1"));

  // The row has to be there before the removal is tried. Without it a refusal could not be told
  // from a participant that was simply not found.
  const int32_t kept = Participant(c2, u"P2");
  EXPECT_EQ(RaisedMessage([&] { database->EnrollInCourse(c2, 1, u"P3", 1, u"", u"", 0, 0); }),
            u"Ekki er hægt að skrá nemanda á námskeið sem er lokið");
  EXPECT_EQ(RaisedMessage([&] { database->RemoveParticipantFromCourse(u"C2", 1, u"P2"); }),
            u"Ekki er hægt að skrá nemanda af námskeiði sem er lokið");
  // Read after both refusals: P3 was not added to C2, and P2 was not taken off it.
  EXPECT_EQ(Statuses(), (std::vector<String>{u"P1/0", u"P2/0"}));
  EXPECT_GT(kept, 0);
  EXPECT_THROW(database->EnrollInCourse(u"NONE", 1, u"P3", 1, u"", u"", 0, 0), Exception);
  EXPECT_THROW(database->RemoveParticipantFromCourse(u"NONE", 1, u"P1"), Exception);

  EXPECT_TRUE(database->RemoveParticipantFromCourse(u"C1", 1, u"P1"));
  // Removing a participant who is no longer there is reported by the return value and does not
  // raise, unlike an unknown or finished course.
  EXPECT_FALSE(database->RemoveParticipantFromCourse(u"C1", 1, u"P1"));
  EXPECT_EQ(Statuses(), (std::vector<String>{u"P2/0"}));
}

// The participant and payer numbers are stored right-justified; the services find a row so
// written with the number given as typed, partly padded or in the stored form.
TEST_F(CourseParticipants, AParticipantIsFoundWithItsNumberGivenPaddedOrNot) {
  // P7 is written by the service and P8 directly, with blanks that are neither the typed nor the
  // stored form, so both ways of writing must end in the same stored number.
  database->EnrollInCourse(c1, 1, u"P7", 1, u"PAY", u"", 12.5, 0);
  Participant(c1, u"   P8", 0, u" PAY", {{u"Discount", Variant::Double(12.5)}});
  EXPECT_EQ(Rows(IDTABLEEMPARTICIPANTS, {u"Participants", u"PayerNumber"}),
            (std::vector<String>{u"          P7/         PAY", u"          P8/         PAY"}));
  for (const char16_t* number : {u"P7", u"  P7", u"          P7", u"P8", u"          P8"}) {
    SCOPED_TRACE(ToUtf8(number));
    EXPECT_TRUE(database->IsParticipantInCourse(c1, 1, number));
    double withoutTax = 0, withTax = 0, discount = 0;
    database->GetEMParticipantCourseAmount(u"C1", 1, number, withoutTax, withTax, discount);
    EXPECT_DOUBLE_EQ(discount, 5000) << "the participant's own discount";
  }
  // P7 was enrolled as typed and is removed in its stored form; P8 goes the other way round.
  EXPECT_TRUE(database->RemoveParticipantFromCourse(c1, 1, u"          P7"));
  EXPECT_TRUE(database->RemoveParticipantFromCourse(c1, 1, u"P8"));
  EXPECT_FALSE(database->IsParticipantInCourse(c1, 1, u"P7"));
  EXPECT_TRUE(Statuses().empty());
}

TEST_F(CourseParticipants, TheControlRowCountNeverGoesBelowZeroAndIsMadeOnlyForAPositiveDelta) {
  struct Case {
    const char* what;
    int32_t booking, delta;
    std::vector<String> rows;  // booking record id / count
  } cases[] = {
      {"no row and -1: none made", c1, -1, {}},
      {"no row and 2: made with 2", c1, 2, {u"1/2"}},
      {"-3 on 2 leaves 0", c1, -3, {u"1/0"}},
      {"booking id 0: nothing", 0, 5, {u"1/0"}},
      {"3 on 0", c1, 3, {u"1/3"}},
      {"another booking's row", c2, 1, {u"1/3", u"2/1"}},
  };
  // The cases run on the same rows and build on one another, so their order matters. After -3 on 2
  // the count is 0 and the shortfall is forgotten: the next +3 gives 3, not 2. Booking id 0
  // neither makes a row nor changes one.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    database->EMBookChangeParticipants(c.booking, *database, c.delta);
    EXPECT_EQ(Rows(IDTABLEEMBOOKINGCONTROL, {u"EventBookingRecordId", u"Count"}), c.rows);
  }
  EXPECT_EQ(database->EMBookGetParticipantsCount(c1), 3);
  // No participant rows exist in this test, so the 1 can only come from the control row. The
  // overload without a status set or resource reads that stored count.
  EXPECT_EQ(database->EMParticipantCount(c2), 1);
  // EV never got a control row, and a missing row reads as 0, as does booking id 0.
  EXPECT_EQ(database->EMBookGetParticipantsCount(ev), 0);
  EXPECT_EQ(database->EMBookGetParticipantsCount(0), 0);
}

TEST_F(CourseParticipants, CountsMaximumAndFullness) {
  // The rows differ in one thing at a time: P1 and P2 have the same resource in different case and
  // different statuses, P3 has another resource, and P4 has the first resource on another booking.
  Participant(c1, u"P1", 0, u"", {{u"Resource", S(u"salur a")}});
  Participant(c1, u"P2", 1, u"", {{u"Resource", S(u"SALUR A")}});
  Participant(c1, u"P3", 2, u"", {{u"Resource", S(u"SALUR B")}});
  Participant(c2, u"P4", 0, u"", {{u"Resource", S(u"SALUR A")}});
  std::bitset<256> takingPart;
  // The bit positions are booking status values. Bits 0 and 2 take in P1 and P3, which gives 2;
  // bit 1 alone takes in P2.
  takingPart.set(0).set(2);
  EXPECT_EQ(database->EMParticipantCount(c1, takingPart), 2);
  EXPECT_EQ(database->EMParticipantCount(c1, std::bitset<256>().set(1)), 1);
  // Counting by resource ignores letter case and status: P1 and P2 count though one has status 0
  // and the other 1. P4 is left out because it belongs to C2.
  EXPECT_EQ(database->EMParticipantCount(c1, u"SALUR A"), 2);
  EXPECT_EQ(database->EMParticipantCount(c1, u""), 0);
  EXPECT_EQ(database->EMParticipantCount(u"C1", u"SALUR B"), 1);
  EXPECT_EQ(database->EMParticipantCount(u"NONE", u"SALUR A"), 0);

  EXPECT_EQ(database->EMBookGetMaxParticipants(c1), 10);
  // A missing booking raises instead of giving 0, since a maximum of 0 has a meaning of its own.
  // The message must contain the id asked for.
  EXPECT_NE(RaisedMessage([&] { database->EMBookGetMaxParticipants(999); }).find(u"999"),
            String::npos);
  // Fullness is decided from the control row against the maximum of 10, not from the participant
  // rows. The count 9 leaves room and 9 + 1 = 10 is full; were the three rows of C1 added in, 9
  // would already be too many.
  database->EMBookChangeParticipants(c1, *database, 9);
  EXPECT_FALSE(database->IsEMCourseFull(c1));
  database->EMBookChangeParticipants(c1, *database, 1);
  EXPECT_TRUE(database->IsEMCourseFull(c1));
  database->EMBookChangeParticipants(ev, *database, 4);
  EXPECT_FALSE(database->IsEMCourseFull(ev));  // no maximum
  EXPECT_THROW(database->IsEMCourseFull(999), Exception);
}

TEST_F(CourseParticipants, TheWaitingListFollowsTheMaximumInPlaceOrder) {
  std::vector<String> numbers;
  for (int i = 1; i <= 12; ++i) {
    numbers.push_back(u"P" + IntToStr(i));
    // The participants are posted with status 0, so the first sequencing has something to change
    // for the two beyond the maximum.
    Participant(c1, numbers.back().c_str());
  }
  // Builds the texts that Statuses should give: status 1 for the places named in waiting and 0 for
  // the others. Places count from 1, so the default gone of 0 leaves nobody out.
  auto expected = [&](std::initializer_list<int> waiting, int gone = 0) {
    std::vector<String> rows;
    for (int i = 1; i <= 12; ++i) {
      if (i == gone) continue;
      const bool onList = std::find(waiting.begin(), waiting.end(), i) != waiting.end();
      rows.push_back(numbers[static_cast<size_t>(i - 1)] + (onList ? u"/1" : u"/0"));
    }
    return rows;
  };
  // With a maximum of 10, places 1 to 10 keep status 0, and P11 and P12 go on the waiting list.
  EXPECT_EQ(database->ChangeParticipantBookingStatus(c1), 0);
  EXPECT_EQ(Statuses(), expected({11, 12}));

  ASSERT_TRUE(database->RemoveParticipantFromCourse(c1, 1, u"P3"));
  database->ChangeParticipantBookingStatus(c1);
  // Eleven remain without P3. P11 is now the tenth and comes off the list, while P12, the
  // eleventh, stays on it.
  EXPECT_EQ(Statuses(), expected({12}, 3));

  std::unique_ptr<TvqTable> bookings = database->Factory(IDTABLEEMBOOKING, u"COMPANY");
  bookings->Open();
  ASSERT_TRUE(bookings->Findkey({I(c1)}));
  bookings->Edit();
  // A maximum of 0 is read in two ways. The sequencing finds no places and puts the remaining
  // eleven on the waiting list, but IsEMCourseFull takes 0 as no limit and says the course is not
  // full even with a count of 11.
  bookings->vqFieldByName(u"MaxParticipants")->SetAsInteger(0);
  bookings->Post();
  database->ChangeParticipantBookingStatus(c1);
  EXPECT_EQ(Statuses(), expected({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12}, 3));
  database->EMBookChangeParticipants(c1, *database, 11);
  EXPECT_FALSE(database->IsEMCourseFull(c1));
  EXPECT_THROW(database->ChangeParticipantBookingStatus(999), Exception);
}

TEST_F(CourseParticipants, WaitingListChangesAreUndoneTogetherOnAFailure) {
  // EV has a maximum of 0, so all four participants must change from 0 to 1. That guarantees the
  // second post on which the hook raises.
  for (const char16_t* number : {u"P1", u"P2", u"P3", u"P4"}) Participant(ev, number);
  // This must be the table instance the service itself posts through. A hook set on a table newly
  // made by the factory would not be called by the service.
  TvqTable& shared = tables::EMParticipantsTable2(*database);
  int posts = 0;
  shared.BeforePost = [&](DataSetCore&) {
    // Raising on the second post and not the first means one change has already been written, so
    // there is something to undo.
    if (++posts == 2) throw Exception(u"injected");
  };
  EXPECT_THROW(database->ChangeParticipantBookingStatus(ev), Exception);
  // The hook holds a reference to the local posts, and the table outlives this test body. Left in
  // place, it would also raise or use a dead variable on a later post.
  shared.BeforePost = nullptr;
  // P1 shows the undoing, as its change was posted before the failure; the others would read 0
  // without it.
  EXPECT_EQ(Statuses(), (std::vector<String>{u"P1/0", u"P2/0", u"P3/0", u"P4/0"}));
}

TEST_F(CourseParticipants, CourseSaleLinesForParticipantsWithAPayerOrANumber) {
  // P1 has both a payer and a number, P2 only a number, the third row neither, and P9 is on
  // another booking. That leaves two lines for C1.
  Participant(c1, u"P1", 0, u"PAYER");
  Participant(c1, u"P2");
  Participant(c1, u"", 0, u"");
  Participant(c2, u"P9");
  TvqTable& lines = tables::EMBookingSaleLinesTable(*database);
  int posts = 0;
  lines.BeforePost = [&](DataSetCore&) {
    if (++posts == 2) throw Exception(u"injected");
  };
  EXPECT_THROW(database->CreateEMBookingSaleLinesForCourse(u"C1"), Exception);
  lines.BeforePost = nullptr;
  // The first line had been written when the second post failed, so an empty table shows that a
  // course gets its lines together or not at all.
  EXPECT_TRUE(Rows(IDTABLEEMBOOKINGSALELINES, {u"RecordId"}).empty());

  EXPECT_EQ(database->CreateEMBookingSaleLinesForCourse(u"C1"), 2);
  // Each text reads booking 1, item KURS, quantity 1, origin 2, the item's two prices and invoice
  // status 0. Origin 2 is also what the settlement test puts on the lines it expects to be found.
  EXPECT_EQ(Rows(IDTABLEEMBOOKINGSALELINES,
                 {u"BookingRecordId", u"ItemCode", u"Quantity", u"Origin", u"ItemPrice",
                  u"ItemPriceWithTax", u"InvoiceStatus"}),
            (std::vector<String>{u"1/KURS/1/2/32000/40000/0", u"1/KURS/1/2/32000/40000/0"}));
  lines.First();
  // The line takes its period from the booking. The field gives the date in packed form, hence
  // PackDateRec here where the booking was written with EncodeDate.
  EXPECT_EQ(lines.vqFieldByName(u"DateFrom")->GetAsDate(), PackDateRec(2026, 9, 1));
  EXPECT_EQ(lines.vqFieldByName(u"DateTo")->GetAsDate(), PackDateRec(2026, 11, 30));

  EXPECT_EQ(RaisedMessage([&] { database->CreateEMBookingSaleLinesForCourse(u"EV"); }),
            u"Bókun númer EV er ekki námskeiðsbókun");
  EXPECT_THROW(database->CreateEMBookingSaleLinesForCourse(u"NOCOURSE"), Exception);
  EXPECT_THROW(database->CreateEMBookingSaleLinesForCourse(u"NONE"), Exception);
  // Still the two lines from the successful call: the three refused courses added none.
  EXPECT_EQ(Rows(IDTABLEEMBOOKINGSALELINES, {u"RecordId"}).size(), 2u);
}

TEST_F(CourseParticipants, APriceLessTheParticipantsDiscount) {
  // Discount type 1 takes the value as an amount and type 0 as a percentage.
  Participant(c1, u"AMOUNT", 0, u"", {{u"DiscountType", I(1)}, {u"Discount", Variant::Double(5000)}});
  Participant(c1, u"PERCENT", 0, u"", {{u"DiscountType", I(0)}, {u"Discount", Variant::Double(10)}});
  struct Case {
    const char16_t* booking;
    const char16_t* participant;
    double withoutTax, withTax, discount;
  } cases[] = {
      {u"C1", u"AMOUNT", 28000, 35000, 5000},
      {u"C1", u"PERCENT", 28800, 36000, 4000},
      {u"C1", u"NOBODY", 32000, 40000, 0},
      {u"NOCOURSE", u"AMOUNT", 0, 0, 0},
      {u"NONE", u"AMOUNT", 0, 0, 0},
  };
  // The discount comes off the price with tax, and the tax is then taken out: 40 000 - 5 000 = 35
  // 000 and 35 000 / 1.25 = 28 000. For 10 % it is 4 000, leaving 36 000 and 28 800. An unknown
  // participant gets the full price, a missing booking or course zeros.
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(String(c.booking) + u" " + c.participant));
    // Starting at -1 shows that the service sets the three amounts itself, also where the answer
    // is 0.
    double withoutTax = -1, withTax = -1, discount = -1;
    // The return value is 0 in all five cases, so a missing booking or course shows only in the
    // zero amounts.
    EXPECT_EQ(database->GetEMParticipantCourseAmount(c.booking, 1, c.participant, withoutTax,
                                                     withTax, discount),
              0);
    EXPECT_DOUBLE_EQ(withoutTax, c.withoutTax);
    EXPECT_DOUBLE_EQ(withTax, c.withTax);
    EXPECT_DOUBLE_EQ(discount, c.discount);
  }
}

TEST_F(CourseParticipants, TheSettlementOfTheParticipantsPostedInvoice) {
  const int32_t p1 = Participant(c1, u"P1");
  const int32_t p2 = Participant(c1, u"P2");
  const int32_t p3 = Participant(c1, u"P3");
  const int32_t p4 = Participant(c1, u"P4");
  const int32_t head = Add(IDTABLESOPOSTEDHEAD, {{u"InvoiceNumber", I(77)}});
  // The line is tied to its participant by OriginLineID and to the booking by OriginHeadID. From
  // it the lookup goes on to the posted head, takes the invoice number there and looks for the
  // customer's transaction.
  auto line = [&](int32_t participant, int32_t status, int32_t soHead) {
    Add(IDTABLEEMBOOKINGSALELINES,
        {{u"BookingRecordId", I(c1)}, {u"Origin", I(2)}, {u"OriginHeadID", I(c1)},
         {u"OriginLineID", I(participant)}, {u"InvoiceStatus", I(status)},
         {u"SoHeadRecId", I(soHead)}});
  };
  // Each line breaks that path at a different point: P1's is whole, P2's has an invoice status
  // other than 2, P3's points to a head that does not exist, and P4's reaches invoice 77, for
  // which P4 has no transaction.
  line(p1, 2, head);
  line(p2, 1, head);
  line(p3, 2, head + 50);
  line(p4, 2, head);
  // The customer as the transaction class stores it: right-justified in 12.
  Add(IDTABLEARTRANSACTIONS, {{u"Customer", S(u"          P1")}, {u"InvoiceNumber", I(77)},
                              {u"SettledType", I(2)}});
  // P4's only transaction is for invoice 78. A search that stops at the nearest row would land on
  // it, so the invoice number has to be compared before the settled type is used.
  Add(IDTABLEARTRANSACTIONS, {{u"Customer", S(u"          P4")}, {u"InvoiceNumber", I(78)},
                              {u"SettledType", I(1)}});
  using Settled = TComboBox_Settled;
  struct Case {
    const char* what;
    const char16_t* number;
    int32_t participant;
    Settled expected;
  } cases[] = {
      {"posted and settled", u"P1", p1, Settled::_cbFullySettled},
      {"the line is not on a posted invoice", u"P2", p2, Settled::_cbNotSettled},
      {"the posted head is missing", u"P3", p3, Settled::_cbNotSettled},
      {"the nearest transaction is of another invoice", u"P4", p4, Settled::_cbNotSettled},
      {"another customer's number", u"P0", p1, Settled::_cbNotSettled},
      {"no course line", u"P1", 999, Settled::_cbNotSettled},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(database->EMParticipantSettledType(c1, c.number, c.participant), c.expected);
  }
}

TEST_F(CourseParticipants, TheSampleHoldsTakingPartParticipantsWithTheCourseAndDates) {
  database->SetGeCtrlNumber(kCourseParticipantType, 5);
  // Statuses 0 and 2 go into the sample, and the waiting P2 with status 1 stays out. P4 would
  // qualify by status but is on another booking.
  Participant(c1, u"P1", 0);
  Participant(c1, u"P2", 1);
  Participant(c1, u"P3", 2);
  Participant(c2, u"P4", 0);
  const std::unique_ptr<TSampleCollection> sample = database->GetCourseBookingSample(c1);
  ASSERT_EQ(sample->Count(), 2);
  for (int i = 0; i < 2; ++i) {
    const TSampleItem& item = sample->GetSampleItem(i);
    EXPECT_EQ(item.Number, i == 0 ? u"          P1" : u"          P3");  // as stored
    EXPECT_EQ(item.NumberType, 5);
    EXPECT_EQ(item.LinkType, TComboBox_CRMSampleLineLinkType::_cbCRLCourses);
    EXPECT_EQ(item.LinkNumber, u"NAM");
    // The item keeps its dates as packed 32-bit integers, so the expected value is cast to the
    // same type. Both come from the booking, not from the participant.
    EXPECT_EQ(item.DateFrom, static_cast<int32_t>(PackDateRec(2026, 9, 1)));
    EXPECT_EQ(item.DateTo, static_cast<int32_t>(PackDateRec(2026, 11, 30)));
  }
  EXPECT_THROW(database->GetCourseBookingSample(999), Exception);
}

TEST_F(CourseParticipants, NamesProspectsAndSemesters) {
  // P2 is added first but has line id 2, so the name First can be found only by line order and not
  // by record order.
  Participant(c1, u"P2", 0, u"", {{u"LineId", I(2)}, {u"ParticipantName", S(u"Second")}});
  const int32_t first =
      Participant(c1, u"P1", 0, u"", {{u"LineId", I(1)}, {u"ParticipantName", S(u"First")}});
  Participant(c2, u"P3", 0, u"", {{u"ParticipantName", S(u"Other")}});
  EXPECT_EQ(database->EMGetBookingsFirstGuestName(c1), u"First");
  EXPECT_EQ(database->EMGetBookingsFirstGuestName(ev), u"");
  // An id without a booking gives an empty name, the same answer as for a booking without
  // participants.
  EXPECT_EQ(database->EMGetBookingsFirstGuestName(noCourse + 1), u"");
  EXPECT_EQ(database->EMParticipantName(first), u"First");
  EXPECT_EQ(database->EMParticipantName(999), u"");
  EXPECT_EQ(database->GetEMParticipantDefaultName(3), u"Gestur");
  EXPECT_EQ(database->GetEMParticipantDefaultName(1), u"");

  database->EMCreateCRMProcpects(u"1203775479", u"Anna");
  // The second call finds the prospect by its id number, so it neither adds a row nor changes the
  // name already there.
  database->EMCreateCRMProcpects(u"1203775479", u"Another name");
  EXPECT_EQ(Rows(IDTABLECRMPROSPECTS, {u"IdNumber", u"FullName"}),
            // The prospect file keeps its numbers right-justified in 12 characters.
            (std::vector<String>{u"  1203775479/Anna"}));

  Add(IDTABLEEMCOURSESEMESTER, {{u"Course", S(u"NAM")}, {u"Group", S(u"H2026")}});
  // The last argument decides what a missing semester does: false returns false, and true raises a
  // message with the field's label and the group asked for. It makes no difference when the
  // semester exists.
  EXPECT_TRUE(database->EMCourseSemesterExists(u"NAM", u"H2026", true));
  EXPECT_FALSE(database->EMCourseSemesterExists(u"NAM", u"V2027", false));
  const String message =
      RaisedMessage([&] { database->EMCourseSemesterExists(u"NAM", u"V2027", true); });
  EXPECT_NE(message.find(u"Misseri"), String::npos) << ToUtf8(message);
  EXPECT_NE(message.find(u"V2027"), String::npos) << ToUtf8(message);
}

TEST_F(CourseParticipants, DeletingABookingsLinksInAnotherCompanyLeavesThisOne) {
  std::unique_ptr<TvqDefaultDatabase> beta = database->Factory(u"BETA", true);
  // Both companies get the same rows with the same booking ids, so only the database passed to the
  // delete can keep them apart.
  auto addRows = [&](TvqDefaultDatabase& db) {
    auto add = [&](int32_t tableId, FieldValues values) {
      InsertRowInto(*db.Factory(tableId, u"COMPANY"), values);
    };
    add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(c1)}, {u"Count", I(2)}});
    add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(c2)}, {u"Count", I(1)}});
    for (int32_t booking : {c1, c1, c2}) {
      add(IDTABLEEMPARTICIPANTS, {{u"EventBookingRecordId", I(booking)}});
      add(IDTABLEEMPRICE, {{u"EventBookingRecordId", I(booking)}, {u"PriceId", S(u"A")}});
    }
    // The three action rows share the link id and differ in link type or line id. The delete takes
    // one of them, which a delete by link id alone could not do.
    for (const auto& [type, line] : {std::pair{2, 0}, std::pair{2, 4}, std::pair{1, 0}}) {
      InsertRowInto(*db.Factory<TTableGeActionLogg>(),
                    {{u"LinkType", I(type)}, {u"LinkId", I(c1)}, {u"LinkLineId", I(line)}});
    }
  };
  addRows(*database);
  addRows(*beta);
  // The bookings of BETA's rows: deleting a registered participant re-sequences its booking's
  // list, which a booking that does not exist refuses.
  for (const auto& [recordId, number] : {std::pair{c1, u"C1"}, std::pair{c2, u"C2"}}) {
    // The record id is given here, not left to the table, because BETA's participants already
    // refer to the ids of C1 and C2.
    InsertRowInto(*beta->Factory(IDTABLEEMBOOKING, u"COMPANY"),
                  {{u"RecordId", I(recordId)}, {u"BookingNumber", S(number)},
                   {u"BookingType", I(1)}, {u"MaxParticipants", I(10)}});
  }
  auto counts = [&](TvqDefaultDatabase& db) {
    return std::vector<size_t>{
        Rows(db, IDTABLEEMBOOKINGCONTROL, {u"RecordId"}).size(),
        Rows(db, IDTABLEEMPARTICIPANTS, {u"RecordId"}).size(),
        Rows(db, IDTABLEEMPRICE, {u"RecordId"}).size(),
        ActionRows(db)};
  };
  // The call is made on this company's database, but the second argument says where to delete. Of
  // BETA's 2 control rows, 3 participants, 3 prices and 3 action rows, 1, 1, 1 and 2 remain, and
  // this company still has all of its own.
  database->EMBookDeleteLinks(c1, *beta);
  EXPECT_EQ(counts(*beta), (std::vector<size_t>{1, 1, 1, 2}));
  EXPECT_EQ(counts(*database), (std::vector<size_t>{2, 3, 3, 3}));
  database->EMBookDeleteLinks(c1, *database);
  EXPECT_EQ(counts(*database), (std::vector<size_t>{1, 1, 1, 2}));
}

}  // namespace
}  // namespace brennic::test
