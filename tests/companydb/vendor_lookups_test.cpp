// The payables lookups over real rows of a small company: two vendors, a contact, a price-list
// row, two publishers, an invoice open and posted, a payment line and a default line mapping.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "companydb/answers.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/expense_accounts.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "foundation/packed_dates.h"
#include "platform/numbers.h"
#include "support/raised_message.h"
#include "support/row_insert.h"
#include "tables/planned_tables_fixture.h"

namespace brennic::test {
namespace {

// Fills a small set of payables tables and checks what the database class answers, raises or
// stores for them. The fixture constructor inserts the rows, and the large test then runs a table
// of deferred calls whose results are all turned into strings and compared in order. Those calls
// share one database, so a case that reads a field first makes the lookup that selects its row.
// The expense account test works on plain lists and a map without tables, and the last test writes
// a price-list row twice and reads it back.
constexpr int32_t kMarch5 = static_cast<int32_t>(PackDateRec(2026, 3, 5));

// Googletest builds a new object for each TEST_F, so the constructor runs again and ownInvoice is
// filled anew before every test body.
class VendorLookups : public PlannedTablesTest {
 protected:
  VendorLookups()
      : PlannedTablesTest({u"GECTRLN", u"GECTRLS", u"GECTRLU", u"APVEND", u"APCONTCT", u"APVENDIN", u"APPUBL", u"APIHEAD",
                           u"APPIHEAD", u"GELINKS", u"GENUMBER", u"USERCOMP", u"GEPERIOD", u"APIPLINE", u"APILMAP", u"APINTRST", u"APGROUPS",
                           u"GEDEFREC", u"CURHEADS"}) {
    // V1 has its accounts in the first and second fields, so the first one set is 4011.
    AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V1")},
                           {u"Name", Variant::Str(u"Birgir eitt")},
                           {u"SSNumber", Variant::Str(u"5101012345")},
                           {u"EANNumber", Variant::Str(u"5690000000001")},
                           {u"Customer", Variant::Str(u"C1")},
                           {u"ExpenceAccount", Variant::Str(u"4011")},
                           {u"ExpenceAccountVAT2", Variant::Str(u"4024")}});
    // V2 has only the third account, which makes the search pass two unset fields before it finds
    // 4033. It gets no price-list row or line mapping here, and the negative cases depend on that.
    AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V2")},
                           {u"ExpenceAccountVAT3", Variant::Str(u"4033")}});
    AddClassRow(IDTABLEAPCONTACTS, {{u"Vendor", Variant::Str(u"V1")},
                            {u"Number", Variant::Str(u"K7")},
                            {u"Name", Variant::Str(u"Anna")}});
    AddClassRow(IDTABLEAPVENDORSIN, {{u"Vendor", Variant::Str(u"V1")}, {u"ItemCode", Variant::Str(u"I1")}});
    AddClassRow(IDTABLEAPPUBLISHER, {{u"Number", Variant::Str(u"P1")},
                             {u"Vendor", Variant::Str(u"V1")},
                             {u"Description", Variant::Str(u"Útgáfan")}});
    // V9 is never inserted as a vendor, so P2 is a publisher that exists while its vendor does
    // not.
    AddClassRow(IDTABLEAPPUBLISHER, {{u"Number", Variant::Str(u"P2")}, {u"Vendor", Variant::Str(u"V9")}});
    // The returned id is kept so that a case can present itself as the owner of this row. INV1
    // also exists as a posted head below, with another amount and the opposite DebCred, so the
    // answer shows which of the two was found.
    ownInvoice = AddClassRow(IDTABLEAPINVOICEHEAD, {{u"InvoiceNumber", Variant::Str(u"INV1")},
                                            {u"Vendor", Variant::Str(u"V1")},
                                            {u"InvoiceDate", Variant::Integer(kMarch5)},
                                            {u"CurAmount", Variant::Double(100)},
                                            {u"DebCred", Variant::Integer(0)}});
    AddClassRow(IDTABLEAPPOSTEDINVOICEHEAD, {{u"InvoiceNumber", Variant::Str(u"INV1")},
                                     {u"Vendor", Variant::Str(u"V1")},
                                     {u"InvoiceDate", Variant::Integer(kMarch5)},
                                     {u"CurAmount", Variant::Double(250)},
                                     // A local head is stored with its amount as currency amount.
                                     {u"Amount", Variant::Double(250)},
                                     {u"DebCred", Variant::Integer(1)}});
    // INV2 has no open head, so finding it proves that the posted heads are searched too.
    AddClassRow(IDTABLEAPPOSTEDINVOICEHEAD, {{u"InvoiceNumber", Variant::Str(u"INV2")},
                                     {u"Vendor", Variant::Str(u"V1")},
                                     {u"InvoiceDate", Variant::Integer(kMarch5)}});
    // Written to the file plainly: the line class would ask for a head of its own.
    TvqTable paymentLines;
    // Name, path, company flag and database are all set before Open.
    paymentLines.SetTableName(u"APIPLINE.DAT");
    paymentLines.SetDatapath(u"COMPANY");
    paymentLines.UseCompany = true;
    paymentLines.SetDatabase(database.get());
    paymentLines.Open();
    // Origin 1 and 7 is what the payment line cases search for; head 3 and sequence 2 is how a
    // caller is recognised as the owner of the row.
    InsertRowInto(paymentLines, {{u"HeadId", Variant::Integer(3)},
                                 {u"SequenceNumber", Variant::Integer(2)},
                                 {u"OriginType", Variant::Integer(1)},
                                 {u"OriginId", Variant::Integer(7)}});
    // The only mapping of V1 has the default code, so a lookup for item X can succeed only by
    // falling back to it.
    AddClassRow(IDTABLEAPINVOICELINEMAPPING, {{u"DestinationType", Variant::Integer(1)},
                                      {u"VendorItemCode", Variant::Str(u"<DEFAULT ITEM Z>")},
                                      {u"VendorNumber", Variant::Str(u"V1")},
                                      {u"MapToAccount", Variant::Str(u"4500")}});
  }
  // Record id of the open INV1 of V1. Passing it to the duplicate test leaves that row out, while
  // passing 0 leaves no row out.
  int32_t ownInvoice = 0;
};

