/*
 * Fills the payment fields and the due date of a payables head from a received invoice. Payment
 * means are applied first; if there are none, or their payee account is "0", the bank details of a
 * known vendor are written over the same fields. The due date is set by a separate call that goes
 * through up to three sources. Dates are written through SetStoredDate, which turns a missing one
 * into 0.
 */
#include "documents/edoc/ap_invoice_payment_fields.h"

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "db/field/field.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/document_dates.h"
#include "documents/edoc/payment_slip_parts.h"
#include "foundation/text_helpers.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/definitions/generated/ap_records.h"

namespace brennic {
namespace {

// A part the slip lacks leaves the field as it is, while one that is present but empty blanks it.
void SetPart(TvqField& field, const std::optional<String>& part) {
  if (part) field.SetAsString(*part);
}

void SetFromPaymentMeans(APInvoiceHeadObject& row, const IvqPaymentMeans& means,
                         TDateTime invoiceDate) {
  const TPaymentSlipParts parts = PaymentSlipPartsOf(means, invoiceDate);
  SetStoredDate(*row.OCRDate(), parts.paymentDate);
  // Set before the parts below, because the type's entry rule fills the account and would
  // otherwise replace them.
  row.TypeOfPaymentSlip()->SetAsInteger(parts.slipType);
  SetPart(*row.OCRBank(), parts.bank);
  SetPart(*row.OCRSlipNumber(), parts.slipNumber);
  SetPart(*row.OCRBankAccount(), parts.bankAccount);
  SetPart(*row.OCRBankAccType(), parts.accountType);
}

}  // namespace

void SetStoredDate(TvqField& field, TDateTime value) {
  if (value == 0) {
    field.SetAsInteger(0);
  } else {
    field.SetAsDateTime(value);
  }
}

void SetInvoicePaymentFields(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice,
                             TvqDefaultDatabase& database, const String& vendorNumber,
                             TDateTime invoiceDate) {
  const TDocPart<IvqPaymentMeans> means = invoice.GetPaymentMeans();
  if (means) {
    SetFromPaymentMeans(row, *means, invoiceDate);
    // The payee's party id wins, then the vendor's SSNumber, then the vendor number without
    // leading padding.
    String reference = TrimLeftControls(vendorNumber);
    if (database.VendorExists(vendorNumber, false)) {
      const String idNumber = lookups::FieldText(tables::APVendorTable(database), u"SSNumber");
      if (!idNumber.empty()) reference = idNumber;
    }
    const TDocPart<IvqPayeeParty> payee = invoice.GetPayeeParty();
    if (payee && !payee->GetPartyId().empty() && payee->GetPartyId() != reference) {
      reference = payee->GetPartyId();
    }
    row.OCRPaymentReference()->SetAsString(reference);
  }
  if ((!means || means->GetPayeeAccountId() == u"0") && database.VendorExists(vendorNumber, false)) {
    TvqTable& vendors = tables::APVendorTable(database);
    // The slip type first: its entry rule fills the reference and the account from the
    // vendor, and the values below are the ones the head keeps.
    row.TypeOfPaymentSlip()->SetAsInteger(kBankTransfer);
    row.OCRPaymentReference()->SetAsString(Trim(vendorNumber));
    SetStoredDate(*row.OCRDate(), invoiceDate);
    row.OCRBank()->SetAsString(lookups::FieldText(vendors, u"BankCode"));
    row.OCRBankAccType()->SetAsString(lookups::FieldText(vendors, u"BankAccGroup"));
    row.OCRBankAccount()->SetAsString(lookups::FieldText(vendors, u"BankAccount"));
  }
}

void SetInvoiceDueDate(APInvoiceHeadObject& row, const IvqBDocsInvoice& invoice) {
  if (const TDocPart<IvqPaymentTerms> terms = invoice.GetPaymentTerms()) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(terms->GetPaymentDueDate()));
  }
  // The invoice's own due date replaces the one from the payment terms.
  if (!invoice.GetDueDate().empty()) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(invoice.GetDueDate()));
  }
  const TDocPart<IvqPaymentMeans> means = invoice.GetPaymentMeans();
  // Read back as a packed number, where 0 means no date. A date the row already had also keeps the
  // payment means from being asked.
  if (row.DueDate()->GetAsInteger() == 0 && means) {
    SetStoredDate(*row.DueDate(), StoredDocumentDate(means->GetPaymentDueDate()));
  }
}

}  // namespace brennic
