// Customers, vendors and references made from the national registry, bare customers, payroll
// years of calendar-year periods, vendor approvers and the sums of payables invoices.
#include <gtest/gtest.h>

#include "companydb/generated/ap_tables.h"
#include "companydb/generated/ar_tables.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/pr_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/planned_company_fixture.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/string_functions.h"
#include "platform/string_list.h"
#include "tables/ap/vendor_table.h"

namespace brennic {
namespace {

using test::InsertRowInto;

// The constructor puts two people in the registry table of the COMMON area, and the tests make
// company records from them or from rows of their own. Add stores a row through the table's class
// and returns its record id, AddFileRow goes around that class, and Customer flattens a stored
// customer into one string so that a whole record is compared at once.
class RegistryRecords : public test::PlannedCompanyTest {
 protected:
  RegistryRecords()
      : PlannedCompanyTest({u"NATION", u"ARCUST", u"APVEND", u"GEREFR", u"USERS", u"GEPERIOD",
                            u"PRYEAR", u"GLACCNTS", u"GELINKS", u"APIHEAD", u"APILINE", u"APPILINE", u"VQMENUS", u"CURHEADS",
                            u"CURLINES", u"GECURHE", u"GECURLI", u"GEEMPL"}) {
    // The two rows differ in what they lack: this one has an address, county, citizenship and ISAT
    // number, while the second has just a name and a gender. The second therefore shows which
    // customer fields stay empty and which keep a default.
    Add(IDTABLENATION, u"COMMON", {{u"PersIdNumber", Variant::Str(u"1203894569")},
                                   {u"Name", Variant::Str(u"Jóna Jónsdóttir")},
                                   {u"Address", Variant::Str(u"Laugavegi 1")},
                                   {u"Zipcode", Variant::Str(u"101")},
                                   {u"County", Variant::Str(u"0000")},
                                   {u"Gender", Variant::Str(u"3")},
                                   {u"Citizenship", Variant::Str(u"IS")},
                                   {u"ISATNumber", Variant::Str(u"47110")}});
    Add(IDTABLENATION, u"COMMON", {{u"PersIdNumber", Variant::Str(u"0101302989")},
                                   {u"Name", Variant::Str(u"Páll Pálsson")},
                                   {u"Gender", Variant::Str(u"1")}});
  }

  // The returned record id is what invoice lines later carry as their HeadId.
  int32_t Add(int32_t tableId, const String& area, test::FieldValues values) {
    return InsertRowInto(*database->Factory(tableId, area), values);
  }
  // A row of a line file as the file holds it, without the line class's store rules (which
  // round its amounts and complete its tax code).
  void AddFileRow(const char16_t* file, test::FieldValues values) {
    // The name, path and layout are set before Open, which needs them to find and read the file.
    // Both line files are opened with the APILINE layout, whichever file name is given.
    TvqTable table(database.get());
    table.SetDatapath(u"COMPANY");
    table.UseCompany = true;
    table.SetTableName(file);
    table.SetTableDefFileName(u"APILINE");
    table.Open();
    InsertRowInto(table, values);
  }

