/*
 * Saves and copies file links: a link row per attachment, with its content held as rows in the
 * database or as a file on disk. A save checks inputs and owner first, then in one transaction
 * places the file, posts the link row, and uses the new RecordId to key the memos, digest and
 * content. A copy posts another link row that points, through FileDataLink, at the link holding
 * the content. The helper keeps its lookup cursor, owner tables and zip master between calls, and
 * SetDatabase drops the tables, which belong to one database. Small functions used by the helper's
 * other sources come first.
 */
#include "companydb/attachments/file_link_helper.h"

#include <algorithm>
#include <memory>

#include "companydb/attachments/file_link_helper_parts.h"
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
#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "foundation/path_parts.h"
#include "foundation/token_texts.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "records/base/base_line_table.h"
#include "tables/ge/file_link_tables.h"

namespace brennic {

using namespace file_links;
using namespace file_link_parts;

namespace file_link_parts {

void Raise(const String& text, std::initializer_list<FormatArg> args, int32_t messageId) {
  throw Exception(FormatCatalogMessage(text, args, messageId));
}

TComboBox_GeFileLinkType LinkTypeOf(TvqTable& links) {
  return static_cast<TComboBox_GeFileLinkType>(IntOf(links, u"FileLinkType"));
}

// Index 0 is selected because the callers look the owner up by record id, or by record id and
// line, through Findkey.
std::unique_ptr<TvqTable> OpenOwnerTable(const TableClassInfo& info, TvqDefaultDatabase& db) {
  std::unique_ptr<TvqTable> table(info.create());
  table->SetDatabase(&db);
  table->Open();
  table->SetIndexNumber(0);
  return table;
}

// A table without a RecordCreated field passes unchecked. A created of 0 is compared like any
// other stamp here, so a caller that wants 0 to mean "no check" must return before calling, as
// CheckOwnerRecord does.
void RaiseUnlessSameStamp(TvqTable& owner, int32_t tableRecordID, int32_t tableID,
                          TDateTime created, int32_t messageId) {
  if (owner.RecordCreated() == nullptr) return;
  if (!IsNonZeroAmount(owner.RecordCreated()->GetAsDateTime() - created)) return;
  Raise(
      u"Færsla með auðkennið %s í töflu %s hefur tímastimpilinn %s.  Hann passar ekki við "
      u"innsenda tímastimpilinn %s",
      {IntToStr(tableRecordID), IntToStr(tableID), owner.RecordCreated()->GetAsString(),
       DateTimeToStr(created)},
      messageId);
}

// Cancelling in the destructor frees the range on an exception or early return too, so the next
// user of the table does not see just a part of it.
RangeCancelled::~RangeCancelled() { fTable.CancelRange(); }

}  // namespace file_link_parts

namespace {

// The link table with the row alone deleted: what a link kept (content rows that copies share,
// its texts, its digest) is the helper's to remove or keep.
class TLinkRowTable : public TTableGeFileLink {
 protected:
  // The qualified call goes straight to TvqTable, past what TTableGeFileLink adds to a delete.
  void InternalDelete() override { TvqTable::InternalDelete(); }
};

// A copy points to the link holding the rows, so a stored chain of copies (made before copies
// did so) is followed this far past the first step.
constexpr int kFurtherDataLinkSteps = 6;
// The link fields a copy takes from its source, in record order; the stamps and RecordId are
// the new row's own.
constexpr const char16_t* kCopiedLinkFields[] = {
    u"FixedFiller",         u"TableId",     u"TableRecordId", u"MiscId",       u"FileId",
    u"PathIndex",           u"Filename",    u"Description",   u"FileLinkType", u"DoAttachFile",
    u"ExtraInfo",           u"ShowOnWeb",   u"FileSize",      u"Origin",       u"Status",
    u"FileDestinationType", u"FileDataLink"};

bool TableIdIsListed(int32_t tableId) {
  const auto rows = TableRegistry();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const TableRegistryRow& row) { return row.id == tableId; });
}

// These are the types whose folder goes into PathIndex; a folder link takes that path as well,
// though no file is written for it.
bool KeptOnDisk(TComboBox_GeFileLinkType type) { return type == kOnDisk || type == kDirectory; }

}  // namespace

