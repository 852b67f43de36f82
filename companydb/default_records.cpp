// Default records: fixed-layout byte records a module keeps as a setting, by record type, item,
// user, sequence number and optionally a named head, in the company's or the installation's
// default-record tables. A record above 2000 bytes is kept in pieces of 2000 bytes whose sequence
// numbers fill the band s * 1000 + 1000 .. s * 1000 + 1999 of its own number s.
//
// A single row of another record can lie in that band (budget heads 1 and 2000 of one type), so
// every write checks what it finds there and refuses, writing nothing, rather than overwrite or
// delete a row that is not its own. Old pieces are deleted and new ones written in one
// transaction, and a mis-sized row is answered false and left for the next write to replace.
#include <algorithm>
#include <cstring>

#include "companydb/default_database.h"
#include "companydb/row_fields.h"
#include "db/field/field.h"
#include "db/one_transaction.h"
#include "db/table/table.h"
#include "foundation/icelandic_collation.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "platform/string_functions.h"
#include "platform/text.h"

namespace brennic {
namespace {

// PERSISTENT: the layout of the stored pieces.
constexpr int32_t kPieceSize = 2000;
constexpr int32_t kPiecesPerRecord = 1000;
constexpr int32_t kRecordIndex = 1;  // RecordType, UserId, ItemId, SequenceNumber, DefHeadID
constexpr int32_t kHeadRowIndex = 2;  // DefHeadID, SequenceNumber
constexpr int32_t kHeadIdIndex = 0;
constexpr int32_t kHeadItemIndex = 4;  // ItemId, RecordType
constexpr int32_t kViewSettingsType = 2;
constexpr int32_t kWithoutUserType = 0;
constexpr int32_t kInstallationHeadType = 16;
constexpr size_t kDescriptionLength = 255;

Variant Str(const String& value) { return Variant::Str(value); }

int32_t IntOf(TvqTable& table, const char16_t* name) { return Field(table, name).GetAsInteger(); }

int32_t FirstPiece(int32_t sequenceNumber) {
  return sequenceNumber * kPiecesPerRecord + kPiecesPerRecord;
}
int32_t LastPiece(int32_t sequenceNumber) {
  return FirstPiece(sequenceNumber) + kPiecesPerRecord - 1;
}

bool InPieces(int32_t recordType, size_t size) {
  return recordType != kWithoutUserType && size > static_cast<size_t>(kPieceSize);
}

// The bytes stored in the current row's memo tail.
int32_t StoredLength(TvqTable& table) { return table.MemoField()->MemoSize(); }

// A row written as a piece carries a RecordSize above one piece and the piece's bytes; a single
// row never does (records of type 0, kept as one row of any size, never share a band with
// pieces). A row that only stores a size (InsertUpdateMemStringSize) holds no bytes and is a
// single row whatever the size it names.
bool IsPieceRow(TvqTable& table) {
  return IntOf(table, u"RecordSize") > kPieceSize && StoredLength(table) > 0;
}

[[noreturn]] void RaiseForeignRow(int32_t recordType, int32_t itemId, int32_t sequenceNumber,
                                  int32_t defHeadId) {
  throw Exception(u"The default record of type " + IntToStr(recordType) + u", item " +
                  IntToStr(itemId) + u", sequence number " + IntToStr(sequenceNumber) +
                  u" and head " + IntToStr(defHeadId) +
                  u" meets a row of another record; nothing was written.");
}

void CheckRecordFits(TvqTable& table, int32_t recordType, size_t size, bool inPieces) {
  const size_t limit = inPieces
                           ? static_cast<size_t>(kPieceSize) * kPiecesPerRecord
                           : static_cast<size_t>(std::min(table.MemoField()->GetDataSize(), 65535));
  if (size > limit) {
    throw Exception(u"A default record of type " + IntToStr(recordType) + u" holds at most " +
                    IntToStr(static_cast<int32_t>(limit)) + u" bytes, not " +
                    IntToStr(static_cast<int32_t>(size)) + u"; nothing was written.");
  }
}

// Copies at most target.size() stored bytes to target's start; the stored length.
int32_t CopyStored(TvqTable& table, std::span<uint8_t> target) {
  int32_t size = static_cast<int32_t>(target.size());
  table.MemoField()->GetBlobData(target.data(), size);
  return size;
}

void StoreBytes(TvqTable& table, std::span<const uint8_t> bytes) {
  table.MemoField()->SetBlobData(bytes.data(), static_cast<int32_t>(bytes.size()));
}

// Runs write with the table's pending edit or insert cancelled when it fails, so a row being
// edited keeps the bytes it had.
template <class Write>
void WriteRow(TvqTable& table, Write write) {
  try {
    write();
  } catch (...) {
    table.Cancel();
    throw;
  }
}

// Walks the current range with the range cancelled however the walk ends.
template <class Visit>
void WalkRange(TvqTable& table, Visit visit) {
  try {
    table.First();
    while (!table.Eof()) {
      if (!visit()) break;
    }
  } catch (...) {
    table.CancelRange();
    throw;
  }
  table.CancelRange();
}

struct PieceKey {
  int32_t recordType, itemId;
  String userId;
  int32_t sequenceNumber, defHeadId;
};

// Deletes the piece rows in the band of key.sequenceNumber (on index 1 those of key.defHeadId,
// on index 2 the band of the head) and inserts the pieces of bytes; the caller's transaction
// takes both or neither.
void ReplacePieces(TvqTable& table, const PieceKey& key, std::span<const uint8_t> bytes,
                   bool onHeadIndex) {
  const int32_t first = FirstPiece(key.sequenceNumber), last = LastPiece(key.sequenceNumber);
  if (onHeadIndex) {
    table.SetIndexNumber(kHeadRowIndex);
    table.SetRange({Int(key.defHeadId), Int(first)}, {Int(key.defHeadId), Int(last)});
  } else {
    table.SetIndexNumber(kRecordIndex);
    table.SetRange({Int(key.recordType), Str(key.userId), Int(key.itemId), Int(first)},
                   {Int(key.recordType), Str(key.userId), Int(key.itemId), Int(last)});
  }
  WalkRange(table, [&] {
    if (!onHeadIndex && IntOf(table, u"DefHeadID") != key.defHeadId) {
      table.Next();
      return true;
    }
    if (!IsPieceRow(table)) {
      RaiseForeignRow(key.recordType, key.itemId, IntOf(table, u"SequenceNumber"),
                      key.defHeadId);
    }
    table.Delete();
    return true;
  });
  const auto size = static_cast<int32_t>(bytes.size());
  for (int32_t piece = 0; piece * kPieceSize < size; ++piece) {
    const auto offset = static_cast<size_t>(piece) * kPieceSize;
    const size_t length = std::min<size_t>(kPieceSize, bytes.size() - offset);
    WriteRow(table, [&] {
      table.Insert();
      Field(table, u"RecordType").SetAsInteger(key.recordType);
      Field(table, u"ItemId").SetAsInteger(key.itemId);
      Field(table, u"SequenceNumber").SetAsInteger(first + piece);
      Field(table, u"DefHeadID").SetAsInteger(key.defHeadId);
      Field(table, u"RecordSize").SetAsInteger(size);
      Field(table, u"UserId").SetAsString(key.userId);
      StoreBytes(table, bytes.subspan(offset, length));
      table.Post();
    });
  }
}

bool FindRecordRow(TvqTable& table, int32_t recordType, const String& userId, int32_t itemId,
                   int32_t sequenceNumber, int32_t defHeadId) {
  table.SetIndexNumber(kRecordIndex);
  return table.Findkey(
      {Int(recordType), Str(userId), Int(itemId), Int(sequenceNumber), Int(defHeadId)});
}

// Edits the row FindRecordRow found, or starts a new one with the record's key.
void EditOrInsertRecordRow(TvqTable& table, bool found, int32_t recordType, const String& userId,
                           int32_t itemId, int32_t sequenceNumber, int32_t defHeadId) {
  if (found) {
    table.Edit();
    return;
  }
  table.Insert();
  Field(table, u"RecordType").SetAsInteger(recordType);
  Field(table, u"ItemId").SetAsInteger(itemId);
  Field(table, u"SequenceNumber").SetAsInteger(sequenceNumber);
  Field(table, u"DefHeadID").SetAsInteger(defHeadId);
  Field(table, u"UserId").SetAsString(userId);
}

// The description as heads are matched on: trimmed, at most 255 characters, by sort weight.
AnsiStr HeadMatchKey(const String& description) {
  return IcelandicSortKeyShort(ToAnsi(Trim(description).substr(0, kDescriptionLength)));
}

}  // namespace

TvqTable& TvqDefaultDatabase::DefaultRecTableOf(bool vqDefault) {
  TvqTable* table = nullptr;
  PrepareDefRecTable(table, vqDefault);
  return *table;
}

TvqTable& TvqDefaultDatabase::DefaultRecHeadTableOf(bool vqDefault) {
  TvqTable* table = nullptr;
  PrepareDefRecHeadTable(table, vqDefault);
  return *table;
}

bool TvqDefaultDatabase::InsertUpdateDefaultRec(int32_t recordType, int32_t theItemId,
                                                const String& theUserId,
                                                std::span<const uint8_t> theRec,
                                                int32_t sequenceNumber, int32_t defHeadID) {
  if (Company().empty()) return false;
  TvqTable& table = DefaultRecTableOf(false);
  CheckRecordFits(table, recordType, theRec.size(), InPieces(recordType, theRec.size()));
  if (InPieces(recordType, theRec.size())) {
    InOneTransaction(*table.Database(), [&] {
      ReplacePieces(table, {recordType, theItemId, theUserId, sequenceNumber, defHeadID}, theRec,
                    false);
    });
    return true;
  }
  const bool found =
      FindRecordRow(table, recordType, theUserId, theItemId, sequenceNumber, defHeadID);
  if (found && recordType != kWithoutUserType && IsPieceRow(table)) {
    RaiseForeignRow(recordType, theItemId, sequenceNumber, defHeadID);
  }
  WriteRow(table, [&] {
    EditOrInsertRecordRow(table, found, recordType, theUserId, theItemId, sequenceNumber,
                          defHeadID);
    Field(table, u"RecordSize").SetAsInteger(static_cast<int32_t>(theRec.size()));
    StoreBytes(table, theRec);
    table.Post();
  });
  return true;
}

bool TvqDefaultDatabase::GetDefaultRec(int32_t recordType, int32_t theItemId,
                                       const String& theUserId, std::span<uint8_t> theRec,
                                       int32_t sequenceNumber, int32_t defHeadID) {
  const auto wanted = static_cast<int32_t>(theRec.size());
  if (recordType == kViewSettingsType) {
    if (!theUserId.empty() && !Company().empty()) {
      TvqTable& own = DefaultRecTableOf(false);
      if (FindRecordRow(own, recordType, theUserId, theItemId, sequenceNumber, defHeadID) &&
          CopyStored(own, theRec) == wanted) {
        return true;
      }
      if (!UserIsAdmin(theUserId)) {
        std::fill(theRec.begin(), theRec.end(), uint8_t{0});
        return false;
      }
    }
    TvqTable& shared = DefaultRecTableOf(true);
    if (FindRecordRow(shared, recordType, String(), theItemId, sequenceNumber, defHeadID) &&
        StoredLength(shared) == wanted) {
      CopyStored(shared, theRec);
      return true;
    }
    std::fill(theRec.begin(), theRec.end(), uint8_t{0});
    return false;
  }

  TvqTable& table = DefaultRecTableOf(false);
  if (InPieces(recordType, theRec.size())) {
    std::fill(theRec.begin(), theRec.end(), uint8_t{0});
    table.SetIndexNumber(kRecordIndex);
    const std::vector<Variant> lowest = {Int(recordType), Str(theUserId), Int(theItemId),
                                         Int(FirstPiece(sequenceNumber)), Int(defHeadID)};
    const std::vector<Variant> highest = {Int(recordType), Str(theUserId), Int(theItemId),
                                          Int(LastPiece(sequenceNumber)), Int(defHeadID)};
    table.SetRange(lowest, highest);
    bool read = false, matched = true;
    size_t position = 0;
    WalkRange(table, [&] {
      // The band is ordered by sequence number first: rows of other heads lie in between.
      if (IntOf(table, u"DefHeadID") == defHeadID) {
        if (IntOf(table, u"RecordSize") != wanted) {
          matched = false;
          return false;
        }
        position += static_cast<size_t>(CopyStored(table, theRec.subspan(position)));
        read = true;
        if (position > theRec.size()) {
          matched = false;
          return false;
        }
      }
      table.Next();
      return true;
    });
    return read && matched;
  }

  if (!FindRecordRow(table, recordType, theUserId, theItemId, sequenceNumber, defHeadID)) {
    return false;
  }
  const int32_t recordSize = IntOf(table, u"RecordSize");
  const int32_t stored = StoredLength(table);
  if (recordType == kWithoutUserType) {
    if (recordSize > wanted || stored > wanted) return false;
    std::fill(theRec.begin(), theRec.end(), uint8_t{0});
    CopyStored(table, theRec);
    return true;
  }
  if (recordSize != wanted || stored != wanted) return false;
  CopyStored(table, theRec);
  return true;
}

bool TvqDefaultDatabase::HasDefaultRec(int32_t recordType, int32_t theItemId,
                                       const String& theUserId, int32_t sequenceNumber,
                                       int32_t defHeadID) {
  TvqTable& table = DefaultRecTableOf(false);
  return FindRecordRow(table, recordType, theUserId, theItemId, sequenceNumber, defHeadID) ||
         FindRecordRow(table, recordType, theUserId, theItemId, FirstPiece(sequenceNumber),
                       defHeadID);
}

bool TvqDefaultDatabase::DeleteDefaultRec(int32_t recordType, int32_t theItemId,
                                          const String& theUserId, int32_t sequenceNumber,
                                          int32_t defHeadID) {
  TvqTable& table = DefaultRecTableOf(false);
  InOneTransaction(*table.Database(), [&] {
    // A row at the key that is a piece belongs to another record's band.
    if (FindRecordRow(table, recordType, theUserId, theItemId, sequenceNumber, defHeadID) &&
        (recordType == kWithoutUserType || !IsPieceRow(table))) {
      table.Delete();
    }
    if (recordType == kWithoutUserType) return;
    table.SetRange({Int(recordType), Str(theUserId), Int(theItemId), Int(FirstPiece(sequenceNumber))},
                   {Int(recordType), Str(theUserId), Int(theItemId), Int(LastPiece(sequenceNumber))});
    WalkRange(table, [&] {
      if (IntOf(table, u"DefHeadID") == defHeadID && IsPieceRow(table)) {
        table.Delete();
      } else {
        table.Next();
      }
      return true;
    });
  });
  return true;
}

bool TvqDefaultDatabase::InsertUpdateMemStringSize(int32_t recordType, int32_t theItemId,
                                                   int32_t theRecordSize, const String& theUserId,
                                                   int32_t sequenceNumber, int32_t defHeadID) {
  if (recordType == kWithoutUserType) return true;
  TvqTable& table = DefaultRecTableOf(false);
  const bool found =
      FindRecordRow(table, recordType, theUserId, theItemId, sequenceNumber, defHeadID);
  if (found && IsPieceRow(table)) RaiseForeignRow(recordType, theItemId, sequenceNumber, defHeadID);
  WriteRow(table, [&] {
    EditOrInsertRecordRow(table, found, recordType, theUserId, theItemId, sequenceNumber,
                          defHeadID);
    Field(table, u"RecordSize").SetAsInteger(theRecordSize);
    table.Post();
  });
  return true;
}

bool TvqDefaultDatabase::InsertUpdateDefaultRecHead(int32_t recordType, int32_t theItemId,
                                                    const String& theUserId,
                                                    const String& description,
                                                    std::span<const uint8_t> theRec,
                                                    int32_t sequenceNumber) {
  const bool installationWide = recordType == kInstallationHeadType;
  TvqTable& heads = DefaultRecHeadTableOf(installationWide);
  TvqTable& rows = DefaultRecTableOf(installationWide);
  CheckRecordFits(rows, recordType, theRec.size(), theRec.size() > static_cast<size_t>(kPieceSize));
  InOneTransaction(*rows.Database(), [&] {
    WriteRow(heads, [&] {
      heads.SetIndexNumber(kHeadItemIndex);
      heads.SetRange({Int(theItemId), Int(recordType)});
      const AnsiStr wanted = HeadMatchKey(description);
      bool matched = false;
      WalkRange(heads, [&] {
        const String owner = Field(heads, u"UserId").GetAsString();
        if ((owner == theUserId || owner.empty()) &&
            HeadMatchKey(Field(heads, u"Description").GetAsString()) == wanted) {
          matched = true;
          return false;
        }
        heads.Next();
        return true;
      });
      if (!matched) {
        heads.Insert();
        Field(heads, u"RecordType").SetAsInteger(recordType);
        Field(heads, u"ItemId").SetAsInteger(theItemId);
        Field(heads, u"UserId").SetAsString(theUserId);
        Field(heads, u"Description").SetAsString(Trim(description));
        heads.Post();
      }
    });
    const int32_t head = IntOf(heads, u"RecordId");
    if (theRec.size() > static_cast<size_t>(kPieceSize)) {
      ReplacePieces(rows, {recordType, theItemId, theUserId, sequenceNumber, head}, theRec, true);
      return;
    }
    rows.SetIndexNumber(kHeadRowIndex);
    const bool found = rows.Findkey({Int(head), Int(sequenceNumber)});
    if (found && IsPieceRow(rows)) RaiseForeignRow(recordType, theItemId, sequenceNumber, head);
    WriteRow(rows, [&] {
      if (found) {
        rows.Edit();
      } else {
        rows.Insert();
        Field(rows, u"RecordType").SetAsInteger(recordType);
        Field(rows, u"ItemId").SetAsInteger(theItemId);
        Field(rows, u"DefHeadID").SetAsInteger(head);
        Field(rows, u"SequenceNumber").SetAsInteger(sequenceNumber);
        Field(rows, u"UserId").SetAsString(String());
      }
      Field(rows, u"RecordSize").SetAsInteger(static_cast<int32_t>(theRec.size()));
      Field(rows, u"UpdateCounter").SetAsInteger(IntOf(rows, u"UpdateCounter") + 1);
      StoreBytes(rows, theRec);
      rows.Post();
    });
  });
  return true;
}

bool TvqDefaultDatabase::GetDefaultRecFromHead(std::span<uint8_t> theRec, int32_t headID,
                                               bool vqDef) {
  TvqTable& rows = DefaultRecTableOf(vqDef);
  rows.SetIndexNumber(kHeadRowIndex);
  rows.SetRange(Int(headID));
  bool any = false;
  size_t position = 0;
  WalkRange(rows, [&] {
    if (!any) {
      const auto size = static_cast<size_t>(std::max(IntOf(rows, u"RecordSize"), 0));
      std::fill_n(theRec.begin(), std::min(size, theRec.size()), uint8_t{0});
      any = true;
    }
    if (position < theRec.size()) {
      position += static_cast<size_t>(CopyStored(rows, theRec.subspan(position)));
    }
    rows.Next();
    return true;
  });
  return any;
}

String TvqDefaultDatabase::GetDefaultRecHeadDescription(int32_t recordId, bool vqDef) {
  TvqTable& heads = DefaultRecHeadTableOf(vqDef);
  heads.SetIndexNumber(kHeadIdIndex);
  if (!heads.Findkey({Int(recordId)})) return String();
  return Field(heads, u"Description").GetAsString();
}

int32_t TvqDefaultDatabase::GetDefaultRecSize(int32_t recordId, bool vqDef) {
  TvqTable& rows = DefaultRecTableOf(vqDef);
  rows.SetIndexNumber(kHeadRowIndex);
  rows.SetRange(Int(recordId));
  int32_t size = 0;
  WalkRange(rows, [&] {
    size = IntOf(rows, u"RecordSize");
    return false;
  });
  return size;
}

bool TvqDefaultDatabase::DeleteDefaultRecHead(int32_t recordId, bool vqDef) {
  TvqTable& heads = DefaultRecHeadTableOf(vqDef);
  TvqTable& rows = DefaultRecTableOf(vqDef);
  heads.SetIndexNumber(kHeadIdIndex);
  if (!heads.Findkey({Int(recordId)})) return false;
  InOneTransaction(*rows.Database(), [&] {
    rows.SetIndexNumber(kHeadRowIndex);
    rows.SetRange(Int(recordId));
    WalkRange(rows, [&] {
      rows.Delete();
      return true;
    });
    WriteRow(heads, [&] { heads.Delete(); });
  });
  return true;
}

}  // namespace brennic
