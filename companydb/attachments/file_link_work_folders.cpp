// Links written out of the database: the bytes of an owner's last link, a link's file in a work
// folder, and a link's document handed to the document opener. The work folder is the caller's
// or one made here under the work path; only the latter is ever removed here.
#include "companydb/attachments/document_opener.h"
#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_helper_parts.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/date_texts.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/logger_manager.h"
#include "foundation/message_dialogs.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/paths_manager.h"
#include "foundation/stored_paths.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"

namespace brennic {

using namespace file_links;
using namespace file_link_parts;

namespace {

// A made folder ends with its delimiter and exists; anything else is a failed make.
String MadeFolder(const String& folder) {
  // The empty test has to come first, since back() may not be called on an empty text.
  if (folder.empty() || !IsPathDelimiter(folder.back()) || !DirectoryExists(folder)) {
    Raise(u"Tókst ekki að stofna möppu %s", {folder}, 3038956);
  }
  return folder;
}

bool IsWebAddress(const String& address) {
  const String lower = LowerCase(address);
  // Searching backwards from position 0 can match at the very start alone, so an address further
  // inside the text does not count.
  return lower.rfind(u"http://", 0) == 0 || lower.rfind(u"https://", 0) == 0;
}

void WriteAnsi(const AnsiStr& bytes, const String& path) {
  WriteBytesToFile(TBytes(bytes.begin(), bytes.end()), path);
}

}  // namespace

// A folder named here belongs to the caller, so the flag is cleared and CleanWorkFolder will leave
// it on disk. The former folder is merely forgotten, which is why UseWorkFolder cleans up before
// calling this.
void TFileLinkHelper::SetWorkFolderName(const String& folder) {
  fWorkFolderName = folder;
  fWorkFolderMade = false;
}

// A new name replaces the current folder, an empty name keeps it, and with neither a name nor a
// current folder one is made. The result refers to the member itself and changes with it, so a
// caller that needs it for longer takes a copy.
const String& TFileLinkHelper::UseWorkFolder(const String& folderName) {
  // Names that differ just in letter case count as the same folder, so the files already written
  // there are kept.
  if (!folderName.empty() && CompareTextIcelandic(folderName, fWorkFolderName) != 0) {
    if (!fWorkFolderName.empty()) CleanWorkFolder();
    SetWorkFolderName(folderName);
  } else if (fWorkFolderName.empty()) {
    fWorkFolderName = MadeFolder(CreateTempWorkFolder(String()));
    fWorkFolderMade = true;
  }
  return fWorkFolderName;
}

// Forgets the folder in every case but deletes it, with all it holds, only when it was made here.
// The next UseWorkFolder without a name then makes a new one.
void TFileLinkHelper::CleanWorkFolder() {
  if (fWorkFolderName.empty()) return;
  if (fWorkFolderMade && StoredFolderExists(fWorkFolderName)) {
    DeleteDirectoryTree(fWorkFolderName, true);
  }
  SetWorkFolderName(String());
}

// Reads the row the content table stands on, without any search; 0 means there is no such row or
// no modified field.
TDateTime TFileLinkHelper::LastRecordModified() {
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& content = FileLinkTables(db, &db).Content();
  if (content.IsEmpty() || content.Eof() || content.RecordModified() == nullptr) return 0;
  return content.RecordModified()->GetAsDateTime();
}

// A result of 0 means the owner has no link. Any other result is the link row's modified time, and
// fileData can still be empty, as for a file on disk, a folder or a link without content.
TDateTime TFileLinkHelper::LoadFileLinkAttachment(int32_t tableID, int32_t tableRecordID,
                                                  int32_t miscId, AnsiStr& fileData) {
  fileData.clear();
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& links = FileLinkTables(db, &db).Links();
  int32_t fileLinkId = 0;
  {
    const RangeCancelled cancelled(links);
    if (!HighestFileId(links, {Int(tableID), Int(tableRecordID), Int(miscId)})) return 0;
    // Taken while the range holds and the table still stands on the row with the highest file id.
    fileLinkId = IntOf(links, u"RecordId");
  }
  // Positions the table again by id, since cancelling the range may have moved it off the row.
  FindById(links, fileLinkId);
  const TDateTime modified = links.RecordModified()->GetAsDateTime();
  const TComboBox_GeFileLinkType type = LinkTypeOf(links);
  if (type != kInDatabase && type != kOnWeb) return modified;
  const String content =
      db.LoadFileLinkData(ContentHolder(fileLinkId, IntOf(links, u"FileDataLink")));
  if (content.empty()) return modified;
  // Documents are stored zipped, web addresses as plain text.
  fileData = type == kInDatabase ? UnzipContent(content) : ToAnsi(content);
  return modified;
}

// Gives the full path in the work folder, or an empty text for web and folder links, which have no
// file to write.
String TFileLinkHelper::SaveFileLinkDataToTempFolder(int32_t fileLinkId, const String& folderName) {
  TvqDefaultDatabase& db = UsedDatabase();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  if (!FindById(links, fileLinkId)) {
    Raise(u"Finn ekki skráartenginu með auðkennið %s", {IntToStr(fileLinkId)}, 3049015);
  }
  const TComboBox_GeFileLinkType type = LinkTypeOf(links);
  if (type != kInDatabase && type != kOnDisk) return String();
  const String name = TextOf(links, u"Filename");
  const int32_t dataLink = IntOf(links, u"FileDataLink");
  const int32_t pathIndex = IntOf(links, u"PathIndex");
  JoinPlainName(String(), name);  // refused before a work folder is taken
  const String folder = UseWorkFolder(folderName);
  if (type == kOnDisk) {
    const String target = JoinPlainName(folder, name);
    const String stored = FolderText(tables.Folders(), pathIndex);
    // The copy replaces a file of the same name in the work folder, unlike the database branch
    // below, which looks for a free name.
    if (!stored.empty() && StoredFileExists(JoinPlainName(stored, name))) {
      CopyFileReplacing(JoinPlainName(stored, name), target);
    }
    return target;
  }
  String target = JoinPlainName(folder, name);
  const String extension = ExtractFileExt(name);
  const String base = name.substr(0, name.size() - extension.size());
  // With report.pdf already present the next names tried are report-001.pdf and report-002.pdf,
  // the number going between the base name and the extension.
  for (int32_t n = 1; FileExists(target); ++n) {
    target = JoinPlainName(folder, base + u"-" + FromAnsi(IntToZeroPadded(n, 3)) + extension);
  }
  const String content = db.LoadFileLinkData(ContentHolder(fileLinkId, dataLink));
  // Empty content writes no file, yet the path chosen for it is still returned.
  if (!content.empty()) WriteAnsi(UnzipContent(content), target);
  return target;
}

// The FileName of each database item becomes the path of its written file; items of other kinds,
// or with a name that is empty or all spaces, are left unchanged.
void TFileLinkHelper::SaveDatabaseFileLinksToWorkFolder(TGeFileLinkList& fileList,
                                                        const String& folderName) {
  for (const auto& item : fileList) {
    if (RemoveChar(item->FileName, u' ').empty() || item->FileLinkType != kInDatabase) continue;
    // With an empty folderName the first call makes a work folder and the later ones reuse it, so
    // all the files end up together.
    item->FileName = SaveFileLinkDataToTempFolder(item->FileLinkId, folderName);
  }
}

// True means a copy was written to the work folder and opened. Web and disk links return false
// even when they were opened.
bool TFileLinkHelper::OpenFileLinkAttachment(int32_t fileLinkId) {
  TvqDefaultDatabase& db = UsedDatabase();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  if (!FindById(links, fileLinkId)) return false;
  const String name = TextOf(links, u"Filename");
  switch (LinkTypeOf(links)) {
    case kOnWeb: {
      const String address = db.LoadFileLinkData(fileLinkId);
      // An address with any other beginning, such as a local path or another scheme, is logged and
      // not handed to the opener.
      if (IsWebAddress(address)) {
        OpenDocument(address, TOpenedDocumentKind::WebAddress);
      } else {
        GetLoggerManager().LogMessage(u"Not an http or https address, not opened: " + address);
      }
      return false;
    }
    case kOnDisk: {
      const String folder = FolderText(tables.Folders(), IntOf(links, u"PathIndex"));
      if (folder.empty()) return false;
      const String path = JoinPlainName(folder, name);
      if (StoredFileExists(path)) {
        OpenDocument(path, TOpenedDocumentKind::File);
      } else {
        ErrorDialog(FormatCatalogMessage(u"Finn ekki skrána %s", {name}, 3051936));
      }
      return false;
    }
    case kInDatabase: {
      JoinPlainName(String(), name);  // refuses a name that would leave the folder
      const String content =
          db.LoadFileLinkData(ContentHolder(fileLinkId, IntOf(links, u"FileDataLink")));
      if (content.empty()) return false;
      // An existing work folder is reused; one made here is flagged, so that CleanWorkFolder
      // removes it later.
      if (fWorkFolderName.empty()) {
        fWorkFolderName = MadeFolder(CreateRandomWorkFolder(String()));
        fWorkFolderMade = true;
      }
      // The time stamp keeps documents of the same name apart, and the link's name comes last so
      // that the file keeps its extension.
      const String path = JoinPlainName(fWorkFolderName, u"File_" + NowStampText() + name);
      if (!FileExists(path)) WriteAnsi(UnzipContent(content), path);
      OpenDocument(path, TOpenedDocumentKind::File);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace brennic
