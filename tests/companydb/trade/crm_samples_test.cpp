// CRM samples stored from a collection, the action log of a mailing, the deletes of a party's
// sample lines and attribute links and of an attribute, and the typed attribute values.
#include <gtest/gtest.h>

#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/planned_company_fixture.h"
#include "companydb/sample_collection.h"
#include "db/field/field.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "platform/datetime.h"
#include "support/pinned_clock.h"
#include "support/raised_message.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// Drives the CRM calls of the database object and reads the tables back to see what was stored.
// The fixture names the tables the company needs, and its two helpers make them comparable: one
// turns the lines of a head into a string, the other counts rows by walking a table. The tables
// come as references to objects the database keeps, so an index, a range or a cursor position set
// in one place is still there for the next user. Several checks build on that and read the row a
// preceding search or walk stopped at.
class CrmSamples : public test::PlannedCompanyTest {
 protected:
  CrmSamples()
      : PlannedCompanyTest({u"CRPROSP", u"ARCUST", u"CRSAMPHE", u"CRSAMPLI", u"CRATLNK",
                            u"CRATTRHE", u"CRATTRLI", u"GEACTLOG", u"ORMEMSHP", u"ORAPHEAD"}) {}
  // "member type:member" of every line of the head, in index order.
  String LinesOf(int32_t headId) {
    TvqTable& lines = tables::CRSampleLineTable(*database);
    // Index 3 is keyed by head, member type and member, so a range on the head alone takes in its
    // lines of every type. Type 0 sorts before type 1 whatever the order of adding.
    lines.SetIndexNumber(3);
    lines.SetRange({Variant::Integer(headId)});
    String text;
    for (lines.First(); !lines.Eof() && !lines.IsEmpty(); lines.Next()) {
      text += lookups::FieldText(lines, u"MemberType") + u":" + lookups::FieldText(lines, u"Member") + u";";
    }
    // The range has to come off again, because the table object is shared and a later Count would
    // otherwise see the lines of this head alone.
    lines.CancelRange();
    return text;
  }
  // Counts under index 0 and leaves that index set, with the cursor on the last row. A range still
  // active on the table would narrow the count.
  int32_t Count(TvqTable& table) {
    table.SetIndexNumber(0);
    int32_t count = 0;
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) ++count;
    return count;
  }
};

TEST_F(CrmSamples, ASampleIsMadeOnceAndALaterCallAddsOnlyNewMembers) {
  // Null and a collection with a name but no items both give 0, and neither may leave a head
  // behind.
  EXPECT_EQ(database->MakeCRMSample(nullptr), 0);
  TSampleCollection empty;
  empty.SampleName = u"EMPTY";
  EXPECT_EQ(database->MakeCRMSample(&empty), 0);
  EXPECT_EQ(Count(tables::CRSampleHeadTable(*database)), 0);

  TSampleCollection first;
  first.SampleName = u"S1";
  first.SampleDescription = u"Spring mailing";
  // The number goes in with two leading blanks and comes back as plain 100. The 500.0 is what the
  // turnover check below finds on the line.
  first.AddSampleItem(u"  100", uint8_t{1}, 500.0, 50.0);
  first.AddSampleItem(u"200", uint8_t{0});
  const int32_t headId = database->MakeCRMSample(&first);
  ASSERT_NE(headId, 0);
  EXPECT_EQ(LinesOf(headId), u"0:200;1:100;");
  TvqTable& lines = tables::CRSampleLineTable(*database);
  // A hit leaves the table on the found line, which the next check reads; a miss has to end the
  // test here.
  ASSERT_TRUE(lookups::FindExact(lines, 3, {Variant::Integer(headId), Variant::Integer(1), Variant::Str(u"100")}));
  EXPECT_DOUBLE_EQ(lookups::FieldFloat(lines, u"TurnOver"), 500);

  TSampleCollection second;
  second.SampleName = u"S1";
  second.SampleDescription = u"Spring mailing, again";
  // The same name finds the existing head. 100 matches the line first given as "  100", so 300
  // alone is added, while the head takes over the new description.
  second.AddSampleItem(u"100", uint8_t{1});
  second.AddSampleItem(u"300", uint8_t{1});
  EXPECT_EQ(database->MakeCRMSample(&second), headId);
  EXPECT_EQ(LinesOf(headId), u"0:200;1:100;1:300;");
  EXPECT_EQ(Count(tables::CRSampleHeadTable(*database)), 1);
  // Reads the row Count has just stopped at, which is the one head there is.
  EXPECT_EQ(lookups::FieldText(tables::CRSampleHeadTable(*database), u"Description"),
            u"Spring mailing, again");
}

