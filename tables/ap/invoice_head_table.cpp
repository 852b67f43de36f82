// The purchase invoice head: field set-up, defaults of a new head, calculated fields, the ledger
// totals kept from the lines, the cached vendor and the small public operations.
#include "tables/ap/invoice_head_table.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "foundation/icelandic_collation.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/packed_dates.h"
#include "platform/datetime.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/head_line_fillers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/ap_codes.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ap/tolerant_figures.h"
#include "tables/ap/vendor_table.h"
#include "tables/ge/ge_links_tables.h"

namespace brennic {
namespace {

// PERSISTENT: the indexes read here and the lookup views of the fields.
constexpr int32_t kLedgerByRecordId = 0, kVendorsByNumber = 1;
// Both numbers are lookup view ids, assigned to Viewid in DoCreateFields.
constexpr int32_t kViewWarehouses = 9221, kViewBanks = 12042;
constexpr int32_t kOnHold = 1;

String Label(const char16_t* text, int32_t id) { return FormatCatalogMessage(text, {}, id); }

// Expense, job, fixed asset, customer, vendor and job request lines post to the ledger.
bool PostsToLedger(int32_t invoiceLineType) {
  // Types 0 and 3 to 7 count: a line of type 3 enters LedgerTotal, while one of type 1, 2 or 8
  // leaves the totals as they are.
  return invoiceLineType == 0 || (invoiceLineType >= 3 && invoiceLineType <= 7);
}

}  // namespace

TTableAPInvoiceHead::TTableAPInvoiceHead() : TTableAPInvoiceHead(IDTABLEAPINVOICEHEAD, false) {}

// Open and posted heads share one field definition, APIHEAD; the table id alone picks the data
// file. A change to the definition therefore reaches both tables.
TTableAPInvoiceHead::TTableAPInvoiceHead(int32_t tableId, bool posted) {
  SetTableName(IdTableConsToFileName(tableId, u".DAT"));
  SetTableDefFileName(u"APIHEAD");
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
  ChangeLogSkipUpdate = true;
  // IsPostedTable reads this property, and through it DetailTableClass picks the line class and
  // UpdateLineCounters leaves the stored totals alone.
  if (posted) SetBoolProp(tbpIsPostedTable, true);
}

TTableAPInvoiceHead::~TTableAPInvoiceHead() {
  // A database that is being destroyed frees them itself.
  if (Database() != nullptr && Database()->Destroying()) return;
  // The three tables are owned by the head. Those never opened are still null here, which delete
  // accepts; the ledger table in particular exists only after LedgerTable has run.
  delete fTableAPVendor_;
  delete fTableGeLinks;
  delete fAPTransTable;
}

// The line class is looked up by its registered name, so renaming a line class means changing the
// text here too. Open heads pair with open lines, posted heads with posted lines.
const TableClassInfo* TTableAPInvoiceHead::DetailTableClass() const {
  return FindTableClassByName(IsPostedTable() ? u"_TTableAPInvoicePostedLine"
                                              : u"_TTableAPInvoiceLine");
}

void TTableAPInvoiceHead::InternalOpen() {
  BaseHeadTable::InternalOpen();
  // The vendor table must be open before GetVendorObj is called, as that raises otherwise. The
  // ledger table is left out here and opened by LedgerTable on first use.
  OpenTableForDatabase(Database(), fTableAPVendor_, false);
  OpenTableForDatabase(Database(), fTableGeLinks, false);
}

// The names given here are the ones DoCreateFields looks up again to fill the field pointers, so
// the two lists must agree.
void TTableAPInvoiceHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  AddLookupField(u"Difference", Label(u"Mismunur", 3047508), ftFloat, 8, nullptr, false, 0, 2);
  AddLookupField(u"CurDifference", Label(u"Erl. mismunur", 3047509), ftFloat, 8, nullptr, false,
                 0, 2);
  // The label is left empty because LedgerTable later copies the label and the combo key from the
  // ledger's own field.
  AddLookupField(u"APPaymentStatus", String(), ftInteger, 4, nullptr, false, 0, 0);
  AddLookupField(u"DescText", Label(u"Skýringartexti", 3027485), ftString, 2001, nullptr, false,
                 0, 0);
  AddLookupField(u"ApprovedByName", Label(u"Heiti Samþykkjanda", 3052548), ftString, 31, nullptr,
                 false, 0, 0);
  AddLookupField(u"VendorGroup", Label(u"Lánardrottnaflokkur", 3052550), ftString, 7, nullptr,
                 false, 0, 0);
}

void TTableAPInvoiceHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // Sets fObj, which everything below and the other methods of the head read; nothing may touch
  // fObj before this call.
  BindRecordObject(*this, fObj);
  auto calc = [this](const char16_t* name) { return vqFieldByName(name, true); };
  fDifference = calc(u"Difference");
  fCurDifference = calc(u"CurDifference");
  fAPPaymentStatus = calc(u"APPaymentStatus");
  fDescText = calc(u"DescText");
  fApprovedByName = calc(u"ApprovedByName");
  fVendorGroup = calc(u"VendorGroup");
  APInvoiceHeadObject& row = *fObj;
  for (TvqField* f : {row.Vendor(), row.Voucher(), row.ApprovedBy(), row.ApprovedBy2(),
                      row.ApprovedBy3()}) {
    f->StringRJust = true;
  }
  row.Vendor()->Viewid = IDTABLEAPVENDORS;
  for (TvqField* f : {row.ApprovedBy(), row.ApprovedBy2(), row.ApprovedBy3()}) {
    f->Viewid = ap::kViewEmployees;
    f->SubViewid = 1;
  }
  row.Warehouse()->Viewid = kViewWarehouses;
  row.OCRBank()->Viewid = kViewBanks;
  row.CurrencyCode()->Viewid = ap::kViewCurrencies;
  row.ReversedInvoiceNumber()->Viewid = IDTABLEAPPOSTEDINVOICEHEAD;
  row.Reference()->Viewid = ap::kViewReferences;
  if (fAPPaymentStatus != nullptr) {
    // The status is found through APTransactionId, so showing the status also switches that field
    // on. Without it PaymentStatusOfLedgerRow would have no key to search with.
    fAPPaymentStatus->OnActivate = [this](TvqField&) {
      if (!fObj->APTransactionId()->Active()) fObj->APTransactionId()->SetActive(true);
    };
  }
  HideUnusedFields();
}

void TTableAPInvoiceHead::HideUnusedFields() {
  APInvoiceHeadObject& row = *fObj;
  for (TvqField* f : {row.NOTUSEDApproved(), row.NOTUSEDApproved2(), row.NOTUSEDApproved3(),
                      row.Not_USED_FundCode()}) {
    HideField(f);
  }
  // Without a company database there are no settings to go by: just the four unused fields are
  // hidden, and no decimals are set.
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  if (!company->Dim1Visible()) HideField(row.Dim1());
  if (!company->Dim2Visible()) HideField(row.Dim2());
  if (!company->Dim3Visible()) HideField(row.Dim3());
  if (!company->CurrencyVisible()) {
    for (TvqField* f : {row.CurrencyCode(), row.Exchange(), row.CurAmount(), row.ExchAdjusted()}) {
      HideField(f);
    }
  }
  if (!company->InWarehouseVisible()) HideField(row.Warehouse());
  // The setting counts approvers beyond the first: 0 means one level, 1 two and 2 three. With 0
  // both blocks below run and hide levels 3 and 2; with 1 the first block alone runs and hides
  // level 3.
  const int32_t approvers = company->GetGeCtrlNumber(ap::kCtrlApprovedByCount);
  if (approvers < 2) {
    for (TvqField* f : {row.ApprovedStatus3(), row.ApprovedBy3(), row.ToApprovement3(),
                        row.FromApprovement3()}) {
      HideField(f);
    }
  }
  if (approvers == 0) {
    for (TvqField* f : {row.ApprovedStatus2(), row.ApprovedBy2(), row.ToApprovement2(),
                        row.FromApprovement2()}) {
      HideField(f);
    }
  }
  if (company->SystemCountry() != _scIceland) {
    for (TvqField* f : {row.OCRBank(), row.OCRBankAccount(), row.OCRBankAccType(),
                        row.OCRPaymentReference(), row.OCRSlipNumber(), row.OCRDate(),
                        row.TypeOfPaymentSlip()}) {
      HideField(f);
    }
  }
  if (company->SystemCountry() != _scSweden) HideField(row.OCRReference());
  // The decimals are set even when the currency fields were hidden above, since both fields still
  // hold values that the totals and checks use.
  company->SetExchangeDecimals(row.Exchange());
  company->SetAmountDecimals(row.CurAmount(), false);
  company->SetAmountDecimals(row.Amount(), true);
}

