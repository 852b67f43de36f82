// Supplemental indexes a table makes at run time: the key layout it sends, the key number
// it takes, and the temporary keys that go again before the file closes.
#include <gtest/gtest.h>

#include <cstring>

#include "db/alt_collating_sequence.h"
#include "db/call_capture.h"
#include "db/field/field.h"
#include "db/field/field_list.h"
#include "db/table/table.h"
#include "db/table_test_support.h"
#include "engine/engine_codes.h"

namespace brennic {
namespace {

using namespace engine;
using test::ErrorOf;

// Reads two bytes, low byte first: 0x13, 0x01 gives 0x113. The caller must see to it that at + 1
// lies inside the vector.
uint16_t U16(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

struct SegmentSeen {
  uint16_t position, length, flags;
  uint8_t extendedType;
  bool operator==(const SegmentSeen&) const = default;
};

// The data is a row of 16-byte segments followed by one collating table. The loop ends where only
// that table is left: with two segments it reads at 0 and 16 and stops at 32. Adding the table
// size to the position, instead of taking it from spec.size(), avoids an unsigned wrap on short
// data.
std::vector<SegmentSeen> SegmentsOf(const std::vector<uint8_t>& spec) {
  std::vector<SegmentSeen> seen;
  for (size_t at = 0; at + kAltCollatingSequenceSize < spec.size(); at += 16) {
    seen.push_back({U16(spec, at), U16(spec, at + 2), U16(spec, at + 4), spec[at + 10]});
  }
  return seen;
}

class TableIndex : public test::TableTest {
 protected:
  std::vector<int32_t> IdsInOrder(TvqTable& table) {
    std::vector<int32_t> ids;
    for (table.First(); !table.Eof(); table.Next()) {
      ids.push_back(table.vqFieldByName(u"RecordId")->GetAsInteger());
    }
    return ids;
  }
  // Counts through a newly opened table, so it shows what is in the file and not what an earlier
  // table object remembers. The sample itself has two keys.
  uint8_t KeysOnFile() {
    auto table = NewTable();
    table->Open();
    return table->IndexCount();
  }
};

TEST_F(TableIndex, TheSegmentsCarryPositionLengthFlagsAndTypeOfEachField) {
  struct Case {
    std::vector<String> fields;
    bool modifiable, duplicate, autoInc;
    // In these flags 0x01 stands for duplicates, 0x02 for modifiable, 0x10 for a further segment
    // to follow and 0x20 for a text field in the alternate sequence; 0x100 is in all of them. Grp
    // in front of Amount is thus 0x113, and Amount as the last one 0x103. Positions count from 1.
    std::vector<SegmentSeen> segments;
  } cases[] = {
      {{u"Grp", u"Amount"}, true, true, false, {{16, 4, 0x113, 1}, {20, 8, 0x103, 2}}},
      {{u"Code", u"Grp"}, true, true, false, {{5, 11, 0x133, 11}, {16, 4, 0x103, 1}}},
      {{u"TheDate", u"Code"}, false, false, false, {{28, 4, 0x110, 1}, {5, 11, 0x120, 11}}},
      {{u"Code"}, false, true, false, {{5, 11, 0x121, 11}}},
      // An autoincrement key is one segment over the first field, whatever else is asked.
      {{u"RecordId", u"Code"}, true, true, true, {{1, 4, 0x100, 15}}},
  };
  CreateSample(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.fields[0]));
    auto table = NewTable();
    table->Open();
    test::CallCapture capture;
    // -1 asks for the next free number, which is 2 after the sample's keys 0 and 1. The true after
    // the fields makes the key temporary.
    EXPECT_EQ(table->CreateIndex(c.fields, true, -1, c.modifiable, c.duplicate, c.autoInc, false),
              2);
    const auto creates = capture.Of(kOpCreateIndex);
    ASSERT_EQ(creates.size(), 1u);
    EXPECT_EQ(creates[0].keyNumber, 2);
    const std::vector<uint8_t>& spec = creates[0].data;
    EXPECT_EQ(spec.size(), 16 * c.segments.size() + kAltCollatingSequenceSize);
    EXPECT_EQ(SegmentsOf(spec), c.segments);
    uint8_t acs[kAltCollatingSequenceSize];
    BuildAltCollatingSequence(acs);
    // The collating table is sent with each key, even when no segment is text, as with the
    // autoincrement key.
    EXPECT_EQ(std::memcmp(spec.data() + 16 * c.segments.size(), acs, sizeof acs), 0);
    EXPECT_EQ(table->IndexCount(), 3);
    // Closing drops the temporary key, which is why the next case gets number 2 again.
    table->Close();
  }
  EXPECT_EQ(KeysOnFile(), 2);
}

TEST_F(TableIndex, ANewKeyTakesTheNextNumberAndCanBecomeTheCurrentIndex) {
  CreateSample(5);  // Code runs against RecordId
  auto table = NewTable();
  table->Open();
  // The last argument makes the new key the current index at once; with false, as for Amount
  // below, the index stays where it was.
  EXPECT_EQ(table->CreateIndex({u"Code"}, false, -1, false, false, false, true), 2);
  EXPECT_EQ(table->IndexNumber(), 2);
  EXPECT_EQ(table->IndexFieldNames(), u"Code");
  EXPECT_EQ(IdsInOrder(*table), (std::vector<int32_t>{5, 4, 3, 2, 1}));
  EXPECT_EQ(table->CreateIndex({u"Amount"}, false, 3, false, true, false, false), 3);
  EXPECT_EQ(table->IndexNumber(), 2);
  EXPECT_EQ(table->IndexFieldsList(3).Fields(0)->FieldName(), u"Amount");
  table->Close();
  EXPECT_EQ(KeysOnFile(), 4);  // made without tempIndex: they stay
}

TEST_F(TableIndex, AFailedCreateRaisesWithTheStatusAndLeavesNothingToDropAtClose) {
  CreateSample(10);  // Grp repeats
  auto table = NewTable(u"SAMPLE.DAT");
  table->Open();
  // Ids 1 and 8 are both in group 1, so a key on Grp without duplicates cannot be built.
  auto [number, message] =
      ErrorOf([&] { table->CreateIndex({u"Grp"}, true, -1, false, false, false, false); });
  EXPECT_EQ(number, kStatusDuplicateKey);
  EXPECT_TRUE(message.ends_with(u"Error Creating index  2 - error 5 in table \"" + Dir() +
                                u"SAMPLE.DAT\""))
      << ToUtf8(message);
  TvqDuplicateconflictInformation conflict;
  table->DuplicateconflictInformation(conflict);
  EXPECT_EQ(conflict.KeyNumber, 2u);
  EXPECT_NE(conflict.DuplicateRecordAddress, 0u);
  // The number the failed key would have had now names a key that must survive the close.
  EXPECT_EQ(table->CreateIndex({u"Code"}, false, -1, false, false, false, false), 2);
  // A field name that the table does not know raises as well and must not leave a key to drop
  // either.
  EXPECT_NE(ErrorOf([&] { table->CreateIndex({u"Nothing"}, true, -1, false, false, false, false); })
                .second,
            u"");
  table->Close();
  // The two keys of the sample and the one on Code.
  EXPECT_EQ(KeysOnFile(), 3);
}

TEST_F(TableIndex, TemporaryKeysAreDroppedBeforeTheFileClosesNewestFirst) {
  CreateSample(4);
  auto table = NewTable();
  table->Open();
  table->CreateIndex({u"Code"}, true, -1, false, false, false, false);
  table->CreateIndex({u"Amount"}, false, -1, false, true, false, false);
  table->CreateIndex({u"TheDate"}, true, -1, false, true, false, true);
  test::CallSpy spy;
  table->Close();
  std::vector<std::pair<uint16_t, int8_t>> seen;
  for (const test::SpiedCall& c : spy.calls) {
    if (c.operation == kOpDropIndex || c.operation == kOpClose) seen.push_back({c.operation, c.keyNumber});
  }
  // Temporary keys 4 and 2 go, highest number first. Dropping a key moves those above it down by
  // one, so taking 2 first would turn 4 into 3 and the second drop would miss.
  EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, int8_t>>{
                      {kOpDropIndex, 4}, {kOpDropIndex, 2}, {kOpClose, 0}}));
  table->Open();
  EXPECT_EQ(table->IndexCount(), 3);
  // Amount was made as key 3 and moved down to 2 when the key on Code went.
  EXPECT_EQ(table->IndexFieldsList(2).Fields(0)->FieldName(), u"Amount");
}

