/*
 * Writes an imported vendor invoice to the payables head and line tables and checks its fields
 * against the company's creation rule. The two tables are opened on first use and kept until the
 * service is destroyed, with the lines attached to the heads as their detail.
 * InsertUpdateAPInvoiceFromImportDoc runs the whole write in one transaction: WriteInvoice posts
 * the head, then the expense lines, and after that a new invoice is linked to its scanned file. A
 * validation message from either table becomes an exception, which leaves before the commit.
 */
#include "documents/import/invoice_import_service.h"

#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ap_tables.h"
#include "companydb/generated/gl_tables.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "documents/edoc/ap_invoice_payment_fields.h"
#include "documents/edoc/owned_tables.h"
#include "documents/edoc/payment_slip_parts.h"
#include "documents/import/imported_vendor_invoice.h"
#include "foundation/amounts.h"
#include "foundation/packed_dates.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "platform/trace.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the company's control number.
constexpr int32_t kCreationRule = 26027;  // "AP-INVOICECREATIONRULE"
// Longer numbers keep their last characters: "INV-2024-0001234" is stored as "2024-0001234".
constexpr int kInvoiceNumberLength = 12;
constexpr int kLastTestingRule = 4;
// Under this rule ValidateInvoice refuses every invoice, while the checks of single fields still
// pass.
constexpr int kNeverRule = 5;

// Installed in both tables so that a failed validation ends the write through the catch blocks
// below.
void RaiseMessage(TvqTable&, const String& message, TvqField*) { throw Exception(message); }

}  // namespace

// The rule is read once, so a later change of the control number does not reach an existing
// service.
TvqInvoiceImportService::TvqInvoiceImportService()
    : fInvoiceCreationRule(static_cast<TComboBox_APInvoiceCreationRule>(
          ThreadDatabase().GetGeCtrlNumber(kCreationRule))) {}

TvqInvoiceImportService::~TvqInvoiceImportService() {
  // The lines go first, because they are attached to the heads as a detail.
  FreeOwnTable(fAPInvLine);
  FreeOwnTable(fApInvHead);
}

TTableAPInvoiceHead& TvqInvoiceImportService::Heads() {
  if (fApInvHead == nullptr) {
    OpenTableForDatabase<TTableAPInvoiceHead>(&ThreadDatabase(), fApInvHead, false);
    if (fApInvHead->DescText() != nullptr) fApInvHead->DescText()->SetActive(true);
    fApInvHead->OnThrowValidateMessage = RaiseMessage;
  }
  return *fApInvHead;
}

// Opening the lines also opens the heads and attaches the lines to them. Callers therefore call
// this before they position a head, even when they don't use the result.
TTableAPInvoiceLine& TvqInvoiceImportService::Lines() {
  if (fAPInvLine == nullptr) {
    OpenTableForDatabase<TTableAPInvoiceLine>(&ThreadDatabase(), fAPInvLine, false);
    fAPInvLine->OnThrowValidateMessage = RaiseMessage;
    Heads().ActiveDetail(fAPInvLine);
  }
  return *fAPInvLine;
}

bool TvqInvoiceImportService::ValidateInvoice(const String& ssNumber, const String& invoiceNumber,
                                              double amount, TDateTime invoiceDate) const {
  const int rule = static_cast<int>(fInvoiceCreationRule);
  if (rule == 0) return true;
  if (rule < 1 || rule > kLastTestingRule) return false;
  // The rules add up: 1 asks for the national id, 2 also for the number, 3 also for a non-zero
  // amount and 4 also for a valid date. Under rule 3 an invoice without a date passes.
  return !ssNumber.empty() && (rule < 2 || !invoiceNumber.empty()) &&
         (rule < 3 || IsNonZeroAmount(amount)) && (rule < 4 || IsValidDate(invoiceDate));
}

// firstRule is the lowest rule that tests the field. With rule 2 the number (firstRule 2) has to
// be there, while the amount (firstRule 3) passes untested.
bool TvqInvoiceImportService::FieldPasses(int firstRule, bool passes) const {
  const int rule = static_cast<int>(fInvoiceCreationRule);
  if (rule >= firstRule && rule <= kLastTestingRule) return passes;
  return rule <= kNeverRule;
}

bool TvqInvoiceImportService::ValidateInvoiceSSNumber(const String& ssNumber) const {
  return FieldPasses(1, !ssNumber.empty());
}
bool TvqInvoiceImportService::ValidateInvoiceNumber(const String& invoiceNumber) const {
  return FieldPasses(2, !invoiceNumber.empty());
}
bool TvqInvoiceImportService::ValidateInvoiceAmount(double amount) const {
  return FieldPasses(3, IsNonZeroAmount(amount));
}
bool TvqInvoiceImportService::ValidateInvoiceDate(TDateTime invoiceDate) const {
  return FieldPasses(4, IsValidDate(invoiceDate));
}