// Builds the expected message as caption, space, quoted value and a fixed ending. A caption that
// itself ends in a space, as the EAN one does, therefore gives two spaces before the quote.
String NotFound(const String& caption, const String& value) {
  return caption + u" \"" + value + u"\" er ekki til.";
}

TEST_F(VendorLookups, EachLookupAnswersAsThePayablesRulesSay) {
  TvqDefaultDatabase& db = *database;
  const auto raised = [](const std::function<void()>& call) { return RaisedMessage(call); };
  double amount = 0;
  // Runs the duplicate test for V1 on the fixture date and joins the answer and the amount, as in
  // "True -250". The raise flag is false, so a missing duplicate comes back as False instead of an
  // exception.
  const auto duplicate = [&](int32_t recordId, const String& number) {
    // Reset on every call, because amount is shared between cases. Without this the case for INV3
    // would show the 100 left by the case before it.
    amount = 0;
    // The call stands in its own statement because the operands of + have no fixed order, and
    // amount could otherwise be read before it is filled.
    const bool found = db.APInvoiceExists(number, u"V1", recordId, kMarch5, false, &amount);
    return Answer(found) + u" " + FloatToStr(amount);
  };
  // Asking the table for its display name keeps the expected message in step with the table. The
  // name is stored in a String here, since the table made for it need not outlive the statement.
  const String termTable = database->Factory(FindTableClassById(IDTABLEAPINTERESTTERM)->create)
                               ->DisplayName();
  // Booleans, names, amounts and messages all become a String, so one comparison serves every
  // case. The text in what is printed when a case fails.
  struct Case {
    const char* what;
    std::function<String()> answer;
    String expected;
  };
  // The lambdas capture by reference and run only in the loop below, so everything they use must
  // live until then. For INV1 the caller's own id skips the open head and finds the posted 250,
  // shown as -250 because its DebCred is 1; id 0 finds the open 100 first. For payment lines,
  // caller 3 and 2 owns the stored row and gets False, while 3 and 5, or head 0, gets True.
  const Case cases[] = {
      {"an unknown vendor raises with the vendor's caption and number",
       [&] { return raised([&] { db.VendorExists(u"V404", true); }); },
       NotFound(u"Lánardrottinn", u"V404")},
      {"the vendor class stores its number right-aligned, and a number as typed finds it",
       [&] {
         // The lookup comes first because the Number read below is taken from the row it selects.
         // The search value is the short V1, yet the stored number comes back padded on the left.
         const bool found = db.VendorExists(u"V1", false);
         return Answer(found) + u" [" +
                tables::APVendorTable(db).vqFieldByName(u"Number")->GetAsVariant().AsString() + u"]";
       },
       u"True [          V1]"},
      {"an empty vendor number is searched like any other",
       [&] { return raised([&] { db.VendorExists(u"", true); }); }, NotFound(u"Lánardrottinn", u"")},
      {"a vendor by national id", [&] { return Answer(db.VendorBySSNumberExists(u"5101012345", true)); },
       u"True"},
      {"a vendor by EAN number", [&] { return Answer(db.VendorEANExists(u"5690000000001", true)); },
       u"True"},
      {"a missing EAN number", [&] { return raised([&] { db.VendorEANExists(u"1", true); }); },
       NotFound(u"Lánadrottin með EAN ", u"1")},
      {"any contact of a vendor without contacts",
       [&] { return raised([&] { db.VendorContactExists(u"V", u"***", true); }); },
       u"Tengiliður birgis [V] \"***\" er ekki til."},
      {"any contact of a vendor with one",
       [&] { return Answer(db.VendorContactExists(u"V1", u"***", true)); }, u"True"},
      {"a contact's name", [&] { return db.VendorContactName(u"V1", u"K7"); }, u"Anna"},
      {"a missing price-list item shows vendor(item)",
       [&] { return raised([&] { db.VendorInventoryItemExists(u"V1", u"I2", true); }); },
       NotFound(u"Vara lánardrottins", u"V1(I2)")},
      {"a price-list item", [&] { return Answer(db.VendorInventoryItemExists(u"V1", u"I1", true)); },
       u"True"},
      {"any price-list item of a vendor",
       [&] { return Answer(db.VendorInventoryItemExists(u"V1", u"***", true)); }, u"True"},
      {"a vendor without a price list",
       [&] { return raised([&] { db.VendorInventoryItemExists(u"V2", true); }); },
       NotFound(u"Vara lánardrottins", u"V2")},
      {"a publisher puts a whole sentence in the caption place",
       [&] { return raised([&] { db.APPublisherExists(u"12", true); }); },
       u"Útgefandi er ekki til. \"12\" er ekki til."},
      {"a publisher's name", [&] { return db.APPublisherName(u"P1"); }, u"Útgáfan"},
      {"a publisher whose vendor exists",
       [&] { return Answer(db.VendorExistsForPublisher(u"P1", true)); }, u"True"},
      {"a publisher whose vendor is missing",
       [&] { return raised([&] { db.VendorExistsForPublisher(u"P2", true); }); },
       u"Birgi er ekki tengdur útgefanda. \"P2\" er ekki til."},
      {"an interest term is named by its table",
       [&] { return raised([&] { db.APInterestTermExists(u"T1", true); }); },
       NotFound(termTable, u"T1")},
      {"an invoice that exists only as posted",
       [&] { return Answer(db.APInvoiceExists(u"INV2", u"V1", true)); }, u"True"},
      {"an invoice in neither head",
       [&] { return raised([&] { db.APInvoiceExists(u"INV3", u"V1", true); }); },
       NotFound(u"Lánardrottnareikingur", u"INV3")},
      {"a posted invoice of another date",
       [&] { return Answer(db.APInvoicePostedExists(u"INV2", u"V1", kMarch5 + 1, false)); },
       u"False"},
      {"a posted invoice of the date",
       [&] { return Answer(db.APInvoicePostedExists(u"INV2", u"V1", kMarch5, false)); }, u"True"},
      {"an open invoice of the date",
       [&] { return Answer(db.APInvoiceExistsForDate(u"INV1", u"V1", kMarch5, false)); }, u"True"},
      {"the caller's own open invoice is passed over; the posted credit is the duplicate",
       [&] { return duplicate(ownInvoice, u"INV1"); }, u"True -250"},
      {"another open invoice is a duplicate", [&] { return duplicate(0, u"INV1"); }, u"True 100"},
      {"no duplicate leaves the amount", [&] { return duplicate(0, u"INV3"); }, u"False 0"},
      {"the duplicate test raises with the invoice number",
       [&] { return raised([&] { db.APInvoiceExists(u"INV3", u"V1", 0, kMarch5, true, nullptr); }); },
       NotFound(u"Lánardrottnareikingur", u"INV3")},
      {"the caller's own payment line",
       [&] { return Answer(db.APInvoicePaymentLineExists(1, 7, 3, 2, true)); }, u"False"},
      {"another row's payment line",
       [&] { return Answer(db.APInvoicePaymentLineExists(1, 7, 3, 5, true)); }, u"True"},
      {"a payment line when the caller has no row yet",
       [&] { return Answer(db.APInvoicePaymentLineExists(1, 7, 0, 2, true)); }, u"True"},
      {"no payment line of the origin",
       [&] { return Answer(db.APInvoicePaymentLineExists(1, 8, 0, 0, true)); }, u"False"},
      {"an unmapped item of a vendor with a default mapping",
       [&] {
         // Reading MapToAccount after the lookup shows which row answered: 4500 belongs to the
         // default mapping.
         const bool found = db.APInvoiceLineMappingExists(
             TComboBox_GeUBLDocumentDestination::_cbUBLDeAPAccountsPayable, u"V1", u"X");
         return Answer(found) + u" " +
                tables::APInvoiceLineMappingTable(db).vqFieldByName(u"MapToAccount")->GetAsString();
       },
       u"True 4500"},
      {"a mapping of another destination",
       [&] {
         // Vendor and item are the same as in the case before, so only the destination can turn
         // the answer to False.
         return Answer(db.APInvoiceLineMappingExists(
             TComboBox_GeUBLDocumentDestination::_cbUBLDeSOSalesOrders, u"V1", u"X"));
       },
       u"False"},
      {"the mapping by vendor and code", [&] { return Answer(db.APInvoiceLineMappingExists(u"V1", u"X")); },
       u"True"},
      {"a vendor without mappings", [&] { return Answer(db.APInvoiceLineMappingExists(u"V2", u"X")); },
       u"False"},
      {"the vendor's customer", [&] { return db.VendorCustomer(u"V1"); }, u"C1"},
      {"a missing vendor's default account", [&] { return db.VendorDefaultExpenceAccount(u"V9"); },
       u""},
      {"the first expense account set",
       [&] { return db.GetExpenceAccountFromVendorFirstValue(u"V1"); }, u"4011"},
      {"the first expense account set is the third",
       [&] { return db.GetExpenceAccountFromVendorFirstValue(u"V2"); }, u"4033"},
      {"no expense account for a missing vendor",
       [&] { return db.GetExpenceAccountFromVendor(u"V9", 24, 0); }, u""},
  };
  // EXPECT_EQ lets the remaining cases run after a failure, and the label tells which one failed.
  for (const Case& c : cases) EXPECT_EQ(c.answer(), c.expected) << c.what;
}

