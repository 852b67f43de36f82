// Storing and deleting a purchase invoice line: the amounts rounded to the head's currency, the
// tax code completed from the account, and the VAT line at the next sequence number written,
// rewritten or removed through the second line object, all in the line's own transaction.
//
// The VAT-line flags tell how far the last store or delete went: StoreWithVat and RemoveVATLine
// clear them; WriteVATLine sets Added or Changed before it writes and RemoveVATLine sets Deleted
// after the delete. SkipTaxcodeAssignment holds for one store only.
#include <cmath>

#include "companydb/default_database.h"
#include "companydb/trade/journal_records.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/transaction_scope.h"
#include "engine/engine_codes.h"
#include "foundation/amounts.h"
#include "platform/exception.h"
#include "platform/format.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_breakdown_table.h"
#include "tables/ap/invoice_line_table.h"

namespace brennic {
namespace {

// PERSISTENT: the sequence index of the lines, the breakdown's index by invoice line, line
// types and journal-line codes.
constexpr int32_t kLinesBySequence = 0;
constexpr int32_t kBreakdownsByLine = 2;
constexpr int32_t kEnteredLine = 0, kVatLine = 1;
constexpr int32_t kCodeOrdinary = 0, kCodeVatBase = 1, kCodeVat = 2;
constexpr double kZero = 1e-12;

// Expense, job, fixed-asset and job-request lines may bear VAT.
bool MayBearVat(int32_t invoiceLineType) {
  return invoiceLineType == 0 || invoiceLineType == 3 || invoiceLineType == 4 ||
         invoiceLineType == 7;
}

String Text(const TvqField* field) { return field->GetAsString(); }

// The journal-line code; some company files keep it as text, where blank reads as 0.
int32_t CodeOf(const TvqField* code) {
  if (code->DataType() != ftString) return code->GetAsInteger();
  return static_cast<int32_t>(StrToIntDef(Trim(code->GetAsString()), 0));
}

// The code the stored line has; 0 outside an edit.
int32_t StoredCodeOf(BaseRawLineTable& lines, TvqField& code) {
  return StrToIntDef(Trim(lines.OldValue(code).AsString()), 0);
}

}  // namespace

class TTableAPInvoiceLine::VatLineBinding {
 public:
  explicit VatLineBinding(TTableAPInvoiceLine& lines)
      : fLines(lines), fVat(lines.VatLines()), fHead(lines.MasterTable()) {
    fVat.ActiveMaster(fHead, true);
  }
  ~VatLineBinding() {
    try {
      fVat.ActiveMaster(nullptr, false);
      fVat.CancelRange();
      if (fHead != nullptr) fLines.ActiveMaster(fHead, false);
    } catch (...) {  // NOLINT(bugprone-empty-catch): the error that ended the scope is the one
    }                // the caller must see
  }
  VatLineBinding(const VatLineBinding&) = delete;
  VatLineBinding& operator=(const VatLineBinding&) = delete;
  TTableAPInvoiceLine& Vat() const { return fVat; }

