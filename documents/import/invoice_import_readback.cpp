// An imported invoice read back from its payables head, and its removal.
#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "documents/import/imported_vendor_invoice.h"
#include "documents/import/invoice_import_service.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// A stored 0 means no date and is returned as 0 without conversion.
TDateTime DateOf(const TvqField& field) {
  return field.GetAsInteger() == 0 ? 0 : field.GetAsDateTime();
}

}  // namespace

// The bank account, the approval data and the origin are not read; one expense line comes
// from the first line alone.
std::unique_ptr<TvqImportedVendorInvoice> TvqInvoiceImportService::GetImportedAPInvoice(
    int32_t invoiceRecordId) {
  TTableAPInvoiceHead& heads = Heads();
  // Fetched before the head is looked up: the first call attaches the lines to the heads as their
  // detail, and lines.First() below counts on them following the head that was found.
  TTableAPInvoiceLine& lines = Lines();
  heads.SetIndexNumber(kHeadsByRecordId);
  // An unknown record id gives a null pointer, not an error, so callers have to test the result.
  if (!heads.Findkey({Variant::Integer(invoiceRecordId)})) return nullptr;
  // Refers to the table's current record, so the heads table must not move until the last field is
  // read.
  const APInvoiceHeadObject& row = *heads.Obj();
  auto invoice = std::make_unique<TvqImportedVendorInvoice>();
  invoice->RecordId = row.RecordId()->GetAsInteger();
  invoice->InvoiceNumber = row.InvoiceNumber()->GetAsString();
  invoice->VendorNumber = Trim(row.Vendor()->GetAsString());
  invoice->CurrencyCode = row.CurrencyCode()->GetAsString();
  invoice->Amount = row.CurAmount()->GetAsFloat();
  invoice->DebCred = row.DebCred()->GetAsInteger();
  invoice->InvoiceDate = DateOf(*row.InvoiceDate());
  invoice->DueDate = DateOf(*row.DueDate());
  invoice->BalanceSheetText = row.Text()->GetAsString();
  invoice->BalanceSheetReference = row.Reference()->GetAsString();
  // The description field can be absent from the table; the text then stays empty.
  if (heads.DescText() != nullptr) invoice->BalanceSheetDescText = heads.DescText()->GetAsString();
  // Only the approvers' names come from the head. The statuses stay as the invoice's constructor
  // set them, and the dates stay 0.
  invoice->ApprovedBy = Trim(row.ApprovedBy()->GetAsString());
  invoice->ApprovedBy2 = Trim(row.ApprovedBy2()->GetAsString());
  invoice->ApprovedBy3 = Trim(row.ApprovedBy3()->GetAsString());
  invoice->OCRBank = row.OCRBank()->GetAsString();
  invoice->OCRBankAccType = row.OCRBankAccType()->GetAsString();
  invoice->OCRPaymentReference = row.OCRPaymentReference()->GetAsString();
  invoice->OCRSlipNumber = row.OCRSlipNumber()->GetAsString();
  invoice->OCRReference = row.OCRReference()->GetAsString();
  invoice->OCRDate = DateOf(*row.OCRDate());
  TvqDefaultDatabase& database = ThreadDatabase();
  String account, dim1, dim2;
  // The vendor supplies the national id, which is not taken from the head, and the expense
  // defaults used below. Without the vendor these four texts stay empty.
  if (database.VendorExists(invoice->VendorNumber, false)) {
    TvqTable& vendors = tables::APVendorTable(database);
    invoice->VendorSSNumber = lookups::FieldText(vendors, u"SSNumber");
    account = lookups::FieldText(vendors, u"ExpenceAccount");
    dim1 = lookups::FieldText(vendors, u"ExpenceDim1");
    dim2 = lookups::FieldText(vendors, u"ExpenceDim2");
  }
  lines.First();
  // A head without lines gives an invoice with an empty Expences list.
  if (!lines.Eof()) {
    const APInvoiceLineObject& line = *lines.Obj();
    // The line's own value wins and the vendor's fills a gap: an empty Dim1 on the line with "20"
    // at the vendor gives "20".
    const auto orVendors = [](const TvqField& field, const String& vendors) {
      const String own = field.GetAsString();
      return own.empty() ? vendors : own;
    };
    auto expense = std::make_unique<TVendorInvoiceExpence>();
    expense->Account = orVendors(*line.Account(), account);
    expense->Dim1 = orVendors(*line.Dim1(), dim1);
    expense->Dim2 = orVendors(*line.Dim2(), dim2);
    expense->Reference = line.Reference()->GetAsString();
    expense->Amount = line.InputAmount()->GetAsFloat();
    invoice->Expences.push_back(std::move(expense));
  }
  return invoice;
}

void TvqInvoiceImportService::DeleteAPInvoice(int32_t invoiceRecordId) {
  TTableAPInvoiceHead& heads = Heads();
  // Called for its effect alone: the line table is open and attached as the heads' detail before
  // the head is deleted.
  Lines();
  heads.SetIndexNumber(kHeadsByRecordId);
  // An id that is not found is passed over without an error.
  if (heads.Findkey({Variant::Integer(invoiceRecordId)})) heads.Delete();
}

}  // namespace brennic
