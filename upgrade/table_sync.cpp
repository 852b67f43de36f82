// One call of SyncDatabaseTables owns its database from start to end. Each template file leaves
// its table in one of these states: unchanged; surplus indexes dropped (CompareIndexes); indexes
// rebuilt in place (SyncTableIndexes); rebuilt through the staging folder (RebuildTable);
// copied from its template (CopyMissingTable); or one of the two point-of-sale conversions.
#include "upgrade/table_sync.h"
#include "upgrade/table_key_guard.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "db/database.h"
#include "db/database_helper.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table_field_manager.h"
#include "foundation/work_with_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"
#include "tables/class_added_indexes.h"
#include "upgrade/brennic_program.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/record_transfer.h"
#include "upgrade/shared_keys.h"
#include "upgrade/staging_copies.h"
#include "upgrade/stop_request.h"
#include "upgrade/sync_errors.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/template_layouts.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the current file format byte.
constexpr uint8_t kCurrentFileVersion = 0x95;
// The item-warehouse table, whose page size must follow its template.
constexpr int32_t kItemWarehouseTableId = 9224;
constexpr int32_t kOldPosMemoIndexCount = 3;
constexpr int32_t kOldPosLogIndexCount = 7;

std::unique_ptr<TPlainSyncTable> OpenTable(TvqDatabase& database, const String& folder,
                                           const String& name) {
  std::unique_ptr<TPlainSyncTable> table = NewPlainSyncTable(database, folder, name);
  table->SetOpenWithoutReading(true);  // its records are read by position, if at all
  table->Open();
  return table;
}

bool SameIndex(TvqTable& a, TvqTable& b, int r) {
  const TvqFieldList& fa = a.IndexFieldsList(r);
  const TvqFieldList& fb = b.IndexFieldsList(r);
  if (fa.Count() != fb.Count() || a.IndexIsDuplicate(r) != b.IndexIsDuplicate(r) ||
      a.IndexIsModifiable(r) != b.IndexIsModifiable(r) ||
      a.IndexIsAutoinc(r) != b.IndexIsAutoinc(r)) {
    return false;
  }
  for (int s = 0; s < fa.Count(); ++s) {
    const TvqField& x = *fa.Fields(s);
    const TvqField& y = *fb.Fields(s);
    if (UpperCase(x.FieldName()) != UpperCase(y.FieldName()) ||
        x.GetDataSize() != y.GetDataSize() || x.InternalDataType() != y.InternalDataType()) {
      return false;
    }
  }
  return true;
}

std::vector<String> IndexFieldNames(TvqTable& table, int r) {
  const TvqFieldList& fields = table.IndexFieldsList(r);
  std::vector<String> names;
  for (int s = 0; s < fields.Count(); ++s) names.push_back(fields.Fields(s)->FieldName());
  return names;
}

bool HasStringSegment(TvqTable& table, int indexCount) {
  for (int r = 0; r < indexCount; ++r) {
    const TvqFieldList& fields = table.IndexFieldsList(r);
    for (int s = 0; s < fields.Count(); ++s) {
      if (fields.Fields(s)->DataType() == ftString) return true;
    }
  }
  return false;
}

void ReopenExclusive(TvqTable& table) {
  table.Close();
  table.SetOpenMode(omEXCLUSIVE);
  table.Open();
}

void Message(const TUpgradeHandlers& handlers, const String& msg, const String& from,
             const String& to, int32_t count) {
  if (handlers.OnMessage) handlers.OnMessage(msg, from, to, count);
}

// Before an index is rebuilt in place: a unique key of the template that two of the table's
// records share stops the rebuild before any index is dropped, naming both records.
void RefuseSharedKeys(TPlainSyncTable& target, const std::vector<TIndexSpec>& keys, int from,
                      int to) {
  for (int r = from; r < to; ++r) {
    const TIndexSpec& key = keys[static_cast<size_t>(r)];
    if (!IsUniqueKey(key)) continue;
    const std::optional<TSharedKey> shared =
        FirstSharedKey(target, key, static_cast<uint32_t>(target.RecFixedSize()));
    if (!shared) continue;
    throw Exception(SharedKeyText(r, target.Directory() + target.TableName(), *shared) +
                    u": its index cannot be built, and the table stays as it was." +
                    kSharedKeyRemedy);
  }
}

}  // namespace

