// Default records over real table files: records in pieces and as one row, mis-sized reads, the
// view-settings fallback to the installation, heads matched by description, deletes, and the
// writes that must leave the old record: a failed edit, a failure between old and new pieces and
// a write that would meet another record's row.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/generated/ge_tables.h"
#include "companydb/generated/system_tables.h"
#include "companydb/numbering_fixture.h"
#include "db/database_error.h"
#include "db/field/field.h"
#include "db/record_manager_calls.h"
#include "db/table/table.h"
#include "engine/engine_codes.h"
#include "engine/record_manager.h"
#include "platform/exception.h"

namespace brennic {
namespace {

using Bytes = std::vector<uint8_t>;

// Stores default records through a connected company database, then compares the bytes read back
// and the rows left in the table files. A short record, or one of type 0, is one row at its own
// sequence number. A longer one is cut into pieces of up to 2000 bytes in a band that starts at
// (sequence + 1) * 1000. The last tests put a failing function in front of the record manager, or
// let two bands meet, to show that an interrupted or refused write leaves the old record whole.
Bytes Pattern(size_t size, uint8_t seed) {
  Bytes bytes(size);
  // The step of 7 runs through all 256 byte values before repeating. As 2000 is no multiple of
  // 256, pieces put together in the wrong order do not compare equal.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
  return bytes;
}

// One row as it lies in the table. recordSize is the size of the whole record and stored is the
// number of bytes in this row, so a record of 4500 has rows with recordSize 4500 and stored 2000,
// 2000 and 500.
struct StoredRow {
  int32_t sequenceNumber, defHeadId, recordSize, stored;
  bool operator==(const StoredRow&) const = default;
};

// The test framework finds this by its name and prints rows readably when a comparison fails.
void PrintTo(const StoredRow& row, std::ostream* os) {
  *os << "{" << row.sequenceNumber << ", " << row.defHeadId << ", " << row.recordSize << ", "
      << row.stored << "}";
}

std::vector<StoredRow> RowsOf(TvqTable& table) {
  std::vector<StoredRow> rows;
  // The database calls use the same table object and may leave a range and another index set. Both
  // are reset here, or rows could be missing or come in another order. The walk also moves the
  // table off its current record.
  table.CancelRange();
  table.SetIndexNumber(1);
  for (table.First(); !table.Eof(); table.Next()) {
    rows.push_back({table.vqFieldByName(u"SequenceNumber")->GetAsInteger(),
                    table.vqFieldByName(u"DefHeadID")->GetAsInteger(),
                    table.vqFieldByName(u"RecordSize")->GetAsInteger(),
                    table.MemoField()->MemoSize()});
  }
  return rows;
}

// Company ALFA with both pairs of default-record tables, and a database connected to it.
struct Alfa {
  Alfa() : company({}, {u"GEDEFREC", u"GEDEFHEA", u"DEFREC", u"DEFHEA"}) { company.Connect(db); }
  std::vector<StoredRow> CompanyRows() { return RowsOf(tables::GEDefaultRecTable(db)); }
  // Posts a row straight into the installation's table, without the database's own write method,
  // for the tests of the fallback.
  void AddInstallationRow(int32_t type, int32_t item, const Bytes& bytes) {
    TvqTable& table = tables::DefaultRecTable(db);
    table.Insert();
    table.vqFieldByName(u"RecordType")->SetAsInteger(type);
    table.vqFieldByName(u"ItemId")->SetAsInteger(item);
    table.vqFieldByName(u"RecordSize")->SetAsInteger(static_cast<int32_t>(bytes.size()));
    table.MemoField()->SetBlobData(bytes.data(), static_cast<int32_t>(bytes.size()));
    table.Post();
  }
  Bytes Read(int32_t type, int32_t item, size_t size, int32_t sequence = 0, int32_t head = 0,
             const String& user = u"Jón", bool* found = nullptr) {
    // The filler 0xEE makes a buffer that was left alone distinguishable from one that was filled
    // or zeroed.
    Bytes bytes(size, 0xEE);
    const bool read = db.GetDefaultRec(type, item, user, bytes, sequence, head);
    if (found != nullptr) *found = read;
    return bytes;
  }

