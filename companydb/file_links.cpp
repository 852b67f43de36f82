// The company's file links: made, re-pointed, counted, listed, copied and deleted. A link to a
// file on disk names a folder row and a file name; the file id numbers the links of an owner.
// File ids are read inside the writer's transaction; no record lock guards them.
#include <algorithm>

#include "companydb/default_database.h"
#include "companydb/file_link_rows.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "foundation/path_parts.h"
#include "foundation/stored_paths.h"

namespace brennic {

using namespace file_links;

namespace {

constexpr auto kOnDisk = TComboBox_GeFileLinkType::_cbFlDataOnDisk;
constexpr auto kOnWeb = TComboBox_GeFileLinkType::_cbFlDataOnWeb;

// RecordId is not set here; callers read it from the links table after the Post, while the new row
// is current. A pathIndex of 0 means the link has no folder row.
void InsertLink(TvqTable& links, int32_t tableId, int32_t tableRecordId, int32_t miscId,
                int32_t fileId, int32_t pathIndex, const String& fileName,
                TComboBox_GeFileLinkType type) {
  WriteRow(links, [&] {
    links.Insert();
    Field(links, u"TableId").SetAsInteger(tableId);
    Field(links, u"TableRecordId").SetAsInteger(tableRecordId);
    Field(links, u"MiscId").SetAsInteger(miscId);
    Field(links, u"FileId").SetAsInteger(fileId);
    Field(links, u"PathIndex").SetAsInteger(pathIndex);
    Field(links, u"Filename").SetAsString(fileName);
    Field(links, u"FileLinkType").SetAsInteger(static_cast<int32_t>(type));
    links.Post();
  });
}

// -1 stands for "leave as it is", so it can never be written through here, while 0 is written like
// other values.
void SetIfGiven(TvqTable& links, const char16_t* name, int32_t value) {
  if (value != -1) Field(links, name).SetAsInteger(value);
}

// The delimited text of a string list with delimiter ';' and quote '"': a name holding a blank,
// a control character, the quote or the delimiter is quoted with its quotes doubled; a list of
// one empty name gives two quotes.
String DelimitedText(const std::vector<String>& names) {
  // An empty list gives an empty text, so a single empty name needs the two quotes to be told
  // apart from it.
  if (names.size() == 1 && names[0].empty()) return u"\"\"";
  String text;
  for (size_t i = 0; i < names.size(); ++i) {
    const String& name = names[i];
    if (i > 0) text += u';';
    // The names a.pdf and my file.pdf give a.pdf;"my file.pdf", since the blank in the second
    // calls for quotes.
    const bool quote = std::any_of(name.begin(), name.end(), [](char16_t c) {
      return c <= u' ' || c == u'"' || c == u';';
    });
    if (!quote) {
      text += name;
      continue;
    }
    text += u'"';
    for (char16_t c : name) {
      text += c;
      // Doubles an inner quote: a"b is written as "a""b".
      if (c == u'"') text += c;
    }
    text += u'"';
  }
  return text;
}

}  // namespace

// Returns the RecordId of the link, new or already there, or -1 when nothing was done. The same
// name in the same folder for the same owner and kind is not linked twice: the existing row's id
// comes back.
int32_t TvqDefaultDatabase::CreateGeFileLink(const String& fileName, const String& filePath,
                                             int32_t tableId, int32_t tableRecordId,
                                             int32_t miscId, bool forceCreate) {
  // forceCreate only skips the check that the folder exists; an empty path is refused either way.
  if (filePath.empty() || (!forceCreate && !StoredFolderExists(filePath))) return -1;
  int32_t result = 0;
  InOneTransaction(*this, [&] {
    FileLinkTables tables(*this, this);
    // The folder row comes first because links store its id, and the search for an existing link
    // compares that id instead of the path text.
    const int32_t folderId = FolderRowId(tables.Folders(), filePath);
    TvqTable& links = tables.Links();
    if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
    // All three owner fields are fixed, so the rows come in FileId order and the last one read
    // holds the highest id. Ids 1, 2 and 5 give 6 for the new link; an owner without links starts
    // at 1.
    links.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
    int32_t lastFileId = 0;
    for (links.First(); !links.Eof(); links.Next()) {
      if (TextOf(links, u"Filename") == fileName && IntOf(links, u"PathIndex") == folderId) {
        result = IntOf(links, u"RecordId");
        // Leaves only the lambda: the transaction ends normally and the method returns the id
        // found.
        return;
      }
      lastFileId = IntOf(links, u"FileId");
    }
    InsertLink(links, tableId, tableRecordId, miscId, lastFileId + 1, folderId, fileName, kOnDisk);
    result = IntOf(links, u"RecordId");
  });
  return result;
}

int32_t TvqDefaultDatabase::CreateGeFileLink(const String& fileNameAndPath, int32_t tableId,
                                             int32_t tableRecordId, int32_t miscId,
                                             bool forceCreate) {
  // Splits the full name into its last part and the folder before it; a name without a folder part
  // reaches the other overload's test for an empty path.
  return CreateGeFileLink(ExtractLastPathPart(fileNameAndPath),
                          RemoveLastPathPart(fileNameAndPath), tableId, tableRecordId, miscId,
                          forceCreate);
}

// Stores the display name in the Filename field and the address itself as content rows under the
// new link's id. An empty address gives -1 and writes nothing; unlike for files, no search for an
// equal link is made.
int32_t TvqDefaultDatabase::CreateGeFileLinkUrl(const String& urlName, const String& theUrl,
                                                int32_t tableId, int32_t tableRecordId,
                                                int32_t miscId) {
  if (theUrl.empty()) return -1;
  int32_t result = 0;
  InOneTransaction(*this, [&] {
    FileLinkTables tables(*this, this);
    TvqTable& links = tables.Links();
    if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
    // The range leaves MiscId open, so the new id is above those of all kinds of the record. If
    // kind 1 holds ids up to 4 and kind 2 only id 1, the last row would give 2, but the highest
    // gives 5.
    links.SetRange({Int(tableId), Int(tableRecordId)});
    // The highest over every kind, not the last in key order: a later kind may hold lower ids.
    int32_t highest = 0;
    for (links.First(); !links.Eof(); links.Next()) {
      highest = std::max(highest, IntOf(links, u"FileId"));
    }
    InsertLink(links, tableId, tableRecordId, miscId, highest + 1, 0, urlName, kOnWeb);
    result = IntOf(links, u"RecordId");
    // Needs the RecordId just read as HeadId, and stays in the same transaction so that link and
    // address are written together.
    AppendContent(tables.Content(), result, theUrl);
  });
  return result;
}

// Changes owner or number of the link in place, so its RecordId and what is stored under it
// remain. Each argument of -1 keeps the present value, and an unknown link id changes nothing. A
// new file id is written as given, without a look at the ids the owner already uses.
void TvqDefaultDatabase::UpdateGeFileLink(int32_t fileLinkId, int32_t newTableId,
                                          int32_t newTableRecordId, int32_t newMiscId,
                                          int32_t newFileId) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  EditById(links, fileLinkId, [&] {
    SetIfGiven(links, u"TableId", newTableId);
    SetIfGiven(links, u"TableRecordId", newTableRecordId);
    SetIfGiven(links, u"MiscId", newMiscId);
    SetIfGiven(links, u"FileId", newFileId);
  });
}

