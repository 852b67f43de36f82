// The vendor-invoice import document: its JSON both ways, the texts it refuses, how the
// candidates are cleaned, and the vendor invoice with its approvers that they give.
#include "documents/import/import_document.h"

#include <gtest/gtest.h>

#include "db/table_ids.h"
#include "documents/import/imported_vendor_invoice.h"
#include "edoc_data_fixture.h"
#include "foundation/packed_dates.h"
#include "imported_invoice_dates.h"
#include "platform/exception.h"
#include "support/format_settings_guard.h"

namespace brennic::test {
namespace {

// Follows a vendor invoice from scanned JSON to an invoice object. TImportObject parses and writes
// the text, OptimizeObjectValues orders its candidate lists in place, and
// GenerateGenerateInvoiceObject then builds the invoice from them, so the cleaning has to run
// before the generating. The later tests build TvqImportedVendorInvoice directly to check its
// approver levels and its completeness. Written documents are compared as whole strings, which
// makes key order and number format part of what is tested. Vendors, payment terms and control
// settings come from the fixture's database.
constexpr char16_t kCompanyId[] = u"5501692829";
constexpr char16_t kVendorSsn[] = u"4101692829";

class ImportDocument : public EDocDataTest {
 protected:
  ImportDocument()
      : EDocDataTest({BRENNIC_EDOC_TABLES, u"APVEND", u"ARPTERM", u"GECOMP"}) {}

