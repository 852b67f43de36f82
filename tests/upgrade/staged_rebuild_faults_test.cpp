// The two rebuilds that put a staging copy in the place of a live table, the single-table rebuild
// (-O:) and the users-file rebuild, each run in a child process that a fault interrupts at seeded
// moments spread over the rebuild: SIGKILL at a step of the rebuild or at a file-system call of
// the record manager, a disk that fills up, a device that fails to write or to read. Until the
// final rename the live table holds every record as it was; after it, every record rebuilt. The
// run after the fault completes the rebuild. BRENNIC_KILL_RUNS sets the moments per fault.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "companydb/default_database.h"
#include "companydb/thread_databases.h"
#include "db/database.h"
#include "engine/fault_points.h"
#include "engine/record_manager.h"
#include "foundation/installation_secrets.h"
#include "platform/filesystem.h"
#include "support/sample/table_file_reader.h"
#include "support/sample/test_installation.h"
#include "tables/table_classes.h"
#include "upgrade/password_crypto.h"
#include "upgrade/single_table_ops.h"
#include "upgrade/sync_fixture.h"
#include "upgrade/table_contents_copy.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {
namespace staged_rebuild {  // the test programs are built in unity files

int RunsPerFault() {
  const char* runs = std::getenv("BRENNIC_KILL_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 4;
}

struct Points {
  int io = 0;
  int read = 0;
  int steps = 0;  // of the staged rebuild
};

struct ChildEnd {
  bool killed = false;
  int code = -1;  // exit code when not killed
  bool fired = false;
  Points points;
};

void MakeWritesDurable() {
  if (engine::CommitPendingWrites() != 0) throw std::runtime_error("writes that cannot be kept");
}

// Runs work in a child that arm() prepares; the child makes what it wrote durable as a program's
// end does (a failure there is an exit code of 1) and ends without the process's exit work.
ChildEnd RunInChild(const std::function<void()>& arm, const std::function<void()>& work) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    static int steps = 0;
    steps = 0;
    SetRebuildStepObserver([](const char*) { ++steps; });
    arm();
    int code = 0;
    try {
      work();
      if (engine::CommitPendingWrites() != 0) code = 1;
    } catch (...) {
      code = 1;
    }
    const int report[4] = {engine::IoFaultPointsPassed(), engine::ReadFaultPointsPassed(), steps,
                           engine::IoFaultFired() || engine::ReadFaultFired() ? 1 : 0};
    (void)!::write(channel[1], report, sizeof report);
    ::_exit(code);
  }
  ::close(channel[1]);
  int report[4] = {0, 0, 0, 1};  // a child killed by its fault tells nothing: it fired
  const bool told = ::read(channel[0], report, sizeof report) == sizeof report;
  ::close(channel[0]);
  const int status = WaitForChild(child);
  ChildEnd end;
  end.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  end.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  end.fired = report[3] != 0;
  if (told) end.points = {report[0], report[1], report[2]};
  return end;
}

// The faults, each at a moment from 1 to the count of its points in a clean rebuild.
struct Fault {
  const char* name;
  int Points::*points;
  std::function<void(int moment)> arm;
};

void KillAtStep(int step) {
  SetRebuildStepObserver([step, seen = 0](const char*) mutable {
    if (++seen == step) ::kill(::getpid(), SIGKILL);
  });
}

std::vector<Fault> Faults(bool withSteps) {
  std::vector<Fault> faults = {
      {"killed at file-system call", &Points::io,
       [](int n) { engine::ArmIoFault(engine::IoFault::kCrash, n, false); }},
      {"disk full from call", &Points::io,
       [](int n) { engine::ArmIoFault(engine::IoFault::kNoSpace, n, true); }},
      {"device failing from call", &Points::io,
       [](int n) { engine::ArmIoFault(engine::IoFault::kIoError, n, true); }},
      {"reads failing from read", &Points::read, [](int n) { engine::ArmReadFault(n, true); }},
  };
  if (withSteps) faults.push_back({"killed at rebuild step", &Points::steps, &KillAtStep});
  return faults;
}

using Image = std::vector<std::vector<uint8_t>>;  // every record, in key-0 order

