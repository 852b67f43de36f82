// The single-table rebuild killed (SIGKILL) at many moments, some while its staging copy still has
// a journal beside it: the table is always whole, and the next rebuild gives every record and
// exactly the template's keys (a journal of the killed copy must not be rolled into the new one).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "db/database.h"
#include "engine/fault_points.h"
#include "platform/filesystem.h"
#include "support/raised_message.h"
#include "upgrade/plain_sync_table.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"
#include "upgrade/transfer_file_helpers.h"

namespace brennic::test {
namespace {

constexpr int kRebuildRecords = 300;

class SingleRebuildKill : public SyncTest {
 protected:
  void SetUp() override {
    MakeTable(Templates(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize));
    templateKeys = Read(Templates() + u"SAMPLE.DAT").keyDefinitions;
    ASSERT_FALSE(templateKeys.empty());
    MakeOldTable();
  }
  // The table as it stands before a rebuild: the template's layout with one key only.
  void MakeOldTable() {
    if (FileExists(Company() + u"SAMPLE.DAT")) DeleteFileForced(Company() + u"SAMPLE.DAT");
    TableLayout old = SampleLayout({{IdSegment()}});
    old.fields = ResizedSampleLayout(kSampleRecordSize).fields;
    MakeTable(Company(), u"SAMPLE.DAT", old, SampleRecords(kRebuildRecords));
  }
  // What `-O:COMP\SAMPLE.DAT` does to the table.
  void Rebuild() {
    TvqDatabase database;
    database.SetDatabaseName(u"SingleRebuild");
    database.SetIsDefault(false);
    database.SetTableDefPath(Templates());
    database.SetDirectory(Company());
    database.SetCompany(u"COMP");
    database.SetConnected(true);
    TStagedRebuild rebuild;
    rebuild.TemplateFolder = Templates();
    rebuild.TargetFolder = Company();
    rebuild.FileName = u"SAMPLE.DAT";
    rebuild.ReplaceLeftoverCopy = true;
    RebuildThroughStaging(database, rebuild);
  }
  // Runs the rebuild in a child that arm() prepares to die; true when it was killed.
  bool RunKilled(const std::function<void()>& arm) {
    return RunInChildThatMayBeKilled(arm, [this] { Rebuild(); });
  }
  bool JournalLeftInStaging() {
    return !ListDirectory(Company() + u"_DATACH_/", u"*-journal", EntryKind::Files).empty();
  }
  // Whole after the kill; after the next rebuild every record and the template's keys.
  void ExpectWholeThenRebuilt() {
    FileContent now = Read(Company() + u"SAMPLE.DAT");
    ASSERT_EQ(now.records.size(), static_cast<size_t>(kRebuildRecords));
    // A rebuild refused still leaves the table to be checked: it keeps the one key it had.
    EXPECT_NO_THROW(Rebuild());
    now = Read(Company() + u"SAMPLE.DAT");
    EXPECT_EQ(now.records, SampleRecords(kRebuildRecords));
    EXPECT_EQ(now.keyDefinitions, templateKeys) << "the rebuilt table lacks a key of its template";
  }

  std::vector<uint8_t> templateKeys;
};

TEST_F(SingleRebuildKill, AtFileSystemCallsOfTheRecordManagerAndTheNextRebuildIsWhole) {
  int fired = 0, journals = 0;
  // Every file-system call of the rebuild in turn: a rebuild of this size makes few.
  for (int nth = 1; nth <= 400; ++nth) {
    SCOPED_TRACE(nth);
    MakeOldTable();
    const bool killed = RunKilled([nth] { engine::ArmIoFault(engine::IoFault::kCrash, nth, false); });
    if (killed && JournalLeftInStaging()) ++journals;
    ExpectWholeThenRebuilt();
    if (!killed) break;
    ++fired;
  }
  RecordProperty("kills", fired);
  RecordProperty("journals_left", journals);
  EXPECT_GE(fired, 10);
  EXPECT_GE(journals, 1) << "no kill left a journal beside the staging copy";
}

TEST_F(SingleRebuildKill, AtEachStepOfTheRebuild) {
  int step = 1;
  for (;; ++step) {
    SCOPED_TRACE(step);
    MakeOldTable();
    const bool killed = RunKilled([step] {
      int seen = 0;
      SetRebuildStepObserver([step, seen](const char*) mutable {
        if (++seen == step) ::kill(::getpid(), SIGKILL);
      });
    });
    ExpectWholeThenRebuilt();
    if (!killed) break;
  }
  EXPECT_GE(step, 6);
}

// A table file that is a link inside the data folder is rebuilt where it leads: the link stays,
// and the file it names gets the template's keys and every record.
TEST_F(SingleRebuildKill, ALinkedTableIsRebuiltWhereItLeads) {
  const String shared = dir.File(u"shared/");
  ASSERT_TRUE(ForceDirectories(shared));
  ASSERT_TRUE(RenameFileAt(Company() + u"SAMPLE.DAT", shared + u"REAL.DAT"));
  std::filesystem::create_symlink(NativePath(shared + u"REAL.DAT"), NativePath(Company() + u"SAMPLE.DAT"));
  Rebuild();
  EXPECT_TRUE(std::filesystem::is_symlink(NativePath(Company() + u"SAMPLE.DAT")));
  const FileContent now = Read(shared + u"REAL.DAT");
  EXPECT_EQ(now.records, SampleRecords(kRebuildRecords));
  EXPECT_EQ(now.keyDefinitions, templateKeys);
}

// A staging copy whose keys are not its template's once its records are in (a journal of an
// earlier copy rolled into it, an index build gone wrong: here one key too many) is refused by
// the table's name, and the table keeps every record and the keys it had.
TEST_F(SingleRebuildKill, ACopyWithoutTheTemplatesKeysNeverReplacesTheTable) {
  const FileContent before = Read(Company() + u"SAMPLE.DAT");
  ASSERT_NE(before.keyDefinitions, templateKeys);
  SetRebuildStepObserver([this](const char* step) {
    if (std::string(step) != "release table") return;
    TvqDatabase database;
    database.SetDirectory(Company());
    database.SetTableDefPath(Templates());
    database.SetConnected(true);
    std::unique_ptr<TPlainSyncTable> copy =
        NewPlainSyncTable(database, Company() + u"_DATACH_/", u"SAMPLE.DAT");
    copy->Open();
    copy->AddIndex(copy->IndexSpecs().back());
    copy->Close();
    database.SetConnected(false);
  });
  const String message = RaisedMessage([this] { Rebuild(); });
  SetRebuildStepObserver(nullptr);
  EXPECT_NE(message.find(u"The rebuilt copy of SAMPLE.DAT does not have the keys of its template"),
            String::npos)
      << Utf8(message);
  const FileContent after = Read(Company() + u"SAMPLE.DAT");
  EXPECT_EQ(after.records, before.records);
  EXPECT_EQ(after.keyDefinitions, before.keyDefinitions);
}

}  // namespace
}  // namespace brennic::test