void TTableAPInvoiceHead::DoOnNewRecord() {
  BaseHeadTable::DoOnNewRecord();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  APInvoiceHeadObject& row = *fObj;
  row.CreatedDate()->SetAsDateTime(Now());
  // The number is drawn from the series when the new head is started, not when it is stored.
  row.InvoiceId()->SetAsInteger(company.GetNextGeNumbers(ap::kInvoiceIdSeries));
  row.Vendor()->StringTag2 = u"#";
  row.Dim1()->StringTag2 = u"#";
  // A user name already present at this point is kept.
  if (row.UserName()->GetAsString().empty()) row.UserName()->SetAsString(company.UserId);
  const int32_t status = company.GetGeCtrlNumber(ap::kCtrlApprovedStatus);
  const int32_t approvers = company.GetGeCtrlNumber(ap::kCtrlApprovedByCount);
  // Status 0 counts as approved in the validation, so levels the company does not use start at 0.
  // With a starting status of 1 and one further approver, the three levels become 1, 1 and 0.
  row.ApprovedStatus1()->SetAsInteger(status);
  row.ApprovedStatus2()->SetAsInteger(approvers == 0 ? 0 : status);
  row.ApprovedStatus3()->SetAsInteger(approvers <= 1 ? 0 : status);
  // A user without a default period has no last day (0): today stands then.
  const uint32_t today = UtcTodayRec();
  const uint32_t lastDay = company.LastDayOfDefaultPeriod();
  // The earlier of the two days is taken. With a default period ending 28 February, a head made on
  // 20 March is dated 28 February, and one made on 10 February keeps that day.
  row.InvoiceDate()->SetAsInteger(
      static_cast<int32_t>(lastDay == 0 || today < lastDay ? today : lastDay));
}

// --- calculated fields ---

TTableAPTrans& TTableAPInvoiceHead::LedgerTable() {
  // The ledger table is opened on first need, so heads shown without the payment status never pay
  // for it. The label and combo key are copied at that moment, once per table.
  if (fAPTransTable == nullptr) {
    OpenTableForDatabase(Database(), fAPTransTable, true);
    TvqField* status = fAPTransTable->vqFieldByName(u"APPaymentStatus");
    if (fAPPaymentStatus != nullptr && status != nullptr) {
      fAPPaymentStatus->SetDisplayLabel(status->DisplayLabel());
      fAPPaymentStatus->SetComboKey(status->ComboKey());
    }
  }
  // The table is kept between calls but may have been closed since, so it is reopened before it is
  // handed out.
  if (!fAPTransTable->Active()) fAPTransTable->Open();
  return *fAPTransTable;
}

