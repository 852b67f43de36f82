#include "tables/ge/reception_tables.h"

#include "db/database.h"
#include "db/field/field.h"
#include "db/table_registry.h"
#include "db/transaction_scope.h"
#include "engine/engine_codes.h"
#include "tables/ge/file_from_layout.h"

namespace brennic {
namespace {

// PERSISTENT: the key the lines are numbered on (HeadId, SequenceNumber), the head key the
// archive is written on, and the archive files with the definitions they are read by.
constexpr int32_t kReceptionLinesByHeadIndex = 0;
constexpr int32_t kArchiveHeadIndex = 1;
constexpr const char16_t* kHeadArchiveFile = u"GEREHEADARCHIVE.DAT";
constexpr const char16_t* kLineArchiveFile = u"GERELINEARCHIVE.DAT";
constexpr const char16_t* kHeadDefinition = u"GEREHEAD";
constexpr const char16_t* kLineDefinition = u"GERELINE";

void UseFile(TvqTable& table, const String& fileName, const String& definition) {
  table.SetTableName(fileName);
  table.SetTableDefFileName(definition);
}

template <class T>
void OpenOn(TvqDatabase* database, T* table) {
  table->SetDatabase(database);
  table->Open();
}

// The copy of source's current row in archive's insert: a new identity, the creator and creation
// time of source. The caller sets what else differs and posts.
void CopyRowForArchive(TvqTable& source, TvqTable& archive, bool clearHeadId) {
  archive.Append();
  std::copy_n(source.ActiveBuffer(), source.RecFixedSize(), archive.ActiveBuffer());
  archive.ClearFixedFieldsBeforeInsert(clearHeadId, false);
  archive.RecordCreator()->SetAsVariant(source.RecordCreator()->GetAsVariant());
  archive.RecordCreated()->SetAsVariant(source.RecordCreated()->GetAsVariant());
}

// Both stamps stay as CopyRowForArchive set them.
void KeepCreationStamps(TvqTable& archive) {
  archive.NoStampRecordCreated = true;
  archive.NoStampRecordCreator = true;
}

// The database clears the member when it frees the table itself.
template <class T>
void LinkMember(T*& member) {
  T** at = &member;
  member->SetLinkToVarible([at] { *at = nullptr; });
}

template <class Table>
void DeleteIfNotDestroying(Table*& table, TvqDatabase* database) {
  if (table != nullptr && !(database != nullptr && database->Destroying())) delete table;
  table = nullptr;
}

}  // namespace

template <class Object>
void TLayoutSourceTable<Object>::CreateFileLikeThis(const String& path) {
  CreateFileFromLayout(
      [this](uint8_t* data, uint32_t& length) {
        KeyBufferType key;
        return this->BtrieveTableCall(engine::kOpStat, data, length, key.bytes, 0);
      },
      path, this->GetClientID());
}

template class TLayoutSourceTable<GEReceiveHeadObject>;
template class TLayoutSourceTable<GEReceiveLineObject>;

TTableGeReceiveLine::TTableGeReceiveLine() : TTableGeReceiveLine(IDTABLEGERECEIVELINES) {}

TTableGeReceiveLine::TTableGeReceiveLine(int32_t tableId)
    : TLayoutSourceTable(u"COMPANY", tableId) {
  SetSeqNumberIndexNumber(kReceptionLinesByHeadIndex);
}

TTableGEPostedReceiveLine::TTableGEPostedReceiveLine()
    : TTableGeReceiveLine(IDTABLEGEPOSTEDRECEIVELINES) {
  SetTableDefFileName(kLineDefinition);
  SetBoolProp(tbpIsPostedTable, true);
}

TTableGeReceiveHead::TTableGeReceiveHead() : TTableGeReceiveHead(IDTABLEGERECEIVEHEADS) {}

TTableGeReceiveHead::TTableGeReceiveHead(int32_t tableId)
    : TLayoutSourceTable(u"COMPANY", tableId) {}

TTableGeReceiveHead::~TTableGeReceiveHead() {
  TvqDatabase* database = Database();
  DeleteIfNotDestroying(fRCHead, database);
  DeleteIfNotDestroying(fRCLine, database);
  DeleteIfNotDestroying(fRCLineArchive, database);
  DeleteIfNotDestroying(LineTable, database);
}

void TTableGeReceiveHead::DoCreateFields() {
  TLayoutSourceTable::DoCreateFields();
  // Receptions are found by the customer's number as the suite stores it.
  Obj()->Number()->StringRJust = true;
}

TTableGEPostedReceiveHead::TTableGEPostedReceiveHead()
    : TTableGeReceiveHead(IDTABLEGEPOSTEDRECEIVEHEADS) {
  SetTableDefFileName(kHeadDefinition);
  SetBoolProp(tbpIsPostedTable, true);
}

void TTableGeReceiveHead::OpenArchive() {
  if (fRCHead != nullptr && fRCLineArchive != nullptr && fRCLine != nullptr) return;
  TvqDatabase* database = Database();
  if (fRCLine == nullptr) {
    fRCLine = new TTableGeReceiveLine();
    UseFile(*fRCLine, IdTableConsToFileName(IDTABLEGERECEIVELINES, u".DAT"), kLineDefinition);
    LinkMember(fRCLine);
    OpenOn(database, fRCLine);
  }
  if (fRCHead == nullptr) {
    auto* archive = new TTableGeReceiveHead();
    archive->fIsArchive = true;
    UseFile(*archive, kHeadArchiveFile, kHeadDefinition);
    archive->SetDatabase(database);
    CreateFileLikeThis(archive->Directory() + kHeadArchiveFile);
    fRCHead = archive;
    LinkMember(fRCHead);
    OpenOn(database, fRCHead);
  }
  if (fRCLineArchive == nullptr) {
    auto* archive = new TTableGeReceiveLine();
    UseFile(*archive, kLineArchiveFile, kLineDefinition);
    archive->SetDatabase(database);
    fRCLine->CreateFileLikeThis(archive->Directory() + kLineArchiveFile);
    fRCLineArchive = archive;
    LinkMember(fRCLineArchive);
    OpenOn(database, fRCLineArchive);
  }
}

void TTableGeReceiveHead::InternalDelete() {
  if (fIsArchive) {
    TLayoutSourceTable::InternalDelete();
    return;
  }
  const bool archives = ArchivesOnDelete();
  // Files are made and opened before the transaction: a create cannot be rolled back.
  if (archives) OpenArchive();
  if (LineTable == nullptr) {
    LineTable = NewLineTable();
    LinkMember(LineTable);
  }
  if (!LineTable->Active()) OpenOn(Database(), LineTable);
  RunInTransaction(*Database(), [&] {
    if (archives) ArchiveReception();
    DeleteReceptionLines();
    TLayoutSourceTable::InternalDelete();
  });
}

void TTableGeReceiveHead::ArchiveReception() {
  TTableGeReceiveHead& head = *fRCHead;
  head.SetIndexNumber(kArchiveHeadIndex);
  CopyRowForArchive(*this, head, false);
  KeepCreationStamps(head);
  head.Post();
  const int32_t archivedId = head.RecordId()->GetAsInteger();

  TTableGeReceiveLine& lines = *fRCLine;
  TTableGeReceiveLine& archive = *fRCLineArchive;
  KeepCreationStamps(archive);
  lines.SetIndexNumber(kReceptionLinesByHeadIndex);
  lines.SetRange({RecordId()->GetAsVariant()});
  for (lines.First(); !lines.Eof(); lines.Next()) {
    CopyRowForArchive(lines, archive, true);
    archive.HeadId()->SetAsInteger(archivedId);
    // The archived lines keep their order and numbers.
    archive.SequenceNumber()->SetAsVariant(lines.SequenceNumber()->GetAsVariant());
    archive.Post();
  }
  lines.CancelRange();
}

void TTableGeReceiveHead::DeleteReceptionLines() {
  TTableGeReceiveLine& lines = *LineTable;
  lines.SetIndexNumber(kReceptionLinesByHeadIndex);
  lines.SetRange({RecordId()->GetAsVariant()});
  for (lines.First(); !lines.Eof();) lines.Delete();
  lines.CancelRange();
}

}  // namespace brennic
