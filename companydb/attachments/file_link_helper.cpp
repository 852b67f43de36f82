#include "companydb/attachments/file_link_helper.h"

#include <algorithm>
#include <memory>

#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/amounts.h"
#include "foundation/cannot_run_errors.h"
#include "foundation/file_helpers.h"
#include "foundation/locale_manager.h"
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "foundation/token_texts.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/base_line_table.h"

namespace brennic {

using namespace file_links;

namespace {

// PERSISTENT: the longest content piece the helper writes, in characters.
constexpr size_t kHelperPieceSize = 64512;

constexpr auto kInDatabase = TComboBox_GeFileLinkType::_cbFlDataInDatabase;
constexpr auto kOnWeb = TComboBox_GeFileLinkType::_cbFlDataOnWeb;
constexpr auto kOnDisk = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
// PERSISTENT: control number "GE-SAVEFILESTODATABASE".
constexpr int32_t kSaveFilesToDatabase = 26017;
// A copy points to its source, so a chain of copies is followed this far past the first step.
constexpr int kFurtherDataLinkSteps = 6;
// The link fields a copy takes from its source, in record order; the stamps and RecordId are
// the new row's own.
constexpr const char16_t* kCopiedLinkFields[] = {
    u"FixedFiller", u"TableId", u"TableRecordId", u"MiscId", u"FileId", u"PathIndex",
    u"Filename", u"Description", u"FileLinkType", u"DoAttachFile", u"ExtraInfo", u"ShowOnWeb",
    u"FileSize", u"Origin", u"Status", u"FileDestinationType", u"FileDataLink"};

[[noreturn]] void Raise(const String& text, std::initializer_list<FormatArg> args,
                        int32_t messageId) {
  throw Exception(FormatCatalogMessage(text, args, messageId));
}

bool TableIdIsListed(int32_t tableId) {
  const auto rows = TableRegistry();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const TableRegistryRow& row) { return row.id == tableId; });
}

String NameAfterLastBackslash(const String& fileName) {
  const size_t cut = fileName.find_last_of(u'\\');
  return cut == String::npos ? fileName : fileName.substr(cut + 1);
}

// Messages display addresses are given out in the program's language; the stored text keeps none.
String WithDisplayLanguage(const String& address) {
  const String lower = LowerCase(address);
  if (lower.find(u"api/v1/messages/display") == String::npos) return address;
  if (lower.find(u"?lang=") != String::npos) return address;
  return address + u"?lang=" + (LowerCase(InstallationLanguageCode) == u"is" ? u"is" : u"en");
}

String WithTrailingBackslash(const String& folder) {
  return !folder.empty() && folder.back() == u'\\' ? folder : folder + u'\\';
}

// Cancels the table's range on every way out.
class RangeCancelled {
 public:
  explicit RangeCancelled(TvqTable& table) : fTable(table) {}
  ~RangeCancelled() { fTable.CancelRange(); }

 private:
  TvqTable& fTable;
};

std::unique_ptr<TvqTable> OpenOwnerTable(const TableClassInfo& info, TvqDefaultDatabase& db) {
  std::unique_ptr<TvqTable> table(info.create());
  table->SetDatabase(&db);
  table->Open();
  table->SetIndexNumber(0);
  return table;
}

}  // namespace

TFileLinkHelper::TFileLinkHelper(TvqDefaultDatabase* aDatabase) : fDatabase(aDatabase) {}

TFileLinkHelper::~TFileLinkHelper() = default;

TvqDefaultDatabase& TFileLinkHelper::Database() const {
  return fDatabase != nullptr ? *fDatabase : ThreadDatabase();
}