TFileLinkHelper::TFileLinkHelper(TvqDefaultDatabase* aDatabase) : fDatabase(aDatabase) {}

// Defined here, where the table and zip master classes are complete; the header just declares
// them, and unique_ptr needs the full type to destroy its object.
TFileLinkHelper::~TFileLinkHelper() = default;

// The cached tables were opened on the previous database, so they are dropped and opened again on
// first use. The zip master is not tied to a database and stays.
void TFileLinkHelper::SetDatabase(TvqDefaultDatabase* aDatabase) {
  fDatabase = aDatabase;
  fTableGeFileLinkLookup.reset();
  fOwnerTables.clear();
}

// With a null fDatabase the database is looked up at each call, from the thread that makes the
// call.
TvqDefaultDatabase& TFileLinkHelper::UsedDatabase() const {
  return fDatabase != nullptr ? *fDatabase : ThreadDatabase();
}

// Opened on first use and then reused, so range, index and position are as the last user left
// them; a caller that depends on them sets them itself. The reference holds until SetDatabase.
TvqTable& TFileLinkHelper::LookupLinks() {
  if (!fTableGeFileLinkLookup) {
    auto table = std::make_unique<TLinkRowTable>();
    table->SetDatabase(&UsedDatabase());
    table->Open();
    fTableGeFileLinkLookup = std::move(table);
  }
  return *fTableGeFileLinkLookup;
}

// Follows FileDataLink until a link has 0 there. With link 30 pointing to 20, 20 to 10 and 10
// holding 0, ContentHolder(30, 20) reads 20, moves on to 10, finds 0 and answers 10;
// ContentHolder(10, 0) answers 10 at once. The step limit also ends a chain that runs in a circle,
// and an id with no row is answered as it stands.
int32_t TFileLinkHelper::ContentHolder(int32_t fileLinkId, int32_t firstDataLink) {
  if (firstDataLink == 0) return fileLinkId;
  TvqTable& links = LookupLinks();
  int32_t holder = firstDataLink;
  for (int step = 0; step < kFurtherDataLinkSteps; ++step) {
    if (!FindById(links, holder)) break;
    const int32_t next = IntOf(links, u"FileDataLink");
    if (next == 0) break;
    holder = next;
  }
  return holder;
}

// An open of the owner's table cost more than the rest of a save; every check is a get of its
// own, so a kept table answers as a new one would.
TvqTable* TFileLinkHelper::OwnerTable(int32_t tableID) const {
  // The reference is into the map, so assigning to kept stores the table. An id of no class leaves
  // a null entry, and a failed open does too; both are tried again at the next call.
  std::unique_ptr<TvqTable>& kept = fOwnerTables[tableID];
  if (!kept) {
    const TableClassInfo* info = TableClassForTableId(tableID);
    if (info == nullptr || info->create == nullptr) return nullptr;
    kept = OpenOwnerTable(*info, UsedDatabase());
  }
  return kept.get();
}

void TFileLinkHelper::CheckOwnerRecord(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                                       TDateTime tableRecordCreated) const {
  TvqTable* const owner = OwnerTable(tableID);
  // An id that is listed but has no table class ends here, with neither the record nor its stamp
  // checked.
  if (owner == nullptr) return;
  // Line tables are found by record id and line together, with miscId as the line; the bank
  // transactions are looked up the same way by their table id. For other tables miscId plays no
  // part in the lookup.
  const bool byLine =
      dynamic_cast<BaseLineTable*>(owner) != nullptr || tableID == IDTABLEGLBANKTRANSACTIONS;
  if (byLine) {
    if (!owner->Findkey({Int(tableRecordID), Int(miscId)})) {
      Raise(u"Færsla með auðkennið %s, %s er ekki til í töflu með auðkennið %s",
            {IntToStr(tableRecordID), IntToStr(miscId), IntToStr(tableID)}, 3052275);
    }
  } else if (!owner->Findkey({Int(tableRecordID)})) {
    Raise(u"Færsla með auðkennið %s er ekki til í töflu með auðkennið %s",
          {IntToStr(tableRecordID), IntToStr(tableID)}, 3049013);
  }
  if (tableRecordCreated == 0) return;
  RaiseUnlessSameStamp(*owner, tableRecordID, tableID, tableRecordCreated, 3049014);
}

