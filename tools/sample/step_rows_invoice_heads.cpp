// An open purchase invoice of the old sample company with its line, and rows its rules read: a
// payment term and a department with an approver. No step converts them; the purchase invoice
// classes read them after the upgrade.
#include <cstdint>

#include "platform/datetime.h"
#include "tools/sample/sample_definitions.h"
#include "tools/sample/sample_record.h"
#include "tools/sample/stamped_rows.h"
#include "tools/sample/step_rows.h"

namespace brennic::sample {
namespace {

const TDateTime kStamped = EncodeDate(2024, 6, 10) + 0.5;
constexpr char16_t kVendor[] = u"       MINNI";  // ledger code INNL: account 2410
constexpr char16_t kApprover[] = u"        EMP1";
constexpr char16_t kInvoiceNumber[] = u"K-15801";

SampleRecord Stamped(const char16_t* table, int32_t recordId = 0) {
  return StampedRow(table, kStamped, u"Dora", recordId);
}

void PaymentTerms(RecordImages& rows) {
  rows.push_back(Stamped(u"ARPTERM")
                     .Text(u"Code", u"T30")
                     .Text(u"Description", u"30 dagar")
                     .Integer(u"NumberOfDays", 30)
                     .Bytes());
}

void Departments(RecordImages& rows) {
  rows.push_back(Stamped(u"GEDIM1")
                     .Text(u"Number", kSampleInvoiceDepartment)
                     .Text(u"Name", u"Innkaup")
                     .Text(u"DimApproverer", kApprover)
                     .Bytes());
}

void Heads(RecordImages& rows) {
  rows.push_back(Stamped(u"APIHEAD", kSampleOpenInvoiceHead)
                     .Integer(u"LineCounter", 1)
                     .Text(u"Vendor", kVendor)
                     .Text(u"VendorName", u"Birgir med minnispunkt")
                     .Text(u"InvoiceNumber", kInvoiceNumber)
                     .Date(u"InvoiceDate", 2024, 6, 10)
                     .Date(u"DueDate", 2024, 7, 10)
                     .Text(u"Voucher", u"88")
                     .Text(u"Text", u"Kaup")
                     .Float(u"Amount", 1000)
                     .Float(u"CurAmount", 1000)
                     .Float(u"Exchange", 1)
                     .Text(u"Dim1", kSampleInvoiceDepartment)
                     .Bytes());
}

void Lines(RecordImages& rows) {
  rows.push_back(Stamped(u"APILINE")
                     .Integer(u"HeadId", kSampleOpenInvoiceHead)
                     .Integer(u"SequenceNumber", 1)
                     .Text(u"Vendor", kVendor)
                     .Text(u"InvoiceNumber", kInvoiceNumber)
                     .Date(u"InvoiceDate", 2024, 6, 10)
                     .Date(u"DueDate", 2024, 7, 10)
                     .Text(u"Account", u"4010")
                     .Text(u"Text", u"Vorur")
                     .Float(u"Amount", 1000)
                     .Float(u"CurAmount", 1000)
                     .Text(u"Dim1", kSampleInvoiceDepartment)
                     .Bytes());
}

constexpr TableRowsOf kCompanyRows[] = {
    {u"ARPTERM", PaymentTerms},
    {u"GEDIM1", Departments},
    {u"APIHEAD", Heads},
    {u"APILINE", Lines},
};

}  // namespace

void AppendInvoiceHeadStepRows(const String& tableName, RecordImages& rows) {
  AppendRowsOf(kCompanyRows, tableName, rows);
}

}  // namespace brennic::sample
