// Failures that reach only the trace of a run: each goes to standard error as one line that names
// the file and the reason, and the run does not end with exit code 0; the run of the program also
// gives each a line of its own in its log and on its console. A redo log left unfinished in a
// company's folder also stops that company with a message that names the log as it is on the disk,
// the file it was for and what mends it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/fault_points.h"
#include "engine/redo_log.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "upgrade/pinned_program_run.h"
#include "upgrade/program_trace.h"
#include "upgrade/upgraded_sample.h"
#include "support/child_wait.h"

namespace brennic::test {
namespace {

std::vector<std::string> LinesWith(const std::string& text, const std::string& piece) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find(piece) != std::string::npos) lines.push_back(line);
  }
  return lines;
}

TEST(TraceFailures, ARefusedRedoLogIsOnStandardErrorAndInTheCompanysMessage) {
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  const std::string fornFolder = ToUtf8(ExcludeTrailingPathDelimiter(copy.CompanyFolder(u"FORN")));
  const std::string elsewhere = ToUtf8(copy.CompanyFolder(u"ALFA")) + "GECOMP.DAT";
  // A committed log in FORN's folder that names a file of another company's: never replayed.
  engine::RedoLog log;
  log.transactionId = 0x4711;
  engine::RedoFile file;
  file.path = elsewhere;
  log.files.push_back(file);
  const std::vector<std::string> written = engine::WriteRedoLog(log);
  ASSERT_EQ(written.size(), 1u);
  const std::string planted =
      fornFolder + "/.brennic/" + written[0].substr(written[0].rfind('/') + 1);
  ::mkdir((fornFolder + "/.brennic").c_str(), 0755);
  ASSERT_EQ(::rename(written[0].c_str(), planted.c_str()), 0);

  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + copy.IniFile()}, output), 255) << output;
  const std::vector<std::string> traced = LinesWith(output, "Trace error: Record manager: ");
  ASSERT_FALSE(traced.empty()) << output;
  for (const std::string& line : traced) {
    EXPECT_NE(line.find("\"" + planted + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("\"" + elsewhere + "\""), std::string::npos) << line;
    EXPECT_NE(line.find("names a file outside its folder or a link"), std::string::npos) << line;
  }
  // The company's error, on the line after its trace (both streams go to one file here).
  const size_t forn = output.find(" Update:FORN ");
  ASSERT_NE(forn, std::string::npos) << output;
  const std::vector<std::string> message = LinesWith(output.substr(forn), "Error:");
  ASSERT_FALSE(message.empty()) << output;
  const size_t named = output.find("\n" + std::string("The redo log \"") + planted + "\"", forn);
  ASSERT_NE(named, std::string::npos) << "the company's message names the log:\n" << output;
  const std::string text = output.substr(named, output.find('\n', named + 1) - named);
  EXPECT_NE(text.find("\"" + elsewhere + "\""), std::string::npos) << text;
  EXPECT_NE(text.find("move the log out of the folder"), std::string::npos) << text;
  EXPECT_EQ(::access(planted.c_str(), F_OK), 0) << "the log stays";
  const std::string runLog = ReadBytes(copy.Root() + u"brennic.log");
  EXPECT_EQ(runLog.find("Trace "), std::string::npos) << "the run log keeps its own lines";
}

