// The whole upgrade of the sample installation interrupted at seeded moments spread over the run
// (SIGKILL, a disk that fills up, a failing device, a read that fails once or a device that
// cannot read any more, at the record manager's file-system seam), then run again to the end:
// every record of every table file equals the result of one uninterrupted run; and a company of
// 20 000 work rows killed inside its big steps' transactions. BRENNIC_KILL_RUNS sets how many
// moments each kind of fault gets; BRENNIC_KILL_AT runs the seeded tests at those moments
// ("17" or "17,230,999").
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "engine/fault_points.h"
#include "foundation/installation_secrets.h"
#include "platform/datetime.h"
#include "support/file_bytes.h"
#include "support/pinned_clock.h"
#include "support/sample/shared_sample_folder.h"
#include "support/sample/test_installation.h"
#include "upgrade/brennic_program.h"
#include "upgrade/company_database_services.h"
#include "upgrade/installation_image.h"
#include "upgrade/program_fixture.h"
#include "upgrade/program_lookups.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/install_vocabulary.h"

namespace brennic {
namespace {

using test::Differences;
using test::ImageOf;
using test::InstallationImage;
using test::TestInstallation;

// One run of the program over the installation in a child process, prepared by arm; the child's
// exit code, or -SIGNAL when it was killed. The child ends without the process's exit work, so
// what the run left only in memory is lost as in a crash.
// fired: the armed fault was reached (a run's count of file-system calls varies a little with
// the record manager's timed commits, so a moment near the end may lie past a run's last call).
// commitPoints: for each transaction that committed through the redo log, in order, the write
// points passed once its log was synced (its commit point) and once its files had committed, so
// that a test can place faults inside a chosen transaction; betweenParts: the times it passed
// between the parts of a transaction over two folders, and betweenPartsTables, for each of those
// times in order, the tables the part then written names ("UBLHEADS USERS").
// gotOver: after the fault fired, the record manager committed again the writes of a bundle whose
// commit it had failed, or finished a file whose commit failed from its transaction's synced log
// (a passing fault that leaves nothing to answer).
struct PointsPassed {
  int io = 0;    // writes, syncs, truncates, renames, deletes
  int read = 0;  // reads
  std::vector<int> commitPoints;  // synced, committed, synced, committed, ...
  int betweenParts = 0;
  std::vector<std::string> betweenPartsTables;
};

std::vector<int>* childCommitPoints = nullptr;  // in the child of a counting run
int childBetweenParts = 0;
// In the child of a counting run: its installation's folder, and what each part written between
// the parts of a transaction over two folders names.
std::string childInstallationRoot;
std::vector<std::string> childBetweenPartsTables;

// The tables (base names, upper case) that the prepared parts of redo logs below root name: a run
// stopped between the parts of a transaction over two folders has written the part of one of
// them, naming that folder's files.
std::set<std::string> TablesOfPreparedParts(const std::string& root) {
  std::set<std::string> named;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || !name.starts_with("redo-") || !name.ends_with(".part")) {
      continue;
    }
    std::string bytes = test::ReadBytes(FromUtf8(entry.path().string()));
    std::transform(bytes.begin(), bytes.end(), bytes.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (size_t at = bytes.find(".DAT"); at != std::string::npos; at = bytes.find(".DAT", at + 4)) {
      const size_t slash = bytes.rfind('/', at);
      if (slash == std::string::npos) continue;
      const std::string table = bytes.substr(slash + 1, at - slash - 1);
      if (!table.empty() && std::all_of(table.begin(), table.end(), [](unsigned char c) {
            return std::isalnum(c) || c == '_';
          })) {
        named.insert(table);
      }
    }
  }
  return named;
}

std::string Joined(const std::set<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : " ") + name;
  return joined;
}
// In the child: the record manager committed again the writes of a bundle whose commit had failed,
// or finished a file from its transaction's log, after the armed fault fired.
bool childGotOverFault = false;

void NoteFaultPoint(engine::Fault fault) {
  if ((fault == engine::Fault::kAfterRedoSync || fault == engine::Fault::kBeforeRedoRemove) &&
      childCommitPoints) {
    childCommitPoints->push_back(engine::IoFaultPointsPassed());
  }
  if (fault == engine::Fault::kBetweenRedoParts) {
    ++childBetweenParts;
    if (childCommitPoints) {
      childBetweenPartsTables.push_back(Joined(TablesOfPreparedParts(childInstallationRoot)));
    }
  }
  if ((fault == engine::Fault::kBundleRecommitted || fault == engine::Fault::kFinishedFromLog) &&
      (engine::IoFaultFired() || engine::ReadFaultFired())) {
    childGotOverFault = true;
  }
}