  // Declared first, so the registry is shut down last, after the database and the company are
  // gone.
  test::RegistryShutdown shutdown;
  test::NumberingCompany company;
  TvqDefaultDatabase db;
};

TEST(DefaultRecords, ALargeRecordIsKeptInPiecesOf2000InItsOwnBand) {
  Alfa alfa;
  const Bytes record = Pattern(4500, 1);
  // Sequence 3 gives the band from (3 + 1) * 1000 = 4000, and 4500 bytes need the three rows 4000,
  // 4001 and 4002.
  EXPECT_TRUE(alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", record, 3, 0));
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{
                                    {4000, 0, 4500, 2000}, {4001, 0, 4500, 2000}, {4002, 0, 4500, 500}}));
  bool found = false;
  EXPECT_EQ(alfa.Read(5, 9, 4500, 3, 0, u"Jón", &found), record);
  EXPECT_TRUE(found);
  EXPECT_TRUE(alfa.db.HasDefaultRec(5, 9, u"Jón", 3, 0));
  EXPECT_FALSE(alfa.db.HasDefaultRec(5, 9, u"Jón", 4, 0));

  // A shorter record later replaces every old piece.
  const Bytes shorter = Pattern(2500, 2);
  // 2500 bytes need just two rows. Row 4002 of the old record must go as well, or it would stay
  // behind as a piece of a record that no longer exists.
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", shorter, 3, 0);
  EXPECT_EQ(alfa.CompanyRows(),
            (std::vector<StoredRow>{{4000, 0, 2500, 2000}, {4001, 0, 2500, 500}}));
  EXPECT_EQ(alfa.Read(5, 9, 2500, 3), shorter);
  // The old size no longer matches the stored one, so the read answers false and gives no
  // shortened record.
  alfa.Read(5, 9, 4500, 3, 0, u"Jón", &found);
  EXPECT_FALSE(found);
}

TEST(DefaultRecords, PiecesOfAnotherHeadInTheSameBandAreNeitherReadNorDeleted) {
  Alfa alfa;
  const Bytes mine = Pattern(3000, 1), theirs = Pattern(3000, 9);
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", mine, 3, 0);
  // Both records fall in the band from 4000 with the same numbers 4000 and 4001; the head id alone
  // tells their pieces apart, so reads and deletes must check it.
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", theirs, 3, 8);
  EXPECT_EQ(alfa.Read(5, 9, 3000, 3, 0), mine);
  EXPECT_EQ(alfa.Read(5, 9, 3000, 3, 8), theirs);
  alfa.db.DeleteDefaultRec(5, 9, u"Jón", 3, 0);
  EXPECT_FALSE(alfa.db.HasDefaultRec(5, 9, u"Jón", 3, 0));
  EXPECT_EQ(alfa.Read(5, 9, 3000, 3, 8), theirs);
}

TEST(DefaultRecords, ARecordOfType0IsOneRowOfAnySizeUpToTheMemoTail) {
  Alfa alfa;
  const Bytes record = Pattern(3000, 3);
  alfa.db.InsertUpdateDefaultRec(0, 9, u"", record, 6, 0);
  // 3000 bytes would be two pieces for another type. Type 0 keeps them in one row, at sequence 6
  // itself and not in a band.
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{{6, 0, 3000, 3000}}));
  EXPECT_EQ(alfa.Read(0, 9, 3000, 6, 0, u""), record);

  const size_t tail = static_cast<size_t>(tables::GEDefaultRecTable(alfa.db).MemoField()->GetDataSize());
  // One byte more than the memo part can hold is refused before anything is lost: the old record
  // is still read in full afterwards.
  EXPECT_THROW(alfa.db.InsertUpdateDefaultRec(0, 9, u"", Pattern(tail + 1, 4), 6, 0), Exception);
  EXPECT_EQ(alfa.Read(0, 9, 3000, 6, 0, u""), record);
}

