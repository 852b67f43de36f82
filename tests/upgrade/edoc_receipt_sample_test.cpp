// Goods receipts written from the old company's received invoice and credit note (origin 4; the
// sample's messages kSampleReceivedInvoiceMessage and kSampleReceivedCreditMessage), then the
// upgrade: the receipts and their lines stay as the imports wrote them, the invoice's with the
// ledger row's file, and deleting a receipt hands its message back.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/ubl_reader.h"
#include "documents/ubl_payables_documents.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "support/row_insert.h"
#include "support/sample/table_file_reader.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_installation.h"
#include "tools/sample/step_rows.h"
#include "upgrade/sample_values.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic::test {
namespace {

// The row is used twice: the PDF is linked to it, and the import writes its number to the
// receipt's OriginRecordId, which is how the tests find the receipt.
constexpr int32_t kReceiptLedgerRow = sample::kSampleReceivedInvoiceMessage;
constexpr int32_t kCreditLedgerRow = sample::kSampleReceivedCreditMessage;
// One line type serves both documents: it is registered in POJTYPES, both items are mapped to it,
// and the credit note's line must end up with it in InputCode.
constexpr char16_t kLineType[] = u"77";
constexpr char16_t kBarCode[] = u"5690000174170";

// A bank transfer (payment means 42) of one line without VAT, its item mapped to a line type.
String InvoiceText() {
  UblDocumentPlan plan;
  plan.id = u"R-17416";
  plan.extra =
      u"<cac:PaymentMeans><cbc:PaymentMeansCode>42</cbc:PaymentMeansCode>"
      u"<cbc:PaymentID>778899</cbc:PaymentID><cac:PayeeFinancialAccount>"
      u"<cbc:ID>051526123456</cbc:ID></cac:PayeeFinancialAccount></cac:PaymentMeans>";
  plan.lines[0].item = u"EO-V1";
  plan.lines[0].category = u"Z";
  plan.lines[0].taxAmount = 0;
  plan.payable = 100;
  return UblDocumentText(plan, true);
}

// A credit note whose line names the company's bar code of a mapped item.
String CreditNoteText() {
  // The line gives the bar code where an item code would stand. Only EO-I1 has a mapping, so type
  // 77 is reached by way of the INBARCODES row that ties this bar code to EO-I1.
  UblDocumentPlan plan;
  plan.id = u"K-17417";
  plan.lines[0].item = kBarCode;
  plan.lines[0].category = u"Z";
  plan.lines[0].taxAmount = 0;
  plan.payable = 100;
  return UblDocumentText(plan, false);
}

// Runs on the old company before the upgrade, so what it writes is already in the run's before
// state. The file, the line type, the item with its bar code and the mappings come first, because
// the two imports at the end draw on them. A failed import throws, which stops the run from being
// built on half the rows.
void InsertReceipt(const TestInstallation& installation) {
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, installation, u"FORN");
  RegisterThreadDatabase(&forn);
  TFileLinkHelper links(&forn);
  // Linked to the ledger row, not to a receipt, as no receipt exists yet. The import has to carry
  // it over: the first test looks for kvittun.pdf under the POJHEAD table id.
  links.SaveFileLinkAttachment("%PDF-1.4 kvittun\n", u"kvittun.pdf", u"", IDTABLEGEUBLHEAD,
                               kReceiptLedgerRow, 0, 0,
                               TComboBox_GeFileLinkType::_cbFlDataInDatabase, u"", u"", u"",
                               TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                               TComboBox_GeFileLinkStatus::_cbGeFsNone,
                               TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  auto types = forn.Factory(IDTABLEPOJTYPES, u"COMPANY");
  InsertRowInto(*types, {{u"POType", Variant::Str(kLineType)},
                         {u"GLAccount", Variant::Str(u"4010")},
                         {u"GLText", Variant::Str(u"Vörur")}});
  auto items = forn.Factory(IDTABLEINITEMS, u"COMPANY");
  InsertRowInto(*items, {{u"ItemCode", Variant::Str(u"EO-I1")}});
  auto barCodes = forn.Factory(IDTABLEINBARCODES, u"COMPANY");
  InsertRowInto(*barCodes,
                {{u"ItemCode", Variant::Str(u"EO-I1")}, {u"BarCode", Variant::Str(kBarCode)}});
  TBDOCvqDataService service(forn);
  // EO-V1 is the code the invoice's line gives; EO-I1 is what the credit note's bar code leads to.
  for (const char16_t* item : {u"EO-V1", u"EO-I1"}) {
    service.InsertInvoiceLineMapping(TComboBox_GeUBLDocumentDestination::_cbUBLDePOPurchaseOrders,
                                     kVendorId, item, u"Vara", u"", u"", u"", u"", u"", u"", u"",
                                     kLineType);
  }
  if (!service.InsertBDocPOJInvoice(ReadUblInvoice(InvoiceText()), kReceiptLedgerRow) ||
      !service.InsertBDocPOJCreditNote(ReadUblCreditNote(CreditNoteText()), kCreditLedgerRow)) {
    throw std::runtime_error("a receipt was not inserted");
  }
  // As the import's caller marks a message that became a receipt.
  for (const int32_t message : {kReceiptLedgerRow, kCreditLedgerRow}) {
    if (!service.ChangeMessageProcessStatus(
            message, TComboBox_GeUBLMessageProcessStatus::_cbUBLMsgStatusProcessed)) {
      throw std::runtime_error("a message was not marked");
    }
  }
  // forn is a local of this function, so the thread must let go of it before it is destroyed.
  RegisterThreadDatabase(nullptr);
}

// The static is built on the first call and shared by both tests, so the upgrade runs once. Treat
// it as read-only: a test that changes rows takes a copy first, as the deleting test does.
const UpgradedSample& ReceiptRun() {
  static const UpgradedSample run(SampleOfCompanies({u"FORN"}), InsertReceipt);
  return run;
}

TEST(EDocReceiptSample, TheReceiptComesThroughTheUpgradeWithTheLedgersFile) {
  ASSERT_EQ(ReceiptRun().exitCode, 0) << ReceiptRun().output;
  const std::vector<Record> heads =
      RowsWhere(ReceiptRun().before, u"POJHEAD", u"OriginRecordId", IntToStr(kReceiptLedgerRow));
  // Exactly one head for the message: none would mean the import wrote nothing, two that it wrote
  // the receipt twice.
  ASSERT_EQ(heads.size(), 1u);
  const sample::SampleTableDef& table = sample::SampleTable(u"POJHEAD");
  EXPECT_EQ(FieldText(table, heads[0], u"POJournalOrigin"), u"4");
  const String head = FieldText(table, heads[0], u"RecordId");
  ExpectRowsKept(u"POJHEAD", u"OriginRecordId", IntToStr(kReceiptLedgerRow), 1, ReceiptRun());
  ExpectRowsKept(u"POJLINE", u"HeadId", head, 1, ReceiptRun());
  std::vector<String> files;
  for (const Record& link :
       RowsWhere(ReceiptRun().after, u"GEFILELI", u"TableRecordId", head)) {
    const sample::SampleTableDef& links = sample::SampleTable(u"GEFILELI");
    // Record numbers are counted per table, so a link of another table can carry the same
    // TableRecordId. The table id tells them apart.
    if (FieldText(links, link, u"TableId") != IntToStr(IDTABLEPOJHEAD)) continue;
    files.push_back(FieldText(links, link, u"Filename"));
  }
  // Comparing the whole list also catches a file linked twice or a second file.
  EXPECT_EQ(files, (std::vector<String>{u"kvittun.pdf"}));
  // The credit note's line took the bar code's item's mapping.
  const std::vector<Record> credits =
      RowsWhere(ReceiptRun().before, u"POJHEAD", u"OriginRecordId", IntToStr(kCreditLedgerRow));
  ASSERT_EQ(credits.size(), 1u);
  const String credit = FieldText(table, credits[0], u"RecordId");
  ExpectRowsKept(u"POJHEAD", u"OriginRecordId", IntToStr(kCreditLedgerRow), 1, ReceiptRun());
  ExpectRowsKept(u"POJLINE", u"HeadId", credit, 1, ReceiptRun());
  const std::vector<Record> creditLines =
      RowsWhere(ReceiptRun().before, u"POJLINE", u"HeadId", credit);
  ASSERT_EQ(creditLines.size(), 1u);
  // Trimmed so that padding in the stored field does not matter.
  EXPECT_EQ(Trim(FieldText(sample::SampleTable(u"POJLINE"), creditLines[0], u"InputCode")),
            kLineType);
}

// The messages are marked processed once their receipts are made; deleting the upgraded receipt
// of the invoice, with its line, sets its message back to received, and leaves the credit
// note's.
TEST(EDocReceiptSample, DeletingTheUpgradedReceiptSetsItsMessageBackToReceived) {
  ASSERT_EQ(ReceiptRun().exitCode, 0) << ReceiptRun().output;
  // The deletion works on a copy, which leaves the shared run whole whichever test goes first.
  const TestInstallation copy = TestInstallation::CopyOf(ReceiptRun().after);
  TvqDefaultDatabase forn;
  ConnectToCompany(forn, copy, u"FORN");
  // Opens a new table at each call, so the status is read afresh after the deletion and not from a
  // record fetched before it. The lookup uses EXPECT_TRUE because the ASSERT macros return without
  // a value and cannot stand in a lambda that returns one.
  const auto status = [&forn](int32_t message) {
    std::unique_ptr<TvqTable> messages = forn.Factory(IDTABLEGEUBLHEAD, u"COMPANY");
    messages->SetIndexNumber(0);
    EXPECT_TRUE(messages->Findkey({Variant::Integer(message)})) << message;
    return messages->vqFieldByName(u"MessageProcessStatus")->GetAsInteger();
  };
  using Status = TComboBox_GeUBLMessageProcessStatus;
  constexpr int32_t kReceivedStatus = static_cast<int32_t>(Status::_cbUBLMsgStatusReceived);
  constexpr int32_t kProcessed = static_cast<int32_t>(Status::_cbUBLMsgStatusProcessed);
  // Both must start as processed; otherwise the check for received at the end could pass on a
  // message that was never marked.
  ASSERT_EQ(status(kReceiptLedgerRow), kProcessed);
  ASSERT_EQ(status(kCreditLedgerRow), kProcessed);

  const std::vector<Record> receipts =
      RowsWhere(copy, u"POJHEAD", u"OriginRecordId", IntToStr(kReceiptLedgerRow));
  ASSERT_EQ(receipts.size(), 1u);
  const auto heads = forn.Factory<TTablePOrderJournalHead>();
  heads->TotalCost()->SetActive(true);
  heads->SetIndexNumber(0);
  // The file reader gives the record number as text, while the key of index 0 takes an integer.
  const int32_t receipt =
      StrToInt(FieldText(sample::SampleTable(u"POJHEAD"), receipts[0], u"RecordId"));
  ASSERT_TRUE(heads->Findkey({Variant::Integer(receipt)}));
  // The test deletes the head alone. That the lines are gone and the message is received again
  // must follow from this one call.
  heads->Delete();
  const auto lines = forn.Factory<TTablePOrderJournalLine>();
  lines->SetIndexNumber(0);
  // The range holds the lines of this head only, so being at the end straight after First means
  // that none is left.
  lines->SetRange({Variant::Integer(receipt)});
  lines->First();
  EXPECT_TRUE(lines->Eof());
  lines->CancelRange();
  EXPECT_EQ(status(kReceiptLedgerRow), kReceivedStatus);
  // The control: the other receipt still stands, so a deletion that reset every message would fail
  // here.
  EXPECT_EQ(status(kCreditLedgerRow), kProcessed);
}

}  // namespace
}  // namespace brennic::test
