/*
 * Binds the fields of a settlement row and fills the calculated ones from the transaction it links
 * to. DoCreateCalcFields adds the calculated fields listed in kTransFields; DoCreateFields looks
 * them up by name and hooks their activation. Activating one sets a flag, after which
 * DoOnCalcFields has OpenSettleTrans open the ledger's transaction table, finds the linked record
 * and copies its values. The table id must be set by then, since it picks the transaction table
 * and the labels of the two sums.
 */
#include "records/base_tables/settle_base_table.h"

#include <memory>

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_ids.h"
#include "foundation/messages.h"
#include "platform/exception.h"
#include "tables/ap/ap_trans_table.h"
#include "tables/ar/ar_trans_table.h"

namespace brennic {

namespace {

using Member = TvqField* TTableBaseSettleTable::*;

// The fourteen calculated fields in definition order, with the transaction field each shows (and
// takes its label from); the two sums have none.
struct TransField {
  const char16_t* name;
  TFieldType type;
  int32_t size;
  // Null marks a field with no single source; the label and copy loops skip it, and its value and
  // label are set separately.
  const char16_t* source;
};
// The order must match the calculated array in DoCreateFields, which pairs members with these
// entries by index.
constexpr TransField kTransFields[] = {
    {u"TransJournalDate", ftDateTime, 8, u"JournalDate"},
    {u"TransAmount", ftFloat, 8, u"Amount"},
    {u"TransCurAmount", ftFloat, 8, u"CurAmount"},
    {u"TransSettledType", ftInteger, 4, u"SettledType"},
    {u"TransSettleAmount", ftFloat, 8, u"SettleAmount"},
    {u"TransSettleCurAmount", ftFloat, 8, u"SettleCurAmount"},
    {u"TransInvoiceNumber", ftString, 13, u"InvoiceNumber"},
    {u"TransReference", ftString, 13, u"Reference"},
    {u"TransDueDate", ftDateTime, 8, u"DueDate"},
    {u"TransText", ftString, 41, u"Text"},
    {u"TransBeforeSettled", ftFloat, 8, nullptr},
    {u"TransNotSettled", ftFloat, 8, nullptr},
    {u"TransCurrencyCode", ftString, 5, u"CurrencyCode"},
    {u"TransSettleId", ftInteger, 4, u"SettledId"},
};

// Catalogue ids of the two sums' labels: receivables, then payables.
constexpr int32_t kMsgBeforeSettledAR = 3018260, kMsgNotSettledAR = 3018261;
constexpr int32_t kMsgBeforeSettledAP = 3018262, kMsgNotSettledAP = 3018263;

// The type is that of the calculated field, taken from kTransFields, so the getter converts the
// source value if its own type differs. Types without a case of their own are copied as text.
void CopyTransValue(const TvqField& from, TvqField& to, TFieldType type) {
  switch (type) {
    case ftDateTime: to.SetAsDateTime(from.GetAsDateTime()); return;
    case ftFloat: to.SetAsFloat(from.GetAsFloat()); return;
    case ftInteger: to.SetAsInteger(from.GetAsInteger()); return;
    default: to.SetAsString(from.GetAsString()); return;
  }
}

}  // namespace

TTableBaseSettleTable::~TTableBaseSettleTable() {
  // While the database is being destroyed it frees the transaction table itself.
  if (fTableTrans && !(Database() && Database()->Destroying())) {
    // Reached when there is no database or when it is not being destroyed; a delete during its
    // destruction would free the table twice.
    delete fTableTrans;
  }
}

void TTableBaseSettleTable::DoCreateFields() {
  TvqTable::DoCreateFields();
  // Position decides the binding: fSettlementId gets field 6, fLinkToRecordId 7, and so on to
  // fAPARSettleBatch at 15. An entry inserted in the middle would shift those after it.
  const Member byPosition[] = {
      &TTableBaseSettleTable::fSettlementId,    &TTableBaseSettleTable::fLinkToRecordId,
      &TTableBaseSettleTable::fSettlementAmount, &TTableBaseSettleTable::fSettlementCurAmount,
      &TTableBaseSettleTable::fGroupId,         &TTableBaseSettleTable::fOriginId,
      &TTableBaseSettleTable::fVendor,          &TTableBaseSettleTable::fJournalDate,
      &TTableBaseSettleTable::fCurrencyCode,    &TTableBaseSettleTable::fAPARSettleBatch};
  int number = 6;
  for (Member member : byPosition) this->*member = vqFields(number++);
  // Both ledgers keep the party in the same field, 12, so Customer() and Vendor() return one and
  // the same object.
  fCustomer = fVendor;
  // The settled party is stored as its ledger keeps it, so a look-up by party pads as there.
  fVendor->StringRJust = true;
  const Member calculated[] = {
      &TTableBaseSettleTable::fTransJournalDate,     &TTableBaseSettleTable::fTransAmount,
      &TTableBaseSettleTable::fTransCurAmount,       &TTableBaseSettleTable::fTransSettledType,
      &TTableBaseSettleTable::fTransSettleAmount,    &TTableBaseSettleTable::fTransSettleCurAmount,
      &TTableBaseSettleTable::fTransInvoiceNumber,   &TTableBaseSettleTable::fTransReference,
      &TTableBaseSettleTable::fTransDueDate,         &TTableBaseSettleTable::fTransText,
      &TTableBaseSettleTable::fTransBeforeSettled,   &TTableBaseSettleTable::fTransNotSettled,
      &TTableBaseSettleTable::fTransCurrencyCode,    &TTableBaseSettleTable::fTransSettleId};
  for (size_t i = 0; i < std::size(calculated); ++i) {
    TvqField* field = vqFieldByName(kTransFields[i].name, true);
    this->*calculated[i] = field;
    // The flag is only ever raised: switching the field off again does not clear it, and one
    // active field is enough to have them all calculated.
    field->OnActivate = [this](TvqField& f) {
      if (f.Active()) fTtransFieldsActive = true;
    };
  }
}

void TTableBaseSettleTable::DoCreateCalcFields() {
  TvqTable::DoCreateCalcFields();
  for (const TransField& f : kTransFields) AddLookupField(f.name, f.type, f.size);
}

void TTableBaseSettleTable::OpenSettleTrans() {
  // Called for every calculated record, so an open table returns at once. One that exists but is
  // closed is reopened and its labels are copied again.
  if (fTableTrans && fTableTrans->Active()) return;
  const bool receivables = TableID() == IDTABLEARSETTLED;
  if (!fTableTrans) {
    std::unique_ptr<TvqTable> trans;
    switch (TableID()) {
      case IDTABLEARSETTLED: trans = std::make_unique<TTableARTrans>(); break;
      case IDTABLEAPSETTLED: trans = std::make_unique<TTableAPTrans>(); break;
      // Nothing has been assigned to fTableTrans yet, so it stays null and a later call fails the
      // same way until the id is set.
      default: throw Exception(u"TableId not set for " + TableName());
    }
    trans->SetDatabase(Database());
    // Ownership leaves the unique_ptr only after the database is set; an exception before this
    // would still free the new table.
    fTableTrans = trans.release();  // the database frees it should it go first
  }
  // The open has to come before the loop, which reads labels from the transaction table's fields.
  fTableTrans->Open();
  for (size_t i = 0; i < std::size(kTransFields); ++i) {
    if (!kTransFields[i].source) continue;
    TvqField* calculated = vqFieldByName(kTransFields[i].name, true);
    const TvqField* source = fTableTrans->vqFieldByName(kTransFields[i].source);
    calculated->SetDisplayLabel(source->DisplayLabel());
    // The settled type also takes over the source's combo key along with its label.
    if (calculated == fTransSettledType) calculated->SetComboKey(source->ComboKey());
  }
  fTransBeforeSettled->SetDisplayLabel(FormatCatalogMessage(
      u"Áður jafnað", {}, receivables ? kMsgBeforeSettledAR : kMsgBeforeSettledAP));
  fTransNotSettled->SetDisplayLabel(
      FormatCatalogMessage(u"Ójafnað", {}, receivables ? kMsgNotSettledAR : kMsgNotSettledAP));
}

void TTableBaseSettleTable::DoOnCalcFields() {
  TvqTable::DoOnCalcFields();
  if (!fTtransFieldsActive) return;
  OpenSettleTrans();
  // Index 0 is selected again for every record, because TableTrans() hands the table out and a
  // caller may have changed its index. The key is the single integer in LinkToRecordId.
  fTableTrans->SetIndexNumber(0);
  // Without a matching transaction this step writes none of the calculated fields.
  if (!fTableTrans->Findkey({Variant::Integer(fLinkToRecordId->GetAsInteger())})) return;
  for (const TransField& f : kTransFields) {
    if (!f.source) continue;
    CopyTransValue(*fTableTrans->vqFieldByName(f.source), *vqFieldByName(f.name, true), f.type);
  }
  const double settleCur = fTableTrans->vqFieldByName(u"SettleCurAmount")->GetAsFloat();
  // Both sums use the currency amounts. With -300 as this row's settlement, 400 in SettleCurAmount
  // and 1000 in CurAmount, the amount settled before is 100 and the amount not settled is 600.
  fTransBeforeSettled->SetAsFloat(fSettlementCurAmount->GetAsFloat() + settleCur);
  fTransNotSettled->SetAsFloat(fTableTrans->vqFieldByName(u"CurAmount")->GetAsFloat() - settleCur);
}

}  // namespace brennic
