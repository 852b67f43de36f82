/*
 * Gives the file-link services their shared steps on three tables: links, folders and content
 * rows. The helpers work on a table's current index, range and cursor, which they change and
 * mostly leave changed, so a caller cannot count on its position after a call. Writes go through
 * WriteRow, which takes a failed row out of edit state before the error travels on. FileLinkTables
 * decides which database the tables come from, and the functions take the tables it hands out.
 * None of them opens a transaction; that is left to the callers.
 */
#include "companydb/file_link_rows.h"

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "db/field/field.h"
#include "db/table/table.h"
#include "tables/ge/file_link_tables.h"

namespace brennic::file_links {

// The result of the lookup is dereferenced unchecked, so the name has to be a field of this table.
TvqField& Field(TvqTable& table, const char16_t* name) { return *table.vqFieldByName(name); }
int32_t IntOf(TvqTable& table, const char16_t* name) { return Field(table, name).GetAsInteger(); }
String TextOf(TvqTable& table, const char16_t* name) { return Field(table, name).GetAsString(); }

void WriteRow(TvqTable& table, const std::function<void()>& write) {
  try {
    write();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

bool FindById(TvqTable& table, int32_t recordId) {
  if (table.IndexNumber() != kIdIndex) table.SetIndexNumber(kIdIndex);
  return table.Findkey({Int(recordId)});
}

// The change runs between Edit and Post on the row just found, so it must only set fields and not
// move this table's cursor.
bool EditById(TvqTable& table, int32_t recordId, const std::function<void()>& change) {
  if (!FindById(table, recordId)) return false;
  WriteRow(table, [&] {
    table.Edit();
    change();
    table.Post();
  });
  return true;
}

// The last row in key order has the highest FileId only when owner gives TableId, TableRecordId
// and MiscId. With fewer fields the last row belongs to the last MiscId, whose ids may be lower.
std::optional<int32_t> HighestFileId(TvqTable& links, const std::vector<Variant>& owner) {
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  links.SetRange(owner);
  links.Last();
  if (links.IsEmpty()) return std::nullopt;
  return IntOf(links, u"FileId");
}

// A text of 4500 characters becomes rows of 2000, 2000 and 500; an empty text makes none.
// pieceSize must be above 0 or the loop would not advance. Pieces posted before a failure are not
// taken back here.
void AppendContent(TvqTable& content, int32_t headId, const String& text, size_t pieceSize) {
  for (size_t from = 0; from < text.size(); from += pieceSize) {
    WriteRow(content, [&] {
      content.Append();
      Field(content, u"HeadId").SetAsInteger(headId);
      content.MemoField()->SetAsString(text.substr(from, pieceSize));
      content.Post();
    });
  }
}

void DeleteContent(TvqTable& content, int32_t headId) {
  if (content.IndexNumber() != kHeadIndex) content.SetIndexNumber(kHeadIndex);
  content.SetRange({Int(headId)});
  try {
    // Each Delete brings the following row under the cursor, so the loop has no Next; one would
    // skip rows.
    content.First();
    while (!content.Eof()) content.Delete();
  } catch (...) {
    content.CancelRange();
    throw;
  }
  content.CancelRange();
}

namespace {
constexpr int kFurthestReach = 7;  // the first FileDataLink step and 6 further ones
}  // namespace

DataLinks DataLinksOf(TvqTable& links) {
  // A range left by an earlier call would hide links, and ContentReachedByOthers would then miss
  // readers of the content.
  links.CancelRange();
  if (links.IndexNumber() != kIdIndex) links.SetIndexNumber(kIdIndex);
  DataLinks dataLinks;
  for (links.First(); !links.Eof(); links.Next()) {
    dataLinks[IntOf(links, u"RecordId")] = IntOf(links, u"FileDataLink");
  }
  return dataLinks;
}

// Follows the chain from each link that stays. With 9 -> 5, 5 -> 3 and 3 -> 0, holder 3 is reached
// from 9 in two steps. Only the starting link is checked against leaving, so with leaving {5} the
// answer is still true through 9; with {5, 9} it is false.
bool ContentReachedByOthers(const DataLinks& dataLinks, int32_t holderId,
                            const std::set<int32_t>& leaving) {
  for (const auto& [id, first] : dataLinks) {
    if (first == 0 || leaving.count(id) != 0) continue;
    int32_t step = first;
    // The step limit also ends the walk when links point at each other in a circle.
    for (int k = 0; k < kFurthestReach && step != 0; ++k) {
      if (step == holderId) return true;
      const auto next = dataLinks.find(step);
      if (next == dataLinks.end()) break;
      step = next->second;
    }
  }
  return false;
}

String FolderText(TvqTable& folders, int32_t pathIndex) {
  if (pathIndex == 0 || !FindById(folders, pathIndex)) return String();
  return TextOf(folders, u"Path");
}

// Found or just inserted, the wanted row is the current one at the end, so its RecordId can be
// read in both cases.
int32_t FolderRowId(TvqTable& folders, const String& folder) {
  if (folders.IndexNumber() != kPathIndex) folders.SetIndexNumber(kPathIndex);
  if (!folders.Findkey({Variant::Str(folder)})) {
    WriteRow(folders, [&] {
      folders.Insert();
      Field(folders, u"Path").SetAsString(folder);
      folders.Post();
    });
  }
  return IntOf(folders, u"RecordId");
}

// A null database becomes self before fOwn compares the two; this relies on fDatabase being
// declared before fOwn in the class.
FileLinkTables::FileLinkTables(TvqDefaultDatabase& self, TvqDatabase* database)
    : fSelf(self),
      fDatabase(database != nullptr ? database : &self),
      fOwn(fDatabase == &self) {}

// Defined here because the header only declares TvqTable, and the unique_ptr members need the
// complete type to delete it.
FileLinkTables::~FileLinkTables() = default;

// The slot is filled only after Open has succeeded, so a failed open leaves it empty and the next
// call tries again.
template <class Table>
TvqTable& FileLinkTables::Temporary(std::unique_ptr<TvqTable>& slot) {
  if (!slot) {
    auto table = std::make_unique<Table>();
    table->SetDatabase(fDatabase);
    table->Open();
    slot = std::move(table);
  }
  return *slot;
}

// With fOwn the reference is to the company database's own table and outlives this holder, which
// is why callers may write FileLinkTables(*this, this).Links() on a temporary. For another
// database the holder has to be kept alive as long as the table is used.
TvqTable& FileLinkTables::Links() {
  return fOwn ? tables::GeFileLinkTable(fSelf) : Temporary<TTableGeFileLink>(fLinks);
}
TvqTable& FileLinkTables::Folders() {
  return fOwn ? tables::GeFilePathTable(fSelf) : Temporary<TTableGeFilePath>(fFolders);
}
TvqTable& FileLinkTables::Content() {
  return fOwn ? tables::GeFileDataTable(fSelf) : Temporary<TTableGeFileData>(fContent);
}

}  // namespace brennic::file_links
