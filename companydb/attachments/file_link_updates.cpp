// Changing stored links: new texts and content for a link, its status and destination, the
// content of an owner's last link refreshed, imported vendor-invoice documents moved back to
// the pool, and a link deleted with or without what it keeps.
#include <optional>
#include <vector>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/attachments/file_link_helper_parts.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_ids.h"
#include "db/table_registry.h"
#include "foundation/file_helpers.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {

using namespace file_links;
using namespace file_link_parts;

namespace {

constexpr auto kPoolDestination = TComboBox_GeFileLinkDestinationType::_cbFldVendorInvoice;

// The whole file or none of it under the name: written beside it, then renamed over it.
void ReplaceFileWith(const AnsiStr& bytes, const String& path) {
  // The temporary file lies in the same folder as the target, so the rename does not have to cross
  // to another disk.
  const String beside = path + u".~new";
  try {
    WriteBytesToFile(TBytes(bytes.begin(), bytes.end()), beside);
  } catch (...) {
    // A half-written temporary file is removed and the file under the real name has not been
    // touched.
    DeleteFileAt(beside);
    throw;
  }
  // A failed rename is reported by its result, so it is turned into an exception here; that lets
  // the caller's transaction roll back.
  if (!RenameFileAt(beside, path)) {
    DeleteFileAt(beside);
    throw EInOutError(u"Write error on \"" + path + u"\"");
  }
}

// Judges the row the table stands on: it must have come in by file import or web service and also
// be destined for vendor invoices. A link added by hand stays with its record.
bool MovesToPool(TvqTable& links) {
  const auto origin = static_cast<TComboBox_GeFileLinkOrigin>(IntOf(links, u"Origin"));
  return (origin == TComboBox_GeFileLinkOrigin::_cbFOFileImport ||
          origin == TComboBox_GeFileLinkOrigin::_cbFOWebService) &&
         IntOf(links, u"FileDestinationType") == static_cast<int32_t>(kPoolDestination);
}

}  // namespace

// Empty arguments are not treated alike: an empty description or file name leaves the stored one
// as it is, while an empty custom or raw text replaces the stored text.
void TFileLinkHelper::UpdateFileLinkAttachment(int32_t fileLinkId, const AnsiStr& fileData,
                                               const String& fileName, const String& description,
                                               const String& url, const String& fileCustomTextData,
                                               const String& fileRawTextData) {
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& links = FileLinkTables(db, &db).Links();
  if (!FindById(links, fileLinkId)) {
    Raise(u"Finn ekki skrá með auðkennið %s", {IntToStr(fileLinkId)}, 3052445);
  }
  const TComboBox_GeFileLinkType type = LinkTypeOf(links);
  InOneTransaction(db, [&] {
    EditById(links, fileLinkId, [&] {
      if (!description.empty()) Field(links, u"Description").SetAsString(description);
      // The name is changed for web links alone; for the other kinds the fileName argument has no
      // effect.
      if (type == kOnWeb && !fileName.empty()) Field(links, u"Filename").SetAsString(fileName);
    });
    const struct {
      int32_t memo;
      // The entries refer to the caller's texts without copying them, which holds because both
      // outlive this loop.
      const String& text;
    } texts[] = {{kCustomTextMemo, fileCustomTextData}, {kRawTextMemo, fileRawTextData}};
    for (const auto& text : texts) {
      // An unchanged text is left alone; a changed one is deleted and saved anew, so a stored
      // "abc" and an empty argument end in a delete followed by a save of the empty text.
      if (db.LoadGeMemo(kFileLinkTableId, fileLinkId, text.memo) == text.text) continue;
      db.DeleteGeMemo(kFileLinkTableId, fileLinkId, &db, text.memo, -1);
      db.SaveGeMemo(kFileLinkTableId, fileLinkId, text.memo, text.text, u"", 0);
    }
    // For a link to a file on disk, fileData and url are ignored and the file stays as it was.
    if (type != kOnDisk) WriteContent(fileLinkId, type, fileData, url);
  });
}

void TFileLinkHelper::UpdateFileLinkStatus(int32_t fileLinkId,
                                           TComboBox_GeFileLinkStatus fileStatus) {
  UsedDatabase().UpdateGeFileLinkStatus(fileLinkId, fileStatus);
}