struct SizeCase {
  const char* name;
  int32_t type;
  size_t stored, asked;
  bool found;
  bool zeroTail;  // the bytes after the stored ones are zero (else the buffer is untouched)
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class MisSizedRead : public ::testing::TestWithParam<SizeCase> {};

TEST_P(MisSizedRead, AnswersByTheSizesAndKeepsTheRow) {
  const SizeCase& c = GetParam();
  Alfa alfa;
  const Bytes record = Pattern(c.stored, 5);
  alfa.db.InsertUpdateDefaultRec(c.type, 9, u"Jón", record, 1, 0);
  // Starts as the opposite of the expected answer, so the check fails if the read does not set it.
  bool found = !c.found;
  const Bytes read = alfa.Read(c.type, 9, c.asked, 1, 0, u"Jón", &found);
  EXPECT_EQ(found, c.found);
  if (c.found) {
    // For the row of 100 bytes read into 120, the first 100 must be the stored bytes and the last
    // 20 zero.
    EXPECT_TRUE(std::equal(record.begin(), record.end(), read.begin()));
    EXPECT_TRUE(std::all_of(read.begin() + c.stored, read.end(), [](uint8_t b) { return b == 0; }));
  } else {
    EXPECT_EQ(read, Bytes(c.asked, 0xEE));
  }
  // Another program's layout stays for it: the row is not deleted by a read.
  EXPECT_EQ(alfa.CompanyRows().size(), 1u);
}

// Type 5 demands the exact size. Type 0 also accepts a row shorter than the buffer, but no type
// accepts a longer one, which would have to be cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, MisSizedRead,
    ::testing::Values(SizeCase{"LargerRowOfType5", 5, 120, 100, false, false},
                      SizeCase{"SmallerRowOfType5", 5, 100, 120, false, false},
                      SizeCase{"SmallerRowOfType0", 0, 100, 120, true, true},
                      SizeCase{"LargerRowOfType0", 0, 120, 100, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DefaultRecords, ViewSettingsFallBackToTheInstallationForTheAdministratorOnly) {
  Alfa alfa;
  const Bytes shared = Pattern(200, 6), own = Pattern(200, 7);
  alfa.AddInstallationRow(2, 9, shared);
  bool found = true;
  // With no row of his own this user gets a zeroed buffer and false, though the installation has a
  // row. This differs from a size mismatch, which leaves the buffer untouched.
  EXPECT_EQ(alfa.Read(2, 9, 200, 0, 0, u"Jón", &found), Bytes(200, 0));
  EXPECT_FALSE(found);
  EXPECT_EQ(alfa.Read(2, 9, 200, 0, 0, u"admin", &found), shared);
  EXPECT_TRUE(found);
  EXPECT_EQ(alfa.Read(2, 9, 200, 0, 0, u"", &found), shared);
  EXPECT_TRUE(found);
  // The fallback checks the size too: 200 bytes stored and 150 asked for count as not found.
  alfa.Read(2, 9, 150, 0, 0, u"", &found);
  EXPECT_FALSE(found);

  alfa.db.InsertUpdateDefaultRec(2, 9, u"Jón", own, 0, 0);
  // A user's own row is found in the company's table; the shared row with other bytes must not
  // take its place.
  EXPECT_EQ(alfa.Read(2, 9, 200, 0, 0, u"Jón", &found), own);
  EXPECT_TRUE(found);
}

TEST(DefaultRecords, WithoutACompanyNothingIsWrittenAndFalseAnswered) {
  Alfa alfa;
  // The company is changed while disconnected, and the new one takes effect with the next
  // connection.
  alfa.db.SetConnected(false);
  alfa.db.SetCompany(u"");
  alfa.db.SetConnected(true);
  EXPECT_FALSE(alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", Pattern(10, 1), 1, 0));
  // Back to ALFA, whose table is then read to show that the refused write did not land there.
  alfa.db.SetConnected(false);
  alfa.db.SetCompany(u"ALFA");
  alfa.db.SetConnected(true);
  EXPECT_TRUE(alfa.CompanyRows().empty());
}

TEST(DefaultRecords, DeleteRemovesTheRowOrEveryPiece) {
  Alfa alfa;
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", Pattern(100, 1), 1, 0);
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", Pattern(4500, 1), 2, 0);
  // Sequence 2 has its pieces from 3000 on. All three go, while the single row of sequence 1
  // stays.
  EXPECT_TRUE(alfa.db.DeleteDefaultRec(5, 9, u"Jón", 2, 0));
  EXPECT_FALSE(alfa.db.HasDefaultRec(5, 9, u"Jón", 2, 0));
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{{1, 0, 100, 100}}));
  alfa.db.DeleteDefaultRec(5, 9, u"Jón", 1, 0);
  EXPECT_TRUE(alfa.CompanyRows().empty());
}

TEST(DefaultRecords, AStoredSizeAloneIsSetOnARowWithoutBytes) {
  Alfa alfa;
  alfa.db.InsertUpdateMemStringSize(13, 9, 640, u"Jón", 0, 0);
  // The second call changes the size in the existing row. The third, for type 0, leaves no row, so
  // one row with 480 and no bytes is all there is.
  alfa.db.InsertUpdateMemStringSize(13, 9, 480, u"Jón", 0, 0);
  alfa.db.InsertUpdateMemStringSize(0, 9, 480, u"Jón", 0, 0);
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{{0, 0, 480, 0}}));
}

