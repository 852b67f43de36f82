// The program's console and ini file as a shell hands them over: standard output into a pipe
// that nobody reads any more (`brennic ... | head`), and an ini file that Windows wrote as UTF-16.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

#include "platform/filesystem.h"
#include "platform/string_list.h"
#include "support/file_bytes.h"
#include "upgrade/real_company_fixture.h"
#include "upgrade/upgraded_sample.h"
#include "support/child_wait.h"

extern char** environ;

namespace brennic::test {
namespace {

// `brennic -U:<ini> <mode>` with standard output into a pipe whose reading end is closed and standard
// error into nothing; its exit code, -1 when a signal ended it.
int RunIntoClosedPipe(const String& ini, const String& mode) {
  int channel[2];
  if (::pipe(channel) != 0) return -2;
  ::close(channel[0]);
  std::vector<std::string> words{ToUtf8(ProgramFile()), ToUtf8(u"-U:" + ini), ToUtf8(mode)};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(channel[1]);
  if (spawned != 0) return -2;
  const int status = WaitForChild(child);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConsoleAndIni, OutputNobodyReadsIsDroppedAndTheRunEndsWithItsLog) {
  const TestInstallation installation(SmallPlan({Company(u"ALFA", 505), Company(u"BETA", 505)}));
  EXPECT_EQ(RunIntoClosedPipe(installation.IniFile(), u"-INFO"), 0);
  const String log = installation.Root() + u"brennic.log";
  ASSERT_TRUE(FileExists(log));
  StringList lines;
  lines.LoadFromFile(log);
  const std::vector<String>& all = lines.Lines();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                          [](const String& l) { return l.starts_with(u"BETA     GE-DATAVERSIONCONTROL:505"); }))
      << ToUtf8(lines.Text());
  EXPECT_TRUE(std::any_of(all.begin(), all.end(),
                          [](const String& l) { return l.starts_with(u"End:"); }))
      << ToUtf8(lines.Text());
}

// Every character of text as two little-endian bytes, behind the byte-order mark.
std::string Utf16WithBom(const String& text) {
  std::string bytes = "\xFF\xFE";
  for (const char16_t unit : text) {
    bytes.push_back(static_cast<char>(unit & 0xFF));
    bytes.push_back(static_cast<char>(unit >> 8));
  }
  return bytes;
}

TEST(ConsoleAndIni, AUtf16IniFileWithItsByteOrderMarkIsReadAsSuch) {
  const TestInstallation installation(SmallPlan({Company(u"ALFA", 505)}));
  const std::string utf8 = ReadBytes(installation.IniFile());
  const std::string utf16 = Utf16WithBom(FromUtf8(utf8));
  WriteBytes(installation.IniFile(), utf16);
  std::string output;
  EXPECT_EQ(RunProgram({u"-U:" + installation.IniFile(), u"-INFO"}, output), 0) << output;
  EXPECT_NE(output.find("ALFA     GE-DATAVERSIONCONTROL:505"), std::string::npos) << output;
  EXPECT_EQ(ReadBytes(installation.IniFile()).substr(0, 2), "\xFF\xFE") << "kept its encoding";
}

}  // namespace
}  // namespace brennic::test
