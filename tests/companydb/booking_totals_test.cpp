// A booking's resource-booking totals and commission bases, deposits, invoiced amounts and
// sale-line totals; the sale lines copied, changed and moved to another room or invoice; the
// booking's price rows.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/em_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "records/definitions/generated/em_records.h"
#include "support/field_values.h"
#include "companydb/booking_total_stand_ins.h"
#include "support/raised_message.h"
#include "tables/em/booking_sale_lines_table.h"
#include "tables/em/booking_tables.h"
#include "tables/em/event_price_table.h"
#include "tables/table_classes.h"

namespace brennic::test {
namespace {

using test_support::I;
using test_support::S;

// The resource groups and the resource bookings both carry this owner id. Rows added with it
// belong together, so a booking row's group is found among its owner's groups.
constexpr int32_t kOwner = 7;

// Booking B1 (record id 1) with resource bookings in a group with commission and one without,
// three lines on unposted invoice 1, one on posted invoice 1 and one not invoiced; booking B2
// with a line of its own; deposits referencing B1.
class BookingTotals : public PlannedCompanyTest {
 protected:
  // Builds the rows that the tests below share. The expected sums are worked out from these
  // numbers, so a row added or changed here shifts totals, line counts and record ids in several
  // tests.
  BookingTotals()
      : PlannedCompanyTest({u"EMBOOK", u"EMRBOOK", u"EMRGROUP", u"EMBSOL", u"EMBCTRL", u"ARTRANS",
                            u"SOHEAD", u"SOPHEAD", u"EMPRICE", u"EMPRICES", u"CURHEADS", u"ARCUST", u"ARCBAL",
                            u"GEPERIOD", u"ARPTERM", u"ARSETTLE", u"GEMEMO", u"GESPERSN",
                            u"SOHMISC", u"GETASKS", u"USERS", u"EMRBPRIC", u"EMRESPRI", u"INITEMS", u"INBARCOD"}) {
    EnsureTableClassesRegistered();
    RegisterTotalStandIns();
    b1 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B1")}});
    b2 = Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B2")}});
    Add(IDTABLEEMBOOKINGCONTROL, {{u"EventBookingRecordId", I(b1)}});
    // Only COMM allows commission. Of B1's 2 + 3 resources just the 2 in COMM count towards the
    // commission bases, while all 5 count towards the totals.
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"COMM")}, {u"OwnerRecordId", I(kOwner)},
                                 {u"AllowCommission", Variant::Boolean(true)}});
    Add(IDTABLEEMRESOURCEGROUP, {{u"GroupId", S(u"PLAIN")}, {u"OwnerRecordId", I(kOwner)}});
    ResourceBooking(u"B1", u"COMM", 2);
    ResourceBooking(u"B1", u"PLAIN", 3);
    ResourceBooking(u"B2", u"COMM", 5);
    // The unposted and the posted invoice sit in different tables and both get record id 1. A sale
    // line therefore needs its invoice status as well as the head id to tell which one it is on.
    open = Add(IDTABLESOHEAD, {{u"TotalAmount", Variant::Double(900)},
                               {u"TotalCurAmount", Variant::Double(9)}});
    posted = Add(IDTABLESOPOSTEDHEAD, {{u"TotalAmount", Variant::Double(500)},
                                       {u"TotalCurAmount", Variant::Double(5)}});
    for (int i = 0; i < 3; ++i) Line(b1, 1, open, 1, 100, true);
    Line(b1, 2, posted, 2, 250, false);
    Line(b1, 0, 0, 4, 10, false, 50);
    // B2's 7000 is far larger than B1's sums, so a total that took in another booking's lines
    // would be plainly off.
    Line(b2, 0, 0, 1, 7000, true);
  }
  ~BookingTotals() override { RegisterTableClasses(); }  // drops the stand-ins
  // Makes a table for this one row and frees it when the statement ends. The id returned is what
  // other rows use to refer to this one, for instance as BookingRecordId or SoHeadRecId.
  int32_t Add(int32_t tableId, FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, u"COMPANY"), values);
  }
  void ResourceBooking(const char16_t* booking, const char16_t* group, int32_t count) {
    Add(IDTABLEEMRESOURCEBOOKING,
        {{u"BookingNumber", S(booking)}, {u"GroupId", S(group)},
         {u"ResourceOwnerRecId", I(kOwner)}, {u"NumberOfResourcesReserved", I(count)}});
  }
  // Status and head go together: 1 with an id from the unposted heads, 2 with one from the posted
  // heads, 0 with 0 for a line not invoiced.
  int32_t Line(int32_t booking, int32_t status, int32_t head, double quantity, double price,
               bool included, double discountPercent = 0) {
    return Add(IDTABLEEMBOOKINGSALELINES,
               {{u"BookingRecordId", I(booking)}, {u"InvoiceStatus", I(status)},
                {u"SoHeadRecId", I(head)}, {u"Quantity", Variant::Double(quantity)},
                {u"ItemPriceWithTax", Variant::Double(price)},
                {u"IncludedInPrice", Variant::Boolean(included)},
                {u"ItemDiscountPercent", Variant::Double(discountPercent)}});
  }
  // The currency amount is a hundredth of the amount, so -20000 is stored with -200 and the two
  // sums cannot be mistaken for each other.
  void Transaction(const char16_t* reference, int32_t recordType, double amount,
                   TDateTime date) {
    Add(IDTABLEARTRANSACTIONS, {{u"Reference", S(reference)}, {u"ARRecordType", I(recordType)},
                         {u"Amount", Variant::Double(amount)},
                         {u"CurAmount", Variant::Double(amount / 100)},
                         {u"JournalDate", Variant::Date(date)}});
  }
  // Invoice status and sales-head id of every sale line in record order.
  std::vector<String> InvoiceLinks() {
    // Reads through a table of its own, so the position and handlers of the shared second table,
    // which the tests also use, are left alone. A line on posted invoice 1 comes out as "2-1".
    std::unique_ptr<TvqTable> lines = database->Factory(IDTABLEEMBOOKINGSALELINES, u"COMPANY");
    lines->Open();
    std::vector<String> result;
    for (lines->First(); !lines->Eof(); lines->Next()) {
      result.push_back(lines->vqFieldByName(u"InvoiceStatus")->GetAsString() + u"-" +
                       lines->vqFieldByName(u"SoHeadRecId")->GetAsString());
    }
    return result;
  }
  bool RefreshPending() {
    // Looks at the first control row alone. That is enough because the fixture adds a single one,
    // for B1.
    std::unique_ptr<TvqTable> control = database->Factory(IDTABLEEMBOOKINGCONTROL, u"COMPANY");
    control->Open();
    control->First();
    return control->vqFieldByName(u"RefreshBookingPending")->GetAsBoolean();
  }
  int32_t b1 = 0, b2 = 0, open = 0, posted = 0;
};

