// Runs of the program over an installation in forked children of the test, as main runs them
// (the stop handlers, the trace sink and the file-size limit's signal in place) and under the
// test's pinned clock, so that two runs that end alike leave the same bytes. What a run prints
// goes to a file beside the installation's ini file.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>

#include "support/pinned_clock.h"
#include "support/sample/test_installation.h"
#include "upgrade/installation_image.h"

namespace brennic::test {

struct PinnedRun {
  pid_t pid = -1;
  String out;
};

// What the child does besides the run: inChild first (to arm a fault, start a watcher), onLine
// after each line the run prints, with its number from 1 (on the run's own thread), afterRun once
// the run has ended.
struct PinnedRunHooks {
  std::function<void()> inChild{};
  std::function<void(int line)> onLine{};
  std::function<void()> afterRun{};
};

// The write calls this process has made so far (the kernel's count, which another thread of the
// process may read while the run writes).
int64_t WriteCallsOfThisProcess();

// Starts `brennic -U:<ini>`; index names the output file, so that runs side by side keep theirs.
PinnedRun StartPinnedRun(const TestInstallation& installation, int index,
                         const PinnedRunHooks& hooks = {});
// Waits for the run: its exit code (-SIGNAL when a signal ended it) and what it printed.
int WaitPinnedRun(const PinnedRun& run, std::string& output);
// Start and wait in one.
int RunPinned(const TestInstallation& installation, std::string& output,
              const PinnedRunHooks& hooks = {});

// While it lives: the clock pinned for the runs (and the vocabulary they print), and the image of
// one clean run over a fresh copy of the shared sample, for the runs of the test to equal, with
// the write calls that run made (to place a moment in a run without another whole run).
class PinnedUpgrades {
 public:
  PinnedUpgrades();
  ~PinnedUpgrades();
  const InstallationImage& Clean() const { return fClean; }
  int64_t CleanRunWrites() const { return fCleanRunWrites; }

 private:
  test_support::PinnedClock fClock;
  InstallationImage fClean;
  int64_t fCleanRunWrites = -1;
};

}  // namespace brennic::test