TEST_F(CrmSamples, ASampleWithoutANameIsNamedAfterTheUserAndTheTime) {
  // The clock is pinned because the time goes into the name: 24 May 2013, 14:30:15 gives
  // 132405143015, that is year, day, month, then hour, minute and second.
  const test_support::PinnedClock clock(EncodeDate(2013, 5, 24) + EncodeTime(14, 30, 15, 0));
  // Twelve letters, of which the name keeps the first eight, LONGUSER.
  database->UserId = u"LONGUSERNAME";
  TSampleCollection collection;
  collection.AddSampleItem(u"100", 1);
  database->MakeCRMSample(&collection);
  EXPECT_EQ(lookups::FieldText(tables::CRSampleHeadTable(*database), u"Sample"),
            u"LONGUSER132405143015");
}

TEST_F(CrmSamples, TheSampleLogWritesOneStampedRowPerKnownProspectOrCustomer) {
  const int32_t prospect =
      InsertRowInto(tables::CRProspectTable(*database), {{u"IdNumber", Variant::Str(u"P1")}});
  const int32_t customer =
      InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", Variant::Str(u"C1")}});
  const int32_t payer =
      InsertRowInto(tables::ARCustomerTable(*database), {{u"Number", Variant::Str(u"C7")}});
  TSampleCollection collection;
  // Five items give three rows: C1 comes twice, under types 1 and 3, and is logged once, and NONE
  // matches no record. C7 is found as a customer under type 7.
  collection.AddSampleItem(u"P1", 0);
  collection.AddSampleItem(u"C1", 1);
  collection.AddSampleItem(u"C7", 7);
  collection.AddSampleItem(u"C1", 3);
  collection.AddSampleItem(u"NONE", 1);
  // Half a day is noon, so the check on the action date also shows that the time of day is stored.
  const test_support::PinnedClock clock(EncodeDate(2024, 3, 1) + 0.5);
  database->CreateSampleLog(collection, true, u"Sent by mail");
  TvqTable& log = tables::GeActionLoggTable(*database);
  std::vector<int32_t> linkIds;
  log.SetIndexNumber(0);
  for (log.First(); !log.Eof() && !log.IsEmpty(); log.Next()) {
    linkIds.push_back(lookups::FieldInteger(log, u"LinkId"));
    EXPECT_EQ(lookups::FieldInteger(log, u"LinkType"), 4);
    EXPECT_EQ(lookups::FieldInteger(log, u"ActionType"), 2);
    EXPECT_EQ(lookups::FieldDateTime(log, u"ActionDate"), EncodeDate(2024, 3, 1) + 0.5);
    EXPECT_EQ(lookups::FieldText(log, u"Detail"), u"Sent by mail");
    EXPECT_EQ(lookups::FieldText(log, u"User"), database->UserId);
  }
  EXPECT_EQ(linkIds, (std::vector<int32_t>{prospect, customer, payer}));
  // The flag decides the action type: true gave 2 above, false gives 1. The second call adds its
  // rows after the earlier ones, so Last lands on one of them.
  database->CreateSampleLog(collection, false, u"Sent");
  log.Last();
  EXPECT_EQ(lookups::FieldInteger(log, u"ActionType"), 1);
}

TEST_F(CrmSamples, APartysLinesAndAttributeLinksGoOnThisOrAnotherDatabase) {
  // A is there twice, so a delete that stops at the first match would leave two rows instead of
  // one.
  for (const char16_t* member : {u"A", u"A", u"B"}) {
    InsertRowInto(tables::CRSampleLineTable(*database),
                  {{u"SampleRecordId", Variant::Integer(1)},
                   {u"MemberType", Variant::Integer(0)},
                   {u"Member", Variant::Str(member)}});
    InsertRowInto(tables::CRAttributeLinkTable(*database),
                  {{u"CRMLinkType", Variant::Integer(0)}, {u"CRMNumber", Variant::Str(member)}});
  }
  // A second database object. The link delete is handed this one, yet the count through the
  // fixture's own falls from 3 to 1, so both work on the same rows.
  std::unique_ptr<TvqDefaultDatabase> other = database->Factory(u"ALFA", true);
  database->DeleteCRSampleLine(0, u"A", *database);
  database->DeleteCRAttributeLink(0, u"A", *other);
  EXPECT_EQ(Count(tables::CRSampleLineTable(*database)), 1);
  EXPECT_EQ(Count(tables::CRAttributeLinkTable(*database)), 1);
  // A range left behind by the delete would hide the other parties' lines from the next user of
  // the table.
  EXPECT_FALSE(tables::CRSampleLineTable(*database).RangeStartActive());
}