void PlaceTemplateCopy(const String& templateFolder, const String& targetFolder,
                       const String& name) {
  const String staging = StagingFolderOf(targetFolder);
  RemoveOwnLeftoverCopy(staging, name);
  MarkStagedCopy(staging, name);
  TWorkWithFiles files;
  files.SetSourcePath(staging);
  files.SetDestinationPath(targetFolder);
  files.CopyFilesToSource(templateFolder, name, String());
  RenameFileChecked(ResolvePath(files.SourcePath() + name), ResolvePath(targetFolder + name));
  UnmarkStagedCopy(staging, name);
}

TTableSync::TTableSync(const TSyncTablesParams& params) : fParams(params) {
  fParams.TemplateFolder = IncludeTrailingPathDelimiter(params.TemplateFolder);
  fParams.TargetFolder = IncludeTrailingPathDelimiter(params.TargetFolder);
  std::unique_ptr<TDatabaseHelperClass> helper;
  if (params.HelperClass != nullptr) helper = params.HelperClass->NewOfSameClass();
  fDatabase =
      helper ? std::make_unique<TvqDatabase>(std::move(helper)) : std::make_unique<TvqDatabase>();
  fDatabase->SetDatabaseName(u"Sync_vqDatabase");
  fDatabase->SetIsDefault(false);
  fDatabase->SetTableDefPath(IncludeTrailingPathDelimiter(params.TableDefPath));
  fDatabase->SetDirectory(fParams.TargetFolder);
  fDatabase->SetCompany(params.Company);
  fDatabase->SetConnected(true);
}

TTableSync::~TTableSync() {
  try {
    fDatabase->SetConnected(false);
  } catch (...) {
    // The call's own outcome stands; the database frees its tables as it goes.
  }
}

int32_t TTableSync::SyncDatabaseTables() {
  int32_t count = 0;
  // A copy reads its source by position and builds the copy's keys from the records; an index
  // kept as it is meets the key check when a repair or step opens its table.
  const TTableKeyCheckPause unchecked;
  // Each table's open and the validation of each file name look it up in the dictionary. The
  // dictionary stays open through the pass unless the pass is over the dictionary's own folder,
  // whose files a rebuild would replace beneath the open handle.
  TTableFieldManager* dictionary = GlobalTableFieldManager();
  const bool overDictionary =
      dictionary != nullptr &&
      SameFileName(IncludeTrailingPathDelimiter(dictionary->DataDirectory() + u"SYSTEM"),
                   fParams.TargetFolder);
  const TTableFieldManager::HeldOpen lookUps(overDictionary ? nullptr : dictionary);
  for (const DirEntry& entry :
       ListDirectory(fParams.TemplateFolder, u"*" + fParams.FileMask, EntryKind::Files)) {
    StopAtSafePoint();  // between tables: each is whole, in its old or its new form
    if (SyncOneTable(entry.name)) ++count;
  }
  return count;
}

bool TTableSync::SyncOneTable(const String& name) {
  const String& target = fParams.TargetFolder;
  const bool exists = FileExists(target + name);
  if (exists && SameFileName(name, u"POSMEMOS.DAT") &&
      GetTableIndexCount(name, target) == kOldPosMemoIndexCount) {
    ConvertPosMemosTable(name);
    return false;
  }
  if (exists && SameFileName(name, u"POSLOG.DAT") &&
      GetTableIndexCount(name, target) == kOldPosLogIndexCount &&
      GetTableIndexCount(name, fParams.TemplateFolder) > kOldPosLogIndexCount) {
    ConvertPosLogTable(name);
    return false;
  }
  if (exists && fParams.Handlers.OnValidateFile && !fParams.Handlers.OnValidateFile(name)) {
    return false;
  }
  if (!exists) {
    if (fParams.SkipMissing) return false;
    CopyMissingTable(name);
    return true;
  }
  bool fullCopy = fParams.ForceCopy;
  bool changed = false;
  if (!fullCopy) {
    Message(fParams.Handlers, u"Checking table: ", fParams.TemplateFolder + name, String(), 0);
    changed = SyncTableIndexes(name, name, fParams.TemplateFolder, target, fullCopy);
  }
  if (fullCopy) RebuildTable(name);
  return changed || fullCopy;
}

