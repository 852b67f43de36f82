/*
 * Works on one table file at a time: rebuilding it, reading it through, asking its format byte,
 * changing its owner name, and deleting or moving files by pattern. NewTestTable settles which
 * class and folder a file is opened with, and both the read test and the rebuild go by it, so they
 * agree on where a table lives. RebuildSingleTable then chooses between the template and the
 * table's own layout. Errors of a rebuild are raised, while the read test and the version query
 * hand them back as text.
 */
#include "upgrade/single_table_ops.h"

#include <exception>
#include <cerrno>
#include <memory>

#include "db/database.h"
#include "db/owned_table.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "foundation/file_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/text_file.h"
#include "upgrade/index_check.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/sync_errors.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

// The program's own exceptions hold their message as a String; for others what() is taken as
// UTF-8.
String ErrorText(const std::exception& error) {
  if (const auto* e = dynamic_cast<const Exception*>(&error)) return e->Message();
  return FromUtf8(error.what());
}

// Returns the table set up but not opened. Without a registered class that can be created, a plain
// TvqTable stands in, and it gets its name and id from the file name.
std::unique_ptr<TvqTable> NewTestTable(const String& fileName, TvqDatabase& database) {
  const TableClassInfo* info = TableClassForNameExt(fileName);
  std::unique_ptr<TvqTable> table(info != nullptr && info->create != nullptr ? info->create()
                                                                            : new TvqTable());
  table->SetDatabase(&database);
  if (info == nullptr || info->create == nullptr) {
    table->SetTableName(fileName);
    table->SetTableID(FileNameToTableId(fileName));
  }
  // A class that names its data location opens there, as everywhere else: the currency heads and
  // lines choose at open between the shared files and the company's own. Only a table without
  // one is taken from the company folder.
  if (table->Datapath().empty()) table->SetDirectory(CompanyFolderOf(database));
  table->SetBoolProp(tbpDoNotCalcFields, true);
  table->SetOpenMode(omREADONLY);
  return table;
}

bool OwnerChangeApplies(const String& fileName, TvqDatabase& database, bool setOn) {
  // The checks run before anything is changed: a table that is not an owned one, or is already in
  // the state asked for, ends here with false.
  if (!IsOwnedTable(FileNameToTableId(fileName))) return false;
  if (HasTableOwner(fileName, database) == setOn) return false;
  // Owner names are made from the company's seed; without one the record manager would only
  // answer that the (empty) owner name is invalid, as if the file were at fault.
  if (setOn && database.TableOwner().empty()) {
    throw Exception(u"The company has no owner seed (control string LASTUSEDGUIDINSALE): its "
                    u"files cannot get owner names. Nothing was changed.");
  }
  const String seed = setOn ? String() : database.LoadTableOwner();
  if (!OpenOwnedTable(fileName, database, setOn, seed)) return false;
  // Reached only when OpenOwnedTable succeeded, so a failed change does not alter the company's
  // flag.
  database.FlaggTableOwner(setOn);
  return true;
}

// A shared table has no template: the staging copy is an empty file of its own layout.
void RebuildInOwnLayout(TvqDatabase& database, const String& folder, const String& fileName) {
  const String staging = StagingFolderOf(folder);
  if (!ForceDirectories(staging)) {
    throw Exception(FileErrorMessage(u"[Sync] Cannot create folder", staging, errno));
  }
  // The path is resolved first so that the staged copy bears the file's resolved name and the
  // rename at the end lands on that same file.
  const String tableFile = ResolvePath(folder + fileName);
  const String name = ExtractFileName(tableFile);
  const String stagingCopy = ResolvePath(staging + name);
  // A run stopped before its rename can leave these two files behind. They go first, so that the
  // new copy does not start beside a journal of the old one.
  if (FileExists(stagingCopy + u"-journal")) DeleteFileForced(stagingCopy + u"-journal");
  if (FileExists(stagingCopy)) DeleteFileForced(stagingCopy);
  try {
    {
      // The inner block destroys this table object before the records are copied, so it no longer
      // holds the source file when the waits and the rename come.
      std::unique_ptr<TPlainSyncTable> table = NewPlainSyncTable(database, folder, name);
      table->SetOpenMode(omREADONLY);
      table->SetOpenWithoutReading(true);  // its layout only: the keys may be what is damaged
      table->Open();
      table->CreateEmptyCopy(stagingCopy);
    }
    CopyTableContents(database, name, name, folder, staging, {});
    // Both files have to be released before the rename. Waiting inside the try block means that a
    // failure here is raised with the prefix and the rename is not reached.
    WaitForFileReleaseOrRaise(stagingCopy, name);
    WaitForFileReleaseOrRaise(tableFile, name);
  } catch (const Exception& error) {
    // An error that has the prefix passes unchanged, so it is not doubled: "[Sync] x" stays as it
    // is, and "x" becomes "[Sync] x".
    if (error.Message().starts_with(u"[Sync] ")) throw;
    throw Exception(u"[Sync] " + error.Message());
  }
  // The staged copy takes the table's place only here, after every record has been copied; an
  // error raised earlier skips this step.
  RenameFileChecked(stagingCopy, tableFile);
}

}  // namespace

