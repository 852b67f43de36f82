// Record-definition objects bound to the table's fields, the lookup-field definitions a table
// class adds before its fields are built, and the data-change lock.
//
// State: fObjCass owns every linked object; their lists hold the table's own fields, so they are
// emptied before the fields go (FreeObjClass, also at every FreeFields). flockDCECount counts the
// nesting of the data-change lock and never goes below 0; fInDoFieldChange is true while it is
// held and gets back its value from before the outermost lock (fSafeFieldChangeStatus).
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/field_padding.h"
#include "db/link_obj_to_fields.h"
#include "db/published_field_list.h"
#include "db/table/data_change_lock.h"
#include "db/table/table.h"
#include "platform/exception.h"

namespace brennic {

namespace {

constexpr size_t kLookupNameLength = 40;
constexpr size_t kLookupLabelLength = 60;

// The definition keeps 8-bit texts of a fixed length.
String StoredText(const String& text, size_t length) {
  return FromAnsi(ToAnsi(text).substr(0, length));
}

}  // namespace

void TvqTable::AdoptLinkedObject(std::unique_ptr<PublishedFieldList> object) {
  fObjCass.push_back(std::move(object));
}

void TvqTable::SetInternalFillerSize(int32_t size) { fInternalFieldList->SetFillerSize(size); }

PublishedFieldList& TvqTable::LinkObjToFields(std::unique_ptr<PublishedFieldList> object) {
  return brennic::LinkObjToFields(*this, std::move(object));
}

PublishedFieldList& TvqTable::LinkObjToCalcFields(std::unique_ptr<PublishedFieldList> object) {
  PublishedFieldList& obj = *object;
  AdoptLinkedObject(std::move(object));
  obj.SetDataset(this);
  obj.SetIsObjLink(true);
  for (int i = 0; i < FieldCount(); ++i) {
    auto* field = dynamic_cast<TvqField*>(Fields(i));
    if (!field || field->FieldKind() != fkCalculated || field->FieldName().size() < 2) continue;
    const String& name = field->FieldName();
    const int slot = obj.PublishedFieldSlot(name.substr(0, name.size() - 1));
    if (slot < 0) continue;
    obj.Add(field);
    obj.SetPublishedField(slot, field);
  }
  return obj;
}

void TvqTable::FreeObjClass() {
  for (auto& object : fObjCass) {
    object->SetIsObjLink(true);  // the fields belong to the table
    object->Clear();
  }
  fObjCass.clear();
  fObjRecSize = 0;
}

int TvqTable::AddLookupField(const String& name, const String& displayLabel, TFieldType type,
                             int32_t size, TvqField* linkField, bool viewHidden, int32_t comboKey,
                             int32_t decimals) {
  CheckInactive();
  const String stored = StoredText(name, kLookupNameLength);
  for (size_t i = 0; i < fLookupFieldDefs.size(); ++i) {
    if (fLookupFieldDefs[i].name == stored) return static_cast<int>(i);
  }
  fLookupFieldDefs.push_back({stored, StoredText(displayLabel, kLookupLabelLength),
                              type == ftAutoInc ? ftInteger : type, size, linkField, viewHidden,
                              comboKey, decimals});
  return static_cast<int>(fLookupFieldDefs.size()) - 1;
}

void TvqTable::AddLookupField(const String& name, TFieldType type, int32_t size) {
  for (const TableLookupFieldDef& def : fLookupFieldDefs) {
    if (def.name == name) return;
  }
  fLookupFieldDefs.push_back({name, String(), type, size});
}

// --- the data-change lock ---

void TvqTable::LockDatachangeEvent() {
  if (flockDCECount == 0) fSafeFieldChangeStatus = fInDoFieldChange;
  ++flockDCECount;
  fInDoFieldChange = true;
}

// An unpaired unlock is refused without touching the count: a count below 0 would make every
// later paired lock and unlock fail too.
void TvqTable::UnLockDatachangeEvent() {
  if (flockDCECount <= 0) throw Exception(u"UnLockDatachangeEvent flockDCECount < 0");
  if (--flockDCECount == 0) fInDoFieldChange = fSafeFieldChangeStatus;
}

void TvqTable::AssignValueNoChangeEvent(TvqField* field, const Variant& value) {
  if (!field) return;
  DataChangeLock lock(*this);
  field->SetAsVariant(value);
}

}  // namespace brennic

namespace brennic {

// --- cloning ---

void TvqTable::AssignProperties(TvqTable& aClone) {
  if (aClone.Active()) aClone.Close();
  aClone.SetTableName(fTableName);
  aClone.SetTableID(fTableID);
  aClone.SetBoolProp(tbpUseDefaultRec, BoolProp(tbpUseDefaultRec));
  aClone.SetCountryDependent(fCountryDependent);
  aClone.SetDatapath(fDataPath);
  aClone.UseCompany = UseCompany;
  aClone.SetIndexNumber(fIndexNumber);
  aClone.SetDatabase(Database());
  aClone.SetBoolProp(tbpUseBalanceFields, BoolProp(tbpUseBalanceFields));
  aClone.SetDirectory(fDirectory);
  aClone.SetTableDefFileName(fTableDefFileName);
  aClone.SetMemoFieldType(fMemoFieldType);
  aClone.Open();
  if (BoolProp(tbpUseBalanceFields)) {
    aClone.fBalanceSumField =
        fBalanceSumField ? aClone.vqFindField(fBalanceSumField->FieldName()) : nullptr;
    aClone.fBalanceDateField =
        fBalanceDateField ? aClone.vqFindField(fBalanceDateField->FieldName()) : nullptr;
    aClone.fBalanceYearStartMonth = fBalanceYearStartMonth;
    aClone.fStartingBalance = fStartingBalance;
  }
  for (int i = 0; i < aClone.fSetKeyList->Count(); ++i) {
    SetFieldLowValue(*aClone.fSetKeyList->Fields(i));
    if (fRangeStartActive && i < fRangeStartList->Count()) {
      aClone.fSetKeyList->Fields(i)->SetAsVariant(fRangeStartList->Fields(i)->GetAsVariant());
    }
  }
  aClone.BuildKeyBuffer();
  AssignRangeAndFilter(aClone);
}

}  // namespace brennic
