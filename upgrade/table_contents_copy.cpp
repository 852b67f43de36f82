#include "upgrade/table_contents_copy.h"

#include <filesystem>
#include <cerrno>
#include <memory>
#include <system_error>

#include "foundation/file_helpers.h"
#include "foundation/work_with_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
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
                                        const String& name, const String& tableDef,
                                        bool withoutReading = false) {
  std::unique_ptr<TPlainSyncTable> table = NewPlainSyncTable(database, folder, name, tableDef);
  table->SetOpenMode(omEXCLUSIVE);
  table->SetOpenWithoutReading(withoutReading);
  table->Open();
  return table;
}

// A copy whose keys are not its template's (a journal of an earlier copy rolled into it, a failed
// index build) must never replace a table: the table would lose an index without a word.
void CheckKeysOfTemplate(TvqDatabase& database, const String& templateFolder,
                         const String& stagingFolder, const String& stagingName,
                         const String& name) {
  RunWithSyncErrors(name, [&] {
    std::unique_ptr<TPlainSyncTable> templ = NewPlainSyncTable(database, templateFolder, name);
    templ->SetOpenMode(omREADONLY);
    templ->Open();
    std::unique_ptr<TPlainSyncTable> copy = NewPlainSyncTable(database, stagingFolder, stagingName);
    copy->SetOpenMode(omREADONLY);
    copy->Open();
    if (copy->IndexSpecs() != templ->IndexSpecs()) {
      throw Exception(u"The rebuilt copy of " + name + u" does not have the keys of its template " +
                      templateFolder + name + u"; the table was not replaced.");
    }
  });
}

// A table file that is a symbolic link (one inside the data folder: links out of it stop the
// company before it opens) is rebuilt where it leads, not replaced by a file of its own.
String FileTheLinkLeadsTo(const String& path) {
  std::error_code error;
  const std::filesystem::path native = NativePath(path);
  if (!std::filesystem::is_symlink(native, error)) return path;
  const std::filesystem::path target = std::filesystem::canonical(native, error);
  return error ? path : FromUtf8(target.string());
}

// Removes a staging copy and its journal left by a killed rebuild: opened beside a fresh copy of
// the template, the journal would be rolled back into it.
void RemoveLeftoverCopy(const String& stagingCopy) {
  if (FileExists(stagingCopy + u"-journal")) DeleteFileForced(stagingCopy + u"-journal");
  if (FileExists(stagingCopy)) DeleteFileForced(stagingCopy);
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
    // Read by position only, whatever its keys hold.
    source = OpenExclusive(database, sourceFolder, sourceName,
                           PosMemoConversionMode ? String(u"POSMEMOS_WITHOUTFILLER") : String(),
                           true);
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
  const String tableEntry = ResolvePath(targetFolder + name);
  const String tableFile = FileTheLinkLeadsTo(tableEntry);

  Step("release template");
  WaitForFileReleaseOrRaise(templateFolder + name, name);
  Step("copy template");
  if (rebuild.ReplaceLeftoverCopy) {
    if (!ForceDirectories(staging)) {
      throw Exception(FileErrorMessage(u"[Sync] Cannot create folder", staging, errno));
    }
    RemoveLeftoverCopy(stagingCopy);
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
  if (!CopyTableContents(database, ExtractFileName(tableEntry), stagingName, targetFolder, staging,
                         rebuild.Handlers, rebuild.CheckVersion)) {
    WaitForFileReleaseOrRaise(staging + stagingName, name);
    DeleteFileForced(staging + stagingName);
    UnmarkStagedCopy(staging, name);
    return false;
  }
  Step("release table");
  if (rebuild.WaitForStagingCopy) WaitForFileReleaseOrRaise(staging + stagingName, name);
  CheckKeysOfTemplate(database, templateFolder, staging, stagingName, name);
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
