// Whole files, or any byte stream, kept in the database: a head row names the item and its owner
// (name, owning record id, owning table id in MiscId; or a NameId with MiscId for items of no single
// record) and chunk lines under it hold the bytes, 2000 a line.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"
#include "vocabulary/enumerations/enumerated_types.h"

namespace brennic {

class TMemoryStream;
class TvqDefaultDatabase;
class TvqTable;
class TBlobList;
struct TBlobItem;

// PERSISTENT: 999,999 lines of 2000 bytes.
constexpr int64_t kMostBlobBytes = 1999998000;

class TBlobManager {
 public:
  // On database, the calling thread's company database when null; the shared memo tables when
  // useCommonTables.
  explicit TBlobManager(bool useCommonTables, TvqDefaultDatabase* database = nullptr);
  ~TBlobManager();
  TBlobManager(const TBlobManager&) = delete;
  TBlobManager& operator=(const TBlobManager&) = delete;

  // Stores the stream under (idString, tableRecordId, miscId) in one transaction; the head's
  // RecordId. A stored head keeps its name, owner and memo type. A stream longer than the lines
  // can hold (kMostBlobBytes) is refused before anything is written.
  int32_t SaveBlob(TMemoryStream& stream, const String& idString, int32_t tableRecordId,
                   const String& extension, int32_t miscId, const String& text,
                   TComboBox_GeMemoType memoType);
  // The file's bytes; a file that cannot be read, or is too long, raises before anything is
  // written.
  int32_t SaveBlob(const String& fileName, const String& idString, int32_t tableRecordId,
                   const String& extension, int32_t miscId, const String& text,
                   TComboBox_GeMemoType memoType);
  // Stores the stream under (nameId, miscId).
  int32_t SaveBlobByName(TMemoryStream& stream, const String& nameId, const String& extension,
                         int32_t miscId, const String& text, TComboBox_GeMemoType memoType);

  // Fill the stream (position 0) and give the stored extension; "Skrá fannst ekki" when missing.
  String LoadBlob(TMemoryStream& stream, const String& idString, int32_t tableRecordId,
                  int32_t miscId);
  String LoadBlob(TMemoryStream& stream, int32_t recordId);

  // Writes the blob into a new "EMAIL" folder under the work path as its name (made valid) and
  // extension, hands the file to the document opener and answers its path. A name that does not
  // stay in that folder throws and writes nothing.
  String OpenBlob(const String& idString, int32_t tableRecordId, int32_t miscId);

  bool BlobExists(const String& idString, int32_t tableRecordId, int32_t miscId);
  // Deletes the head with its lines; false when there is none.
  bool RemoveBlob(int32_t recordID);
  // Null when there is none.
  std::unique_ptr<TBlobItem> GetBlobItem(const String& idString, int32_t tableRecordId,
                                         int32_t miscId);
  // Every blob of the record and table, by name; never null.
  std::unique_ptr<TBlobList> GetBlobList(int32_t tableRecordID, int32_t miscID);
  // Brings the stored blobs in line with the list: heads with no item of their name go, texts
  // follow the items, items with HeadID -1 are stored. Stored items keep their stored bytes.
  void SaveBlobList(const TBlobList& blobList, int32_t tableRecordID, int32_t miscID);

 private:
  // Looks a head up on index with the values, leaving the main head table there.
  bool FindHead(int32_t index, const std::vector<Variant>& values);
  int32_t SaveFoundOrNewHead(TMemoryStream& stream, int32_t index,
                             const std::vector<Variant>& key, const std::function<void()>& fillNew,
                             const String& extension, const String& text);
  void WriteChunks(TMemoryStream& stream, int32_t headId);
  String LoadFoundHead(TMemoryStream& stream);

  TvqDefaultDatabase* fDatabase;
  std::unique_ptr<TvqTable> fTableGeMemoHead;
  std::unique_ptr<TvqTable> fTableGeMemoHeadLookup;
  std::unique_ptr<TvqTable> fTableGeMemoLine;
};

}  // namespace brennic