// Each case returns its results as one vector in the order of the output parameters. The amounts
// are whole numbers, so the doubles can be compared exactly.
TEST_F(BookingTotals, SumsOfTheBooking) {
  struct Case {
    const char* what;
    std::function<std::vector<double>()> sums;
    std::vector<double> expected;
  } cases[] = {
      {"resource-booking totals; only the group with commission in the bases",
       [&] {
         // With 5 resources the totals are 5000 and 50, and the 2 in the commission group give
         // 2000 and 20. The call is expected to return false although it fills the totals, so the
         // result does not tell whether rows were found.
         double t = 0, c = 0, ct = 0, cc = 0;
         EXPECT_FALSE(database->GetEMBookingPrices(u"B1", t, c, ct, cc));
         return std::vector<double>{t, c, ct, cc};
       },
       {5000, 50, 2000, 20}},
      {"each invoice once; net amounts of every line",
       [&] {
         // The 900 of the unposted invoice counts once although three lines point to it. The total
         // takes the last line at 40, its net amount before the discount. The local open hides the
         // fixture's record id of that name.
         double total = 0, invoiced = 0, open = 0, invoicedCur = 0, openCur = 0;
         database->GetEMBookingAmountInfo(u"B1", total, invoiced, open, invoicedCur, openCur);
         return std::vector<double>{total, invoiced, open, invoicedCur, openCur};
       },
       {300 + 500 + 40, 500, 900, 5, 9}},
      {"amount information of a missing booking",
       [&] {
         // The outputs start at 1, so the expected zeros show that they are written for a missing
         // booking and not left as they were.
         double total = 1, invoiced = 1, open = 1, invoicedCur = 1, openCur = 1;
         database->GetEMBookingAmountInfo(u"B9", total, invoiced, open, invoicedCur, openCur);
         return std::vector<double>{total, invoiced, open, invoicedCur, openCur};
       },
       {0, 0, 0, 0, 0}},
      {"sale-line totals: included, not included (discount taken off), both, neither, missing",
       [&] {
         // The flags choose lines by IncludedInPrice. Here the discount does count: 4 x 10 less 50
         // % is 20, so the lines not included give 520 and both kinds together 820. With neither
         // flag the total is 0.
         auto total = [&](const char16_t* booking, bool in, bool out) {
           return database->GetEMBookingSaleLinesTotal(booking, in, out);
         };
         return std::vector<double>{total(u"B1", true, false), total(u"B1", false, true),
                                    total(u"B1", true, true), total(u"B1", false, false),
                                    total(u"B9", true, true)};
       },
       {300, 500 + 20, 820, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.sums(), c.expected);
  }
}

// Payments are stored as negative amounts and the deposit comes back positive: 20000 + 5000 =
// 25000. The latest date is 3 May, from the transaction of type 1, because the ones of 8 May have
// types 2 and 3.
TEST_F(BookingTotals, DepositsAreTheBookingsPaymentsOtherThanRecordTypesTwoAndThree) {
  // B0, and B10 further down, lie on either side of B1 in text order and have later dates. Taking
  // in either one, say by matching the start of the reference, would change both the amount and
  // the date.
  Transaction(u"B0", 0, -1000, EncodeDate(2026, 5, 9));
  Transaction(u"B1", 0, -20000, EncodeDate(2026, 5, 2));
  Transaction(u"B1", 1, -5000, EncodeDate(2026, 5, 3));
  Transaction(u"B1", 2, -700, EncodeDate(2026, 5, 8));
  Transaction(u"B1", 3, -800, EncodeDate(2026, 5, 8));
  Transaction(u"B10", 0, -3000, EncodeDate(2026, 5, 9));
  struct Case {
    const char16_t* booking;
    double amount, curAmount;
    TDateTime latest;
  } cases[] = {
      {u"B1", 25000, 250, EncodeDate(2026, 5, 3)},
      {u"   ", 0, 0, 0},
      {u"B7", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << (&c - cases));
    // Values other than 0 beforehand, so that the blank and the unknown booking show the outputs
    // being reset.
    double amount = 1, curAmount = 1;
    TDateTime latest = 1;
    EXPECT_FALSE(database->GetEMBookingDepositAmount(c.booking, amount, curAmount, latest));
    EXPECT_EQ(amount, c.amount);
    EXPECT_EQ(curAmount, c.curAmount);
    EXPECT_EQ(latest, c.latest);
  }
}

// The class's own totals: B1's resource bookings have no price lines and no period, so no price.
// The walk gives each total the state it found.
TEST_F(BookingTotals, TheClassesOwnTotalsAreReadAndGivenTheirStateBack) {
  // Booking B3's rows carry price lines and dates, so that the class's own totals are not 0: in
  // the group with commission 2 resources at 150 (3 abroad) for the booking, in a group the
  // owner does not have 1 resource at 40 (1 abroad) a day for two days.
  const TDateTime day = EncodeDate(2026, 6, 1);
  Add(IDTABLEEMBOOKING, {{u"BookingNumber", S(u"B3")}});
  // The price row refers to its resource booking by the record id that the first insert returns,
  // so the two inserts have to come in this order.
  const auto priced = [&](const char16_t* group, int32_t count, double price, double curPrice) {
    const int32_t row = Add(IDTABLEEMRESOURCEBOOKING, {{u"BookingNumber", S(u"B3")},
                                                       {u"GroupId", S(group)},
                                                       {u"ResourceOwnerRecId", I(kOwner)},
                                                       {u"NumberOfResourcesReserved", I(count)},
                                                       {u"DateFrom", Variant::Date(day)},
                                                       {u"DateTo", Variant::Date(day + 2)}});
    Add(IDTABLEEMRESOURCEBOOKINGPRICES, {{u"BookingNumber", S(u"B3")},
                                         {u"ResourceBookingRecID", I(row)},
                                         {u"PriceWithTax", Variant::Double(price)},
                                         {u"CurAmountWithTax", Variant::Double(curPrice)}});
  };
  // The group with commission gives 2 x 150 = 300 and 2 x 3 = 6 abroad, once for the whole
  // booking. These also make up the commission bases.
  priced(u"COMM", 2, 150, 3);
  // One resource for two days gives 1 x 40 x 2 = 80 and 1 x 1 x 2 = 2 abroad. The owner has no
  // such group, so this raises the totals to 380 and 8 but not the bases.
  priced(u"NOGRP", 1, 40, 1);
  RegisterTableClasses();  // the classes of this build, without the stand-ins
  // This is the table whose fields are switched below, before the walk, and looked at after it.
  // The cast to a reference throws if the registry gave a table of another class.
  auto& bookings =
      dynamic_cast<TTableEMResourceBooking&>(tables::EMResourceBookingTable2(*database));
  // Just the amount field is switched on in the second pass. The currency field stays off in both,
  // so the check afterwards shows that each field gets back its own state.
  for (const bool keptOn : {false, true}) {
    SCOPED_TRACE(keptOn ? "kept on by its table" : "off");
    bookings.TotalAmountWithTax()->SetActive(keptOn);
    double t = -1, c = -1, ct = -1, cc = -1;
    EXPECT_FALSE(database->GetEMBookingPrices(u"B1", t, c, ct, cc));
    EXPECT_EQ((std::vector<double>{t, c, ct, cc}), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_FALSE(database->GetEMBookingPrices(u"B3", t, c, ct, cc));
    EXPECT_EQ((std::vector<double>{t, c, ct, cc}), (std::vector<double>{380, 8, 300, 6}));
    EXPECT_EQ(bookings.TotalAmountWithTax()->Active(), keptOn);
    EXPECT_FALSE(bookings.TotalCurAmountWithTax()->Active());
  }
  bookings.TotalAmountWithTax()->SetActive(false);
  EXPECT_EQ(database->GetEMBookingSaleLinesTotal(u"B1", true, true), 820);
}

TEST_F(BookingTotals, AnInvoicesLinesMoveTogetherOrNotAtAll) {
  const std::vector<String> before = InvoiceLinks();
  // The update posts the lines through this table, so the handler that makes it fail has to be set
  // here and not on a table from the factory.
  TvqTable& second = tables::EMBookingSaleLinesTable2(*database);
  int posts = 0;
  second.BeforePost = [&](DataSetCore&) {
    // Two lines are already posted when the third one throws. Unchanged links afterwards mean that
    // those two were rolled back as well.
    if (++posts == 3) throw Exception(u"injected");
  };
  EXPECT_THROW(database->UpdateEMBookingSaleLinesInvozadEdar(open, 1, 0, 0, false), Exception);
  // The handler holds a reference to the local counter, while the table belongs to the database
  // and lives on after the test.
  second.BeforePost = nullptr;
  EXPECT_EQ(InvoiceLinks(), before);
  EXPECT_FALSE(RefreshPending());

  // Three lines leave the unposted invoice. The posted line has the same head id 1 but status 2,
  // so it stays "2-1".
  EXPECT_EQ(database->UpdateEMBookingSaleLinesInvozadEdar(open, 1, 0, 0, false), 3);
  EXPECT_EQ(InvoiceLinks(), (std::vector<String>{u"0-0", u"0-0", u"0-0", u"2-1", u"0-0",
                                                 u"0-0"}));
  EXPECT_TRUE(RefreshPending());
  // No line is left on that invoice, so a repeated call changes nothing and returns 0.
  EXPECT_EQ(database->UpdateEMBookingSaleLinesInvozadEdar(open, 1, 0, 0, false), 0);
}

TEST_F(BookingTotals, SaleLinesMoveToAnotherRoomOneADayAndParticipantLinesChangeUntilInvoiced) {
  const TDateTime day = EncodeDate(2026, 5, 4);
  std::vector<int32_t> room;
  // A room type named by text; a line of another type in the same room stays where it is.
  const int32_t otherType =
      Add(IDTABLEEMBOOKINGSALELINES,
          {{u"BookingRecordId", I(b1)}, {u"ResourceGroupId", S(u"SGL")}, {u"PriceRecId", I(3)},
           {u"ResourceCode", S(u"R101")}, {u"DateFrom", Variant::Date(day)}});
  // 8 and 14 hours fall on the same day and 24 is midnight of the next. One line a day moves, so
  // the first and the third go to R102 and the second stays. The hours also serve as OriginLineID,
  // which tells the lines apart later.
  for (double hours : {8, 14, 24}) {
    room.push_back(Add(IDTABLEEMBOOKINGSALELINES,
                       {{u"BookingRecordId", I(b1)}, {u"ResourceGroupId", S(u"DBL")},
                        {u"PriceRecId", I(3)}, {u"ResourceCode", S(u"R101")},
                        {u"DateFrom", Variant::Date(day + hours / 24)},
                        {u"ParticipantRecordID", I(9)}, {u"Origin", I(2)},
                        {u"OriginHeadID", I(40)}, {u"OriginLineID", I(hours)}}));
  }
  EXPECT_EQ(database->UpdateEMBookingSaleLinesResourceLink(u"B1", u"DBL", u"R101", u"R102", 3,
                                                           0, 0),
            2);
  TvqTable& lines = tables::EMBookingSaleLinesTable2(*database);
  // Each call moves the shared table to the row asked for. Code below that needs a certain current
  // row finds it again first.
  auto field = [&](int32_t recordId, const char16_t* name) {
    EXPECT_TRUE(lookups::FindExact(lines, 0, {Variant::Integer(recordId)}));
    return lines.vqFieldByName(name)->GetAsString();
  };
  EXPECT_EQ(field(room[0], u"ResourceCode"), u"R102");
  EXPECT_EQ(field(room[1], u"ResourceCode"), u"R101");
  EXPECT_EQ(field(room[2], u"ResourceCode"), u"R102");
  EXPECT_EQ(field(otherType, u"ResourceCode"), u"R101");

  database->UpdateEMBookingSaleLinesInvozadEdar(0, 0, open, 1, false);  // B1's open lines too
  EXPECT_TRUE(database->EMBookingSaleLineIsInvoiced(2, 40, 8));
  EXPECT_FALSE(database->EMBookingSaleLineIsInvoiced(2, 40, 99));
  database->UpdateEMBookingSaleLinesInvozadEdar(open, 1, 0, 0, false);
  EXPECT_FALSE(database->EMBookingSaleLineIsInvoiced(2, 40, 8));
  // Puts just the third line back on an invoice, by status alone with no head id. That is enough
  // to keep the participant's changes away from it.
  lookups::FindExact(lines, 0, {Variant::Integer(room[2])});
  lines.Edit();
  lines.vqFieldByName(u"InvoiceStatus")->SetAsInteger(1);
  lines.Post();
  // The last argument chooses the discount field: 0 writes 15 as a percentage, 1 writes 700 as an
  // amount. The second call leaves the percentage standing. Participant 8 has no line, so that
  // call returns false.
  EXPECT_TRUE(database->UpdateEMBookingSaleLine(b1, 9, u"ANNA", 15, 0));
  EXPECT_TRUE(database->UpdateEMBookingSaleLine(b1, 9, u"ANNA", 700, 1));
  EXPECT_FALSE(database->UpdateEMBookingSaleLine(b1, 8, u"ANNA", 15, 0));
  EXPECT_EQ(field(room[0], u"SalesPerson") + u" " + field(room[0], u"ItemDiscountPercent") +
                u" " + field(room[0], u"ItemDiscountWithTax"),
            u"ANNA 15 700");
  EXPECT_EQ(field(room[2], u"SalesPerson"), u"");  // on an invoice

  // The record object shows the table's current row, so the table must stand on the line of 14
  // hours before its object is handed over as the source.
  lookups::FindExact(lines, 0, {Variant::Integer(room[1])});
  auto& copied = *dynamic_cast<TTableEMBookingSaleLines&>(lines).Obj();
  database->CreateEMBookingSaleLine(copied, u"EXTRA", u"R200");
  lines.Last();
  EXPECT_EQ(field(lookups::FieldInteger(lines, u"RecordId"), u"ItemCode") + u" " +
                field(lookups::FieldInteger(lines, u"RecordId"), u"ResourceCode") + u" " +
                field(lookups::FieldInteger(lines, u"RecordId"), u"OriginLineID") + u" " +
                field(lookups::FieldInteger(lines, u"RecordId"), u"BookingRecordId"),
            u"EXTRA R200 14 1");
}

TEST_F(BookingTotals, PriceRowsOfTheBooking) {
  Add(IDTABLEEMPRICE, {{u"PriceId", S(u"FULL")}, {u"EventBookingRecordId", I(b2)},
                       {u"Quantity", Variant::Double(3)}});
  EXPECT_EQ(database->EMBookingDefaultPrice(b1), u"");
  EXPECT_EQ(database->EMBookingDefaultPrice(b2), u"FULL");
  EXPECT_EQ(database->EMBookingPrice(b2, u"FULL"), 300);
  EXPECT_EQ(database->EMBookingPrice(b1, u"FULL"), 0);
}

}  // namespace
}  // namespace brennic::test