void TFileLinkHelper::CheckOwnerRecord(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                                       TDateTime tableRecordCreated) const {
  const TableClassInfo* info = TableClassForTableId(tableID);
  if (info == nullptr || info->create == nullptr) return;
  const std::unique_ptr<TvqTable> owner = OpenOwnerTable(*info, Database());
  const bool byLine =
      dynamic_cast<BaseLineTable*>(owner.get()) != nullptr || tableID == IDTABLEGLBANKTRANSACTIONS;
  if (byLine) {
    if (!owner->Findkey({Int(tableRecordID), Int(miscId)})) {
      Raise(u"Færsla með auðkennið %s, %s er ekki til í töflu með auðkennið %s",
            {IntToStr(tableRecordID), IntToStr(miscId), IntToStr(tableID)}, 3052275);
    }
  } else if (!owner->Findkey({Int(tableRecordID)})) {
    Raise(u"Færsla með auðkennið %s er ekki til í töflu með auðkennið %s",
          {IntToStr(tableRecordID), IntToStr(tableID)}, 3049013);
  }
  if (tableRecordCreated == 0 || owner->RecordCreated() == nullptr) return;
  if (IsNonZeroAmount(owner->RecordCreated()->GetAsDateTime() - tableRecordCreated)) {
    Raise(
        u"Færsla með auðkennið %s í töflu %s hefur tímastimpilinn %s.  Hann passar ekki við "
        u"innsenda tímastimpilinn %s",
        {IntToStr(tableRecordID), IntToStr(tableID), owner->RecordCreated()->GetAsString(),
         DateTimeToStr(tableRecordCreated)},
        3049014);
  }
}

int32_t TFileLinkHelper::SaveFileLinkAttachment(
    const AnsiStr& fileData, const String& fileName, const String& description, int32_t tableID,
    int32_t tableRecordID, int32_t miscId, TDateTime tableRecordCreated,
    TComboBox_GeFileLinkType fileLinkType, const String& url, const String& fileCustomTextData,
    const String& fileRawTextData, TComboBox_GeFileLinkDestinationType fileLinkDestinationType,
    TComboBox_GeFileLinkStatus fileStatus, TComboBox_GeFileLinkOrigin origin, bool noDuplicates,
    bool showOnWeb) {
  const String composedName = ComposeAcuteAccents(fileName);
  const bool ownerGiven =
      fileLinkDestinationType == TComboBox_GeFileLinkDestinationType::_cbFldNotDefined;
  if (fileLinkDestinationType == TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice) {
    tableID = IDTABLEAPINVOICEHEAD;
    miscId = 300;  // PERSISTENT: the vendor-invoice pool
  } else if (!ownerGiven) {
    tableID = 0;
    miscId = 0;
  }
  if (ownerGiven) {
    if (tableID == 0) Raise(u"Auðkenni töflu er ekki skilgreint", {}, 3049007);
    if (!TableIdIsListed(tableID)) {
      Raise(u"Auðkenni töflu %s er ekki til", {IntToStr(tableID)}, 3049008);
    }
    if (tableRecordID == 0) Raise(u"Auðkenni tengdrar færslu er ekki skilgreint", {}, 3049009);
  }
  if (fileLinkType != kOnWeb) {
    if (composedName.empty()) Raise(u"Skráarnafn er ekki skilgreint", {}, 3049011);
    if (fileData.empty()) Raise(u"Innihald skráar er ekki skilgreint", {}, 3049134);
  } else if (url.empty()) {
    Raise(u"Vefslóð er ekki skilgreind", {}, 3049133);
  }
  if (fileLinkType != kInDatabase && fileLinkType != kOnWeb) {
    throw ENotBuiltYet(
        u"TFileLinkHelper.SaveFileLinkAttachment of a file on disk or a folder is not built yet");
  }
  if (ownerGiven) CheckOwnerRecord(tableID, tableRecordID, miscId, tableRecordCreated);
  const String name = NameAfterLastBackslash(composedName);
  const String digest = MD5HexText(fileData);
  TvqDefaultDatabase& db = Database();
  if (noDuplicates && db.MD5HashExists(digest, TComboBox_vqMD5Type::_cbvqMD5FileLink, true)) {
    Raise(u"Skráin %s er til í kerfinu og má ekki lesa inn aftur", {composedName}, 3052503);
  }
  int32_t fileLinkId = 0;
  InOneTransaction(db, [&] {
    FileLinkTables tables(db, &db);
    TvqTable& links = tables.Links();
    const auto highest = HighestFileId(links, {Int(tableID), Int(tableRecordID), Int(miscId)});
    WriteRow(links, [&] {
      links.Insert();
      Field(links, u"TableId").SetAsInteger(tableID);
      Field(links, u"TableRecordId").SetAsInteger(tableRecordID);
      Field(links, u"MiscId").SetAsInteger(miscId);
      Field(links, u"FileId").SetAsInteger(highest ? *highest + 1 : 1);
      Field(links, u"PathIndex").SetAsInteger(0);
      Field(links, u"Filename").SetAsString(name);
      Field(links, u"Description").SetAsString(description);
      Field(links, u"FileSize").SetAsInteger(0);
      Field(links, u"FileLinkType").SetAsInteger(static_cast<int32_t>(fileLinkType));
      Field(links, u"Status").SetAsInteger(static_cast<int32_t>(fileStatus));
      Field(links, u"Origin").SetAsInteger(static_cast<int32_t>(origin));
      Field(links, u"ShowOnWeb").SetAsBoolean(showOnWeb);
      Field(links, u"FileDestinationType")
          .SetAsInteger(static_cast<int32_t>(fileLinkDestinationType));
      links.Post();
    });
    fileLinkId = IntOf(links, u"RecordId");
    if (noDuplicates) {
      db.InsertMD5Hash(digest, TComboBox_vqMD5Type::_cbvqMD5FileLink, name, fileLinkId, true);
    }
    if (!fileCustomTextData.empty()) {
      db.SaveGeMemo(kFileLinkTableId, fileLinkId, kCustomTextMemo, fileCustomTextData, u"", 0);
    }
    if (!fileRawTextData.empty()) {
      db.SaveGeMemo(kFileLinkTableId, fileLinkId, kRawTextMemo, fileRawTextData, u"", 0);
    }
    WriteContent(fileLinkId, fileLinkType, fileData, url);
    if (tableID == IDTABLEARCUSTOMERS) TouchCustomer(tableRecordID);
  });
  return fileLinkId;
}