void TvqDefaultDatabase::UpdateGeFileLinkStatus(int32_t fileLinkId,
                                                TComboBox_GeFileLinkStatus fileStatus) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  EditById(links, fileLinkId,
           [&] { Field(links, u"Status").SetAsInteger(static_cast<int32_t>(fileStatus)); });
}

// An unknown id is no error: the lambda returns before the delete and the transaction ends with
// nothing changed.
void TvqDefaultDatabase::DeleteGeFileLink(int32_t fileLinkId) {
  InOneTransaction(*this, [&] {
    FileLinkTables tables(*this, this);
    TvqTable& links = tables.Links();
    if (!FindById(links, fileLinkId)) return;
    links.Delete();  // the link class keeps content rows another link still reads
  });
}

void TvqDefaultDatabase::DeleteGeFileLink(int32_t tableId, int32_t tableRecordId,
                                          TvqDatabase* yourDatabase, int32_t miscId,
                                          int32_t fileId) {
  // A null yourDatabase means this database; another one gets temporary tables, which live until
  // tables goes out of scope at the end of the method.
  FileLinkTables tables(*this, yourDatabase);
  TvqTable& links = tables.Links();
  // The transaction is opened on the database the tables belong to, which need not be this one.
  InOneTransaction(tables.Database(), [&] {
    // The range is built from leading index fields, so each further field narrows it: the record,
    // then one kind, then one file. A file id can only follow a kind; with miscId -1 it is not
    // used and the links of all kinds of the record are deleted.
    std::vector<Variant> owner{Int(tableId), Int(tableRecordId)};
    if (miscId != -1) owner.push_back(Int(miscId));
    if (miscId != -1 && fileId != -1) owner.push_back(Int(fileId));
    if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
    links.SetRange(owner);
    try {
      links.First();
      // The link class keeps content rows another link still reads.
      while (!links.Eof()) links.Delete();
    } catch (...) {
      // The range is lifted on failure as well, so that later users of a shared links table do not
      // see only this owner's rows.
      links.CancelRange();
      throw;
    }
    links.CancelRange();
  });
}