TEST(DefaultRecords, ARowThatOnlyStoresALargeSizeIsNoPieceAndIsDeletedOrWrittenOver) {
  Alfa alfa;
  // A size of 5000 would mean pieces for a real record, but this row lies at sequence 1 and holds
  // no bytes. A delete that judged by the size alone would search the band from 2000 and miss it.
  alfa.db.InsertUpdateMemStringSize(5, 9, 5000, u"Jón", 1, 0);
  EXPECT_TRUE(alfa.db.DeleteDefaultRec(5, 9, u"Jón", 1, 0));
  EXPECT_TRUE(alfa.CompanyRows().empty());

  alfa.db.InsertUpdateMemStringSize(5, 9, 5000, u"Jón", 1, 0);
  const Bytes record = Pattern(100, 3);
  // The new record fits one row and takes the place of the size-only row, so no second row
  // appears.
  EXPECT_TRUE(alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", record, 1, 0));
  EXPECT_EQ(alfa.Read(5, 9, 100, 1), record);
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{{1, 0, 100, 100}}));
}

TEST(DefaultRecords, AStoredSizeIsRefusedAtAnotherRecordsPiece) {
  // Budget head 1's pieces lie at 2000 to 2999: head 2000's size would land on its first piece.
  Alfa alfa;
  const Bytes head1 = Pattern(3000, 1);
  alfa.db.InsertUpdateDefaultRec(20487, 7, u"", head1, 1, 0);
  EXPECT_THROW(alfa.db.InsertUpdateMemStringSize(20487, 7, 640, u"", 2000, 0), Exception);
  // The refusal must also end any transaction begun for the write, or later writes would run
  // inside it.
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_EQ(alfa.Read(20487, 7, 3000, 1, 0, u""), head1);
  EXPECT_EQ(alfa.CompanyRows(),
            (std::vector<StoredRow>{{2000, 0, 3000, 2000}, {2001, 0, 3000, 1000}}));
}

