// Prospects turned into customers and vendors: the checks that write nothing, the rows carried
// over and moved in one transaction, and the prospect's own rows gone afterwards.
#include <gtest/gtest.h>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/cr_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "support/raised_message.h"
#include "tables/ar/customer_table.h"
#include "tables/cr/crm_lead_table.h"
#include "tables/ge/activity_link_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;
using test::RaisedMessage;

// Counts the whole table, so a range left by earlier code is dropped first. The cursor ends behind
// the last row on index 0, and a caller that wants to read fields must position the table again.
int32_t RowCount(TvqTable& table) {
  int32_t count = 0;
  table.CancelRange();
  table.SetIndexNumber(0);
  for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) ++count;
  return count;
}

bool Holds(TvqTable& table, int32_t index, std::vector<Variant> key) {
  return lookups::RangeHoldsRow(table, index, key, false);
}

class ProspectConversion : public test::PlannedCompanyTest {
 protected:
  // Builds one prospect, 5501, with everything that hangs on it. Memos and file links refer to it
  // by table id and record id. Activity, attribute and sample links refer to it by type and
  // number, so a conversion has to rewrite two kinds of reference.
  ProspectConversion()
      : PlannedCompanyTest({u"CRPROSP", u"CRCONTCT", u"ARCUST", u"ARCONTCT", u"APVEND",
                            u"APCONTCT", u"GEPERSON", u"GEMEMO", u"GEFILELI", u"GEACTLNK",
                            u"CRATLNK", u"CRSAMPLI", u"GEDEFREC", u"GEPERLNK", u"GEFILEDA", u"GEMD5HAS",
                            u"ORGRLINK", u"ORGRHEAD", u"GEACTLOG", u"ORMEMSHP", u"ORAPHEAD"}) {
    // Stored as the register stores it: the register row of its own comes below.
    auto& prospects = dynamic_cast<TTableCRProspect&>(tables::CRProspectTable(*database));
    // The flag lives on the table object that later calls also use. It is on for this one insert
    // and switched off straight after, so that it does not affect later work on the table.
    prospects.LinkToGeperson = true;
    // The values are picked to be recognised later: the tag differs from the one in the person
    // register, and gender 2 should arrive as the customer's RecType 2.
    prospectId = InsertRowInto(prospects,
                               {{u"IdNumber", Variant::Str(u"5501")},
                                {u"FullName", Variant::Str(u"Anna Jónsdóttir")},
                                {u"HomePhone", Variant::Str(u"5551234")},
                                {u"Tag", Variant::Str(u"prospect tag")},
                                {u"BankAccountNumber", Variant::Str(u"0101-26-1234")},
                                {u"Gender", Variant::Integer(2)}});
    prospects.LinkToGeperson = false;
    // Contact number 1 matters beyond the count, because the rollback test provokes its failure
    // with a customer contact of that same number.
    for (const char16_t* number : {u"1", u"2"}) {
      InsertRowInto(tables::CRContactTable(*database),
                    {{u"Prospect", Variant::Str(u"5501")},
                     {u"Number", Variant::Str(number)},
                     {u"Name", Variant::Str(u"Contact")},
                     {u"JobTitleCode", Variant::Str(u"J1")}});
    }
    // The same number under person type 0 with another tag. Whichever tag the new party ends up
    // with shows which of the two rows supplied it.
    InsertRowInto(tables::GePersonTable(*database),
                  {{u"PersonType", Variant::Integer(0)},
                   {u"Number", Variant::Str(u"5501")},
                   {u"Tag", Variant::Str(u"person tag")}});
    // Two of each, so a move that walked past an edited row would leave one behind.
    for (int i = 0; i < 2; ++i) {
      InsertRowInto(tables::GeMemoTable(*database),
                    {{u"TableId", Variant::Integer(IDTABLECRMPROSPECTS)},
                     {u"TableRecordId", Variant::Integer(prospectId)},
                     {u"MiscId", Variant::Integer(i)}});
      InsertRowInto(tables::GeFileLinkTable(*database),
                    {{u"TableId", Variant::Integer(IDTABLECRMPROSPECTS)},
                     {u"TableRecordId", Variant::Integer(prospectId)},
                     {u"FileId", Variant::Integer(i + 1)}});
      // Type 6 with the prospect's number is the old owner here. After a move no link may remain
      // under that pair.
      InsertRowInto(tables::GeActivityLinkTable(*database),
                    {{u"ActivityID", Variant::Integer(i + 1)},
                     {u"ActivityLinkType", Variant::Integer(6)},
                     {u"LinkNumber", Variant::Str(u"5501")}});
      InsertRowInto(tables::CRAttributeLinkTable(*database),
                    {{u"CRMLinkType", Variant::Integer(0)},
                     {u"CRMNumber", Variant::Str(u"5501")},
                     {u"HeadId", Variant::Integer(i + 1)}});
      InsertRowInto(tables::CRSampleLineTable(*database),
                    {{u"SampleRecordId", Variant::Integer(i + 1)},
                     {u"MemberType", Variant::Integer(0)},
                     {u"Member", Variant::Str(u"5501")}});
    }
  }
  // The prospect's rows under the new owner: memos and file links by table id and row, the
  // links by their codes.
  // number: the new party's Number as its table stores it (customers keep theirs right-justified).
  void ExpectMovedTo(int32_t tableId, int32_t recordId, int32_t activityType, int32_t crmType,
                     const String& number) {
    // First the old owner: not one memo or file link may still point at the prospect's record id,
    // which would dangle once the prospect is deleted.
    for (TvqTable* table : {&tables::GeMemoTable(*database), &tables::GeFileLinkTable(*database)}) {
      EXPECT_FALSE(Holds(*table, 1, {Variant::Integer(IDTABLECRMPROSPECTS), Variant::Integer(prospectId)}));
    }
    // Exactly two, as many as were set up, so a row that was lost and a row that was copied twice
    // both fail.
    EXPECT_EQ(CountOf(tables::GeMemoTable(*database), 1, {Variant::Integer(tableId), Variant::Integer(recordId)}), 2);
    EXPECT_EQ(CountOf(tables::GeFileLinkTable(*database), 1, {Variant::Integer(tableId), Variant::Integer(recordId)}), 2);
    // Activity links keep the number in a form that depends on the link type, so the key goes
    // through the same conversion. The attribute links below are looked up with the number just as
    // the new party's table stores it.
    EXPECT_EQ(CountOf(tables::GeActivityLinkTable(*database), 2, {Variant::Integer(activityType), Variant::Str(ActivityLinkNumberForm(activityType, number))}), 2);
    EXPECT_EQ(CountOf(tables::CRAttributeLinkTable(*database), 2, {Variant::Integer(crmType), Variant::Str(number)}), 2);
    // Sample lines are searched with the plain 5501 even when the new party's own number is stored
    // padded, so this check does not use the number parameter.
    EXPECT_EQ(CountOf(tables::CRSampleLineTable(*database), 4, {Variant::Integer(crmType), Variant::Str(u"5501")}), 2);
    EXPECT_EQ(CountOf(tables::GeActivityLinkTable(*database), 2, {Variant::Integer(6), Variant::Str(ActivityLinkNumberForm(6, u"5501"))}), 0);
  }
  // The index must be chosen before the range, because the key is read against it. The range is
  // cancelled at the end so later searches see all rows, but the index stays switched and the
  // cursor is not put back.
  static int32_t CountOf(TvqTable& table, int32_t index, const std::vector<Variant>& key) {
    table.SetIndexNumber(index);
    table.SetRange(key);
    int32_t count = 0;
    for (table.First(); !table.Eof() && !table.IsEmpty(); table.Next()) ++count;
    table.CancelRange();
    return count;
  }
  // Counting all contacts is enough, because the only prospect contacts in the company are those
  // of 5501. The person row must go too, or the register would still list a prospect that no
  // longer exists.
  void ExpectProspectGone() {
    EXPECT_FALSE(database->CRProspectExists(u"5501", false));
    EXPECT_EQ(RowCount(tables::CRContactTable(*database)), 0);
    EXPECT_FALSE(Holds(tables::GePersonTable(*database), 1, {Variant::Integer(0), Variant::Str(u"5501")}));
  }

