/*
 * Books one received document as a payables head with its lines and breakdown rows. Run opens the
 * tables, hooks the line posts and settles the vendor, then does all the writing in one
 * transaction: head, merged source lines, document allowances, difference check, attachments and
 * approval notice. The order matters, because later steps read the vendor number, the head's row
 * and its record id, and breakdown rows copy their keys from the line posted just before them.
 * These values are passed along in members, so the write methods work only when called from Run in
 * this sequence.
 */
#include "documents/edoc/ap_document_insert.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/ap_document_source.h"
#include "documents/edoc/ap_invoice_helper.h"
#include "documents/edoc/ap_invoice_line_merger.h"
#include "documents/edoc/ap_invoice_payment_fields.h"
#include "documents/edoc/bdocs_data_service.h"
#include "documents/edoc/bdocs_shared_values.h"
#include "documents/edoc/document_dates.h"
#include "documents/edoc/owned_tables.h"
#include "documents/edoc/received_document_steps.h"
#include "documents/edoc/stored_invoice_number.h"
#include "foundation/amounts.h"
#include "foundation/messages.h"
#include "foundation/number_texts.h"
#include "foundation/packed_dates.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the log's message types, the control keys and the head's kinds.
constexpr char16_t kApprovalStages[] = u"AP-APPROVEDBYCOUNT";
constexpr int32_t kFromEDocument = 1;
constexpr int32_t kDebit = 0;
constexpr int32_t kCredit = 1;
constexpr int32_t kOrderReferenceTextId = 3051244;

}  // namespace

TAPDocumentInsert::TAPDocumentInsert(TBDOCvqDataService& service, TvqDefaultDatabase& database,
                                     const TAPDocumentSource& source, int32_t messageLedgerRecId)
    : fService(service), fDatabase(database), fSource(source), fLedgerRecId(messageLedgerRecId) {}

TAPDocumentInsert::~TAPDocumentInsert() {
  FreeDocumentTables(fHead, fLines, fBreakdown);
}

void TAPDocumentInsert::Log(const String& text, int32_t messageType) {
  fService.Log(text, messageType, fLedgerRecId, String());
}

// Returns false when no vendor could be settled, before the head is started. Failures while
// writing leave as exceptions, after the tables have been taken out of edit state.
bool TAPDocumentInsert::Run() {
  OpenTableForDatabase<TTableAPInvoiceHead>(&fDatabase, fHead, false);
  OpenTableForDatabase<TTableAPInvoiceLine>(&fDatabase, fLines, false);
  OpenTableForDatabase<TTableAPInvoiceLineBreakdown>(&fDatabase, fBreakdown, false);
  if (fHead->DescText() != nullptr) fHead->DescText()->SetActive(true);
  fHead->ActiveDetail(fLines);
  fService.SetAfterLinePostHead(fHead);
  // Fires after each post of a line, for merged lines and allowance lines alike, so the service
  // must know the head before the first line is written.
  fLines->InternalAfterPost = [this](TvqTable&) { fService.DoAfterLinePost(*fLines); };
  // The hook names this call's tables: it goes on every way out.
  RestoreOnExit removeHook([this] {
    fLines->InternalAfterPost = nullptr;
    fService.SetAfterLinePostHead(nullptr);
  });
  // The helper lives on this call's stack, so fHelper may be used only by methods that run inside
  // Run.
  TBDocsApInvoiceHelper helper(&fDatabase);
  fHelper = &helper;

  const IvqBDocsDocument& document = fSource.Document();
  fInvoiceDate = StoredDocumentDate(document.GetIssueDate());
  fInvoiceNumber = StoredInvoiceNumber(fSource.DocumentId());
  fService.SupplierAndLegalId(document, fSupplierId, fSupplierLegalId);
  fCurrency = document.GetDocumentCurrencyCode();
  // Comes before the transaction is opened, so this early return has nothing of its own to undo.
  if (!FindOrMakeVendor()) return false;

  TransactionScope transaction(fDatabase);
  try {
    WriteHead();
    WriteLines();
    WriteAllowanceLines();
    // Needs both the source lines and the allowance lines in place, so a new step that adds lines
    // belongs above it.
    fHead->CheckAndAddDifferenceIfNeeded();
    LinkAttachments();
    NotifyApprovers();
  } catch (...) {
    // An exception between Insert and Post leaves a table with a half-filled row. Each such row is
    // dropped, the head's last, and the original exception goes on without reaching Commit.
    if (fLines->State() != dsBrowse) fLines->Cancel();
    if (fBreakdown->State() != dsBrowse) fBreakdown->Cancel();
    if (fHead->State() != dsBrowse) fHead->Cancel();
    throw;
  }
  transaction.Commit();
  return true;
}

bool TAPDocumentInsert::FindOrMakeVendor() {
  return FindOrMakeDocumentVendor(fService, fDatabase, *fHelper, fSource.Document(), fSupplierId,
                                  fSupplierLegalId, fCurrency, fLedgerRecId, fVendorNumber);
}