  // The fields of the customer of that number, "|"-separated; "none" when there is none.
  String Customer(const String& number) {
    // This call does more than answer: it leaves the shared customer table on the row it found,
    // and the fields below are read from that row without another search. Another customer lookup
    // put in between could change what is read.
    if (!database->CustomerExists(number, false)) return u"none";
    const TvqTable& customers = tables::ARCustomerTable(*database);
    String text;
    for (const char16_t* f : {u"RecType", u"Number", u"SSNumber", u"Name", u"Gender",
                              u"Address1", u"ZipCode", u"CountyCode", u"ISATNumber",
                              u"CountryCode"}) {
      // Numbers are kept right-justified.
      text += Trim(customers.vqFieldByName(f)->GetAsString()) + u"|";
    }
    return text;
  }
};

// The same registry rows feed three kinds of record. For each kind the test covers a number that
// is found and one that gives no record.
TEST_F(RegistryRecords, CustomersVendorsAndReferencesTakeTheRegistryRowOfTheirNumber) {
  TvqDefaultDatabase& db = *database;
  // The leading space is dropped before the number is looked up and stored. The member type is
  // stored as 2, and the registry's gender 3 becomes 0 on the customer.
  db.CreateFromNationCustomer(u" 1203894569", TComboBox_CustomerRecType::_cbCRTMember);
  EXPECT_EQ(Customer(u"1203894569"),
            u"2|1203894569|1203894569|Jóna Jónsdóttir|0|Laugavegi 1|101|0000|47110|IS|");
  // The first 10 characters are the registry's key; the number is stored as given.
  db.CreateFromNationCustomer(u"010130298999", TComboBox_CustomerRecType::_cbCRTCustomer);
  // Without a citizenship the new row's country (the installation's) stays.
  EXPECT_EQ(Customer(u"010130298999"),
            u"0|010130298999|0101302989|Páll Pálsson|1|||||IS|");
  // A number that is not in the registry makes no customer, and the call raises nothing.
  db.CreateFromNationCustomer(u"9999999999", TComboBox_CustomerRecType::_cbCRTCustomer);
  EXPECT_EQ(Customer(u"9999999999"), u"none");

  // Into a table of the caller's, the record is left for the caller to post.
  auto vendors = db.Factory<TTableAPVendor>();
  EXPECT_TRUE(db.CreateFromNationVendor(u"0101302989", vendors.get()));
  EXPECT_EQ(vendors->State(), dsInsert);
  EXPECT_EQ(vendors->vqFieldByName(u"Name")->GetAsString(), u"Páll Pálsson");
  // Cancelling drops the prepared row. That no vendor exists afterwards proves that the call had
  // not posted anything itself.
  vendors->Cancel();
  EXPECT_FALSE(db.VendorExists(u"0101302989", false));
  // Without a table argument the call posts the vendor itself. The leading spaces are ignored, so
  // the vendor is found under the bare number.
  EXPECT_TRUE(db.CreateFromNationVendor(u"  0101302989"));
  EXPECT_TRUE(db.VendorExists(u"0101302989", false));
  EXPECT_FALSE(db.CreateFromNationVendor(u"123"));

  EXPECT_TRUE(db.CreateFromNationReference(u"1203894569"));
  TvqTable& references = tables::GeReferenceTable(db);
  // Findkey searches by the index that is current, so the index on the reference's number is
  // chosen first.
  references.SetIndexNumber(1);
  ASSERT_TRUE(references.Findkey({Variant::Str(u"1203894569")}));
  EXPECT_EQ(references.vqFieldByName(u"Address1")->GetAsString(), u"Laugavegi 1");
  EXPECT_FALSE(db.CreateFromNationReference(u""));

  // A bare customer only when no customer has the number.
  db.CreateNoneExistsCustomer(u"1203894569", TComboBox_CustomerRecType::_cbCRTCustomer, u"Other");
  // The customer made at the start of the test keeps its name; the call neither renames it nor
  // adds another.
  EXPECT_EQ(Customer(u"1203894569").find(u"Other"), String::npos);
  // No registry row is used here: the number, type 3 and name come from the arguments, the
  // SSNumber stays empty, and the country is the same default as above.
  db.CreateNoneExistsCustomer(u"5555", TComboBox_CustomerRecType::_cbCRTBeneficiary, u"Nýr");
  EXPECT_EQ(Customer(u"5555"), u"3|5555||Nýr|0|||||IS|");
}

// The period of 2023 runs from 1 July 2022 to 30 June 2023 and makes no year; the period of 2024
// ends on 31 December and makes one.
TEST_F(RegistryRecords, OnlyAPeriodEndingOnTheLastOfDecemberMakesItsPayrollYear) {
  auto periods = database->Factory(IDTABLEGEACCOUNTPERIODS, u"COMPANY");
  struct Case {
    const char16_t* period;
    uint32_t from, to;
    bool made;
  };
  const Case cases[] = {
      {u"2023", PackDateRec(2022, 7, 1), PackDateRec(2023, 6, 30), false},
      {u"2024", PackDateRec(2024, 1, 1), PackDateRec(2024, 12, 31), true},
      {u"2024", PackDateRec(2024, 1, 1), PackDateRec(2024, 12, 31), true},  // made once only
  };
  for (const Case& c : cases) {
    // The period is filled in but not posted. CreatePayrollYear reads it from the table's current
    // record, and the Cancel below throws it away, so no period is stored and the same id can be
    // entered twice.
    periods->Insert();
    periods->vqFieldByName(u"PeriodId")->SetAsString(c.period);
    periods->vqFieldByName(u"FromDate")->SetAsDate(c.from);
    periods->vqFieldByName(u"ToDate")->SetAsDate(c.to);
    database->CreatePayrollYear(*periods);
    periods->Cancel();
    TvqTable& years = tables::PrYearTable(*database);
    years.SetIndexNumber(1);
    EXPECT_EQ(years.Findkey({Variant::Str(c.period)}), c.made) << ToUtf8(c.period);
  }
  // Three calls leave one year: the first made none and the third found the year of 2024 already
  // there.
  EXPECT_EQ(tables::PrYearTable(*database).GetRealRecordCount(), 1);
}

// V1 names three employees. " E1 " is trimmed and gives the first user, E9 has no user and is
// skipped, and E3 gives the second, in the order of the approver fields.
TEST_F(RegistryRecords, AVendorsApproversAreTheUsersOfItsEmployeeNumbers) {
  InsertRowInto(tables::APVendorTable(*database),
                {{u"Number", Variant::Str(u"V1")}, {u"Approve", Variant::Integer(1)},
                 {u"Approverer", Variant::Str(u" E1 ")}, {u"Approverer2", Variant::Str(u"E9")},
                 {u"Approverer3", Variant::Str(u"E3")}});
  // V2 has approval switched on but names nobody, while V3 names an employee with the switch left
  // unset. The two must give different answers.
  InsertRowInto(tables::APVendorTable(*database),
                {{u"Number", Variant::Str(u"V2")}, {u"Approve", Variant::Integer(1)}});
  InsertRowInto(tables::APVendorTable(*database),
                {{u"Number", Variant::Str(u"V3")}, {u"Approverer", Variant::Str(u"E1")}});
  TvqTable& users = tables::UsersTable(*database);
  InsertRowInto(users, {{u"UserId", Variant::Str(u"anna")}, {u"Employee", Variant::Str(u"E1")}});
  InsertRowInto(users, {{u"UserId", Variant::Str(u"bjarni")}, {u"Employee", Variant::Str(u"E3")}});
  const std::unique_ptr<StringList> approvers = database->GetApVendorApprovals(u"V1");
  ASSERT_NE(approvers, nullptr);
  EXPECT_EQ(approvers->Count(), 2);
  EXPECT_EQ((*approvers)[0], u"anna");
  EXPECT_EQ((*approvers)[1], u"bjarni");
  const std::unique_ptr<StringList> none = database->GetApVendorApprovals(u"V2");
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->Count(), 0);
  // Null means that the vendor does not exist or has no approval switched on; an empty list means
  // that approval is on but no user was found. A caller has to test for null before it counts.
  EXPECT_EQ(database->GetApVendorApprovals(u"V3"), nullptr);
  EXPECT_EQ(database->GetApVendorApprovals(u"V9"), nullptr);
}

// Each sum picks its lines by type or code, and the amounts of 999 sit where a wrong choice of
// line or column would show.
TEST_F(RegistryRecords, AnInvoicesPaymentsVatAndHeadAmountComeFromItsLines) {
  const int32_t head =
      Add(IDTABLEAPINVOICEHEAD, u"COMPANY", {{u"CurAmount", Variant::Double(1000)}});
  const int32_t other =
      Add(IDTABLEAPINVOICEHEAD, u"COMPANY", {{u"CurAmount", Variant::Double(1000)}});
  struct Line {
    int32_t head, type, code;
    double amount, curAmount;
  };
  // For the first head, the type 1 line counts as a payment by its Amount of -300, not its
  // CurAmount of 999. The line with code 2 is the VAT, 200.005. The type 2 line enters none of the
  // sums.
  const Line lines[] = {{head, 0, 0, 0, 800},    {head, 0, 2, 0, 200.005}, {head, 1, 0, -300, 999},
                        {head, 2, 0, 0, 999},    {other, 0, 0, 0, 1001}, {other, 1, 0, -5, 0}};
  int32_t sequence = 0;
  for (const Line& l : lines) {
    // The rows bypass the line class because 200.005 has to reach the file unrounded; rounded, it
    // would no longer test the edge of the head comparison.
    AddFileRow(u"APILINE.DAT",
        {{u"HeadId", Variant::Integer(l.head)}, {u"SequenceNumber", Variant::Integer(++sequence)},
         {u"InvoiceLineType", Variant::Integer(l.type)}, {u"Code", Variant::Integer(l.code)},
         {u"Amount", Variant::Double(l.amount)}, {u"CurAmount", Variant::Double(l.curAmount)}});
  }
  // A posted line's code given as text reads as its number.
  AddFileRow(u"APPILINE.DAT",
                {{u"HeadId", Variant::Integer(head)}, {u"SequenceNumber", Variant::Integer(1)},
       {u"Code", Variant::Str(u"2")}, {u"CurAmount", Variant::Double(24)}});
  EXPECT_DOUBLE_EQ(database->APTotalPaymentOnInvoice(head), -300);
  EXPECT_DOUBLE_EQ(database->APTotalVATOnInvoice(head, false), 200.005);
  // The flag chooses the file: true reads the posted lines, where the head has 24, and false reads
  // the open ones, where it has 200.005.
  EXPECT_DOUBLE_EQ(database->APTotalVATOnInvoice(head, true), 24);
  // 800 + 200.005 is half a unit of the company's last decimal from the head's 1000.
  EXPECT_EQ(database->CompanyDecimals(), 2);
  EXPECT_TRUE(database->APInvoiceHeadAndLinesMatch(head));
  // The lines of this head come to 1001 against 1000, well beyond the tolerance. Its payment line
  // is left out of the comparison.
  EXPECT_FALSE(database->APInvoiceHeadAndLinesMatch(other));
  // A head that does not exist counts as matching, so true is no proof that there is an invoice.
  EXPECT_TRUE(database->APInvoiceHeadAndLinesMatch(12345));
}

}  // namespace
}  // namespace brennic