void TFileLinkHelper::UpdateFileLinkDestinationType(
    int32_t fileLinkId, TComboBox_GeFileLinkDestinationType fileDestinationType) {
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& links = FileLinkTables(db, &db).Links();
  EditById(links, fileLinkId, [&] {
    Field(links, u"FileDestinationType").SetAsInteger(static_cast<int32_t>(fileDestinationType));
  });
}

// The owner's last link is the one with the highest FileId. When there is one, its content is
// replaced and its id returned, while its name, description, kind and custom text stay as stored;
// those arguments count only when a new link has to be made.
int32_t TFileLinkHelper::RefreshFileLinkAttachment(
    const AnsiStr& fileData, const String& fileName, const String& description, int32_t tableID,
    int32_t tableRecordID, int32_t miscId, TDateTime tableRecordCreated,
    TComboBox_GeFileLinkType fileLinkType, const String& url, const String& fileCustomTextData) {
  TvqDefaultDatabase& db = UsedDatabase();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  std::optional<int32_t> highest;
  {
    // The block ends the range before the lookup below positions the same table by its full key.
    const RangeCancelled cancelled(links);
    highest = HighestFileId(links, {Int(tableID), Int(tableRecordID), Int(miscId)});
  }
  if (!highest) {
    return SaveFileLinkAttachment(fileData, fileName, description, tableID, tableRecordID, miscId,
                                  tableRecordCreated, fileLinkType, url, fileCustomTextData,
                                  String(), TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
                                  TComboBox_GeFileLinkStatus::_cbGeFsNone,
                                  TComboBox_GeFileLinkOrigin::_cbFOManual, false, false);
  }
  // Findkey takes its values in the order of the owner index: table, record, misc id and file id.
  links.SetIndexNumber(kOwnerIndex);
  links.Findkey({Int(tableID), Int(tableRecordID), Int(miscId), Int(*highest)});
  const int32_t fileLinkId = IntOf(links, u"RecordId");
  const TComboBox_GeFileLinkType storedType = LinkTypeOf(links);
  const String storedName = TextOf(links, u"Filename");
  // Checked before anything changes.
  const String onDisk =
      storedType == kOnDisk ? JoinPlainName(AttachmentFolder(tableID), storedName) : String();
  InOneTransaction(db, [&] {
    // The old content rows go first and the new content follows in the same transaction, so a
    // failed write brings the old rows back.
    DeleteContent(tables.Content(), fileLinkId);
    if (storedType != kOnDisk) {
      WriteContent(fileLinkId, storedType, fileData, url);
    } else {
      // This comes last in the transaction body: if the replacement throws, the content rows
      // deleted above are restored and the old file is still in place.
      ReplaceFileWith(fileData, onDisk);
    }
  });
  return fileLinkId;
}

// Works in two passes, first gathering the ids of the links to move and then moving them in one
// transaction. The result is the number actually moved, which can be lower than the number
// gathered.
int32_t TFileLinkHelper::MoveFileLinksToOrigin(int32_t currentTableID, int32_t currentTableRecordID,
                                               int32_t currentTableSequenceNumber) {
  TvqDefaultDatabase& db = UsedDatabase();
  TvqTable& owners = LookupLinks();
  // Moving a link changes the fields the owner index is built on, so doing it during the walk
  // would take rows out of the range being read.
  std::vector<int32_t> candidates;
  {
    if (owners.IndexNumber() != kOwnerIndex) owners.SetIndexNumber(kOwnerIndex);
    const RangeCancelled cancelled(owners);
    // The sequence number stands in the misc id's place in the owner key.
    owners.SetRange(
        {Int(currentTableID), Int(currentTableRecordID), Int(currentTableSequenceNumber)});
    for (owners.First(); !owners.Eof(); owners.Next()) {
      if (MovesToPool(owners)) candidates.push_back(IntOf(owners, u"RecordId"));
    }
  }
  int32_t moved = 0;
  InOneTransaction(db, [&] {
    TvqTable& links = FileLinkTables(db, &db).Links();
    for (const int32_t fileLinkId : candidates) {
      std::optional<int32_t> highest;
      {
        const RangeCancelled cancelled(links);
        // Read again for each link because the previous move has taken a number. With 7 as the
        // pool's highest, two links get 8 and 9; in an empty pool the first gets 1.
        highest = HighestFileId(links, {Int(IDTABLEAPINVOICEHEAD), Int(0), Int(kPoolMiscId)});
      }
      // A link that has gone since the first pass, or whose FileDataLink points elsewhere, stays
      // out of the move and out of the count.
      if (!FindById(links, fileLinkId) || IntOf(links, u"FileDataLink") != 0) continue;
      ++moved;
      EditById(links, fileLinkId, [&] {
        Field(links, u"TableId").SetAsInteger(IDTABLEAPINVOICEHEAD);
        Field(links, u"TableRecordId").SetAsInteger(0);
        Field(links, u"MiscId").SetAsInteger(kPoolMiscId);
        Field(links, u"FileId").SetAsInteger(highest.value_or(0) + 1);
        // A link without a status keeps none; any other status is set back to ready for
        // processing.
        if (IntOf(links, u"Status") !=
            static_cast<int32_t>(TComboBox_GeFileLinkStatus::_cbGeFsNone)) {
          Field(links, u"Status")
              .SetAsInteger(
                  static_cast<int32_t>(TComboBox_GeFileLinkStatus::_cbGeFsReadyForProcess));
        }
      });
    }
  });
  return moved;
}

