/*
 * Defines two views of the customer transactions: a read-only lookup that skips calculated fields,
 * and the full table with calculated columns and helper tables. The calculated columns are
 * declared first, then found by name when the fields are created, where the memo and settle date
 * fields are kept as pointers. For each row the calculation step fills the memo, debit, credit and
 * outstanding figures, and the lookup step fills the settle date and invoice details. The helper
 * tables are opened on first use, shared by the methods that need them and owned by the full
 * table.
 */
#include "tables/ar/ar_trans_table.h"

#include <algorithm>
#include <memory>

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "foundation/messages.h"
#include "tables/ar/ar_codes.h"
#include "tables/ar/ar_settled_table.h"
#include "tables/ar/customer_balance_table.h"

namespace brennic {
namespace {

constexpr int32_t kMemoTextSize = 2001;

// The field set-up both classes share. The decimals and the ledger-code switch are the
// company's: a table on a database that is no company database keeps the defaults.
void SetUpTransFields(TvqTable& table, ARTransObject& row) {
  row.Customer()->StringRJust = true;
  row.Customer()->Viewid = IDTABLEARCUSTOMERS;
  row.Voucher()->StringRJust = true;
  row.Dim3()->Viewid = IDTABLEDOFUNDS;
  // These three columns are left out of sums.
  for (TvqField* f : {row.Exchange(), row.SettleAmount(), row.SettleCurAmount()}) {
    f->FieldOptions = foSumKindNone;
  }
  for (TvqField* f : {row.FixedFiller(), row.ExchAdjusted(), row.LastExchAdj(), row.ExchStatus()}) {
    HideField(f);
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(table.Database());
  if (company == nullptr) return;
  for (TvqField* f : {row.InputAmount(), row.ABSAmount(), row.CurAmount(), row.SettleCurAmount(),
                      row.InterestAmount()}) {
    company->SetAmountDecimals(f, false);
  }
  company->SetAmountDecimals(row.Amount(), true);
  company->SetAmountDecimals(row.SettleAmount(), true);
  company->SetExchangeDecimals(row.Exchange());
  // The same setting decides whether a sales invoice copies the head's ledger code into the row,
  // so the column is hidden exactly where that posting leaves it unfilled.
  if (company->GLSveitMultiCustLedgerCodes()) {
    row.CustLedgerCode()->Viewid = IDTABLEARLEDGERCODES;
  } else {
    HideField(row.CustLedgerCode());
  }
}

}  // namespace

// Used for searches beside the main table, as in DaysFromDeadLine and GroupToDissolve, so that the
// main table's current row and edit state stay untouched. Calculated fields are off because these
// searches need stored columns only.
TTableARTransLookup::TTableARTransLookup() : TBoundTable(u"COMPANY", IDTABLEARTRANSACTIONS) {
  SetOpenMode(omREADONLY);
  SetBoolProp(tbpDoNotCalcFields, true);
}

void TTableARTransLookup::DoCreateFields() {
  TBoundTable::DoCreateFields();
  SetUpTransFields(*this, *Obj());
}

TTableARTrans::TTableARTrans() {
  SetTableName(u"ARTRANS.DAT");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEARTRANSACTIONS);
}

TTableARTrans::~TTableARTrans() {
  // While the database is being destroyed it frees the owned tables itself.
  if (Database() && Database()->Destroying()) return;
  // Helper tables that were never opened are null, and deleting null does nothing.
  delete fSettlements;
  delete fBalances;
  delete fPaymentPlans;
}


// One instance serves both LookupSettleDate and DaysFromDeadLine. Each sets the index itself, and
// a range must be cancelled after use, or the next search would see only the old group's rows.
TTableARSettled& TTableARTrans::Settlements() { return OpenOwned(fSettlements); }

TTableARCustomerBalance& TTableARTrans::Balances() { return OpenOwned(fBalances); }

TvqTable& TTableARTrans::PaymentPlans() {
  if (!fPaymentPlans) {
    // The factory hands over a smart pointer; `release` moves ownership to the raw member, which
    // the destructor deletes. Later calls reuse the table and reopen it if it has been closed.
    fPaymentPlans = DefaultDatabase(*this).Factory(IDTABLESOPAYMENTPLANHEAD, u"COMPANY").release();
  }
  if (!fPaymentPlans->Active()) fPaymentPlans->Open();
  return *fPaymentPlans;
}

void TTableARTrans::DoCreateFields() {
  TableBaseApArTransTable::DoCreateFields();
  // Must come before the set-up call, which reaches the fields through `fObj`.
  BindRecordObject(*this, fObj);
  SetUpTransFields(*this, *fObj);
  fMemoText = vqFieldByName(u"MemoText", true);
  fMemoText->RecordModifiedOnChange = true;  // a changed memo alone posts the row
  fSettleDate = vqFieldByName(u"SettleDate", true);
  vqFieldByName(u"ItemReceiver", true)->Viewid = IDTABLEARITEMRECEIVER;
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  for (const char16_t* name :
       {u"Debet", u"Credit", u"TurnOver", u"Payments", u"OutStandingCurrency", u"OutStanding"}) {
    company->SetAmountDecimals(vqFieldByName(name, true), false);
  }
}

// Adds the columns that are not stored in the table. Their names are repeated as plain text in
// DoCreateFields and DoOnCalcFields, so a renamed column has to be changed there too.
void TTableARTrans::DoCreateCalcFields() {
  TableBaseApArTransTable::DoCreateCalcFields();
  AddLookupField(u"MemoText", u"MemoText", ftString, kMemoTextSize, nullptr, false, 0, 0);
  const struct {
    const char16_t* name;
    TFieldType type;
    int32_t size;
    const char16_t* label;
    int32_t id;
  } receiver[] = {
      {u"ItemReceiver", ftString, 31, u"Vörumóttakandi", 3021927},
      {u"IRName", ftString, 31, u"Vörumót. nafn", 3021928},
      {u"IRAddress1", ftString, 31, u"Vörumót. heimili 1", 3021929},
      {u"IRZipCode", ftString, 11, u"Vörumót. póstnr.", 3021931},
  }, invoice[] = {
      {u"OrderNumber", ftString, 21, u"Pöntunarnúmer", 3028593},
      {u"Goodsmarking", ftString, 31, u"Vörumerking", 3028769},
      {u"InvoiceUserName", ftString, 21, u"Stofnandi reiknings", 3030249},
      {u"SalesOrder", ftInteger, 4, u"Frá sölupöntun", 3036796},
      {u"ProjectNumber", ftString, 13, u"Verknúmer", 3047789},
  }, claim[] = {
      {u"ClaimNumber", ftInteger, 4, u"Kröfunúmer", 3040328},
      {u"InvoiceText1", ftString, kMemoTextSize, u"Skýringartexti 1", 3041105},
      {u"InvoiceFirstItemDesc", ftString, 41, u"Reikningslína", 3041120},
      {u"PosInvoiceNumber", ftInteger, 4, u"Reiknr. annað kerfi", 3045744},
  };
  // A generic lambda because the arrays differ in length and therefore in type. The calls to it
  // are spread out below so that the fields are added in the order receiver, amounts, invoice,
  // settle date, claim.
  const auto add = [this](const auto& fields) {
    for (const auto& f : fields) {
      AddLookupField(f.name, FormatCatalogMessage(f.label, {}, f.id), f.type, f.size, nullptr, false,
                     0, 0);
    }
  };
  add(receiver);
  const struct {
    const char16_t* name;
    const char16_t* label;
    int32_t id;
  } amounts[] = {
      {u"Debet", u"Debet", 0},
      {u"Credit", u"Kredit", 3021543},
      {u"TurnOver", u"Velta", 3024191},
      {u"Payments", u"Innborganir", 3024192},
      {u"OutStandingCurrency", u"Eftirstöðvar erl.", 3051960},
      {u"OutStanding", u"Eftirstövar", 3037098},
  };
  for (const auto& a : amounts) {
    // An id of 0 means that the label has no catalogue message and is used as written, as for
    // Debet.
    const String label = a.id == 0 ? String(a.label) : FormatCatalogMessage(a.label, {}, a.id);
    AddLookupField(a.name, label, ftFloat, 8, nullptr, false, 0, 0);
  }
  add(invoice);
  AddLookupField(u"SettleDate", FormatCatalogMessage(u"Jöfnunardagur", {}, 3033431), ftDate, 4,
                 nullptr, false, 0, 0);
  add(claim);
}

void TTableARTrans::DoOnCalcFields() {
  TableBaseApArTransTable::DoOnCalcFields();
  ARTransObject& row = *fObj;
  // The memo is stored apart from the row, so it is fetched only when the field is in use.
  if (fMemoText->Active()) {
    fMemoText->SetAsString(DefaultDatabase(*this).GetGeMemo(
        TableID(), row.RecordId()->GetAsInteger(), ar::kMemoKind, ar::kMemoPage));
    // Filling the field counts as a change. Without this reset InternalPost would take the loaded
    // memo for an edited one and write it back.
    fMemoText->SetModified(false);
  }
  const double amount = row.Amount()->GetAsFloat();
  // An amount of -250 puts 250 in Credit and does not set Debet; zero goes to Debet.
  if (amount >= 0) {
    vqFieldByName(u"Debet", true)->SetAsFloat(amount);
  } else {
    vqFieldByName(u"Credit", true)->SetAsFloat(-amount);
  }
  vqFieldByName(u"OutStandingCurrency", true)
      ->SetAsFloat(row.CurAmount()->GetAsFloat() - row.SettleCurAmount()->GetAsFloat());
  // An amount of 1000 with 400 settled leaves 600, and -1000 with -400 settled leaves -600.
  vqFieldByName(u"OutStanding", true)->SetAsFloat(amount - row.SettleAmount()->GetAsFloat());
  const int32_t origin = row.Origin()->GetAsInteger();
  // Sales and project invoices count as turnover with their sign, so a credit note lowers it. From
  // other origins only negative amounts count, shown as positive payments; a positive one appears
  // in neither column.
  if (origin == ar::kOriginSoInvoice || origin == ar::kOriginPjInvoice) {
    vqFieldByName(u"TurnOver", true)->SetAsFloat(amount);
  } else if (amount < 0) {
    vqFieldByName(u"Payments", true)->SetAsFloat(-amount);
  }
}

void TTableARTrans::DoLookupFields() {
  TableBaseApArTransTable::DoLookupFields();
  LookupSettleDate();
  LookupInvoiceDetails();
}

void TTableARTrans::LookupSettleDate() {
  TvqField* settleDate = fSettleDate;
  // An entry that is open or partly settled gets no settle date, and a field not in use saves the
  // scan.
  if (!settleDate->Active() || fObj->SettledType()->GetAsInteger() != ar::kFullySettled) return;
  TTableARSettled& settlements = Settlements();
  const int32_t group = fObj->SettledId()->GetAsInteger();
  settlements.SetIndexNumber(1);
  // The search stops at the first row at or after the group, and the loop ends at the first row of
  // another group, so no range is needed. A missing group leaves the date at 0.
  settlements.FindNearest({Variant::Integer(group)}, false);
  uint32_t latest = 0;
  for (; !settlements.Eof() && settlements.SettlementId()->GetAsInteger() == group;
       settlements.Next()) {
    // The latest date in the whole group counts, unlike DaysFromDeadLine, which follows only the
    // links that start from its own entry.
    latest = std::max(latest, settlements.JournalDate()->GetAsDate());
  }
  settleDate->SetAsDate(latest);
}

}  // namespace brennic
