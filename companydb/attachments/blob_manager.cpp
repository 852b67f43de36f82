/*
 * Stores each blob as one head row, which holds its name, owner, extension and text, and numbered
 * line rows of up to 2,000 bytes of content. Saving finds or adds the head in SaveFoundOrNewHead,
 * and WriteChunks replaces its lines in the same transaction. Loading first puts the head cursor
 * on a row with FindHead; LoadFoundHead then joins the lines of whatever row that cursor stands
 * on. The methods share this cursor, so list walks run on a second head table that saving, loading
 * and deleting do not move.
 */
#include "companydb/attachments/blob_manager.h"

#include <algorithm>
#include <array>
#include <limits>

#include "companydb/attachments/document_opener.h"
#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "companydb/thread_databases.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "db/table_class_registry.h"
#include "db/transaction_scope.h"
#include "foundation/file_helpers.h"
#include "foundation/folder_helpers.h"
#include "foundation/icelandic_collation.h"
#include "foundation/memory_stream.h"
#include "foundation/messages.h"
#include "foundation/path_parts.h"
#include "foundation/paths_manager.h"
#include "foundation/value_lists.h"
#include "platform/exception.h"
#include "platform/filesystem.h"
#include "platform/numbers.h"

namespace brennic {

using namespace file_links;

namespace {

// PERSISTENT: the head indexes (RecordId; IDString, TableRecordId, MiscId; NameId, MiscId), the
// lines' index (HeadId, SequenceNumber), and the chunk format every reader and writer shares.
constexpr int32_t kHeadById = 0;
constexpr int32_t kHeadByName = 1;
constexpr int32_t kHeadByNameId = 2;
constexpr int32_t kLinesByHead = 0;
constexpr int64_t kChunkSize = 2000;
constexpr int32_t kMostChunks = 999999;
// 2,000 times 999,999 is 1,999,998,000 bytes. The assert keeps the limit that RefuseTooLong tests
// equal to what the loop in WriteChunks can store; change one constant and the others must follow.
static_assert(kChunkSize * kMostChunks == kMostBlobBytes);
constexpr int32_t kMsgFileNotFound = 3045151;
// The range end of the names: above every stored name of up to 20 characters.
const String kHighestName(20, char16_t{255});

// The caller owns the table. The smart pointer holds it before Open runs, so a failure to open
// also frees it.
std::unique_ptr<TvqTable> OpenTableOfClass(const char16_t* className, TvqDefaultDatabase& db) {
  const TableClassInfo* info = FindTableClassByName(className);
  if (info == nullptr) {
    throw Exception(String(u"The table class ") + className + u" is not registered");
  }
  std::unique_ptr<TvqTable> table(info->create());
  table->SetDatabase(&db);
  table->Open();
  return table;
}

void UseIndex(TvqTable& table, int32_t index) {
  if (table.IndexNumber() != index) table.SetIndexNumber(index);
}

// Runs body over the table's range from..to and cancels the range afterwards, also on error.
template <class Body>
void OverRange(TvqTable& table, const std::vector<Variant>& from, const std::vector<Variant>& to,
               Body body) {
  // The tables live as long as the manager, so a range left set would still be there for the next
  // method that uses the same table.
  table.SetRange(from, to);
  try {
    body();
  } catch (...) {
    table.CancelRange();
    throw;
  }
  table.CancelRange();
}

// The values follow the field order of the kHeadByName index: name, record, misc id. Only the name
// differs between start and end, so the range takes in every name of one record and misc id.
std::vector<Variant> RecordRangeStart(int32_t tableRecordID, int32_t miscID) {
  return {Variant::Str(String()), Int(tableRecordID), Int(miscID)};
}
std::vector<Variant> RecordRangeEnd(int32_t tableRecordID, int32_t miscID) {
  return {Variant::Str(kHighestName), Int(tableRecordID), Int(miscID)};
}

// The lines hold a bounded number of bytes; a longer blob would be stored cut short.
void RefuseTooLong(int64_t size) {
  // A blob of exactly 1,999,998,000 bytes passes; one byte more throws.
  if (size <= kMostBlobBytes) return;
  throw Exception(u"A blob of " + IntToStr(size) + u" bytes is longer than the " +
                  IntToStr(kMostBlobBytes) + u" bytes the memo lines can hold");
}

// Texts that the Icelandic comparison holds equal count as unchanged, so the stored spelling then
// stays as it is.
bool TextDiffers(const String& stored, const String& wanted) {
  return CompareTextIcelandic(stored, wanted) != 0;
}

}  // namespace

TBlobManager::TBlobManager(bool useCommonTables, TvqDefaultDatabase* database)
    : fDatabase(database != nullptr ? database : &ThreadDatabase()) {
  // The flag picks one pair of tables for the manager's whole life. Head and line classes must
  // come from the same pair, because lines refer to their head by its RecordId.
  const char16_t* head = useCommonTables ? u"_TTableMemoHead" : u"_TTableGeMemoHead";
  const char16_t* line = useCommonTables ? u"_TTableMemoLine" : u"_TTableGeMemoLine";
  fTableGeMemoHead = OpenTableOfClass(head, *fDatabase);
  fTableGeMemoHeadLookup = OpenTableOfClass(head, *fDatabase);
  fTableGeMemoLine = OpenTableOfClass(line, *fDatabase);
}

TBlobManager::~TBlobManager() = default;

// On success the shared head cursor stays on the found row, and callers go on to read, edit or
// delete that row. The values must be in the field order of the chosen index.
bool TBlobManager::FindHead(int32_t index, const std::vector<Variant>& values) {
  UseIndex(*fTableGeMemoHead, index);
  return fTableGeMemoHead->Findkey(values);
}

int32_t TBlobManager::SaveFoundOrNewHead(TMemoryStream& stream, int32_t index,
                                         const std::vector<Variant>& key,
                                         const std::function<void()>& fillNew,
                                         const String& extension, const String& text) {
  // The size is tested before the transaction starts, so a refused blob changes no row.
  RefuseTooLong(stream.Size());
  TvqTable& heads = *fTableGeMemoHead;
  return RunInTransaction(*fDatabase, [&] {
    WriteRow(heads, [&] {
      // An existing head gets only its extension and, if it differs, its text. fillNew runs for
      // new rows alone, so a second save under the same key keeps the memo type of the first.
      if (FindHead(index, key)) {
        heads.Edit();
        Field(heads, u"FileExtension").SetAsString(extension);
        if (TextDiffers(TextOf(heads, u"Text"), text)) Field(heads, u"Text").SetAsString(text);
      } else {
        heads.Append();
        fillNew();
        Field(heads, u"FileExtension").SetAsString(extension);
        Field(heads, u"Text").SetAsString(text);
      }
      heads.Post();
    });
    // RecordId is not set by this code, so it is read from the row after Post, and only then can
    // the lines be written with it as their HeadId.
    const int32_t headId = IntOf(heads, u"RecordId");
    WriteChunks(stream, headId);
    return headId;
  });
}

void TBlobManager::WriteChunks(TMemoryStream& stream, int32_t headId) {
  TvqTable& lines = *fTableGeMemoLine;
  RunInTransaction(*lines.Database(), [&] {
    UseIndex(lines, kLinesByHead);
    // Callers may hand over a stream that stands at its end, as the file version of SaveBlob does
    // after its Write; without the rewind nothing would be read.
    stream.SetPosition(0);
    std::array<uint8_t, kChunkSize> chunk{};
    int32_t written = 0;
    while (written < kMostChunks) {
      const int64_t got = stream.Read(chunk.data(), kChunkSize);
      if (got <= 0) break;
      const int32_t sequence = written + 1;
      WriteRow(lines, [&] {
        // Lines of an earlier save are overwritten in place, so saving again under the same head
        // makes no duplicate sequence numbers.
        if (lines.Findkey({Int(headId), Int(sequence)})) {
          lines.Edit();
        } else {
          lines.Append();
          Field(lines, u"HeadId").SetAsInteger(headId);
          Field(lines, u"SequenceNumber").SetAsInteger(sequence);
        }
        // Only the bytes just read are stored. The buffer is reused, so after a short last read
        // its tail still holds bytes of the chunk before.
        lines.MemoField()->SetBlobData(chunk.data(), static_cast<int32_t>(got));
        lines.Post();
      });
      written = sequence;
    }
    // Lines of a longer earlier blob go; an empty stream leaves the head with no line.
    OverRange(lines, {Int(headId), Int(written + 1)},
              {Int(headId), Int(std::numeric_limits<int32_t>::max())}, [&] {
                lines.First();
                while (!lines.Eof()) lines.Delete();
              });
  });
}

int32_t TBlobManager::SaveBlob(TMemoryStream& stream, const String& idString,
                               int32_t tableRecordId, const String& extension, int32_t miscId,
                               const String& text, TComboBox_GeMemoType memoType) {
  TvqTable& heads = *fTableGeMemoHead;
  // The key repeats the name, record and misc id that the fill step writes, so the next save with
  // the same three values finds this head again.
  return SaveFoundOrNewHead(
      stream, kHeadByName, {Variant::Str(idString), Int(tableRecordId), Int(miscId)},
      [&] {
        Field(heads, u"IDString").SetAsString(idString);
        Field(heads, u"TableRecordId").SetAsInteger(tableRecordId);
        Field(heads, u"MiscId").SetAsInteger(miscId);
        Field(heads, u"MemoType").SetAsInteger(static_cast<int32_t>(memoType));
      },
      extension, text);
}

int32_t TBlobManager::SaveBlob(const String& fileName, const String& idString,
                               int32_t tableRecordId, const String& extension, int32_t miscId,
                               const String& text, TComboBox_GeMemoType memoType) {
  // The file's size is tested before its bytes are read, so a file over the limit is never loaded
  // into memory.
  RefuseTooLong(FileSizeOf(fileName));
  const TBytes bytes = ReadFileBytes(fileName);
  TMemoryStream stream;
  stream.Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  return SaveBlob(stream, idString, tableRecordId, extension, miscId, text, memoType);
}

int32_t TBlobManager::SaveBlobByName(TMemoryStream& stream, const String& nameId,
                                     const String& extension, int32_t miscId, const String& text,
                                     TComboBox_GeMemoType memoType) {
  TvqTable& heads = *fTableGeMemoHead;
  return SaveFoundOrNewHead(
      stream, kHeadByNameId, {Variant::Str(nameId), Int(miscId)},
      [&] {
        Field(heads, u"NameId").SetAsString(nameId);
        // These heads are found by NameId and MiscId alone; the name and record fields that the
        // other save uses as its key are set to neutral values.
        Field(heads, u"IDString").SetAsString(String());
        Field(heads, u"TableRecordId").SetAsInteger(0);
        Field(heads, u"MiscId").SetAsInteger(miscId);
        Field(heads, u"MemoType").SetAsInteger(static_cast<int32_t>(memoType));
      },
      extension, text);
}

// The head cursor must already stand on the wanted row, and the stream must be empty, since the
// chunks are added where it stands. A head without lines gives an empty stream and still returns
// its extension.
String TBlobManager::LoadFoundHead(TMemoryStream& stream) {
  TvqTable& heads = *fTableGeMemoHead;
  TvqTable& lines = *fTableGeMemoLine;
  const String extension = TextOf(heads, u"FileExtension");
  const int32_t headId = IntOf(heads, u"RecordId");
  UseIndex(lines, kLinesByHead);
  std::array<uint8_t, kChunkSize> chunk{};
  OverRange(lines, {Int(headId)}, {Int(headId)}, [&] {
    for (lines.First(); !lines.Eof(); lines.Next()) {
      // The size goes in as the room in the buffer and may be changed by the call. Zero or less
      // adds nothing, and the minimum keeps the write within the buffer.
      int32_t size = static_cast<int32_t>(kChunkSize);
      lines.MemoField()->GetBlobData(chunk.data(), size);
      if (size > 0) stream.Write(chunk.data(), std::min<int64_t>(size, kChunkSize));
    }
  });
  stream.SetPosition(0);
  return extension;
}

namespace {
[[noreturn]] void RaiseFileNotFound() {
  throw Exception(FormatCatalogMessage(u"Skrá fannst ekki", {}, kMsgFileNotFound));
}
}  // namespace

String TBlobManager::LoadBlob(TMemoryStream& stream, const String& idString,
                              int32_t tableRecordId, int32_t miscId) {
  // Clearing comes before the search, so when the blob is not found the caller's stream is left
  // empty and does not keep the content of an earlier load.
  stream.Clear();
  if (!FindHead(kHeadByName, {Variant::Str(idString), Int(tableRecordId), Int(miscId)})) {
    RaiseFileNotFound();
  }
  return LoadFoundHead(stream);
}

String TBlobManager::LoadBlob(TMemoryStream& stream, int32_t recordId) {
  stream.Clear();
  if (!FindHead(kHeadById, {Int(recordId)})) RaiseFileNotFound();
  return LoadFoundHead(stream);
}

String TBlobManager::OpenBlob(const String& idString, int32_t tableRecordId, int32_t miscId) {
  TMemoryStream stream;
  const String extension = LoadBlob(stream, idString, tableRecordId, miscId);
  String folder;
  CreateEmailFolder(ThePathsManager().WorkPath, folder);
  const String path = JoinPlainName(folder, MakeValidFileName(idString) + u"." + extension);
  // The document is opened from a copy written to disk. This method does not read that file back,
  // so changes made to it do not reach the stored blob.
  WriteBytesToFile(stream.Bytes(), path);
  OpenDocument(path, TOpenedDocumentKind::File);
  return path;
}

bool TBlobManager::BlobExists(const String& idString, int32_t tableRecordId, int32_t miscId) {
  return FindHead(kHeadByName, {Variant::Str(idString), Int(tableRecordId), Int(miscId)});
}

bool TBlobManager::RemoveBlob(int32_t recordID) {
  if (!FindHead(kHeadById, {Int(recordID)})) return false;
  fTableGeMemoHead->Delete();
  return true;
}

std::unique_ptr<TBlobItem> TBlobManager::GetBlobItem(const String& idString,
                                                     int32_t tableRecordId, int32_t miscId) {
  // BlobExists also leaves the head cursor on the row, which the next lines read. A missing blob
  // gives a null pointer here, where LoadBlob would throw.
  if (!BlobExists(idString, tableRecordId, miscId)) return nullptr;
  auto item = std::make_unique<TBlobItem>();
  item->HeadID = IntOf(*fTableGeMemoHead, u"RecordId");
  item->Name = TextOf(*fTableGeMemoHead, u"IDString");
  item->TableRecordId = tableRecordId;
  item->MiscID = miscId;
  item->FileType = LoadBlob(item->Blob, item->HeadID);
  return item;
}

std::unique_ptr<TBlobList> TBlobManager::GetBlobList(int32_t tableRecordID, int32_t miscID) {
  auto list = std::make_unique<TBlobList>();
  // LoadBlob below moves the cursor and index of fTableGeMemoHead for each item. Walking that same
  // table would lose the place in the range, hence the lookup table.
  TvqTable& heads = *fTableGeMemoHeadLookup;
  UseIndex(heads, kHeadByName);
  OverRange(heads, RecordRangeStart(tableRecordID, miscID), RecordRangeEnd(tableRecordID, miscID),
            [&] {
              for (heads.First(); !heads.Eof(); heads.Next()) {
                auto item = std::make_unique<TBlobItem>();
                item->HeadID = IntOf(heads, u"RecordId");
                item->Name = TextOf(heads, u"IDString");
                item->TableRecordId = IntOf(heads, u"TableRecordId");
                item->MiscID = IntOf(heads, u"MiscId");
                item->FileType = TextOf(heads, u"FileExtension");
                item->Text = TextOf(heads, u"Text");
                LoadBlob(item->Blob, item->HeadID);
                list->push_back(std::move(item));
              }
            });
  return list;
}

void TBlobManager::SaveBlobList(const TBlobList& blobList, int32_t tableRecordID,
                                int32_t miscID) {
  // The walk only gathers: deleting under the walking cursor would move it past the range's
  // filter.
  std::vector<int32_t> unlisted;
  std::vector<std::pair<int32_t, String>> newTexts;
  TvqTable& heads = *fTableGeMemoHeadLookup;
  UseIndex(heads, kHeadByName);
  OverRange(heads, RecordRangeStart(tableRecordID, miscID), RecordRangeEnd(tableRecordID, miscID),
            [&] {
              for (heads.First(); !heads.Eof(); heads.Next()) {
                const int32_t headId = IntOf(heads, u"RecordId");
                // Stored rows are matched to the list by name, not by head id. With A and B stored
                // and a list of B and a new C, A is deleted, B gets its text if that differs, and
                // C is saved.
                const int found = blobList.Find(TextOf(heads, u"IDString"));
                if (found < 0) {
                  unlisted.push_back(headId);
                  continue;
                }
                const String& text = blobList[static_cast<size_t>(found)]->Text;
                if (TextDiffers(TextOf(heads, u"Text"), text)) newTexts.emplace_back(headId, text);
              }
            });
  for (const int32_t headId : unlisted) RemoveBlob(headId);
  for (const auto& [headId, text] : newTexts) {
    EditById(*fTableGeMemoHead, headId,
             [&] { Field(*fTableGeMemoHead, u"Text").SetAsString(text); });
  }
  for (const auto& item : blobList) {
    // Only items with head id -1 have their content written; for the others a changed Blob or
    // FileType is not stored. A new item that bears the name of a stored one replaces that one's
    // content, because SaveBlob finds its head.
    if (item->HeadID != -1) continue;
    SaveBlob(item->Blob, item->Name, tableRecordID, item->FileType, miscID, item->Text,
             TComboBox_GeMemoType::_cbMemoTypeOther);
  }
}

}  // namespace brennic
