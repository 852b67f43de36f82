/*
 * Runs the data update of a company against a fake one and checks what it did, in which order, and
 * which version it left stored. A table of made-up steps replaces the real catalogue, except in
 * one test. The fake writes its calls as words into a journal held by the test's own data, so the
 * journal can still be read after the company object is gone. Most tests set the stored versions,
 * inject one failure or none, run the update once, and compare the error text, the journal and
 * version row 64.
 */
#include "upgrade/data_update.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "foundation/program_version.h"
#include "platform/exception.h"
#include "platform/numbers.h"
#include "upgrade/fake_company.h"
#include "upgrade/progress_handlers.h"
#include "upgrade/steps/step_catalogue.h"

namespace brennic {
namespace {

using test::FakeCompany;
using test::FakeCompanyData;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;

// Versions 247..505 where the listed versions run FakeStep (the rest do nothing).
class StepTable {
 public:
  // The last three lists only qualify versions that are also in withSteps; a version named in one
  // of them alone stays an entry without work. StepTable({505}, {}, {505}) gives one step at 505,
  // without a transaction of its own, whose failure is swallowed.
  StepTable(std::vector<int32_t> withSteps, std::vector<int32_t> ownTransaction = {},
            std::vector<int32_t> swallowing = {}, std::vector<int32_t> fileWork = {}) {
    for (int32_t v = kFirstStepVersion; v <= kLastStepVersion; ++v) {
      TStepEntry entry{v};
      auto has = [v](const std::vector<int32_t>& list) {
        return std::find(list.begin(), list.end(), v) != list.end();
      };
      if (has(withSteps)) {
        entry.Subject = u"test";
        entry.Run = &test::FakeStep;
        entry.OwnTransaction = has(ownTransaction);
        entry.Failure = has(swallowing) ? TStepFailure::Swallow : TStepFailure::Raise;
        entry.FileWork = has(fileWork);
      }
      // Versions without a step get an entry too, so the table has no gaps and the update can
      // store each number on its way.
      fEntries.push_back(entry);
    }
  }
  // The span points into fEntries, so the table must outlive its use. A StepTable written directly
  // in a RunUpdate call lives until that whole expression ends, which is long enough.
  std::span<const TStepEntry> Entries() const { return fEntries; }

