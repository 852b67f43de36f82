// The payment batch head: its field set-up, store, running total of the lines, delete and the
// bank-status rule of a delete.
#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/field/fixed_filler.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/transaction_scope.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "platform/variant.h"
#include "records/base/base_raw_line_table.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/ap_records.h"
#include "tables/ap/payment_journal_tables.h"
#include "vocabulary/value_lists.h"

namespace brennic {
namespace {

// PERSISTENT: the lines by (HeadId, SequenceNumber); the batch statuses of value list 430.
constexpr int32_t kLinesByHead = 0;
constexpr int32_t kBatchStatusList = 430;
// CanDelete refuses a status that is not in this list, such as 2, 3 or 5.
constexpr int32_t kDeletableStatuses[] = {0, 1, 4, 6};

}  // namespace

TTableAPInvoicePaymentHead::TTableAPInvoicePaymentHead()
    : TTableAPInvoicePaymentHead(u"APIPHEAD.DAT", IDTABLEAPINVOICEPAYHEAD) {}

// Shared with the posted batch, which passes its own file and id and sets tbpIsPostedTable only
// afterwards, so IsPostedTable cannot be relied on inside this body.
TTableAPInvoicePaymentHead::TTableAPInvoicePaymentHead(const String& fileName, int32_t tableId) {
  SetTableName(fileName);
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(tableId);
}

const TableClassInfo* TTableAPInvoicePaymentHead::DetailTableClass() const {
  return FindTableClassByName(IsPostedTable() ? u"_TTableAPPostedInvoicePaymentLine"
                                              : u"_TTableAPInvoicePaymentLine");
}

void TTableAPInvoicePaymentHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  // fObj is null until this call, so the lines that use the record's fields must stay below it.
  BindRecordObject(*this, fObj);
  APInvoicePaymentHeadObject& row = *fObj;
  row.Voucher()->StringRJust = true;
  for (TvqField* f : {row.PaidCount(), row.ErrorCount(), row.BookedCount()}) HideField(f);
  auto* company = dynamic_cast<TvqDefaultDatabase*>(Database());
  // Without a company database there are no settings to ask, and the fields below keep their
  // visibility.
  if (company == nullptr) return;
  if (!company->CurrencyVisible()) {
    HideField(row.CurrencyCode());
    HideField(row.Exchange());
  }
  if (company->SystemCountry() != _scEngland) {
    for (TvqField* f : {row.BacsOrChecks(), row.BacsNumber(), row.BacsDate()}) HideField(f);
  }
  if (!company->UseAP_VOVIPayments()) {
    for (TvqField* f : {row.BatchStatus(), row.BatchNumber(), row.DatePaid()}) HideField(f);
  }
}

// errorText is written only on a refusal; the caller's text is left alone when the delete is
// allowed.
bool TTableAPInvoicePaymentHead::CanDelete(String& errorText) {
  const int32_t status = fObj->BatchStatus()->GetAsInteger();
  for (const int32_t deletable : kDeletableStatuses) {
    if (status == deletable) return true;
  }
  errorText = FormatCatalogMessage(u"Greiðslubunka með bunkastöðuna \"%s\" má ekki fella.",
                                   {ValueListText(kBatchStatusList, status, false)}, 3040852);
  return false;
}

bool TTableAPInvoicePaymentHead::CanDeleteDetailLines() {
  if (State() != dsEdit) return false;
  // The new description is read before the state switch, because under dsOldValue the same field
  // yields the value from before the edit. The guard restores the state after the comparison is
  // done, also when an error passes.
  const String description = fObj->Description()->GetAsString();
  const TDataSetState saved = SetTempState(dsOldValue);
  const RestoreOnExit restore([this, saved] { RestoreState(saved); });
  return fObj->Description()->GetAsString() != description;
}

// Keeps CurTotalDebet in step with one line's change. With a total of 500, a line edited from 100
// to 120 gives 500 - 100 + 120 = 520; a new line of 50 gives 550; deleting a line of 100, outside
// an edit, gives 400.
void TTableAPInvoicePaymentHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  BaseHeadTable::UpdateLineCounters(line, deleting);
  // An open batch leaves out the lines flagged in their fixed filler.
  if (!IsPostedTable() && GetAsHeadLineFixedFiller(*line.vqFieldByName(u"FixedFiller")).LineFlag == 1) {
    return;
  }
  TvqField& payment = *line.vqFieldByName(u"CurPayAmount");
  TvqField& total = *fObj->CurTotalDebet();
  // An edited line is already in the total with its old amount, which must come out before the new
  // one goes in.
  if (line.State() == dsEdit) total.SetAsFloat(total.GetAsFloat() - line.OldValueFloat(payment));
  const double sign = deleting ? -1 : 1;
  total.SetAsFloat(total.GetAsFloat() + sign * payment.GetAsFloat());
}

void TTableAPInvoicePaymentHead::InternalPost() {
  RunInTransaction(*Database(), [&] {
    APInvoicePaymentHeadObject& row = *fObj;
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const String code = row.CurrencyCode()->GetAsString();
    // A batch without a currency is stored under the local one. In local currency the rate is 1
    // and the plain amounts are copies of the Cur amounts; in a foreign currency the row is stored
    // with the amounts it holds. The copying has to precede the base post, which writes the row.
    if (code.empty() || company.IsLocalCurrency(code)) {
      row.CurrencyCode()->SetAsString(company.LocalCurrency());
      row.Exchange()->SetAsFloat(1);
      row.PayAmount()->SetAsFloat(row.CurPayAmount()->GetAsFloat());
      row.TotalDebet()->SetAsFloat(row.CurTotalDebet()->GetAsFloat());
      row.TotalCredit()->SetAsFloat(row.CurTotalCredit()->GetAsFloat());
    }
    BaseHeadTable::InternalPost();
  });
}

// Lines and head go in one transaction, so a failure part way does not leave a head without its
// lines or lines without their head.
void TTableAPInvoicePaymentHead::InternalDelete() {
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  // The id is taken while the head row is still there; it is the key by which the lines are found.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    company.TableDeleteTransactions(IsPostedTable() ? &NewTable<TTableAPPostedInvoicePaymentLine>
                                                    : &NewTable<TTableAPInvoicePaymentLine>,
                                    kLinesByHead, {Variant::Integer(recordId)});
    BaseHeadTable::InternalDelete();
  });
}

TTableAPPostedInvoicePaymentHead::TTableAPPostedInvoicePaymentHead()
    : TTableAPInvoicePaymentHead(u"APPIPHEA.DAT", IDTABLEAPPOSTEDINVOICEPAYHEAD) {
  // This flag makes the inherited methods choose the posted line class, and makes
  // UpdateLineCounters count the flagged lines too.
  SetBoolProp(tbpIsPostedTable, true);
}

}  // namespace brennic