TEST_F(TableIndex, DroppingAKeyRenumbersTheTemporaryKeysAboveIt) {
  CreateSample(4);
  auto table = NewTable();
  table->Open();
  table->CreateIndex({u"Code"}, false, -1, false, false, false, false);     // 2, stays
  table->CreateIndex({u"Amount"}, true, -1, false, true, false, false);     // 3, temporary
  table->CreateIndex({u"TheDate"}, false, -1, false, true, false, false);   // 4, stays
  table->SetIndexNumber(4);
  table->DropIndex(2);  // Amount is key 2 now, TheDate key 3
  EXPECT_EQ(table->IndexCount(), 4);
  // The current index follows its key, not its number: TheDate was 4 and is 3 after the drop.
  EXPECT_EQ(table->IndexNumber(), 3);
  EXPECT_EQ(table->IndexFieldNames(), u"TheDate");
  table->Close();
  table->Open();
  EXPECT_EQ(table->IndexCount(), 3);
  // Close has to drop Amount under its new number 2. With the old number 3 it would have removed
  // TheDate, which is meant to stay.
  EXPECT_EQ(table->IndexFieldsList(2).Fields(0)->FieldName(), u"TheDate");
}

TEST_F(TableIndex, DroppingAKeyThatIsNotThereIsSilentOtherFailuresRaise) {
  CreateSample(2);
  auto table = NewTable();
  table->Open();
  // An error number of 0 means that nothing was raised.
  EXPECT_EQ(ErrorOf([&] { table->DropIndex(9); }).first, 0);
  EXPECT_EQ(table->IndexCount(), 2);
  // A separate database object with its own connection, so that its open table counts as another
  // user of the file.
  TvqDatabase otherSession;
  otherSession.SetDirectory(Dir());
  otherSession.SetTableDefPath(Dir());
  otherSession.SetConnected(true);
  TvqTable other(&otherSession);
  other.SetTableName(u"SAMPLE.DAT");
  other.Open();  // the engine changes keys only on a file it has to itself
  auto [number, message] = ErrorOf([&] { table->DropIndex(1); });
  EXPECT_EQ(number, kStatusFileInUse);
  EXPECT_TRUE(message.ends_with(u"Error dropping index 1 - error 85 in table \"" + Dir() +
                                u"SAMPLE.DAT\""))
      << ToUtf8(message);
  EXPECT_EQ(ErrorOf([&] { table->CreateIndex({u"Code"}, true, -1, false, false, false, false); })
                .first,
            kStatusFileInUse);
  // The other table is closed before the count, which shows that neither failed call changed the
  // keys.
  other.Close();
  otherSession.SetConnected(false);
  table->Close();
  EXPECT_EQ(KeysOnFile(), 2);
}

TEST_F(TableIndex, ClearOwnerDropsTheTemporaryKeysFirst) {
  CreateSample(2);
  auto table = NewTable();
  table->Open();
  table->CreateIndex({u"Code"}, true, -1, false, false, false, false);
  test::CallSpy spy;
  table->ClearOwner();
  ASSERT_GE(spy.calls.size(), 2u);
  // The drop has to be the very first call, ahead of the one that clears the owner.
  EXPECT_EQ(spy.calls.front().operation, kOpDropIndex);
  EXPECT_EQ(spy.Count(kOpClearOwner), 1);
  EXPECT_EQ(table->IndexCount(), 2);
  spy.calls.clear();
  table->Close();
  // The key is already gone and forgotten, so Close must not try to drop it a second time.
  EXPECT_EQ(spy.Count(kOpDropIndex), 0);
}

}  // namespace
}  // namespace brennic
