// Dictionary upkeep: appending, inserting and renaming fields in FIELDDEF. Every change drops the
// loaded lists (and the table's cache file) so that the next request reads the rows again.
#include <climits>

#include "db/dictionary_table.h"
#include "db/record_bytes.h"
#include "db/table_field_manager.h"

namespace brennic {
namespace {

using namespace fielddef;

// Offsets up to 99999 are places in the record; calculated fields are numbered from 100001 and
// take no place in it.
constexpr int32_t kLastRecordOffset = 99999;
constexpr int32_t kFirstCalculatedOffset = 100001;

DictionaryRecord FieldRecord(const DictionaryTable& table, const FieldDefRow& f) {
  DictionaryRecord r = table.NewRecord();
  PutFieldDefRow(r.data(), f);
  return r;
}

int32_t Int(const DictionaryRecord& r, uint16_t at) { return GetLE<int32_t>(r.data(), at); }

}  // namespace

void TTableFieldManager::AppendFieldToTable(int32_t tableId, const String& fieldName,
                                            const String& displayName, int32_t typeOfField,
                                            int32_t sizeOfField, int32_t comboTypeKey,
                                            int32_t transId, bool isCalcField) {
  DictionaryTable& fields = *fTableFieldDef;
  ClosesOnExit closes(fields);
  fields.Open(true);
  FieldDefRow row{tableId,     fieldName,    typeOfField, 0, sizeOfField, ProgramVersionNumber(),
                  displayName, comboTypeKey, transId};
  DictionaryRecord found = fields.NewRecord();
  // Compares table and field name only, so a row of that name in any version ends the call.
  if (fields.FindKey(1, FieldRecord(fields, row), 2, found)) return;
  bool any = false;
  int32_t lastOffset = 0, lastSize = 0;
  // Relies on key 2 giving the table's rows in ascending offset order: the last row visited then
  // supplies the highest offset.
  fields.ForEach(2, FieldRecord(fields, row), 1, [&](DictionaryRecord& r) {
    // Stops before any is set, so for an ordinary field a table holding only calculated fields
    // counts as having none.
    if (!isCalcField && Int(r, kOffsetOfField) > kLastRecordOffset) return false;
    any = true;
    lastOffset = Int(r, kOffsetOfField);
    lastSize = Int(r, kSizeOfField);
    return true;
  });
  if (!any) return;  // a table without fields gets none appended
  if (isCalcField) {
    // After a last offset of 100003 the new field gets 100004; when the last row is a record field
    // it gets 100001.
    row.offsetOfField = lastOffset > kLastRecordOffset ? lastOffset + 1 : kFirstCalculatedOffset;
  } else {
    // A last field at offset 96 with size 4 puts the new one at 100.
    row.offsetOfField = lastOffset + lastSize;
  }
  // Done ahead of the insert, so an exception here leaves FIELDDEF unchanged.
  DropCacheFile(tableId);
  DictionaryRecord record = FieldRecord(fields, row);
  fields.Insert(record);
  // Lists and items handed out earlier are destroyed here; callers must fetch them again.
  ClearTableLists();
}

void TTableFieldManager::InsertFieldToTable(int32_t tableId, int32_t offset,
                                            const String& fieldName, const String& displayName,
                                            int32_t typeOfField, int32_t sizeOfField,
                                            int32_t comboTypeKey, int32_t transId) {
  DictionaryTable& fields = *fTableFieldDef;
  ClosesOnExit closes(fields);
  fields.Open(true);
  EnsureFieldDefVersionIndex();
  // EnsureFieldDefVersionIndex ends with Open(false) when it creates the key, so the mode for the
  // changes below has to be requested again.
  fields.Open(true);
  const int32_t program = ProgramVersionNumber();
  const FieldDefRow row{tableId, fieldName,   typeOfField,  offset, sizeOfField,
                        program, displayName, comboTypeKey, transId};
  const DictionaryRecord probe = FieldRecord(fields, row);
  // Rows of this very version: the first of the same place stays, the others go.
  bool kept = false;
  // Record ids are only gathered during the walk and deleted after it, so the walk does not run
  // over rows that are disappearing.
  std::vector<int32_t> surplus;
  fields.ForEach(kVersionKey, probe, 3, [&](DictionaryRecord& r) {
    // Only offset and size count here. For offset 20 and size 4, rows at 20/4, 24/4 and 20/4 leave
    // the first and mark the other two.
    const bool samePlace = Int(r, kOffsetOfField) == offset && Int(r, kSizeOfField) == sizeOfField;
    if (samePlace && !kept) {
      kept = true;
    } else {
      surplus.push_back(Int(r, 0));
    }
    return true;
  });
  for (int32_t recordId : surplus) fields.DeleteRecordId(recordId);
  if (kept) return;
  bool equalOlder = false;
  // Two key parts instead of three widen the walk to all versions of this field name. It stops at
  // the first row with equal content that is not newer than the program, so equalOlder keeps that
  // answer.
  fields.ForEach(kVersionKey, probe, 2, [&](DictionaryRecord& r) {
    equalOlder = GetZText(r.data(), kDisplayName, kDisplayNameWidth) == displayName &&
                 Int(r, kTypeOfField) == typeOfField && Int(r, kOffsetOfField) == offset &&
                 Int(r, kSizeOfField) == sizeOfField && Int(r, kComboTypeKey) == comboTypeKey &&
                 Int(r, kVqVersion) <= program;
    return !equalOlder;
  });
  if (equalOlder) return;
  DropCacheFile(tableId);
  DictionaryRecord record = probe;
  fields.Insert(record);
  ClearTableLists();
}

void TTableFieldManager::ChangeFieldNameIntable(int32_t tableId, const String& oldFieldName,
                                                const String& newFieldName) {
  DictionaryTable& fields = *fTableFieldDef;
  ClosesOnExit closes(fields);
  fields.Open(true);
  DictionaryRecord probe = fields.NewRecord();
  PutLE<int32_t>(probe.data(), kTableId, tableId);
  PutZText(probe.data(), kFieldName, kFieldNameWidth, oldFieldName);
  DictionaryRecord row = fields.NewRecord();
  // An unknown old name changes nothing. Otherwise row holds the stored record, so the update
  // carries its other columns along unchanged.
  if (!fields.FindKey(1, probe, 2, row)) return;
  PutZText(row.data(), kFieldName, kFieldNameWidth, newFieldName);
  fields.Update(row);
  ClearTableLists();
  DropCacheFile(tableId);
}

}  // namespace brennic