void TAPDocumentInsert::WriteHead() {
  const IvqBDocsDocument& document = fSource.Document();
  APInvoiceHeadObject& row = *fHead->Obj();
  fHead->Insert();
  // Origin and ledger row id together lead from the head back to the message it was made from.
  row.InvoiceOrigin()->SetAsInteger(kFromEDocument);
  row.OriginRecordId()->SetAsInteger(fLedgerRecId);
  row.Vendor()->SetAsString(fVendorNumber);
  row.VendorName()->SetAsString(fDatabase.VendorName(fVendorNumber));
  // Only a credit note falls back on the supplier name in the document; an invoice keeps the empty
  // name.
  if (fSource.IsCreditNote() && row.VendorName()->GetAsString().empty()) {
    row.VendorName()->SetAsString(Trim(document.GetSupplierParty()->GetName()));
  }
  row.InvoiceNumber()->SetAsString(fInvoiceNumber);
  SetStoredDate(*row.InvoiceDate(), fInvoiceDate);
  row.Reference()->SetAsString(document.GetReferenceText());
  // The secondary reference steps in only when the first is empty, and WriteLines later hands the
  // resulting head reference to every line.
  if (row.Reference()->GetAsString().empty() && !document.GetSecondaryReferenceText().empty()) {
    row.Reference()->SetAsString(document.GetSecondaryReferenceText());
  }
  SetHeadDepartmentAndTexts();
  // The document's actual type decides: an invoice gets payment fields and its own due date, while
  // anything else falls due on its issue date.
  if (const auto* invoice = dynamic_cast<const IvqBDocsInvoice*>(&document)) {
    SetInvoicePaymentFields(row, *invoice, fDatabase, fVendorNumber, fInvoiceDate);
    SetInvoiceDueDate(row, *invoice);
  } else {
    SetStoredDate(*row.DueDate(), fInvoiceDate);
  }
  SetAmountsAndApproval();
  fHead->Post();
  // Read once the row is posted; the attachment links and the approval notice point to the head by
  // this id.
  fHeadRecId = row.RecordId()->GetAsInteger();
}

void TAPDocumentInsert::SetHeadDepartmentAndTexts() {
  const IvqBDocsDocument& document = fSource.Document();
  APInvoiceHeadObject& row = *fHead->Obj();
  if (fDatabase.Dim1Visible()) {
    // An invoice asks for VendorDim1 first and takes VendorLedgerDim1 when that is empty; a credit
    // note goes straight to the second.
    String department = fSource.IsCreditNote() ? String() : fService.VendorDim1(fVendorNumber);
    if (department.empty()) department = fService.VendorLedgerDim1(fVendorNumber);
    row.Dim1()->SetAsString(department);
  }
  String description = document.GetNote();
  const String order = document.GetOrderReferenceId();
  // The sentence about the order is added only to an invoice whose order id passes as numeric; an
  // id such as "PO-77" leaves the note as it was.
  if (!fSource.IsCreditNote() && IsNumericShort(ToAnsi(order))) {
    description = FormatCatalogMessage(u"%s%sÞessi reikningur tengist pöntun: %s.",
                                       {description, String(u"\n\r"), order},
                                       kOrderReferenceTextId);
  }
  if (fHead->DescText() != nullptr) fHead->DescText()->SetAsString(description);
  row.DebCred()->SetAsInteger(fSource.IsCreditNote() ? kCredit : kDebit);
  const String textTemplate = fDatabase.GetGeCtrlStringEx(kHeadTextTemplate);
  // The template is used only if it contains the marker <R>; otherwise the head's text is not
  // touched here.
  if (textTemplate.find(u"<R>") != String::npos) {
    row.Text()->SetAsString(fDatabase.ReplaceStringToken(
        row.Vendor()->GetAsString(), row.InvoiceNumber()->GetAsString(), String(), textTemplate));
  }
}

void TAPDocumentInsert::SetAmountsAndApproval() {
  APInvoiceHeadObject& row = *fHead->Obj();
  const TDocPart<IvqMonetaryTotal> total = fSource.Document().GetMonetaryTotal();
  // A document without a monetary total is booked with amount 0 and an empty currency code.
  row.CurAmount()->SetAsFloat(total ? total->GetAmount() : 0);
  row.CurrencyCode()->SetAsString(total ? total->GetCurrencyCode() : String());
  // The rate is fetched for invoices in a foreign currency only, as of the invoice date. The
  // comparison ignores case, so "ISK" and "isk" both count as domestic.
  if (!fSource.IsCreditNote() && !fCurrency.empty() && LowerCase(fCurrency) != u"isk") {
    row.Exchange()->SetAsFloat(fDatabase.CurrencyRateSell(fCurrency, DateTimeToDateRec(fInvoiceDate)));
  }
  const int32_t stages = fDatabase.GetGeCtrlNumberEx(kApprovalStages);
  const auto today = static_cast<int32_t>(UtcTodayRec());
  // The setting counts from zero: 0 dates the first approval stage, 1 the first two, 2 or more all
  // three, and a negative number none.
  if (stages >= 0) row.ToApprovement()->SetAsInteger(today);
  if (stages > 0) row.ToApprovement2()->SetAsInteger(today);
  if (stages > 1) row.ToApprovement3()->SetAsInteger(today);
}

