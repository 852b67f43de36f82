// The users file rebuilt from its empty template: TvqPasswordCrypto's
// HashAndEncryptPasswordsOnNewUserTable.
#include <exception>
#include <memory>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/table/table.h"
#include "foundation/work_with_files.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "upgrade/password_crypto.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/record_transfer.h"
#include "upgrade/staging_copies.h"
#include "upgrade/sync_errors.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic {
namespace {

constexpr int32_t kVqCrypto = 28675;  // system control value "VQ-CRYPTO"
constexpr int32_t kUsersFileRebuilt = 2;
constexpr char16_t kUsersFile[] = u"USERS.DAT";
constexpr char16_t kUsersBaseName[] = u"USERS";

// Every record of fromFolder + fromFile into toFolder + toFile, in one transaction.
void CopyUserTableContents(TvqDatabase& database, const String& fromFile, const String& toFile,
                           const String& fromFolder, const String& toFolder) {
  try {
    const std::unique_ptr<TPlainSyncTable> from = NewPlainSyncTable(database, fromFolder, fromFile);
    from->Open();
    const std::unique_ptr<TPlainSyncTable> to = NewPlainSyncTable(database, toFolder, toFile);
    to->SetOpenMode(omEXCLUSIVE);
    to->Open();
    if (to->AllRecordCount() > 0 && to->RecFixedSize() < from->RecFixedSize()) {
      throw Exception(u"Cannot copy " + fromFolder + fromFile + u" to " + toFolder + toFile +
                      u" - to-record is greater!");
    }
    TransferTableRecords(*from, *to, true, TOnProgressCount(), TOnMessage());
  } catch (const Exception& error) {
    throw Exception(u"[Sync] " + error.Message());
  } catch (const std::exception& error) {
    throw Exception(u"[Sync] " + FromUtf8(error.what()));
  }
}

// The names of folder's files whose name without extension is "USERS".
std::vector<String> UsersFilesIn(const String& folder) {
  std::vector<String> names;
  for (const DirEntry& entry : ListDirectory(folder, u"*", EntryKind::Files)) {
    const String& name = entry.name;
    if (SameFileName(name.substr(0, name.size() - ExtractFileExt(name).size()), kUsersBaseName)) {
      names.push_back(name);
    }
  }
  return names;
}

bool Contains(const std::vector<String>& names, const String& name) {
  for (const String& other : names) {
    if (SameFileName(other, name)) return true;
  }
  return false;
}

// The finished files of the work folder take the place of the live ones, each in one rename, so
// the live folder always holds a complete users file. Live "USERS" files the new set lacks go
// only after that.
void ReplaceLiveUsersFiles(const String& workFolder, const String& liveFolder) {
  const std::vector<String> newFiles = UsersFilesIn(workFolder);
  for (const String& name : newFiles) {
    WaitForFileReleaseOrRaise(workFolder + name, name);
    WaitForFileReleaseOrRaise(ResolvePath(liveFolder + name), name);
    // A journal beside a file means a writer is still at work on it.
    if (FileExists(workFolder + name + u"-journal") || FileExists(liveFolder + name + u"-journal")) {
      RaiseTableOpenElsewhere(name);
    }
  }
  for (const String& name : newFiles) {
    RenameFileChecked(workFolder + name, ResolvePath(liveFolder + name));
  }
  for (const String& name : UsersFilesIn(liveFolder)) {
    if (!Contains(newFiles, name)) DeleteFileForced(liveFolder + name);
  }
}

// What a failed rebuild left in the work folder; the live file is as it was.
void RemoveUnfinishedCopy(const String& workFolder) noexcept {
  try {
    for (const String& name : UsersFilesIn(workFolder)) DeleteFileForced(workFolder + name);
  } catch (...) {
    // The original error is the one to report; the copy stays for inspection.
  }
}

}  // namespace

int32_t TvqPasswordCrypto::HashAndEncryptPasswordsOnNewUserTable(TvqDefaultDatabase& database) {
  if (ThreadDatabase().GetSystemCtrlIntNumber(kVqCrypto) >= kUsersFileRebuilt) return 0;
  const String liveFolder =
      ResolvePath(IncludeTrailingPathDelimiter(database.Directory()) + u"System" + PathDelim);
  const String workFolder = StagingFolderOf(liveFolder);
  const String templateFolder =
      IncludeTrailingPathDelimiter(database.EmptyDirectory()) + u"System" + PathDelim;
  TWorkWithFiles files;
  files.SetSourcePath(workFolder);
  files.SetDestinationPath(liveFolder);
  // A copy of ours left in the work folder by a stopped run is made again; anyone else's is
  // refused here and never removed.
  RemoveOwnLeftoverCopy(workFolder, kUsersFile);
  MarkStagedCopy(workFolder, kUsersFile);
  files.CopyFilesToSource(templateFolder, kUsersFile, String());
  try {
    const String workFile = ExtractFileName(ResolvePath(workFolder + kUsersFile));
    CopyUserTableContents(database, ExtractFileName(ResolvePath(liveFolder + kUsersFile)),
                          workFile, liveFolder, workFolder);
    ReplaceLiveUsersFiles(workFolder, liveFolder);
  } catch (...) {
    RemoveUnfinishedCopy(workFolder);
    UnmarkStagedCopy(workFolder, kUsersFile);
    throw;
  }
  UnmarkStagedCopy(workFolder, kUsersFile);
  database.SetSystemCtrlIntNumber(kVqCrypto, kUsersFileRebuilt);
  return 0;
}

}  // namespace brennic
