/*
 * Keeps the heads of the plating journals, open and posted, in one class whose behaviour turns on
 * the posted property. A head gathers its data from several places: the vendor's name and address
 * are copied in when the vendor changes, the bulk code is drawn from a number series on the first
 * post, and the weight totals are adjusted as lines change. The long text lives in a memo outside
 * the row, read with the lookups and written back in the same transaction as the head.
 */
#include "tables/in/plating_journal_tables.h"

#include "companydb/default_database.h"
#include "db/field/field.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_lookup_manager.h"
#include "db/table_open_procedures.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "foundation/messages.h"
#include "platform/numbers.h"
#include "platform/variant.h"
#include "records/base/scope_guards.h"
#include "records/base_tables/bind_record_object.h"
#include "records/definitions/generated/in_records.h"
#include "tables/ap/vendor_lookup_table.h"
#include "tables/in/inventory_table_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the memo of "Text1", the number series of BulkCode and the origins of the lines'
// transactions.
constexpr int32_t kText1MemoId = 100;
constexpr int32_t kBulkCodeSeries = 68;
constexpr int32_t kOpenOrigin = 42, kPostedOrigin = 45;
constexpr int32_t kVendorsByNumber = 1;

}  // namespace

// --- head ---

TTableInPlatingJournalHead::TTableInPlatingJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEINPLATINGHEADS, u".DAT"));
  SetDatapath(u"COMPANY");
  UseCompany = true;
  SetTableID(IDTABLEINPLATINGHEADS);
}

int32_t TTableInPlatingJournalHead::INTransOriginType() const { return IsPosted() ? kPostedOrigin : kOpenOrigin; }

const TableClassInfo* TTableInPlatingJournalHead::DetailTableClass() const {
  // The posted head keeps the open line class.
  return FindTableClassByName(u"_TTableInPlatingJournalLine");
}

void TTableInPlatingJournalHead::DoCreateCalcFields() {
  BaseHeadTable::DoCreateCalcFields();
  // This field has no column in the head's row; DoLookupFields fills it from the memo and
  // InternalPost writes it back.
  AddLookupField(u"Text1", FormatCatalogMessage(u"Skýringartexti 1", {}, 3020754), ftString, 2001, nullptr,
                 false, 0, 0);
}

void TTableInPlatingJournalHead::DoCreateFields() {
  BaseHeadTable::DoCreateFields();
  BindRecordObject(*this, fObj);
  fObj->Vendor()->StringRJust = true;
  fObj->Vendor()->Viewid = IDTABLEAPVENDORS;
  fObj->WarehouseOut()->Viewid = IDTABLEINWAREHOUSE;
  fObj->WarehouseIn()->Viewid = IDTABLEINWAREHOUSE;
  fText1 = vqFieldByName(u"Text1", true);
  // A change of the text alone must mark the record as modified, or there would be no post to
  // carry the memo along.
  if (fText1 != nullptr) fText1->RecordModifiedOnChange = true;
  fObj->Vendor()->OnChange = [this](TField&) { VendorChanged(); };
}

// Copies the vendor's name and address into the head. An unknown vendor number leaves the earlier
// values standing, and later changes in the vendor table do not reach the head.
void TTableInPlatingJournalHead::VendorChanged() {
  if (fInVendorChange || Database() == nullptr) return;
  fInVendorChange = true;
  // Clears the flag on every way out, including the early return for an unknown vendor; otherwise
  // later vendor changes would be ignored.
  RestoreOnExit done([this] { fInVendorChange = false; });
  TTableAPVendorLookup& vendors = Database()->RegisterLookupTable<TTableAPVendorLookup>();
  vendors.SetIndexNumber(kVendorsByNumber);
  if (!vendors.Findkey({Variant::Str(fObj->Vendor()->GetAsString())})) return;
  const std::pair<TvqField*, const char16_t*> copies[] = {
      {fObj->VName(), u"Name"},           {fObj->ShipAddress1(), u"Address1"}, {fObj->ShipAddress2(), u"Address2"},
      {fObj->ShipAddress3(), u"Address3"}, {fObj->ShipAddress4(), u"Address4"}, {fObj->ShipZipCode(), u"ZipCode"}};
  for (const auto& [to, from] : copies) to->SetAsString(vendors.vqFieldByName(from)->GetAsString());
}

