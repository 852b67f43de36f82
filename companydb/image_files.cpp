/*
 * Turns company settings and stored picture data into the folder and file names that the picture
 * code opens. Names from the data are tested with IsPlainPathPart before they are joined to a
 * folder, and PlainPictureName and PlainSubFolder return their argument, so they can stand inside
 * the joining expression. PictureFolder finds an item by moving the database's items table, so a
 * caller cannot count on that table's row or index afterwards.
 */
#include "companydb/image_files.h"

#include "companydb/attachments/blob_manager.h"
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_ids.h"
#include "foundation/file_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"
#include "foundation/text_helpers.h"
#include "foundation/value_lists.h"
#include "platform/format.h"

namespace brennic::image_files {
namespace {

// PERSISTENT: control number "GE-SAVEIMAGESTODATABASE" and the control strings
// "GE-DEFAULTPICTUREPATH" and "INDEFAULTBROWSEIMAGEPATH".
constexpr int32_t kImagesInDatabase = 25975;
constexpr int32_t kPictureFolder = 27;
constexpr int32_t kItemBrowseFolder = 24664;

constexpr int32_t kMsgSubFolderIllegal = 3021281;

String FolderWithDelimiter(const String& folder) {
  return AddStoredFolderDelimiter(folder.substr(0, kShortStringMax)).substr(0, kShortStringMax);
}

[[noreturn]] void RefusePictureName(const String& name) {
  throw Exception(Format(u"The picture name \"%s\" is not a file name", {name}));
}

}  // namespace

bool ImagesInDatabase(TvqDefaultDatabase& database) {
  return database.GetGeCtrlNumber(kImagesInDatabase) == 1;
}

String PictureFolder(TvqDefaultDatabase& database, int32_t tableId, int32_t tableRecordId) {
  if (tableId != IDTABLEINITEMS) return FolderWithDelimiter(database.GetGeCtrlString(kPictureFolder));
  String folder = database.GetGeCtrlString(kItemBrowseFolder);
  // A value of spaces alone counts as blank, here and in the subfolder test below.
  if (RemoveChar(folder, u' ').empty()) folder = database.GetGeCtrlString(kPictureFolder);
  folder = FolderWithDelimiter(folder);
  // The look-up leaves the items table on the row that is read next. With false an unknown id
  // raises nothing, and the item gets the folder without a subfolder.
  if (database.ItemExists(tableRecordId, false)) {
    const String subFolder =
        tables::InItemsTable(database).vqFieldByName(u"ImageSubFolder")->GetAsString();
    if (!RemoveChar(subFolder, u' ').empty()) {
      folder = FolderWithDelimiter(folder + PlainSubFolder(subFolder));
    }
  }
  return folder;
}

// The entries have no dot, so the caller passes "png", which fails on TIF and matches the second
// entry: 4.
int32_t ImageTypeOfExtension(const String& extension) {
  static constexpr struct {
    std::u16string_view extension;
    int32_t type;
  } kTypes[] = {{u"TIF", 5}, {u"PNG", 4}, {u"BMP", 3}, {u"GIF", 2}, {u"JPG", 1}, {u"JPEG", 1}};
  for (const auto& entry : kTypes) {
    if (CompareTextIcelandic(extension, entry.extension) == 0) return entry.type;
  }
  return 0;
}

std::unique_ptr<TBlobList> CompanyBlobList(TvqDefaultDatabase& database, int32_t tableRecordId,
                                           int32_t kind) {
  return TBlobManager(false, &database).GetBlobList(tableRecordId, kind);
}

String WriteBlobIntoFolder(const TBlobItem& blob, const String& folder) {
  const String name = ExtractLastPathPart(blob.Name);
  // The test follows the cut to the last part, so folders in front of a stored name do not refuse
  // it; the error shows the whole stored name.
  if (!IsPlainPathPart(name, kShortStringMax)) RefusePictureName(blob.Name);
  WriteBytesToFile(blob.Blob.Bytes(), folder + name);
  return name;
}

// Returns the argument itself, not a copy: the result must not outlive the string passed in.
const String& PlainPictureName(const String& name) {
  if (!IsPlainPathPart(name, kShortStringMax)) RefusePictureName(name);
  return name;
}

bool SubFolderLeavesFolder(const String& subFolder) {
  return !IsPlainPathPart(subFolder, kShortStringMax);
}

String IllegalSubFolderMessage(const String& subFolder) {
  return FormatCatalogMessage(u"Mappan %s inniheldur ólögleg tákn", {subFolder},
                              kMsgSubFolderIllegal);
}

const String& PlainSubFolder(const String& subFolder) {
  if (SubFolderLeavesFolder(subFolder)) throw Exception(IllegalSubFolderMessage(subFolder));
  return subFolder;
}

}  // namespace brennic::image_files