// For every fault and seeded moment: a fresh installation (fresh()), a rebuild that the fault
// interrupts there, the live table whole as before or as rebuilt, then a rebuild to the end that
// leaves it as one clean rebuild does.
void InterruptAtSeededMoments(const std::function<void()>& fresh,
                              const std::function<void()>& rebuild,
                              const std::function<Image()>& live, const Image& before,
                              bool withSteps, uint32_t seed) {
  fresh();
  const ChildEnd clean = RunInChild(
      [] {
        engine::ArmIoFault(engine::IoFault::kCrash, INT_MAX, false);
        engine::ArmReadFault(INT_MAX, false);
      },
      rebuild);
  ASSERT_EQ(clean.code, 0) << "the uninterrupted rebuild failed";
  const Image rebuilt = live();
  ASSERT_EQ(rebuilt.size(), before.size());
  std::mt19937 random(seed);
  const int runs = RunsPerFault();
  for (const Fault& fault : Faults(withSteps)) {
    const int points = clean.points.*fault.points;
    ASSERT_GT(points, 0) << fault.name;
    int fired = 0;
    for (int run = 0; run < runs; ++run) {
      const int slice = std::max(1, points / runs);
      const int moment = std::min(points, 1 + run * slice + static_cast<int>(random() % slice));
      SCOPED_TRACE(testing::Message() << fault.name << " " << moment << " of " << points);
      fresh();
      const ChildEnd end = RunInChild([&] { fault.arm(moment); }, rebuild);
      if (end.fired) {
        ++fired;
        EXPECT_TRUE(end.killed || end.code == 1) << "exit " << end.code;
      } else {
        EXPECT_EQ(end.code, 0);
      }
      const Image now = live();
      EXPECT_TRUE(now == before || now == rebuilt)
          << "the live table is neither as it was nor rebuilt";
      EXPECT_EQ(RunInChild([] {}, rebuild).code, 0) << "the rebuild after the fault";
      EXPECT_TRUE(live() == rebuilt) << "not one clean rebuild's records";
      if (::testing::Test::HasFailure()) return;
    }
    EXPECT_GE(fired, runs - 1) << fault.name << ": the faults did not reach the rebuild";
  }
}

// --- the single-table rebuild (-O:) of a table in a company folder ---

constexpr int kRecords = 300;
constexpr uint16_t kNewSize = 48;

class SingleTableRebuildFaults : public SyncTest {
 protected:
  String Folder() const { return dir.File(u"Company/C1/"); }
  String Empty() const { return dir.File(u"Empty/Company/Default/"); }
  void Fresh() {
    DeleteFileAt(Folder() + u"SAMPLE.DAT");
    for (const DirEntry& e : ListDirectory(Folder() + u"_DATACH_/", u"*", EntryKind::Files)) {
      DeleteFileAt(Folder() + u"_DATACH_/" + e.name);
    }
    MakeTable(Folder(), u"SAMPLE.DAT", ResizedSampleLayout(kSampleRecordSize),
              SampleRecords(kRecords));
  }
  void Rebuild() {
    TvqDatabase db;
    db.SetDirectory(dir.Path());
    db.SetEmptyDirectory(dir.File(u"Empty/"));
    db.SetTableDefPath(Templates());
    db.SetCompany(u"C1");
    db.SetConnected(true);
    RebuildSingleTable(u"SAMPLE.DAT", db, false);
    MakeWritesDurable();
    db.SetConnected(false);
  }
  Image Live() {
    Image image;
    for (const RecordBytes& r : Read(Folder() + u"SAMPLE.DAT").records) {
      image.emplace_back(r.begin(), r.end());
    }
    return image;
  }
};

TEST_F(SingleTableRebuildFaults, TheTableIsWholeUntilTheRenameAndTheNextRunFinishes) {
  ForceDirectories(Folder());
  ForceDirectories(Empty());
  MakeTable(Empty(), u"SAMPLE.DAT", ResizedSampleLayout(kNewSize));
  Fresh();
  const Image before = Live();
  ASSERT_EQ(before.size(), static_cast<size_t>(kRecords));
  InterruptAtSeededMoments([&] { Fresh(); }, [&] { Rebuild(); }, [&] { return Live(); }, before,
                           true, 59);
}

// --- the users-file rebuild of a sample installation ---

class UsersFileRebuildFaults : public ::testing::Test {
 protected:
  static void TearDownTestSuite() {
    ShutdownDatabaseRegistry();
    ClearInstallationSecrets();
  }
  void Fresh() {
    installation.reset();
    installation.reset(new TestInstallation(CopyOfSharedSampleInstallation()));
  }
  void Rebuild() {
    EnsureTableClassesRegistered();
    auto database = std::make_unique<TvqDefaultDatabase>();
    database->SetDirectory(installation->DataFolder());
    database->SetEmptyDirectory(installation->Root() + u"EmptyDB/");
    database->SetTableDefPath(installation->TableDefinitionFolder());
    database->SetCompany(installation->Plan().companies.front().id);
    database->SetCountryDependentCode(u"IS");
    database->UserId = u"Admin";
    database->SetConnected(true);
    TvqPasswordCrypto::HashAndEncryptPasswordsOnNewUserTable(*database);
    // The company's work ends as the program ends it: what it wrote is durable before its files
    // close (a close in the database's destructor would answer nobody).
    MakeWritesDurable();
    database->SetConnected(false);
    database.reset();
    ShutdownDatabaseRegistry();
  }
  Image Live() {
    TableFileReader users(installation->SystemFolder() + u"USERS.DAT");
    EXPECT_EQ(users.OpenStatus(), 0);
    return users.OpenStatus() == 0 ? users.Records(0) : Image{};
  }
  std::unique_ptr<TestInstallation> installation;
};

TEST_F(UsersFileRebuildFaults, TheUsersFileIsWholeUntilTheRenameAndTheNextRunFinishes) {
  Fresh();
  const Image before = Live();
  ASSERT_FALSE(before.empty());
  InterruptAtSeededMoments([&] { Fresh(); }, [&] { Rebuild(); }, [&] { return Live(); }, before,
                           false, 467);
}

}  // namespace staged_rebuild
}  // namespace
}  // namespace brennic::test
