/*
 * Keeps fields in the order they were added, with a name lookup beside it and, when switched on, a
 * second list of the active data fields sorted by FieldNo with a running sum of their sizes. Add
 * and Delete keep these in step, and a handler placed in each tracked field reports later
 * activation changes. The link flag decides ownership: without it the list frees its fields, with
 * it the fields are only borrowed, which is how an index refers to fields of its table. Active
 * tracking has to be switched on before the first Add, since earlier fields get no handler.
 */
#include "db/field/field_list.h"

#include <algorithm>

#include "db/database_error.h"
#include "db/field/field.h"
#include "db/field/field_table.h"
#include "platform/numbers.h"

namespace brennic {

TvqFieldList::TvqFieldList(FieldTable* owner) : fTable(owner) {}

TvqFieldList::~TvqFieldList() { Clear(); }

int TvqFieldList::Add(TvqField* field) {
  fFields.push_back(field);
  fNames[field->FieldName()] = field;
  if (fUseActiveFieldList) {
    // The handler holds this list's address, so it must not run once the list is gone. A field has
    // one such slot, so only one list can track it.
    field->InternalActivationHandler = [this](TvqField& changed) { ActivationChanged(changed); };
    JoinActive(field);
  }
  return Count() - 1;
}

void TvqFieldList::Delete(int index) {
  TvqField* field = Fields(index);
  // Has to come before the delete, as leaving reads the field's data size and the next step reads
  // its name.
  LeaveActive(field);
  const auto named = fNames.find(field->FieldName());
  // The name may by now belong to a later field of the same name. That entry stays.
  if (named != fNames.end() && named->second == field) fNames.erase(named);
  fFields.erase(fFields.begin() + index);
  if (!fIsObjLink) delete field;
}

void TvqFieldList::Clear() {
  if (!fIsObjLink) {
    fLinkedTable = nullptr;
    for (TvqField* field : fFields) delete field;
  }
  fFields.clear();
  fActiveFields.clear();
  fNames.clear();
  fActiveFieldsDataSize = 0;
}

void TvqFieldList::ClearFields() {
  for (TvqField* field : fFields) field->Clear();
}

TvqField* TvqFieldList::FindField(std::u16string_view name) const {
  const NameMap::value_type* entry = FindEntry(name);
  return entry ? entry->second : nullptr;
}

const TvqFieldList::NameMap::value_type* TvqFieldList::FindEntry(std::u16string_view name) const {
  const auto found = fNames.find(name);
  return found == fNames.end() ? nullptr : &*found;
}

TvqField* TvqFieldList::FieldByName(std::u16string_view name, bool raiseError) const {
  TvqField* field = FindField(name);
  if (!field && raiseError) RaiseFieldNotFound(String(name));
  return field;
}

TvqField* TvqFieldList::Fields(int index) const {
  if (index < 0 || index >= Count()) RaiseOutOfRange(index, Count(), u"");
  return fFields[static_cast<size_t>(index)];
}

TvqField* TvqFieldList::ActiveFields(int index) const {
  if (index < 0 || index >= ActiveCount()) RaiseOutOfRange(index, ActiveCount(), u"ActiveList:");
  return fActiveFields[static_cast<size_t>(index)];
}

// The message names the table and its current index, so that a definition that no longer fits
// its data file can be traced; a failure while naming the index keeps what was built.
void TvqFieldList::RaiseOutOfRange(int index, int count, const char16_t* prefix) const {
  String tableName = u"UNKNOWN";
  String description = u"NOTSET";
  if (fTable) {
    tableName = fTable->FieldTableName();
    try {
      description = u"[" + IntToStr(fTable->FieldTableIndexNumber()) + u"] ";
      if (fTable->FieldTableIsOpen()) description += fTable->FieldTableIndexFieldNames();
    } catch (...) {
    }
  }
  RaiseDatabaseError(
      String(prefix) +
          u"Fieldnumber %d out of range 0-%d, index: \"%s\" (vq Dataversion mismatch)\nIn table: %s",
      {index, count - 1, description, tableName}, kErrVersionMismatch);
}

void TvqFieldList::JoinActive(TvqField* field) {
  if (!field->Active() || field->Calculated()) return;
  auto position = fActiveFields.end();
  // Searches from the end, so fields added in rising order need no steps. A field whose number is
  // already present goes in front of it: with 1, 3, 5 listed, another 3 lands at position 1.
  while (position != fActiveFields.begin() && (*(position - 1))->FieldNo() >= field->FieldNo()) {
    --position;
  }
  fActiveFields.insert(position, field);
  fActiveFieldsDataSize += field->GetDataSize();
}

bool TvqFieldList::LeaveActive(TvqField* field) {
  const auto found = std::find(fActiveFields.begin(), fActiveFields.end(), field);
  if (found == fActiveFields.end()) return false;
  fActiveFields.erase(found);
  // Subtracts the size reported now, so the sum holds only if a field's size stays the same while
  // it is listed.
  fActiveFieldsDataSize -= field->GetDataSize();
  return true;
}

void TvqFieldList::ActivationChanged(TvqField& field) {
  // With every field listed there is nothing an activation could add, which saves the search.
  if (field.Active() && AllFieldsActive()) return;
  const bool listed =
      std::find(fActiveFields.begin(), fActiveFields.end(), &field) != fActiveFields.end();
  if (listed) {
    if (!field.Active()) LeaveActive(&field);
  } else {
    JoinActive(&field);
  }
}

void TvqIndexList::AddIndex() {
  auto index = std::make_unique<TvqFieldList>(fTable);
  // Marked as borrowing before any field goes in, so that clearing an index never frees the
  // table's fields.
  index->SetIsObjLink(true);
  fIndexes.push_back(std::move(index));
  fFlags.push_back(0);
}

void TvqIndexList::Add(int index, TvqField* field, bool isDup, bool isMod, bool isAuto) {
  Index(index).Add(field);
  // Index has already checked the range for this unchecked access. Each further segment replaces
  // the flags, so the last one added decides. Duplicates with auto-increment give 1 + 4 = 5.
  fFlags[static_cast<size_t>(index)] = (isDup ? 1 : 0) | (isMod ? 2 : 0) | (isAuto ? 4 : 0);
}

void TvqIndexList::Clear() {
  for (auto& index : fIndexes) index->Clear();
  fIndexes.clear();
  fFlags.clear();
}

TvqFieldList& TvqIndexList::Index(int index) const {
  if (index < 0 || index >= Count()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
  return *fIndexes[static_cast<size_t>(index)];
}

int32_t TvqIndexList::Flags(int index) const {
  // Called only for its range check, which throws before fFlags is read.
  Index(index);
  return fFlags[static_cast<size_t>(index)];
}

}  // namespace brennic