TEST(DefaultRecords, AHeadIsFoundByItsDescriptionOrMadeAndHoldsTheRecord) {
  Alfa alfa;
  const Bytes first = Pattern(300, 1), second = Pattern(300, 2), large = Pattern(2100, 3);
  alfa.db.InsertUpdateDefaultRecHead(20, 9, u"Jón", u"BUDGET", first, 0);
  TvqTable& heads = tables::GEDefaultRedHeadTable(alfa.db);
  // The head table still stands on the head just written, so its id can be read without a search.
  const int32_t head = heads.vqFieldByName(u"RecordId")->GetAsInteger();
  // Blanks around the description and letter case do not count, so this finds the first head and
  // replaces its record. The head keeps its first spelling, as checked below.
  alfa.db.InsertUpdateDefaultRecHead(20, 9, u"Jón", u"  Budget  ", second, 0);
  EXPECT_EQ(heads.GetRealRecordCount(), 1);
  EXPECT_EQ(alfa.db.GetDefaultRecHeadDescription(head, false), u"BUDGET");
  EXPECT_EQ(alfa.db.GetDefaultRecSize(head, false), 300);
  Bytes read(300, 0xEE);
  EXPECT_TRUE(alfa.db.GetDefaultRecFromHead(read, head, false));
  EXPECT_EQ(read, second);
  // The counter stands at 2 after two writes, so the record's row was edited in place and not
  // deleted and made anew.
  EXPECT_EQ(tables::GEDefaultRecTable(alfa.db).vqFieldByName(u"UpdateCounter")->GetAsInteger(), 2);

  // 2100 bytes exceed one piece, so this head's record is split, and reading it by head must put
  // the pieces together again.
  alfa.db.InsertUpdateDefaultRecHead(20, 9, u"Jón", u"Áætlun", large, 1);
  EXPECT_EQ(heads.GetRealRecordCount(), 2);
  const int32_t other = heads.vqFieldByName(u"RecordId")->GetAsInteger();
  Bytes readLarge(2100, 0xEE);
  EXPECT_TRUE(alfa.db.GetDefaultRecFromHead(readLarge, other, false));
  EXPECT_EQ(readLarge, large);

  EXPECT_TRUE(alfa.db.DeleteDefaultRecHead(other, false));
  // Deleting a head that is gone answers false. The reads after it give an empty description, size
  // 0 and false without raising.
  EXPECT_FALSE(alfa.db.DeleteDefaultRecHead(other, false));
  EXPECT_EQ(alfa.db.GetDefaultRecHeadDescription(other, false), u"");
  EXPECT_EQ(alfa.db.GetDefaultRecSize(other, false), 0);
  EXPECT_FALSE(alfa.db.GetDefaultRecFromHead(readLarge, other, false));
  // The two pieces of the second head went with it; the one row left belongs to the first head.
  EXPECT_EQ(alfa.CompanyRows().size(), 1u);
}

TEST(DefaultRecords, HeadsOfType16AreTheInstallations) {
  Alfa alfa;
  alfa.db.InsertUpdateDefaultRecHead(16, 9, u"", u"Sameiginlegt", Pattern(50, 1), 0);
  const int32_t head = alfa.db.GetDefaultRecHeadTable().vqFieldByName(u"RecordId")->GetAsInteger();
  // The last argument true selects the installation's tables, where heads of this type are kept;
  // the company's own table stays empty.
  EXPECT_EQ(alfa.db.GetDefaultRecHeadDescription(head, true), u"Sameiginlegt");
  EXPECT_EQ(alfa.db.GetDefaultRecSize(head, true), 50);
  EXPECT_TRUE(alfa.CompanyRows().empty());
}

// Fails the record manager's call of one operation from its nth on.
uint16_t gFailedOperation = 0;
// How many calls of the chosen operation still go through. It drops below zero once failing
// starts, so all later calls fail too.
int gCallsBeforeFailure = 0;

int16_t FailFromTheNth(uint16_t operation, void* block, void* data, uint32_t* length, void* key,
                       uint8_t keyLength, int8_t keyNumber, void* clientId) {
  // Calls of other operations are not counted, because the second test runs only when the first
  // holds. With a count of 2 the first two calls pass, and the third finds 0 and fails.
  if (operation == gFailedOperation && gCallsBeforeFailure-- <= 0) {
    return engine::kStatusDuplicateKey;
  }
  return BTRCALLID(operation, block, data, length, key, keyLength, keyNumber, clientId);
}

// Puts the failing function in place for the length of a scope. The numbers are set before the
// function is installed, and the destructor restores the normal entry, so checks after the scope
// reach the real record manager.
struct FailingEntry {
  FailingEntry(uint16_t operation, int callsBefore) {
    gFailedOperation = operation;
    gCallsBeforeFailure = callsBefore;
    SetRecordManagerEntry(&FailFromTheNth);
  }
  ~FailingEntry() { SetRecordManagerEntry(nullptr); }
};

