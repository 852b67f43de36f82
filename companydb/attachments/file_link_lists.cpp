// A record's links as a list of items: loaded with their folders, digests, texts and (when
// asked) content, new items saved all or nothing, and the content of one link read.
#include <memory>
#include <utility>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_helper_parts.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "foundation/file_helpers.h"
#include "foundation/locale_manager.h"
#include "foundation/stored_paths.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/string_functions.h"

namespace brennic {

using namespace file_links;
using namespace file_link_parts;

namespace {

// PERSISTENT: control number "GE-SAVEFILESTODATABASE".
constexpr int32_t kSaveFilesToDatabase = 26017;

// Messages display addresses are given out in the program's language; the stored text keeps none.
String WithDisplayLanguage(const String& address) {
  // The lower-cased copy serves the two searches; the address itself is given back in its own
  // letter case.
  const String lower = LowerCase(address);
  if (lower.find(u"api/v1/messages/display") == String::npos) return address;
  if (lower.find(u"?lang=") != String::npos) return address;
  // An address ending in api/v1/messages/display gets ?lang=is when the installation language is
  // IS or is, and ?lang=en for any other language. One that already carries ?lang= was returned
  // above, so a second pass adds nothing.
  return address + u"?lang=" + (LowerCase(InstallationLanguageCode) == u"is" ? u"is" : u"en");
}

}  // namespace

// Whatever the list held is dropped first, so the caller gets just the links of this owner, and an
// empty list when there are none.
void TFileLinkHelper::LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                   TGeFileLinkList& fileList, bool loadFileData) {
  fileList.clear();
  TvqDefaultDatabase& db = UsedDatabase();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  // The range values below are matched in order against the fields of the current index, so the
  // owner index must be set before the range.
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  // Declared after tables and therefore destroyed before it, so the range is cancelled while the
  // table can still be reached, also when a load below throws.
  const RangeCancelled cancelled(links);
  // A record id of -1 takes in the links of every record in the table; miscId then plays no part.
  if (tableRecordId == -1) {
    links.SetRange({Int(tableId)});
  } else {
    links.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  }
  for (links.First(); !links.Eof(); links.Next()) {
    auto item = std::make_unique<TGeFileLinkItem>();
    item->FileLinkId = IntOf(links, u"RecordId");
    item->TableId = IntOf(links, u"TableId");
    item->TableRecordId = IntOf(links, u"TableRecordId");
    item->MiscId = IntOf(links, u"MiscId");
    item->FileId = IntOf(links, u"FileId");
    item->FileStatus = static_cast<TComboBox_GeFileLinkStatus>(IntOf(links, u"Status"));
    const String name = TextOf(links, u"Filename");
    item->PathIndex = IntOf(links, u"PathIndex");
    const String folder = FolderText(tables.Folders(), item->PathIndex);
    // A link without a folder keeps its bare name, with no delimiter put in front of it.
    item->FileName = folder.empty() ? name : AddStoredFolderDelimiter(folder) + name;
    item->FileNameShort = name;
    item->FilePath = folder;
    item->FileDestinationType =
        static_cast<TComboBox_GeFileLinkDestinationType>(IntOf(links, u"FileDestinationType"));
    item->FileLinkType = static_cast<TComboBox_GeFileLinkType>(IntOf(links, u"FileLinkType"));
    item->Origin = static_cast<TComboBox_GeFileLinkOrigin>(IntOf(links, u"Origin"));
    item->MD5Hash = db.GetMD5Hash(TComboBox_vqMD5Type::_cbvqMD5FileLink, item->FileLinkId);
    item->FileDataLink = IntOf(links, u"FileDataLink");
    item->FileCustomTextData = db.LoadGeMemo(kFileLinkTableId, item->FileLinkId, kCustomTextMemo);
    item->FileCustomRawData = db.LoadGeMemo(kFileLinkTableId, item->FileLinkId, kRawTextMemo);
    // Content in the database is loaded on request and stays as stored; the unzipping is done in
    // GetFileLinkData.
    if (loadFileData && item->FileLinkType == kInDatabase) {
      item->FileData = db.LoadFileLinkData(ContentHolder(item->FileLinkId, item->FileDataLink));
    } else if (item->FileLinkType == kOnWeb) {
      // A web link's address is its content, so it is loaded even when loadFileData is false, its
      // pieces joined in index order.
      TvqTable& content = tables.Content();
      if (content.IndexNumber() != kHeadIndex) content.SetIndexNumber(kHeadIndex);
      content.SetRange({Int(item->FileLinkId)});
      for (content.First(); !content.Eof(); content.Next()) {
        item->FileData += WithDisplayLanguage(content.MemoField()->GetAsString());
      }
    }
    fileList.push_back(std::move(item));
  }
}