String TTableInPlatingJournalHead::LoadMemoText(int32_t memoId) {
  return DefaultDatabase(*this).GetGeMemo(TableID(), fObj->RecordId()->GetAsInteger(),
                                          memoId < 0 ? kText1MemoId : memoId, 0);
}

void TTableInPlatingJournalHead::DoLookupFields() {
  BaseHeadTable::DoLookupFields();
  if (fText1 == nullptr || !fText1->Active()) return;
  fText1->SetAsString(LoadMemoText(kText1MemoId));
  // Loading the text also marks the field as modified. Clearing the mark lets InternalPost tell a
  // user's edit from a loaded text.
  fText1->SetModified(false);
}

void TTableInPlatingJournalHead::DoBeforePost() {
  BaseHeadTable::DoBeforePost();
  // The number is drawn once, when an open head is first stored. Edits keep their code, and a
  // posted head keeps the one it brings along.
  if (State() != dsInsert || IsPosted()) return;
  String number = IntToStr(DefaultDatabase(*this).GetNextGeNumbers(kBulkCodeSeries));
  // Pads to six digits: 123 becomes "WOP-000123", while a number of seven digits or more is kept
  // whole.
  if (number.size() < 6) number.insert(0, 6 - number.size(), u'0');
  fObj->BulkCode()->SetAsString(u"WOP-" + number);
}

void TTableInPlatingJournalHead::InternalPost() {
  // The mark and the text are taken before the base post, which may reload the lookups and clear
  // both. RecordId is read after it, when a new head has been stored.
  const bool textChanged = fText1 != nullptr && fText1->Modified();
  const String text = textChanged ? fText1->GetAsString() : String();
  RunInTransaction(*Database(), [&] {
    BaseHeadTable::InternalPost();
    if (!textChanged) return;
    DefaultDatabase(*this).InsertUpdateGeMemo(TableID(), fObj->RecordId()->GetAsInteger(), kText1MemoId, 0, text,
                                              0, Database());
  });
}

void TTableInPlatingJournalHead::InternalDelete() {
  // Read while the row still exists; the memos are deleted by this id before the row itself.
  const int32_t recordId = fObj->RecordId()->GetAsInteger();
  RunInTransaction(*Database(), [&] {
    DefaultDatabase(*this).DeleteGeMemo(TableID(), recordId, Database(), inventory::kAllMemos,
                                        inventory::kAllMemos);
    BaseHeadTable::InternalDelete();
  });
}

// Adjusts the totals by difference instead of adding up all lines. An edit takes off the stored
// weights and adds the new ones: out going from 10 to 12 with in at 9 raises WeightOut by 2 and
// WeightDiff by 3 - 1 = 2. An insert only adds, a delete only subtracts.
void TTableInPlatingJournalHead::UpdateLineCounters(BaseRawLineTable& line, bool deleting) {
  const auto add = [this](double out, double in, double sign) {
    fObj->WeightOut()->SetAsFloat(fObj->WeightOut()->GetAsFloat() + sign * out);
    fObj->WeightIn()->SetAsFloat(fObj->WeightIn()->GetAsFloat() + sign * in);
    fObj->WeightDiff()->SetAsFloat(fObj->WeightDiff()->GetAsFloat() + sign * (out - in));
  };
  TvqField* out = line.vqFieldByName(u"WeightOut");
  TvqField* in = line.vqFieldByName(u"WeightIn");
  if (deleting || line.State() == dsEdit) {
    // While a line is in edit its fields may already hold new values, so what was counted earlier
    // must come from the old ones.
    const bool stored = line.State() == dsEdit;
    add(stored ? line.OldValueFloat(*out) : out->GetAsFloat(), stored ? line.OldValueFloat(*in) : in->GetAsFloat(),
        -1);
  }
  if (!deleting) add(out->GetAsFloat(), in->GetAsFloat(), 1);
}

TTableInPostedPlatingJournalHead::TTableInPostedPlatingJournalHead() {
  SetTableName(IdTableConsToFileName(IDTABLEINPOSTEDPLATINGHEADS, u".DAT"));
  SetTableID(IDTABLEINPOSTEDPLATINGHEADS);
  SetBoolProp(tbpIsPostedTable, true);
  SetTableDefFileName(u"INPLATHE");
}

}  // namespace brennic
