/*
 * Keeps the bills of material: the item each one makes, its option texts and a memo beside each
 * option. An option text is a stored column, while its memo lives in the company's memo store
 * under the bill's RecordId. DoLookupFields reads the memos into calculated fields, and
 * InternalPost writes the edited ones back in one transaction with the row. The Modified flag of
 * each memo field links the two, so whatever fills such a field without an edit has to clear it.
 * InternalDelete removes lines and memos along with the bill, and Validate keeps an item from
 * having two bills.
 */
#include "companydb/default_database.h"
#include "db/database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_open_procedures.h"
#include "db/table_lookup_manager.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/in/bom_tables.h"
#include "tables/in/inventory_indexes.h"
#include "tables/in/inventory_settings.h"
#include "tables/in/inventory_table_helpers.h"
#include "tables/in/item_classes.h"
#include "tables/in/item_lookup_helpers.h"
#include "tables/in/items_table.h"
#include "tables/validation_messages.h"

namespace brennic {
namespace {

// PERSISTENT: the bills by item.
constexpr int32_t kBillsByItem = 2;
constexpr int32_t kGroupKindOfBills = 46;

// Option 3 gives OptionText3 for the stored text and OptionText3Memo for the calculated one.
// Creation and lookup both build the names here, so they cannot drift apart.
String OptionName(int32_t i) { return u"OptionText" + IntToStr(i); }
String MemoName(int32_t i) { return OptionName(i) + u"Memo"; }

}  // namespace

TTableInBOMHead::TTableInBOMHead() : fItemLookup(std::make_unique<TItemsLookupClass>(*this)) {
  SetTableName(IdTableConsToFileName(IDTABLEINBOMHEAD, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINBOMHEAD);
}

TTableInBOMHead::~TTableInBOMHead() {
  // A database that is being destroyed frees its own tables, so deleting the lines here as well
  // would free them twice.
  if (fTotalsLines != nullptr && !(Database() != nullptr && Database()->Destroying())) delete fTotalsLines;
}

// Goes through the class registry, so the text must equal the name under which the line table is
// registered.
const TableClassInfo* TTableInBOMHead::DetailTableClass() const {
  return FindTableClassByName(u"_TTableInBOMLine");
}

TvqField* TTableInBOMHead::OptionTextMemo_Field(int32_t i, bool memoField) const {
  return const_cast<TTableInBOMHead*>(this)->vqFieldByName(memoField ? MemoName(i) : OptionName(i), true);
}

void TTableInBOMHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    AddLookupField(MemoName(i), String(), ftString, 2001, nullptr, false, 0, 0);
  }
  if (Database() != nullptr) fItemLookup->DoCreateCalcFields(String());
}

// The record object is bound before its fields are used. The company settings decide which options
// exist for the user: one without a caption is hidden and switched off together with its memo, and
// DoLookupFields then skips that memo.
void TTableInBOMHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->ItemCode()->Viewid = IDTABLEINITEMS;
  fObj->BomGroup()->Viewid = IDTABLEGEGROUPS;
  fObj->BomGroup()->SubViewid = kGroupKindOfBills;
  HideField(fObj->NOTUSERegistrationDuration());
  if (Database() == nullptr) return;
  fItemLookup->DoCreateFields();
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    TvqField* option = OptionTextMemo_Field(i, false);
    TvqField* memo = OptionTextMemo_Field(i, true);
    // The memo is no column of the row, so a change to it has to mark the record as modified
    // itself; otherwise an edit of the memo alone would not lead to a post.
    if (memo != nullptr) memo->RecordModifiedOnChange = true;
    const String caption = company.GetGeCtrlString(inventory::kOptionCaptionBase + i);
    if (caption.empty()) {
      for (TvqField* field : {option, memo}) {
        if (field == nullptr) continue;
        HideField(field);
        field->SetActive(false);
      }
      continue;
    }
    option->SetDisplayLabel(caption);
    if (memo != nullptr) memo->SetDisplayLabel(FormatCatalogMessage(u"Ath.s. %s", {caption}, 3045348));
  }
}

void TTableInBOMHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (Database() == nullptr) return;
  fItemLookup->DoOnLookupfields(fObj->ItemCode()->GetAsString(), false);
  TvqDefaultDatabase& company = DefaultDatabase(*this);
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    TvqField* memo = OptionTextMemo_Field(i, true);
    if (memo == nullptr || !memo->Active()) continue;
    memo->SetAsString(company.GetGeMemo(TableID(), recordId, OptionTextMemo_Miscid(i), 0));
    // Filling the field is not an edit. Without this reset InternalPost would write back each memo
    // that had merely been read.
    memo->SetModified(false);
  }
}