 private:
  std::vector<TStepEntry> fEntries;
};

// Row 6 holds the data version and row 64 the sub-version, the one the steps raise. The release
// stamp equals the running program's, so a company made here passes the release check unless a
// test changes it.
FakeCompanyData Company(int32_t subVersion, int32_t dataVersion = 500) {
  FakeCompanyData data;
  data.versionRows = {{6, dataVersion}, {64, subVersion}};
  data.releaseStamp = GetVersionNumber();
  return data;
}

// Returns the message of the failure, or an empty string when the update went through. Only
// Exception is caught; anything else reaches the test framework and fails the test. The company is
// gone on return, while data keeps the journal and the rows for the checks.
String RunUpdate(FakeCompanyData& data, const StepTable& steps, bool recovery = false) {
  FakeCompany company(u"ABC", data);
  try {
    RunDataUpdate(company, recovery, TUpgradeHandlers{}, steps.Entries());
  } catch (const Exception& error) {
    return error.Message();
  }
  return String();
}

TEST(DataUpdate, UpToDateRunsRepairsButTakesNoLockAndSyncsNothing) {
  FakeCompanyData data = Company(505);
  EXPECT_EQ(RunUpdate(data, StepTable({}), true), u"");
  EXPECT_THAT(data.journal, ElementsAre(u"open", u"system upgrades", u"repairs", u"recovery", u"close"));
}

TEST(DataUpdate, AtVersion504OnlyVersion505RunsWithoutSyncOrCopyCheck) {
  FakeCompanyData data = Company(504);
  // An old stamp, so that the last check can tell that storing the version also wrote the current
  // release.
  data.releaseStamp = 100;
  EXPECT_EQ(RunUpdate(data, StepTable({505})), u"");
  EXPECT_THAT(data.journal,
              ElementsAre(u"open", u"system upgrades", u"repairs", u"lock", u"durable", u"start",
                          u"step 505", u"store 505", u"commit", u"close datasets", u"close"));
  EXPECT_EQ(data.versionRows[64], 505);
  EXPECT_EQ(data.releaseStamp, GetVersionNumber());
}

TEST(DataUpdate, SyncRunsBeforeTheFirstPendingStepEvenWhenThatVersionNeedsNone) {
  // 344 is a no-sync version, 345 is not: the whole run synchronises, starting before 344.
  FakeCompanyData data = Company(343);
  EXPECT_EQ(RunUpdate(data, StepTable({344, 345})), u"");
  // The run stores 162 versions (344 to 505), so the journal is far longer than the 18 entries
  // compared here; they reach just into version 345.
  const std::vector<String> firstVersion(data.journal.begin(), data.journal.begin() + 18);
  EXPECT_THAT(firstVersion,
              ElementsAre(u"open", u"system upgrades", u"repairs", u"copy check",
                          // the control-number file alone, before the lock is taken
                          u"close", u"close datasets", u"sync GECTRLN.DAT", u"open", u"lock",
                          u"close datasets", u"sync .DAT", u"durable", u"start", u"step 344",
                          u"store 344", u"commit", u"close datasets",
                          // later versions: the datasets closed, the version table kept
                          u"close datasets"));
  // Counted over the whole journal: one pending version that needs the synchronisation brings it
  // on once for the run, not once for each version.
  EXPECT_EQ(std::count(data.journal.begin(), data.journal.end(), u"sync .DAT"), 1);
  EXPECT_EQ(std::count(data.journal.begin(), data.journal.end(), u"sync GECTRLN.DAT"), 1);
  EXPECT_EQ(data.versionRows[64], 505);
}

// The lock lives on the version table: closing the table between the lock and the end of the
// call would give the company to whichever program of the suite locks it next.
TEST(DataUpdate, TheLockOnceTakenIsHeldToTheEndOfTheCall) {
  // The starts cover a run through all versions (246), one that synchronises just ahead of step
  // 344 (343), one where 505 is the only step left with work (490), and one with a single version
  // pending (504).
  for (const int32_t subVersion : {246, 343, 490, 504}) {
    FakeCompanyData data = Company(subVersion);
    EXPECT_EQ(RunUpdate(data, StepTable({344, 401, 505})), u"") << subVersion;
    const auto lock = std::find(data.journal.begin(), data.journal.end(), u"lock");
    ASSERT_NE(lock, data.journal.end()) << subVersion;
    EXPECT_EQ(std::count(lock, data.journal.end(), u"lock"), 1) << subVersion;
    // Counting starts at the lock, so the close that precedes the synchronisation of the
    // control-number file is left out. The one close that remains must be the last entry.
    EXPECT_EQ(std::count(lock, data.journal.end(), u"close"), 1) << subVersion;
    EXPECT_EQ(data.journal.back(), u"close") << subVersion;
  }
}

TEST(DataUpdate, EveryPendingVersionIsStoredInOrder) {
  FakeCompanyData data = Company(490);
  // No version has a step here, yet 491 to 505 are each stored: 15 entries, none skipped.
  EXPECT_EQ(RunUpdate(data, StepTable({})), u"");
  std::vector<String> stores;
  for (const String& line : data.journal) {
    if (line.starts_with(u"store ")) stores.push_back(line);
  }
  ASSERT_EQ(stores.size(), 15u);
  EXPECT_EQ(stores.front(), u"store 491");
  EXPECT_EQ(stores.back(), u"store 505");
}

TEST(DataUpdate, RefusalsLeaveTheVersionsAlone) {
  struct Case {
    const char* name;
    void (*prepare)(FakeCompanyData&);
    String message;
  };
  // Each case spoils one thing in a company at 400 that would otherwise run step 401. The whole
  // message is compared, so a refusal for another reason fails the case.
  const Case cases[] = {
      {"no data version row", [](FakeCompanyData& d) { d.versionRows.erase(6); },
       u"Lykilgildi fyrir gagnaútgáfu finnst ekki!"},
      {"data too old", [](FakeCompanyData& d) { d.versionRows[6] = 22; },
       u"Þessi gögn eru of gömul til að hægt sé að vinna með þau.\nGagnaútgáfan þín er með "
       u"númer 22 en þarf að vera 23.\n\nHafðu samband við vq."},
      {"no sub-version row", [](FakeCompanyData& d) { d.versionRows.erase(64); },
       u"Lykilgildi fyrir undirgagnaútgáfu finnst ekki!"},
      {"being copied", [](FakeCompanyData& d) { d.leftovers = true; },
       u"Verið er að afrita fyrirtækið ABC eða gögn tengdum því. Ekki er hægt að halda áfram."},
      {"locked elsewhere", [](FakeCompanyData& d) { d.lockHeldBy = u"Record locked (84)"; },
       u"Einhver er að vinna í gagnabreytingu á þessu fyrirtæki.\nRecord locked (84)"},
  };
  for (const Case& c : cases) {
    FakeCompanyData data = Company(400);
    c.prepare(data);
    EXPECT_EQ(RunUpdate(data, StepTable({401})), c.message) << c.name;
    EXPECT_EQ(std::count(data.journal.begin(), data.journal.end(), u"step 401"), 0) << c.name;
    EXPECT_EQ(data.journal.back(), u"close") << c.name;
  }
}

TEST(DataUpdate, NewerReleaseIsRefusedBeforeAnyRepairWrites) {
  FakeCompanyData data = Company(505);
  data.releaseStamp = GetVersionNumber() + 1;
  EXPECT_EQ(RunUpdate(data, StepTable({})),
            u"Þín útgáfa hefur verið uppfærð með yngri útgáfu en núna er verið að keyra upp.\nÞín "
            u"útgáfa er \"" + IntToStr(GetVersionNumber() + 1) + u"\". Ekki hægt að halda áfram.");
  // Neither the system upgrades nor the repairs appear: the release is compared before either may
  // write.
  EXPECT_THAT(data.journal, ElementsAre(u"open", u"close"));
}

TEST(DataUpdate, FailingStepLeavesThePreviousVersionStored) {
  FakeCompanyData data = Company(395);
  data.failingSteps = {400};
  // The message gives the version at the start of the run (395), not the last one stored. Steps
  // 396 to 399 went through and stand, so row 64 holds 399.
  EXPECT_EQ(RunUpdate(data, StepTable({398, 400})),
            u"Villa við gagnabreytingu 400 - þín útgáfa er 395\n\nstep 400 failed");
  EXPECT_EQ(data.versionRows[64], 399);
}

TEST(DataUpdate, OwnTransactionCommitsOrRollsBack) {
  FakeCompanyData data = Company(500);
  data.failingSteps = {503};
  EXPECT_NE(RunUpdate(data, StepTable({502, 503}, {502, 503})), u"");
  // This matcher ignores order, so the lines after it check separately that the rollback directly
  // follows the failed step.
  EXPECT_THAT(data.journal, IsSupersetOf({u"start", u"step 502", u"commit", u"step 503", u"rollback"}));
  const auto step503 = std::find(data.journal.begin(), data.journal.end(), u"step 503");
  EXPECT_EQ(*(step503 + 1), u"rollback");
  EXPECT_EQ(data.versionRows[64], 502);
}

TEST(DataUpdate, SwallowingStepIsStoredButNeverSwallowsAMissingPiece) {
  FakeCompanyData data = Company(500);
  data.failingSteps = {501};
  EXPECT_EQ(RunUpdate(data, StepTable({501}, {501}, {501})), u"");
  EXPECT_EQ(data.versionRows[64], 505);

  // The same swallowing setup, but the step reports that it is not built. That must stop the
  // company, or 502 would be stored as done with none of its work carried out; 501 stays the last
  // version stored.
  FakeCompanyData unbuilt = Company(500);
  unbuilt.unbuiltSteps = {502};
  EXPECT_EQ(RunUpdate(unbuilt, StepTable({502}, {502}, {502})),
            u"Villa við gagnabreytingu 502 - þín útgáfa er 500\n\nnot built");
  EXPECT_EQ(unbuilt.versionRows[64], 501);
}

// A device that could not read or write (status 2, 18) is no failure of the step's own: a
// swallowing step that meets it stops the company, and the next run does the step again.
TEST(DataUpdate, ASwallowingStepNeverSwallowsAFailedDevice) {
  // Status 4 is the counter-case: it is swallowed and 505 is stored, which shows that the status
  // decides and not merely that the step failed.
  const struct {
    int16_t status;
    bool swallowed;
  } cases[] = {{2, false}, {18, false}, {4, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    FakeCompanyData data = Company(504);
    data.deviceFailures = {{505, c.status}};
    const String failure = RunUpdate(data, StepTable({505}, {505}, {505}));
    EXPECT_EQ(failure.empty(), c.swallowed) << ToUtf8(failure);
    EXPECT_EQ(data.versionRows[64], c.swallowed ? 505 : 504);
  }
}

// The stored version never reaches the disk before the step's writes: inside the step's
// transaction, or after the step's writes were made durable. A step that works on files without a
// transaction has its tables' keys checked before it runs, since nothing of it could be undone.
TEST(DataUpdate, TheVersionIsStoredWithTheStepOrAfterItsWritesAreDurable) {
  struct Case {
    const char* name;
    StepTable steps;
    std::vector<String> journal;  // from the lock on
  };
  // With its own transaction, a step that works on files follows the ordinary order and the key
  // check drops out. Without one, its writes are made durable first and the version then gets a
  // transaction to itself. After a swallowed failure the version also needs a new transaction,
  // because the rollback ended the step's.
  const Case cases[] = {
      {"a step without a transaction of its own gets one", StepTable({505}),
       {u"durable", u"start", u"step 505", u"store 505", u"commit"}},
      {"a step with its own", StepTable({505}, {505}),
       {u"durable", u"start", u"step 505", u"store 505", u"commit"}},
      {"a step that works on files", StepTable({505}, {}, {}, {505}),
       {u"durable", u"check tables", u"step 505", u"durable", u"start", u"store 505", u"commit"}},
      {"a step that works on files in a transaction of its own", StepTable({505}, {505}, {}, {505}),
       {u"durable", u"start", u"step 505", u"store 505", u"commit"}},
      {"a swallowed failure is rolled back, then stored", StepTable({505}, {}, {505}),
       {u"durable", u"start", u"step 505", u"rollback", u"durable", u"start", u"store 505",
        u"commit"}},
  };
  for (const Case& c : cases) {
    FakeCompanyData data = Company(504);
    // The case is picked by the start of its name, so renaming it would also take away its
    // failure.
    if (std::string(c.name).starts_with("a swallowed")) data.failingSteps = {505};
    EXPECT_EQ(RunUpdate(data, c.steps), u"") << c.name;
    const auto lock = std::find(data.journal.begin(), data.journal.end(), u"lock");
    ASSERT_NE(lock, data.journal.end()) << c.name;
    // Starting at 504 leaves one pending version and no synchronisation, so what follows the lock
    // is the handling of step 505 alone.
    std::vector<String> journal(lock + 1, data.journal.end());
    journal.resize(journal.size() - 2);  // "close datasets", "close"
    EXPECT_EQ(journal, c.journal) << c.name;
    EXPECT_EQ(data.versionRows[64], 505) << c.name;
  }
}

// A commit that fails after a swallowing step ran is the company's failure, never swallowed: the
// version stays where it was, so that the next run does the step again.
TEST(DataUpdate, AFailedCommitOfASwallowingStepStopsTheCompany) {
  FakeCompanyData data = Company(504);
  // The step itself succeeds and only the commit fails, so the swallowing flag has nothing of the
  // step's to swallow.
  data.failingCommit = true;
  EXPECT_EQ(RunUpdate(data, StepTable({505}, {505}, {505})),
            u"Villa við gagnabreytingu 505 - þín útgáfa er 504\n\ncommit failed");
  EXPECT_EQ(data.versionRows[64], 504);
}

TEST(DataUpdate, ACatalogueStepThatCannotRunStopsTheCompany) {
  FakeCompanyData data = Company(461);
  FakeCompany company(u"ABC", data);
  try {
    // No step table is passed, so the default one, the real catalogue, is used. From 461 the first
    // pending step is 462, which needs a company database that the fake lacks.
    RunDataUpdate(company, false, TUpgradeHandlers{});
    FAIL() << "step 462 ran";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), u"Villa við gagnabreytingu 462 - þín útgáfa er 461\n\n"
                               u"The fake company has no company database.");
  }
  EXPECT_EQ(data.versionRows[64], 461);
}

TEST(DataUpdate, SetVersionTakesTheLockAndChangesOnlyTheSubVersion) {
  FakeCompanyData data = Company(505);
  const int32_t stamp = data.releaseStamp;
  FakeCompany company(u"ABC", data);
  StoreSubVersionLocked(company, 497);
  // Neither system upgrades nor repairs run, and the version may go down, here from 505 to 497.
  // The lock comes before the write.
  EXPECT_THAT(data.journal, ElementsAre(u"open", u"lock", u"set 64=497", u"close"));
  EXPECT_EQ(data.releaseStamp, stamp);

  FakeCompanyData locked = Company(505);
  locked.lockHeldBy = u"busy";
  FakeCompany other(u"ABC", locked);
  EXPECT_THROW(StoreSubVersionLocked(other, 497), Exception);
  // When the lock is refused, nothing may be written. The check looks at ctrlNumbers because
  // versionRows holds row 64 from the start.
  EXPECT_FALSE(locked.ctrlNumbers.contains(64));
}

TEST(DataUpdate, NoSyncVersions) {
  int count = 0;
  // The range goes past both ends of the step versions (247 to 505), so a number listed outside
  // them would change the count as well. Adding or removing a no-sync version means changing the
  // 47.
  for (int32_t v = 0; v <= 600; ++v) count += IsNoSyncVersion(v) ? 1 : 0;
  EXPECT_EQ(count, 47);
  EXPECT_TRUE(IsNoSyncVersion(344));
  EXPECT_FALSE(IsNoSyncVersion(345));
  EXPECT_TRUE(IsNoSyncVersion(505));
  EXPECT_EQ(CurrentDataVersion(), 505);
}

}  // namespace
}  // namespace brennic
