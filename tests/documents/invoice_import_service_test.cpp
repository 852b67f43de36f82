// Imported vendor invoices as unposted payables invoices: the creation rules, the head and
// lines written, the file link taken along, and the processing of a vendor-invoice link.
#include "documents/import/invoice_import_service.h"

#include <gtest/gtest.h>

#include "ap_insert_fixture.h"
#include "companydb/attachments/file_link_helper.h"
#include "documents/import/import_document.h"
#include "documents/import/imported_vendor_invoice.h"
#include "imported_invoice_dates.h"
#include "platform/exception.h"
#include "support/refused_write.h"

namespace brennic::test {
namespace {

// Turns imported invoices into unposted payables invoices by two routes: TvqInvoiceImportService
// called directly with a built invoice, and TFileLinkHelper given the JSON of a link waiting in
// the pool. Both write a head and move the link from the pool onto it. The creation rule in the
// settings decides how much data is enough, so a test sets it before the call it governs. The
// failure tests read the link before and after, because a failed import must leave neither a head
// nor a moved link.
constexpr int32_t kPoolMisc = 300;

class InvoiceImportService : public APDocumentInsertTest {
 protected:
  // Sets the creation rule, control number 26027, and clears the stored settings so that the next
  // check reads the new value and not the one of the case before.
  void Rule(int32_t rule) {
    database->SetGeCtrlNumber(26027, rule);
    database->ClearStoreValue();
  }
  // The fixture's vendor id serves as both vendor number and national id. The due date falls 30
  // days after 2 June, which the tests read back as 02.07.2025.
  std::unique_ptr<TvqImportedVendorInvoice> Invoice(const String& number, double amount) {
    auto invoice = std::make_unique<TvqImportedVendorInvoice>();
    invoice->VendorNumber = kVendorId;
    invoice->VendorSSNumber = kVendorId;
    invoice->InvoiceNumber = number;
    invoice->InvoiceDate = kJune2;
    invoice->DueDate = kJune2 + 30;
    invoice->Amount = amount;
    invoice->CurrencyCode = u"ISK";
    return invoice;
  }
  // A scanned invoice waiting in the pool, its document as its custom text.
  int32_t PoolLink(const String& document, TComboBox_GeFileLinkStatus status) {
    // The link already names the invoice-head table but has record id 0, so it belongs to no
    // invoice yet. Its MiscId of 300 becomes 0 once an invoice takes it.
    const int32_t id = AddPlainRow(
        IDTABLEGEFILELINKS,
        {{u"TableId", Variant::Integer(IDTABLEAPINVOICEHEAD)},
         {u"TableRecordId", Variant::Integer(0)},
         {u"MiscId", Variant::Integer(kPoolMisc)},
         {u"Filename", Variant::Str(u"skann.pdf")},
         {u"FileLinkType", Variant::Integer(1)},
         {u"FileDestinationType",
          Variant::Integer(static_cast<int32_t>(TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice))},
         {u"Status", Variant::Integer(static_cast<int32_t>(status))},
         {u"Origin", Variant::Integer(static_cast<int32_t>(TComboBox_GeFileLinkOrigin::_cbFOFileImport))}});
    // The text is stored under the link's id, so the row has to be inserted first. The tests read
    // it back as memo 101 of the file-link table.
    database->SaveFileLinkCustomTextData(id, document);
    return id;
  }
  // Gives the link's columns without its record id, as TableId|TableRecordId|MiscId|FileId|Status.
  // The id is matched together with its separator, so that link 1 is not mistaken for link 10.
  String Link(int32_t id) {
    for (const String& row : Rows(IDTABLEGEFILELINKS, {u"RecordId", u"TableId", u"TableRecordId",
                                                       u"MiscId", u"FileId", u"Status"})) {
      if (row.rfind(IntToStr(id) + u"|", 0) == 0) return row.substr(row.find(u'|') + 1);
    }
    return u"no link";
  }
  static String Document(const String& number, double total) {
    TImportObject document;
    document.InvoiceNumbers = {number};
    document.SSNIds = {kVendorId};
    document.IssueDate = {kJune2};
    document.PayDueDate = {kJune2 + 30};
    // A total of 0 leaves the list of totals empty, which stands for a scan where no amount was
    // found.
    if (total != 0) document.TotalSum = {total};
    // Written in lower case so that a test can tell the cleaned document from the one passed in.
    document.CurrencyCode = u"isk";
    return document.GetAsJsonString();
  }
  int32_t Heads() { return database->Factory(IDTABLEAPINVOICEHEAD, u"COMPANY")->GetRecordCount(); }
};

TEST_F(InvoiceImportService, TheCreationRuleDecidesWhatIsCompleteEnough) {
  // Rules 1 to 4 build on each other: 1 wants the national id, 2 also the number, 3 also the
  // amount and 4 also the date. Rule 0 accepts everything. Rule 5 refuses even a complete invoice
  // although its single-field tests pass, and rule 7 refuses in both ways.
  const struct {
    int32_t rule;
    bool complete, noAmount, noNumber, noId;
    bool fieldTests;  // every single-field test with everything missing
  } cases[] = {
      {0, true, true, true, true, true},     {1, true, true, true, false, false},
      {2, true, true, false, false, false},  {3, true, false, false, false, false},
      {4, true, false, false, false, false}, {5, false, false, false, false, true},
      {7, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    Rule(c.rule);
    TvqInvoiceImportService service;
    EXPECT_EQ(service.ValidateInvoice(kVendorId, u"R-1", 10, kJune2), c.complete);
    EXPECT_EQ(service.ValidateInvoice(kVendorId, u"R-1", 0, kJune2), c.noAmount);
    EXPECT_EQ(service.ValidateInvoice(kVendorId, u"", 10, kJune2), c.noNumber);
    EXPECT_EQ(service.ValidateInvoice(u"", u"R-1", 10, kJune2), c.noId);
    EXPECT_EQ(service.ValidateInvoiceSSNumber(u""), c.fieldTests);
    // The ranges give the rules that do not yet ask for the field: a missing date passes under
    // rule 3 and fails under rule 4, a missing amount passes under 2 and fails under 3.
    EXPECT_EQ(service.ValidateInvoiceDate(0), c.fieldTests || (c.rule >= 1 && c.rule <= 3));
    EXPECT_EQ(service.ValidateInvoiceAmount(0), c.fieldTests || (c.rule >= 1 && c.rule <= 2));
    EXPECT_EQ(service.ValidateInvoiceNumber(u""), c.fieldTests || c.rule == 1);
    // An amount of 10 has to pass up to rule 5; for rule 7 nothing is claimed here.
    EXPECT_TRUE(service.ValidateInvoiceAmount(10) || c.rule > 5);
  }
}

TEST_F(InvoiceImportService, ANewInvoiceTakesItsLinkAlongAndItsExpenseLines) {
  const int32_t link = PoolLink(u"{}", TComboBox_GeFileLinkStatus::_cbGeFsUnprocessed);
  TvqInvoiceImportService service;
  // The number has 15 characters and the head keeps the last 12, so 123456789012345 is read back
  // as 456789012345.
  auto invoice = Invoice(u"123456789012345", 124);
  // The expense names no account, yet its line is expected on 4010, for both account and
  // subaccount.
  auto expense = std::make_unique<TVendorInvoiceExpence>();
  expense->Amount = 124;
  expense->Text = u"Vörur";
  invoice->Expences.push_back(std::move(expense));
  invoice->OCRBankAccount = u"004455";
  const int32_t id = service.InsertUpdateAPInvoiceFromImportDoc(*invoice, link);
  ASSERT_GT(id, 0);
  EXPECT_EQ(Head({u"Vendor", u"VendorName", u"InvoiceNumber", u"InvoiceDate", u"DueDate",
                  u"CurAmount", u"TypeOfPaymentSlip"}),
            u"5501692829|Birgir hf.|456789012345|02.06.2025|02.07.2025|124|1");
  EXPECT_EQ(Lines({u"Account", u"SubAccount", u"InputAmount", u"Text", u"InvoiceDate"}),
            std::vector<String>{u"4010|4010|124|Vörur|02.06.2025"});
  // The link now points at the new head and its MiscId is 0, so it has left the pool.
  EXPECT_EQ(Link(link), IntToStr(IDTABLEAPINVOICEHEAD) + u"|" + IntToStr(id) + u"|0|0|1");

  // Written again as it is read back: the link stays; an amount of 0 writes no lines.
  auto read = service.GetImportedAPInvoice(id);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->InvoiceNumber, u"456789012345");
  EXPECT_EQ(read->VendorSSNumber, kVendorId);
  ASSERT_EQ(read->Expences.size(), 1u);
  EXPECT_EQ(read->Expences[0]->Account, u"4010");
  read->Amount = 0;
  // The invoice read back is written over its own head: the same id returns, and deleting that one
  // head below leaves none.
  EXPECT_EQ(service.InsertUpdateAPInvoiceFromImportDoc(*read, link), id);
  EXPECT_EQ(Link(link), IntToStr(IDTABLEAPINVOICEHEAD) + u"|" + IntToStr(id) + u"|0|0|1");
  // The line of the first write is neither doubled nor removed by the write with amount 0.
  EXPECT_EQ(Lines({u"InputAmount"}).size(), 1u);
  service.DeleteAPInvoice(id);
  EXPECT_EQ(Heads(), 0);
  EXPECT_EQ(service.GetImportedAPInvoice(id), nullptr);
}

TEST_F(InvoiceImportService, AVendorInvoiceLinkIsProcessedOnceWhenItsDocumentIsComplete) {
  using Status = TComboBox_GeFileLinkStatus;
  TFileLinkHelper helper(database.get());
  // The heads add up over the cases, as nothing is cleared between them. The first case makes one
  // invoice; the other two must add none, so the expected count stays 1.
  const struct {
    const char* name;
    int32_t rule;
    String document;
    Status before;
    int32_t heads;
    int32_t status;
  } cases[] = {
      {"under rule 2 a document without an amount", 2, Document(u"R-1", 0), Status::_cbGeFsUnprocessed,
       1, static_cast<int32_t>(Status::_cbGeFsProcessed)},
      {"under rule 3 the same document misses data", 3, Document(u"R-2", 0),
       Status::_cbGeFsUnprocessed, 1, static_cast<int32_t>(Status::_cbGeFsDataMissing)},
      {"a processed link stays as it is", 0, Document(u"R-3", 100), Status::_cbGeFsProcessed, 1,
       static_cast<int32_t>(Status::_cbGeFsProcessed)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Rule(c.rule);
    const int32_t link = PoolLink(c.document, c.before);
    // The outcome is read from the link's status, the last column of its row: processed when an
    // invoice was made, data missing when the rule was not met.
    helper.ProcessFileLinkCustomTextData(link, c.document);
    EXPECT_EQ(Heads(), c.heads);
    const String row = Link(link);
    EXPECT_EQ(row.substr(row.rfind(u'|') + 1), IntToStr(c.status));
  }
  // A scan that came by file import makes an invoice of origin 2, with the link on it.
  EXPECT_EQ(Rows(IDTABLEAPINVOICEHEAD, {u"InvoiceOrigin", u"Vendor", u"InvoiceNumber", u"DueDate"})
                .front(),
            u"2|5501692829|R-1|02.07.2025");
  // 8711 is the table id of the invoice head. The eight characters cover table, record and MiscId,
  // and leave out the file id and the status.
  EXPECT_EQ(Link(1).substr(0, 8), u"8711|1|0");
  // The cleaned document (its currency in upper case) is stored back on the link.
  EXPECT_NE(database->LoadGeMemo(IDTABLEGEFILELINKS, 1, 101).find(u"\"CurrencyCode\":\"ISK\""),
            String::npos);

  // An id no vendor has: the invoice goes to the company's default vendor.
  Rule(0);
  database->SetGeCtrlString(26338, kVendorId);
  database->ClearStoreValue();
  // Swapping the id in the finished JSON keeps the rest of the document equal to one that would
  // find its vendor, so the default vendor in setting 26338 is the only way to the expected head.
  const String stranger = ReplaceAllText(Document(u"R-4", 50), kVendorId, u"4101692829");
  helper.ProcessFileLinkCustomTextData(PoolLink(stranger, Status::_cbGeFsUnprocessed), stranger);
  const std::vector<String> heads = Rows(IDTABLEAPINVOICEHEAD, {u"Vendor", u"InvoiceNumber"});
  EXPECT_EQ(heads.back(), u"5501692829|R-4");
}

TEST_F(InvoiceImportService, ADocumentThatIsNotOneOrAFailedWriteLeavesTheLinkAsItWas) {
  TFileLinkHelper helper(database.get());
  const int32_t link = PoolLink(u"ekki json", TComboBox_GeFileLinkStatus::_cbGeFsUnprocessed);
  const String before = Link(link);
  // Text that cannot be parsed raises to the caller instead of marking the link, and both the
  // link's row and its stored text stay unchanged.
  EXPECT_THROW(helper.ProcessFileLinkCustomTextData(link, u"ekki json"), Exception);
  EXPECT_EQ(Link(link), before);
  EXPECT_EQ(database->LoadGeMemo(IDTABLEGEFILELINKS, link, 101), u"ekki json");

}

// A write of the invoice that fails is logged and passed over only where the call began the
// outermost transaction, whose rollback discards the half-made invoice; inside a caller's
// transaction the failure goes to the caller, who alone can roll its work back.
TEST_F(InvoiceImportService, AFailedInvoiceWriteIsPassedOverOnlyWhenTheCallOwnsTheTransaction) {
  TFileLinkHelper helper(database.get());
  Rule(0);
  for (const bool callersTransaction : {false, true}) {
    SCOPED_TRACE(callersTransaction ? "inside a caller's transaction" : "on its own");
    const String document = Document(callersTransaction ? u"R-2" : u"R-1", 100);
    // The link is made before the caller's transaction starts, so the rollback further down cannot
    // take it away and it can be compared afterwards.
    const int32_t link = PoolLink(document, TComboBox_GeFileLinkStatus::_cbGeFsUnprocessed);
    const String before = Link(link);
    if (callersTransaction) database->StartTransaction();
    bool raised = false;
    {
      // Inserts are refused only while this object lives. Its block ends before the transaction is
      // closed and the tables are read.
      RefusedWrite refused(0, RefusedWrite::Of::kInserts);
      try {
        helper.ProcessFileLinkCustomTextData(link, document);
      } catch (const Exception&) {
        raised = true;
      }
      // Without this check the pass on its own could succeed for the wrong reason, since a failure
      // passed over there raises nothing.
      EXPECT_TRUE(RefusedWrite::Refused());
    }
    // Only the caller's transaction is left to end here; the one the call began itself must
    // already be closed, as the check of the active transaction confirms.
    if (callersTransaction) raised ? database->Rollback() : database->Commit();
    EXPECT_EQ(raised, callersTransaction);
    EXPECT_FALSE(database->TransactionActive());
    EXPECT_EQ(Heads(), 0);
    EXPECT_EQ(Link(link), before);
  }
}

TEST_F(InvoiceImportService, AFailureWhileTheLinesArePostedLeavesNoHeadAndTheLinkWhereItWas) {
  const int32_t link = PoolLink(u"{}", TComboBox_GeFileLinkStatus::_cbGeFsUnprocessed);
  const String before = Link(link);
  TvqInvoiceImportService service;
  int posted = 0;
  // Fails after the second expense line is posted, when the head and earlier lines have been
  // written, so that the checks below prove a rollback and not merely a write that never began.
  service.AfterExpenseLinePosted = [&posted] {
    if (++posted == 2) throw Exception(u"injected");
  };
  auto invoice = Invoice(u"R-1", 124);
  for (const char16_t* account : {u"4010", u"4020"}) {
    auto expense = std::make_unique<TVendorInvoiceExpence>();
    // Two lines of 62 make up the invoice amount of 124.
    expense->Amount = 62;
    expense->Account = account;
    invoice->Expences.push_back(std::move(expense));
  }
  EXPECT_THROW(service.InsertUpdateAPInvoiceFromImportDoc(*invoice, link), Exception);
  EXPECT_EQ(Heads(), 0);
  EXPECT_TRUE(Lines({u"InputAmount"}).empty());
  EXPECT_EQ(Link(link), before);
  EXPECT_EQ(database->LoadGeMemo(IDTABLEGEFILELINKS, link, 101), u"{}");
}

}  // namespace
}  // namespace brennic::test