TEST_F(CrmSamples, AnAttributeGoesWithItsLinksAndValues) {
  const int32_t kept =
      InsertRowInto(tables::CRAttributeHeadTable(*database), {{u"Attribute", Variant::Str(u"K")}});
  const int32_t gone =
      InsertRowInto(tables::CRAttributeHeadTable(*database), {{u"Attribute", Variant::Str(u"G")}});
  int32_t sequence = 0;
  // One link and one value for the kept attribute, two of each for the other. The sequence runs on
  // across both, giving 1, then 2 and 3.
  for (int32_t head : {kept, gone, gone}) {
    InsertRowInto(tables::CRAttributeLinkTable(*database), {{u"HeadId", Variant::Integer(head)}});
    InsertRowInto(tables::CRAttributePossibleValueTable(*database),
                  {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(++sequence)}});
  }
  // An id without a head is passed over quietly and both heads stay.
  database->DeleteCRAttribute(9999);
  EXPECT_EQ(Count(tables::CRAttributeHeadTable(*database)), 2);
  database->DeleteCRAttribute(gone);
  EXPECT_EQ(Count(tables::CRAttributeHeadTable(*database)), 1);
  EXPECT_EQ(Count(tables::CRAttributeLinkTable(*database)), 1);
  EXPECT_EQ(Count(tables::CRAttributePossibleValueTable(*database)), 1);
}

TEST_F(CrmSamples, AnAttributeValueGoesToTheFieldOfItsInputType) {
  TvqTable& values = tables::CRAttributePossibleValueTable(*database);
  // The values go into a row that is inserted but not posted, and Cancel at the end drops it. All
  // four are set before the first is read, so setting one type must leave the fields of the others
  // alone.
  values.Insert();
  const uint32_t day = PackDateRec(2024, 1, 31);
  database->CRAttributePossibleValueSetValue(values, 0, Variant::Str(u"blue"));
  database->CRAttributePossibleValueSetValue(values, 1, Variant::Integer(42));
  database->CRAttributePossibleValueSetValue(values, 2, Variant::Double(2.5));
  database->CRAttributePossibleValueSetValue(values, 3, Variant::UInt32(day));
  EXPECT_EQ(lookups::FieldText(values, u"ValueString"), u"blue");
  EXPECT_EQ(lookups::FieldInteger(values, u"ValueLongInt"), 42);
  EXPECT_DOUBLE_EQ(lookups::FieldFloat(values, u"ValueDouble"), 2.5);
  EXPECT_EQ(lookups::FieldDate(values, u"ValueDate"), static_cast<int32_t>(day));
  EXPECT_EQ(database->CRAttributePossibleValueGetValue(values, 0).AsString(), u"blue");
  EXPECT_EQ(database->CRAttributePossibleValueGetValue(values, 1).AsInteger(), 42);
  EXPECT_DOUBLE_EQ(database->CRAttributePossibleValueGetValue(values, 2).AsDouble(), 2.5);
  // The two numbers just outside the range 0 to 3. Setting and getting raise the same text, with
  // the number in it.
  for (int32_t bad : {4, -1}) {
    EXPECT_EQ(test::RaisedMessage([&] { database->CRAttributePossibleValueSetValue(values, bad, Variant::Integer(1)); }),
              u"No index for CRAttributeInputType " + IntToStr(bad));
    EXPECT_EQ(test::RaisedMessage([&] { database->CRAttributePossibleValueGetValue(values, bad); }),
              u"No index for CRAttributeInputType " + IntToStr(bad));
  }
  values.Cancel();
}

}  // namespace
}  // namespace brennic
