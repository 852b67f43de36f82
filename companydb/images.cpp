// The pictures of records. In file mode an image link names a file in the picture folder (links
// whose file is missing are left out); in database mode the pictures are blobs of the blob store,
// written out to a new work folder for each look-up (the folders are not removed here).
#include "companydb/attachments/blob_manager.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/image_files.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/transaction_scope.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/folder_helpers.h"
#include "foundation/list_error.h"
#include "foundation/memory_stream.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"
#include "platform/filesystem.h"
#include "platform/format.h"

namespace brennic {

using namespace file_links;
using namespace image_files;

namespace {

constexpr int32_t kTypeIndex = 1;    // ImageType, TableId, TableRecordId, SequenceNumber
constexpr int32_t kRecordIndex = 2;  // TableId, TableRecordId, ...
constexpr int32_t kMsgSaveImage = 3047889;
constexpr int32_t kMsgImageLinkedAlready = 3049055;

// The table keeps its index between calls, so it is switched only when another one was in use.
// Callers that walk rows set their own range before First.
TvqTable& ImageLinksOn(TvqDefaultDatabase& database, int32_t index) {
  TvqTable& links = tables::GeImageLinkTable(database);
  if (links.IndexNumber() != index) links.SetIndexNumber(index);
  return links;
}

// The full name of the link row's picture when the file exists, else empty. A link without a
// name names no file; a name that would leave the folder raises.
String ExistingPicture(TvqTable& links, const String& folder) {
  const String name = TextOf(links, u"ImageName");
  if (name.empty()) return String();
  // The name is tested before the join. A refused name raises and so ends a whole listing, while a
  // missing file only gives an empty string.
  const String fileName = folder + PlainPictureName(name);
  return StoredFileExists(fileName) ? fileName : String();
}

// Runs write; any error becomes an Exception whose text is made by wrap from the error's own.
template <class Write, class Wrap>
void Wrapped(Write write, Wrap wrap) {
  // Handlers are tried in order, so the narrow ones stand first: ENotBuiltYet reaches the caller
  // with its own type and text, Exception gives its message directly, and other standard
  // exceptions have their narrow text converted. Apart from ENotBuiltYet, callers can tell these
  // failures apart only by the text, as the original type is gone.
  try {
    write();
  } catch (const ENotBuiltYet&) {
    throw;
  } catch (const Exception& error) {
    throw Exception(wrap(error.Message()));
  } catch (const std::exception& error) {
    throw Exception(wrap(FromUtf8(error.what())));
  }
}

// The picture under the file-name part of its name, typed by its extension.
void SavePictureBlob(TvqDefaultDatabase& database, int32_t tableId, int32_t tableRecordId,
                     const String& pictureName, const TMemoryStream& picture) {
  // Works on a copy, so the caller's stream, which is const here, stays as it was.
  TMemoryStream stream = picture;
  String extension = ExtractFileExt(pictureName);
  // Drops the dot: "holiday.jpg" gives ".jpg" and then "jpg", the form that ImageTypeOfExtension
  // compares. A name without an extension keeps an empty type.
  if (!extension.empty()) extension.erase(0, 1);
  TBlobManager(false, &database)
      .SaveBlob(stream, ExtractLastPathPart(pictureName), tableRecordId, extension, tableId,
                pictureName, TComboBox_GeMemoType::_cbMemoTypeImage);
}

}  // namespace

std::unique_ptr<TGeImLinkList> TvqDefaultDatabase::GetAllLinkedImages(int32_t tableId,
                                                                      int32_t tableRecordId) {
  auto list = std::make_unique<TGeImLinkList>();
  if (ImagesInDatabase(*this)) {
    const std::unique_ptr<TBlobList> blobs = CompanyBlobList(*this, tableRecordId, tableId);
    if (blobs != nullptr && !blobs->empty()) {
      // Made only once there is a blob to write, so a record without pictures leaves no empty work
      // folder behind.
      const String folder = CreateRandomWorkFolder(String());
      for (const auto& blob : *blobs) {
        auto item = std::make_unique<TGeImLinkItem>();
        item->TableId = tableId;
        item->TableRecordId = tableRecordId;
        // In database mode the sequence number is the blob's HeadID. DeleteImage passes its
        // seqNumber to RemoveBlob in that mode, so the value from this list can be handed back to
        // it.
        item->SeqNum = blob->HeadID;
        // The name under which the file was written, which can be shorter than the blob's stored
        // name.
        item->Filename = WriteBlobIntoFolder(*blob, folder);
        item->Path = folder;
        item->imgType = ImageTypeOfExtension(blob->FileType);
        list->push_back(std::move(item));
      }
    }
  } else {
    TvqTable& links = ImageLinksOn(*this, kRecordIndex);
    // Only the first two fields of the index are given, so the range holds the record's links of
    // every image type.
    links.SetRange({Int(tableId), Int(tableRecordId)});
    const String folder = PictureFolder(*this, tableId, tableRecordId);
    for (links.First(); !links.Eof(); links.Next()) {
      if (ExistingPicture(links, folder).empty()) continue;
      auto item = std::make_unique<TGeImLinkItem>();
      item->TableId = IntOf(links, u"TableId");
      item->TableRecordId = IntOf(links, u"TableRecordId");
      item->SeqNum = IntOf(links, u"SequenceNumber");
      item->Filename = TextOf(links, u"ImageName");
      item->Path = TextOf(links, u"ImagePath");
      item->imgType = IntOf(links, u"ImageType");
      list->push_back(std::move(item));
    }
  }
  // The caller gets null, not an empty list, and must test for it. In file mode this also happens
  // when links exist but none of their files do.
  if (list->empty()) return nullptr;
  return list;
}

String TvqDefaultDatabase::GetPicturePath(int32_t tableId, int32_t tableRecordId, int32_t index) {
  if (ImagesInDatabase(*this)) {
    const std::unique_ptr<TBlobList> blobs = CompanyBlobList(*this, tableRecordId, tableId);
    if (blobs == nullptr || blobs->empty()) return String();
    // Stands before the folder is made, so a refused index leaves no folder, and it guards the
    // subscript below. A record without blobs has already returned empty, whatever the index.
    CheckListIndex(index, static_cast<int>(blobs->size()));
    const String folder = CreateRandomWorkFolder(String());
    return folder + WriteBlobIntoFolder(*(*blobs)[static_cast<size_t>(index)], folder);
  }
  TvqTable& links = ImageLinksOn(*this, kRecordIndex);
  links.SetRange({Int(tableId), Int(tableRecordId)});
  links.First();
  // The index counts from 0 and includes links whose file is missing. With two links, index 1
  // stops on the second; index 2 steps past it to Eof and gives an empty string.
  for (int32_t step = 0; step < index && !links.Eof(); ++step) links.Next();
  if (links.Eof()) return String();
  return ExistingPicture(links, PictureFolder(*this, tableId, tableRecordId));
}

// Keeps one picture link of type 0 for the record: the first such row is overwritten, and a row is
// added only when there is none. Use AddPictureToRecord to add a further picture beside the
// existing ones.
void TvqDefaultDatabase::SavePictureToTable(int32_t tableId, int32_t tableRecordId,
                                            const String& path, const String& pictureName) {
  Wrapped(
      [&] {
        TvqTable& links = ImageLinksOn(*this, kTypeIndex);
        links.SetRange({Int(0), Int(tableId), Int(tableRecordId)});
        links.First();
        WriteRow(links, [&] {
          // Eof straight after First means the range is empty. The table and record ids are set
          // only on a new row, since a row found through the range already has them.
          if (links.Eof()) {
            links.Append();
            Field(links, u"TableId").SetAsInteger(tableId);
            Field(links, u"TableRecordId").SetAsInteger(tableRecordId);
          } else {
            links.Edit();
          }
          Field(links, u"ImageName").SetAsString(pictureName);
          Field(links, u"ImagePath").SetAsString(path);
          links.Post();
        });
      },
      [&](const String& message) {
        return FormatCatalogMessage(u"Villa við að vista niður mynd %s: %s",
                                    {message, pictureName}, kMsgSaveImage);
      });
}

void TvqDefaultDatabase::AddPictureToRecord(int32_t tableId, int32_t tableRecordId,
                                            const String& path, const String& pictureName,
                                            const TMemoryStream* theStream) {
  Wrapped(
      [&] {
        // The link and its picture are one write: a picture that cannot be stored leaves no
        // link behind.
        RunInTransaction(*this, [&] {
          TvqTable& links = ImageLinksOn(*this, kRecordIndex);
          links.SetRange({Int(tableId), Int(tableRecordId)});
          for (links.First(); !links.Eof(); links.Next()) {
            // Name and path must both be equal, so the same file name under another path is
            // accepted as a new link.
            if (TextOf(links, u"ImageName") == pictureName && TextOf(links, u"ImagePath") == path) {
              // Raised before anything is written. Wrapped catches it too, so the caller sees this
              // text inside the general save error.
              throw Exception(FormatCatalogMessage(u"Þessi mynd er núþegar tengd þessari færslu",
                                                   {}, kMsgImageLinkedAlready));
            }
          }
          WriteRow(links, [&] {
            links.Append();
            Field(links, u"TableId").SetAsInteger(tableId);
            Field(links, u"TableRecordId").SetAsInteger(tableRecordId);
            Field(links, u"ImageName").SetAsString(pictureName);
            Field(links, u"ImagePath").SetAsString(path);
            links.Post();
          });
          // The stream decides whether a blob is stored, not the company's storage mode: with null
          // only the link is written. This must stay inside the transaction, so that a failure
          // here also takes back the link posted above.
          if (theStream != nullptr) SavePictureBlob(*this, tableId, tableRecordId, pictureName, *theStream);
        });
      },
      [&](const String& message) {
        return FormatCatalogMessage(u"Villa við að vista niður mynd: %s %s",
                                    {message, pictureName}, kMsgSaveImage);
      });
}

void TvqDefaultDatabase::DeleteImage(int32_t theTableId, int32_t theRecordId,
                                     bool deleteAllImages, int32_t theType, int32_t seqNumber) {
  Wrapped(
      [&] {
        if (ImagesInDatabase(*this)) {
          // Here seqNumber is the blob's HeadID, as GetAllLinkedImages gives it in SeqNum.
          TBlobManager(false, this).RemoveBlob(seqNumber);
          return;
        }
        TvqTable& links = ImageLinksOn(*this, kTypeIndex);
        if (deleteAllImages) {
          links.SetRange({Int(0), Int(theTableId), Int(theRecordId)});
          // The loop has no Next because deleting a row brings the following one under the cursor;
          // a Next as well would skip every second link.
          links.First();
          while (!links.Eof()) links.Delete();
        } else if (seqNumber != 0 || theType != 0) {
          // All four index fields are given, so at most the exact link is deleted. When there is
          // no such link, nothing happens and nothing is raised.
          if (links.Findkey({Int(theType), Int(theTableId), Int(theRecordId), Int(seqNumber)})) {
            links.Delete();
          }
        } else {
          // With neither type nor number given, the range runs over the type 0 links from sequence
          // number 0 to 2147483647, the largest int32_t. The index ends in SequenceNumber, so the
          // first row is the lowest: of links 3 and 7, link 3 goes.
          links.SetRange({Int(0), Int(theTableId), Int(theRecordId), Int(0)},
                         {Int(0), Int(theTableId), Int(theRecordId), Int(2147483647)});
          links.First();
          if (!links.Eof()) links.Delete();
        }
      },
      [](const String& message) { return Format(u"%s: Villa við að eyða mynd", {message}); });
}

}  // namespace brennic