TEST(VendorExpenseAccounts, TheFirstAccountOfTheInvoicesRateIsTaken) {
  const std::map<String, double> percents{{u"4011", 11}, {u"4024", 24}, {u"4000", 24.000000000001}};
  // The at call throws for an account missing from the map, so a lookup of a blank account would
  // end the test with an exception.
  const auto percentOf = [&](const String& account) { return percents.at(account); };
  // 4011 has 11 percent and is passed over; 4024 matches 24 and is returned before the empty entry
  // is reached.
  EXPECT_EQ(lookups::FirstAccountOfTaxPercent({u"4011", u"4024", u""}, 24, percentOf), u"4024");
  // The first entry holds only spaces and is not in the map, so it has to be skipped without
  // asking for its percent.
  EXPECT_EQ(lookups::FirstAccountOfTaxPercent({u"  ", u"4011"}, 11, percentOf), u"4011");
  // Neither 11 nor 24 equals 0, and the result is an empty string, not the first account in the
  // list.
  EXPECT_EQ(lookups::FirstAccountOfTaxPercent({u"4011", u"4024"}, 0, percentOf), u"");
  // A relative difference of 1e-12 is still the same rate; a larger one is not.
  EXPECT_TRUE(lookups::SameTaxPercent(24, 24 * (1 + 1e-13)));
  // The difference is 1e-9, which relative to 24 is about 4e-11 and so above the 1e-12 limit.
  EXPECT_FALSE(lookups::SameTaxPercent(24, 24.000000001));
  // Against zero a relative difference cannot work, since any other value would differ by its
  // whole size. The limit therefore acts on the plain difference here: 1e-13 passes and 1e-11 in
  // the next check does not.
  EXPECT_TRUE(lookups::SameTaxPercent(0, 1e-13));
  EXPECT_FALSE(lookups::SameTaxPercent(0, 1e-11));
}