// Deletes by owner key and not by the link's RecordId. A MiscId or FileId of -1 in the item
// therefore widens the range as in the method above.
void TvqDefaultDatabase::DeleteFileLink(const TGeFileLinkItem& fileLinkItem) {
  DeleteGeFileLink(fileLinkItem.TableId, fileLinkItem.TableRecordId, this, fileLinkItem.MiscId,
                   fileLinkItem.FileId);
}

// Counts by walking the range, which moves the cursor of the shared links table and leaves the
// range set; do not call it from inside a loop over that table.
int32_t TvqDefaultDatabase::FileLinkCount(int32_t tableId, int32_t tableRecordId,
                                          int32_t miscId) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  links.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  int32_t count = 0;
  for (links.First(); !links.Eof(); links.Next()) ++count;
  return count;
}

// One above the highest id, so gaps are not filled: 0, 1 and 5 give 6. An owner without links gets
// 0. The number is not reserved, so it has to be used in the same transaction to mean anything.
int32_t TvqDefaultDatabase::GetNextAvailableFileId(int32_t tableId, int32_t tableRecordId,
                                                   int32_t miscId) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  const auto highest = HighestFileId(links, {Int(tableId), Int(tableRecordId), Int(miscId)});
  return highest ? *highest + 1 : 0;
}

// Gives the ids as a list of their own, in FileId order, so callers can change or move the links
// while going through it without disturbing a table walk.
std::vector<int32_t> TvqDefaultDatabase::GetAllAttachmentFileLinkIDS(int32_t tableId,
                                                                     int32_t tableRecordId,
                                                                     int32_t miscId) {
  TvqTable& links = FileLinkTables(*this, this).Links();
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  links.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
  std::vector<int32_t> ids;
  for (links.First(); !links.Eof(); links.Next()) ids.push_back(IntOf(links, u"RecordId"));
  return ids;
}

// Takes the links of all kinds of the record and returns one delimited text, quoted where needed,
// so that a name containing ';' can still be told from two names.
String TvqDefaultDatabase::GetAllAttachmentNames(int32_t tableId, int32_t tableRecordId,
                                                 bool includePaths) {
  FileLinkTables tables(*this, this);
  TvqTable& links = tables.Links();
  if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
  links.SetRange({Int(tableId), Int(tableRecordId)});
  std::vector<String> names;
  try {
    for (links.First(); !links.Eof(); links.Next()) {
      const String name = TextOf(links, u"Filename");
      // The folder lookup moves the cursor of the folders table only, so the walk over links goes
      // on undisturbed. A link without a folder row contributes an empty folder.
      const String folder =
          includePaths ? FolderText(tables.Folders(), IntOf(links, u"PathIndex")) : String();
      names.push_back(AddStoredFolderDelimiter(folder) + name);
    }
  } catch (...) {
    links.CancelRange();
    throw;
  }
  links.CancelRange();
  return DelimitedText(names);
}

// Copies links to files on disk by their full names and makes new links here in this database.
// Links without a folder text, such as web addresses with PathIndex 0, are passed over, and
// content rows, texts and status are not carried along.
void TvqDefaultDatabase::CopyGeFileLink(int32_t tableId, int32_t tableRecordId, int32_t miscId,
                                        int32_t toTableId, int32_t toTableRecordId,
                                        int32_t toMiscId, TvqDatabase* fromDatabase) {
  // Declared before the source tables, so a database made here outlives the temporary tables
  // opened on it.
  std::unique_ptr<TvqDefaultDatabase> ownSource;
  if (fromDatabase == nullptr) {
    ownSource = Factory(Company(), true);
    fromDatabase = ownSource.get();
  }
  // The full names are read first, so that the creates never move the cursor of a source that
  // is this database.
  std::vector<String> fullNames;
  {
    FileLinkTables source(*this, fromDatabase);
    TvqTable& links = source.Links();
    if (links.IndexNumber() != kOwnerIndex) links.SetIndexNumber(kOwnerIndex);
    links.SetRange({Int(tableId), Int(tableRecordId), Int(miscId)});
    for (links.First(); !links.Eof(); links.Next()) {
      const String folder = FolderText(source.Folders(), IntOf(links, u"PathIndex"));
      if (!folder.empty()) {
        fullNames.push_back(AddStoredFolderDelimiter(folder) + TextOf(links, u"Filename"));
      }
    }
  }
  for (const String& fullName : fullNames) {
    // With false, a name whose folder does not exist is skipped; the -1 is ignored and the loop
    // goes on. Names the target already has are not doubled, so the copy can be repeated.
    CreateGeFileLink(fullName, toTableId, toTableRecordId, toMiscId, false);
  }
}

}  // namespace brennic