  // Stores the one vendor that carries kVendorSsn. Its number has leading blanks in the table,
  // while the payment-term test expects the generated invoice to hold plain "V7".
  void Vendor(const String& term) {
    AddPlainRow(IDTABLEAPVENDORS, {{u"Number", Variant::Str(u"          V7")},
                                   {u"SSNumber", Variant::Str(kVendorSsn)},
                                   {u"PaymentTerm", Variant::Str(term)}});
  }
};

// Gives the message of a raised Exception as a value, so that a call that wrongly succeeds fails
// the comparison with "nothing raised". Exceptions of other types pass through and fail the test
// by themselves.
String Raised(const std::function<void()>& call) {
  try {
    call();
  } catch (const Exception& e) {
    return e.Message();
  }
  return u"nothing raised";
}

TEST_F(ImportDocument, AnEmptyDocumentWritesEveryKeyAndReadsBackEmpty) {
  // Empty lists are still written as [] and an unset OCRDate as day zero of TDateTime, 1899-12-30.
  // SenderEmail is the exception among the keys: it is left out while empty.
  const String empty =
      u"{\"Version\":\"vqERP 1.0\",\"InvoiceNumbers\":[],\"SSNIds\":[],\"IssueDate\":[],"
      u"\"PayDueDate\":[],\"TotalSum\":[],\"CurrencyCode\":\"\","
      u"\"OCRDate\":\"1899-12-30T00:00:00.000Z\",\"OCRBankAccType\":\"\","
      u"\"OCRPaymentReference\":\"\",\"OCRSlipNumber\":\"\",\"OCRBankAccount\":\"\","
      u"\"OCRBank\":\"\"}";
  EXPECT_EQ(TImportObject().GetAsJsonString(), empty);
  // Keys missing from the text keep their defaults, so even {} yields the version text.
  const TImportObject read(String(u"{}"));
  EXPECT_EQ(read.Version, u"vqERP 1.0");
  EXPECT_TRUE(read.InvoiceNumbers.empty() && read.SSNIds.empty() && read.IssueDate.empty() &&
              read.PayDueDate.empty() && read.TotalSum.empty());
  EXPECT_EQ(read.OCRDate, 0);
  EXPECT_EQ(TImportObject(empty).GetAsJsonString(), empty);
}

TEST_F(ImportDocument, AWrittenDocumentReadsBackEqualWithItsSenderUnderAnyLocale) {
  test_support::FormatSettingsGuard guard;
  // With a decimal comma in force, 12345.5 must still be written with a point, or the list of
  // totals would fall apart at the comma.
  test_support::UseIcelandicSeparators();
  TImportObject document;
  document.InvoiceNumbers = {u"R-100", u"Reikningur"};
  document.SSNIds = {kVendorSsn, kCompanyId};
  document.IssueDate = {kJune2};
  // TDateTime counts days, so 10.5 is noon on 12 June; the half day checks that the time part
  // survives the round trip.
  document.PayDueDate = {kJune2 + 30, kJune2 + 10.5};
  document.TotalSum = {12345.5, 7};
  document.CurrencyCode = u"ISK";
  document.OCRDate = kJune2 + 1;
  document.OCRBankAccType = u"66";
  document.OCRPaymentReference = u"4101692829";
  document.OCRSlipNumber = u"012345";
  document.OCRBankAccount = u"004455";
  document.OCRBank = u"0111";
  document.SenderEmail = u"birgir@daemi.is";
  const String text = document.GetAsJsonString();
  EXPECT_NE(text.find(u"\"TotalSum\":[12345.5,7.0]"), String::npos);
  EXPECT_NE(text.find(u"\"OCRBank\":\"0111\",\"SenderEmail\":\"birgir@daemi.is\"}"), String::npos);
  const TImportObject read(text);
  EXPECT_EQ(read.InvoiceNumbers, document.InvoiceNumbers);
  EXPECT_EQ(read.SSNIds, document.SSNIds);
  EXPECT_EQ(read.IssueDate, document.IssueDate);
  EXPECT_EQ(read.PayDueDate, document.PayDueDate);
  EXPECT_EQ(read.TotalSum, document.TotalSum);
  EXPECT_EQ(read.OCRDate, document.OCRDate);
  EXPECT_EQ(read.SenderEmail, document.SenderEmail);
  // Comparing the rewritten text also covers the fields not compared one by one above, such as the
  // bank and slip values.
  EXPECT_EQ(read.GetAsJsonString(), text);
  // A copy has to write the same text as the object it was made from.
  EXPECT_EQ(TImportObject(read).GetAsJsonString(), text);
}

TEST_F(ImportDocument, TextThatIsNotSuchADocumentIsRefusedByKeyOrOffset) {
  // The brackets are never closed, so the expected nesting message also shows that the depth is
  // refused before the missing end is noticed.
  String deep;
  for (int i = 0; i < 1000; ++i) deep += u"[";
  // Messages name the key where one is known, otherwise the offset or the size. The offset counts
  // from one: in {"Version": vq the v is byte 13. The size covers the whole text: the 1048576
  // digits plus 13 characters before them and 2 after give 1048591.
  const struct {
    const char* name;
    String text, message;
  } cases[] = {
      {"not JSON", u"{\"Version\": vq", u"The import document is not JSON (at byte 13)"},
      {"a list at the top", u"[1, 2]", u"The import document holds an array; an object was expected"},
      {"a total that is a string", u"{\"TotalSum\": [\"12\"]}",
       u"The import document's \"TotalSum\" holds a string; a number was expected"},
      {"a list key that holds a text", u"{\"SSNIds\": \"4101692829\"}",
       u"The import document's \"SSNIds\" holds a string; an array was expected"},
      {"a date in the local form", u"{\"IssueDate\": [\"31.12.2024\"]}",
       u"The import document's \"IssueDate\" holds \"31.12.2024\"; an ISO 8601 date was expected"},
      {"a total out of range", u"{\"TotalSum\": [1e999]}",
       u"The import document holds a number out of range"},
      {"nested 1000 deep", u"{\"TotalSum\": " + deep,
       u"The import document is nested deeper than its lists of values"},
      {"over the cap", u"{\"OCRBank\": \"" + String(kMaxImportDocumentBytes, u'1') + u"\"}",
       u"The import document has 1048591 bytes; at most 1048576 are read"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Raised([&] { TImportObject read(c.text); }), c.message);
  }
}

// One cleaning call is checked on all lists at once. The company's own id moves behind the
// vendor's and 1234567890 is dropped; the invoice number with digits comes first and the other two
// follow in reverse order; due dates are sorted ascending.
TEST_F(ImportDocument, TheCandidatesAreOrderedAndTheDueDateSuggested) {
  TImportObject document;
  document.SSNIds = {kCompanyId, u"1234567890", kVendorSsn};
  document.InvoiceNumbers = {u"ABC", u"123", u"XYZ"};
  document.PayDueDate = {kJune2 + 20, kJune2 + 10};
  document.CurrencyCode = u"eur";
  // IssueDate is left empty on purpose: the cleaning then fills it with the OCR date.
  document.OCRDate = kJune2;
  document.OptimizeObjectValues(kCompanyId, nullptr);
  EXPECT_EQ(document.SSNIds, (std::vector<String>{kVendorSsn, kCompanyId}));
  EXPECT_EQ(document.InvoiceNumbers, (std::vector<String>{u"123", u"XYZ", u"ABC"}));
  EXPECT_EQ(document.IssueDate, std::vector<TDateTime>{kJune2});
  EXPECT_EQ(document.PayDueDate, (std::vector<TDateTime>{kJune2 + 10, kJune2 + 20}));
  EXPECT_EQ(document.CurrencyCode, u"EUR");
  // The generated invoice takes the leading candidate of a list, so the order made above decides
  // its values: due after 10 days rather than 20, and number 123 rather than ABC.
  const auto invoice = document.GenerateGenerateInvoiceObject();
  EXPECT_EQ(invoice->DueDate, kJune2 + 10);
  EXPECT_EQ(invoice->InvoiceNumber, u"123");
  EXPECT_EQ(invoice->CurrencyCode, u"EUR");
}

TEST_F(ImportDocument, WithoutADueDateTheVendorsPaymentTermGivesOne) {
  AddPlainRow(IDTABLEARPAYMENTTERMS,
              {{u"Code", Variant::Str(u"T30")}, {u"MonthsAdded", Variant::Integer(0)},
               {u"NumberOfDays", Variant::Integer(30)}});
  AddPlainRow(IDTABLEARPAYMENTTERMS,
              {{u"Code", Variant::Str(u"AFTUR")}, {u"MonthsAdded", Variant::Integer(0)},
               {u"NumberOfDays", Variant::Integer(-5)}});
  // The due date is the issue date plus the term, but never before the issue date: T30 gives 2
  // July, while AFTUR would give 28 May and is held at 2 June. An unknown term also gives the
  // issue date.
  const struct {
    const char* name;
    String term;
    TDateTime due;
  } cases[] = {
      {"a term the table has", u"T30", kJune2 + 30},
      {"a term the table does not know", u"ENGINN", kJune2},
      {"a term that falls before the issue date", u"AFTUR", kJune2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case stores its vendor under the same id, so the previous one has to go first, or the
    // look-up could find the old term. The loop returns to the first row before each delete.
    auto vendors = database->Factory(IDTABLEAPVENDORS, u"COMPANY");
    while (vendors->First(), !vendors->Eof()) vendors->Delete();
    Vendor(c.term);
    TImportObject document;
    document.SSNIds = {kVendorSsn};
    document.IssueDate = {kJune2};
    document.OptimizeObjectValues();
    EXPECT_EQ(document.PayDueDate, std::vector<TDateTime>{c.due});
    const auto invoice = document.GenerateGenerateInvoiceObject();
    EXPECT_EQ(invoice->VendorNumber, u"V7");
    EXPECT_EQ(invoice->DueDate, c.due);
  }
}

TEST_F(ImportDocument, AnApproverTakesTheFirstFreeLevelInUse) {
  using Status = TComboBox_APApporvedStatus;
  // Setting 75 gives the status a new invoice starts with at level 2, as the first check in the
  // loop shows.
  database->SetGeCtrlNumber(75, static_cast<int32_t>(Status::_cbApInProgress));
  // Setting 74 counts from zero: 0 means one level in use, 1 means two. With one level in use and
  // E1 on it, the approver goes to level 3 and level 2 is skipped. When all three are taken, level
  // 1 is overwritten.
  const struct {
    const char* name;
    int32_t approvedByCount;
    String before1, before2, before3;
    String after;  // level 1, 2 and 3 approvers
  } cases[] = {
      {"the first level", 0, u"", u"", u"", u"E9||"},
      {"one level in use and taken: level 3", 0, u"E1", u"", u"", u"E1||E9"},
      {"two levels: the second", 1, u"E1", u"", u"", u"E1|E9|"},
      {"all taken: the first again", 2, u"E1", u"E2", u"E3", u"E9|E2|E3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    database->SetGeCtrlNumber(74, c.approvedByCount);
    // The stored settings are cleared before the invoice is built, so that this case's count
    // applies and not the previous one's.
    database->ClearStoreValue();
    TvqImportedVendorInvoice invoice;
    EXPECT_EQ(invoice.ApprovedStatus2, Status::_cbApInProgress);
    invoice.ApprovedBy = c.before1;
    invoice.ApprovedBy2 = c.before2;
    invoice.ApprovedBy3 = c.before3;
    // A call without an employee must leave the levels as they are, so that E9 still finds the
    // level the case expects.
    invoice.SetEmployeeAsApprover(u"", Status::_cbApApproved);
    invoice.SetEmployeeAsApprover(u"E9", Status::_cbApApproved);
    EXPECT_EQ(invoice.ApprovedBy + u"|" + invoice.ApprovedBy2 + u"|" + invoice.ApprovedBy3, c.after);
  }
  // A denial leaves the start of approval unset, while the unapproved status below dates it today
  // and is recorded on level 1.
  TvqImportedVendorInvoice denied;
  denied.SetEmployeeAsApprover(u"E9", Status::_cbApDenied);
  EXPECT_EQ(denied.FromApprovement, 0);
  TvqImportedVendorInvoice approved;
  approved.SetEmployeeAsApprover(u"E9", Status::_cbApUnApproved);
  EXPECT_EQ(approved.FromApprovement, Date());
  EXPECT_EQ(approved.ApprovedStatus1, Status::_cbApUnApproved);
}

TEST_F(ImportDocument, AnInvoiceIsCompleteWithVendorNumberDatesAndAmount) {
  TvqImportedVendorInvoice invoice;
  invoice.VendorNumber = u"V7";
  invoice.VendorSSNumber = kVendorSsn;
  invoice.InvoiceNumber = u"R-1";
  invoice.InvoiceDate = kJune2;
  invoice.DueDate = kJune2;
  // The smallest amount accepted here is 0.0001; a tenth of that counts as no amount. The currency
  // is never set, so completeness does not depend on it.
  invoice.Amount = 0.0001;
  EXPECT_TRUE(invoice.AllOCRFieldsAssigned());
  invoice.Amount = 0.00001;
  EXPECT_FALSE(invoice.AllOCRFieldsAssigned());
  // The amount is made valid again so that the missing due date alone explains the refusal.
  invoice.Amount = 10;
  invoice.DueDate = 0;
  EXPECT_FALSE(invoice.AllOCRFieldsAssigned());
}

}  // namespace
}  // namespace brennic::test
