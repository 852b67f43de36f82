/*
 * Writes a received document as a goods receipt, with Run as the entry point. Run binds the
 * service's tables, resolves the supplier and vendor, and then writes the head, the lines and the
 * attachment link inside one transaction. The steps share member fields: the invoice date and
 * vendor number must be set before WriteHead, and WriteHead sets the head's record id that the
 * attachments need. An exception cancels pending edits and passes on to the caller.
 */
#include "documents/edoc/poj_document_insert.h"

#include <utility>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/ap_invoice_payment_fields.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_shared_values.h"
#include "documents/edoc/document_dates.h"
#include "documents/edoc/payment_slip_parts.h"
#include "documents/edoc/received_document_steps.h"
#include "documents/edoc/stored_invoice_number.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/po/journal_head_table.h"
#include "tables/po/journal_line_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the control keys, the head's kinds and origin.
constexpr char16_t kAutoCreateItems[] = u"UBL-AUTOCREATEITEMS";
constexpr int32_t kDebit = 0;
constexpr int32_t kCredit = 1;
constexpr int32_t kFromEDocument = 4;
constexpr int32_t kInvoiceOrderNoteId = 3041795;
constexpr int32_t kCreditNoteOrderNoteId = 3041794;

// Unset and empty count alike here, so the blank account of a whole giro number does not count as
// payment data.
bool IsPresent(const std::optional<String>& part) { return part && !part->empty(); }

}  // namespace

// The service, database and source are held by reference and must outlive this object. The
// callback is owned and may be empty.
TPOJDocumentInsert::TPOJDocumentInsert(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                                       const TAPDocumentSource& source, int32_t messageLedgerRecId,
                                       std::function<void()> createItems)
    : fService(service),
      fDatabase(database),
      fSource(source),
      fLedgerRecId(messageLedgerRecId),
      fCreateItems(std::move(createItems)) {}

void TPOJDocumentInsert::Log(const String& text, int32_t messageType) {
  fService.Log(text, messageType, fLedgerRecId, String());
}

// Returns true or throws; no path returns false.
bool TPOJDocumentInsert::Run() {
  fHead = OpenTableForDatabase<TTablePOrderJournalHead>(&fDatabase, fService.fPOJHeadTable, false);
  fLines = OpenTableForDatabase<TTablePOrderJournalLine>(&fDatabase, fService.fPOJLineTable, false);
  // Opened as the payables insert opens it, though a goods receipt writes no breakdown.
  OpenTableForDatabase<TTableAPInvoiceLineBreakdown>(&fDatabase, fService.fAPInvLineBreakdown,
                                                     false);
  if (fHead->Notes() != nullptr) fHead->Notes()->SetActive(true);
  // The head is the look-ups' too: between documents it drags no lines along.
  fHead->ActiveDetail(fLines);
  // Declared before the transaction, so it runs after the transaction scope has ended, on success
  // and on failure. It captures the table pointer by value, and it swallows exceptions because it
  // runs during scope exit, possibly while another exception is unwinding.
  const RestoreOnExit detach([head = fHead] {
    try {
      head->ActiveDetail(nullptr);
    } catch (...) {
      // Detaching only clears the link.
    }
  });
  fHelper = &fService.BDocInvoiceHelper();

  const IvqBDocsDocument& document = fSource.Document();
  // Lives outside the try block, so the transaction is still open while the handler below cancels
  // the edits.
  TransactionScope transaction(fDatabase);
  try {
    fInvoiceDate = StoredDocumentDate(document.GetIssueDate());
    fService.SupplierAndLegalId(document, fSupplierId, fSupplierLegalId);
    fCurrency = document.GetDocumentCurrencyCode();
    // An unknown vendor that may not be made is left to the head's own checks.
    FindOrMakeDocumentVendor(fService, fDatabase, *fHelper, document, fSupplierId,
                             fSupplierLegalId, fCurrency, fLedgerRecId, fVendorNumber);
    WriteHead();
    // Items are made after the head is posted and before the first line is written, because the
    // lines name them. Both the setting, which must be exactly 1, and a callback are required.
    if (fDatabase.GetGeCtrlNumberEx(kAutoCreateItems) == 1 && fCreateItems) fCreateItems();
    for (int32_t i = 0; i < fSource.LineCount(); ++i) {
      const TAPSourceLineReading line = fSource.Line(i);
      if (fSource.LegalLine(*fHelper, line, fInvoiceDate)) WriteLine(line, i);
    }
    LinkLedgerAttachments(fService, fDatabase, fLedgerRecId, IDTABLEPOJHEAD, fHeadRecId);
    // Runs before the commit, so an exception from this hook also keeps the receipt from being
    // committed.
    if (fService.AfterAttachmentsLinked) fService.AfterAttachmentsLinked();
  } catch (...) {
    // The lines are cancelled before the head they hang on, and only where an edit is pending. The
    // rethrow then skips Commit.
    if (fLines->State() != dsBrowse) fLines->Cancel();
    if (fHead->State() != dsBrowse) fHead->Cancel();
    throw;
  }
  transaction.Commit();
  return true;
}

