/*
 * Answers dictionary look-ups from the tables of one data directory. A field list is read on its
 * first request, kept in fColMap and served from there until ClearTableLists drops it. The
 * look-ups of single fields and the description records go through GetTableFieldList with range
 * value 0, so they share those lists. Pointers into a list are valid only until the lists are
 * cleared, which Reload does and LinkTo may do.
 */
#include "db/table_field_manager.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "db/database.h"
#include "db/dictionary_table.h"
#include "db/record_bytes.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/program_version.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {
namespace {

struct VersionValues {
  int32_t version = 0;
  int32_t build = 0;
  bool set = false;
};

// Reads the version on first use and keeps it. The set flag marks it as read, so a version of 0 is
// not fetched again.
VersionValues& Versions() {
  static VersionValues values;
  if (!values.set) {
    uint16_t build = 0;
    values.version = GetVersionNumber(String(), &build);
    values.build = build;
    values.set = true;
  }
  return values;
}

// The holder is never freed, so no manager is destroyed during static destruction at exit;
// SetGlobalTableFieldManager has to do it earlier.
std::unique_ptr<TTableFieldManager>& GlobalManager() {
  static auto* manager = new std::unique_ptr<TTableFieldManager>();
  return *manager;
}

DictionaryRecord ProbeTableId(const DictionaryTable& table, int32_t tableId) {
  DictionaryRecord probe = table.NewRecord();
  PutLE<int32_t>(probe.data(), tabledef::kTableId, tableId);  // the same offset in all three
  return probe;
}

}  // namespace

int32_t ProgramVersionNumber() { return Versions().version; }
int32_t ProgramBuildNumber() { return Versions().build; }
void SetProgramVersionForDictionary(int32_t version, int32_t build) {
  Versions() = VersionValues{version, build, true};
}

TTableFieldManager* GlobalTableFieldManager() { return GlobalManager().get(); }
void SetGlobalTableFieldManager(std::unique_ptr<TTableFieldManager> manager) {
  // Destroys the old manager while the global pointer is already null. The move alone would
  // install the new one before the old destructor runs.
  GlobalManager().reset();
  GlobalManager() = std::move(manager);
}

TTableFieldManager::TTableFieldManager(const String& dataPath, const String& fileNameExtension,
                                       const String& tableDefinitions) {
  SetTableDefCacheBase(tableDefinitions);
  fDatabase = &GetSystemDatabase(dataPath);
  fTableTableDef = std::make_unique<DictionaryTable>(
      *fDatabase, IdTableConsToFileName(IDTABLETABLEDEF, u".DAT"), tabledef::kRecordLength,
      tabledef::kRecordLength, TableDefKeys());
  fTableFieldDef = std::make_unique<DictionaryTable>(
      *fDatabase, IdTableConsToFileName(IDTABLEFIELDDEF, u".DAT"), fielddef::kRecordLength,
      kFieldDefRecordSize, FieldDefKeys());
  fTableFieldSet = std::make_unique<DictionaryTable>(
      *fDatabase, IdTableConsToFileName(IDTABLEFIELDSET, u".DAT"), fieldset::kRecordLength,
      fieldset::kRecordLength, FieldSetKeys());
  // From here on a null fTableFieldSet stands for a directory without field settings.
  if (!fTableFieldSet->Exists()) fTableFieldSet.reset();
  // Extension "ann" selects TableDef_ann.Dat and FieldDef_ann.Dat; FIELDSET keeps its common name.
  if (!fileNameExtension.empty()) {
    fTableTableDef->SetTableName(u"TableDef_" + fileNameExtension + u".Dat");
    fTableFieldDef->SetTableName(u"FieldDef_" + fileNameExtension + u".Dat");
  }
  // Must follow SetTableDefCacheBase above. The switch is process-wide, so a base given to an
  // earlier manager counts here too.
  if (TableDefCacheEnabled()) ForceDirectories(TableDefCacheDir());
}

// Defined here because the unique_ptr members need the complete DictionaryTable, which the header
// only declares.
TTableFieldManager::~TTableFieldManager() = default;

String TTableFieldManager::DataDirectory() const { return fDatabase->Directory(); }

void TTableFieldManager::ClearTableLists() { fColMap.clear(); }

void TTableFieldManager::LinkTo(const String& company, const String& user) {
  // An empty argument does not drop the lists but is still stored. Going from "A" to "" keeps
  // them, and going back to "A" then drops them, since "A" differs from the stored "".
  if ((!company.empty() && company != fCompany) || (!user.empty() && user != fUser)) {
    ClearTableLists();
  }
  fCompany = company;
  fUser = user;
}

TTableFieldCollection* TTableFieldManager::GetTableFieldList(int32_t index, int32_t rangeValue) {
  if (index == 0) return nullptr;
  // Widened before the addition, so two large int32 values cannot overflow.
  const int64_t key = static_cast<int64_t>(index) + rangeValue;
  if (auto it = fColMap.find(key); it != fColMap.end()) return it->second.get();
  DictionaryTable& tables = *fTableTableDef;
  ClosesOnExit closes(tables);
  tables.Open(false);
  DictionaryRecord row = tables.NewRecord();
  if (!tables.FindKey(1, ProbeTableId(tables, index), 1, row)) return nullptr;
  using namespace tabledef;
  auto list = std::make_unique<TTableFieldCollection>(
      GetLE<int32_t>(row.data(), kTableId), GetZText(row.data(), kTableName, kTextWidth),
      GetZText(row.data(), kDisplayName, kTextWidth), GetLE<int32_t>(row.data(), kTranslateId));
  // Each collection has its own heap object, so its address holds while other lists are added to
  // the map.
  TTableFieldCollection& stored = *(fColMap[key] = std::move(list));
  LoadTableFields(stored, rangeValue);
  return &stored;
}