// Works in two passes, since a later source line may still be merged into an earlier one; nothing
// is written until all have been read.
void TAPDocumentInsert::WriteLines() {
  TAPInvoiceLineMerger merger;
  const String headReference = fHead->Obj()->Reference()->GetAsString();
  for (int32_t i = 0; i < fSource.LineCount(); ++i) {
    const TAPSourceLineReading line = fSource.Line(i);
    if (!fSource.LegalLine(*fHelper, line, fInvoiceDate)) continue;
    fLineIndexes[line.line.get()] = i;
    auto model = std::make_unique<TAPInvoiceLineMergeModel>();
    bool breakdown = false;
    fSource.SetData(*model, line, fVendorNumber, headReference, breakdown);
    merger.AddInvoiceLine(*model, breakdown);
  }
  // Takes the currency from the head row, so the head has to be written first.
  const int32_t decimals =
      fDatabase.CurrencyDecimals(fHead->Obj()->CurrencyCode()->GetAsString());
  for (const auto& model : merger.MergedLineList()) WriteMergedLine(*model, decimals);
}

void TAPDocumentInsert::WriteMergedLine(const TAPInvoiceLineMergeModel& model, int32_t decimals) {
  APInvoiceLineObject& line = *fLines->Obj();
  fLines->Insert();
  line.InvoiceLineType()->SetAsInteger(model.InvoiceLineType);
  line.Reference()->SetAsString(model.Reference);
  line.Quantity()->SetAsFloat(model.Quantity);
  line.CostPrice()->SetAsFloat(model.CostPrice);
  line.InputAmount()->SetAsFloat(RoundToDecimals(static_cast<int16_t>(decimals), model.InputAmount));
  line.SubAccount()->SetAsString(model.SubAccount);
  line.Account()->SetAsString(model.Account);
  line.Text()->SetAsString(model.Text);
  if (fDatabase.Dim1Visible()) {
    String department = model.Dim1;
    // A department of blanks counts as none. The search goes from the merged line to the
    // document's line department and then to the vendor's expense department.
    if (Trim(department).empty()) department = fSource.LineDepartment();
    if (Trim(department).empty()) department = fService.VendorExpenceDim1(fVendorNumber);
    line.Dim1()->SetAsString(department);
  }
  if (fDatabase.Dim2Visible()) line.Dim2()->SetAsString(model.Dim2);
  if (fDatabase.Dim3Visible()) line.Dim3()->SetAsString(model.Dim3);
  // Posted before the breakdown rows are written, because they copy the sequence number and
  // invoice keys from this row.
  fLines->Post();
  for (const auto& source : model.InvoiceLineList()) {
    // The lookup throws for an unknown line, so every line given to the merger must have been
    // entered in fLineIndexes first.
    fLineIndex = fLineIndexes.at(source.get());
    WriteBreakdownRow(fSource.Reading(source), decimals);
  }
}

void TAPDocumentInsert::WriteAllowanceLines() {
  const IvqBDocsDocument& document = fSource.Document();
  APInvoiceLineObject& line = *fLines->Obj();
  for (int32_t i = 0; i < document.GetAllowanceChargeCount(); ++i) {
    const TDocPart<IvqAllowanceCharge> charge = document.GetAllowanceCharge(i);
    // An allowance lowers what is owed: booked as given it would raise the invoice.
    const double sign = charge->GetChargeIndicator() ? 1 : -1;
    const double amount = sign * charge->GetAmount();
    fLines->Insert();
    line.InvoiceLineType()->SetAsInteger(0);
    line.Quantity()->SetAsFloat(1);
    String account = fDatabase.VendorDefaultExpenceAccount(fVendorNumber);
    double inputAmount = amount;
    if (const TDocPart<IvqTaxCategory> category = charge->GetTaxCategory()) {
      // The percent is the one valid on the invoice date, and tax is added to the signed amount:
      // an allowance of 100 at 24 percent becomes -100 - 24 = -124, a charge of 100 becomes 124.
      const double percent = fHelper->GetTaxPercentByTaxCode(
          category->GetId(), TComboBox_TaxType::_cbIn, fInvoiceDate);
      inputAmount = amount + amount * percent / 100;
      // The rate also selects the expense account, replacing the vendor's default one.
      account = fDatabase.GetExpenceAccountFromVendor(fVendorNumber, percent, fInvoiceDate);
    } else {
      // Without a tax category the amount goes in with no tax added, rounded to the decimals of
      // the charge's own currency, not the head's.
      inputAmount = RoundToDecimals(
          static_cast<int16_t>(fDatabase.CurrencyDecimals(charge->GetCurrencyCode())), amount);
    }
    line.Account()->SetAsString(account);
    line.SubAccount()->SetAsString(account);
    line.InputAmount()->SetAsFloat(inputAmount);
    line.Text()->SetAsString(charge->GetReason());
    fLines->Post();
  }
}

}  // namespace brennic
