// Whether a record has an attachment: by its file id, or by its file name (letters a to z in
// either case being the same) and, for a file on disk, its folder.
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/lookups/lookup_shapes.h"
#include "companydb/lookups/range_walks.h"
#include "db/table/table.h"
#include "foundation/stored_paths.h"

namespace brennic {

using namespace file_links;

namespace {

constexpr int32_t kAnyMiscId = 0;
constexpr int32_t kAnyFileId = -1;

String UpperAsciiLetters(String text) {
  for (char16_t& c : text) {
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  }
  return text;
}

// The first link of the owner whose name is fileName and that passes also; the range is
// cancelled.
bool FindLinkNamed(TvqTable& links, const String& fileName, int32_t tableId, int32_t tableRecordId,
                   int32_t miscId, const std::function<bool()>& also) {
  const String wanted = UpperAsciiLetters(fileName);
  return lookups::FindInRange(links, kOwnerIndex, {Int(tableId), Int(tableRecordId), Int(miscId)},
                              [&] {
                                return UpperAsciiLetters(TextOf(links, u"Filename")) == wanted &&
                                       (!also || also());
                              });
}

}  // namespace

bool TvqDefaultDatabase::GeFileLinkExists(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                          int32_t fileId) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  links.SetIndexNumber(kOwnerIndex);
  links.FindNearest({Int(tableId), Int(tableRecordId), Int(miscId), Int(fileId)}, true);
  if (links.Eof()) return false;
  return IntOf(links, u"TableId") == tableId && IntOf(links, u"TableRecordId") == tableRecordId &&
         (miscId == kAnyMiscId || IntOf(links, u"MiscId") == miscId) &&
         (fileId == kAnyFileId || IntOf(links, u"FileId") == fileId);
}

bool TvqDefaultDatabase::GeFileLinkExists(const String& fileName, const String& filePath,
                                          int32_t tableId, int32_t tableRecordId, int32_t miscId) {
  if (!StoredFolderExists(filePath)) return false;
  FileLinkTables tables(*this, this);
  TvqTable& folders = tables.Folders();
  if (!lookups::FindExact(folders, kPathIndex, {Variant::Str(filePath)})) return false;
  const int32_t folderId = IntOf(folders, u"RecordId");
  TvqTable& links = tables.Links();
  return FindLinkNamed(links, fileName, tableId, tableRecordId, miscId,
                       [&] { return IntOf(links, u"PathIndex") == folderId; });
}

bool TvqDefaultDatabase::GeFileLinkExists(const String& fileName, int32_t tableId,
                                          int32_t tableRecordId, int32_t miscId) {
  return FindLinkNamed(FileLinkTables(*this, this).Links(), fileName, tableId, tableRecordId,
                       miscId, nullptr);
}

}  // namespace brennic