TEST_F(VendorLookups, UpdatingAPriceListItemTwiceLeavesOneRowWithTheSecondValues) {
  // The fixture gives V2 no price-list row, so this call has to insert one, and the next call with
  // the same vendor and item has to find it again.
  database->VendorUpdateInsertItem(u"V2", u"I5", u"Fyrst", 10, 24);
  database->VendorUpdateInsertItem(u"V2", u"I5", u"Síðan", 12.5, 11);
  // A separate table object reads the result, so the check does not depend on where the update
  // left its own table.
  std::unique_ptr<TvqTable> prices = database->Factory(FindTableClassById(IDTABLEAPVENDORSIN)->create);
  // The index is chosen before the range, because the range values are matched against the key of
  // the current index.
  prices->SetIndexNumber(2);
  // Both ends hold only the vendor, so the range covers every item of V2 and a stray second row
  // would be counted whatever its code.
  prices->SetRange({Variant::Str(u"V2")}, {Variant::Str(u"V2")});
  int rows = 0;
  for (prices->First(); !prices->Eof(); prices->Next()) ++rows;
  EXPECT_EQ(rows, 1);
  // The counting loop ends past the last row, so the table must return to the first before its
  // fields are read.
  prices->First();
  // Had the second call changed nothing, these three checks would meet Fyrst, 10 and 24 instead.
  EXPECT_EQ(prices->vqFieldByName(u"ItemDescription")->GetAsString(), u"Síðan");
  EXPECT_DOUBLE_EQ(prices->vqFieldByName(u"ItemListPrice")->GetAsFloat(), 12.5);
  EXPECT_DOUBLE_EQ(prices->vqFieldByName(u"ItemTaxRate")->GetAsFloat(), 11);
}

}  // namespace
}  // namespace brennic::test
