// The look-ups of received documents: vendors and customers by id and currency, the vendor's
// items, the duplicate checks, the customer behind a custom id and the small rules of the
// payables imports.
#include <gtest/gtest.h>

#include "documents/edoc/edocument_settings.h"
#include "documents/edoc/stored_invoice_number.h"
#include "edoc_lookup_fixture.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "foundation/token_texts.h"
#include "platform/string_functions.h"

namespace brennic::test {
namespace {

using BDocLookups = EDocLookupTest;

// Id and currency are tried together first, then the id as a vendor number, whatever the currency.
// So kSupplierId with GBP finds nothing, although it has rows in ISK and EUR, while 4101692829 is
// found with GBP although that vendor is in ISK.
TEST_F(BDocLookups, APartyIsFoundByIdAndCurrencyElseByItsNumber) {
  Vendor(u"V-ISK", kSupplierId, u"ISK");
  Vendor(u"V-EUR", kSupplierId, u"EUR");
  // Has no supplier id, so it can be found only by its number.
  Vendor(u"4101692829", u"", u"ISK");
  AddClassRow(IDTABLEARCUSTOMERS, {{u"Number", Variant::Str(u"C-USD")},
                                  {u"SSNumber", Variant::Str(kSupplierId)},
                                  {u"CurrencyCode", Variant::Str(u"USD")}});
  const struct {
    const char* name;
    const char16_t* id;
    const char16_t* currency;
    bool found;
    const char16_t* vendor;
  } cases[] = {
      {"the currency's row", kSupplierId, u"EUR", true, u"V-EUR"},
      {"no currency: the first row", kSupplierId, u"", true, u"V-ISK"},
      {"no row in the currency", kSupplierId, u"GBP", false, u""},
      {"the id is a vendor's number", u"4101692829", u"GBP", true, u"4101692829"},
      {"unknown", u"9999999999", u"ISK", false, u""},
      {"no id", u"", u"", false, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    String vendor;
    EXPECT_EQ(service.VendorExists(c.id, c.currency, vendor), c.found);
    EXPECT_EQ(vendor, c.vendor);
    // The form without a result must agree with the one that returns the vendor.
    EXPECT_EQ(service.VendorExists(c.id, c.currency), c.found);
  }
  String customer;
  // The currency is matched without regard to case: "usd" finds the USD customer.
  EXPECT_TRUE(service.CustomerExists(kSupplierId, u"usd", customer));
  EXPECT_EQ(Trim(customer), u"C-USD");
  EXPECT_FALSE(service.CustomerExists(kSupplierId, u"ISK"));
}

// The return value says whether the vendor is linked to the item, and the item code says which
// item was found. I2 gives false together with "I2", so a caller can tell an unlinked item from an
// unknown code, which gives false and an empty text. A bar code is first turned into its item:
// 5690000000013 leads to I3, which V1 is linked to.
TEST_F(BDocLookups, AVendorsItemIsFoundByItsCodeOrItsBarCode) {
  Item(u"I1");
  Item(u"I2");
  Item(u"I3");
  const int32_t linked = VendorItem(u"V1", u"VI-1", u"I1");
  VendorItem(u"V1", u"I3", u"I3");
  BarCode(u"I3", u"5690000000013");
  BarCode(u"I2", u"5690000000020");
  const struct {
    const char* name;
    const char16_t* code;
    bool found;
    const char16_t* item;
  } cases[] = {
      {"the vendor's code", u"VI-1", true, u"I1"},
      {"an item not linked to the vendor", u"I2", false, u"I2"},
      {"a bar code of a linked item", u"5690000000013", true, u"I3"},
      {"a bar code of an item not linked", u"5690000000020", false, u"I2"},
      {"unknown", u"NOPE", false, u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stale value on the way in, so the unknown code proves that the call empties it.
    String item = u"old";
    EXPECT_EQ(service.VendorItemCodeExists(u"V1", c.code, item), c.found);
    EXPECT_EQ(Trim(item), c.item);
  }
  EXPECT_EQ(service.VendorItemCodeRecordId(u"V1", u"VI-1"), linked);
  // The code exists, but for another vendor, and -1 stands for no record.
  EXPECT_EQ(service.VendorItemCodeRecordId(u"V2", u"VI-1"), -1);

  AddClassRow(IDTABLEAPINVOICELINEBREAKDOWN,
              {{u"VendorNumber", Variant::Str(u"V1")}, {u"VendorItemCode", Variant::Str(u"VI-1")}});
  EXPECT_TRUE(service.VendorInvoiceExists(u"V1"));
  EXPECT_FALSE(service.VendorInvoiceExists(u"V2"));
  EXPECT_TRUE(service.VendorInvoiceWithItemExists(u"V1", u"VI-1"));
  // V1 is linked to I3, yet no invoice line holds it; the link alone does not count as an invoice.
  EXPECT_FALSE(service.VendorInvoiceWithItemExists(u"V1", u"I3"));
}

// A document's id is compared as the inserts store it (trimmed, its last 12 characters), so an
// id of 15 characters is found again once stored.
TEST_F(BDocLookups, ADocumentIsADuplicateByItsStoredNumberAndEitherSupplierId) {
  const String longId = u"INV-2025-000015";
  // Trimming has to come before cutting. With the blanks left in, the last 12 characters would be
  // "2025-000015 " and the stored number would not be found again. The rows below are built on
  // this result, so the test stops if it is wrong.
  ASSERT_EQ(StoredInvoiceNumber(u" " + longId + u" "), u"-2025-000015");
  // Numbers go through StoredInvoiceNumber as in the inserts, so each table holds the shortened
  // form.
  const auto head = [&](int32_t table, const String& vendor, const String& number) {
    AddClassRow(table, {{u"Vendor", Variant::Str(vendor)},
                        {u"InvoiceNumber", Variant::Str(StoredInvoiceNumber(number))}});
  };
  head(IDTABLEAPINVOICEHEAD, kSupplierId, longId);
  head(IDTABLEAPPOSTEDINVOICEHEAD, kSupplierId, u"R-POSTED");
  head(IDTABLEPOPOSTEDJHEAD, u"4101692829", u"K-1");
  EXPECT_TRUE(service.BDocAPInvoiceExists(Invoice({u"A"}, u"", longId)));
  // This form takes the number as stored and does not shorten it, so the full 15 characters in the
  // next check find nothing.
  EXPECT_TRUE(service.BDocAPInvoiceExists(kSupplierId, StoredInvoiceNumber(longId)));
  EXPECT_FALSE(service.BDocAPInvoiceExists(kSupplierId, longId));
  // Posted invoices count as duplicates too, not only those in the open heads.
  EXPECT_TRUE(service.BDocAPInvoiceExists(Invoice({u"A"}, u"", u"R-POSTED")));
  EXPECT_FALSE(service.BDocAPInvoiceExists(Invoice({u"A"}, u"", u"R-2")));
  // The purchase journal is checked on its own: the same document is a duplicate among the
  // payables and none here.
  EXPECT_FALSE(service.BDocPOJournalInvoiceExists(Invoice({u"A"}, u"", longId)));
  // The legal id (dashes removed) is the second try.
  const String fromLegalId = ReplaceAllText(
      Document(u"CreditNote", u"K-1", {u"A"}),
      u"</cac:PartyName>",
      u"</cac:PartyName><cac:PartyLegalEntity><cbc:CompanyID>410169-2829</cbc:CompanyID>"
      u"</cac:PartyLegalEntity>");
  // 410169-2829 becomes 4101692829, the vendor of journal row K-1; the supplier's first id has no
  // such row.
  EXPECT_TRUE(service.BDocPOJournalInvoiceExists(ReadUblCreditNote(fromLegalId)));
  EXPECT_FALSE(service.BDocAPInvoiceExists(ReadUblCreditNote(fromLegalId)));
}

// The setting is a comma-separated list with blanks allowed around the ids. A custom id is trimmed
// and its first ten characters are looked up: " 55016928290042" gives 5501692829. Anything not
// listed comes back whole, and so does 550169, although a listed id begins with it.
TEST_F(BDocLookups, ACustomIdGivesTheListedCustomerItBeginsWith) {
  const String listed = u"5501692829";
  const String other = u"4101692829";
  const struct {
    const char* name;
    const char16_t* setting;
    String customId;
    String customer;
  } cases[] = {
      {"no setting", u"", listed + u"0042", listed + u"0042"},
      {"a listed customer", u" 1111111119 , 5501692829", u" " + listed + u"0042", listed},
      {"another valid id", u"5501692829", other + u"0042", other + u"0042"},
      {"shorter than an id", u"5501692829", u"550169", u"550169"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetCustomIdCustomers(c.setting);
    EXPECT_EQ(service.GetCustomerFromCustomId(c.customId), c.customer);
  }
  // Empties the setting for the tests that follow; a failed EXPECT above does not keep this line
  // from running.
  SetCustomIdCustomers(String());
}

// 9 and 49 give slip 1, and 31 and 42 give slip 0. The other codes tried, 0 among them, give 4, so
// an unlisted code is no error.
TEST_F(BDocLookups, APaymentMeansCodeGivesItsPaymentSlip) {
  const struct {
    int32_t code, slip;
  } cases[] = {{9, 1}, {49, 1}, {31, 0}, {42, 0}, {0, 4}, {30, 4}, {58, 4}};
  for (const auto& c : cases) {
    // The code is added to the failure text, as the cases have no names.
    EXPECT_EQ(TBDOCvqDataService::PaymentSlipTypeOf(c.code), c.slip) << c.code;
  }
}

// The ledger department takes two steps: V1 has the ledger code L1, and the row of L1 holds D-L.
TEST_F(BDocLookups, AVendorsDefaultDepartmentsAreItsOwnOrItsLedgerCodes) {
  AddClassRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"V1")},
                                 {u"LedgerCode", Variant::Str(u"L1")},
                                 {u"Dim1", Variant::Str(u"D-V")},
                                 {u"ExpenceDim1", Variant::Str(u"D-E")}});
  Vendor(u"V2", u"", u"");
  AddClassRow(IDTABLEAPLEDGERCODES, {{u"VendorLedgerCode", Variant::Str(u"L1")},
                                     {u"LedgerDim1", Variant::Str(u"D-L")}});
  EXPECT_EQ(Trim(service.VendorDim1(u"V1")), u"D-V");
  EXPECT_EQ(Trim(service.VendorExpenceDim1(u"V1")), u"D-E");
  EXPECT_EQ(Trim(service.VendorLedgerDim1(u"V1")), u"D-L");
  // V2 exists without departments or a ledger code, and NONE does not exist; both give an empty
  // text and no error.
  for (const char16_t* vendor : {u"V2", u"NONE"}) {
    EXPECT_EQ(service.VendorDim1(vendor), u"");
    EXPECT_EQ(service.VendorLedgerDim1(vendor), u"");
  }
}

// The line's department leads to its approver, who is written to the head only if the head has
// none. Blanks count as none, so "  " becomes ANNA while BJORN stays. A missing department, or one
// without an approver, leaves the head empty.
TEST_F(BDocLookups, AHeadWithoutAnApproverTakesThePostedLinesDepartmentApprover) {
  AddClassRow(IDTABLEGEDIMENSION1,
              {{u"Number", Variant::Str(u"D1")}, {u"DimApproverer", Variant::Str(u"ANNA")}});
  AddClassRow(IDTABLEGEDIMENSION1, {{u"Number", Variant::Str(u"D2")}});
  // Opened once for all cases and lent to the service as a bare pointer, so it has to outlive the
  // calls below.
  auto heads = Open<TTableAPInvoiceHead>();
  auto lines = Open<TTableAPInvoiceLine>();
  const struct {
    const char* name;
    const char16_t* approvedBy;
    const char16_t* lineDim1;
    const char16_t* approver;
  } cases[] = {
      {"the department's approver", u"", u"D1", u"ANNA"},
      {"a head of spaces", u"  ", u"D1", u"ANNA"},
      {"a head with an approver", u"BJORN", u"D1", u"BJORN"},
      {"a department without one", u"", u"D2", u""},
      {"no such department", u"", u"D9", u""},
      {"a line without a department", u"", u"", u""},
  };
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A number of its own for each case, so the key finds this case's head and not an earlier one.
    const String invoice = u"R-" + NumberText(++number);
    AddClassRow(IDTABLEAPINVOICEHEAD, {{u"Vendor", Variant::Str(u"V1")},
                                       {u"InvoiceNumber", Variant::Str(invoice)},
                                       {u"ApprovedBy", Variant::Str(c.approvedBy)}});
    // The index has to be chosen before Findkey, whose values are the vendor and the invoice
    // number in that order.
    heads->SetIndexNumber(1);
    ASSERT_TRUE(heads->Findkey({Variant::Str(u"V1"), Variant::Str(invoice)}));
    // The line is never stored; its record only carries the department into DoAfterLinePost, which
    // is called directly.
    lines->Obj()->Dim1()->SetAsString(c.lineDim1);
    // Without a head the call must change nothing. This also takes away the head lent in the
    // previous round.
    service.SetAfterLinePostHead(nullptr);
    service.DoAfterLinePost(*lines);
    EXPECT_EQ(Trim(heads->Obj()->ApprovedBy()->GetAsString()), Trim(String(c.approvedBy)));
    service.SetAfterLinePostHead(heads.get());
    service.DoAfterLinePost(*lines);
    // The head is looked up again, so the approver is read from the stored row and not from a
    // record still being edited.
    ASSERT_TRUE(heads->Findkey({Variant::Str(u"V1"), Variant::Str(invoice)}));
    EXPECT_EQ(Trim(heads->Obj()->ApprovedBy()->GetAsString()), c.approver);
  }
}

}  // namespace
}  // namespace brennic::test