int32_t TTableAPInvoiceHead::PaymentStatusOfLedgerRow() {
  TTableAPTrans& ledger = LedgerTable();
  // The index is set before each search because the key is a record id, which fits this index
  // alone.
  ledger.SetIndexNumber(kLedgerByRecordId);
  // A head without a ledger row yields 0, the same as a row whose status is 0; callers cannot tell
  // the two apart.
  if (!ledger.Findkey({Variant::Integer(fObj->APTransactionId()->GetAsInteger())})) return 0;
  return ledger.vqFieldByName(u"APPaymentStatus")->GetAsInteger();
}

void TTableAPInvoiceHead::DoOnCalcFields() {
  BaseHeadTable::DoOnCalcFields();
  APInvoiceHeadObject& row = *fObj;
  if (fDifference != nullptr) {
    // An Amount of 1000 with a LedgerTotal of 990 shows 10: the part of the invoice its posting
    // lines do not yet cover.
    fDifference->SetAsFloat(FigureOf(*row.Amount()) - FigureOf(*row.LedgerTotal()));
  }
  if (fCurDifference != nullptr) {
    fCurDifference->SetAsFloat(FigureOf(*row.CurAmount()) - FigureOf(*row.CurLedgerTotal()));
  }
  // Each call costs a search in the ledger, so it is made only while the field is in use. The
  // memo, approver name and vendor group below follow the same rule.
  if (fAPPaymentStatus != nullptr && fAPPaymentStatus->Active()) {
    fAPPaymentStatus->SetAsInteger(PaymentStatusOfLedgerRow());
  }
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  if (company == nullptr) return;
  if (fDescText != nullptr && fDescText->Active()) {
    fDescText->SetAsString(company->GetGeMemo(TableID(), row.RecordId()->GetAsInteger(),
                                              ap::kDescriptionMemo, ap::kMemoPage));
    // Filling in the stored memo is not an edit by the user, so the mark that SetAsString may
    // leave is taken off again.
    fDescText->SetModified(false);
  }
  if (fApprovedByName != nullptr && fApprovedByName->Active()) {
    fApprovedByName->SetAsString(company->EmployeeName(row.ApprovedBy()->GetAsString()));
  }
  // The table is tested first because GetVendorObj raises without it. An unknown vendor gives an
  // empty group.
  if (fVendorGroup != nullptr && fVendorGroup->Active() && fTableAPVendor_ != nullptr) {
    fVendorGroup->SetAsString(GetVendorObj()->Group()->GetAsString());
  }
}

// --- the vendor and the small operations ---

APVendorObject* TTableAPInvoiceHead::GetVendorObj() {
  if (fTableAPVendor_ == nullptr || !fTableAPVendor_->Active()) {
    throw Exception(u"Error _TTableAPVendor.GetVendorObj");
  }
  const String vendor = fObj->Vendor()->GetAsString();
  APVendorObject& found = *fTableAPVendor_->Obj();
  // The vendor table's current record is the cache: while its number equals the head's vendor, no
  // search is made. fForceGetVendorObj makes one call search regardless, for when the vendor's row
  // may have changed under the same number.
  if (fForceGetVendorObj ||
      CompareTextIcelandic(found.Number()->GetAsString(), vendor) != 0) {
    fTableAPVendor_->SetIndexNumber(kVendorsByNumber);
    // Clearing the buffer keeps the previous vendor's values from passing as this one's. The
    // number is then empty, so an unknown vendor is searched for again on the next call.
    if (!fTableAPVendor_->Findkey({Variant::Str(vendor)})) fTableAPVendor_->ClearRecordBuffer();
  }
  fForceGetVendorObj = false;
  // The caller gets the table's own record, not a copy. A later call for another vendor changes
  // what the pointer shows.
  return &found;
}

void TTableAPInvoiceHead::ZeroTotals() {
  for (TvqField* f : {fObj->Amount(), fObj->CurAmount(), fObj->LedgerTotal(),
                      fObj->CurLedgerTotal()}) {
    f->SetAsFloat(0);
  }
}