void TTableInBOMHead::InternalPost() {
  // Taken before the write, which reads the stored memos back into the fields.
  bool changed[kOptionCount + 1] = {};
  String texts[kOptionCount + 1];
  // Slot 0 of both arrays stays unused, so that the index equals the option number.
  for (int32_t i = 1; i <= kOptionCount; ++i) {
    const TvqField* memo = OptionTextMemo_Field(i, true);
    changed[i] = memo != nullptr && memo->Modified();
    if (changed[i]) texts[i] = memo->GetAsString();
  }
  // Row and memos succeed or fail together. The RecordId is read after the row is written, since a
  // new bill may get it only then.
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    const int32_t recordId = fObj->RecordId()->GetAsInteger();
    for (int32_t i = 1; i <= kOptionCount; ++i) {
      // A memo the user has emptied counts as changed too, and its empty text is handed on.
      if (!changed[i]) continue;
      company.InsertUpdateGeMemo(TableID(), recordId, OptionTextMemo_Miscid(i), 0, texts[i], 0, Database());
    }
  });
}

void TTableInBOMHead::InternalDelete() {
  // Taken before anything is deleted, as the record buffer may no longer hold this bill
  // afterwards.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    // The lines are removed here only while no detail table is active. Lines, memos and bill go in
    // one transaction, so a failure leaves the bill whole.
    if (!DetailActive()) {
      company.TableDeleteTransactions(&NewTable<TTableInBOMLine>, inventory::kBillLinesByHead,
                                      {Variant::Integer(recordId)});
    }
    company.DeleteGeMemo(TableID(), recordId, Database(), inventory::kAllMemos,
                         inventory::kAllMemos);
    BaseHeadTable::InternalDelete();
  });
}

// Failures are collected and raised together at the end, so the user sees them all at once. A bill
// of the type without an item skips the item, amount and duplicate checks.
void TTableInBOMHead::Validate(StringList* warningMessage) {
  BaseHeadTable::Validate(warningMessage);
  TValidationMessages messages(*this);
  const String itemCode = fObj->ItemCode()->GetAsString();
  const bool withItem = fObj->BOMType()->GetAsInteger() != kBomWithoutItem;
  if (itemCode.empty() && withItem) messages.Fail(u"Slá verður inn vörunúmer.", 3044498, fObj->ItemCode());
  if (withItem && !itemCode.empty()) {
    TvqDefaultDatabase& company = DefaultDatabase(*this);
    if (!company.ItemCodeExists(itemCode, false)) {
      messages.Fail(u"Vara er ekki til.", 3044499, fObj->ItemCode());
    } else {
      TTableINItemsLookup& items = Database()->RegisterLookupTable<TTableINItemsLookup>();
      items.DisableControls();
      items.SetIndexNumber(1);
      const bool found = items.Findkey({Variant::Str(itemCode)});
      items.EnableControls();
      if (found && items.Obj()->Inactive()->GetAsBoolean()) {
        messages.Fail(u"Óvirk vara.", 3044500, fObj->ItemCode());
      }
      if (found && items.Obj()->ItemClass()->GetAsInteger() != inventory::kBillOfMaterialItem) {
        messages.Fail(u"Tegund vöru verður að vera uppskrift", 3044501, fObj->ItemCode());
      }
    }
    // The limit is a small amount rather than 0, so a rounding remainder such as 0.00005 is
    // refused while 0.001 passes.
    if (fObj->AmountProduced()->GetAsFloat() < 0.0001) {
      messages.Fail(u"Framleiðslumagn er minna eða jafnt og 0", 3044502, fObj->AmountProduced());
    }
    // Another bill of the same item: a plain table of the file walks them, so this one stays put.
    const std::unique_ptr<TvqTable> walk = DefaultDatabase(*this).Factory(IDTABLEINBOMHEAD, u"COMPANY");
    TvqTable& bills = *walk;
    bills.SetIndexNumber(kBillsByItem);
    bills.SetRange({Variant::Str(itemCode)}, {Variant::Str(itemCode)});
    const int32_t recordId = fObj->RecordId()->GetAsInteger();
    for (bills.First(); !bills.Eof(); bills.Next()) {
      // The bill under validation is itself in the range when it is already stored, so it is told
      // apart by RecordId. One other bill is enough, and the loop stops there to give a single
      // message.
      if (bills.vqFieldByName(u"RecordId")->GetAsInteger() == recordId) continue;
      messages.Fail(u"Vörunúmer er þegar skráð á aðra uppskrift", 3044503, fObj->ItemCode());
      break;
    }
  }
  messages.RaiseIfAny();
}

}  // namespace brennic
