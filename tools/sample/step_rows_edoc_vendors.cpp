// The vendor whose received e-documents and scanned invoices become payables heads: known by its
// national id, two approvers, its expenses in the department with an approver and a payment term;
// and a scanned invoice of it waiting in the vendor-invoice pool with its recognition result. No
// step converts them; the e-document inserts and the invoice import read them.
#include <string>

#include "db/table_ids.h"
#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kEDocStamped = EncodeDate(2024, 6, 12) + 0.5;

void Vendors(RecordImages& rows) {
  rows.push_back(StampedRow(u"APVEND", kEDocStamped, u"Dora", kSampleEDocVendorId)
                     .Text(u"Number", Justified(kSampleEDocVendor))
                     .Text(u"Name", u"Birgir med rafraen skjol")
                     .Text(u"SSNumber", kSampleEDocVendor)
                     .Text(u"LedgerCode", u"INNL")
                     .Text(u"ExpenceAccount", u"4010")
                     .Text(u"ExpenceDim1", kSampleInvoiceDepartment)
                     .Text(u"PaymentTerm", u"T30")
                     .Integer(u"Approve", 1)
                     .Text(u"Approverer", u"EMP1")
                     .Text(u"Approverer2", u"EMP2")
                     .Bytes());
}

constexpr int32_t kFileLinkTableId = 10294;  // GEFILELI
constexpr int32_t kCustomTextMemo = 101;
constexpr int32_t kVendorInvoiceDestination = 1;
constexpr int32_t kUnprocessed = 1;

void PoolLinks(RecordImages& rows) {
  rows.push_back(StampedRow(u"GEFILELI", kEDocStamped, u"Dora", kSamplePoolLinkId)
                     .Integer(u"TableId", IDTABLEAPINVOICEHEAD)
                     .Integer(u"TableRecordId", 0)
                     .Integer(u"FileId", 300)
                     .Text(u"Filename", u"skonnud-S-300.pdf")
                     .Integer(u"FileDestinationType", kVendorInvoiceDestination)
                     .Integer(u"Status", kUnprocessed)
                     .Bytes());
}

void PoolLinkMemos(RecordImages& rows) {
  rows.push_back(
      OldMemoPage(kFileLinkTableId, kSamplePoolLinkId, kCustomTextMemo, SamplePoolDocument()));
}

constexpr TableRowsOf kEDocCompanyRows[] = {
    {u"APVEND", Vendors},
    {u"GEFILELI", PoolLinks},
    {u"GEMEMO", PoolLinkMemos},
};

}  // namespace

const std::string& SamplePoolDocument() {
  static const std::string document =
      "{\"Version\":\"vqERP 1.0\",\"InvoiceNumbers\":[\"S-300\"],\"SSNIds\":[\"5501692829\"],"
      "\"IssueDate\":[\"2025-06-02T00:00:00.000Z\"],\"PayDueDate\":[],\"TotalSum\":[12400],"
      "\"CurrencyCode\":\"ISK\",\"OCRDate\":\"1899-12-30T00:00:00.000Z\",\"OCRBankAccType\":\"\","
      "\"OCRPaymentReference\":\"\",\"OCRSlipNumber\":\"\",\"OCRBankAccount\":\"\","
      "\"OCRBank\":\"\"}";
  return document;
}

void AppendEDocVendorStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kEDocCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