// The setters fill the row that Insert starts, and Post ends it. Fields must therefore be set
// between the two calls, including those the two helper methods write.
void TPOJDocumentInsert::WriteHead() {
  const IvqBDocsDocument& document = fSource.Document();
  POrderJournalHeadObject& row = *fHead->Obj();
  fHead->Insert();
  row.DebCred()->SetAsInteger(fSource.IsCreditNote() ? kCredit : kDebit);
  row.POJournalOrigin()->SetAsInteger(kFromEDocument);
  row.OriginRecordId()->SetAsInteger(fLedgerRecId);
  // A reference that is not a number is stored as 0, for example "PO-77"; SetHeadNotesAndText
  // keeps its text in the notes.
  row.PurchaseOrderNumber()->SetAsInteger(StrToIntDef(Trim(document.GetOrderReferenceId()), 0));
  row.Vendor()->SetAsString(fVendorNumber);
  row.VendorName()->SetAsString(fDatabase.VendorName(fVendorNumber));
  const TDocPart<IvqParty> supplier = document.GetSupplierParty();
  row.CountryCode()->SetAsString(supplier ? supplier->GetCountryCode() : String());
  row.InvoiceNumber()->SetAsString(StoredInvoiceNumber(fSource.DocumentId()));
  row.Reference()->SetAsString(document.GetReferenceText());
  SetStoredDate(*row.InvoiceDate(), fInvoiceDate);
  // A credit note takes its department whether or not the dimension is shown.
  if (fSource.IsCreditNote() || fDatabase.Dim1Visible()) {
    row.Dim1()->SetAsString(fService.VendorLedgerDim1(fVendorNumber));
  }
  // Must follow the vendor and invoice number, since the head text is built from those two fields
  // of the row.
  SetHeadNotesAndText();
  // Due dates are read only from a document that is an IvqBDocsInvoice; for others this method
  // leaves the field alone.
  if (const auto* invoice = dynamic_cast<const IvqBDocsInvoice*>(&document)) {
    if (const TDocPart<IvqPaymentTerms> terms = invoice->GetPaymentTerms()) {
      SetStoredDate(*row.DueDate(), StoredDocumentDate(terms->GetPaymentDueDate()));
    }
    // Written after the payment terms' date, so the invoice's own due date wins when both are
    // given.
    if (!invoice->GetDueDate().empty()) {
      SetStoredDate(*row.DueDate(), StoredDocumentDate(invoice->GetDueDate()));
    }
  }
  const TDocPart<IvqMonetaryTotal> total = document.GetMonetaryTotal();
  // Without totals the amount is 0 and the currency empty; the document currency held in fCurrency
  // is not used instead.
  row.InvoiceAmountInput()->SetAsFloat(total ? total->GetInputAmount() : 0);
  row.CurrencyCode()->SetAsString(total ? total->GetCurrencyCode() : String());
  SetInvoicePaymentData();
  fHead->Post();
  // Read only after Post, and kept for the attachment link in Run.
  fHeadRecId = row.RecordId()->GetAsInteger();
}

void TPOJDocumentInsert::SetHeadNotesAndText() {
  const IvqBDocsDocument& document = fSource.Document();
  POrderJournalHeadObject& row = *fHead->Obj();
  String notes = document.GetNote();
  const String order = document.GetOrderReferenceId();
  // An empty reference is not a number either: the note then names an empty reference.
  if (!IsNumericShort(ToAnsi(order))) {
    // The three values fill the placeholders in order: the document's own note, a line break and
    // the reference. The note is thus kept in front of the message.
    notes = FormatCatalogMessage(
        u"%s%sThis order references an order that is not created in the vq system. Order "
        u"reference number: %s",
        {notes, String(u"\n\r"), order},
        fSource.IsCreditNote() ? kCreditNoteOrderNoteId : kInvoiceOrderNoteId);
  }
  if (fHead->Notes() != nullptr) fHead->Notes()->SetAsString(notes);
  const String textTemplate = fDatabase.GetGeCtrlStringEx(kHeadTextTemplate);
  // A template without the <R> marker, an empty one included, leaves the head's text untouched.
  if (textTemplate.find(u"<R>") != String::npos) {
    row.Text()->SetAsString(fDatabase.ReplaceStringToken(
        row.Vendor()->GetAsString(), row.InvoiceNumber()->GetAsString(), String(), textTemplate));
  }
}

void TPOJDocumentInsert::SetInvoicePaymentData() {
  const auto* invoice = dynamic_cast<const IvqBDocsInvoice*>(&fSource.Document());
  if (invoice == nullptr) return;
  const TDocPart<IvqPaymentMeans> means = invoice->GetPaymentMeans();
  if (!means) return;
  // The invoice date stands in as payment date when a whole account comes without a due date, so
  // Run must have set it by now.
  const TPaymentSlipParts parts = PaymentSlipPartsOf(*means, fInvoiceDate);
  // One non-empty part is enough. A slip type or payment date alone does not write the field,
  // which then keeps what it holds.
  if (IsPresent(parts.bank) || IsPresent(parts.bankAccount) || IsPresent(parts.accountType) ||
      IsPresent(parts.slipNumber)) {
    fHead->Obj()->Goodsmarking()->SetAsString(GoodsmarkingText(parts));
  }
}

}  // namespace brennic