int32_t TvqInvoiceImportService::InsertUpdateAPInvoiceFromImportDoc(
    TvqImportedVendorInvoice& vendorInvoice, int32_t fileLinkId) {
  TvqDefaultDatabase& database = ThreadDatabase();
  // Encloses the transaction WriteInvoice opens itself, so the invoice and its file link are
  // committed together.
  TransactionScope transaction(database);
  const int32_t id = WriteInvoice(vendorInvoice);
  // Only an invoice that came without a RecordId is linked. The new id is returned and not stored
  // in vendorInvoice, so the caller has to set RecordId before writing the same object again as an
  // update.
  if (id > 0 && vendorInvoice.RecordId == 0 && fileLinkId != 0) {
    database.UpdateGeFileLink(fileLinkId, IDTABLEAPINVOICEHEAD, id, 0,
                              database.GetNextAvailableFileId(IDTABLEAPINVOICEHEAD, id, 0));
  }
  transaction.Commit();
  return id;
}

int32_t TvqInvoiceImportService::WriteInvoice(TvqImportedVendorInvoice& invoice) {
  TraceText(TraceLevel::Debug, u"InsertUpdateAPInvoiceFromImportDoc");
  TvqDefaultDatabase& database = ThreadDatabase();
  TransactionScope transaction(database);
  String expenseAccount, expenseDim1, vendorName;
  // The vendor's values are copied out now, so that later table work cannot change them. An
  // unknown vendor leaves them empty and does not stop the write.
  if (database.VendorExists(invoice.VendorNumber, false)) {
    TvqTable& vendors = tables::APVendorTable(database);
    expenseAccount = lookups::FieldText(vendors, u"ExpenceAccount");
    expenseDim1 = lookups::FieldText(vendors, u"ExpenceDim1");
    vendorName = lookups::FieldText(vendors, u"Name");
  }
  TTableAPInvoiceHead& heads = Heads();
  Lines();
  try {
    heads.SetIndexNumber(kHeadsByRecordId);
    // A RecordId that is not found leads to a new head, just as 0 does.
    if (invoice.RecordId != 0 && heads.Findkey({Variant::Integer(invoice.RecordId)})) {
      heads.Edit();
    } else {
      heads.Insert();
    }
    SetHeadFields(invoice, RightStr(invoice.InvoiceNumber, kInvoiceNumberLength), vendorName);
    heads.Post();
  } catch (...) {
    // Takes the table out of its edit or insert state, as the service goes on using it after an
    // error. After a failure in Findkey there may be nothing to cancel.
    if (heads.State() != dsBrowse) heads.Cancel();
    throw;
  }
  const int32_t id = heads.Obj()->RecordId()->GetAsInteger();
  // Tests the amount as the posted head holds it, not the one handed in; a head of zero gets no
  // expense lines.
  if (std::fabs(heads.Obj()->CurAmount()->GetAsFloat()) > 1e-12) {
    WriteExpenseLines(invoice, expenseAccount, expenseDim1);
  }
  // Has to follow the expense lines, and runs before the commit so that what it adds belongs to
  // the same transaction.
  heads.CheckAndAddDifferenceIfNeeded();
  transaction.Commit();
  return id;
}

