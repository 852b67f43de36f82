// The waits for a released file before a rebuilt copy takes a table's place: the synchronisation
// waits for its template and for the table, the single-table rebuild for its staging copy and for
// the table. A file that nothing holds is taken at once, without the wait's quarter-second pause;
// one that another process holds is waited for until it lets go.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "db/record_manager_calls.h"
#include "platform/filesystem.h"
#include "support/sample/held_resource.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"

namespace brennic::test {
namespace {

std::vector<std::string>& Events() {
  static std::vector<std::string> events;
  return events;
}

// The file another process holds until the first pause of a wait for it.
HeldResource* gHeldUntilAPause = nullptr;

void RecordPause(int) {
  Events().push_back("pause");
  if (gHeldUntilAPause != nullptr) gHeldUntilAPause->Release();
}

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

  // A synchronisation of SAMPLE.DAT while another process holds folder's copy of it until the
  // first pause: the steps and pauses it made, and the table with every record.
  void SyncWithHeld(const String& folder, const std::vector<std::string>& expected) {
    MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
    MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(5));
    HeldResource held = HoldOpenFile(folder + u"SAMPLE.DAT");
    gHeldUntilAPause = &held;
    const int32_t synced = Sync();
    gHeldUntilAPause = nullptr;
    EXPECT_EQ(synced, 1);
    EXPECT_EQ(Events(), expected);
    EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").records.size(), 5u);
  }
};

TEST_F(RebuildWaits, TheSynchronisationTakesFreeFilesWithoutAPause) {
  MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(44));
  MakeTable(Company(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize), SampleRecords(5));
  EXPECT_EQ(Sync(), 1);
  EXPECT_EQ(Events(), (std::vector<std::string>{"release template", "copy template",
                                                "copy records", "release table",
                                                "replace table", "done"}));
  EXPECT_EQ(Read(Company() + u"SAMPLE.DAT").records.size(), 5u);
}

// The template open in another process: its wait pauses, the other process lets go at the pause,
// and the synchronisation goes on from there with every record. (A table that another process
// holds stops the synchronisation before any wait.)
TEST_F(RebuildWaits, TheSynchronisationWaitsForATemplateThatAnotherProcessHolds) {
  SyncWithHeld(Templates(), {"release template", "pause", "copy template", "copy records",
                             "release table", "replace table", "done"});
}

TEST_F(RebuildWaits, TheSingleTableRebuildTakesFreeFilesWithoutAPause) {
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
  EXPECT_EQ(Events(), (std::vector<std::string>{"release template", "copy template",
                                                "copy records", "release table", "replace table",
                                                "done"}));
  EXPECT_EQ(Read(dir.File(u"Company/C1/SAMPLE.DAT")).records.size(), 5u);
}

}  // namespace
}  // namespace brennic::test