  // Record id of the prospect, kept because memos and file links are tied to it and not to the
  // number.
  int32_t prospectId = 0;
};

TEST_F(ProspectConversion, TheChecksRaiseBeforeAnythingIsWritten) {
  // The customer table refuses a prospect's number unless told not to look.
  auto& customers = dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(*database));
  // Without this the insert below would be refused, since 5501 is still a prospect. The flag holds
  // for one post only and then turns itself on again.
  customers.CheckIfProspectExists = false;
  InsertRowInto(customers, {{u"Number", Variant::Str(u"5501")}});
  InsertRowInto(tables::APVendorTable(*database), {{u"Number", Variant::Str(u"5501")}});
  struct Case {
    const char* what;
    std::function<void()> call;
    String message;
  };
  // The lambdas run later, inside the loop, and not while the array is built. For the second case
  // the blanks are gone from the message as well, so the number is trimmed before it is looked up
  // and quoted.
  const Case cases[] = {
      {"customer exists", [&] { database->MakeCRProspectARCustomer(u"5501", false); },
       u"Skuldunautur 5501 er þegar til. Ekki er hægt að gera mögulegan viðskiptavin að skuldunaut."},
      {"customer exists after the leading blanks",
       [&] { database->MakeCRProspectARCustomer(u"  5501", false); },
       u"Skuldunautur 5501 er þegar til. Ekki er hægt að gera mögulegan viðskiptavin að skuldunaut."},
      {"no prospect for a customer", [&] { database->MakeCRProspectARCustomer(u"77", false); },
       u"Mögulegur viðskiptavinur 77 er ekki til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"skuldunaut."},
      {"vendor exists", [&] { database->MakeCRProspectAPVendor(u"5501"); },
       u"Lánardrottinn \"5501\" er þegar til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"lánardrottni."},
      {"no prospect for a vendor", [&] { database->MakeCRProspectAPVendor(u"77"); },
       u"Mögulegur viðskiptavinur 77 er ekki til. Ekki er hægt að gera mögulegan viðskiptavin að "
       u"lánardrottni."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(RaisedMessage(c.call), c.message);
    // Repeated after each case: a check that raised too late would leave an extra customer or
    // vendor, or would have removed the prospect or its contacts.
    EXPECT_TRUE(database->CRProspectExists(u"5501", false));
    EXPECT_EQ(RowCount(tables::ARCustomerTable(*database)), 1);
    EXPECT_EQ(RowCount(tables::APVendorTable(*database)), 1);
    EXPECT_EQ(RowCount(tables::CRContactTable(*database)), 2);
  }
}

TEST_F(ProspectConversion, ACustomerCarriesTheProspectAndItsRowsAndThePersonRegisterWins) {
  // The leading blank is deliberate, since the number must be normalised before the prospect is
  // searched for and the customer is written.
  database->MakeCRProspectARCustomer(u" 5501", true);
  TvqTable& customers = tables::ARCustomerTable(*database);
  ASSERT_TRUE(lookups::FindExact(customers, 1, {Variant::Str(u"5501")}));
  EXPECT_EQ(lookups::FieldText(customers, u"Name"), u"Anna Jónsdóttir");
  // The fields change their names on the way: HomePhone becomes PhoneLocal, and BankAccountNumber
  // becomes BankAccount.
  EXPECT_EQ(lookups::FieldText(customers, u"PhoneLocal"), u"5551234");
  EXPECT_EQ(lookups::FieldText(customers, u"BankAccount"), u"0101-26-1234");
  // Both sources have a tag and the person register's is the one taken. The name comes from the
  // prospect, as the register row was given none.
  EXPECT_EQ(lookups::FieldText(customers, u"Tag"), u"person tag");
  EXPECT_EQ(lookups::FieldInteger(customers, u"RecType"), 2);
  // Only a non-zero value is asked for, because the test does not fix the moment of the
  // conversion.
  EXPECT_NE(lookups::FieldDateTime(customers, u"ChangedFromProspect"), 0);
  // The conversion has to get past the customer table's prospect check, and the check must be
  // active again when it is done.
  EXPECT_TRUE(dynamic_cast<TTableARCustomer&>(customers).CheckIfProspectExists);
  EXPECT_EQ(CountOf(tables::ARContactTable(*database), 1, {Variant::Str(u"5501")}), 2);
  TvqTable& contacts = tables::ARContactTable(*database);
  // Counting left the cursor at the end of the contacts, so it is moved back to a row before a
  // field is read.
  contacts.First();
  EXPECT_EQ(lookups::FieldText(contacts, u"JobTitleCode"), u"J1");
  ASSERT_TRUE(lookups::FindExact(customers, 1, {Variant::Str(u"5501")}));
  // A customer is type 1 both for activity links and for CRM links. The number is read from the
  // stored row because it may be padded there.
  ExpectMovedTo(IDTABLEARCUSTOMERS, lookups::FieldInteger(customers, u"RecordId"), 1, 1,
                lookups::FieldText(customers, u"Number"));
  ExpectProspectGone();
}

TEST_F(ProspectConversion, AVendorTakesTheActivityAttributeAndSampleLinksToo) {
  database->MakeCRProspectAPVendor(u"5501");
  TvqTable& vendors = tables::APVendorTable(*database);
  ASSERT_TRUE(lookups::FindExact(vendors, 1, {Variant::Str(u"5501")}));
  EXPECT_EQ(lookups::FieldText(vendors, u"Name"), u"Anna Jónsdóttir");
  // Unlike a customer, a vendor keeps the prospect's own tag even though the person register holds
  // another one.
  EXPECT_EQ(lookups::FieldText(vendors, u"Tag"), u"prospect tag");
  EXPECT_EQ(CountOf(tables::APContactTable(*database), 1, {Variant::Str(u"5501")}), 2);
  ASSERT_TRUE(lookups::FindExact(vendors, 1, {Variant::Str(u"5501")}));
  // The two type systems part ways here: a vendor is 2 among activity links but 4 among CRM links.
  ExpectMovedTo(IDTABLEAPVENDORS, lookups::FieldInteger(vendors, u"RecordId"), 2, 4,
                lookups::FieldText(vendors, u"Number"));
  ExpectProspectGone();
}

TEST_F(ProspectConversion, AFailingStepRollsTheWholeConversionBack) {
  // A contact row the customer contacts refuse (the same contact number twice) fails step 3.
  InsertRowInto(tables::ARContactTable(*database),
                {{u"Customer", Variant::Str(u"5501")}, {u"Number", Variant::Str(u"1")}});
  // The failure comes after the customer itself has been written, so the checks that follow test a
  // real rollback and not an early refusal.
  const String raised = RaisedMessage([&] { database->MakeCRProspectARCustomer(u"5501", false); });
  // Any message will do. What counts is that the error reaches the caller and is not swallowed by
  // the rollback.
  EXPECT_NE(raised, test::kNothingRaised);

  EXPECT_FALSE(database->CustomerExists(u"5501", false));
  EXPECT_TRUE(database->CRProspectExists(u"5501", false));
  // The links must still be the prospect's, under type 6, as though nothing had been tried.
  EXPECT_EQ(CountOf(tables::GeActivityLinkTable(*database), 2, {Variant::Integer(6), Variant::Str(ActivityLinkNumberForm(6, u"5501"))}), 2);
  // The flag is a member of the table object and not data in a row, so undoing the transaction
  // does not restore it. It has to be set back on the failing path too.
  EXPECT_TRUE(dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(*database)).CheckIfProspectExists);
}

TEST_F(ProspectConversion, TheCustomerTablesProspectCheckIsOnAgainAfterItsNextPost) {
  auto& customers = dynamic_cast<TTableARCustomer&>(tables::ARCustomerTable(*database));
  EXPECT_TRUE(customers.CheckIfProspectExists);
  customers.CheckIfProspectExists = false;
  // 900 is no prospect's number, so the insert would succeed with the check on or off. The test is
  // only about the flag turning itself on again.
  InsertRowInto(customers, {{u"Number", Variant::Str(u"900")}});
  EXPECT_TRUE(customers.CheckIfProspectExists);
}

TEST_F(ProspectConversion, DeletingAProspectTakesItsContactsAndPersonRowAndAnUnknownOneIsNothing) {
  // An unknown number is passed over without an exception and without touching other prospects.
  database->DeleteCRProspect(u"77");
  EXPECT_TRUE(database->CRProspectExists(u"5501", false));
  // Turning a prospect into a supporter leaves the prospect in place, unlike the customer and
  // vendor conversions. The real deletion comes last because the checks before it need 5501 to
  // exist.
  database->MakeCRProspectDOSupporter(u"5501");
  EXPECT_TRUE(database->CRProspectExists(u"5501", false));
  database->DeleteCRProspect(u"5501");
  ExpectProspectGone();
}

}  // namespace
}  // namespace brennic
