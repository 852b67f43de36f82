// A company table of variable-length records whose template keeps fixed records of the same
// size (the fixed part and the memo room together): the sync compares their keys field by field
// through each file's own fields, and a key that is the same in both is left as it is, so that
// the records keep their memo texts; a key that differs behind a text key is rebuilt in place.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine_codes.h"
#include "upgrade/sync_fixture.h"

namespace brennic::test {
namespace {
namespace sync_record_kind {  // the test programs are built in unity files

// The fixed part of the company's records and the memo room a table adds to it.
constexpr uint16_t kMemoRoom = 2000;
constexpr uint16_t kTemplateRecord = kSampleRecordSize + kMemoRoom;

TableLayout VariableLayout(std::vector<std::vector<SegmentSpec>> keys) {
  TableLayout layout = SampleLayout(std::move(keys));
  layout.file.fileFlags = engine::kFileVariableLength;
  return layout;
}

TableLayout FixedTemplateLayout(std::vector<std::vector<SegmentSpec>> keys) {
  TableLayout layout = SampleLayout(std::move(keys));
  layout.file.recordLength = kTemplateRecord;
  return layout;
}

// Sample rows, each with a memo text of its own after the fixed part.
std::vector<RecordBytes> RowsWithMemos() {
  std::vector<RecordBytes> rows = SampleRecords(8);
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::string memo = "memo of row " + std::to_string(i + 1);
    rows[i].insert(rows[i].end(), memo.begin(), memo.end());
  }
  return rows;
}

struct RecordKindCase {
  const char* name;
  std::vector<std::vector<SegmentSpec>> templateKeys, companyKeys;
  int counted;
};

class SyncRecordKind : public SyncTest, public ::testing::WithParamInterface<RecordKindCase> {};

TEST_P(SyncRecordKind, KeepsEveryRecordWithItsMemoAndEndsWithTheTemplatesKeys) {
  const RecordKindCase& c = GetParam();
  const String file = Company() + u"SAMPLE.DAT";
  MakeTable(Templates(), u"SAMPLE.DAT", FixedTemplateLayout(c.templateKeys));
  MakeTable(Company(), u"SAMPLE.DAT", VariableLayout(c.companyKeys), RowsWithMemos());
  const FileContent before = Read(file);
  ASSERT_EQ(before.records, RowsWithMemos());

  EXPECT_EQ(Sync(), c.counted);

  const FileContent after = Read(file);
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.positions, before.positions);
  EXPECT_EQ(after.stat.fileFlags & engine::kFileVariableLength, engine::kFileVariableLength);
  EXPECT_EQ(after.stat.recordLength, kSampleRecordSize);
  EXPECT_EQ(after.keyDefinitions, Read(Templates() + u"SAMPLE.DAT").keyDefinitions);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncRecordKind,
    ::testing::Values(
        RecordKindCase{"EqualKeysLeaveTheTableAlone",
                       {{IdSegment()}, {GrpSegment(), CodeSegment(engine::kKeyDuplicates)}},
                       {{IdSegment()}, {GrpSegment(), CodeSegment(engine::kKeyDuplicates)}},
                       0},
        RecordKindCase{"AKeyThatDiffersBehindATextKeyIsRebuiltInPlace",
                       {{IdSegment()}, {CodeSegment()}, {AmountSegment()}},
                       {{IdSegment()}, {CodeSegment()}, {GrpSegment()}},
                       1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace sync_record_kind
}  // namespace
}  // namespace brennic::test
