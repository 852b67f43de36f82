// A record the record manager cannot read (cut short on the disk) met while the sync walks a
// table by position, for a copy through the staging folder or for the unique-key test before an
// index is rebuilt in place: the sync stops with the engine's status and the table's name, and
// the table stays as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/database_error.h"
#include "engine/damaged_file.h"
#include "engine/engine_codes.h"
#include "platform/exception.h"
#include "platform/text.h"
#include "support/file_bytes.h"
#include "upgrade/sync_fixture.h"

namespace brennic::test {
namespace {
namespace sync_damaged_record {  // the test programs are built in unity files

struct DamagedCase {
  const char* name;
  TableLayout templateLayout, companyLayout;
  const char* damagedRow;  // min or max: the first or the last position
  const char* refusal;     // the walk's step that met it
};

class SyncDamagedRecord : public SyncTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(SyncDamagedRecord, StopsWithTheEngineStatusAndLeavesTheTable) {
  const DamagedCase& c = GetParam();
  const String file = Company() + u"SAMPLE.DAT";
  MakeTable(Templates(), u"SAMPLE.DAT", c.templateLayout);
  MakeTable(Company(), u"SAMPLE.DAT", c.companyLayout, SampleRecords(6));
  const std::string path = Utf8(file);
  Damage(path, std::string("UPDATE records SET data = x'05' WHERE pos = (SELECT ") + c.damagedRow +
                   "(pos) FROM records)");
  const std::string bytes = ReadBytes(file);

  std::string failure;
  int32_t status = 0;
  try {
    Sync();
  } catch (const Exception& e) {
    failure = Utf8(e.Message());
    if (const auto* database = dynamic_cast<const EvqDatabaseError*>(&e)) {
      status = database->ErrorNumber();
    }
  }
  EXPECT_EQ(status, engine::kStatusIoError) << failure;
  EXPECT_NE(failure.find(std::string(c.refusal) + " error 2 in table \"" + path + "\""),
            std::string::npos)
      << failure;
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the table was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SyncDamagedRecord,
    ::testing::Values(
        DamagedCase{"CopyThroughStagingAtTheFirstRecord", ResizedSampleLayout(44),
                    ResizedSampleLayout(kSampleRecordSize), "min", "Step first"},
        DamagedCase{"CopyThroughStagingAtALaterRecord", ResizedSampleLayout(44),
                    ResizedSampleLayout(kSampleRecordSize), "max", "Step next"},
        DamagedCase{"UniqueKeyTestBeforeAnIndexRebuiltInPlace",
                    SampleLayout({{IdSegment()}, {CodeSegment()}, {AmountSegment(0)}}),
                    SampleLayout({{IdSegment()}, {CodeSegment()}, {GrpSegment()}}), "max",
                    "Step next"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace sync_damaged_record
}  // namespace
}  // namespace brennic::test