TTableFieldCollection* TTableFieldManager::TableFieldList_(const String& fileName,
                                                           int32_t rangeValue) {
  return GetTableFieldList(FileNameToTableId(fileName), rangeValue);
}

TTableFieldCollection& TTableFieldManager::GetTableList(int index) {
  if (index < 0 || index >= TableListCount()) {
    throw Exception(u"index " + IntToStr(index) +
                    u" out of range in TTableFieldManager.GetTableList");
  }
  // The index follows ascending map keys, not the order of loading, so loading another list can
  // shift the positions. The walk is linear.
  return *std::next(fColMap.begin(), index)->second;
}

bool TTableFieldManager::TableExists(const String& tableName) {
  DictionaryTable& tables = *fTableTableDef;
  ClosesOnExit closes(tables);
  tables.Open(false);
  DictionaryRecord probe = tables.NewRecord();
  // Key 2 of TABLEDEF finds rows by table name, so the name is the one column the probe needs.
  PutZText(probe.data(), tabledef::kTableName, tabledef::kTextWidth, tableName);
  DictionaryRecord row = tables.NewRecord();
  return tables.FindKey(2, probe, 1, row);
}

// With a null manager fTables stays empty and the weak pointer counts as expired, so the
// destructor does nothing.
TTableFieldManager::HeldOpen::HeldOpen(TTableFieldManager* manager) {
  if (manager == nullptr) return;
  fManagerAlive = manager->fAlive;
  fTables.push_back(manager->fTableTableDef.get());
  if (manager->FieldDefHasVersionIndex()) fTables.push_back(manager->fTableFieldDef.get());
  for (DictionaryTable* table : fTables) table->Hold();
}

TTableFieldManager::HeldOpen::~HeldOpen() {
  // The manager owns the tables; once it is gone the pointers in fTables dangle and must not be
  // used.
  if (fManagerAlive.expired()) return;
  for (DictionaryTable* table : fTables) table->EndHold();
}

void TTableFieldManager::LoadAll() {
  // The ids are collected first because GetTableFieldList searches the same table object; the walk
  // has to be finished and closed by then.
  std::vector<int32_t> ids;
  {
    DictionaryTable& tables = *fTableTableDef;
    ClosesOnExit closes(tables);
    tables.Open(false);
    tables.ForEach(1, tables.NewRecord(), 0, [&](DictionaryRecord& row) {
      ids.push_back(GetLE<int32_t>(row.data(), tabledef::kTableId));
      return true;
    });
  }
  for (int32_t id : ids) GetTableFieldList(id, 0);
}

// Names are remembered per table id for the manager's lifetime, and ClearTableLists does not drop
// them. A table without a row is remembered too, with an empty name.
String TTableFieldManager::DisplayName(int32_t tableId) {
  if (auto it = fDisplayNameMap.find(tableId); it != fDisplayNameMap.end()) return it->second;
  String name;
  {
    DictionaryTable& tables = *fTableTableDef;
    ClosesOnExit closes(tables);
    tables.Open(false);
    DictionaryRecord row = tables.NewRecord();
    if (tables.FindKey(1, ProbeTableId(tables, tableId), 1, row)) {
      name = TranslateById(u"is", GetLE<int32_t>(row.data(), tabledef::kTranslateId),
                           GetZText(row.data(), tabledef::kDisplayName, tabledef::kTextWidth));
    }
  }
  fDisplayNameMap[tableId] = name;
  return name;
}

const TTableFieldItem* TTableFieldManager::FieldProperties(int32_t tableId,
                                                           const String& fieldName) {
  const TTableFieldCollection* list = GetTableFieldList(tableId, 0);
  for (int i = 0; list && i < list->Count(); ++i) {
    // The comparison follows Icelandic collation rather than exact characters, and the first match
    // wins.
    if (CompareTextIcelandic(list->Items(i).FieldName, fieldName) == 0) return &list->Items(i);
  }
  return nullptr;
}

const TTableFieldItem* TTableFieldManager::FieldProperties(int32_t tableId, int32_t fieldOffset) {
  const TTableFieldCollection* list = GetTableFieldList(tableId, 0);
  for (int i = 0; list && i < list->Count(); ++i) {
    if (list->Items(i).OffsetOfField == fieldOffset) return &list->Items(i);
  }
  return nullptr;
}

String TTableFieldManager::FieldDisplayLabel(int32_t tableId, const String& fieldName) {
  const TTableFieldItem* item = FieldProperties(tableId, fieldName);
  // This is the label from the field list, not passed through TranslateById as table names are.
  return item ? item->DisplayName : String();
}

// Appends to list without clearing it. A table that exists but has no fields gives true and adds
// nothing.
bool TTableFieldManager::TableFieldRecList(int32_t tableId,
                                           std::vector<TTableDescriptionRec>& list) {
  const TTableFieldCollection* fields = GetTableFieldList(tableId, 0);
  if (fields == nullptr) return false;
  for (int i = 0; i < fields->Count(); ++i) {
    const TTableFieldItem& item = fields->Items(i);
    const TTableFieldDefRec def = item.asTableFieldDefrec();
    TTableDescriptionRec rec;
    // Copies 44 bytes: caption 31, three int16 values 6, array flag 1, two indexes 4 and value
    // list 2. The indexes land in Zero and are zero because MakeTableFieldDefRec leaves them
    // unset.
    std::memcpy(static_cast<void*>(&rec), &def, offsetof(TTableDescriptionRec, DisplayName));
    SetCaptionText(rec.DisplayName, item.DisplayName);
    rec.TranslateId = item.TranslateId;
    list.push_back(rec);
  }
  return true;
}

}  // namespace brennic
