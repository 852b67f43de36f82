// Brings the table files of one folder in line with the empty-database templates of a release:
// copies templates of missing tables, drops surplus indexes, rebuilds changed indexes in place,
// and rebuilds a table through its staging copy when its record size, file format or leading
// indexes differ (table_contents_copy.h). Tables are worked on through a private database of
// their own, named "Sync_vqDatabase", connected for one call.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"
#include "upgrade/progress_handlers.h"

namespace brennic {

class TDatabaseHelperClass;
class TPlainSyncTable;
class TvqDatabase;
struct TTemplateLayout;

struct TSyncTablesParams {
  const TDatabaseHelperClass* HelperClass = nullptr;  // copied for the private database
  String Company;
  String TemplateFolder;
  String TargetFolder;
  String TableDefPath;
  TUpgradeHandlers Handlers;
  // "*" + FileMask in the template folder: ".DAT" is every table file.
  String FileMask = u".DAT";
  bool SkipMissing = false;
  bool ForceCopy = false;
};

class TTableSync {
 public:
  explicit TTableSync(const TSyncTablesParams& params);
  ~TTableSync();

  // The number of table files copied, rebuilt or whose indexes were rebuilt.
  int32_t SyncDatabaseTables();
  // True when indexes were rebuilt in place, or when the table needs a full rebuild
  // (needsFullCopy) because of its indexes.
  bool SyncTableIndexes(const String& templateName, const String& targetName,
                        const String& templateFolder, const String& targetFolder,
                        bool& needsFullCopy);
  int32_t GetTableIndexCount(const String& fileName, const String& folder);
  void ConvertPosMemosTable(const String& name);
  void ConvertPosLogTable(const String& name);

 private:
  bool SyncOneTable(const String& name);
  void RebuildTable(const String& name);
  void CopyMissingTable(const String& name);
  class TemplateTable;
  std::shared_ptr<const TTemplateLayout> TemplateLayout(const String& folder, const String& name);
  // first: the number of the first index that differs.
  // sameFields: the template's fields are the target's (SyncTableIndexes).
  bool CompareIndexes(const TTemplateLayout& templ, TemplateTable& templTable, bool sameFields,
                      TPlainSyncTable& target, bool& needsFullCopy, int& first);

  TSyncTablesParams fParams;
  std::unique_ptr<TvqDatabase> fDatabase;
};

inline int32_t SyncDatabaseTables(const TSyncTablesParams& params) {
  return TTableSync(params).SyncDatabaseTables();
}

// Puts a copy of the template in place of targetFolder + name in one rename, through the staging
// folder (a copy of ours left there by a stopped run is made again; anyone else's stops it).
void PlaceTemplateCopy(const String& templateFolder, const String& targetFolder,
                       const String& name);

// True when a company copy of the suite is under way: a "*.^^^" file (not a folder) in the
// company's folder or in the "SYSTEM" folder. Errors while looking give false.
bool ConversionLeftoversExist(const String& dataFolder, const String& company);

}  // namespace brennic
