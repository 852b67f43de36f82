// The purchase invoice line's reactions to typed fields: line type, standard texts, accounts
// from ledger codes and job requests, amounts and exchange.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table_open_procedures.h"
#include "foundation/amounts.h"
#include "foundation/icelandic_collation.h"
#include "platform/variant.h"
#include "records/definitions/generated/ap_records.h"
#include "records/definitions/generated/ar_records.h"
#include "records/definitions/generated/gl_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/gl/journal_text_table.h"

namespace brennic {
namespace {

// PERSISTENT: control strings of the text templates and control numbers read here.
constexpr int32_t kTextsByCode = 1;
// Longer text is taken as free text and is not looked up as a standard text code.
constexpr int32_t kLongestTextCode = 4;
// Rates closer to zero than this are not divided by in AmountChanged.
constexpr double kSmallestExchange = 0.0001;

// The control string of the text template of a line type; 0 for none.
int32_t TextTemplateOf(int32_t invoiceLineType) {
  // The other line types, 6 and 7 among them, have no template and keep their text.
  switch (invoiceLineType) {
    case 0: return 4;
    case 1: return 5;
    case 2: return 6;
    case 3: return 44;
    case 4: return 24607;
    case 5: return 81;
    default: return 0;
  }
}

}  // namespace

void TTableAPInvoiceLine::DoFieldChange(TvqField& field) {
  BaseLineTable::DoFieldChange(field);
  // Values written during post-processing, with events held or on a posted table are left alone,
  // so neither the derived fields nor DebCred are recalculated.
  if (InPostProcess() || fNoFieldChangeEvent || IsPostedTable()) return;
  APInvoiceLineObject& row = *fObj;
  if (&field == row.InvoiceLineType()) {
    LineTypeChanged(field);
  } else if (&field == row.Text()) {
    TextChanged();
  } else if (&field == row.SubAccount()) {
    SubAccountChanged();
  } else if (&field == row.InputAmount()) {
    // The typed amount is in the invoice currency, so it becomes CurAmount and the local Amount is
    // worked out from there.
    row.CurAmount()->SetAsFloat(row.InputAmount()->GetAsFloat());
    CurAmountChanged();
  } else if (&field == row.CurAmount()) {
    CurAmountChanged();
  } else if (&field == row.Amount()) {
    AmountChanged();
  }
  // Runs after the reactions so that it sees the final CurAmount: -50 gives 1, while 0 and 50 give
  // 0.
  row.DebCred()->SetAsInteger(row.CurAmount()->GetAsFloat() < 0 ? 1 : 0);
}

void TTableAPInvoiceLine::LineTypeChanged(TvqField& field) {
  APInvoiceLineObject& row = *fObj;
  // Only a row being edited has an earlier type; a new row counts as an expense line, type 0.
  const int32_t previous = State() == dsEdit ? OldValue(field).AsInteger() : 0;
  const int32_t type = field.GetAsInteger();
  // An expense line turned into a job, asset or job-request line keeps its account.
  if (!(previous == 0 && (type == 3 || type == 4 || type == 7))) row.Account()->Clear();
  // The tax settings chosen for the earlier type do not carry over to the new one.
  row.Code()->SetAsInteger(0);
  row.TaxCode()->SetAsString(String());
  row.TaxGroup()->SetAsInteger(0);
  row.TaxPercent()->SetAsFloat(0);
  if (const int32_t templateKey = TextTemplateOf(type); templateKey != 0) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const String text = company.ReplaceStringToken(
        row.Vendor()->GetAsString(), row.InvoiceNumber()->GetAsString(),
        row.Text()->GetAsString(), company.GetGeCtrlString(templateKey));
    // An empty template result leaves the user's text in place.
    if (!text.empty()) row.Text()->SetAsString(text);
  }
  if (type != 0) row.GLBreakDownRecordId()->SetAsInteger(0);
}