int32_t TFileLinkHelper::SaveFileLinkAttachment(
    const AnsiStr& fileData, const String& fileName, const String& description, int32_t tableID,
    int32_t tableRecordID, int32_t miscId, TDateTime tableRecordCreated,
    TComboBox_GeFileLinkType fileLinkType, const String& url, const String& fileCustomTextData,
    const String& fileRawTextData, TComboBox_GeFileLinkDestinationType fileLinkDestinationType,
    TComboBox_GeFileLinkStatus fileStatus, TComboBox_GeFileLinkOrigin origin, bool noDuplicates,
    bool showOnWeb) {
  const String composedName = ComposeAcuteAccents(fileName);
  // The destination type decides the owner. Not defined means the caller's owner is used and
  // checked; a vendor invoice goes to the pool under the payables invoice table; other types get
  // table 0 and misc 0. In the last two cases tableRecordID is stored as passed and no owner
  // record is looked up.
  const bool ownerGiven =
      fileLinkDestinationType == TComboBox_GeFileLinkDestinationType::_cbFldNotDefined;
  if (fileLinkDestinationType == TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice) {
    tableID = IDTABLEAPINVOICEHEAD;
    miscId = kPoolMiscId;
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
    // A folder has no content to read.
    if (fileData.empty() && fileLinkType != kDirectory) {
      Raise(u"Innihald skráar er ekki skilgreint", {}, 3049134);
    }
  } else if (url.empty()) {
    Raise(u"Vefslóð er ekki skilgreind", {}, 3049133);
  }
  if (ownerGiven) CheckOwnerRecord(tableID, tableRecordID, miscId, tableRecordCreated);
  // A name from an outside document may carry a folder written either way.
  String name = ExtractLastPathPart(composedName);
  // Taken of the bytes as given, before zipping. The duplicate check runs ahead of the
  // transaction, while the digest itself is stored inside it, so a failed save does not leave a
  // digest that would block the next attempt.
  const String digest = MD5HexText(fileData);
  TvqDefaultDatabase& db = UsedDatabase();
  if (noDuplicates && db.MD5HashExists(digest, TComboBox_vqMD5Type::_cbvqMD5FileLink, true)) {
    Raise(u"Skráin %s er til í kerfinu og má ekki lesa inn aftur", {composedName}, 3052503);
  }
  String written;  // a file this save made, removed again when the save fails
  int32_t fileLinkId = 0;
  try {
    InOneTransaction(db, [&] {
      FileLinkTables tables(db, &db);
      int32_t pathIndex = 0;
      int32_t fileSize = 0;
      String copyTo;
      if (KeptOnDisk(fileLinkType)) {
        // Must come before the row is filled: the place may have a new free name, and both
        // Filename and PathIndex are taken from it. A folder link may get place.copy too, but
        // copyTo stays empty for it.
        const DiskPlace place = PlaceOnDisk(composedName, name, tableID);
        name = place.name;
        pathIndex = FolderRowId(tables.Folders(), place.folder);
        fileSize = place.fileSize;
        if (place.copy && fileLinkType == kOnDisk) copyTo = JoinPlainName(place.folder, name);
      }
      TvqTable& links = tables.Links();
      // FileId runs per owner: with 3 as the highest the new link gets 4, and an owner without
      // links starts at 1.
      const auto highest = HighestFileId(links, {Int(tableID), Int(tableRecordID), Int(miscId)});
      WriteRow(links, [&] {
        links.Insert();
        Field(links, u"TableId").SetAsInteger(tableID);
        Field(links, u"TableRecordId").SetAsInteger(tableRecordID);
        Field(links, u"MiscId").SetAsInteger(miscId);
        Field(links, u"FileId").SetAsInteger(highest ? *highest + 1 : 1);
        Field(links, u"PathIndex").SetAsInteger(pathIndex);
        Field(links, u"Filename").SetAsString(name);
        Field(links, u"Description").SetAsString(description);
        Field(links, u"FileSize").SetAsInteger(fileSize);
        Field(links, u"FileLinkType").SetAsInteger(static_cast<int32_t>(fileLinkType));
        Field(links, u"Status").SetAsInteger(static_cast<int32_t>(fileStatus));
        Field(links, u"Origin").SetAsInteger(static_cast<int32_t>(origin));
        Field(links, u"ShowOnWeb").SetAsBoolean(showOnWeb);
        Field(links, u"FileDestinationType")
            .SetAsInteger(static_cast<int32_t>(fileLinkDestinationType));
        links.Post();
      });
      // Read after Post, while the cursor stands on the new row; the digest, memos and content
      // below are all stored under this id.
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
      if (fileLinkType == kInDatabase || fileLinkType == kOnWeb) {
        WriteContent(fileLinkId, fileLinkType, fileData, url);
      } else if (!copyTo.empty()) {
        written = copyTo;  // the name was free, so whatever is there now is this save's
        WriteBytesToFile(TBytes(fileData.begin(), fileData.end()), copyTo);
      }
      if (tableID == IDTABLEARCUSTOMERS) TouchCustomer(tableRecordID);
    });
  } catch (...) {
    // Undoing the transaction does not touch the disk, so the file is removed here. Because
    // written is set before the bytes go out, a half-written file goes too; a failure before that
    // point leaves it empty and deletes nothing.
    if (!written.empty()) DeleteFileAt(written);
    throw;
  }
  return fileLinkId;
}