// The table is built only to ask for its folder; it is not opened, so a damaged file does not
// matter here.
String TableFolderOf(const String& fileName, TvqDatabase& database) {
  const std::unique_ptr<TvqTable> table = NewTestTable(fileName, database);
  return IncludeTrailingPathDelimiter(ResolvePath(table->Directory()));
}

String CompanyFolderOf(const TvqDatabase& database) {
  return IncludeTrailingPathDelimiter(
      ResolvePath(database.Directory() + u"Company" + PathDelim + database.Company()));
}

void RebuildSingleTable(const String& fileName, TvqDatabase& database, bool checkVersion) {
  // A class that chooses at open between the shared file and the company's own (the currency
  // heads and lines) keeps the company's own file rebuilt from its template.
  const String company = CompanyFolderOf(database);
  const String folder = TableFolderOf(fileName, database);
  // Only a table that lives elsewhere and has no file in the company folder takes this branch; if
  // the company folder has one, that file is rebuilt from the template below. With checkVersion
  // nothing happens, as there is no template whose version could be compared.
  if (folder != company && !FileExists(ResolvePath(company + fileName))) {
    if (!checkVersion) RebuildInOwnLayout(database, folder, fileName);
    return;
  }
  const String templateFolder = IncludeTrailingPathDelimiter(ResolvePath(
      database.EmptyDirectory() + u"Company" + PathDelim + u"Default"));
  if (!FileExists(templateFolder + fileName)) {
    throw ENoTemplate(u"The empty database has no template of " + fileName + u" (" +
                      templateFolder + u"): the table cannot be rebuilt, and it stays as it was.");
  }
  TStagedRebuild rebuild;
  rebuild.TemplateFolder = templateFolder;
  rebuild.TargetFolder = CompanyFolderOf(database);
  rebuild.FileName = fileName;
  rebuild.ReplaceLeftoverCopy = true;
  rebuild.CheckVersion = checkVersion;
  rebuild.WaitForStagingCopy = true;
  try {
    RebuildThroughStaging(database, rebuild);
  } catch (const Exception& error) {
    if (error.Message().starts_with(u"[Sync] ")) throw;
    throw Exception(u"[Sync] " + error.Message());
  }
}

String ReadTestTable(const String& fileName, TvqDatabase& database) {
  try {
    std::unique_ptr<TvqTable> table = NewTestTable(fileName, database);
    table->Open();
    // The loop body is empty because the stepping itself is the test: an exception raised on the
    // way ends in the handler below and becomes the result.
    for (table->First(); !table->Eof(); table->Next()) {
    }
    // Reading every record is not enough to pass: a difference found in the indexes is returned in
    // the same way as an error, so an empty result means that both checks found nothing.
    String difference = IndexDifference(database, *table).text;
    table->Close();
    return difference;
  } catch (const std::exception& error) {
    return ErrorText(error);
  }
  return String();
}

// Looks in the company folder without asking the table class for another location. error is
// written only on failure and otherwise keeps what it held, so a caller that tests it should pass
// it in empty.
uint8_t TableFileVersion(const String& fileName, TvqDatabase& database, String& error) {
  try {
    std::unique_ptr<TvqTable> table =
        NewPlainSyncTable(database, CompanyFolderOf(database), fileName);
    table->SetOpenMode(omREADONLY);
    table->Open();
    return table->FileVersion();
  } catch (const std::exception& e) {
    error = ErrorText(e);
  }
  return 0;
}

bool SetTableOwner(const String& fileName, TvqDatabase& database) {
  return OwnerChangeApplies(fileName, database, true);
}

bool ClearTableOwner(const String& fileName, TvqDatabase& database) {
  return OwnerChangeApplies(fileName, database, false);
}

void DeleteTableFiles(const String& folder, const String& baseName, const String& extension) {
  const String dir = IncludeTrailingPathDelimiter(folder);
  for (const DirEntry& entry : ListDirectory(dir, baseName + extension, EntryKind::Files)) {
    DeleteFileForced(dir + entry.name);
  }
}

void MoveTableFiles(const String& fromFolder, const String& toFolder, const String& baseName,
                    const String& extension) {
  const String from = IncludeTrailingPathDelimiter(fromFolder);
  const String to = IncludeTrailingPathDelimiter(toFolder);
  for (const DirEntry& entry : ListDirectory(from, baseName + extension, EntryKind::Files)) {
    // Each file is copied before its source is deleted. If a copy raises, that source is still in
    // place, while the files handled before it stay moved.
    CopyFileReplacing(from + entry.name, ResolvePath(to + entry.name));
    DeleteFileForced(from + entry.name);
  }
}

}  // namespace brennic
