// An attachment's content between a file on disk and the database: a link to a file on disk
// moved into the database, and stored content written out to a file. File names come from data,
// so a name is only joined to its folder when it is one plain part that stays inside it.
#include <memory>

#include "companydb/attachments/file_link_helper.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/lookups/range_walks.h"
#include "companydb/lookups/file_link_record.h"
#include "db/field/field.h"
#include "db/passed_over_failure.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/table_registry.h"
#include "foundation/file_helpers.h"
#include "foundation/messages.h"
#include "foundation/stored_paths.h"
#include "foundation/text_helpers.h"
#include "platform/exception.h"
#include "platform/string_functions.h"
#include "records/base/base_line_table.h"

namespace brennic {

using namespace file_links;

namespace {

// When the owning record was made; 0 when its class is unknown or the record is missing.
TDateTime OwnerRecordCreated(TvqDefaultDatabase& db, const GeFileLinkRec& link) {
  const TableClassInfo* info = TableClassForTableId(link.TableId);
  if (info == nullptr || info->create == nullptr) return 0;
  const std::unique_ptr<TvqTable> owner(info->create());
  owner->SetDatabase(&db);
  owner->Open();
  owner->SetIndexNumber(0);
  if (dynamic_cast<BaseLineTable*>(owner.get()) != nullptr) {
    owner->SetRange({Int(link.TableRecordId), Int(link.MiscId)});
  } else {
    owner->SetRange({Int(link.TableRecordId)});
  }
  owner->First();
  if (owner->Eof() || owner->RecordCreated() == nullptr) return 0;
  return owner->RecordCreated()->GetAsDateTime();
}

[[noreturn]] void RaiseNotWritten(const String& fullName) {
  throw Exception(
      FormatCatalogMessage(u"Villa við að skrifa niður skránna sem %s.", {fullName}, 3051838));
}

}  // namespace

GeFileLinkRec ReadGeFileLinkRec(const TvqTable& links) {
  auto& table = const_cast<TvqTable&>(links);
  GeFileLinkRec rec;
  rec.RecordId = IntOf(table, u"RecordId");
  rec.TableId = IntOf(table, u"TableId");
  rec.TableRecordId = IntOf(table, u"TableRecordId");
  rec.MiscId = IntOf(table, u"MiscId");
  rec.FileId = IntOf(table, u"FileId");
  rec.PathIndex = IntOf(table, u"PathIndex");
  rec.Filename = TextOf(table, u"Filename");
  rec.ShowOnWeb = Field(table, u"ShowOnWeb").GetAsBoolean();
  rec.Origin = static_cast<TComboBox_GeFileLinkOrigin>(IntOf(table, u"Origin"));
  return rec;
}

bool TvqDefaultDatabase::MoveFileLinkFromDiskToDB(const GeFileLinkRec& theGeFileLinkRec) {
  const GeFileLinkRec& link = theGeFileLinkRec;
  TBytes bytes;
  TDateTime created = 0;
  try {
    if (!GeFilePathExists(link.PathIndex)) return false;
    const String folder = TextOf(tables::GeFilePathTable(*this), u"Path");
    const String fileName = StoredFileInFolder(folder, link.Filename);
    if (fileName.empty() || !StoredFileExists(fileName)) return false;
    bytes = LoadFileBytes(fileName);
    created = OwnerRecordCreated(*this, link);
  } catch (...) {
    return false;  // nothing written yet
  }
  // The new attachment is saved before the old link goes, in one transaction: a save that
  // fails leaves the old link and its file as they were. Inside a caller's transaction the
  // failure leaves for the caller's rollback, which alone discards the save.
  TFileLinkHelper helper(this);
  return WriteOrPassOver(
      *this,
      [&] {
        helper.SaveFileLinkAttachment(
            AnsiStr(bytes.begin(), bytes.end()), link.Filename, String(), link.TableId,
            link.TableRecordId, link.MiscId, created,
            TComboBox_GeFileLinkType::_cbFlDataInDatabase, String(), String(), String(),
            TComboBox_GeFileLinkDestinationType::_cbFldNotDefined,
            TComboBox_GeFileLinkStatus::_cbGeFsNone, link.Origin, false, link.ShowOnWeb);
        DeleteGeFileLink(link.TableId, link.TableRecordId, this, link.MiscId, link.FileId);
      },
      [](const std::exception&) {});
}

void TvqDefaultDatabase::WriteFileLinkDataToFileOnDisk(const String& path, const String& filename,
                                                       int32_t fileLinkRecordID) {
  if (Trim(path).empty() || Trim(filename).empty()) return;
  const String fullName = path + filename;
  const String target = StoredFileInFolder(path, filename);
  if (target.empty()) RaiseNotWritten(fullName);
  try {
    TGeFileLinkItem item;
    item.FileLinkId = fileLinkRecordID;
    const AnsiStr content = ToAnsi(GetFileLinkData(item));
    WriteBytesToFile(TBytes(content.begin(), content.end()), target);
  } catch (...) {
    RaiseNotWritten(fullName);
  }
}

void TvqDefaultDatabase::WriteFileLinkDataToFileOnDisk(const String& path, const String& fileName,
                                                       int32_t tableID, int32_t tableRecordID,
                                                       int32_t miscID) {
  try {
    TvqTable& links = FileLinkTables(*this, this).Links();
    if (!lookups::FindInRange(links, kOwnerIndex, {Int(tableID), Int(tableRecordID), Int(miscID)},
                              [] { return true; })) {
      return;
    }
    WriteFileLinkDataToFileOnDisk(path, fileName, IntOf(links, u"RecordId"));
  } catch (...) {
    RaiseNotWritten(path + fileName);
  }
}

}  // namespace brennic