void TFileLinkHelper::WriteContent(int32_t fileLinkId, TComboBox_GeFileLinkType fileLinkType,
                                   const AnsiStr& fileData, const String& url) {
  TvqDefaultDatabase& db = UsedDatabase();
  InOneTransaction(db, [&] {
    FileLinkTables tables(db, &db);
    // Loaded as stored, so zipped content is compared with zipped content and an address with an
    // address. Input that is empty or equal to what is stored leaves text empty, which below means
    // there is nothing to replace.
    const String old = db.LoadFileLinkData(fileLinkId);
    String text;
    if (fileLinkType == kOnWeb && !url.empty() && url != old) {
      text = url;
    } else if (fileLinkType == kInDatabase && !fileData.empty()) {
      text = ZipContent(fileData);
      if (text == old) text.clear();
    }
    // The stored rows stay, so their size does too.
    if (text.empty() && !old.empty()) return;
    // The old rows go first because AppendContent adds to what is there. When there was neither
    // old nor new content, the code still gets here and FileSize becomes 0.
    if (!old.empty()) DeleteContent(tables.Content(), fileLinkId);
    AppendContent(tables.Content(), fileLinkId, text, kHelperPieceSize);
    TvqTable& links = tables.Links();
    // The size is the length of the stored text, so for database content it is the zipped size and
    // not that of the original file.
    EditById(links, fileLinkId,
             [&] { Field(links, u"FileSize").SetAsInteger(static_cast<int32_t>(text.size())); });
  });
}

// Failures arrive in two ways, as an exception or as a message with a nonzero code, and both end
// in a throw. The message is cleared first so that an earlier failure cannot fail this call. The
// handler captures this and is taken off on both paths, since the zip master is kept for later
// calls.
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
  // Result and input are compared over at most 10 characters, fewer when either is shorter: a
  // 4-character input compares 4. Equal starts count as not compressed. An empty input gives n =
  // 0, which compares equal and throws, so WriteContent calls this with non-empty data only.
  const size_t n = std::min<size_t>({10, zipped.size(), plain.size()});
  if (zipped.compare(0, n, plain, 0, n) == 0) throw Exception(u"Mistókst að þjappa.");
  return zipped;
}

AnsiStr TFileLinkHelper::UnzipContent(const String& content) {
  // Either direction may come first, so this creates the shared zip master too. ToAnsi reverses
  // the FromAnsi that ZipContent applied before the text was stored.
  if (!fZipMaster) fZipMaster = std::make_unique<TvqZipMaster>();
  return fZipMaster->UnzipString(ToAnsi(content));
}