void TTableAPInvoiceHead::AssignObjValues(const APInvoiceHeadObject& fromObj, bool doZeroTotals) {
  AssignValues(fromObj, -1);
  // Must follow the copy, which would otherwise bring the totals back. Lines added afterwards
  // through UpdateLineCounters would then be counted on top of the source's totals.
  if (doZeroTotals) ZeroTotals();
}

void TTableAPInvoiceHead::ClearHeadForInsertLines(bool zeroTotals) {
  ClearFixedFieldsBeforeInsert(true, false);
  // The lines are to be inserted afresh, so both the counter and the next sequence number kept in
  // the filler start over. Not each head has a filler with room for that number, hence the tests.
  fObj->LineCounter()->SetAsInteger(0);
  TvqField* filler = FixedFiller();
  if (filler != nullptr && HasHeadLineNumber(*filler)) SetHeadLineNextSeqNumber(*filler, 1);
  if (zeroTotals) ZeroTotals();
}

int32_t TTableAPInvoiceHead::GoodsReceiptJournal() const {
  return WholeNumberOf(*fObj->POJournalFixedNumber());
}

void TTableAPInvoiceHead::FilterOnHold(bool activate) {
  if (!activate) {
    SetOnFilterRecord(nullptr);
    return;
  }
  // Activating the status runs its OnActivate handler, which switches on APTransactionId, the key
  // the filter reads. Removing the filter leaves both fields active.
  if (fAPPaymentStatus != nullptr && !fAPPaymentStatus->Active()) {
    fAPPaymentStatus->SetActive(true);
  }
  // The ledger row is read here: the filter runs before the calculated fields are filled.
  SetOnFilterRecord(
      [this](DataSetCore&, bool& accept) { accept = PaymentStatusOfLedgerRow() == kOnHold; });
}

void TTableAPInvoiceHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  // The currency can be written only while the head is being edited or inserted. The values go in
  // without change events, so the entry rules do not run and recalculate the head in the middle of
  // a line store.
  if (!deleting && (State() == dsEdit || State() == dsInsert)) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const String currency = fObj->CurrencyCode()->GetAsString();
    if (currency.empty() || company.IsLocalCurrency(currency)) {
      AssignValueNoChangeEvent(fObj->CurrencyCode(), Variant::Str(company.LocalCurrency()));
      AssignValueNoChangeEvent(fObj->Exchange(), Variant::Double(1));
    }
  }
  // The totals of a posted head are final and do not follow its lines.
  if (IsPostedTable()) return;
  TvqField& lineType = *line.vqFieldByName(u"InvoiceLineType");
  TvqField& amount = *line.vqFieldByName(u"Amount");
  TvqField& curAmount = *line.vqFieldByName(u"CurAmount");
  TvqField& total = *fObj->LedgerTotal();
  TvqField& curTotal = *fObj->CurLedgerTotal();
  // An edited line first gives back its old figures, judged by its old type, and then adds the new
  // ones below. Changing a line from 100 to 150 takes a total of 500 to 400 and on to 550; if its
  // type changes from 0 to 1 as well, the total stays at 400.
  if (line.State() == dsEdit && PostsToLedger(line.OldValue(lineType).AsInteger())) {
    total.SetAsFloat(FigureOf(total) - line.OldValueFloat(amount));
    curTotal.SetAsFloat(FigureOf(curTotal) - line.OldValueFloat(curAmount));
  }
  if (!PostsToLedger(lineType.GetAsInteger())) return;
  // A deleted line is added with a negative sign: removing a line of 100 takes 500 to 400.
  const double sign = deleting ? -1 : 1;
  total.SetAsFloat(FigureOf(total) + sign * amount.GetAsFloat());
  curTotal.SetAsFloat(FigureOf(curTotal) + sign * curAmount.GetAsFloat());
}

TTableAPInvoicePostedHead::TTableAPInvoicePostedHead()
    : TTableAPInvoiceHead(IDTABLEAPPOSTEDINVOICEHEAD, true) {}

}  // namespace brennic