 private:
  TTableAPInvoiceLine& fLines;
  TTableAPInvoiceLine& fVat;
  BaseHeadTable* fHead;
};

TTableAPInvoiceLine& TTableAPInvoiceLine::VatLines() {
  if (!fTableAPInvoiceLine) {
    fTableAPInvoiceLine = IsPostedTable() ? std::make_unique<TTableAPInvoicePostedLine>()
                                          : std::make_unique<TTableAPInvoiceLine>();
    fTableAPInvoiceLine->SetBoolProp(tbpDoNotCalcFields, true);
    fTableAPInvoiceLine->SetDatabase(Database());
  }
  if (!fTableAPInvoiceLine->Active()) fTableAPInvoiceLine->Open();
  return *fTableAPInvoiceLine;
}

void TTableAPInvoiceLine::InternalPost() {
  fVSKRecordWasAdded = fVSKRecordWasDeleted = fVSKRecordWasChanged = false;
  // Holds for this store only, also when it fails.
  const RestoreOnExit clearSkip([this] { fSkipTaxcodeAssignment = false; });
  TransactionScope transaction(*Database());
  APInvoiceLineObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  if (Text(row.TaxCode()).empty() && !fSkipTaxcodeAssignment) {
    AssignValueNoChangeEvent(row.TaxCode(), Variant::Str(company.GetTaxCode(Text(row.Account()))));
  }
  if (Text(row.TaxCode()).empty()) {
    AssignValueNoChangeEvent(row.TaxGroup(), Variant::Integer(0));
    AssignValueNoChangeEvent(row.TaxPercent(), Variant::Double(0));
    if (CodeOf(row.Code()) == kCodeVatBase) {
      AssignValueNoChangeEvent(row.Code(), Variant::Integer(kCodeOrdinary));
    }
  }
  if (fCreateVSKRecord && MayBearVat(row.InvoiceLineType()->GetAsInteger())) {
    if (MasterUpdating()) {
      CoreStore();
    } else {
      StoreWithVat();
    }
  } else {
    if (!MasterUpdating() && CodeOf(row.Code()) != kCodeVat && !IsPostedTable()) {
      DropVat();
    }
    CoreStore();
  }
  transaction.Commit();
}

void TTableAPInvoiceLine::StoreWithVat() {
  APInvoiceLineObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const APInvoiceHeadObject& head = HeadObj();
  // TTaxLineRec::Set cuts each text to the record's length.
  TTaxLineRec base;
  base.TaxCode.Set(Text(row.TaxCode()));
  base.Dim1.Set(Text(row.Dim1()));
  base.Dim2.Set(Text(row.Dim2()));
  base.Dim3.Set(Text(row.Dim3()));
  base.Account.Set(Text(row.Account()));
  base.JournalDate = static_cast<int32_t>(row.InvoiceDate()->GetAsDate());
  base.CurrencyCode.Set(Text(head.CurrencyCode()));
  base.CurAmount = row.CurAmount()->GetAsFloat();
  base.Amount = row.Amount()->GetAsFloat();
  base.Exchange = head.Exchange()->GetAsFloat();
  base.InputAmount = row.InputAmount()->GetAsFloat();
  TTaxLineRec vat;
  if (!company.CreateTax(base, vat)) {
    DropVat();
    CoreStore();
    return;
  }
  AssignValueNoChangeEvent(row.TaxGroup(), Variant::Integer(static_cast<int32_t>(base.TaxGroup)));
  AssignValueNoChangeEvent(row.TaxPercent(), Variant::Double(base.TaxPercent));
  // A rate of 0 takes this path too: the VAT writer deletes a VAT line left from a code the
  // line had before, which a bare store would keep with its old amount.
  AssignValueNoChangeEvent(row.Code(), Variant::Integer(static_cast<int32_t>(base.Code)));
  AssignValueNoChangeEvent(row.CurAmount(), Variant::Double(base.CurAmount));
  CoreStore();
  if (AfterPost) AfterPost(*this);
  WriteVATLine(vat);
}

void TTableAPInvoiceLine::CoreStore() {
  APInvoiceLineObject& row = *fObj;
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const APInvoiceHeadObject& headRow = HeadObj();
  const String currency = Text(headRow.CurrencyCode());
  // The head itself stores the local code and rate 1 as it takes the line (UpdateLineCounters).
  const bool local = currency.empty() || company.IsLocalCurrency(currency);
  const double exchange = local ? 1 : headRow.Exchange()->GetAsFloat();
  const double input = row.InputAmount()->GetAsFloat();
  const double cur = RoundToDecimals(static_cast<int16_t>(company.CurrencyDecimals(currency)),
                                     row.CurAmount()->GetAsFloat());
  AssignValueNoChangeEvent(row.CurAmount(), Variant::Double(cur));
  AssignValueNoChangeEvent(
      row.Amount(),
      Variant::Double(RoundToDecimals(static_cast<int16_t>(company.CompanyDecimals()), cur * exchange)));
  if (Text(row.SubAccount()).empty()) {
    AssignValueNoChangeEvent(row.SubAccount(), row.Account()->GetAsVariant());
  }
  AssignValueNoChangeEvent(row.InputAmount(), Variant::Double(input));
  BaseLineTable::InternalPost();
}

void TTableAPInvoiceLine::DropVat() {
  APInvoiceLineObject& row = *fObj;
  const bool bore = State() == dsEdit && StoredCodeOf(*this, *row.Code()) == kCodeVatBase;
  RemoveVATLine(false);
  if (!bore) return;
  // Its VAT was split off into the VAT line: without it the line carries the whole amount as
  // entered again, or the invoice would lose the VAT.
  AssignValueNoChangeEvent(row.Code(), Variant::Integer(kCodeOrdinary));
  AssignValueNoChangeEvent(row.CurAmount(), row.InputAmount()->GetAsVariant());
}

void TTableAPInvoiceLine::RemoveVATLine(bool deleting) {
  fVSKRecordWasAdded = fVSKRecordWasDeleted = fVSKRecordWasChanged = false;
  APInvoiceLineObject& row = *fObj;
  // A line being deleted keeps its buffer: only a stored line is written.
  if (!fNoFieldChangeEvent && (State() == dsEdit || State() == dsInsert)) {
    AssignValueNoChangeEvent(row.TaxCode(), Variant::Str(String()));
    AssignValueNoChangeEvent(row.TaxGroup(), Variant::Integer(0));
  }
  const bool bore = deleting ? CodeOf(row.Code()) == kCodeVatBase
                             : State() == dsEdit && StoredCodeOf(*this, *row.Code()) == kCodeVatBase;
  if (!bore) return;
  const int32_t headId = row.HeadId()->GetAsInteger();
  const int32_t sequence = row.SequenceNumber()->GetAsInteger();
  const VatLineBinding binding(*this);
  TTableAPInvoiceLine& vat = binding.Vat();
  vat.SetIndexNumber(kLinesBySequence);
  if (!vat.Findkey({Variant::Integer(headId), Variant::Integer(sequence)})) return;
  vat.Next();
  if (vat.Eof() || vat.Obj()->HeadId()->GetAsInteger() != headId ||
      vat.Obj()->LineType()->GetAsInteger() != kVatLine) {
    return;
  }
  vat.Delete();
  fVSKRecordWasDeleted = true;
}

void TTableAPInvoiceLine::WriteVATLine(const TTaxLineRec& vatRec) {
  const APInvoiceLineObject& main = *fObj;
  const int32_t headId = main.HeadId()->GetAsInteger();
  const int32_t sequence = main.SequenceNumber()->GetAsInteger() + 1;
  const VatLineBinding binding(*this);
  TTableAPInvoiceLine& vat = binding.Vat();
  const FlagScope noVatOfVat(vat.fCreateVSKRecord, false);
  const FlagScope quiet(vat.fNoFieldChangeEvent, true);
  const APInvoiceLineObject& line = *vat.Obj();
  vat.SetIndexNumber(kLinesBySequence);
  vat.FindNearest({Variant::Integer(headId), Variant::Integer(sequence)}, false);
  const bool editing = !vat.Eof() && line.HeadId()->GetAsInteger() == headId &&
                       line.LineType()->GetAsInteger() == kVatLine;
  if (editing) {
    vat.Edit();
    fVSKRecordWasChanged = true;
  } else {
    vat.Insert();
    fVSKRecordWasAdded = true;
  }
  try {
    vat.AssignValues(main, 0);
    const auto set = [&vat](TvqField* field, const Variant& value) {
      vat.AssignValueNoChangeEvent(field, value);
    };
    set(line.HeadId(), Variant::Integer(headId));
    set(line.SequenceNumber(), Variant::Integer(sequence));
    set(line.LineType(), Variant::Integer(kVatLine));
    set(line.InvoiceLineType(), Variant::Integer(kEnteredLine));
    set(line.Code(), Variant::Integer(static_cast<int32_t>(vatRec.Code)));
    set(line.Account(), Variant::Str(vatRec.Account.Get()));
    set(line.SubAccount(), Variant::Str(vatRec.SubAccount.Get()));
    set(line.CurAmount(), Variant::Double(vatRec.CurAmount));
    set(line.Amount(), Variant::Double(vatRec.Amount));
    set(line.InputAmount(), Variant::Double(vatRec.CurAmount));
    set(line.Dim1(), Variant::Str(vatRec.Dim1.Get()));
    set(line.Dim2(), Variant::Str(vatRec.Dim2.Get()));
    set(line.Dim3(), Variant::Str(vatRec.Dim3.Get()));
    set(line.GLBreakDownRecordId(), Variant::Integer(0));
    for (TvqField* f : {line.PjEmployer(), line.PjItemCode()}) set(f, Variant::Str(String()));
    for (TvqField* f : {line.PjPhaseId(), line.PjTaskId()}) set(f, Variant::Integer(0));
    set(line.PjAmount(), Variant::Double(0));
    if (std::fabs(vatRec.CurAmount) <= kZero) {
      vat.Cancel();
      if (editing) {
        vat.SetCanDeleteLineSeperatly(true);
        const RestoreOnExit together([&vat] { vat.SetCanDeleteLineSeperatly(false); });
        vat.Delete();
        fVSKRecordWasDeleted = true;
      } else {
        fVSKRecordWasAdded = false;
      }
      return;
    }
    vat.Post();
  } catch (const EvqDatabaseError& error) {
    if (vat.State() == dsInsert || vat.State() == dsEdit) vat.Cancel();
    if (error.ErrorNumber() != engine::kStatusDuplicateKey) throw;
    // An entered line holds the VAT line's number.
    throw Exception(Format(u"VSK-lína reiknings %d fær ekki línunúmer %d: önnur lína hefur það",
                           {headId, sequence}));
  } catch (...) {
    if (vat.State() == dsInsert || vat.State() == dsEdit) vat.Cancel();
    throw;
  }
}

void TTableAPInvoiceLine::InternalDelete() {
  TransactionScope transaction(*Database());
  if (!MasterUpdating()) RemoveVATLine(true);
  const APInvoiceLineObject& row = *fObj;
  DefaultDatabase(*this).TableDeleteTransactions(
      &NewTable<TTableAPInvoiceLineBreakdown>, kBreakdownsByLine,
      {row.Vendor()->GetAsVariant(), row.InvoiceNumber()->GetAsVariant(),
       row.SequenceNumber()->GetAsVariant()});
  BaseLineTable::InternalDelete();
  transaction.Commit();
}

}  // namespace brennic