// Far beyond a run's time on a loaded machine.
constexpr unsigned kRunHangsAfterSeconds = 600;

int RunProgram(const TestInstallation& installation, const std::function<void()>& arm,
               PointsPassed* pointsPassed = nullptr, bool* fired = nullptr,
               bool* gotOver = nullptr) {
  int channel[2];
  if (::pipe(channel) != 0) return INT_MIN;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    // A run that hangs ends as killed by SIGALRM, and its moment is named, instead of holding
    // the test until the test runner gives up on it without a word on where it hung.
    ::alarm(kRunHangsAfterSeconds);
    std::vector<int> commitPoints;
    if (pointsPassed) childCommitPoints = &commitPoints;
    childInstallationRoot = ToUtf8(installation.Root());
    engine::SetFaultPointNotice(&NoteFaultPoint);
    // As main starts the program, whatever an earlier test of this process installed.
    InstallProgramLookups();
    arm();
    int code = 1;
    try {
      TCompanyDatabaseServices services;
      test::RecordingConsole console;
      TBrennicProgram program({u"-U:" + installation.IniFile()}, services, console, u"brennic");
      code = program.BrennicMain() & 0xFF;
    } catch (...) {
      code = 2;
    }
    const bool firedHere = engine::IoFaultFired() || engine::ReadFaultFired();
    const int report[6] = {engine::IoFaultPointsPassed(), engine::ReadFaultPointsPassed(),
                           firedHere ? (childGotOverFault ? 2 : 1) : 0,
                           static_cast<int>(commitPoints.size()), childBetweenParts,
                           static_cast<int>(childBetweenPartsTables.size())};
    (void)!::write(channel[1], report, sizeof report);
    for (const int point : commitPoints) (void)!::write(channel[1], &point, sizeof point);
    for (const std::string& tables : childBetweenPartsTables) {
      const int length = static_cast<int>(tables.size());
      (void)!::write(channel[1], &length, sizeof length);
      (void)!::write(channel[1], tables.data(), tables.size());
    }
    ::_exit(code);
  }
  ::close(channel[1]);
  int report[6] = {0, 0, 1, 0, 0, 0};  // a child killed by its fault tells nothing: it fired
  const bool told = ::read(channel[0], report, sizeof report) == sizeof report;
  std::vector<int> commitPoints(told ? static_cast<size_t>(report[3]) : 0);
  for (int& point : commitPoints) {
    if (::read(channel[0], &point, sizeof point) != sizeof point) point = 0;
  }
  std::vector<std::string> betweenPartsTables(told ? static_cast<size_t>(report[5]) : 0);
  for (std::string& tables : betweenPartsTables) {
    int length = 0;
    if (::read(channel[0], &length, sizeof length) != sizeof length || length < 0) break;
    tables.resize(static_cast<size_t>(length));
    size_t got = 0;
    while (got < tables.size()) {
      const ssize_t n = ::read(channel[0], tables.data() + got, tables.size() - got);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
  }
  ::close(channel[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (pointsPassed && told) {
    *pointsPassed = {report[0], report[1], std::move(commitPoints), report[4],
                     std::move(betweenPartsTables)};
  }
  if (fired) *fired = report[2] != 0;
  if (gotOver) *gotOver = report[2] == 2;
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

// A counting run: the seam is armed with faults it never reaches, so it counts its points.
void ArmFaultsNeverReached() {
  engine::ArmIoFault(engine::IoFault::kCrash, INT_MAX, false);
  engine::ArmReadFault(INT_MAX, false);
}

// The program's run log beside the ini file.
std::string RunLog(const TestInstallation& installation) {
  return test::ReadBytes(installation.Root() + u"brennic.log");
}

int RunsPerFault() {
  const char* runs = std::getenv("BRENNIC_KILL_RUNS");
  return runs ? std::max(1, std::atoi(runs)) : 4;
}

class UpgradeInterrupted : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    InstallVocabulary();
    clock = new test_support::PinnedClock(EncodeDate(2026, 3, 2) + EncodeTime(10, 0, 0, 0));
    // The counting run is the same in each test's process: it is made once for them all.
    const String counted = test::SharedSampleFolder("interrupted-counting-run", WriteCountingRun);
    std::istringstream told(test::ReadBytes(counted + u"points"));
    size_t commitPoints = 0;
    told >> points.io >> points.read >> points.betweenParts >> commitPoints;
    points.commitPoints.resize(commitPoints);
    for (int& point : points.commitPoints) told >> point;
    ASSERT_TRUE(told) << "the counting run's points do not read back";
    ASSERT_GT(points.io, 100);
    ASSERT_GT(points.read, 100);
    const TestInstallation clean = TestInstallation::CopyOfFiles(
        counted + u"installation/", test::SharedSampleInstallation().Plan());
    expected = new InstallationImage(ImageOf(clean));
  }
  // Counting run: its installation goes to root + "installation/", its points to root + "points".
  static void WriteCountingRun(const String& root) {
    const TestInstallation clean = test::CopyOfSharedSampleInstallation();
    PointsPassed counted;
    const int code = RunProgram(clean, ArmFaultsNeverReached, &counted);
    if (code != 0) {
      throw std::runtime_error("the uninterrupted run failed (" + std::to_string(code) + "):\n" +
                               RunLog(clean));
    }
    clean.CopyFilesTo(root + u"installation");
    std::ostringstream text;
    text << counted.io << ' ' << counted.read << ' ' << counted.betweenParts << ' '
         << counted.commitPoints.size();
    for (const int point : counted.commitPoints) text << ' ' << point;
    test::WriteBytes(root + u"points", text.str());
  }
  static void TearDownTestSuite() {
    delete expected;
    delete clock;
    ClearInstallationSecrets();
    ShutdownDatabaseRegistry();
    ShutdownDatabaseLayer();
  }

  // For each seeded moment: a fresh copy, a run that the fault interrupts there, a run to the
  // end, and the comparison. faultRun checks the interrupted run's exit code.
  void InterruptAtSeededMoments(engine::IoFault fault, bool persistent, uint32_t seed,
                                const std::function<void(int code)>& faultRun) {
    InterruptAtSeededMoments(
        points.io, [=](int moment) { engine::ArmIoFault(fault, moment, persistent); }, seed, true,
        faultRun);
  }
  // The same for the nth read of the run. A read that failed is never got over: the run that
  // met it ends with a failure (or is killed), whatever the record manager committed again.
  void FailAReadAtSeededMoments(bool persistent, uint32_t seed,
                                const std::function<void(int code)>& faultRun) {
    InterruptAtSeededMoments(
        points.read, [=](int moment) { engine::ArmReadFault(moment, persistent); }, seed, false,
        faultRun);
  }
  // gotOverMayEnd0: a run that got over its fault (see InterruptAt) may answer 0.
  void InterruptAtSeededMoments(int pointsOfARun, const std::function<void(int moment)>& arm,
                                uint32_t seed, bool gotOverMayEnd0,
                                const std::function<void(int code)>& faultRun) {
    std::mt19937 random(seed);
    const int runs = RunsPerFault();
    // Spread over the whole run: one moment in each equal slice of its points.
    const int slice = pointsOfARun / runs;
    std::vector<int> moments;
    for (int run = 0; run < runs; ++run) {
      moments.push_back(1 + run * slice + static_cast<int>(random() % std::max(1, slice)));
    }
    // To run again the moments that a failure's trace names ("17" or "17,230,999").
    if (const char* at = std::getenv("BRENNIC_KILL_AT")) {
      moments.clear();
      std::istringstream list(at);
      for (std::string moment; std::getline(list, moment, ',');) {
        moments.push_back(std::stoi(moment));
      }
    }
    InterruptAt(test::SharedSampleInstallation(), *expected, pointsOfARun, moments, arm,
                gotOverMayEnd0, faultRun);
  }
  // For each moment: a fresh copy of source, a run that the fault interrupts there (afterFault
  // looks at what it left), a run to the end, and the comparison with expected.
  static void InterruptAt(const TestInstallation& source, const InstallationImage& expected,
                          int pointsOfARun, const std::vector<int>& moments,
                          const std::function<void(int moment)>& arm, bool gotOverMayEnd0,
                          const std::function<void(int code)>& faultRun,
                          const std::function<void(const TestInstallation&)>& afterFault = {}) {
    const int runs = static_cast<int>(moments.size());
    int firedRuns = 0;
    for (const int moment : moments) {
      SCOPED_TRACE(testing::Message() << "at point " << moment << " of " << pointsOfARun);
      const TestInstallation copy = TestInstallation::CopyOf(source);
      bool fired = false, gotOver = false;
      const int code = RunProgram(copy, [&] { arm(moment); }, nullptr, &fired, &gotOver);
      if (fired && gotOver && code == 0 && gotOverMayEnd0) {
        // A write fault: the record manager committed the failed bundle again or finished the
        // failed file from its transaction's log, so nothing was lost and nothing is left to
        // answer: the run did all its work.
        ++firedRuns;
        const InstallationImage done = ImageOf(copy);
        EXPECT_TRUE(done.tables == expected.tables)
            << "a run that got over its fault and answered 0 left work undone:\n"
            << Differences(expected, done);
      } else if (fired) {
        ++firedRuns;
        faultRun(code);
      } else {
        EXPECT_EQ(code, 0) << "a run that never met its fault failed:\n" << RunLog(copy);
      }
      if (afterFault) afterFault(copy);
      ASSERT_EQ(RunProgram(copy, [] {}), 0)
          << "the run after the fault did not complete:\n" << RunLog(copy);
      const InstallationImage now = ImageOf(copy);
      // The table files; the other files the run writes are not compared here yet.
      EXPECT_TRUE(now.tables == expected.tables) << Differences(expected, now);
    }
    EXPECT_GE(firedRuns, runs - 1) << "the faults did not reach the run";
  }

  static inline test_support::PinnedClock* clock = nullptr;
  static inline InstallationImage* expected = nullptr;
  static inline PointsPassed points;
};

TEST_F(UpgradeInterrupted, KilledAtAnyMomentThenRunAgain) {
  InterruptAtSeededMoments(engine::IoFault::kCrash, false, 20261217, [](int code) {
    EXPECT_EQ(code, -SIGKILL);
  });
}

// A company of 20 000 work rows (FORN's step rows copied over the tables the converting steps
// walk; ALFA without benchmark rows): killed inside the four transactions that write the most
// when they commit through the redo log, the big steps', before and after their commit point,
// then run again.
TEST_F(UpgradeInterrupted, KilledInsideTheBigStepsOfALargeCompanyThenRunAgain) {
  constexpr int kWorkRows = 20000;
  constexpr size_t kBigTransactions = 4;
  sample::InstallationPlan plan = sample::SamplePlan({kWorkRows});
  for (sample::CompanyPlan& company : plan.companies) {
    if (company.id == u"ALFA") company.spreadRecords = 0;
  }
  const TestInstallation large(plan);
  const TestInstallation clean = TestInstallation::CopyOf(large);
  PointsPassed counted;
  ASSERT_EQ(RunProgram(
                clean, [] { engine::ArmIoFault(engine::IoFault::kCrash, INT_MAX, false); },
                &counted),
            0)
      << "the uninterrupted run failed:\n" << RunLog(clean);
  const InstallationImage expectedLarge = ImageOf(clean);
  // A transaction: the points from the previous commit's end to its commit point (its writes
  // and its log), then its files' commits up to its own end.
  struct Transaction {
    int first = 0, synced = 0, committed = 0;
    int Committing() const { return committed - synced; }
  };
  std::vector<Transaction> transactions;
  int last = 0;
  for (size_t i = 0; i + 1 < counted.commitPoints.size(); i += 2) {
    transactions.push_back({last + 1, counted.commitPoints[i], counted.commitPoints[i + 1]});
    last = counted.commitPoints[i + 1];
  }
  ASSERT_GE(transactions.size(), kBigTransactions);
  // The big steps' transactions write the most pages when their files commit.
  std::sort(transactions.begin(), transactions.end(), [](const Transaction& a, const Transaction& b) {
    return a.Committing() > b.Committing();
  });
  std::mt19937 random(20261228);
  std::vector<int> moments;
  // Three at the least, so that a build running one moment a fault still kills a big step's
  // transaction both before and after its commit point, and a second one too.
  const int runs = std::max(3, RunsPerFault());
  for (int run = 0; run < runs; ++run) {
    // Two moments a transaction: one before its commit point, one while its files commit.
    const Transaction& t = transactions[static_cast<size_t>(run / 2) % kBigTransactions];
    const int from = run % 2 == 0 ? t.first : t.synced + 1;
    const int to = run % 2 == 0 ? t.synced : t.committed;
    moments.push_back(from + static_cast<int>(random() % std::max(1, to - from + 1)));
  }
  InterruptAt(
      large, expectedLarge, counted.io, moments,
      [](int moment) { engine::ArmIoFault(engine::IoFault::kCrash, moment, false); }, true,
      [](int code) { EXPECT_EQ(code, -SIGKILL); });
}

// Killed between the parts of each transaction over two folders, then run again: a company's
// part and SYSTEM's (steps 294 and 468 store their version with the company's part and rewrite
// UBLHEADS and USERS in SYSTEM), whichever folder's part the record manager writes first. The
// moments are those of an uninterrupted run of the test's own, which the others must equal. ALFA
// (the synchronisation's cases) is left out: the other companies' run passes between parts as
// often as the whole sample's counting run (six times, where ALFA alone passes three and FORN
// alone five).
TEST_F(UpgradeInterrupted, KilledBetweenThePartsOfATransactionOverTwoFoldersThenRunAgain) {
  const TestInstallation source(
      test::SampleOfCompanies({u"BETA", u"GAMMA", u"DELTAEPSI", u"FORN", u"SKILA", u"ANSKILA"}));
  const TestInstallation counting = TestInstallation::CopyOf(source);
  PointsPassed counted;
  ASSERT_EQ(RunProgram(counting, ArmFaultsNeverReached, &counted), 0) << RunLog(counting);
  const int between = counted.betweenParts;
  ASSERT_GE(between, 2) << "steps 294 and 468 at least";
  EXPECT_EQ(between, points.betweenParts) << "fewer moments than a run of the whole sample";
  const InstallationImage uninterrupted = ImageOf(counting);
  std::vector<int> moments;
  for (int moment = 1; moment <= between; ++moment) moments.push_back(moment);
  // Each kill leaves the part that the counting run wrote at the same moment: every transaction
  // over two folders that the counting run passed through is killed between its parts.
  ASSERT_EQ(counted.betweenPartsTables.size(), static_cast<size_t>(between));
  std::vector<std::string> preparedTables;
  InterruptAt(
      source, uninterrupted, between, moments,
      [](int moment) { engine::ArmFault(engine::Fault::kBetweenRedoParts, moment); }, true,
      [](int code) { EXPECT_EQ(code, -SIGKILL); },
      [&](const TestInstallation& killed) {
        preparedTables.push_back(Joined(TablesOfPreparedParts(ToUtf8(killed.Root()))));
      });
  EXPECT_EQ(preparedTables, counted.betweenPartsTables)
      << "a kill between the parts did not leave the part of the transaction the counting run "
         "wrote there";
  for (const std::string& tables : counted.betweenPartsTables) EXPECT_FALSE(tables.empty());
}

// A disk that fills up and stays full: the company that meets it ends with an error (exit code
// -1); once there is room, the next run completes it and nothing acknowledged is lost.
TEST_F(UpgradeInterrupted, ADiskThatFillsUpThenRunAgain) {
  InterruptAtSeededMoments(engine::IoFault::kNoSpace, true, 18, [](int code) {
    EXPECT_EQ(code, 0xFF);
  });
}

TEST_F(UpgradeInterrupted, AFailingDeviceThenRunAgain) {
  InterruptAtSeededMoments(engine::IoFault::kIoError, true, 5, [](int code) {
    EXPECT_EQ(code, 0xFF);
  });
}

// A read that fails once (a sector read again succeeds), and a device that cannot read from some
// moment on: the run ends with an error, never as if a table were empty or missing, also when the
// record manager got over the read; and the next run completes it.
TEST_F(UpgradeInterrupted, AReadThatFailsOnceThenRunAgain) {
  FailAReadAtSeededMoments(false, 31, [](int code) {
    EXPECT_TRUE(code == 0xFF || code == -SIGKILL) << "a run that met a failed read ended " << code;
  });
}

TEST_F(UpgradeInterrupted, ADeviceThatCannotReadThenRunAgain) {
  FailAReadAtSeededMoments(true, 7, [](int code) {
    EXPECT_TRUE(code == 0xFF || code == -SIGKILL) << "a run that met a failed read ended " << code;
  });
}

}  // namespace
}  // namespace brennic
