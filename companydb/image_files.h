// What the picture services share: the storage mode of the company, the picture folder of a
// record, the image type of an extension, and blobs written out as files.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/text.h"

namespace brennic {

class TvqDefaultDatabase;
class TBlobList;
struct TBlobItem;

namespace image_files {

// Control number 25975 "GE-SAVEIMAGESTODATABASE" is 1: pictures are blobs of the blob store.
bool ImagesInDatabase(TvqDefaultDatabase& database);
// The folder of a record's picture files, with a closing delimiter: for an item control string
// 24664 (27 when blank) and the item's ImageSubFolder when it has one, else control string 27.
String PictureFolder(TvqDefaultDatabase& database, int32_t tableId, int32_t tableRecordId);
// "TIF" 5, "PNG" 4, "BMP" 3, "GIF" 2, "JPG" or "JPEG" 1 (letter case ignored), else 0.
int32_t ImageTypeOfExtension(const String& extension);
// The blobs of the record (kind: its table id) in the company's blob store.
std::unique_ptr<TBlobList> CompanyBlobList(TvqDefaultDatabase& database, int32_t tableRecordId,
                                           int32_t kind);
// Writes the blob's content into folder (which ends with a delimiter) under the last part of its
// Name, and answers that name. A last part that is not a plain name (IsPlainPathPart: empty, ".",
// "..", NUL) throws Exception and writes nothing, so a name from the data never leaves the folder.
String WriteBlobIntoFolder(const TBlobItem& blob, const String& folder);

// Picture names and subfolders come from data and are joined to a folder. A picture name must be
// one plain file name, else Exception; a subfolder one plain folder name, else Exception with
// "Mappan %s inniheldur ólögleg tákn" (3021281), the text that refuses one chosen by hand.
const String& PlainPictureName(const String& name);
bool SubFolderLeavesFolder(const String& subFolder);
String IllegalSubFolderMessage(const String& subFolder);
const String& PlainSubFolder(const String& subFolder);

}  // namespace image_files
}  // namespace brennic
