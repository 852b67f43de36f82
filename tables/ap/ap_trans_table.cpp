/*
 * Defines the vendor transaction's fields and fills those not stored in its file.
 * DoCreateCalcFields declares the extra columns and DoCreateFields keeps pointers to them, which
 * the later steps use without looking up names again. DoOnCalcFields works out amounts and the
 * vendor name from the current row, while DoLookupFields fetches the memo and the first invoice
 * line's text. The posted invoice and balance tables are opened on demand and owned by this table.
 */
#include "tables/ap/ap_trans_table.h"

#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/invoice_head_table.h"
#include "tables/ap/invoice_line_table.h"
#include "tables/ap/vendor_balance_table.h"

namespace brennic {
namespace {

constexpr int32_t kMemoTextSize = 2001;
// Compared as text: the origin is a text field in some company files, a number in others.
bool IsApInvoice(const APTransObject& row) { return row.Origin()->GetAsString() == u"9"; }
// PERSISTENT: APPIHEAD index 1 (Vendor, InvoiceNumber), APPILINE index 0 (HeadId,
// SequenceNumber).
constexpr int32_t kPostedHeadsByInvoice = 1, kPostedLinesByHead = 0;

}  // namespace

TTableAPTrans::TTableAPTrans() {
  SetTableName(IdTableConsToFileName(IDTABLEAPTRANSACTIONS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEAPTRANSACTIONS);
}

TTableAPTrans::~TTableAPTrans() {
  // While the database is being destroyed it frees the owned tables itself.
  if (Database() && Database()->Destroying()) return;
  // A helper table that was never opened is still null here, which delete accepts.
  delete fTableAPInvoicePostedHead;
  delete fTableAPInvoicePostedLine;
  delete fTableAPVendorBalance;
}

TTableAPVendorBalance& TTableAPTrans::Balances() {
  // OpenOwned works on the member pointer itself, which the destructor later deletes.
  return OpenOwned(fTableAPVendorBalance);
}

void TTableAPTrans::DoCreateFields() {
  // The base class must have made the fields before they can be bound and found by name.
  TableBaseApArTransTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  APTransObject& row = *fObj;
  row.Vendor()->StringRJust = true;
  row.Vendor()->Viewid = IDTABLEAPVENDORS;
  row.Voucher()->StringRJust = true;
  // A rate and the settled parts of amounts give no useful total, so these fields are kept out of
  // sums.
  for (TvqField* f : {row.Exchange(), row.SettleAmount(), row.SettleCurAmount()}) {
    f->FieldOptions = foSumKindNone;
  }
  // These names must match the ones in DoCreateCalcFields; a column renamed in one place has to be
  // renamed in the other.
  fOutStandingCurrency = vqFieldByName(u"OutStandingCurrency", true);
  fOutStanding = vqFieldByName(u"OutStanding", true);
  fDebet = vqFieldByName(u"Debet", true);
  fCredit = vqFieldByName(u"Credit", true);
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;  // a changed memo alone posts the row
  fTurnOver = vqFieldByName(u"TurnOver", true);
  fPayments = vqFieldByName(u"Payments", true);
  fInvoiceFirstItemDesc = vqFieldByName(u"InvoiceFirstItemDesc", true);
  fVendorName = vqFieldByName(u"VendorName", true);
  // The decimals are the company's: a table on a bare database keeps the defaults.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // The fields are complete by this point; only the decimals are left out on a bare database.
  if (company == nullptr) return;
  company->SetAmountDecimals(row.Amount(), true);
  company->SetAmountDecimals(row.SettleAmount(), true);
  for (TvqField* f : {row.InputAmount(), row.ABSAmount(), row.CurAmount(), row.SettleCurAmount(),
                      fOutStandingCurrency, fOutStanding, fDebet, fCredit, fTurnOver, fPayments}) {
    company->SetAmountDecimals(f, false);
  }
  company->SetExchangeDecimals(row.Exchange());
}

// Runs through a table of columns, so a new one needs a row here, a pointer in DoCreateFields and
// code that fills it.
void TTableAPTrans::DoCreateCalcFields() {
  TableBaseApArTransTable::DoCreateCalcFields();
  const struct {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    const char16_t* label;
    int32_t id;
  } fields[] = {
      {u"MemoText", ftString, kMemoTextSize, u"MemoText", -1},
      {u"OutStandingCurrency", ftFloat, 8, u"Eftirstöðvar erl.", 3051959},
      {u"OutStanding", ftFloat, 8, u"Eftirstöðvar", 3022112},
      {u"Debet", ftFloat, 8, u"", -1},
      {u"Credit", ftFloat, 8, u"Kredit", 3022113},
      {u"TurnOver", ftFloat, 8, u"Velta", 3024752},
      {u"Payments", ftFloat, 8, u"Greiðslur", 3024753},
      {u"VendorName", ftString, 31, u"Nafn lánardrottins", 3038154},
      {u"InvoiceFirstItemDesc", ftString, 41, u"Reikningslína", 3041119},
  };
  for (const auto& f : fields) {
    // An id of -1 means the label is used as written; otherwise it comes from the message catalog
    // under that id.
    const String label = f.id < 0 ? String(f.label) : FormatCatalogMessage(f.label, {}, f.id);
    AddLookupField(f.name, label, f.type, f.size, nullptr, false, 0, 0);
  }
}

// Debet or Credit is chosen by DebCred, not by the sign of the amount. An invoice with Amount
// -500, SettleAmount -200 and a DebCred other than 0 gives OutStanding -300, Credit 500 and
// TurnOver 500.
void TTableAPTrans::DoOnCalcFields() {
  TableBaseApArTransTable::DoOnCalcFields();
  APTransObject& row = *fObj;
  const double amount = row.Amount()->GetAsFloat();
  fOutStandingCurrency->SetAsFloat(row.CurAmount()->GetAsFloat() -
                                   row.SettleCurAmount()->GetAsFloat());
  fOutStanding->SetAsFloat(amount - row.SettleAmount()->GetAsFloat());
  if (row.DebCred()->GetAsInteger() == 0) {
    fDebet->SetAsFloat(amount);
  } else {
    fCredit->SetAsFloat(-amount);
  }
  // Invoices count as turnover with the sign turned; other rows count as payments only when
  // positive. A row of 300 that is no invoice gives Payments 300, one of -300 fills neither field.
  if (IsApInvoice(row)) {
    fTurnOver->SetAsFloat(-amount);
  } else if (amount > 0) {
    fPayments->SetAsFloat(amount);
  }
  // The name costs a lookup in the company database, so it is fetched only while the field is
  // active.
  if (fVendorName->Active()) {
    fVendorName->SetAsString(DefaultDatabase(*this).VendorName(row.Vendor()->GetAsString()));
  }
}

void TTableAPTrans::DoLookupFields() {
  TableBaseApArTransTable::DoLookupFields();
  if (fMemoText->Active()) {
    fMemoText->SetAsString(DefaultDatabase(*this).GetGeMemo(
        TableID(), fObj->RecordId()->GetAsInteger(), ap::kMemoKind, ap::kMemoPage));
    // Filling the field is not a change by the user. Without this reset InternalPost would take
    // the memo as changed and store it again.
    fMemoText->SetModified(false);
  }
  // Only invoice rows have a posted head to look for.
  if (fInvoiceFirstItemDesc->Active() && IsApInvoice(*fObj)) {
    LookupInvoiceFirstItemDesc();
  }
}

// Goes from vendor and invoice number to the posted head, then from the head's id to its first
// line. When either is not found the description is left as it is.
void TTableAPTrans::LookupInvoiceFirstItemDesc() {
  TTableAPInvoicePostedHead& heads = OpenOwned(fTableAPInvoicePostedHead);
  TTableAPInvoicePostedLine& lines = OpenOwned(fTableAPInvoicePostedLine);
  heads.SetIndexNumber(kPostedHeadsByInvoice);
  if (!heads.Findkey({fObj->Vendor()->GetAsVariant(), fObj->InvoiceNumber()->GetAsVariant()})) {
    return;
  }
  const int32_t headId = heads.RecordId()->GetAsInteger();
  lines.SetIndexNumber(kPostedLinesByHead);
  // Only the first part of the index is given, so this lands on the head's lowest sequence number,
  // or beyond it when the head has no lines.
  lines.FindNearest({Variant::Integer(headId)}, false);
  // Needed because the nearest line can belong to another head: if head 12 has no lines, the
  // search may stop at the first line of head 13.
  if (!lines.Eof() && lines.vqFieldByName(u"HeadId")->GetAsInteger() == headId) {
    fInvoiceFirstItemDesc->SetAsString(lines.vqFieldByName(u"Text")->GetAsString());
  }
}

}  // namespace brennic