void TTableAPInvoiceLine::TextChanged() {
  APInvoiceLineObject& row = *fObj;
  // Reset before the early returns, so free text does not inherit the stop flag or tag of a
  // standard text entered earlier.
  fStopInText = false;
  row.Text()->Tag = 0;
  const String typed = row.Text()->GetAsString();
  if (ControlsDisabled() || static_cast<int32_t>(typed.size()) > kLongestTextCode) return;
  OpenTableForDatabase(Database(), fTableGLJournalText, true);
  fTableGLJournalText->SetIndexNumber(kTextsByCode);
  if (!fTableGLJournalText->Findkey({Variant::Str(typed)})) return;
  const GLJournalTextObject& standard = *fTableGLJournalText->Obj();
  const String text = standard.Text()->GetAsString();
  // Tag tells how the text came about: 0 is no standard text, 1 a code replaced by a different
  // text, 2 a standard text equal to what was typed. The comparison needs the typed value, read
  // before the field is overwritten.
  row.Text()->Tag = CompareTextIcelandic(text, typed) != 0 ? 1 : 2;
  row.Text()->SetAsString(text);
  const String account = standard.Account()->GetAsString();
  if (!account.empty()) {
    // The type goes first because LineTypeChanged can clear Account; setting it after the account
    // could wipe the value.
    row.InvoiceLineType()->SetAsInteger(0);
    row.SubAccount()->SetAsString(account);
    row.Account()->SetAsString(account);
  }
  if (!standard.Reference()->GetAsString().empty()) {
    row.Reference()->SetAsString(standard.Reference()->GetAsString());
  }
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const struct {
    bool inUse;
    TvqField* to;
    TvqField* from;
  } dims[] = {{company.Dim1Visible(), row.Dim1(), standard.Dim1()},
              {company.Dim2Visible(), row.Dim2(), standard.Dim2()},
              {company.Dim3Visible(), row.Dim3(), standard.Dim3()}};
  for (const auto& dim : dims) {
    // Only dimensions the company uses and the standard text fills are replaced; others keep what
    // the line had.
    if (dim.inUse && !dim.from->GetAsString().empty()) dim.to->SetAsString(dim.from->GetAsString());
  }
  fStopInText = standard.StopOnEndOfText()->GetAsBoolean();
  // Derives the account for the line's current type, also when the standard text gave none and
  // SubAccount was already filled.
  if (!row.SubAccount()->GetAsString().empty()) SubAccountChanged();
}

// What SubAccount means depends on the line type, and so does the account derived from it. A
// ledger code that is not found leaves Account unchanged.
void TTableAPInvoiceLine::SubAccountChanged() {
  APInvoiceLineObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const String code = row.SubAccount()->GetAsString();
  switch (const int32_t type = row.InvoiceLineType()->GetAsInteger()) {
    case 0:
    case 1:
      // On expense and payment lines the sub-account is itself the ledger account.
      row.Account()->SetAsString(code);
      return;
    case 2:
    case 5:
      if (const ARLedgerCodesObject* ledger = company.ArCustomerLedgerCode(code)) {
        row.Account()->SetAsString(ledger->LedgerAccount()->GetAsString());
      }
      return;
    case 6:
      if (const APLedgerCodesObject* ledger = company.ApLedgerCode(code)) {
        row.Account()->SetAsString(ledger->LedgerAccount()->GetAsString());
      }
      return;
    default:
      // For type 7, or any type reaching this branch when job requests are in use, the code is
      // tried as a job request. The existence test must come last, right before the request table
      // is read, because the dimensions are taken from that table without a key.
      if ((type == 7 || company.GetGeCtrlNumber(ap::kCtrlUseJobRequests) == 1) &&
          company.PjJobRequestExists(code, false)) {
        TvqTable& request = tables::GeRequestTable(company);
        for (const char16_t* dim : {u"Dim1", u"Dim2", u"Dim3"}) {
          vqFieldByName(dim)->SetAsString(request.vqFieldByName(dim)->GetAsString());
        }
      }
  }
}

// Converts to local currency with the company's decimals: 100 at a rate of 140.5 and no decimals
// gives 14050. InputAmount is kept equal to CurAmount.
void TTableAPInvoiceLine::CurAmountChanged() {
  APInvoiceLineObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const double exchange = HeadObj().Exchange()->GetAsFloat();
  const double cur = row.CurAmount()->GetAsFloat();
  row.Amount()->SetAsFloat(
      RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()), cur * exchange));
  row.InputAmount()->SetAsFloat(cur);
}

void TTableAPInvoiceLine::AmountChanged() {
  APInvoiceLineObject& row = *fObj;
  const APInvoiceHeadObject& head = HeadObj();
  const double exchange = head.Exchange()->GetAsFloat();
  // The reverse conversion, rounded to the decimals of the invoice currency: 14050 at 140.5 gives
  // 100. With a rate near zero the division is skipped and CurAmount keeps its value, which
  // InputAmount then takes.
  if (std::fabs(exchange) >= kSmallestExchange) {
    const int32_t decimals =
        DefaultDatabase(*this).CurrencyDecimals(head.CurrencyCode()->GetAsString());
    row.CurAmount()->SetAsFloat(RoundToDecimals(static_cast<int16_t>(decimals),
                                                row.Amount()->GetAsFloat() / exchange));
  }
  row.InputAmount()->SetAsFloat(row.CurAmount()->GetAsFloat());
}

}  // namespace brennic
