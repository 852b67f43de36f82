// The row work the file-link services share: fields by name, the content rows of a link, the
// owner's highest file id, and the file-link tables of a database (the company database's own,
// or temporary ones on another database that go with the holder).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/text.h"
#include "platform/variant.h"

namespace brennic {

class TvqDatabase;
class TvqDefaultDatabase;
class TvqField;
class TvqTable;

namespace file_links {

// PERSISTENT: the longest content piece, in characters.
constexpr size_t kContentPieceSize = 2000;
// PERSISTENT: the file-link table id owning the links' memos; memo kinds of the two texts.
constexpr int32_t kFileLinkTableId = 10294;
constexpr int32_t kCustomTextMemo = 101;
constexpr int32_t kRawTextMemo = 102;
constexpr int32_t kIdIndex = 0;     // links and folders: RecordId
constexpr int32_t kOwnerIndex = 1;  // links: TableId, TableRecordId, MiscId, FileId
constexpr int32_t kPathIndex = 1;   // folders: Path
constexpr int32_t kHeadIndex = 0;   // content: HeadId, SequenceNumber

TvqField& Field(TvqTable& table, const char16_t* name);
int32_t IntOf(TvqTable& table, const char16_t* name);
String TextOf(TvqTable& table, const char16_t* name);
inline Variant Int(int32_t value) { return Variant::Integer(value); }

// Runs write; on error the pending edit or insert is cancelled (the table is left browsing) and
// the error raised again.
void WriteRow(TvqTable& table, const std::function<void()>& write);
// Finds the row on index 0 by RecordId.
bool FindById(TvqTable& table, int32_t recordId);
// Edits the row found by RecordId with change and posts; false when there is no such row.
bool EditById(TvqTable& table, int32_t recordId, const std::function<void()>& change);

// The highest FileId among the links of the owner key (leading fields of index 1), none when the
// owner has no link. The range stays set.
std::optional<int32_t> HighestFileId(TvqTable& links, const std::vector<Variant>& owner);

// Appends text in pieces, one content row each, numbered by the table in append order.
void AppendContent(TvqTable& content, int32_t headId, const String& text,
                   size_t pieceSize = kContentPieceSize);
void DeleteContent(TvqTable& content, int32_t headId);
// The FileDataLink of every link row by its RecordId (0: the link holds its own content). The
// walk cancels the range of links.
using DataLinks = std::unordered_map<int32_t, int32_t>;
DataLinks DataLinksOf(TvqTable& links);
// True when a link outside leaving reaches the content rows of holderId: its FileDataLink is
// holderId, or holderId is reached through at most 6 further FileDataLink steps.
bool ContentReachedByOthers(const DataLinks& dataLinks, int32_t holderId,
                            const std::set<int32_t>& leaving);

// The folder row of the text (as written), made when missing; its RecordId.
int32_t FolderRowId(TvqTable& folders, const String& folder);
// The folder text of a link's folder row; empty for 0 or a missing row.
String FolderText(TvqTable& folders, int32_t pathIndex);

// The link, folder and content tables of a database, each opened on first use: self's own for
// null or self, else temporary tables on database, freed with the holder.
class FileLinkTables {
 public:
  FileLinkTables(TvqDefaultDatabase& self, TvqDatabase* database);
  ~FileLinkTables();
  TvqTable& Links();
  TvqTable& Folders();
  TvqTable& Content();
  TvqDatabase& Database() const { return *fDatabase; }

 private:
  template <class Table>
  TvqTable& Temporary(std::unique_ptr<TvqTable>& slot);

  TvqDefaultDatabase& fSelf;
  TvqDatabase* fDatabase;
  bool fOwn;
  std::unique_ptr<TvqTable> fLinks, fFolders, fContent;  // temporary ones only
};

}  // namespace file_links
}  // namespace brennic