// The program's run under its trace sink, in a child whose standard error goes to a file: what
// each level of trace leaves there and in the exit code of a run that answered 0.
TEST(TraceFailures, AFailureThatOnlyReachedTheTraceIsOnStandardErrorAndInTheExitCode) {
  struct Case {
    const char* name;
    TraceLevel level;
    const char16_t* text;
    int exitCode;
    const char* line;  // what standard error holds
  };
  const Case cases[] = {
      {"debug", TraceLevel::Debug, u"a detail", 0, ""},
      {"message", TraceLevel::Message, u"New vqdb session. Count: 2", 0, ""},
      {"warning", TraceLevel::Warning, u"The member 7 has no group", 0,
       "Trace warning: The member 7 has no group\n"},
      {"a database that could not close", TraceLevel::Error,
       u"Database \"BrennicDB\" could not close: Close error 2 in table \"/d/GLTRANS.DAT\"", 255,
       "Trace error: Database \"BrennicDB\" could not close: Close error 2 in table "
       "\"/d/GLTRANS.DAT\"\n"},
      {"a failure of several lines", TraceLevel::Error, u"No transaction\nstack:\r\n  AA", 255,
       "Trace error: No transaction | stack: |   AA\n"},
  };
  const TempDir dir;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    const std::string errors = ToUtf8(dir.File(u"stderr.out"));
    const pid_t child = ::fork();
    if (child == 0) {
      const int fd = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(fd, STDERR_FILENO);
      ::close(fd);
      const int32_t code = RunUnderProgramTraceSink([&] {
        TraceText(k.level, k.text);
        return 0;
      });
      ::_exit(code & 0xFF);
    }
    const int status = WaitForChild(child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), k.exitCode);
    EXPECT_EQ(ReadBytes(FromUtf8(errors)), k.line);
  }
  // A run that failed keeps its own code (in this process: its standard error gets the line).
  EXPECT_EQ(RunUnderProgramTraceSink([] {
              TraceText(TraceLevel::Error, u"a failure");
              return 1;
            }),
            1);
  EXPECT_FALSE(CurrentTraceSink().Enabled()) << "the silent default again";
}

namespace closing {

int gClosings = 0;  // the closes of this process that committed a bundle
int gFailing = 0;   // the one whose commit meets a failing device (0: none)

void FailTheClosingCommit(engine::Fault fault) {
  if (fault == engine::Fault::kClosingCommit && ++gClosings == gFailing) {
    engine::ArmIoFault(engine::IoFault::kIoError, 1, true);
  }
  if (fault == engine::Fault::kClosedCommit && gClosings == gFailing) {
    engine::ArmIoFault(engine::IoFault::kNone, 0, false);
  }
}

}  // namespace closing

// A real Close in a run whose bundle the device fails to commit (the last such close of the run,
// when its company's database goes): the run log and the console give it a line of its own, the
// run ends with exit code -1, and the next run completes.
TEST(TraceFailures, ACloseThatFailsInARunIsInTheRunLogAndTheExitCode) {
  const PinnedUpgrades upgrades;
  const TempDir dir;
  const String counted = dir.File(u"closings");
  {
    const TestInstallation copy = CopyOfSharedSampleInstallation();
    std::string output;
    ASSERT_EQ(
        RunPinned(copy, output,
                  {.inChild = [] { engine::SetFaultPointNotice(&closing::FailTheClosingCommit); },
                   .afterRun = [&] { WriteBytes(counted, std::to_string(closing::gClosings)); }}),
        0)
        << output;
  }
  const int closings = std::stoi(ReadBytes(counted));
  ASSERT_GT(closings, 0);
  const TestInstallation copy = CopyOfSharedSampleInstallation();
  std::string output;
  EXPECT_EQ(RunPinned(copy, output,
                      {.inChild =
                           [=] {
                             closing::gFailing = closings;
                             engine::SetFaultPointNotice(&closing::FailTheClosingCommit);
                           }}),
            255)
      << output;
  const std::vector<std::string> shown = LinesWith(output, "Close error 2 in table");
  ASSERT_FALSE(shown.empty()) << output;
  const std::string runLog = ReadBytes(copy.Root() + u"brennic.log");
  const std::vector<std::string> logged = LinesWith(runLog, "Close error 2 in table");
  ASSERT_EQ(logged.size(), 1u) << runLog;
  EXPECT_EQ(logged[0].rfind("Error:", 0), 0u) << "a line of its own: " << logged[0];
  EXPECT_LT(runLog.find(logged[0]), runLog.find("End:")) << runLog;
  EXPECT_EQ(RunPinned(copy, output), 0) << "the next run did not complete:\n" << output;
}

}  // namespace
}  // namespace brennic::test
