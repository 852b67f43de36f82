// SIGTERM, SIGINT and SIGHUP sent to a real run of the program over the sample installation at
// seeded moments: the run ends at its next safe point with one line and exit code -1, a second
// signal while it stops changes nothing, and the next run finishes with the data of one clean run.
// A run under nohup keeps ignoring SIGHUP.
// BRENNIC_STOP_TRIALS sets how many moments (default 3).
#include "upgrade/stop_request.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "support/file_bytes.h"
#include "upgrade/bounded_child.h"
#include "upgrade/installation_image.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/program_child.h"
#include "upgrade/upgraded_sample.h"

namespace brennic::test {
namespace {

// Each trial sends the next of these.
constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};

int Trials() {
  const char* text = std::getenv("BRENNIC_STOP_TRIALS");
  return text != nullptr ? std::max(1, std::atoi(text)) : 3;
}

TEST(StopRequest, IsNotedOnceAndStopsEverySafePointAfterIt) {
  // In a child: the noting is for the whole process.
  const pid_t child = fork();
  if (child == 0) {
    InstallStopRequestHandlers();
    if (StopRequested()) _exit(1);
    StopAtSafePoint();
    raise(SIGINT);
    raise(SIGTERM);
    raise(SIGHUP);
    int stops = 0;
    for (int i = 0; i < 2; ++i) {
      try {
        StopAtSafePoint();
      } catch (const EStopRequested&) {
        ++stops;
      }
    }
    _exit(StopSignal() == SIGINT && stops == 2 ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "a signal ended the process";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

void SignalWhileTheProgramAsks(int signal);

// Before anything is written a signal ends the program as usual: it is not kept waiting for the
// answer to its question.
TEST(StopRequest, ASignalWhileTheProgramAsksEndsItAtOnce) {
  for (const int signal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(ToUtf8(StopSignalName(signal)));
    SignalWhileTheProgramAsks(signal);
  }
}

void SignalWhileTheProgramAsks(int signal) {
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  const std::string out = ToUtf8(copy.Root() + u"ask.out"), program = ToUtf8(ProgramFile()),
                    ini = ToUtf8(u"-U:" + copy.IniFile());
  int input[2];
  ASSERT_EQ(pipe(input), 0);
  const pid_t child = fork();
  if (child == 0) {
    dup2(input[0], STDIN_FILENO);
    close(input[1]);
    if (freopen(out.c_str(), "w", stdout) == nullptr) _exit(126);
    dup2(fileno(stdout), fileno(stderr));
    execl(program.c_str(), program.c_str(), ini.c_str(), "-O:/arcust.dat",
          static_cast<char*>(nullptr));
    _exit(127);
  }
  close(input[0]);
  for (int i = 0; i < 600 && ReadBytes(FromUtf8(out)).find("All companys?") == std::string::npos;
       ++i) {
    usleep(100 * 1000);
  }
  EXPECT_NE(ReadBytes(FromUtf8(out)).find("All companys?(Y/N)"), std::string::npos);
  kill(child, signal);
  int status = 0;
  EXPECT_TRUE(EndsWithin(child, 30, status)) << "the program kept waiting for its answer";
  close(input[1]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << ReadBytes(FromUtf8(out));
  EXPECT_TRUE(ReadBytes(copy.Root() + u"brennic.log").empty());
}

// The moment of a signal is counted in the run's write calls, not in milliseconds: a watcher
// thread of the run sends it once the run has made that many, so that a trial stops at nearly the
// same place of the run however loaded the machine is. The installation then holds what one clean
// run leaves, every record and every other file.
TEST(StopRequest, ASignaledRunStopsAtASafePointAndTheNextRunFinishesIt) {
  // The clean run gives the write calls over which the moments are spread.
  const PinnedUpgrades upgrades;
  std::string output;
  const int64_t span = upgrades.CleanRunWrites();
  ASSERT_GT(span, 100);
  const int trials = Trials();
  std::mt19937 random(20261218);
  int stopped = 0;
  for (int trial = 0; trial < trials; ++trial) {
    // Past the start-up (before the handler is in place a signal ends the process as usual),
    // one moment in each equal slice of the rest of the run.
    const int64_t first = span / 10, slice = std::max<int64_t>(1, (span - first) / trials);
    const int64_t moment = first + trial * slice + static_cast<int64_t>(random() % slice);
    const int signal = kSignals[trial % std::size(kSignals)];
    const bool twice = trial % 3 == 1;
    const std::string name = ToUtf8(StopSignalName(signal));
    SCOPED_TRACE(name + (twice ? " twice" : "") + " at write " + std::to_string(moment) + " of " +
                 std::to_string(span));
    const TestInstallation copy = CopyOfSharedSampleInstallation();
    const int code = RunPinned(copy, output, {.inChild = [=] {
                                 std::thread([=] {
                                   while (WriteCallsOfThisProcess() < moment) usleep(100);
                                   kill(getpid(), signal);
                                   if (twice) {
                                     usleep(20 * 1000);
                                     kill(getpid(), signal);
                                   }
                                 }).detach();
                               }});
    const std::string log = ReadBytes(copy.Root() + u"brennic.log");
    if (code != 0) {
      ++stopped;
      EXPECT_EQ(code, 255) << output;
      const std::string line = "Stopped by " + name + ": the work done so far is kept";
      EXPECT_NE(output.find(line), std::string::npos) << output;
      EXPECT_EQ(output.find("Error:"), std::string::npos) << output;
      EXPECT_NE(log.find("\n " + line), std::string::npos) << log;
      EXPECT_NE(log.find("End:"), std::string::npos) << log;
    }
    ASSERT_EQ(RunPinned(copy, output), 0) << "the run after the stop did not complete:\n" << output;
    const InstallationImage now = ImageOf(copy);
    EXPECT_TRUE(now == upgrades.Clean()) << Differences(upgrades.Clean(), now);
  }
  EXPECT_GE(stopped, trials - 1) << "the signals came after the runs had ended";
}

// The terminal of a run of the program binary closes once the run has begun its companies: the
// run stops as for SIGTERM, with its line and its log, and the next run completes.
TEST(StopRequest, AHangUpEndsARunOfTheProgramAtItsNextSafePoint) {
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  const ChildRun run = StartProgram(copy, 0, 1);
  for (int i = 0; i < 3000 && ReadBytes(run.out).find(" Update:") == std::string::npos; ++i) {
    usleep(10 * 1000);
  }
  kill(run.pid, SIGHUP);
  std::string output;
  EXPECT_EQ(WaitProgram(run, output), 255) << output;
  const std::string line = "Stopped by SIGHUP: the work done so far is kept";
  EXPECT_NE(output.find(line), std::string::npos) << output;
  const std::string log = ReadBytes(copy.Root() + u"brennic.log");
  EXPECT_NE(log.find("\n " + line), std::string::npos) << log;
  EXPECT_NE(log.find("End:"), std::string::npos) << log;
  EXPECT_EQ(WaitProgram(StartProgram(copy, 0, 2), output), 0) << output;
}

// A run started under nohup ignores the hang-up of its terminal: it finishes every company and
// exits 0. A question on the console does not make it mortal again.
TEST(StopRequest, ARunUnderNohupFinishesThroughAHangUp) {
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  const std::string out = ToUtf8(copy.Root() + u"nohup.out");
  const pid_t child =
      StartCommand({"nohup", ToUtf8(ProgramFile()), ToUtf8(u"-U:" + copy.IniFile())}, out);
  for (int i = 0; i < 3000 && ReadBytes(FromUtf8(out)).find(" Update:") == std::string::npos;
       ++i) {
    usleep(10 * 1000);
  }
  ASSERT_NE(ReadBytes(FromUtf8(out)).find(" Update:"), std::string::npos)
      << ReadBytes(FromUtf8(out));
  kill(child, SIGHUP);
  int status = 0;
  ASSERT_TRUE(EndsWithin(child, 600, status)) << ReadBytes(FromUtf8(out));
  const std::string output = ReadBytes(FromUtf8(out));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
  EXPECT_EQ(output.find("Stopped by"), std::string::npos) << output;
  const std::string log = ReadBytes(copy.Root() + u"brennic.log");
  EXPECT_EQ(log.find("Stopped by"), std::string::npos) << log;
  EXPECT_NE(log.find("End:"), std::string::npos) << log;
}

}  // namespace
}  // namespace brennic::test