// A changed attachment counts as a change of the customer. A customer that cannot be found,
// opened or is locked keeps its stamp and the save goes on; a failed post of the stamp fails the
// save: the customer's post also writes its person row, and inside the save's transaction a
// post that failed half-way would be committed with the save.
void TFileLinkHelper::TouchCustomer(int32_t tableRecordID) const {
  std::unique_ptr<TvqTable> customers;
  try {
    const TableClassInfo* info = TableClassForTableId(IDTABLEARCUSTOMERS);
    if (info == nullptr || info->create == nullptr) return;
    customers = OpenOwnerTable(*info, UsedDatabase());
    if (!customers->Findkey({Int(tableRecordID)})) return;
    if (UsedDatabase().isRecordLocked(*customers, false, true)) return;
  } catch (...) {
    return;  // nothing written
  }
  // Placed after the try block so that a failed post reaches the save instead of being swallowed
  // by the catch above.
  WriteRow(*customers, [&] {
    customers->Edit();
    customers->RecordModified()->SetAsDateTime(Now());
    customers->Post();
  });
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
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& links = FileLinkTables(db, &db).Links();
  links.CancelRange();
  // A missing source answers 0 before a transaction is opened.
  if (!FindById(links, fileLinkID)) return 0;
  // Read out in full before the insert, because the same cursor then moves to the new row and the
  // source's values are no longer under it.
  std::vector<Variant> values;
  for (const char16_t* name : kCopiedLinkFields) {
    values.push_back(GetAsVariantUnconverted(Field(links, name)));
  }
  const bool web = LinkTypeOf(links) == kOnWeb;
  // A copy of a copy points where its source does, at the rows themselves.
  const int32_t sourceDataLink = IntOf(links, u"FileDataLink");
  // Copying link 50 gives the copy data link 50 when 50 holds its own content, and 20 when 50 is
  // itself a copy pointing to 20.
  const int32_t dataLink = sourceDataLink != 0 ? sourceDataLink : fileLinkID;
  const CopyOwner owner = newOwner != nullptr
                              ? *newOwner
                              : CopyOwner{IntOf(links, u"TableId"), IntOf(links, u"TableRecordId"),
                                          IntOf(links, u"MiscId")};
  int32_t copyId = 0;
  InOneTransaction(db, [&] {
    const int32_t fileId =
        db.GetNextAvailableFileId(owner.tableId, owner.tableRecordId, owner.miscId);
    // Range and index are set again right before the insert, so it does not depend on the state
    // the numbering left the table in.
    links.CancelRange();
    if (links.IndexNumber() != kIdIndex) links.SetIndexNumber(kIdIndex);
    WriteRow(links, [&] {
      links.Insert();
      for (size_t i = 0; i < values.size(); ++i) {
        SetAsVariantUnconverted(Field(links, kCopiedLinkFields[i]), values[i]);
      }
      // These five fields are also in kCopiedLinkFields, so they must be set after the loop, or
      // the source's owner, number and data link would stay in the copy.
      Field(links, u"TableId").SetAsInteger(owner.tableId);
      Field(links, u"TableRecordId").SetAsInteger(owner.tableRecordId);
      Field(links, u"MiscId").SetAsInteger(owner.miscId);
      Field(links, u"FileId").SetAsInteger(fileId);
      Field(links, u"FileDataLink").SetAsInteger(dataLink);
      links.Post();
    });
    copyId = IntOf(links, u"RecordId");
    // The address is read from the source link itself, not from dataLink, and runs in the same
    // transaction, so a failure leaves no copy without its address.
    if (web) CreateFileLinkWebUrlCopy(fileLinkID, copyId);
  });
  return copyId;
}

// Meant for a target without content rows, as CopyLink's new link is: a second call would append
// the address again. FileSize is not set here; CopyLink has already copied it.
void TFileLinkHelper::CreateFileLinkWebUrlCopy(int32_t fileLinkFromID, int32_t fileLinkToID) {
  TvqDefaultDatabase& db = UsedDatabase();
  const String text = db.LoadFileLinkData(fileLinkFromID);
  AppendContent(FileLinkTables(db, &db).Content(), fileLinkToID, text, kHelperPieceSize);
}

}  // namespace brennic