TEST(DefaultRecords, AFailedEditLeavesTheRowWithItsOldBytes) {
  Alfa alfa;
  const Bytes old = Pattern(100, 1);
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", old, 1, 0);
  {
    // A count of 0 makes the very first update fail, which is the one that would write the new
    // bytes over the old row.
    FailingEntry failing(engine::kOpUpdate, 0);
    EXPECT_THROW(alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", Pattern(100, 2), 1, 0),
                 EvqDatabaseError);
  }
  EXPECT_EQ(alfa.Read(5, 9, 100, 1), old);
}

TEST(DefaultRecords, AFailureBetweenOldAndNewPiecesLeavesTheOldRecord) {
  Alfa alfa;
  const Bytes old = Pattern(4500, 1);
  alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", old, 3, 0);
  // The record under the head is stored in pieces as well, so the failure is tried on both ways of
  // writing.
  alfa.db.InsertUpdateDefaultRecHead(20, 9, u"Jón", u"Áætlun", old, 0);
  const int32_t head =
      tables::GEDefaultRedHeadTable(alfa.db).vqFieldByName(u"RecordId")->GetAsInteger();
  {
    FailingEntry failing(engine::kOpInsert, 2);  // the third new piece
    EXPECT_THROW(alfa.db.InsertUpdateDefaultRec(5, 9, u"Jón", Pattern(4500, 2), 3, 0),
                 EvqDatabaseError);
  }
  {
    // The head already exists, so the inserts are those of the new pieces: the first passes and
    // the second fails.
    FailingEntry failing(engine::kOpInsert, 1);
    EXPECT_THROW(alfa.db.InsertUpdateDefaultRecHead(20, 9, u"Jón", u"Áætlun", Pattern(4500, 3), 0),
                 EvqDatabaseError);
  }
  // Both failed writes must have been rolled back completely. Otherwise the old record would be
  // mixed with the pieces inserted before the failure.
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_EQ(alfa.Read(5, 9, 4500, 3), old);
  Bytes read(4500, 0);
  EXPECT_TRUE(alfa.db.GetDefaultRecFromHead(read, head, false));
  EXPECT_EQ(read, old);
}

TEST(DefaultRecords, AWriteThatWouldMeetAnotherRecordsRowIsRefused) {
  // Budget heads 1 and 2000 of type 20487, item 7: head 1's pieces lie at 2000 to 2999.
  Alfa alfa;
  const Bytes head1 = Pattern(3000, 1), head2000 = Pattern(500, 2);
  alfa.db.InsertUpdateDefaultRec(20487, 7, u"", head1, 1, 0);
  // 500 bytes make one row at sequence 2000, the number that head 1's first piece already has.
  EXPECT_THROW(alfa.db.InsertUpdateDefaultRec(20487, 7, u"", head2000, 2000, 0), Exception);
  alfa.db.DeleteDefaultRec(20487, 7, u"", 2000, 0);  // never another record's piece
  EXPECT_EQ(alfa.Read(20487, 7, 3000, 1, 0, u""), head1);
  // A row does exist at number 2000, but it is a piece of head 1, so the read must answer false.
  bool found = true;
  alfa.Read(20487, 7, 500, 2000, 0, u"", &found);
  EXPECT_FALSE(found);

  alfa.db.DeleteDefaultRec(20487, 7, u"", 1, 0);
  // Now the other way round: the single row at 2000 is there first, and head 1's first piece would
  // land on it.
  alfa.db.InsertUpdateDefaultRec(20487, 7, u"", head2000, 2000, 0);
  EXPECT_THROW(alfa.db.InsertUpdateDefaultRec(20487, 7, u"", head1, 1, 0), Exception);
  EXPECT_FALSE(alfa.db.TransactionActive());
  EXPECT_EQ(alfa.Read(20487, 7, 500, 2000, 0, u""), head2000);
  EXPECT_EQ(alfa.CompanyRows(), (std::vector<StoredRow>{{2000, 0, 500, 500}}));
}

}  // namespace
}  // namespace brennic