void TTableSync::RebuildTable(const String& name) {
  TStagedRebuild rebuild;
  rebuild.TemplateFolder = fParams.TemplateFolder;
  rebuild.TargetFolder = fParams.TargetFolder;
  rebuild.FileName = name;
  rebuild.Handlers = fParams.Handlers;
  RebuildThroughStaging(*fDatabase, rebuild);
}

void TTableSync::CopyMissingTable(const String& name) {
  Message(fParams.Handlers, u"Copying table: ", fParams.TemplateFolder + name,
          fParams.TargetFolder + name, 0);
  PlaceTemplateCopy(fParams.TemplateFolder, fParams.TargetFolder, name);
}

// The template's own table, opened only where the comparison needs more than its layout.
class TTableSync::TemplateTable {
 public:
  TemplateTable(TvqDatabase& database, const String& folder, const String& name)
      : fDatabase(database), fFolder(folder), fName(name) {}
  TPlainSyncTable& Get() {
    if (!fTable) fTable = OpenTable(fDatabase, fFolder, fName);
    return *fTable;
  }

 private:
  TvqDatabase& fDatabase;
  const String& fFolder;
  const String& fName;
  std::unique_ptr<TPlainSyncTable> fTable;
};

std::shared_ptr<const TTemplateLayout> TTableSync::TemplateLayout(const String& folder,
                                                                  const String& name) {
  return TemplateLayoutOf(IncludeTrailingPathDelimiter(folder) + name, [&] {
    // All of it is the file's own description: read without making the table's fields.
    const std::unique_ptr<TPlainSyncTable> file = NewPlainSyncTable(*fDatabase, folder, name);
    TFileDescription description = file->ReadFileDescription();
    TTemplateLayout layout;
    layout.recordSize = description.recordSize;
    layout.varRec = description.varRec;
    layout.tableId = file->TableID();
    layout.pageSize = description.pageSize;
    layout.indexCount = static_cast<int32_t>(description.keys.size());
    layout.keys = std::move(description.keys);
    return layout;
  });
}

bool TTableSync::SyncTableIndexes(const String& templateName, const String& targetName,
                                  const String& templateFolder, const String& targetFolder,
                                  bool& needsFullCopy) {
  bool result = false;
  RunWithSyncErrors(templateName, [&] {
    const std::shared_ptr<const TTemplateLayout> templ =
        TemplateLayout(templateFolder, templateName);
    std::unique_ptr<TPlainSyncTable> target = OpenTable(*fDatabase, targetFolder, targetName);
    TemplateTable templTable(*fDatabase, templateFolder, templateName);
    // The template's fields are the definition's at its key segments' positions: for equal
    // segments in a record of the same kind, read through the same definition, they are the
    // target's own. Only another table name or kind of record needs the template's own fields.
    const bool sameFields = templateName == targetName && templ->varRec == target->VarRec();
    int first = 0;
    result = CompareIndexes(*templ, templTable, sameFields, *target, needsFullCopy, first);
    if (!result || needsFullCopy) return;
    // Rebuild the indexes from the first that differs, in place, as the template has them.
    const std::vector<TIndexSpec>& templateKeys = templ->keys;
    const int tCount = templ->indexCount;
    const int cCount = target->IndexCount();
    RefuseSharedKeys(*target, templateKeys, first, tCount);
    Message(fParams.Handlers, u"Adding index to table ", target->FileName(), String(), 0);
    ReopenExclusive(*target);
    for (int k = cCount - 1; k >= tCount; --k) target->DropIndex(k);
    for (int r = first; r < tCount; ++r) {
      Message(fParams.Handlers, u"Index update: ", templateFolder + templateName, String(), -1);
      target->AddIndex(templateKeys[r]);
      if (r < cCount) target->DropIndex(first);
    }
    Message(fParams.Handlers, u"Done adding index", target->FileName(), String(), 0);
  });
  return result;
}