// Saves the items whose FileLinkId is 0 and skips the rest. Saved items are changed in place: they
// get their new id and may get another type and name.
void TFileLinkHelper::SaveFileLink(TGeFileLinkList& fileList) {
  TvqDefaultDatabase& db = UsedDatabase();
  const bool toDatabase = db.GetGeCtrlNumber(kSaveFilesToDatabase) != 0;
  // The items as they were, so that a rolled-back list keeps no ids of rows that are gone.
  std::vector<std::pair<TGeFileLinkItem*, TGeFileLinkItem>> before;
  try {
    InOneTransaction(db, [&] {
      for (const auto& item : fileList) {
        if (item->FileLinkId != 0) continue;
        // Copied before the first change to the item. The raw pointer stays good because the list
        // owns its items through unique_ptr and is not resized here.
        before.emplace_back(item.get(), *item);
        // A web item names no file, its address is its content; a folder is not read.
        AnsiStr bytes;
        if (item->FileLinkType != kOnWeb && item->FileLinkType != kDirectory) {
          const TBytes read = LoadFileBytes(item->FileName);
          bytes.assign(read.begin(), read.end());
        }
        const String url = item->FileLinkType == kOnWeb ? item->FileData : String();
        // With the control number set, a file on disk goes into the database instead. The new type
        // is used both for the saved row and for choosing the name below.
        if (item->FileLinkType == kOnDisk && toDatabase) item->FileLinkType = kInDatabase;
        item->FileLinkId = SaveFileLinkAttachment(
            bytes, item->FileName, String(), item->TableId, item->TableRecordId, item->MiscId, 0,
            item->FileLinkType, url, String(), String(),
            TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
            TComboBox_GeFileLinkStatus::_cbGeFsNone, item->Origin, false, false);
        if (item->FileLinkType == kOnDisk) {
          FileLinkTables tables(db, &db);
          TvqTable& links = tables.Links();
          // The saved row may hold another name than the item asked for; the item then takes over
          // the row's name and folder.
          if (FindById(links, item->FileLinkId) &&
              TextOf(links, u"Filename") != item->FileNameShort) {
            item->FileNameShort = TextOf(links, u"Filename");
            const String folder = FolderText(tables.Folders(), IntOf(links, u"PathIndex"));
            if (!folder.empty())
              item->FileName = AddStoredFolderDelimiter(folder) + item->FileNameShort;
          }
        } else if (item->FileLinkType == kInDatabase) {
          // Content in the database has no folder to show, so the full name becomes the short one.
          item->FileName = item->FileNameShort;
        }
      }
    });
  } catch (...) {
    // By now the transaction has been left through the exception. Items not yet reached have no
    // copy here and were not changed; the failure itself goes on to the caller.
    for (auto& [item, was] : before) *item = was;
    throw;
  }
}

// An unknown link and a link without content both give an empty text; failures while reading are
// raised as message 3052446.
String TFileLinkHelper::GetFileLinkData(const TGeFileLinkItem& fileLinkItem) {
  try {
    TvqDefaultDatabase& db = UsedDatabase();
    TvqTable& links = FileLinkTables(db, &db).Links();
    if (!FindById(links, fileLinkItem.FileLinkId)) return String();
    // The kind is taken from this link's own row, even when its FileDataLink leads to content held
    // under another link.
    const bool zipped = LinkTypeOf(links) == kInDatabase;
    const int32_t holder = ContentHolder(fileLinkItem.FileLinkId, IntOf(links, u"FileDataLink"));
    const String data = db.LoadFileLinkData(holder);
    // Content of other kinds, such as a web address, is plain text and returned as it is; empty
    // content is not handed to the unzipping.
    if (!zipped || data.empty()) return data;
    return FromAnsi(UnzipContent(data));
  } catch (const Exception& error) {
    // Raise does not return, which is why neither handler gives a value. The two exception
    // families need separate handlers because their texts are read in different ways.
    Raise(u"Ekki tókst að lesa skrá.%s%s", {String(u"\n"), error.Message()}, 3052446);
  } catch (const std::exception& error) {
    Raise(u"Ekki tókst að lesa skrá.%s%s", {String(u"\n"), FromUtf8(error.what())}, 3052446);
  }
}

void TFileLinkHelper::DeleteFileLink(const TGeFileLinkItem& fileLinkItem) {
  UsedDatabase().DeleteFileLink(fileLinkItem);
}

}  // namespace brennic
