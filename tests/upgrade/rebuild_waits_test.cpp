// The waits for a released file before a rebuilt copy takes a table's place. Each wait pauses
// before it looks, free file or not, so a wait too many costs every rebuild a pause: the
// synchronisation waits for its template and for the table, the single-table rebuild for its
// staging copy and for the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/record_manager_calls.h"
#include "platform/filesystem.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"

namespace brennic::test {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

void RecordPause(int) { Events().push_back("pause"); }

// The rebuild's steps and pauses in the order they came.
class RebuildWaits : public SyncTest {
 protected:
  RebuildWaits() {
    Events().clear();
    SetRebuildStepObserver([](const char* step) { Events().push_back(step); });
    previousPause = SetFileReleasePause(&RecordPause);
  }
  ~RebuildWaits() override {
    SetFileReleasePause(previousPause);
    SetRebuildStepObserver(nullptr);
  }
  FileReleasePause previousPause = nullptr;
};

TEST_F(RebuildWaits, TheSynchronisationWaitsForTheTemplateAndTheTable) {
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(5));
  EXPECT_EQ(Sync(), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"release template", "pause", "copy template",
                                                "copy records", "release table", "pause",
                                                "replace table", "done"}));
  EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").records.size(), 5u);
}

TEST_F(RebuildWaits, TheSingleTableRebuildWaitsForItsStagingCopyAndTheTable) {
  TvqDatabase database;
  database.SetDirectory(dir.Path());
  database.SetEmptyDirectory(dir.File(u"Empty/"));
  database.SetTableDefPath(Templates());
  database.SetCompany(u"C1");
  database.SetConnected(true);
  ForceDirectories(dir.File(u"Empty/Company/Default/"));
  ForceDirectories(dir.File(u"Company/C1/"));
  MakeTable(dir.File(u"Empty/Company/Default/"), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(dir.File(u"Company/C1/"), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize),
            SampleRecords(5));
  RebuildSingleTable(u"SAMPLE.DAT", database, false);
  database.SetConnected(false);
  EXPECT_EQ(Events(), (std::vector<std::string>{"release template", "pause", "copy template",
                                                "copy records", "release table", "pause", "pause",
                                                "replace table", "done"}));
  EXPECT_EQ(Read(dir.File(u"Company/C1/SAMPLE.DAT")).records.size(), 5u);
}

}  // namespace
}  // namespace brennic::test
