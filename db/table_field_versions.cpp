// Loading one table's field list from FIELDDEF: every row not newer than the program, then per
// field name and per offset only the newest of them.
#include <algorithm>

#include "db/dictionary_table.h"
#include "db/record_bytes.h"
#include "db/table_field_manager.h"
#include "platform/filesystem.h"

namespace brennic {
namespace {

using namespace fielddef;

constexpr int kKeysBeforeVersionKey = 5;

int32_t Offset(const DictionaryRecord& r) { return GetLE<int32_t>(r.data(), kOffsetOfField); }
int32_t Version(const DictionaryRecord& r) { return GetLE<int32_t>(r.data(), kVqVersion); }

// Walking from the last row to the first, keeps the first row met of each key (rows are in
// ascending version order within a key, so the one kept is the newest); order is kept.
template <class KeyOf>
void KeepNewestPer(std::vector<DictionaryRecord>& rows, KeyOf keyOf) {
  std::vector<DictionaryRecord> kept;
  std::vector<decltype(keyOf(rows.front()))> seen;
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const auto key = keyOf(*it);
    if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
    seen.push_back(key);
    kept.push_back(std::move(*it));
  }
  std::reverse(kept.begin(), kept.end());
  rows = std::move(kept);
}

void SortByOffsetThenVersion(std::vector<DictionaryRecord>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    return Offset(a) != Offset(b) ? Offset(a) < Offset(b) : Version(a) < Version(b);
  });
}

}  // namespace

void TTableFieldManager::EnsureFieldDefVersionIndex() {
  DictionaryTable& fields = *fTableFieldDef;
  if (fields.KeyCount() > kKeysBeforeVersionKey) {
    fields.DeclareKey(FieldDefVersionKey(), kVersionKey);
    return;
  }
  fields.Open(true);
  fields.CreateKey(FieldDefVersionKey(), kVersionKey);
  fields.Open(false);
}

// Probing is no use of the dictionary: a file that cannot be read now answers no, and the look-up
// that needs it reports its error as without the probe.
bool TTableFieldManager::FieldDefHasVersionIndex() {
  DictionaryTable& fields = *fTableFieldDef;
  try {
    if (!fields.Exists()) return false;
    ClosesOnExit closes(fields);
    fields.Open(false);
    return fields.KeyCount() > kKeysBeforeVersionKey;
  } catch (const std::exception&) {
    return false;
  }
}

// The table's rows in the order of FIELDDEF's version key (table, field name, version). A manager
// that may write adds the key when the file lacks it; one that only reads walks the rows by table
// and field name and puts each name's rows in version order itself, as the key would.
std::vector<DictionaryRecord> TTableFieldManager::FieldRowsInVersionOrder(int32_t tableId) {
  DictionaryTable& fields = *fTableFieldDef;
  std::vector<DictionaryRecord> rows;
  DictionaryRecord probe = fields.NewRecord();
  PutLE<int32_t>(probe.data(), kTableId, tableId);
  const auto keep = [&rows](DictionaryRecord& row) {
    rows.push_back(row);
    return true;
  };
  if (!fReadOnly || fields.KeyCount() > kKeysBeforeVersionKey) {
    EnsureFieldDefVersionIndex();
    fields.ForEach(kVersionKey, probe, 1, keep);
    return rows;
  }
  constexpr int kTableAndNameKey = 1;
  fields.ForEach(kTableAndNameKey, probe, 1, keep);
  for (auto first = rows.begin(); first != rows.end();) {
    auto end = std::find_if(first, rows.end(), [&](const DictionaryRecord& r) {
      return !fields.SameKeyPrefix(kTableAndNameKey, *first, r, 2);
    });
    std::stable_sort(first, end, [](const DictionaryRecord& a, const DictionaryRecord& b) {
      return Version(a) < Version(b);
    });
    first = end;
  }
  return rows;
}

void TTableFieldManager::LoadTableFields(TTableFieldCollection& list, int32_t rangeValue) {
  (void)rangeValue;  // the stored rows do not depend on it; the list is kept per range value
  if (TableDefCacheEnabled() && FileExists(TableDefCacheFileName(list.TableId()))) {
    ReadTableDefCache(list.TableId(), list);
    return;
  }
  std::vector<DictionaryRecord> rows;
  bool versioned = false;
  {
    DictionaryTable& fields = *fTableFieldDef;
    ClosesOnExit closes(fields);
    fields.Open(false);
    const int32_t program = ProgramVersionNumber();
    for (DictionaryRecord& row : FieldRowsInVersionOrder(list.TableId())) {
      if (Version(row) > program) continue;
      versioned = versioned || Version(row) != 0;
      rows.push_back(std::move(row));
    }
  }
  if (versioned) {
    KeepNewestPer(rows, [](const DictionaryRecord& r) {
      return GetZText(r.data(), kFieldName, kFieldNameWidth);
    });
    SortByOffsetThenVersion(rows);
    KeepNewestPer(rows, Offset);
  } else {
    SortByOffsetThenVersion(rows);
  }
  for (const DictionaryRecord& row : rows) list.AddFromDefRecord(row.data());
  if (TableDefCacheEnabled()) {
    try {
      WriteTableDefCache(list.TableId(), list);
    } catch (...) {
      // The cache only saves a later run some reads.
    }
  }
}

}  // namespace brennic