// The tests of the order that decides between nothing, dropping surplus indexes, an in-place
// index rebuild (true) and a full rebuild (needsFullCopy).
bool TTableSync::CompareIndexes(const TTemplateLayout& templ, TemplateTable& templTable,
                                bool sameFields, TPlainSyncTable& target, bool& needsFullCopy,
                                int& first) {
  needsFullCopy = false;
  if (FullUpgradeMarker && target.FileVersion() != kCurrentFileVersion) {
    needsFullCopy = true;
    return false;
  }
  // A size the open could not tell raises from the template's own table, as it always did.
  const int32_t templSize =
      templ.recordSize != 0 ? templ.recordSize : templTable.Get().GetRecordSize();
  if (static_cast<uint16_t>(templSize) != static_cast<uint16_t>(target.GetRecordSize())) {
    needsFullCopy = true;
    return false;
  }
  if (templ.tableId == kItemWarehouseTableId && templ.pageSize != target.PageSize()) {
    needsFullCopy = true;
    return false;
  }
  const int tCount = templ.indexCount;
  const int cCount = target.IndexCount();
  // Beyond the fields and flags compared by name, a key must also have the template's segment
  // flags and collating sequence: they decide its order and what counts as a duplicate.
  const std::vector<TIndexSpec> targetKeys = target.IndexSpecs();
  const auto sameKey = [&](int r) {
    return targetKeys[r] == templ.keys[r] && (sameFields || SameIndex(target, templTable.Get(), r));
  };
  first = 0;
  while (first < std::min(tCount, cCount) && sameKey(first)) ++first;
  if (first >= tCount) {
    // An index the table's class adds on open stays, or each open after a sync would add it again.
    std::vector<int> surplus;
    for (int k = cCount - 1; k >= tCount; --k) {
      if (!IsClassAddedIndex(target.TableID(), IndexFieldNames(target, k))) surplus.push_back(k);
    }
    if (!surplus.empty()) {
      ReopenExclusive(target);
      for (const int k : surplus) target.DropIndex(k);
      Message(fParams.Handlers, u"Done dropping index", target.FileName(), String(), 0);
    }
    return false;
  }
  // Rebuilding in place needs an unchanged leading index that holds a text segment.
  needsFullCopy = first == 0 || !HasStringSegment(target, first);
  return true;
}

int32_t TTableSync::GetTableIndexCount(const String& fileName, const String& folder) {
  int32_t count = 0;
  RunWithSyncErrors(fileName,
                    [&] { count = OpenTable(*fDatabase, folder, fileName)->IndexCount(); });
  return count;
}

void TTableSync::ConvertPosMemosTable(const String& name) {
  struct TModeOn {
    TModeOn() { PosMemoConversionMode = true; }
    ~TModeOn() { PosMemoConversionMode = false; }
  } modeOn;
  const String& folder = fParams.TargetFolder;
  const String tableFile = ResolvePath(folder + name);
  const String converted = tableFile + u".$$$";
  CopyFileChecked(fParams.TemplateFolder + name, converted);
  CopyTableContents(*fDatabase, ExtractFileName(tableFile), ExtractFileName(converted), folder,
                    folder, fParams.Handlers);
  WaitForFileReleaseOrRaise(converted, name);
  WaitForFileReleaseOrRaise(tableFile, name);
  RenameFileChecked(converted, tableFile);
}

void TTableSync::ConvertPosLogTable(const String& name) {
  const String& folder = fParams.TargetFolder;
  WaitForFileReleaseOrRaise(folder + name, name);
  PlaceTemplateCopy(fParams.TemplateFolder, folder, name);
  const String tableFile = ExtractFileName(ResolvePath(folder + name));
  for (const DirEntry& entry : ListDirectory(folder, u"POSLOG.*", EntryKind::Files)) {
    if (entry.name != tableFile) DeleteFileForced(folder + entry.name);
  }
}

bool ConversionLeftoversExist(const String& dataFolder, const String& company) {
  try {
    const String data = IncludeTrailingPathDelimiter(dataFolder);
    for (const String& folder :
         {data + u"COMPANY" + PathDelim + company + PathDelim, data + u"SYSTEM" + PathDelim}) {
      if (!ListDirectory(folder, u"*.^^^", EntryKind::Files).empty()) return true;
    }
  } catch (...) {
    return false;
  }
  return false;
}

}  // namespace brennic
