// The picture subfolders of items: an item's ImageSubFolder added to a browse folder, and the
// check of a chosen picture against the browse folder and of a subfolder name. A subfolder is
// one plain name: it must never lead out of the browse folder.
#include "companydb/default_database.h"
#include "companydb/generated/in_tables.h"
#include "companydb/image_files.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"
#include "foundation/text_helpers.h"

namespace brennic {
namespace {

// PERSISTENT: the longest subfolder name.
constexpr size_t kLongestSubFolder = 10;
constexpr int32_t kMsgNotSameFolder = 3021279;
constexpr int32_t kMsgSubFolderTooLong = 3021280;

}  // namespace

void TvqDefaultDatabase::AddINItemImageSubFolderToImagePath(const String& theKey,
                                                            String& theFullImagePath,
                                                            String& theSubFolder) {
  theSubFolder.clear();
  if (RemoveChar(theFullImagePath, u' ').empty() || !ItemExists(theKey, false)) return;
  const String subFolder =
      tables::InItemsTable(*this).vqFieldByName(u"ImageSubFolder")->GetAsString();
  if (RemoveChar(subFolder, u' ').empty()) return;
  const String folder =
      AddStoredFolderDelimiter(theFullImagePath) + image_files::PlainSubFolder(subFolder);
  if (!StoredFolderExists(folder)) return;
  theSubFolder = subFolder;
  theFullImagePath = folder;
}

String TvqDefaultDatabase::InItemBasicBrowseImagePathOk(
    const String& theSelectedFileNameWithPath, const String& theOriginalINDefaultBrowseImagePath,
    const String& theSubFolder) {
  const String chosen = AddStoredFolderDelimiter(RemoveLastPathPart(theSelectedFileNameWithPath));
  const String browse = AddStoredFolderDelimiter(theOriginalINDefaultBrowseImagePath);
  if (CompareTextIcelandic(std::u16string_view(chosen).substr(0, browse.size()), browse) != 0) {
    return FormatCatalogMessage(u"Slóðirnar %s og %s verða að vera þær sömu.", {chosen, browse},
                                kMsgNotSameFolder);
  }
  if (RemoveChar(theSubFolder, u' ').empty()) return String();
  if (theSubFolder.size() > kLongestSubFolder) {
    return FormatCatalogMessage(u"Mappan %s má ekki vera lengri en %s stafir.",
                                {theSubFolder, String(u"10")}, kMsgSubFolderTooLong);
  }
  if (image_files::SubFolderLeavesFolder(theSubFolder)) {
    return image_files::IllegalSubFolderMessage(theSubFolder);
  }
  return String();
}

}  // namespace brennic