void TFileLinkHelper::WriteContent(int32_t fileLinkId, TComboBox_GeFileLinkType fileLinkType,
                                   const AnsiStr& fileData, const String& url) {
  TvqDefaultDatabase& db = Database();
  InOneTransaction(db, [&] {
    FileLinkTables tables(db, &db);
    const String old = db.LoadFileLinkData(fileLinkId);
    String text;
    if (fileLinkType == kOnWeb && !url.empty() && url != old) {
      text = url;
    } else if (fileLinkType == kInDatabase && !fileData.empty()) {
      text = ZipContent(fileData);
      if (text == old) text.clear();
    }
    if (!old.empty() && !text.empty()) DeleteContent(tables.Content(), fileLinkId);
    AppendContent(tables.Content(), fileLinkId, text, kHelperPieceSize);
    TvqTable& links = tables.Links();
    EditById(links, fileLinkId,
             [&] { Field(links, u"FileSize").SetAsInteger(static_cast<int32_t>(text.size())); });
  });
}

String TFileLinkHelper::ZipContent(const AnsiStr& fileData) {
  if (!fZipMaster) fZipMaster = std::make_unique<TvqZipMaster>();
  fZipErrorMessage.clear();
  fZipMaster->ShowZipMessageDialogs = false;
  fZipMaster->OnMessage = [this](void*, int errorCode, const String& message) {
    if (errorCode != 0) fZipErrorMessage = message;
  };
  String zipped;
  try {
    zipped = FromAnsi(fZipMaster->ZipString(fileData));
  } catch (...) {
    fZipMaster->OnMessage = nullptr;
    throw;
  }
  fZipMaster->OnMessage = nullptr;
  if (!fZipErrorMessage.empty()) throw Exception(u"Villa við þjöppum:" + fZipErrorMessage);
  const String plain = FromAnsi(fileData);
  const size_t n = std::min<size_t>({10, zipped.size(), plain.size()});
  if (zipped.compare(0, n, plain, 0, n) == 0) throw Exception(u"Mistókst að þjappa.");
  return zipped;
}