// Returns quietly when the record exists and its stamp agrees, and raises a message otherwise.
void TFileLinkHelper::CheckLinkedRecord(int32_t tableID, int32_t tableRecordID,
                                        TDateTime linkedRecordCreated) const {
  const TableClassInfo* info = TableClassForTableId(tableID);
  // A table id with no registered class, or a class that cannot be created, has no record to look
  // up, so the check is passed over.
  if (info == nullptr || info->create == nullptr) return;
  const std::unique_ptr<TvqTable> owner = OpenOwnerTable(*info, UsedDatabase());
  if (!owner->Findkey({Int(tableRecordID)})) {
    Raise(u"Færsla með auðkennið %s er ekki til í töflu með auðkennið %s",
          {IntToStr(tableRecordID), IntToStr(tableID)}, 3049016);
  }
  // The tolerance of 0.0001 day is 8.64 seconds: a stamp 5 seconds off is accepted, one 10 seconds
  // off is raised. This tells the record meant from a later one that has been given the same id.
  RaiseUnlessSameStamp(*owner, tableRecordID, tableID, linkedRecordCreated, 3049017);
}

// All checks and the choice of what to remove come before the first change. The result is true
// whenever the method returns; failures leave as exceptions.
bool TFileLinkHelper::DeleteFileLinkAttachment(int32_t fileLinkId, TDateTime linkedRecordCreated,
                                               bool removeFromDisk) {
  TvqDefaultDatabase& db = UsedDatabase();
  FileLinkTables tables(db, &db);
  TvqTable& links = tables.Links();
  if (!FindById(links, fileLinkId)) {
    Raise(u"Finn ekki skráartenginu með auðkennið %s", {IntToStr(fileLinkId)}, 3049015);
  }
  const int32_t tableId = IntOf(links, u"TableId");
  const int32_t tableRecordId = IntOf(links, u"TableRecordId");
  const TComboBox_GeFileLinkType type = LinkTypeOf(links);
  const String name = TextOf(links, u"Filename");
  const int32_t pathIndex = IntOf(links, u"PathIndex");
  // Links in the vendor-invoice pool carry record id 0 and have no owning record to compare with.
  if (tableRecordId != 0) CheckLinkedRecord(tableId, tableRecordId, linkedRecordCreated);
  // Despite its name, removeFromDisk also governs content in the database. That content stays when
  // another link still reaches it, or when the caller asked to keep it.
  const bool removeContent =
      removeFromDisk && type == kInDatabase && !ContentReachedByAnotherLink(fileLinkId);
  String fileToRemove;
  if (removeFromDisk && type == kOnDisk) {
    const String folder = FolderText(tables.Folders(), pathIndex);
    const String path = folder.empty() ? String() : JoinPlainName(folder, name);
    // The file is marked for removal only if it exists and no other link names it; an empty
    // fileToRemove means there is nothing to delete.
    if (StoredFileExists(path) && !FileNamedByAnotherLink(fileLinkId, path)) fileToRemove = path;
  }
  InOneTransaction(db, [&] {
    if (removeContent) DeleteContent(tables.Content(), fileLinkId);
    TvqTable& row = LookupLinks();
    // A range left on the shared lookup table could hide the row from the search by id.
    row.CancelRange();
    // A link already gone by now is not an error.
    if (FindById(row, fileLinkId)) row.Delete();
  });
  // Only once the link is gone for good: a rolled-back delete keeps its file.
  if (!fileToRemove.empty()) DeleteFileAt(fileToRemove);
  return true;
}

}  // namespace brennic
