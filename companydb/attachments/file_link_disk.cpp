// Links to a file on disk or to a folder: the folder a table's attachments are copied to, where
// a new link's file is kept, and whether a file or content rows are still used by another link.
// Folder texts are stored as written; only a look at the disk maps them.
#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_helper_parts.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"
#include "platform/filesystem.h"
#include "platform/string_functions.h"

namespace brennic {

using namespace file_links;
using namespace file_link_parts;

namespace {

// PERSISTENT: control strings "AP-INVOICECONNECTDIRECTORY" and "GE-DEFAULTATTACHMENTPATH",
// control number "GE-COPY-ATTACHMENTS".
constexpr int32_t kApInvoiceConnectFolder = 43;
constexpr int32_t kDefaultAttachmentFolder = 93;
constexpr int32_t kCopyAttachments = 17713;

}  // namespace

String TFileLinkHelper::AttachmentFolder(int32_t tableID) const {
  TvqDefaultDatabase& db = UsedDatabase();
  String folder;
  if (tableID == IDTABLEAPINVOICEHEAD || tableID == IDTABLEAPPOSTEDINVOICEHEAD) {
    folder = Trim(db.GetGeCtrlString(kApInvoiceConnectFolder));
  }
  if (db.GetGeCtrlNumber(kCopyAttachments) == 1) {
    const String defaultFolder = Trim(db.GetGeCtrlString(kDefaultAttachmentFolder));
    folder = StoredFolderExists(defaultFolder) ? defaultFolder : String();
  }
  if (folder.empty()) {
    folder = db.DataCompanyPath(db.Company(), false) + PathDelim + u"AttachmentUploads";
  }
  if (!ForceStoredFolder(folder)) Raise(u"Tókst ekki að stofna möppu %s", {folder}, 3038956);
  return AddStoredFolderDelimiter(folder);
}

TFileLinkHelper::DiskPlace TFileLinkHelper::PlaceOnDisk(const String& fileName, const String& name,
                                                        int32_t tableID) {
  DiskPlace place;
  const String given = RemoveLastPathPart(fileName);
  place.folder = given;
  place.name = name;
  if (given.empty() || UsedDatabase().GetGeCtrlNumber(kCopyAttachments) == 1) {
    place.folder = AttachmentFolder(tableID);
  }
  if (CompareTextIcelandic(place.folder, given) != 0) {
    place.copy = true;
    JoinPlainName(place.folder, name);  // refuses a name that would leave the folder
    place.name = MakeUniqueFileName(name, place.folder);
  }
  if (IsPlainPathPart(place.name)) {
    const String path = JoinPlainName(place.folder, place.name);
    if (StoredFileExists(path)) place.fileSize = static_cast<int32_t>(FileSizeOf(path));
  }
  return place;
}

bool TFileLinkHelper::FileNamedByAnotherLink(int32_t fileLinkId, const String& path) {
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& folders = FileLinkTables(db, &db).Folders();
  TvqTable& links = LookupLinks();
  links.CancelRange();
  if (links.IndexNumber() != kIdIndex) links.SetIndexNumber(kIdIndex);
  const String target = ResolvePath(path);
  for (links.First(); !links.Eof(); links.Next()) {
    if (IntOf(links, u"RecordId") == fileLinkId || LinkTypeOf(links) != kOnDisk) continue;
    const String name = TextOf(links, u"Filename");
    const String folder = FolderText(folders, IntOf(links, u"PathIndex"));
    if (folder.empty() || !IsPlainPathPart(name)) continue;
    if (SameFileName(ResolvePath(JoinPlainName(folder, name)), target)) return true;
  }
  return false;
}

bool TFileLinkHelper::ContentReachedByAnotherLink(int32_t fileLinkId) {
  return ContentReachedByOthers(DataLinksOf(LookupLinks()), fileLinkId, {fileLinkId});
}

}  // namespace brennic