// A changed attachment counts as a change of the customer; this never makes the save fail.
void TFileLinkHelper::TouchCustomer(int32_t tableRecordID) const {
  try {
    const TableClassInfo* info = TableClassForTableId(IDTABLEARCUSTOMERS);
    if (info == nullptr || info->create == nullptr) return;
    const std::unique_ptr<TvqTable> customers = OpenOwnerTable(*info, Database());
    if (!customers->Findkey({Int(tableRecordID)})) return;
    if (Database().isRecordLocked(*customers, false, true)) return;
    customers->Edit();
    customers->RecordModified()->SetAsDateTime(Now());
    customers->Post();
  } catch (...) {
  }
}

void TFileLinkHelper::LoadFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                   TGeFileLinkList& fileList, bool loadFileData) {
  fileList.clear();
  TvqDefaultDatabase& db = Database();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  const RangeCancelled cancelled(links);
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
    item->FileName = folder.empty() ? name : WithTrailingBackslash(folder) + name;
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
    if (loadFileData && item->FileLinkType == kInDatabase) {
      item->FileData = db.LoadFileLinkData(item->FileDataLink != 0 ? item->FileDataLink
                                                                   : item->FileLinkId);
    } else if (item->FileLinkType == kOnWeb) {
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

void TFileLinkHelper::SaveFileLink(TGeFileLinkList& fileList) {
  TvqDefaultDatabase& db = Database();
  const bool toDatabase = db.GetGeCtrlNumber(kSaveFilesToDatabase) != 0;
  // The items as they were, so that a rolled-back list keeps no ids of rows that are gone.
  std::vector<std::pair<TGeFileLinkItem*, TGeFileLinkItem>> before;
  try {
    InOneTransaction(db, [&] {
      for (const auto& item : fileList) {
        if (item->FileLinkId != 0) continue;
        before.emplace_back(item.get(), *item);
        // A web item names no file; its address is its content.
        AnsiStr bytes;
        if (item->FileLinkType != kOnWeb) {
          const TBytes read = LoadFileBytes(item->FileName);
          bytes.assign(read.begin(), read.end());
        }
        const String url = item->FileLinkType == kOnWeb ? item->FileData : String();
        if (item->FileLinkType == kOnDisk && toDatabase) item->FileLinkType = kInDatabase;
        item->FileLinkId = SaveFileLinkAttachment(
            bytes, item->FileName, String(), item->TableId, item->TableRecordId, item->MiscId, 0,
            item->FileLinkType, url, String(), String(),
            TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
            TComboBox_GeFileLinkStatus::_cbGeFsNone, item->Origin, false, false);
        if (item->FileLinkType == kOnDisk) {
          FileLinkTables tables(db, &db);
          TvqTable& links = tables.Links();
          if (FindById(links, item->FileLinkId) &&
              TextOf(links, u"Filename") != item->FileNameShort) {
            item->FileNameShort = TextOf(links, u"Filename");
            const String folder = FolderText(tables.Folders(), IntOf(links, u"PathIndex"));
            if (!folder.empty()) item->FileName = WithTrailingBackslash(folder) + item->FileNameShort;
          }
        } else if (item->FileLinkType == kInDatabase) {
          item->FileName = item->FileNameShort;
        }
      }
    });
  } catch (...) {
    for (auto& [item, was] : before) *item = was;
    throw;
  }
}

String TFileLinkHelper::GetFileLinkData(const TGeFileLinkItem& fileLinkItem) {
  try {
    TvqDefaultDatabase& db = Database();
    TvqTable& links = FileLinkTables(db, &db).Links();
    if (!FindById(links, fileLinkItem.FileLinkId)) return String();
    const bool zipped = IntOf(links, u"FileLinkType") == static_cast<int32_t>(kInDatabase);
    int32_t holder = fileLinkItem.FileLinkId;
    if (const int32_t first = IntOf(links, u"FileDataLink"); first != 0) {
      holder = first;
      for (int step = 0; step < kFurtherDataLinkSteps; ++step) {
        if (!FindById(links, holder)) break;
        const int32_t next = IntOf(links, u"FileDataLink");
        if (next == 0) break;
        holder = next;
      }
    }
    const String data = db.LoadFileLinkData(holder);
    if (!zipped || data.empty()) return data;
    if (!fZipMaster) fZipMaster = std::make_unique<TvqZipMaster>();
    return FromAnsi(fZipMaster->UnzipString(ToAnsi(data)));
  } catch (const Exception& error) {
    Raise(u"Ekki tókst að lesa skrá.%s%s", {String(u"\n"), error.Message()}, 3052446);
  } catch (const std::exception& error) {
    Raise(u"Ekki tókst að lesa skrá.%s%s", {String(u"\n"), FromUtf8(error.what())}, 3052446);
  }
}

int32_t TFileLinkHelper::CreateFileLinkCopy(int32_t fileLinkID) {
  return CopyLink(fileLinkID, nullptr);
}

int32_t TFileLinkHelper::CreateFileLinkCopy(int32_t fileLinkID, int32_t newTableID,
                                            int32_t newTableRecordId, int32_t newMiscId) {
  const CopyOwner owner{newTableID, newTableRecordId, newMiscId};
  return CopyLink(fileLinkID, &owner);
}

int32_t TFileLinkHelper::CopyLink(int32_t fileLinkID, const CopyOwner* newOwner) {
  TvqDefaultDatabase& db = Database();
  TvqTable& links = FileLinkTables(db, &db).Links();
  links.CancelRange();
  if (!FindById(links, fileLinkID)) return 0;
  std::vector<Variant> values;
  for (const char16_t* name : kCopiedLinkFields) {
    values.push_back(GetAsVariantUnconverted(Field(links, name)));
  }
  const bool web = IntOf(links, u"FileLinkType") == static_cast<int32_t>(kOnWeb);
  const CopyOwner owner = newOwner != nullptr ? *newOwner
                                              : CopyOwner{IntOf(links, u"TableId"),
                                                          IntOf(links, u"TableRecordId"),
                                                          IntOf(links, u"MiscId")};
  int32_t copyId = 0;
  InOneTransaction(db, [&] {
    const int32_t fileId =
        db.GetNextAvailableFileId(owner.tableId, owner.tableRecordId, owner.miscId);
    links.CancelRange();
    if (links.IndexNumber() != kIdIndex) links.SetIndexNumber(kIdIndex);
    WriteRow(links, [&] {
      links.Insert();
      for (size_t i = 0; i < values.size(); ++i) {
        SetAsVariantUnconverted(Field(links, kCopiedLinkFields[i]), values[i]);
      }
      Field(links, u"TableId").SetAsInteger(owner.tableId);
      Field(links, u"TableRecordId").SetAsInteger(owner.tableRecordId);
      Field(links, u"MiscId").SetAsInteger(owner.miscId);
      Field(links, u"FileId").SetAsInteger(fileId);
      Field(links, u"FileDataLink").SetAsInteger(fileLinkID);
      links.Post();
    });
    copyId = IntOf(links, u"RecordId");
    if (web) CreateFileLinkWebUrlCopy(fileLinkID, copyId);
  });
  return copyId;
}

void TFileLinkHelper::CreateFileLinkWebUrlCopy(int32_t fileLinkFromID, int32_t fileLinkToID) {
  TvqDefaultDatabase& db = Database();
  const String text = db.LoadFileLinkData(fileLinkFromID);
  AppendContent(FileLinkTables(db, &db).Content(), fileLinkToID, text, kHelperPieceSize);
}

}  // namespace brennic