void TvqInvoiceImportService::SetHeadFields(const TvqImportedVendorInvoice& invoice,
                                            const String& invoiceNumber,
                                            const String& vendorName) {
  // The caller must already have put the head into edit or insert state, and posts it afterwards.
  APInvoiceHeadObject& row = *fApInvHead->Obj();
  row.InvoiceOrigin()->SetAsInteger(invoice.InvoiceOrigin);
  row.Vendor()->SetAsString(invoice.VendorNumber);
  row.VendorName()->SetAsString(vendorName);
  row.InvoiceNumber()->SetAsString(invoiceNumber);
  SetStoredDate(*row.InvoiceDate(), invoice.InvoiceDate);
  SetStoredDate(*row.DueDate(), invoice.DueDate);
  row.DebCred()->SetAsInteger(invoice.DebCred);
  row.CurrencyCode()->SetAsString(invoice.CurrencyCode);
  row.CurAmount()->SetAsFloat(invoice.Amount);
  row.Text()->SetAsString(invoice.BalanceSheetText);
  row.Reference()->SetAsString(invoice.BalanceSheetReference);
  if (fApInvHead->DescText() != nullptr) {
    fApInvHead->DescText()->SetAsString(invoice.BalanceSheetDescText);
  }
  row.OCRBank()->SetAsString(invoice.OCRBank);
  row.OCRBankAccount()->SetAsString(invoice.OCRBankAccount);
  row.OCRBankAccType()->SetAsString(invoice.OCRBankAccType);
  row.OCRPaymentReference()->SetAsString(invoice.OCRPaymentReference);
  row.OCRSlipNumber()->SetAsString(invoice.OCRSlipNumber);
  row.OCRReference()->SetAsString(invoice.OCRReference);
  SetStoredDate(*row.OCRDate(), invoice.OCRDate);
  // The slip type is set only when the head holds a bank account; otherwise it is left as it was.
  if (!row.OCRBankAccount()->GetAsString().empty()) row.TypeOfPaymentSlip()->SetAsInteger(kGiroSlip);
  struct Level {
    TvqField* approver;
    const String& given;
    TvqField* status;
    TComboBox_APApporvedStatus givenStatus;
    TvqField* from;
    TDateTime givenFrom;
  };
  const Level levels[] = {
      {row.ApprovedBy(), invoice.ApprovedBy, row.ApprovedStatus1(), invoice.ApprovedStatus1,
       row.FromApprovement(), invoice.FromApprovement},
      {row.ApprovedBy2(), invoice.ApprovedBy2, row.ApprovedStatus2(), invoice.ApprovedStatus2,
       row.FromApprovement2(), invoice.FromApprovement2},
      {row.ApprovedBy3(), invoice.ApprovedBy3, row.ApprovedStatus3(), invoice.ApprovedStatus3,
       row.FromApprovement3(), invoice.FromApprovement3},
  };
  for (const Level& level : levels) {
    // An empty name does not erase an approver already on an edited head.
    if (!level.given.empty()) level.approver->SetAsString(level.given);
  }
  for (const Level& level : levels) {
    // Goes by the name now on the head, not by the one given. If the head has a second approver
    // and the invoice names none, that approver stays and still gets the invoice's second status
    // and date.
    if (Trim(level.approver->GetAsString()).empty()) continue;
    level.status->SetAsInteger(static_cast<int32_t>(level.givenStatus));
    SetStoredDate(*level.from, level.givenFrom);
  }
}

void TvqInvoiceImportService::WriteExpenseLines(const TvqImportedVendorInvoice& invoice,
                                                const String& expenseAccount,
                                                const String& expenseDim1) {
  TvqDefaultDatabase& database = ThreadDatabase();
  const APInvoiceHeadObject& head = *fApInvHead->Obj();
  APInvoiceLineObject& line = *fAPInvLine->Obj();
  for (const auto& expense : invoice.Expences) {
    // What the expense carries wins over the vendor's default, for the account and the first
    // dimension alike.
    const String account = expense->Account.empty() ? expenseAccount : expense->Account;
    const String dim1 = expense->Dim1.empty() ? expenseDim1 : expense->Dim1;
    fAPInvLine->Insert();
    try {
      line.HeadId()->SetAsInteger(head.RecordId()->GetAsInteger());
      line.Account()->SetAsString(account);
      line.InvoiceLineType()->SetAsInteger(0);
      line.SubAccount()->SetAsString(account);
      line.InputAmount()->SetAsFloat(expense->Amount);
      line.Dim1()->SetAsString(dim1);
      line.Dim2()->SetAsString(expense->Dim2);
      // Looks at the line's own field after account and dimension are set, so the account's
      // dimension is used only where neither expense nor vendor gave one.
      if (database.Dim1Visible() && !account.empty() && line.Dim1()->GetAsString().empty()) {
        line.Dim1()->SetAsString(database.GLDimAccount(account, String()));
      }
      // Copied from the head as stored values, without a conversion to a date in between.
      line.InvoiceDate()->SetAsVariant(head.InvoiceDate()->GetAsVariant());
      line.DueDate()->SetAsVariant(head.DueDate()->GetAsVariant());
      line.Text()->SetAsString(expense->Text);
      line.Reference()->SetAsString(expense->Reference);
      // AccountExists comes last because the dimension is then read from the account row it found;
      // the cheaper tests spare that lookup.
      if (database.Dim2Visible() && !account.empty() && line.Dim2()->GetAsString().empty() &&
          database.AccountExists(account, false)) {
        const String accountDim2 = lookups::FieldText(tables::GLAccountTable(database), u"Dim2");
        // The account's second dimension comes first and the head's is the last resort.
        line.Dim2()->SetAsString(!accountDim2.empty() ? accountDim2 : head.Dim2()->GetAsString());
      }
      fAPInvLine->Post();
      // Runs after each line while the transaction is still open, so an exception from it abandons
      // the whole write.
      if (AfterExpenseLinePosted) AfterExpenseLinePosted();
    } catch (...) {
      // A failure after Post finds the line already stored and nothing to cancel; one before it
      // leaves an open insert that has to be dropped.
      if (fAPInvLine->State() != dsBrowse) fAPInvLine->Cancel();
      throw;
    }
  }
}

}  // namespace brennic
