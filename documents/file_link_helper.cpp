/*
 * Saves a file link as a row naming its owner, plus content stored in pieces and optional memos. A
 * save first settles the owner key from the destination type, then checks the inputs, the owner
 * record and, on request, the digest of the file; only after that does it open the transaction
 * that writes everything. The content step runs inside that transaction and compresses file data
 * through a zip object that is created once and kept in the helper. Marking a customer as modified
 * is the last step, and its failures are swallowed.
 */
#include "documents/file_link_helper.h"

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
#include "foundation/messages.h"
#include "foundation/password_helper.h"
#include "foundation/token_texts.h"
#include "foundation/zip_master.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "records/base/base_line_table.h"
#include "upgrade/company_upgrade_services.h"

namespace brennic {

using namespace file_links;

namespace {

// PERSISTENT: the longest content piece the helper writes, in characters.
constexpr size_t kHelperPieceSize = 64512;

// The two link types a save accepts; others pass the input checks and then end in ENotBuiltYet.
constexpr auto kInDatabase = TComboBox_GeFileLinkType::_cbFlDataInDatabase;
constexpr auto kOnWeb = TComboBox_GeFileLinkType::_cbFlDataOnWeb;

[[noreturn]] void Raise(const String& text, std::initializer_list<FormatArg> args,
                        int32_t messageId) {
  throw Exception(FormatCatalogMessage(text, args, messageId));
}

bool TableIdIsListed(int32_t tableId) {
  const auto rows = TableRegistry();
  return std::any_of(rows.begin(), rows.end(),
                     [&](const TableRegistryRow& row) { return row.id == tableId; });
}

// "C:\docs\a.pdf" gives "a.pdf"; a name without a backslash is returned whole, and a forward slash
// does not count as a separator.
String NameAfterLastBackslash(const String& fileName) {
  const size_t cut = fileName.find_last_of(u'\\');
  return cut == String::npos ? fileName : fileName.substr(cut + 1);
}

// The database must be set before Open. Index 0 is selected because the callers' Findkey values
// are matched against the index in force.
std::unique_ptr<TvqTable> OpenOwnerTable(const TableClassInfo& info, TvqDefaultDatabase& db) {
  std::unique_ptr<TvqTable> table(info.create());
  table->SetDatabase(&db);
  table->Open();
  table->SetIndexNumber(0);
  return table;
}

}  // namespace

TFileLinkHelper::TFileLinkHelper(TvqDefaultDatabase* aDatabase) : fDatabase(aDatabase) {}

// Defined here, where TvqZipMaster is a complete type; the header only declares it, and unique_ptr
// cannot delete an incomplete type.
TFileLinkHelper::~TFileLinkHelper() = default;

// Resolved at each call, so a helper built with null follows the thread that is calling, not the
// one that constructed it. A given database is not owned and must outlive the helper.
TvqDefaultDatabase& TFileLinkHelper::Database() const {
  return fDatabase != nullptr ? *fDatabase : ThreadDatabase();
}

// Throws when the owner record cannot be found or carries another creation stamp. A table without
// a registered class, or without a way to create one, cannot be opened here, so its owner passes
// unchecked.
void TFileLinkHelper::CheckOwnerRecord(int32_t tableID, int32_t tableRecordID, int32_t miscId,
                                       TDateTime tableRecordCreated) const {
  const TableClassInfo* info = TableClassForTableId(tableID);
  if (info == nullptr || info->create == nullptr) return;
  const std::unique_ptr<TvqTable> owner = OpenOwnerTable(*info, Database());
  // Line tables and the bank transactions are looked up by record id and miscId together; for
  // other tables the record id alone decides and miscId plays no part.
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
  // The stamps are compared through their difference and the amount test, not with ==.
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
  // Only the undefined destination relies on the caller's owner key, and only then are the table,
  // the record id and the owner record checked.
  const bool ownerGiven =
      fileLinkDestinationType == TComboBox_GeFileLinkDestinationType::_cbFldNotDefined;
  // A vendor invoice replaces the caller's table and miscId by those of the pool, and the other
  // destinations set both to 0. tableRecordID is kept as passed in either case.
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
  // What is required depends on the type: a web link needs only its url, so its name and data may
  // be empty, while other types need both a name and data.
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
  // This reads the database, so it comes after the cheap input checks and before the transaction.
  if (ownerGiven) CheckOwnerRecord(tableID, tableRecordID, miscId, tableRecordCreated);
  const String name = NameAfterLastBackslash(composedName);
  const String digest = MD5HexText(fileData);
  TvqDefaultDatabase& db = Database();
  // The refusal shows the name as composed, still with any path, while the row stores only the
  // part after the last backslash.
  if (noDuplicates && db.MD5HashExists(digest, TComboBox_vqMD5Type::_cbvqMD5FileLink, true)) {
    Raise(u"Skráin %s er til í kerfinu og má ekki lesa inn aftur", {composedName}, 3052503);
  }
  int32_t fileLinkId = 0;
  InOneTransaction(db, [&] {
    FileLinkTables tables(db, &db);
    TvqTable& links = tables.Links();
    // Numbering is per owner key: an owner whose highest FileId is 4 gets 5, and one without links
    // gets 1.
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
      // A placeholder until WriteContent sets the size within the same transaction.
      Field(links, u"FileSize").SetAsInteger(0);
      Field(links, u"FileLinkType").SetAsInteger(static_cast<int32_t>(fileLinkType));
      Field(links, u"Status").SetAsInteger(static_cast<int32_t>(fileStatus));
      Field(links, u"Origin").SetAsInteger(static_cast<int32_t>(origin));
      Field(links, u"ShowOnWeb").SetAsBoolean(showOnWeb);
      Field(links, u"FileDestinationType")
          .SetAsInteger(static_cast<int32_t>(fileLinkDestinationType));
      links.Post();
    });
    // The row must be posted first: the digest, the memos and the content below are all tied to
    // this id.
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

// Joins the transaction of the save that calls it, so a failure while compressing or writing also
// undoes the link row.
void TFileLinkHelper::WriteContent(int32_t fileLinkId, TComboBox_GeFileLinkType fileLinkType,
                                   const AnsiStr& fileData, const String& url) {
  TvqDefaultDatabase& db = Database();
  InOneTransaction(db, [&] {
    FileLinkTables tables(db, &db);
    const String old = db.LoadFileLinkData(fileLinkId);
    // Stays empty unless there is new content of the matching type: a url for a web link, zipped
    // bytes for a database link.
    String text;
    if (fileLinkType == kOnWeb && !url.empty() && url != old) {
      text = url;
    } else if (fileLinkType == kInDatabase && !fileData.empty()) {
      text = ZipContent(fileData);
      if (text == old) text.clear();
    }
    // Old pieces are deleted only when there is a replacement, so that an empty input cannot wipe
    // stored content.
    if (!old.empty() && !text.empty()) DeleteContent(tables.Content(), fileLinkId);
    // A text of 130000 characters needs at least three pieces, since two hold at most 129024.
    AppendContent(tables.Content(), fileLinkId, text, kHelperPieceSize);
    TvqTable& links = tables.Links();
    EditById(links, fileLinkId,
             [&] { Field(links, u"FileSize").SetAsInteger(static_cast<int32_t>(text.size())); });
  });
}

String TFileLinkHelper::ZipContent(const AnsiStr& fileData) {
  if (!fZipMaster) fZipMaster = std::make_unique<TvqZipMaster>();
  // Cleared for each run; an error left from an earlier file would otherwise fail this one.
  fZipErrorMessage.clear();
  fZipMaster->ShowZipMessageDialogs = false;
  // The zip object can report an error through this handler without throwing, so the text is kept
  // and raised once ZipString has returned. The handler captures this and is removed on both the
  // normal and the throwing path.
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
  // Compares at most the first ten characters of output and input; equal starts mean nothing was
  // compressed. Empty output makes n 0, which compares as equal and is therefore refused too.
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
    // A locked customer is left untouched; the attachment is saved without the new time stamp.
    if (Database().isRecordLocked(*customers, false, true)) return;
    customers->Edit();
    customers->RecordModified()->SetAsDateTime(Now());
    customers->Post();
  } catch (...) {
  }
}

}  // namespace brennic
