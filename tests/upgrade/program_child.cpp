// The program as a child process of the test: the program binary (program_child.h) or a forked
// run under the pinned clock (pinned_program_run.h).
#include "upgrade/program_child.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "companydb/thread_databases.h"
#include "db/database.h"
#include "foundation/installation_secrets.h"
#include "platform/datetime.h"
#include "platform/filesystem.h"
#include "support/file_bytes.h"
#include "support/sample/shared_sample_folder.h"
#include "upgrade/brennic_program.h"
#include "upgrade/company_database_services.h"
#include "upgrade/file_size_limit.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/program_fixture.h"
#include "upgrade/program_lookups.h"
#include "upgrade/program_trace.h"
#include "upgrade/stop_request.h"
#include "upgrade/upgraded_sample.h"
#include "vocabulary/install_vocabulary.h"
#include "support/child_wait.h"

namespace brennic::test {

ChildRun StartProgram(const TestInstallation& installation, int delayMs, int index) {
  ChildRun run{.out = installation.Root() + u"run" + FromUtf8(std::to_string(index)) + u".out"};
  run.pid = fork();
  if (run.pid == 0) {
    usleep(static_cast<useconds_t>(delayMs) * 1000);
    const std::string program = ToUtf8(ProgramFile()),
                      ini = ToUtf8(u"-U:" + installation.IniFile()), out = ToUtf8(run.out);
    if (freopen(out.c_str(), "w", stdout) == nullptr) _exit(126);
    dup2(fileno(stdout), fileno(stderr));
    execl(program.c_str(), program.c_str(), ini.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  return run;
}

int WaitProgram(const ChildRun& run, std::string& output) {
  const int status = WaitForChild(run.pid);
  output = ReadBytes(run.out);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}


namespace {

// Every line the run prints, through its console or through standard output (where the steps
// write), counted as it is written.
class CountingConsole : public RecordingConsole {
 public:
  explicit CountingConsole(const std::function<void(int)>& onLine) : fOnLine(onLine) {}
  void Write(const String& text) override { Take(ToUtf8(text)); }
  void WriteLine(const String& text) override { Take(ToUtf8(text) + "\n"); }
  void WriteError(const String& text) override { Take(ToUtf8(text) + "\n"); }
  // Standard output from here on comes to Take, at each flush, on the writer's thread.
  void TakeStandardOutput() {
    static const cookie_io_functions_t kFunctions{
        .read = nullptr,
        .write = [](void* self, const char* bytes, size_t size) -> ssize_t {
          static_cast<CountingConsole*>(self)->Take(std::string(bytes, size));
          return static_cast<ssize_t>(size);
        },
        .seek = nullptr,
        .close = nullptr};
    if (FILE* stream = ::fopencookie(this, "w", kFunctions)) {
      ::setvbuf(stream, nullptr, _IOLBF, 0);
      stdout = stream;
    }
  }
  std::string text;

 private:
  void Take(const std::string& bytes) {
    text += bytes;
    for (const char c : bytes) {
      if (c == '\n' && fOnLine) fOnLine(++fLines);
    }
  }
  const std::function<void(int)>& fOnLine;
  int fLines = 0;
};

}  // namespace

PinnedRun StartPinnedRun(const TestInstallation& installation, int index,
                         const PinnedRunHooks& hooks) {
  PinnedRun run{.out = installation.Root() + u"run" + FromUtf8(std::to_string(index)) + u".out"};
  run.pid = ::fork();
  if (run.pid != 0) return run;
  int code = 2;
  CountingConsole console(hooks.onLine);
  console.TakeStandardOutput();
  try {
    if (hooks.inChild) hooks.inChild();
    // As main starts the program: what the run writes must not hang on what an earlier test of
    // this process happened to install.
    InstallProgramLookups();
    InstallStopRequestHandlers();
    LetWritesPastTheFileSizeLimitFail();
    TCompanyDatabaseServices services;
    const auto run = [&] {
      TBrennicProgram program({u"-U:" + installation.IniFile()}, services, console, u"brennic");
      return program.BrennicMain();
    };
    code = RunUnderProgramTraceSink(run) & 0xFF;
  } catch (...) {
    console.text += "the run raised\n";
  }
  std::fflush(stdout);
  if (hooks.afterRun) hooks.afterRun();
  try {
    WriteBytes(run.out, console.text);
  } catch (...) {
    code = 126;
  }
  // Without the process's exit work, as a crash would leave what was only in memory.
  ::_exit(code);
}

int64_t WriteCallsOfThisProcess() {
  std::ifstream io("/proc/self/io");
  for (std::string name; io >> name;) {
    int64_t value = 0;
    io >> value;
    if (name == "syscw:") return value;
  }
  return -1;
}

int WaitPinnedRun(const PinnedRun& run, std::string& output) {
  const int status = WaitForChild(run.pid);
  output = FileExists(run.out) ? ReadBytes(run.out) : std::string();
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WEXITSTATUS(status);
}

int RunPinned(const TestInstallation& installation, std::string& output,
              const PinnedRunHooks& hooks) {
  return WaitPinnedRun(StartPinnedRun(installation, 0, hooks), output);
}

PinnedUpgrades::PinnedUpgrades() : fClock(EncodeDate(2026, 3, 2) + EncodeTime(10, 0, 0, 0)) {
  InstallVocabulary();
  // The clean run is the same in each test's process under the pinned clock: it is made once for
  // them all. Its installation goes to root + "installation/", its write calls to root + "writes".
  const String folder = SharedSampleFolder("pinned-clean-run", [](const String& root) {
    const TestInstallation clean = CopyOfSharedSampleInstallation();
    // Outside the installation, whose image holds only what the run left.
    const String countFile = root + u"writes";
    std::string output;
    const int code = RunPinned(clean, output, {.afterRun = [&] {
                                 WriteBytes(countFile, std::to_string(WriteCallsOfThisProcess()));
                               }});
    if (code != 0) throw std::runtime_error("the clean run failed:\n" + output);
    clean.CopyFilesTo(root + u"installation");
  });
  fClean = ImageOf(TestInstallation::CopyOfFiles(folder + u"installation/",
                                                 SharedSampleInstallation().Plan()));
  if (FileExists(folder + u"writes")) fCleanRunWrites = std::stoll(ReadBytes(folder + u"writes"));
}

PinnedUpgrades::~PinnedUpgrades() {
  ClearInstallationSecrets();
  ShutdownDatabaseRegistry();
  ShutdownDatabaseLayer();
}

}  // namespace brennic::test
