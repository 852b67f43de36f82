#include "upgrade/table_contents_copy.h"

#include <memory>

#include "foundation/file_helpers.h"
#include "foundation/work_with_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/record_transfer.h"
#include "upgrade/staging_copies.h"
#include "upgrade/sync_errors.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

TRebuildStepObserver& Observer() {
  static TRebuildStepObserver observer;
  return observer;
}

void Step(const char* name) {
  if (Observer()) Observer()(name);
}

// Releases a table however the copy ends, telling the handler first.
class TCleanupOnRelease {
 public:
  TCleanupOnRelease(std::unique_ptr<TPlainSyncTable>& table, const String& name,
                    const TOnMessage& onMessage)
      : fTable(table), fName(name), fOnMessage(onMessage) {}
  ~TCleanupOnRelease() {
    if (!fTable) return;
    try {
      if (fOnMessage) fOnMessage(u"Cleanup table: ", fName, String(), -1);
    } catch (...) {
      // A handler's failure cannot stop the release.
    }
    fTable.reset();
  }

 private:
  std::unique_ptr<TPlainSyncTable>& fTable;
  String fName;
  const TOnMessage& fOnMessage;
};

std::unique_ptr<TPlainSyncTable> OpenExclusive(TvqDatabase& database, const String& folder,
                                        const String& name, const String& tableDef) {
  std::unique_ptr<TPlainSyncTable> table = NewPlainSyncTable(database, folder, name, tableDef);
  table->SetOpenMode(omEXCLUSIVE);
  table->Open();
  return table;
}

}  // namespace

void SetRebuildStepObserver(TRebuildStepObserver observer) { Observer() = std::move(observer); }

String StagingFolderOf(const String& folder) {
  return IncludeTrailingPathDelimiter(ResolvePath(IncludeTrailingPathDelimiter(folder) + u"_DATACH_"));
}

bool CopyTableContents(TvqDatabase& database, const String& sourceName, const String& targetName,
                       const String& sourceFolder, const String& targetFolder,
                       const TUpgradeHandlers& handlers, bool onlyWhenVersionsDiffer) {
  bool copied = false;
  RunWithSyncErrors(sourceName, [&] {
    std::unique_ptr<TPlainSyncTable> source, target;
    TCleanupOnRelease releaseTarget(target, sourceName, handlers.OnMessage);
    TCleanupOnRelease releaseSource(source, sourceName, handlers.OnMessage);
    source = OpenExclusive(database, sourceFolder, sourceName,
                           PosMemoConversionMode ? String(u"POSMEMOS_WITHOUTFILLER") : String());
    target = OpenExclusive(database, targetFolder, targetName, String());
    if (target->AllRecordCount() > 0 && target->RecFixedSize() < source->RecFixedSize()) {
      throw Exception(u"Cannot copy " + sourceFolder + sourceName + u" to " + targetFolder +
                      targetName + u" - to-record is greater!");
    }
    if (onlyWhenVersionsDiffer && target->FileVersion() == source->FileVersion()) return;
    TransferTableRecords(*source, *target, false, handlers.OnProgressCount, handlers.OnMessage);
    copied = true;
  });
  return copied;
}

bool RebuildThroughStaging(TvqDatabase& database, const TStagedRebuild& rebuild) {
  const String& name = rebuild.FileName;
  const String targetFolder = IncludeTrailingPathDelimiter(rebuild.TargetFolder);
  const String templateFolder = IncludeTrailingPathDelimiter(rebuild.TemplateFolder);
  const String staging = StagingFolderOf(targetFolder);
  const String stagingCopy = ResolvePath(staging + name);
  // The table's file under its own spelling, so that two spellings never stand side by side.
  const String tableFile = ResolvePath(targetFolder + name);

  Step("release template");
  WaitForFileReleaseOrRaise(templateFolder + name, name);
  Step("copy template");
  if (rebuild.ReplaceLeftoverCopy) {
    if (!ForceDirectories(staging)) {
      throw Exception(u"[Sync] Cannot create folder: " + staging);
    }
    CopyFileReplacing(templateFolder + name, stagingCopy);
  } else {
    RemoveOwnLeftoverCopy(staging, name);
    MarkStagedCopy(staging, name);
    TWorkWithFiles files;
    files.SetSourcePath(staging);
    files.SetDestinationPath(targetFolder);
    files.CopyFilesToSource(templateFolder, name, String());
  }
  const String stagingName = ExtractFileName(ResolvePath(stagingCopy));
  Step("copy records");
  if (!CopyTableContents(database, ExtractFileName(tableFile), stagingName, targetFolder, staging,
                         rebuild.Handlers, rebuild.CheckVersion)) {
    WaitForFileReleaseOrRaise(staging + stagingName, name);
    DeleteFileForced(staging + stagingName);
    UnmarkStagedCopy(staging, name);
    return false;
  }
  Step("release table");
  WaitForFileReleaseOrRaise(staging + stagingName, name);
  WaitForFileReleaseOrRaise(tableFile, name);
  // A journal beside the table means a writer is still at work on it.
  if (FileExists(tableFile + u"-journal")) RaiseTableOpenElsewhere(name);
  if (rebuild.Handlers.OnMessage) rebuild.Handlers.OnMessage(u"Move table: ", name, String(), 0);
  Step("replace table");
  RenameFileChecked(staging + stagingName, tableFile);
  UnmarkStagedCopy(staging, name);
  Step("done");
  return true;
}

}  // namespace brennic
